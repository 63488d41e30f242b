#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class TMyMessage;

// The local files the user copied, offered to Hosts and served on their
// requests. Nothing is sent ahead: an offer (an announce) lists the
// clipboard's files under virtual paths "g<generation>/<index>/<name>",
// and a Host then asks for listings ("L"), descriptions ("S") and byte
// ranges ("R") below them, one request at a time.
//
// Each offer is a generation. Offering the same files again reuses the
// current generation (same id, same virtual paths); offering others
// retires every generation. A retired generation is still served while
// requests keep arriving less than 120 s apart, so transfers under way can
// finish; at most 8 are kept besides a new one. The time is the wall clock
// of TTickCount (which tests replace).
//
// A virtual path resolves only below an offered entry: every component
// after the offered one is a plain name, and each is opened relative to its
// parent without following a link, so neither ".." nor a link inside the
// tree nor one swapped in while a request is answered leads out of it. The
// answer reads through the descriptors so opened.
//
// Threads: the state is process-wide and guarded by one mutex, never held
// during clipboard or file-system work. buildAnnounce and clipboardChanged
// read the clipboard (on the GUI thread: from other threads they hand
// over and wait); the others touch no clipboard and run on the serve
// threads of the remote-screen windows.
class TClipboardFilesSource
{
public:
    // The most entries of one listing, and the most bytes of one read.
    static constexpr int MaxListEntries = 20000;
    static constexpr qint64 MaxReadBytes = 1048576;
    // A retired generation idle for longer is no longer served.
    static constexpr qint64 RetiredIdleMs = 120000;
    // The most generations kept by a pruning.
    static constexpr int MaxGenerations = 8;
    // The longest virtual path, in UTF-16 code units.
    static constexpr int MaxVirtualPath = 4096;

    // The status of an answer, in its int_param.
    enum TAnswerStatus {
        Done = 0,      // the payload is in data ("L", "S") or in the attachment ("R")
        NotServed = 1, // not an offered entry, not allowed, or not an operation
        Failed = 2     // the file system refused
    };

    // The offer of the clipboard's current files: true with the list text
    // (virtual paths) and its generation; false, empty text and id 0 when
    // the clipboard holds no usable local files (every generation is
    // retired then).
    static bool buildAnnounce(QByteArray& text, int& generationId);
    // Retires the current offer when the clipboard no longer holds the same
    // files.
    static void clipboardChanged();
    // The local path of a virtual path inside an offered tree, its canonical
    // virtual form and its generation. False for anything that is not such a
    // path: malformed, of an unknown or expired generation, of another
    // entry's name, with an unsafe component or through a link.
    static bool resolve(const QString& virtualPath, QString& localPath, QString& canonicalPath, int& generationId);
    // The list text of a folder's files and folders (links, unsafe names
    // and other kinds left out), named below `virtualPath` and sorted by
    // UTF-16 code units; false when it cannot be listed or holds more than
    // MaxListEntries.
    static bool listDirectory(const QString& virtualPath, const QString& localPath, QByteArray& text);
    // Up to min(length, MaxReadBytes) bytes of a regular file from
    // `offset`; fewer at the end, none at or past it. False for a negative
    // offset, a length below 1 or a file that cannot be read.
    static bool readChunk(const QString& localPath, qint64 offset, qint64 length, QByteArray& bytes);
    // The list text of the one entry at `localPath`, named `virtualPath`.
    static bool statEntry(const QString& virtualPath, const QString& localPath, QByteArray& text);
    // The answer (code 12) to a Host's request (code 11): status 0 with the
    // payload, 1 when the path does not resolve, its generation is not in
    // `allowedIds` or the operation is not "L", "R" or "S", 2 when the file
    // system refused.
    static void handleRequest(TMyMessage& request, TMyMessage& reply, const QList<int>& allowedIds);
};
