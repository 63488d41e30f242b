// Arbitrary bytes into unSerialize of the address-book records and the
// address-book server's records. The first byte picks the record; the rest
// is the document. Every record must read any input without crashing, what
// it read must serialise and read again, and the server's connection record
// must convert to a connection and back. The last kind reads the bytes as a
// book file item by item and as one QDom tree the way every record reads its
// document (TMyXmlBase::parseDocument), which must agree.
#include "simplekey.h"

#include "addressbook/abfragment.h"
#include "addressbook/addressbookfile.h"
#include "addressbook/addressbooklist.h"
#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "addressbook/internetidsettings.h"
#include "addressbook/proxysettings.h"
#include "addressbook/abconnectionentity.h"
#include "addressbook/abentities.h"
#include "addressbook/aboperationinfo.h"
#include "addressbook/useraccessuser.h"

#include <QByteArray>
#include <QDomDocument>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// Reads the input into one record of the chosen kind, runs the conversions that fit its type,
// serialises it and reads that text into a fresh record of the same kind. This path compares no
// results; it exercises the calls. The book-file kind goes to compareBookFile instead, which reads
// the same bytes with two readers and aborts when they disagree. The kind numbers tie the entry
// point to makeRecord, and changing kKinds gives existing inputs another meaning, because the kind
// is the first byte modulo that count.
constexpr int kKinds = 14;
constexpr int kBookFile = 13;

std::unique_ptr<TMyXmlBase> makeRecord(int kind)
{
    switch (kind) {
    case 0:
        return std::make_unique<TConnection>();
    case 1:
        return std::make_unique<TGroup>();
    case 2:
        return std::make_unique<TAddressBook>();
    case 3:
        return std::make_unique<TAddressBookList>();
    case 4: {
        // Options are set here, before any reading, so the first record and its later copy are
        // read under the same settings.
        auto f = std::make_unique<TAbFragment>();
        f->fOwnsItems = true;
        return f;
    }
    case 5:
        return std::make_unique<TProxySettings>();
    case 6:
        return std::make_unique<TInternetIdSettings>();
    case 7:
        return std::make_unique<TMyABConnectionEntity>();
    case 8:
        return std::make_unique<TMyABGroupEntity>();
    case 9: {
        auto e = std::make_unique<TMyABEntity>();
        e->fOptions.withContent = true;
        return e;
    }
    case 10: {
        auto l = std::make_unique<TMyABList>();
        l->fOptions.withContent = true;
        return l;
    }
    case 11:
        return std::make_unique<TMyABOperationInfo>();
    // Takes kind 12. Kind 13 is handled before makeRecord is called, and a new kind added without
    // its own case would end up here as well.
    default:
        return std::make_unique<TUserAccessUser>();
    }
}

// Picks the conversion by the record's dynamic type; kinds without a branch pass through
// untouched. It runs between reading and serialising, so whatever a conversion changes in the
// record is part of what gets written.
void convertEntities(TMyXmlBase& record)
{
    if (auto* entity = dynamic_cast<TMyABConnectionEntity*>(&record)) {
        TConnection c;
        c.syncWithConnectionEntity(*entity);
        TMyABConnectionEntity back;
        c.assignToConnectionEntity(back);
        QByteArray bytes;
        c.serialize(bytes);
        return;
    }
    if (auto* book = dynamic_cast<TMyABEntity*>(&record)) {
        for (TMyABGroupEntity* g : std::as_const(book->fGroups)) {
            TGroup group;
            group.syncWithGroupEntity(*g);
            TMyABGroupEntity back;
            group.assignToGroupEntity(back);
        }
        return;
    }
    if (auto* connection = dynamic_cast<TConnection*>(&record)) {
        connection->password();
        connection->myUserPassword();
        TProxySettings proxy;
        proxy.loadFromBase64(connection->proxy_settings_new);
        return;
    }
    if (auto* fragment = dynamic_cast<TAbFragment*>(&record)) {
        fragment->getRootConnectionXmlIds();
        fragment->getRootGroupsXmlIds();
        // These are copies of the lists but not of the items: the fragment is matched against the
        // very objects it holds, so nothing here may delete them.
        QList<TConnection*> connections = fragment->fConnections;
        QList<TGroup*> groups = fragment->fGroups;
        fragment->syncIdsWithLists(connections, groups);
    }
}

// Frees the items on every normal way out of the scope. Don't copy one that holds items: both
// lists would delete the same pointers.
template <typename T>
struct TOwned
{
    QList<T*> items;
    ~TOwned() { qDeleteAll(items); }
};

// Comparing serialised bytes covers each field the item writes, without naming the fields here.
template <typename T>
QByteArray written(T* item)
{
    QByteArray bytes;
    item->serialize(bytes);
    return bytes;
}

void compareBookFile(const QByteArray& input)
{
    TOwned<TGroup> groups;
    TOwned<TConnection> connections;
    const bool streamed = TAddressBookFile::read(input, groups.items, connections.items);

    TOwned<TGroup> treeGroups;
    TOwned<TConnection> treeConnections;
    QDomDocument doc;
    const bool tree = TMyXmlBase::parseDocument(input, doc);
    // When parsing fails the tree lists stay empty, so the size check also demands that the
    // streaming reader left no items behind: two leftover groups against zero abort even if both
    // readers report failure.
    if (tree) {
        QDomElement root = doc.documentElement();
        TMyXmlBase::loadList(TAddressBookFile::XmlTagGroups, treeGroups.items, root);
        TMyXmlBase::loadList(TAddressBookFile::XmlTagConnections, treeConnections.items, root);
    }
    if (streamed != tree || groups.items.size() != treeGroups.items.size() ||
        connections.items.size() != treeConnections.items.size())
        std::abort();
    for (qsizetype i = 0; i < groups.items.size(); ++i) {
        if (written(groups.items[i]) != written(treeGroups.items[i]))
            std::abort();
    }
    for (qsizetype i = 0; i < connections.items.size(); ++i) {
        TConnection* a = connections.items[i];
        TConnection* b = treeConnections.items[i];
        // The PIN is encrypted anew at every write.
        if (a->inet_id_pin != b->inet_id_pin)
            std::abort();
        // The plain values have just been found equal; clearing both keeps the differing
        // ciphertexts from failing the byte comparison of otherwise equal connections.
        a->inet_id_pin.clear();
        b->inet_id_pin.clear();
        if (written(a) != written(b))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureSimpleKey();
    if (size < 1)
        return 0;
    // For example, a first byte of 19 gives kind 5 and 27 gives 13, the book file.
    const int kind = data[0] % kKinds;
    // A view without a copy, valid only while the caller's buffer is; a one-byte input gives an
    // empty document.
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    if (kind == kBookFile) {
        compareBookFile(input);
        return 0;
    }

    auto record = makeRecord(kind);
    record->unSerialize(input);
    convertEntities(*record);
    QByteArray again;
    record->serialize(again);
    auto copy = makeRecord(kind);
    copy->unSerialize(again);
    // Proxy settings can also be loaded from Base64 text, so the same bytes are tried that way
    // too. The 5 must match the case in makeRecord.
    if (kind == 5) {
        TProxySettings proxy;
        proxy.loadFromBase64(QString::fromUtf8(input));
    }
    return 0;
}
