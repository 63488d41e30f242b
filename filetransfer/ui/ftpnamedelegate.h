#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class TFtpForm;

// The editor of a file pane's name column: the name typed becomes a rename
// of the file or folder through the window; the model is never written, so
// the row keeps its old name until the pane is loaded again.
class TFtpNameDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    TFtpNameDelegate(TFtpForm* form, QObject* parent);

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    QPointer<TFtpForm> fForm;
};
