#include "abdroppayload.h"

#include "buildsettings.h"

#include "addressbook/abfragment.h"
#include "addressbook/addressbookfile.h"
#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "session/connectionmanager.h"

#include <QHash>
#include <QPair>
#include <QSet>

// Debug lines of the drag-and-drop checks; off unless enabled through
// QT_LOGGING_RULES, so that the checks run on every move of a drag without
// writing anything.
Q_LOGGING_CATEGORY(lcAbDragDrop, "xvm.addressbook.dragdrop", QtInfoMsg)

const QString TAbDropPayload::RootName = QStringLiteral("ab_fragment");
const qsizetype TAbDropPayload::MaxBytes = XVM_MAX_DROP_PAYLOAD_BYTES;
const qsizetype TAbDropPayload::MaxItems = XVM_MAX_DROP_ITEMS;

TAbDropPayload::TAbDropPayload() = default;

TAbDropPayload::~TAbDropPayload() = default;

void TAbDropPayload::clear()
{
    fBytes.clear();
    fFragment.reset();
    fRead = false;
}

bool TAbDropPayload::checkAgain(TConnectionManager& manager, const QByteArray& bytes, const QString& targetBookId,
                                const QString& targetGroupId, bool move, const char* diagnostic)
{
    // The same bytes are mostly the same array (shared), so the comparison
    // is cheap; a copy is compared byte by byte, still far cheaper than a
    // read.
    const bool same = fRead && fBytes.size() == bytes.size() &&
                      (fBytes.constData() == bytes.constData() || fBytes == bytes);
    if (!same) {
        fBytes = bytes;
        fFragment = read(bytes);
        fRead = true;
    }
    return fFragment && check(manager, *fFragment, targetBookId, targetGroupId, move, diagnostic);
}

std::unique_ptr<TAbFragment> TAbDropPayload::read(const QByteArray& bytes)
{
    if (bytes.isEmpty() || bytes.size() > MaxBytes)
        return nullptr;
    QList<TGroup*> groups;
    QList<TConnection*> connections;
    QString root;
    if (!TAddressBookFile::read(bytes, groups, connections, &root, MaxItems))
        return nullptr;
    auto fragment = std::make_unique<TAbFragment>();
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
        QList<TConnection*> connections = manager.allConnections();
        QList<TGroup*> groups = manager.allGroups();
        fragment.syncIdsWithLists(connections, groups);
    }
    TMyXmlLocker locker(&fragment);
    // Items that travel with their folder hang below it by its run-time id,
    // also when they are not loaded here (a payload of another program):
    // the stored ids tell where they belong, the run-time ids are this
    // program's. The folders are linked from the fragment's top down, so
    // that stored parents going round in a circle link nothing.
    using TKey = QPair<QString, QString>; // stored id, book
    QSet<TKey> listed;
    for (const TGroup* group : std::as_const(fragment.fGroups))
        listed.insert({group->fXmlId, group->ab_id});
    QHash<TKey, QList<TGroup*>> childrenOf;
    QList<TGroup*> reached;
    QSet<const TGroup*> seen;
    for (TGroup* group : std::as_const(fragment.fGroups)) {
        const TKey parent{group->fXmlParentId, group->ab_id};
        if (!group->fXmlParentId.isEmpty() && listed.contains(parent)) {
            childrenOf[parent].append(group);
        } else if (!seen.contains(group)) {
            seen.insert(group);
            reached.append(group);
        }
    }
    QHash<TKey, QString> placed; // stored id, book -> run-time id of the first folder reached
    for (qsizetype i = 0; i < reached.size(); ++i) {
        const TGroup* folder = reached[i];
        const TKey key{folder->fXmlId, folder->ab_id};
        if (placed.contains(key))
            continue;
        placed.insert(key, folder->fRuntimeId);
        for (TGroup* child : childrenOf.value(key)) {
            if (seen.contains(child))
                continue;
            seen.insert(child);
            child->fParentId = folder->fRuntimeId;
            reached.append(child);
        }
    }
    for (TConnection* connection : std::as_const(fragment.fConnections)) {
        const auto found = placed.constFind({connection->fXmlParentId, connection->ab_id});
        if (found != placed.cend())
            connection->fParentId = *found;
    }
    for (TGroup* group : std::as_const(fragment.fGroups)) {
        if (group->ab_id != targetBookId)
            continue;
        if (group->fRuntimeId == targetGroupId)
            return false;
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
