// Arbitrary bytes as an address-book file or as a drag-and-drop fragment.
// The first byte picks what the rest is:
//   bit 0 clear: a book file. It is read item by item and, as a check, also
//     as one document the way every record reads its document: both
//     readers must agree (documents nested deeper than the records accept
//     are refused by both). With bit 1 set the item-by-item reader reads in
//     parts of 1 + (bits 2-7) bytes and the writer writes in parts of
//     1 + (bits 2-7) items, as they do with large books. The items go into a
//     manager, every walk must end, and saving and reading the book again
//     must give the same items.
//   bit 0 set: a fragment dropped on a loaded book: bit 1 chooses copy or
//     move, bits 2-4 the target group. Afterwards every walk must end.
#include "fuzzcheck.h"
#include "simplekey.h"
#include "smallbook.h"

#include "addressbook/abfragment.h"
#include "addressbook/addressbookfile.h"
#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "session/connectionmanager.h"

#include <QByteArray>
#include <QDomDocument>

#include <cstdint>
#include <cstdlib>

using namespace fuzzbook;

namespace {

// Walks every book every way; returns the number of items reached from the roots.
qsizetype walkAll(TConnectionManager& m)
{
    qsizetype reached = 0;
    for (TGroup* root : m.getRoots()) {
        m.enumGroups([&](TGroup&, int) { return ++reached > 0; }, root->fRuntimeId, root->ab_id, true);
        m.enumConnections([&](TConnection&) { return ++reached > 0; }, root->fRuntimeId, root->ab_id, true);
        m.getConnectionList(root->fRuntimeId, true);
    }
    for (TConnection* c : m.allConnections())
        m.connectionGroupPath(*c);
    for (TGroup* g : m.allGroups()) {
        m.isChildGroupOfParent(g->fRuntimeId, g->ab_id);
        m.hasGroupReadOnlyObjects(g->fRuntimeId);
    }
    return reached;
}

void fuzzBookFile(const QByteArray& bytes)
{
    QList<TConnection*> streamedConnections;
    QList<TGroup*> streamedGroups;
    const bool streamed = TAddressBookFile::read(bytes, streamedGroups, streamedConnections);
    QDomDocument doc;
    const bool parsed = !bytes.isEmpty() && TMyXmlBase::parseDocument(bytes, doc);
    check(streamed == parsed);
    if (parsed) {
        QList<TConnection*> connections;
        QList<TGroup*> groups;
        QDomElement root = doc.documentElement();
        TMyXmlBase::loadList(TConnectionManager::XmlTagNameConnections, connections, root);
        TMyXmlBase::loadList(TConnectionManager::XmlTagNameGroups, groups, root);
        check(connections.size() == streamedConnections.size() && groups.size() == streamedGroups.size());
        for (qsizetype i = 0; i < connections.size(); ++i) {
            check(connections[i]->Caption == streamedConnections[i]->Caption);
            check(connections[i]->internalId() == streamedConnections[i]->internalId());
            check(connections[i]->fXmlParentId == streamedConnections[i]->fXmlParentId);
        }
        for (qsizetype i = 0; i < groups.size(); ++i) {
            check(groups[i]->caption == streamedGroups[i]->caption);
            check(groups[i]->fXmlId == streamedGroups[i]->fXmlId);
        }
        qDeleteAll(connections);
        qDeleteAll(groups);
    }
    qDeleteAll(streamedConnections);
    qDeleteAll(streamedGroups);

    TConnectionManager m;
    addBook(m, QStringLiteral("fz"));
    m.fillRoots();
    QList<TConnection*> connections;
    QList<TGroup*> groups;
    if (!TConnectionManager::loadAddressBookFromBytes(QStringLiteral("fz"), bytes, connections, groups))
        return;
    fill(m, connections, groups);
    const qsizetype items = m.allConnections().size() + m.allGroups().size();
    // Loading repairs every parent link: all items hang below the root.
    check(walkAll(m) == items);

    const QByteArray saved = TConnectionManager::serializeAddressBook(QStringLiteral("fz"), m.allConnections(),
                                                                      m.allGroups());
    QList<TConnection*> again;
    QList<TGroup*> againGroups;
    check(TConnectionManager::loadAddressBookFromBytes(QStringLiteral("fz"), saved, again, againGroups));
    check(again.size() == m.allConnections().size() && againGroups.size() == m.allGroups().size());
    qDeleteAll(again);
    qDeleteAll(againGroups);

    TAbFragment fragment;
    m.fillFragment(m.allConnections(), m.getGroupList(QStringLiteral("fz"), false), fragment, false);
    m.deleteGroup(QStringLiteral("fz"));
    check(m.allConnections().isEmpty() && m.allGroups().isEmpty());
}

void fuzzFragment(uint8_t selector, const QByteArray& bytes)
{
    TConnectionManager m;
    addBook(m, QStringLiteral("A"));
    addBook(m, QStringLiteral("B"));
    m.fillRoots();
    QList<TConnection*> connections;
    QList<TGroup*> groups;
    check(TConnectionManager::loadAddressBookFromBytes(QStringLiteral("A"), QByteArray(kBook), connections, groups));
    fill(m, connections, groups);

    auto fragment = std::make_unique<TAbFragment>();
    fragment->fOwnsItems = true;
    fragment->unSerialize(bytes);
    QList<TConnection*> allConnections = m.allConnections();
    QList<TGroup*> allGroups = m.allGroups();
    fragment->syncIdsWithLists(allConnections, allGroups);

    QStringList targets{QStringLiteral("A"), QStringLiteral("B")};
    for (TGroup* g : allGroups)
        targets.append(g->fRuntimeId);
    const QString target = targets.at((selector >> 2) % targets.size());
    if (selector & 2)
        m.copyObjectsEx(*fragment, target);
    else
        m.moveObjectsEx(*fragment, target);
    fragment.reset();

    walkAll(m);
    m.deleteGroup(QStringLiteral("A"));
    m.deleteGroup(QStringLiteral("B"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureSimpleKey();
    if (size < 1)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    if (data[0] & 1) {
        fuzzFragment(data[0], rest);
    } else {
        const bool inParts = data[0] & 2;
        TAddressBookFile::setPartBytes(inParts ? 1 + (data[0] >> 2) : TAddressBookFile::PartBytes);
        TAddressBookFile::setWritePartItems(inParts ? 1 + (data[0] >> 2) : TAddressBookFile::WritePartItems);
        fuzzBookFile(rest);
        TAddressBookFile::setPartBytes(TAddressBookFile::PartBytes);
        TAddressBookFile::setWritePartItems(TAddressBookFile::WritePartItems);
    }
    return 0;
}
