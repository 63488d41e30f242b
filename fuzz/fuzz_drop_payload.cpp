// Arbitrary bytes as the payload of a drop on an address-book tree, as
// another program may hand it over. The first byte picks the drop: bit 0
// move or copy, bits 1-4 the target (either book's root or a folder of the
// loaded book). The payload is read with its bounds, its ids are aligned
// with the loaded items and its groups checked against the target; an
// accepted drop is carried out by the connection manager. Afterwards every
// walk of the books must end, a refused move must have changed nothing, and
// no folder may lie below itself.
#include "fuzzcheck.h"
#include "simplekey.h"
#include "smallbook.h"

#include "addressbook/abfragment.h"
#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "addressbook/ui/abdroppayload.h"
#include "session/connectionmanager.h"

#include <QByteArray>
#include <QSet>

#include <cstdint>

using namespace fuzzbook;

namespace {

QStringList placement(TConnectionManager& m)
{
    QStringList out;
    for (TConnection* c : m.allConnections())
        out.append(c->fRuntimeId + c->fParentId + c->ab_id);
    for (TGroup* g : m.allGroups())
        out.append(g->fRuntimeId + g->fParentId + g->ab_id);
    out.sort();
    return out;
}

// The loaded folders never end below themselves, whatever was dropped.
void checkNoCircles(TConnectionManager& m, const QStringList& loadedIds)
{
    QHash<QString, QString> parentOf;
    for (TGroup* g : m.allGroups())
        parentOf.insert(g->fRuntimeId, g->fParentId);
    for (const QString& start : loadedIds) {
        QSet<QString> seen{start};
        for (QString id = parentOf.value(start); parentOf.contains(id); id = parentOf.value(id)) {
            check(!seen.contains(id));
            seen.insert(id);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureSimpleKey();
    if (size < 1)
        return 0;
    const QByteArray payload(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));

    TConnectionManager m;
    addBook(m, QStringLiteral("A"));
    addBook(m, QStringLiteral("B"));
    m.fillRoots();
    QList<TConnection*> connections;
    QList<TGroup*> groups;
    check(TConnectionManager::loadAddressBookFromBytes(QStringLiteral("A"), QByteArray(kBook), connections, groups));
    fill(m, connections, groups);

    QStringList loadedIds;
    for (TGroup* g : m.allGroups())
        loadedIds.append(g->fRuntimeId);
    QList<TGroup*> targets{m.getRootByAddressBookId(QStringLiteral("A")), m.getRootByAddressBookId(QStringLiteral("B"))};
    targets.append(m.allGroups());
    const TGroup* target = targets.at((data[0] >> 1) % targets.size());
    const QString targetGroupId = target->fRuntimeId;
    const QString targetBookId = target->ab_id;
    const bool move = data[0] & 1;

    const QStringList before = placement(m);
    std::unique_ptr<TAbFragment> fragment =
        TAbDropPayload::accept(m, payload, targetBookId, targetGroupId, move, "fuzz");
    if (fragment) {
        check(fragment->fConnections.size() + fragment->fGroups.size() <= TAbDropPayload::MaxItems);
        if (move)
            m.moveObjectsEx(*fragment, targetGroupId);
        else
            m.copyObjectsEx(*fragment, targetGroupId);
    } else {
        check(placement(m) == before);
    }
    fragment.reset();

    for (TGroup* root : m.getRoots()) {
        m.enumGroups([](TGroup&, int) { return true; }, root->fRuntimeId, root->ab_id, true);
        m.enumConnections([](TConnection&) { return true; }, root->fRuntimeId, root->ab_id, true);
    }
    checkNoCircles(m, loadedIds);
    m.deleteGroup(QStringLiteral("A"));
    m.deleteGroup(QStringLiteral("B"));
    return 0;
}
