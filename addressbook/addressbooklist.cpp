/*
 * Holds the settings of the configured address books, turns them into document nodes and back, and
 * answers questions about them. The groups and connections inside the books are handled elsewhere;
 * here a book is an id, a caption, a file name and a few flags. The list owns its book objects, so
 * clearing it or reading it from a node deletes them and ends the life of pointers that a lookup
 * handed out. Lookups walk the books under the list's own lock, which is free again once they
 * return.
 */
#include "addressbooklist.h"

#include <QFileInfo>
#include <QRegularExpression>

const QString TAddressBook::GeneralAddressBookId = QStringLiteral("general");
const QString TAddressBookList::XmlTagBooks = QStringLiteral("books");

// ---- TAddressBook

TAddressBook::TAddressBook() : id(TMyXmlBaseWithId::generateId())
{
    XmlRootName = QStringLiteral("address_book");
}

TAddressBook::~TAddressBook() = default;

// The run-time flags fContentReceived and fReadOnly are not written, so they do not travel with a
// saved list.
void TAddressBook::serializeToNode(QDomElement& node)
{
    writeStringNodeValue(node, QStringLiteral("id"), id);
    writeBoolNodeValue(node, QStringLiteral("active"), active);
    writeBoolNodeValue(node, QStringLiteral("default_book"), default_book);
    writeStringNodeValue(node, QStringLiteral("caption"), caption);
    writeStringNodeValue(node, QStringLiteral("file_name"), file_name);
    writeBoolNodeValue(node, QStringLiteral("enable_online_sync"), enable_online_sync);
    writeStringNodeValue(node, QStringLiteral("server_connect_id"), server_connect_id);
}

void TAddressBook::unSerializeFromNode(QDomElement& node)
{
    // Replaces the id that the constructor generated.
    id = readStringNodeValue(node, QStringLiteral("id"), QString());
    active = readBoolNodeValue(node, QStringLiteral("active"), false);
    default_book = readBoolNodeValue(node, QStringLiteral("default_book"), false);
    caption = readStringNodeValue(node, QStringLiteral("caption"), QString());
    file_name = readStringNodeValue(node, QStringLiteral("file_name"), QString());
    enable_online_sync = readBoolNodeValue(node, QStringLiteral("enable_online_sync"), false);
    server_connect_id = readStringNodeValue(node, QStringLiteral("server_connect_id"), QString());
}

bool TAddressBook::isFileAvailible() const
{
    return !file_name.isEmpty() && QFileInfo::exists(file_name);
}

// ---- TAddressBookList

TAddressBookList::TAddressBookList()
{
    XmlRootName = QStringLiteral("address_book_list");
}

TAddressBookList::~TAddressBookList()
{
    clearBooks();
}

void TAddressBookList::serializeToNode(QDomElement& node)
{
    saveList(XmlTagBooks, fBooks, node);
}

void TAddressBookList::unSerializeFromNode(QDomElement& node)
{
    // The present books are deleted first, so the list afterwards holds what the node describes
    // and nothing from before.
    clearBooks();
    loadList(XmlTagBooks, fBooks, node);
}

void TAddressBookList::clearBooks()
{
    TMyXmlLocker locker(this);
    qDeleteAll(fBooks);
    fBooks.clear();
}

TAddressBook* TAddressBookList::getAddressBookById(const QString& id)
{
    TMyXmlLocker locker(this);
    for (TAddressBook* book : std::as_const(fBooks)) {
        if (book->id == id)
            return book;
    }
    return nullptr;
}

bool TAddressBookList::isCaptionExists(const QString& caption)
{
    TMyXmlLocker locker(this);
    for (TAddressBook* book : std::as_const(fBooks)) {
        if (book->caption == caption)
            return true;
    }
    return false;
}

bool TAddressBookList::isFileNameExists(const QString& fileName)
{
    TMyXmlLocker locker(this);
    for (TAddressBook* book : std::as_const(fBooks)) {
        if (book->file_name == fileName)
            return true;
    }
    return false;
}

QString TAddressBookList::generateNewCaption(const QString& pattern)
{
    // Held over the whole search, so that no caption changes between two candidates.
    // isCaptionExists takes the same lock again on this thread, which therefore has to be
    // recursive.
    TMyXmlLocker locker(this);
    // Matches the markers that QString::arg replaces, such as "%1" or "%L1". Without one, arg
    // would return the same text for every n and the search could not advance.
    static const QRegularExpression marker(QStringLiteral("%L?[0-9]"));
    if (!pattern.contains(marker))
        return isCaptionExists(pattern) ? QString() : pattern;
    // At most one candidate per book can be taken, so the search ends after
    // fBooks.size() + 1 candidates.
    const qsizetype limit = fBooks.size() + 1;
    // With the captions "Book #1", "Book #2" and "Book #4" taken, the limit is 4 and the search
    // stops at n = 3 with "Book #3".
    for (qsizetype n = 1; n <= limit; ++n) {
        const QString candidate = pattern.arg(QString::number(n));
        if (!isCaptionExists(candidate))
            return candidate;
    }
    return QString();
}
