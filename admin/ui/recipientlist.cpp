/*
 * Stores recipients as ids only and looks each connection up again when it fills the list, builds
 * the title or sends. A connection removed in the meantime is therefore skipped instead of being
 * reached through an old pointer. The free function at the end keeps a header icon in line with
 * the theme.
 */
#include "recipientlist.h"

#include "addressbook/connection.h"
#include "core/xmlbase.h"
#include "session/commandprocessor.h"
#include "session/connectionmanager.h"
#include "widgets/apptheme.h"

#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QWidget>

namespace {

// Without a connection manager every id counts as gone.
TConnection* findConnection(const QString& id)
{
    return GlobalViewer::ConnectionManager ? GlobalViewer::ConnectionManager->getConnectionById(id) : nullptr;
}

QString captionOf(TConnection& connection)
{
    // The caption is copied into the return value before the lock is released.
    TMyXmlLocker lock(&connection);
    return connection.Caption;
}

} // namespace

bool TRecipientList::add(const QString& id)
{
    if (id.isEmpty() || fIds.contains(id))
        return false;
    fIds.append(id);
    return true;
}

void TRecipientList::remove(const QStringList& ids)
{
    for (const QString& id : ids)
        fIds.removeAll(id);
}

void TRecipientList::fill(QListWidget& list, QWidget& group) const
{
    list.clear();
    for (const QString& id : fIds) {
        TConnection* connection = findConnection(id);
        if (!connection)
            continue;
        // Passing the list as parent inserts the item and gives the list its ownership.
        auto* item = new QListWidgetItem(captionOf(*connection), &list);
        item->setData(Qt::UserRole, id);
    }
    list.sortItems(Qt::AscendingOrder);
    // Counts ids, not items: with two recipients, one of them gone, the group stays visible around
    // a single item.
    group.setVisible(fIds.size() >= 2);
}

QString TRecipientList::titleCaption() const
{
    if (!fIds.isEmpty()) {
        if (TConnection* connection = findConnection(fIds.first()))
            return captionOf(*connection);
    }
    return QStringLiteral("-");
}

bool TRecipientList::canRemove(const QListWidget& list) const
{
    return fIds.size() >= 2 && !list.selectedItems().isEmpty();
}

QStringList TRecipientList::selectedIds(const QListWidget& list)
{
    QStringList ids;
    for (const QListWidgetItem* item : list.selectedItems())
        ids.append(item->data(Qt::UserRole).toString());
    return ids;
}

void TRecipientList::send(TCommandCode code, const QString& s1, const QString& s2) const
{
    for (const QString& id : fIds) {
        // The lookup only tests for existence; the message itself is addressed by id.
        if (!findConnection(id))
            continue;
        TCommandProcessorThread::sendMessage(id, code, s1, s2, QString(), QString(), nullptr, nullptr, nullptr);
    }
}

void bindHeaderIcon(QLabel& label, const QString& svgPath)
{
    // The label is captured by reference, which holds because it is also the connection's context:
    // when it is destroyed, the connection ends. The path is copied, since the caller's string may
    // be temporary.
    const auto render = [&label, svgPath] { label.setPixmap(QIcon(svgPath).pixmap(32, 32)); };
    render();
    QObject::connect(TAppTheme::instance(), &TAppTheme::changed, &label, render);
}
