/*
 * Packs part of an address-book tree into two flat lists, connections and groups, and restores it
 * from XML. The root queries pick out the items marked fragment_root, and syncIdsWithLists ties
 * the fragment's items to those of a loaded tree by copying run-time ids. Apart from the XML
 * methods' own list calls, work on the lists is done under the fragment's lock.
 */
#include "abfragment.h"

#include "addressbookfile.h"
#include "connection.h"
#include "group.h"

#include <QHash>
#include <QPair>
#include <QSet>

// Binding a reference needs only the address of the other file's static string, so it does not
// depend on which file is initialised first. Reading the text during static initialisation would.
const QString& TAbFragment::XmlTagConnections = TAddressBookFile::XmlTagConnections;
const QString& TAbFragment::XmlTagGroups = TAddressBookFile::XmlTagGroups;

namespace {

using TMatchKey = QPair<QString, QString>; // stored id, ab_id

} // namespace

TAbFragment::TAbFragment()
{
    XmlRootName = QStringLiteral("ab_fragment");
}

TAbFragment::~TAbFragment()
{
    clearLists();
}

void TAbFragment::serializeToNode(QDomElement& node)
{
    saveList(XmlTagConnections, fConnections, node);
    saveList(XmlTagGroups, fGroups, node);
}

void TAbFragment::unSerializeFromNode(QDomElement& node)
{
    clearLists();
    loadList(XmlTagConnections, fConnections, node);
    loadList(XmlTagGroups, fGroups, node);
}

void TAbFragment::clearLists()
{
    TMyXmlLocker locker(this);
    // The flag is consulted now, not when an item was added, so its current value decides for both
    // lists as a whole. When it is false only the pointers are dropped and the records live on.
    if (fOwnsItems)
        qDeleteAll(fConnections);
    fConnections.clear();
    if (fOwnsItems)
        qDeleteAll(fGroups);
    fGroups.clear();
}

QList<TConnection*> TAbFragment::getRootConnections()
{
    TMyXmlLocker locker(this);
    // The result is a new list of the same pointers; it takes over no ownership.
    QList<TConnection*> result;
    for (TConnection* c : std::as_const(fConnections)) {
        if (c->fragment_root)
            result.append(c);
    }
    return result;
}

QList<TGroup*> TAbFragment::getRootGroups()
{
    TMyXmlLocker locker(this);
    QList<TGroup*> result;
    for (TGroup* g : std::as_const(fGroups)) {
        if (g->fragment_root)
            result.append(g);
    }
    return result;
}

QStringList TAbFragment::getRootConnectionXmlIds()
{
    TMyXmlLocker locker(this);
    QStringList result;
    QSet<QString> seen;
    for (TConnection* c : std::as_const(fConnections)) {
        if (!c->fragment_root)
            continue;
        // The set answers whether an id was seen, while the list keeps the order: root ids "7",
        // "3", "7" give "7", "3".
        const QString id = c->internalId();
        if (!seen.contains(id)) {
            seen.insert(id);
            result.append(id);
        }
    }
    return result;
}

QStringList TAbFragment::getRootGroupsXmlIds()
{
    TMyXmlLocker locker(this);
    QStringList result;
    QSet<QString> seen;
    for (TGroup* g : std::as_const(fGroups)) {
        if (!g->fragment_root)
            continue;
        if (!seen.contains(g->fXmlId)) {
            seen.insert(g->fXmlId);
            result.append(g->fXmlId);
        }
    }
    return result;
}

bool TAbFragment::syncIdsWithLists(QList<TConnection*>& connections, QList<TGroup*>& groups)
{
    // This locks the fragment, not the two lists passed in, which the caller must keep unchanged
    // during the call.
    TMyXmlLocker locker(this);
    // Index the loaded items once; a later item with the same key replaces an
    // earlier one, so the last match wins as in a full scan.
    QHash<TMatchKey, TConnection*> loadedConnections;
    loadedConnections.reserve(connections.size());
    for (TConnection* l : std::as_const(connections))
        loadedConnections.insert(TMatchKey(l->internalId(), l->ab_id), l);
    for (TConnection* f : std::as_const(fConnections)) {
        // A missing key yields a null pointer, and the item then keeps its ids. Both halves of the
        // key count: stored id "7" in book "B1" does not match "7" in "B2".
        if (TConnection* l = loadedConnections.value(TMatchKey(f->internalId(), f->ab_id))) {
            f->fRuntimeId = l->fRuntimeId;
            f->fParentId = l->fParentId;
        }
    }

    // Groups get an index of their own, so a group and a connection with equal ids are never mixed
    // up.
    QHash<TMatchKey, TGroup*> loadedGroups;
    loadedGroups.reserve(groups.size());
    for (TGroup* l : std::as_const(groups))
        loadedGroups.insert(TMatchKey(l->fXmlId, l->ab_id), l);
    for (TGroup* f : std::as_const(fGroups)) {
        if (TGroup* l = loadedGroups.value(TMatchKey(f->fXmlId, f->ab_id))) {
            f->fRuntimeId = l->fRuntimeId;
            // The parent id comes from the loaded item too, so both ids refer to the same loaded
            // tree.
            f->fParentId = l->fParentId;
        }
    }
    return true;
}

bool TAbFragment::isConsistent()
{
    return true;
}
