/*
 * Models a three-level tree for XML exchange: a list owns books, and a book owns its connection
 * and group records. Each level writes and reads its own fields after the base class, then hands
 * its children to saveList and loadList. The containers hold raw pointers and delete the records
 * when cleared, read again or destroyed. The withContent option travels downwards only on writing,
 * from the list into its books, where it decides whether the child lists are written; reading does
 * not consult it.
 */
#include "abentities.h"

const QString TMyABEntity::XmlTagConnections = QStringLiteral("xvm_ab_connections");
const QString TMyABEntity::XmlTagGroups = QStringLiteral("xvm_ab_groups");
const QString TMyABList::XmlTagEntities = QStringLiteral("ab_entities");

// ---- TMyABGroupEntity

TMyABGroupEntity::TMyABGroupEntity()
{
    XmlRootName = QStringLiteral("xvm_ab_group");
}

TMyABGroupEntity::~TMyABGroupEntity() = default;

void TMyABGroupEntity::serializeToNode(QDomElement& node)
{
    TMyXmlBaseWithId::serializeToNode(node);
    setSafeAttribute(node, QStringLiteral("parent_id"), parent_id);
    writeStringNodeValue(node, QStringLiteral("ab_id"), ab_id);
    writeStringNodeValue(node, QStringLiteral("caption"), caption);
    writeBoolNodeValue(node, QStringLiteral("read_only"), read_only);
    writeUInt32NodeValue(node, QStringLiteral("flags"), flags);
}

void TMyABGroupEntity::unSerializeFromNode(QDomElement& node)
{
    TMyXmlBaseWithId::unSerializeFromNode(node);
    parent_id = node.attribute(QStringLiteral("parent_id"));
    ab_id = readStringNodeValue(node, QStringLiteral("ab_id"), QString());
    caption = readStringNodeValue(node, QStringLiteral("caption"), QString());
    read_only = readBoolNodeValue(node, QStringLiteral("read_only"), false);
    flags = readUInt32NodeValue(node, QStringLiteral("flags"), 0);
}

// ---- TMyABEntity

TMyABEntity::TMyABEntity()
{
    XmlRootName = QStringLiteral("ab_entity");
}

TMyABEntity::~TMyABEntity()
{
    // A QList of pointers does not delete what it points to, so the records have to be released
    // here.
    clearConnections();
    clearGroups();
}

void TMyABEntity::clearConnections()
{
    // unSerializeFromNode calls this while holding its own locker on the same object, so the lock
    // has to allow re-entry by one thread.
    TMyXmlLocker locker(this);
    qDeleteAll(fConnections);
    // qDeleteAll leaves the dead pointers in the list; they must be dropped before the lock is
    // released.
    fConnections.clear();
}

void TMyABEntity::clearGroups()
{
    TMyXmlLocker locker(this);
    qDeleteAll(fGroups);
    fGroups.clear();
}

void TMyABEntity::serializeToNode(QDomElement& node)
{
    TMyXmlBaseWithId::serializeToNode(node);
    writeStringNodeValue(node, QStringLiteral("caption"), caption);
    writeStringNodeValue(node, QStringLiteral("description"), description);
    writeBoolNodeValue(node, QStringLiteral("read_only"), read_only);
    writeUInt32NodeValue(node, QStringLiteral("flags"), flags);
    // Without the option not even empty list elements are written, and the node carries the book's
    // own fields alone.
    if (fOptions.withContent) {
        saveList(XmlTagConnections, fConnections, node);
        saveList(XmlTagGroups, fGroups, node);
    }
}

void TMyABEntity::unSerializeFromNode(QDomElement& node)
{
    TMyXmlBaseWithId::unSerializeFromNode(node);
    caption = readStringNodeValue(node, QStringLiteral("caption"), QString());
    description = readStringNodeValue(node, QStringLiteral("description"), QString());
    read_only = readBoolNodeValue(node, QStringLiteral("read_only"), false);
    flags = readUInt32NodeValue(node, QStringLiteral("flags"), 0);

    // Held until the end of the method, so that clearing, loading and the ab_id correction form
    // one step for other users of the lock.
    TMyXmlLocker locker(this);
    clearConnections();
    clearGroups();
    loadList(XmlTagConnections, fConnections, node);
    loadList(XmlTagGroups, fGroups, node);
    // The items belong to this book, whatever their own element said.
    for (TMyABConnectionEntity* c : std::as_const(fConnections))
        c->ab_id = fId;
    // Needs the id taken in by the base call at the top. A group whose element says ab_id "B2",
    // read inside book "B1", ends up with "B1".
    for (TMyABGroupEntity* g : std::as_const(fGroups))
        g->ab_id = fId;
}

// ---- TMyABList

TMyABList::TMyABList()
{
    XmlRootName = QStringLiteral("ab_list");
}

TMyABList::~TMyABList()
{
    clearAddressBookList();
}

void TMyABList::clearAddressBookList()
{
    TMyXmlLocker locker(this);
    qDeleteAll(fAddressBooks);
    fAddressBooks.clear();
}

TMyABEntity* TMyABList::getAddressBookById(const QString& id)
{
    // Rejecting blank ids keeps a book without an id from being found. Trimming serves this test
    // alone: " a1" is searched with its space and does not match "a1".
    if (id.trimmed().isEmpty())
        return nullptr;
    const QString wanted = id.toLower();
    TMyXmlLocker locker(this);
    TMyABEntity* found = nullptr;
    for (TMyABEntity* book : std::as_const(fAddressBooks)) {
        // The loop runs on after a hit: with the ids "A1", "b2", "a1", a search for "A1" returns
        // the third book.
        if (book->fId.toLower() == wanted)
            found = book;
    }
    return found;
}

void TMyABList::serializeToNode(QDomElement& node)
{
    TMyXmlBaseWithId::serializeToNode(node);
    // Has to precede saveList, which writes the books. It overwrites whatever a book's own options
    // said, and the new value stays in the book afterwards.
    for (TMyABEntity* book : std::as_const(fAddressBooks))
        book->fOptions = fOptions;
    saveList(XmlTagEntities, fAddressBooks, node);
}

void TMyABList::unSerializeFromNode(QDomElement& node)
{
    TMyXmlBaseWithId::unSerializeFromNode(node);
    // Deletes the books of an earlier read, and with them their connections and groups, so
    // pointers to them must not be kept across this call.
    clearAddressBookList();
    loadList(XmlTagEntities, fAddressBooks, node);
}
