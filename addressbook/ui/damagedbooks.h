#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class TConnectionManager;

// Address books whose file and backup copy both failed to load. Such a book
// is never emptied behind the person's back: the connection manager leaves
// its file alone and does not save it, the main window says so at start,
// and the person either keeps it aside (the file stays as it is, to be
// mended or restored from a backup; it loads at the next start once it is
// readable again) or replaces it with an empty book, the damaged file being
// kept next to it under another name.
class TDamagedBooks
{
public:
    struct TBook
    {
        QString id;
        QString caption;
        QString fileName;
    };

    // The books that failed at the manager's last load, in id order.
    static QList<TBook> list(TConnectionManager& manager);

    // "<file>.damaged-yyyyMMdd-HHmmss", with "-2", "-3", ... added while
    // that name is taken.
    static QString asideName(const QString& fileName, const QDateTime& when);

    // Moves the book's file and its ".bak" copy aside, writes an empty book
    // in its place and lets the manager save the book again. Returns the
    // name the damaged file now has; empty, with nothing changed, when the
    // book is not a failed one or its file cannot be moved.
    static QString replaceWithEmpty(TConnectionManager& manager, const QString& bookId);
};
