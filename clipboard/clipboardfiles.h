#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class QMimeData;

// One copied file or folder.
struct TClipboardFileEntry
{
    // Full path with "/" separators: a virtual path in an offer or an
    // answer, the Host's own path in a Host's list.
    QString path;
    bool isDir = false;
    // Bytes; 0 for a folder.
    qint64 size = 0;
    // Last modification, whole seconds since 1970-01-01 00:00 UTC.
    qint64 mtime = 0;

    bool operator==(const TClipboardFileEntry&) const = default;
};

// A list of copied files and folders, and its text form: the line
// "XVMCLIPFILES 1", then one line per entry of kind ("D" folder, "F" file),
// size, modification time and path joined by TABs, every line ending in
// LF; an empty list is empty text. The same text carries the viewer's
// offer of its local files, the answers to a Host's listing and
// description requests, and a Host's own list.
//
// Beside the list, the static helpers every part of the clipboard files
// needs about the local clipboard: filling a list from its file URLs, the
// process-wide ignored roots (the viewer's own placeholder folder, never
// offered back), publishing placeholder links and taking them off again, a
// fingerprint of the clipboard's content, and the name helpers.
//
// Threads: a list belongs to one thread. The ignored roots are shared and
// guarded by their own mutex. fillFromClipboard may be called on any thread
// (it hands itself to the GUI thread and waits, so the caller must not hold
// anything the GUI thread may wait for); the other clipboard helpers run on
// the GUI thread.
class TClipboardFileList
{
public:
    // The most entries fillFromMimeData takes: a clipboard with more usable
    // files gives no list at all.
    static constexpr int MaxClipboardEntries = 4096;

    QList<TClipboardFileEntry> entries;
    // Set by unSerialize when the text was not read completely: longer than
    // allowed, cut at the entry limit, or without the header line.
    bool truncated = false;

    QByteArray serialize() const;
    // Replaces the list with the entries of `text`. Malformed lines, lines
    // with a negative size and lines whose last path component is not a
    // safe name are skipped; a text longer than `maxBytes` is not read at
    // all. True when at least one entry was read.
    bool unSerialize(const QByteArray& text, int maxEntries, int maxBytes);
    // Replaces the list with the existing local files and folders named by
    // the URLs of `mime`, leaving out the viewer's own placeholders, unsafe
    // names and paths holding a TAB or LF. True when the list is not empty.
    bool fillFromMimeData(const QMimeData* mime);
    // The same for the system clipboard's current content.
    bool fillFromClipboard();

    static bool hasLocalFiles(const QMimeData* mime);
    // Not empty, not "." or "..", and no code unit below 0x20, no "/" and
    // no "\".
    static bool isSafeName(const QString& name);
    // The last component of a path with "/" or "\" separators, trailing
    // separators removed first; a path without separators whole.
    static QString entryName(const QString& path);

    static void addIgnoredRoot(const QString& root);
    // Whether the cleaned path lies below an ignored root (a root itself is
    // not below itself).
    static bool isUnderIgnoredRoot(const QString& path);
    // Whether every URL of `mime` is a local file below `root`; false for no
    // URLs or an empty root.
    static bool isAllUnder(const QMimeData* mime, const QString& root);
    // Whether every URL of `mime` is a local file below an ignored root.
    static bool isOwnContent(const QMimeData* mime);

    // Replaces the clipboard's content with file URLs of the local paths.
    static void setClipboardLinks(const QList<QString>& paths);
    // Empties the clipboard when it holds only links below `root` (an empty
    // root: below any ignored root); any other content is left alone.
    static void clearClipboardLinks(const QString& root);
    // A fingerprint of the clipboard's content (its formats, text and URLs),
    // compared only with one taken earlier in this process; empty for an
    // empty clipboard.
    static QString clipboardStamp();
    // Whether links may replace the clipboard's content: it has not changed
    // since `stamp` was taken, it is empty, or it holds only our own links.
    static bool mayPublishLinks(const QString& stamp);

    // `name` shortened from the end of its base (keeping an extension of up
    // to 16 code units, never splitting a surrogate pair or a letter from its
    // combining marks, never ending the base in a blank or a dot) until
    // `measure` gives at most `limit`; empty when no base is left.
    static QString fitName(const QString& name, int limit, const std::function<int(const QString&)>& measure);
};
