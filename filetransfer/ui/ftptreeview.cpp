/*
 * Turns drags over a pane into internalDrop and externalDrop. startDrag records its view in a
 * pointer shared by all panes for as long as the drag runs; kindOf uses it, with the event's own
 * source and data, to classify each enter, move and drop. Kinds that are not taken go on to
 * QTreeView, except a drop from this same pane, which is ignored.
 */
#include "ftptreeview.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QPointer>

namespace {

const QString kInternalMime = QStringLiteral("application/x-xvm-ftp-drag");

// One pointer for all views; as a QPointer it turns null if the source view is destroyed.
QPointer<TFtpTreeView>& dragSource()
{
    static QPointer<TFtpTreeView> source;
    return source;
}

// Drops are copies whatever the other program proposes: a move would make
// it delete its originals once they are dropped.
void acceptAsCopy(QDropEvent* event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

} // namespace

// Has to stay below kInternalMime: within one source file, such objects are initialised in the
// order of their definitions.
const QString TFtpTreeView::InternalMime = kInternalMime;

TFtpTreeView::TFtpTreeView(QWidget* parent) : QTreeView(parent) {}

QMimeData* TFtpTreeView::createDragData()
{
    auto* data = new QMimeData();
    data->setData(kInternalMime, QByteArrayLiteral("1"));
    return data;
}

void TFtpTreeView::setDragSource(TFtpTreeView* view)
{
    dragSource() = view;
}

QObject* TFtpTreeView::sourceOf(const QDropEvent* event)
{
    if (QObject* source = event->source())
        return source;
    return dragSource().data();
}

void TFtpTreeView::startDrag(Qt::DropActions)
{
    if (!selectionModel() || selectionModel()->selectedRows().isEmpty())
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(createDragData());
    setDragSource(this);
    // exec returns only when the drag has ended, so the source stays set until then; Qt deletes
    // the QDrag itself.
    drag->exec(Qt::CopyAction, Qt::CopyAction);
    setDragSource(nullptr);
}

TFtpTreeView::TDropKind TFtpTreeView::kindOf(const QDropEvent* event) const
{
    const QMimeData* data = event->mimeData();
    if (!data)
        return NotOurs;
    // The marker is tested before URLs. With no known source, as for a drag from another running
    // copy of the program, the drop is not taken.
    if (data->hasFormat(kInternalMime)) {
        const QObject* source = sourceOf(event);
        if (source == this)
            return FromThisPane;
        return source ? FromOtherPane : NotOurs;
    }
    return data->hasUrls() ? FromOutside : NotOurs;
}

void TFtpTreeView::dragEnterEvent(QDragEnterEvent* event)
{
    const TDropKind kind = kindOf(event);
    if (kind == FromOtherPane || kind == FromOutside)
        acceptAsCopy(event);
    else
        QTreeView::dragEnterEvent(event);
}

// Each move is accepted anew, because QTreeView's own handler would judge by the row under the
// mouse.
void TFtpTreeView::dragMoveEvent(QDragMoveEvent* event)
{
    const TDropKind kind = kindOf(event);
    if (kind == FromOtherPane || kind == FromOutside)
        acceptAsCopy(event);
    else
        QTreeView::dragMoveEvent(event);
}

void TFtpTreeView::dropEvent(QDropEvent* event)
{
    switch (kindOf(event)) {
    case FromOtherPane:
        acceptAsCopy(event);
        emit internalDrop(sourceOf(event));
        return;
    case FromThisPane: event->ignore(); return;
    case FromOutside:
        acceptAsCopy(event);
        emit externalDrop(event->mimeData()->urls());
        return;
    case NotOurs: break;
    }
    QTreeView::dropEvent(event);
}
