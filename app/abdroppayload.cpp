/*
 * Turns dropped bytes into an address-book fragment and decides whether it may land on the target
 * group. accept chains read and check and hands the fragment to its caller only when both succeed;
 * otherwise its unique_ptr deletes it.
 */
#include "abdroppayload.h"

#include "buildsettings.h"

#include "addressbook/abfragment.h"
#include "addressbook/addressbookfile.h"
#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "session/connectionmanager.h"

// Debug lines of the drag-and-drop checks; off unless enabled through
// QT_LOGGING_RULES, so that the checks run on every move of a drag without
// writing anything.
Q_LOGGING_CATEGORY(lcAbDragDrop, "xvm.addressbook.dragdrop", QtInfoMsg)

const QString TAbDropPayload::RootName = QStringLiteral("ab_fragment");
const qsizetype TAbDropPayload::MaxBytes = XVM_MAX_DROP_PAYLOAD_BYTES;
const qsizetype TAbDropPayload::MaxItems = XVM_MAX_DROP_ITEMS;

std::unique_ptr<TAbFragment> TAbDropPayload::read(const QByteArray& bytes)
{
    // The size is tested before parsing, so an oversized payload never reaches the reader.
    if (bytes.isEmpty() || bytes.size() > MaxBytes)
        return nullptr;
    QList<TGroup*> groups;
    QList<TConnection*> connections;
    QString root;
    if (!TAddressBookFile::read(bytes, groups, connections, &root, MaxItems))
        return nullptr;
    auto fragment = std::make_unique<TAbFragment>();
    // Must be set before the root name is tested, because that early return relies on the fragment
    // owning the items.
    fragment->fOwnsItems = true;
    fragment->fGroups = groups;
    fragment->fConnections = connections;
    if (root != RootName)
        return nullptr; // the fragment deletes what was read
    return fragment;
}

bool TAbDropPayload::check(TConnectionManager& manager, TAbFragment& fragment, const QString& targetBookId,
                           const QString& targetGroupId, bool move, const char* diagnostic)
{
    {
        // The tests below compare run-time ids, so the fragment is first synchronised with the
        // manager's current lists.
        QList<TConnection*> connections = manager.allConnections();
        QList<TGroup*> groups = manager.allGroups();
        fragment.syncIdsWithLists(connections, groups);
    }
    TMyXmlLocker locker(&fragment);
    for (TGroup* group : std::as_const(fragment.fGroups)) {
        // Only groups of the target's own book can refuse the drop; the fragment's connections are
        // not examined.
        if (group->ab_id != targetBookId)
            continue;
        // A group dropped on itself is refused for a copy as well as a move.
        if (group->fRuntimeId == targetGroupId)
            return false;
        // Asked only for a move: taking a group into its own subtree would detach that branch,
        // whereas a copy leaves the original in place.
        if (move && manager.isChildGroupOfParent(targetGroupId, group->fRuntimeId))
            return false;
        qCDebug(lcAbDragDrop).noquote() << diagnostic << group->caption;
    }
    return true;
}

std::unique_ptr<TAbFragment> TAbDropPayload::accept(TConnectionManager& manager, const QByteArray& bytes,
                                                    const QString& targetBookId, const QString& targetGroupId,
                                                    bool move, const char* diagnostic)
{
    std::unique_ptr<TAbFragment> fragment = read(bytes);
    if (!fragment || !check(manager, *fragment, targetBookId, targetGroupId, move, diagnostic))
        return nullptr;
    return fragment;
}
