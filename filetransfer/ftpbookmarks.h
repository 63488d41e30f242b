#pragma once

// The file manager's bookmarks: named folder paths, one list for the whole
// viewer, kept in the options ("ftp_bookmarks") as a Qt data stream of
// version 20 (Qt 6.0), big-endian: a 32-bit signed count, then per bookmark
// its name and its path as data-stream strings.
//
// GUI thread; load() and save() take the options' lock themselves.

#include <QByteArray>
#include <QList>
#include <QString>

struct TFtpBookmark
{
    QString name; // shown in the menu
    QString path; // handed to the active pane as it was given

    bool operator==(const TFtpBookmark&) const = default;
};

class TFtpBookmarks
{
public:
    // The stored list; empty without options, without stored data or when
    // the data is unreadable from its start.
    static QList<TFtpBookmark> load();
    // Replaces the stored list and asks the options for an ordinary
    // (deferred) save; nothing without options.
    static void save(const QList<TFtpBookmark>& bookmarks);

    // The stored form of a list.
    static QByteArray encode(const QList<TFtpBookmark>& bookmarks);
    // A stored form read back: the bookmarks before a damaged or truncated
    // part survive. A count larger than the data holds costs no more memory
    // than the bookmarks that are really there.
    static QList<TFtpBookmark> decode(const QByteArray& bytes);
};
