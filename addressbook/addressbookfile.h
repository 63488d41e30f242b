#pragma once

#include <QByteArray>
#include <QList>

class QIODevice;
class TConnection;
class TGroup;

// The document of an address-book file, written and read item by item: an
// "address_book" root (attribute version 70910) holding the list "groups"
// (one "group" element per group) and the list "connections" (one
// "connection" element per connection), in the document form of every
// record. Each item goes through its own serializeToNode and
// unSerializeFromNode, so the bytes and the items are those of saveList and
// loadList on a whole document, while only the elements of the items in
// hand exist at a time (one per thread): a book of tens of thousands of
// connections does not need a tree of millions of nodes.
class TAddressBookFile
{
public:
    static const QString XmlTagAddressBook; // "address_book"
    static const QString XmlTagGroups;      // "groups"
    static const QString XmlTagConnections; // "connections"

    // Writes the whole document; false when the device fails. A list of
    // more than WritePartItems items is written in parts of that many items
    // on several threads (each item under its own lock, as always); the
    // bytes are the same.
    static bool write(QIODevice& out, const QList<TGroup*>& groups, const QList<TConnection*>& connections);
    static QByteArray toBytes(const QList<TGroup*>& groups, const QList<TConnection*>& connections);
    static constexpr qsizetype WritePartItems = 256;
    // Tests lower the part size to write small books in parts.
    static void setWritePartItems(qsizetype items);

    // Appends the groups of the root's first "groups" element and the
    // connections of its first "connections" element to the lists. Any
    // well-formed document is accepted whatever its root's name; the root
    // name is handed out when `rootName` is given. False, with nothing
    // appended, when the bytes are not a well-formed document or nest deeper
    // than the records' limit, or when it holds more than `maxItems` groups
    // and connections together (a negative value: no limit).
    //
    // A book of at least twice PartBytes is read in parts of about that size
    // on several threads, unless it is in another encoding than UTF-8 or has
    // a document type declaration; the result is the same.
    static bool read(const QByteArray& bytes, QList<TGroup*>& groups, QList<TConnection*>& connections,
                     QString* rootName = nullptr, qsizetype maxItems = -1);
    static constexpr qsizetype PartBytes = 1024 * 1024;
    // Tests lower the part size to read small books in parts.
    static void setPartBytes(qsizetype bytes);
};
