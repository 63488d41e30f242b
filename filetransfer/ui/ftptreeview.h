#pragma once

#include <QTreeView>

// The list of a file pane.
class TFtpTreeView : public QTreeView
{
    Q_OBJECT

public:
    using QTreeView::QTreeView;
};
