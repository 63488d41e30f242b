#pragma once

#include <QByteArray>
#include <functional>
#include <QList>
#include <QString>
#include <QStringList>

class IAddressBookOptions;
class TAddressBookList;
class TBookSync;
class TConnection;
class TConnectionStore;
class TGroup;

// The address-book files of the connection manager: loading every active
// book (damaged parent links and duplicate ids repaired, the ".bak" copy
// when the file fails), saving them (a backup first, passwords that are not
// to be kept cleared), creating, exporting and importing book files, the
// list of books with the built-in one, and the books whose file failed to
// load and is kept as it is. Works on the manager's store, on the
// user-interface thread; the files of several books are read and written
// side by side on worker threads.
class TBookFiles
{
public:
    // The tag names of a book file (TAddressBookFile's).
    static const QString& XmlTagNameAddressBook; // "address_book"
    static const QString& XmlTagNameConnections; // "connections"
    static const QString& XmlTagNameGroups;      // "groups"
    static const QString AddressBookSubfolder;  // "address_books"
    static const QString GeneralAddressBookFileName; // "general_ab.xml"
    static const QString GeneralAddressBookCaption;  // "General"
    static const QString ImportRootId;                // "import-root"

    static constexpr qint32 DefaultHostPort = 5650;
    // Longest book id of the plain form accepted in a file name.
    static constexpr int MaxSyncBookIdLength = 64;

    TBookFiles(TConnectionStore& store, TBookSync& sync) : fStore(store), fSync(sync) {}

    // The options file is backed up before the books are saved.
    void setOptions(IAddressBookOptions* options) { fOptions = options; }

    bool loadAddressBooks();
    // Writes every active book on this thread.
    bool saveAddressBooks(QStringList* notWritten);

    // One book's write: its file and the items it holds, taken on the
    // user-interface thread under the lock; written on any thread.
    struct TBookWrite
    {
        QString bookId;
        QString fileName;
        QList<TGroup*> groups;
        QList<TConnection*> connections;
        // False: backed up, not written (its damaged file is kept).
        bool write = true;
    };
    // The writes of the given books (id and file) with their items; books
    // without a file, or whose damaged file is kept, are left out. The
    // passwords that are not to be kept are cleared in the records.
    QList<TBookWrite> takeWrites(const QList<TBookWrite>& books);
    // The same for every active book in list order; a book whose damaged
    // file is kept comes with `write` false.
    QList<TBookWrite> takeAllWrites();
    // Backs up the options file and each book's file, then writes the books
    // (several files side by side); the ids of the books not written. Any
    // thread; the observer is called with each book before its write.
    static QStringList writeBooks(const QList<TBookWrite>& writes, const QString& optionsFile,
                                  const std::function<void(const QString&)>* observer = nullptr);
    QString optionsFileName() const;
    // The file of a listed book; empty when there is none.
    QString bookFileName(const QString& bookId);
    // See TConnectionStore::keepRemoved.
    void keepRemoved(bool keep);
    bool exportAddressBookToFile(const QString& bookId, const QString& fileName);
    bool importConnectionsFromFile(const QString& fileName, const QString& targetGroupId, int& connections,
                                   int& groups);
    // The same with the file's bytes; the name is for the log.
    bool importConnectionsFromBytes(const QByteArray& bytes, const QString& fileNameForLog,
                                    const QString& targetGroupId, int& connections, int& groups);
    void setAddressBookList(TAddressBookList& list);
    void getAddressBookList(TAddressBookList& list);
    QStringList failedBookIds();
    void allowSavingFailedBook(const QString& bookId);
    QString bookEditRefusal(const QString& bookId);

    static bool loadAddressBooksFromFile(const QString& bookId, const QString& fileName,
                                         QList<TConnection*>& connections, QList<TGroup*>& groups);
    static bool loadAddressBookFromBytes(const QString& bookId, const QByteArray& bytes,
                                         QList<TConnection*>& connections, QList<TGroup*>& groups,
                                         const QString& fileNameForLog);
    static QByteArray serializeAddressBook(const QString& bookId, const QList<TConnection*>& connections,
                                           const QList<TGroup*>& groups);
    static bool saveAddressBooksToFile(const QString& bookId, const QString& fileName,
                                       const QList<TConnection*>& connections, const QList<TGroup*>& groups,
                                       bool keepBackup);
    static bool createNewAddressBookFile(const QString& fileName);
    static QString generalAddressBookFileName();
    static QString syncAddressBookFileName(const QString& bookId);
    static bool isSafeSyncBookId(const QString& bookId);

private:
    void fillItems(QList<TBookWrite>& writes);
    static void clearPasswordsNotKept(TConnection& connection);

    TConnectionStore& fStore;
    TBookSync& fSync;
    IAddressBookOptions* fOptions = nullptr;
};
