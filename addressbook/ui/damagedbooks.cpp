/*
 * Lists the address books that failed to load and swaps a chosen one for an empty file. The
 * replacement moves the damaged file to a free name, then its backup, creates the new file and
 * finally lets the manager save the book again.
 */
#include "damagedbooks.h"

#include "addressbook/addressbooklist.h"
#include "core/optbase.h"
#include "core/tickcount.h"
#include "session/connectionmanager.h"

#include <QFile>
#include <QMutexLocker>

QList<TDamagedBooks::TBook> TDamagedBooks::list(TConnectionManager& manager)
{
    QList<TBook> books;
    QMutexLocker locker(&manager.lock());
    for (const QString& id : manager.failedBookIds()) {
        const TAddressBook* book = manager.getAddressBookById(id);
        if (book)
            books.append(TBook{book->id, book->caption, book->file_name});
    }
    return books;
}

QString TDamagedBooks::asideName(const QString& fileName, const QDateTime& when)
{
    const QString base = fileName + QStringLiteral(".damaged-") + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    // The backup's name must be free too, since both files move under the same base. If the plain
    // name is taken, the next tried ends in "-2".
    for (int n = 2; QFile::exists(name) || QFile::exists(TSafeFile::backupFileName(name)); ++n)
        name = base + QLatin1Char('-') + QString::number(n);
    return name;
}

QString TDamagedBooks::replaceWithEmpty(TConnectionManager& manager, const QString& bookId)
{
    if (!manager.failedBookIds().contains(bookId))
        return {};
    QString fileName;
    {
        QMutexLocker locker(&manager.lock());
        const TAddressBook* book = manager.getAddressBookById(bookId);
        if (!book || book->file_name.isEmpty())
            return {};
        fileName = book->file_name;
    }

    const QString aside = asideName(fileName, TTickCount::currentDateTime());
    // A file that no longer exists needs no move; a failed rename returns before anything has
    // changed.
    if (QFile::exists(fileName) && !QFile::rename(fileName, aside))
        return {};
    // The backup copy failed to load as well; left in place it would be the
    // fall-back of the new file.
    const QString backup = TSafeFile::backupFileName(fileName);
    if (QFile::exists(backup))
        QFile::rename(backup, TSafeFile::backupFileName(aside));

    TConnectionManager::createNewAddressBookFile(fileName);
    manager.allowSavingFailedBook(bookId);
    return aside;
}
