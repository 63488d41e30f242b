#pragma once

// The list of a file pane, with drag and drop. A drag started here carries
// only an internal marker ("application/x-xvm-ftp-drag", the byte "1"), so
// other programs receive nothing from it. A marked drag from another pane is
// accepted and announced as internalDrop; a drag from elsewhere that carries
// URLs is accepted as externalDrop. Both are always copies, and the row
// under the mouse plays no part: the window copies into the folder the pane
// shows.
//
// GUI thread only.

#include <QList>
#include <QTreeView>
#include <QUrl>

class QMimeData;

class TFtpTreeView : public QTreeView
{
    Q_OBJECT

public:
    static const QString InternalMime; // "application/x-xvm-ftp-drag"

    explicit TFtpTreeView(QWidget* parent = nullptr);

    // The data of a pane drag: the marker and nothing else.
    static QMimeData* createDragData();
    // The pane whose drag is running: set by startDrag while the drag runs,
    // and by code that delivers drop events itself (tests). A drop event
    // names its source only while a real drag runs.
    static void setDragSource(TFtpTreeView* view);

signals:
    // A pane drag from `source` was dropped here.
    void internalDrop(QObject* source);
    // URLs from outside were dropped here.
    void externalDrop(const QList<QUrl>& urls);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // What kind of drop this view takes.
    enum TDropKind { NotOurs, FromThisPane, FromOtherPane, FromOutside };
    TDropKind kindOf(const QDropEvent* event) const;
    static QObject* sourceOf(const QDropEvent* event);
};
