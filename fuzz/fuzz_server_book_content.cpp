// A signed-in address-book server's messages handled by the viewer's account
// list over a small book kept in memory: book content (500) merged into the
// local books, and change notices (110). The books:
// "A" and "B" synchronised with the signed-in account, "C" with another
// account, "D" with the signed-in one but not synchronised any more, and
// the local book "L"; A, C and L hold items at the start, and the server
// offers A and B. The input is a run of records: a byte choosing the message
// (kCodes), a 16-bit little-endian length and that many payload bytes (the
// document of 500, the book id of 110); each is dispatched as the
// dispatcher does.
//
// Must hold: the books the account may not write keep the very objects they
// held; a written book holds each connection and group id of the content
// that reached it last once, and nothing else; no object is listed twice or
// both listed and removed; the groups' parent links form no circle; the
// book's caption and read-only flag follow the content; the account sends
// nothing but the list request and content requests for its own books.

#include "fuzzcheck.h"
#include "quietmessages.h"
#include "simplekey.h"

#include "addressbook/abentities.h"
#include "addressbook/addressbooklist.h"
#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "core/commonutils.h"
#include "core/message.h"
#include "session/connectionmanager.h"
#include "syncserver/syncserverviewercontext.h"

#include <QHash>
#include <QSet>
#include <QtEndian>

#include <cstdint>
#include <memory>

namespace {

const QString kOwn = QStringLiteral("{acc-own}");
const QString kOther = QStringLiteral("{acc-other}");

TAddressBook* addBook(TConnectionManager& m, const QString& id, const QString& account, bool sync)
{
    auto* book = new TAddressBook();
    book->id = id;
    book->caption = QStringLiteral("Book ") + id;
    book->active = true;
    book->enable_online_sync = sync;
    book->server_connect_id = account;
    m.addressBookList().fBooks.append(book);
    return book;
}

// The starting content of a book: a folder with a sub-folder and three
// connections, one in each place.
void fillBook(TConnectionManager& m, const QString& id)
{
    TMyABEntity content;
    content.fId = id;
    content.caption = QStringLiteral("Book ") + id;
    const QString g1 = id + QStringLiteral("-g1");
    const QString g2 = id + QStringLiteral("-g2");
    for (const auto& [group, parent] : {std::pair{g1, QString()}, std::pair{g2, g1}}) {
        auto* e = new TMyABGroupEntity();
        e->fId = group;
        e->parent_id = parent;
        e->caption = group;
        content.fGroups.append(e);
    }
    for (const QString& parent : {QString(), g1, g2}) {
        auto* e = new TMyABConnectionEntity();
        e->fId = id + QStringLiteral("-c") + QString::number(content.fConnections.size());
        e->parent_id = parent;
        e->caption = e->fId;
        e->peer_host = QStringLiteral("192.0.2.1");
        content.fConnections.append(e);
    }
    m.syncAddressBookContent(content);
}

struct Held
{
    QList<TConnection*> connections;
    QList<TGroup*> groups;
    bool operator==(const Held&) const = default;
};

Held heldBy(TConnectionManager& m, const QString& bookId)
{
    Held held;
    for (TConnection* c : m.allConnections())
        if (c->ab_id == bookId)
            held.connections.append(c);
    for (TGroup* g : m.allGroups())
        if (g->ab_id == bookId)
            held.groups.append(g);
    return held;
}

// What the last content that reached a book named: its ids once each.
struct Expected
{
    QSet<QString> connections;
    QSet<QString> groups;
    QString caption;
    bool readOnly = false;
};

void checkStore(TConnectionManager& m)
{
    const QList<TConnection*> connections = m.allConnections();
    const QList<TGroup*> groups = m.allGroups();
    const QList<TMyXmlBase*> removed = m.removedObjects();
    const QSet<TMyXmlBase*> removedSet(removed.cbegin(), removed.cend());
    QSet<TMyXmlBase*> listed;
    for (TConnection* c : connections) {
        check(!listed.contains(c) && !removedSet.contains(c));
        listed.insert(c);
    }
    QHash<QString, TGroup*> byRuntimeId;
    for (TGroup* g : groups) {
        check(!listed.contains(g) && !removedSet.contains(g));
        listed.insert(g);
        byRuntimeId.insert(g->fRuntimeId, g);
    }
    for (TGroup* g : groups) {
        QString parent = g->fParentId;
        qsizetype steps = 0;
        while (TGroup* up = byRuntimeId.value(parent)) {
            check(up != g && ++steps <= groups.size());
            parent = up->fParentId;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    quietQtMessages();
    ensureSimpleKey();

    TConnectionManager manager;
    TSyncServerConnectContextOfViewer context(&manager);
    manager.setSyncServerAccounts(&context);
    auto* account = new TSyncServerConnect();
    account->fId = kOwn;
    auto* other = new TSyncServerConnect();
    other->fId = kOther;
    context.addServer(account);
    context.addServer(other);
    addBook(manager, QStringLiteral("A"), kOwn, true);
    addBook(manager, QStringLiteral("B"), kOwn, true);
    addBook(manager, QStringLiteral("C"), kOther, true);
    addBook(manager, QStringLiteral("D"), kOwn, false);
    addBook(manager, QStringLiteral("L"), QString(), false);
    manager.fillRoots();
    for (const QString& id : {QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("L")})
        fillBook(manager, id);
    const QStringList writable{QStringLiteral("A"), QStringLiteral("B")};
    const QStringList kept{QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("L")};
    QHash<QString, Held> before;
    for (const QString& id : kept)
        before.insert(id, heldBy(manager, id));

    for (const QString& id : writable) {
        auto* offered = new TMyABEntity();
        offered->fId = id;
        account->abList.fAddressBooks.append(offered);
    }
    account->connectionRunning = true;
    account->handshakeDone = true;
    account->authorized = true;

    static const qint32 kCodes[] = {TSyncServerConnectContext::MsgABContent, TSyncServerConnectContext::MsgABContent,
                                    TSyncServerConnectContext::MsgABChanged, TSyncServerConnectContext::MsgABContent};
    QHash<QString, Expected> expected;
    size_t at = 0;
    while (at + 3 <= size) {
        const qint32 code = kCodes[data[at] % 4];
        const size_t length = qFromLittleEndian<quint16>(data + at + 1);
        at += 3;
        const size_t take = std::min(length, size - at);
        const QByteArray payload(reinterpret_cast<const char*>(data + at), qsizetype(take));
        at += take;
        auto* message = new TMyMessage();
        message->code = code;
        if (code == TSyncServerConnectContext::MsgABChanged)
            message->string_param = QString::fromUtf8(payload);
        else
            message->data = payload;
        if (code == TSyncServerConnectContext::MsgABContent) {
            TMyABList list;
            list.unSerialize(payload);
            for (const TMyABEntity* entity : std::as_const(list.fAddressBooks)) {
                if (!writable.contains(entity->fId))
                    continue;
                Expected& e = expected[entity->fId];
                e = Expected();
                for (const TMyABConnectionEntity* c : entity->fConnections)
                    e.connections.insert(c->fId);
                for (const TMyABGroupEntity* g : entity->fGroups)
                    e.groups.insert(g->fId);
                e.caption = entity->caption;
                e.readOnly = entity->read_only;
            }
        }
        check(account->appendInput(message, qint64(take)));
        context.dispatchMessages();
        check(account->getConnected());
        checkStore(manager);
    }

    for (const QString& id : kept)
        check(heldBy(manager, id) == before.value(id));
    for (auto e = expected.cbegin(); e != expected.cend(); ++e) {
        const Held held = heldBy(manager, e.key());
        QSet<QString> connections;
        for (TConnection* c : held.connections) {
            check(!connections.contains(c->internalId()));
            connections.insert(c->internalId());
        }
        QSet<QString> groups;
        for (TGroup* g : held.groups) {
            check(!groups.contains(g->fXmlId));
            groups.insert(g->fXmlId);
        }
        check(connections == e->connections && groups == e->groups);
        TAddressBook* book = manager.getAddressBookById(e.key());
        check(book->caption == e->caption && book->fReadOnly == e->readOnly && book->fContentReceived);
        check(manager.getRootByAddressBookId(e.key())->fReadOnly == e->readOnly);
    }

    TMyMessage* out = nullptr;
    while (account->takeOutput(out)) {
        const std::unique_ptr<TMyMessage> owned(out);
        if (out->code == TSyncServerConnectContext::MsgRequestABContent) {
            for (const QString& id : TCommonUtils::parseStringListUtf16(out->data))
                check(writable.contains(id));
        } else {
            check(out->code == TSyncServerConnectContext::MsgABList);
        }
    }
    check(other->outputCount() == 0);
    account->connectionRunning = false;
    manager.setSyncServerAccounts(nullptr);
    return 0;
}
