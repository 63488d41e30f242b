#pragma once

#include "core/xmlbase.h"

#include <QList>

// One configured address book ("address_book" inside the book list): its
// file, its name, whether it is loaded and whether it is synchronised with
// an address-book server.
class TAddressBook : public TMyXmlBase
{
public:
    TAddressBook();
    ~TAddressBook() override;

    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;

    // Whether a file exists at file_name.
    bool isFileAvailible() const;

    // Id of the built-in book.
    static const QString GeneralAddressBookId; // "general"

    QString id;
    bool active = false;
    bool default_book = false;
    QString caption;
    QString file_name;
    bool enable_online_sync = false;
    QString server_connect_id;

    // Run-time: the server's content of the book has been applied. Once set,
    // it stays set.
    bool fContentReceived = false;
    // Run-time: the server marks the whole book read-only (the last content
    // applied said so); its root group carries the flag.
    bool fReadOnly = false;
};

// The configured address books ("address_book_list"); owns its books.
class TAddressBookList : public TMyXmlBase
{
public:
    TAddressBookList();
    ~TAddressBookList() override;

    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;

    void clearBooks();
    // Exact, case-sensitive comparisons; nothing is trimmed.
    TAddressBook* getAddressBookById(const QString& id);
    bool isCaptionExists(const QString& caption);
    bool isFileNameExists(const QString& fileName);
    // The pattern with the smallest n >= 1 for its lowest place marker that
    // no book's caption uses ("Book #%1" gives "Book #1", "Book #2", ...).
    // A pattern without a place marker is returned as it is when it is free
    // and gives an empty string when it is taken.
    QString generateNewCaption(const QString& pattern);

    QList<TAddressBook*> fBooks;

    static const QString XmlTagBooks; // "books"
};
