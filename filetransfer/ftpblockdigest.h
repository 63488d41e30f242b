#pragma once

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

class QFile;

// The MD5 digests of the blocks of a local file that a copy compares with
// the Host's. While the Host works on one block, the digest of the block
// likely to come next is computed ahead on a thread of its own, so that the
// two sides digest side by side instead of in turn. A digest computed ahead
// is used only for exactly the block it was computed for, and dropped when
// the file is written. The bytes of the block last digested are kept, so
// that an upload sends the block the Host asks for without reading it again.
//
// Threads: one owner thread calls everything; the helper thread only reads
// the file through a handle of its own.
class TFtpBlockDigest
{
public:
    TFtpBlockDigest();
    ~TFtpBlockDigest();
    TFtpBlockDigest(const TFtpBlockDigest&) = delete;
    TFtpBlockDigest& operator=(const TFtpBlockDigest&) = delete;

    // The digest of [position, position + size) of `file` (open, at `path`),
    // as lower-case hex; the file's position is left where it was.
    QString digest(QFile& file, const QString& path, qint64 position, qint64 size);
    // Starts computing that block's digest ahead; replaces one not taken.
    void prefetch(const QString& path, qint64 position, qint64 size);
    // Takes the bytes of the block the last digest() was for, when that is
    // [position, position + size) of `path`; false otherwise.
    bool takeBytes(const QString& path, qint64 position, qint64 size, QByteArray& bytes);
    // Drops what was computed ahead and the bytes kept (the file changed, or
    // another file is next).
    void drop();

private:
    struct TBlock
    {
        QString path;
        qint64 position = -1;
        qint64 size = -1;
        bool operator==(const TBlock& o) const { return path == o.path && position == o.position && size == o.size; }
    };

    void run();

    std::mutex fMutex;
    std::condition_variable fWake;
    TBlock fWanted;         // the block to compute next, or none (size -1)
    TBlock fDone;           // the block of fResult
    QString fResult;
    QByteArray fResultBytes; // the bytes of fDone
    TBlock fKept;           // the owner's: the block of fKeptBytes, the last one digest() gave
    QByteArray fKeptBytes;  // the owner's
    bool fBusy = false;     // the helper is computing fWanted
    bool fStop = false;
    std::thread fThread;    // started with the first prefetch
};
