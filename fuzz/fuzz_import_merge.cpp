// Arbitrary bytes imported as an address-book file into a loaded book: the
// reading with its repairs, then the merge step (orphans to the top of the
// import, new stored ids with the parent links following them, groups whose
// caption is taken at their place merged into the group there). The first
// byte chooses the target: the book's top, or one of its two folders. After
// the import every item of the book must hang, by run-time and by stored
// parent id alike, below the book's top without a circle, the stored ids
// must be unique, no folder of the file may sit beside a folder of the same
// caption that was at the target before (it merges into that one), and the
// counts reported must be what was added. A refused import changes nothing.

#include "fuzzcheck.h"
#include "quietmessages.h"
#include "simplekey.h"
#include "smallbook.h"

#include "addressbook/addressbooklist.h"
#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "addressbook/bookfiles.h"
#include "addressbook/booksync.h"
#include "addressbook/connectionstore.h"

#include <QByteArray>
#include <QHash>
#include <QSet>

#include <cstdint>

namespace {

constexpr char kBookId[] = "A";

// Every item of the book reaches the top by its parent links, run-time and
// stored alike, in at most as many steps as there are groups.
void checkTree(TConnectionStore& store)
{
    const QString book = QString::fromLatin1(kBookId);
    QHash<QString, TGroup*> groups; // by run-time id
    QSet<QString> storedIds;
    for (TGroup* g : store.groups()) {
        if (g->ab_id != book)
            continue;
        check(!groups.contains(g->fRuntimeId));
        groups.insert(g->fRuntimeId, g);
        check(!g->fXmlId.isEmpty() && !storedIds.contains(g->fXmlId));
        storedIds.insert(g->fXmlId);
    }
    const auto reachesTop = [&](QString parentId, QString storedParentId) {
        for (qsizetype steps = 0; steps <= groups.size(); ++steps) {
            if (parentId == book)
                return storedParentId.isEmpty();
            TGroup* parent = groups.value(parentId);
            if (!parent || parent->fXmlId != storedParentId)
                return false;
            parentId = parent->fParentId;
            storedParentId = parent->fXmlParentId;
        }
        return false;
    };
    for (TGroup* g : std::as_const(groups))
        check(reachesTop(g->fParentId, g->fXmlParentId));
    QSet<QString> connectionIds;
    for (TConnection* c : store.connections()) {
        if (c->ab_id != book)
            continue;
        check(!c->internalId().isEmpty() && !connectionIds.contains(c->internalId()));
        connectionIds.insert(c->internalId());
        check(reachesTop(c->fParentId, c->fXmlParentId));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    quietQtMessages();
    ensureSimpleKey();
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));

    TConnectionStore store;
    TBookSync sync(store);
    TBookFiles files(store, sync);
    auto* book = new TAddressBook();
    book->id = QString::fromLatin1(kBookId);
    book->caption = book->id;
    book->active = true;
    store.books().fBooks.append(book);
    store.fillRoots();
    QList<TConnection*> connections;
    QList<TGroup*> groups;
    check(TBookFiles::loadAddressBookFromBytes(book->id, QByteArray(fuzzbook::kBook), connections, groups, QString()));
    for (TGroup* g : std::as_const(groups))
        check(store.addGroup(*g));
    for (TConnection* c : std::as_const(connections))
        check(store.addConnection(*c));

    QStringList targets{book->id};
    for (TGroup* g : std::as_const(groups))
        targets.append(g->fRuntimeId);
    const QString target = targets.at(data[0] % targets.size());
    const qsizetype connectionsBefore = store.connections().size();
    const qsizetype groupsBefore = store.groups().size();
    QSet<TGroup*> atTargetBefore;
    QSet<QString> captionsAtTarget;
    for (TGroup* g : store.groups()) {
        if (g->fParentId == target) {
            atTargetBefore.insert(g);
            captionsAtTarget.insert(g->caption);
        }
    }

    int added = 0;
    int addedGroups = 0;
    const bool imported = files.importConnectionsFromBytes(bytes, QStringLiteral("fuzz.xml"), target, added,
                                                           addedGroups);
    if (!imported) {
        check(added == 0 && addedGroups == 0);
        check(store.connections().size() == connectionsBefore && store.groups().size() == groupsBefore);
    } else {
        check(store.connections().size() == connectionsBefore + added);
        check(store.groups().size() == groupsBefore + addedGroups);
    }
    checkTree(store);
    for (TGroup* g : store.groups())
        if (g->fParentId == target && !atTargetBefore.contains(g))
            check(!captionsAtTarget.contains(g->caption));
    return 0;
}
