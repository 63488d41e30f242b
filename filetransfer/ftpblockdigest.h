#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

class QFile;

// The MD5 digests of the blocks of a local file that a copy compares with
// the Host's. While the Host works on one block, the digests of the blocks
// likely to come next are computed ahead, each on a helper thread of its
// own, so that the two sides digest side by side instead of in turn, and an
// identical file is digested faster than one thread digests. A digest
// computed ahead is used only for exactly the block it was computed for,
// and dropped when the file is written. The bytes of the block last
// digested are kept, so that an upload sends the block the Host asks for
// without reading it again.
//
// Threads: one owner thread calls everything; the helper threads only read
// the file, each through a handle of its own.
class TFtpBlockDigest
{
public:
    // How many blocks are digested ahead, and by as many helpers.
    static constexpr int Ahead = 2;

    struct TRange
    {
        qint64 position = -1;
        qint64 size = -1;
    };

    TFtpBlockDigest();
    ~TFtpBlockDigest();
    TFtpBlockDigest(const TFtpBlockDigest&) = delete;
    TFtpBlockDigest& operator=(const TFtpBlockDigest&) = delete;

    // The digest of [position, position + size) of `file` (open, at `path`),
    // as lower-case hex; the file's position is left where it was.
    QString digest(QFile& file, const QString& path, qint64 position, qint64 size);
    // Starts computing the digests of these blocks of `path` ahead, the first
    // first; at most Ahead are kept. What was computed ahead for other blocks
    // is dropped; what is under way or done for these stays (an upload asks
    // for the same blocks with its offer and again with the data).
    void prefetch(const QString& path, const QList<TRange>& blocks);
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
    // A block asked for ahead: waiting for a helper, being digested, or done.
    struct TAhead
    {
        enum class State { Wanted, Busy, Done };
        TBlock block;
        quint64 serial = 0; // tells a helper whether its block is still wanted
        State state = State::Wanted;
        QString result;
        QByteArray bytes;
    };

    void run();
    std::list<TAhead>::iterator findAhead(const TBlock& block);
    std::list<TAhead>::iterator findSerial(quint64 serial);

    std::mutex fMutex;
    std::condition_variable fWake;     // helpers: a block is wanted, or stop
    std::condition_variable fFinished; // owner: a helper finished a block
    std::list<TAhead> fAhead;          // in the order the blocks come
    quint64 fSerial = 0;
    bool fStop = false;
    TBlock fKept;           // the owner's: the block of fKeptBytes, the last one digest() gave
    QByteArray fKeptBytes;  // the owner's
    std::vector<std::thread> fThreads; // started with the first prefetch
};
