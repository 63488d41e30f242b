#pragma once

// The Host's side of the file-transfer channel (mode 23), installed into a
// TestHost as a mode handler, written from the wire formats: the pre-init
// exchange (an encrypted message 180 on the raw socket, each way a 64-bit
// big-endian length and the blob) for Hosts from 70810 on, then messages
// over the stream transport (zstd blocks for Hosts from 70270 on, zlib
// before), each a message record in its XML form, the file chunk's record
// zlib-compressed, and for Hosts from 70250 on the blocks of a download in
// the binary envelope (int32 LE 70910, int64 LE document length, the
// document, int64 LE attachment length, the attachment).
//
// What the Host does with each code comes from a table of operations, which
// the copy, delete and browse sides fill. The Host serves one folder (a
// temporary one unless told otherwise); knobs make it misbehave in the ways
// a faulty or hostile Host could.
//
// HostFileTransfer's body is in three files: host_ftp_copy.cpp fills the
// table with the download, upload and delete; host_ftp_browse.cpp with the
// listings, rename and new folder, and holds the drives, the special folders
// and the mapping of the Host's paths to this machine's; host_ftp.cpp holds
// the rest.

#include "peerio.h"
#include "streamframing.h"
#include "testhost.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

class QFile;
class QTemporaryDir;

namespace xvmpeer {

// A file header as the Host writes and reads it ("file_header").
struct HostFileHeader
{
    QString id;
    QString parentId;
    QString fn;
    quint32 kind = 0; // "i_k": 1 request root, 2 file, 3 folder, 4 drive, 5 computer, 6 parent
    qint64 size = 0;
    quint32 error = 0;
    qint64 modified = 0; // "dt_w"
    qint64 created = 0;  // "dt_c"
    quint32 driveKind = 0;
    quint32 sourcePlatform = 0;
    bool winValid = false;
    quint32 winAttributes = 0;
    bool posixValid = false;
    quint32 mode = 0;
    quint32 uid = 0;
    quint32 gid = 0;
    QString user;
    QString group;
    bool overwrite = false;
    QList<HostFileHeader> items;

    // The document, root "file_header" with the version attribute.
    QByteArray toXml() const;
    // False unless the bytes are a well-formed document; missing elements
    // keep their defaults.
    static bool fromXml(const QByteArray& xml, HostFileHeader& out);
    static QString newId();
};

// The Host's header of one entry of its file system (its own path form).
HostFileHeader entryHeader(const QString& path);

// One message of the channel: the message record's fields, and for the file
// chunk ("file_chunk") and the summary ("ftp_summary") their own.
struct HostFtpMessage
{
    enum class Record { Plain, Chunk, Summary };

    Record record = Record::Plain;
    qint32 code = 0;
    QString stringParam;
    QString stringParam2;
    QString stringParam3;
    qint64 intParam = 0;
    qint32 int32Param = 0;
    QByteArray data;
    // Chunk and summary ("size" is both's).
    qint64 size = 0;
    qint64 position = 0;
    QString fileId;
    QString hash;
    QString fileName;
    quint32 error = 0;
    qint64 fileCount = 0;
    qint64 dirCount = 0;
    // The binary envelope and its attachment.
    bool envelope = false;
    QByteArray attachment;

    // The payload: the XML document (zlib-compressed for a chunk), in the
    // envelope when `envelope` is set.
    QByteArray encode() const;
    // As encode(), after `room` bytes left for the caller.
    QByteArray encodeAfter(qsizetype room) const;
    // Reads either form; a document that is not XML is taken as compressed.
    static bool decode(const QByteArray& payload, HostFtpMessage& out);
};

// What the Host recorded of one channel.
struct HostFtpRecord
{
    QString runtimeId;
    bool preInitReceived = false;
    qint32 preInitUserAccess = -2; // from the configuration in the 180 message
    qint32 taskKind = 0;           // from the init message
    qint32 userAccess = -2;        // likewise
    // Every message in order; bytes of more than 64 KiB are not kept (their
    // sizes are).
    QList<HostFtpMessage> received;
    QList<qint64> receivedDataSizes;
    QList<qint64> receivedAttachmentSizes;
    // Answers sent: in the binary envelope, and those that carried block bytes.
    int envelopesSent = 0;
    int blocksWithBytesSent = 0;
    bool closed = false;
};

class HostFileTransfer;

// One thread that runs jobs in order, for the work a Host does behind the
// channel's back (digests and reads ahead, writes behind): a thread made for
// each job costs a good part of a block's time.
class HostBackground
{
public:
    HostBackground();
    // Finishes the jobs queued, then ends.
    ~HostBackground();
    HostBackground(const HostBackground&) = delete;
    HostBackground& operator=(const HostBackground&) = delete;

    template <typename F>
    auto run(F job) -> std::future<decltype(job())>
    {
        auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
        auto result = task->get_future();
        post([task] { (*task)(); });
        return result;
    }

private:
    void post(std::function<void()> job);
    void loop();

    std::mutex fMutex;
    std::condition_variable fWake;
    std::deque<std::function<void()>> fJobs;
    bool fStop = false;
    std::thread fThread; // last: starts once the members above exist
};

// One channel while the Host serves it: what the operations answer through
// and the state they keep.
class HostFtpSession
{
public:
    HostFtpSession(HostFileTransfer& owner, ByteStream& stream, std::shared_ptr<HostFtpRecord> record,
                   qint32 version, bool zstd, const QByteArray& key);
    ~HostFtpSession();
    HostFtpSession(const HostFtpSession&) = delete;
    HostFtpSession& operator=(const HostFtpSession&) = delete;

    // Queues nothing: writes one message in a block of its own at once.
    bool send(qint32 code, const HostFtpMessage& message);
    bool sendKeepAlive();
    qint64 lastWriteMs() const { return fLastWrite; }

    // Changes the channel's record under the owner's lock.
    void updateRecord(const std::function<void(HostFtpRecord&)>& change);

    HostFileTransfer& owner;
    ByteStream& stream;
    const std::shared_ptr<HostFtpRecord> record;
    const qint32 version;
    const bool zstd;
    const QByteArray key;
    qint32 taskKind = 0;
    // Per operation: the files of a copy by "file_id", and the one open.
    std::map<QString, QString> files;
    QString openPath;
    std::unique_ptr<QFile> openFile;
    // Messages received so far.
    int received = 0;
    // Work on a block done ahead, while the viewer works on the block before
    // it.
    struct BlockAhead
    {
        QString path;
        qint64 position = -1;
        qint64 size = -1;
        std::future<QByteArray> result;

        bool isFor(const QString& p, qint64 at, qint64 n) const
        {
            return result.valid() && path == p && position == at && size == n;
        }
    };
    // The Host's digests of the blocks likely asked about next, in the order
    // they come, each digested on a thread of its own (two side by side, as
    // a Host with several cores): an identical file is compared faster than
    // one thread digests.
    static constexpr int DigestsAhead = 2;
    std::deque<BlockAhead> ahead;
    // The bytes of the block a download likely asks for next.
    BlockAhead readAhead;
    // Block data (120) is written on a thread of its own while the answer
    // goes out and the next offer comes in, as a Host that leaves its
    // writes to a cache: the writes under way, in order, the file they go
    // to and its size once written. The blocks of one file queue behind
    // each other (up to WritesBehind), so that a slow write does not hold
    // up the answer to the next block; whatever else uses the file waits
    // for them first.
    static constexpr size_t WritesBehind = 4;
    std::deque<std::future<bool>> pendingWrites;
    QString pendingPath;
    qint64 pendingSize = 0;
    // A write behind failed; an answer to 120 once it is known, or the
    // answer to 110, says so.
    bool writeFailed = false;
    // Waits for the writes behind, if any.
    void settleWrite();
    // Takes the results of the writes done, and waits for the oldest while
    // more than `keep` are under way.
    void collectWrites(size_t keep);
    // Set by an operation to end the channel after its answer.
    bool endChannel = false;
    // A thread for one digest ahead: the threads are taken in turn, each
    // made with its first digest.
    HostBackground& digester();
    // Runs the reads and writes above; destroyed first, so that its jobs
    // end before the files they use.
    HostBackground background;

private:
    // The buffers of a piece of a message, kept from message to message.
    struct PieceBuffers
    {
        QByteArray packed; // compressed, before encryption
        QByteArray framed; // the block with its length in front
    };
    class PiecePacker;

    // One piece of a message as a framed block in `buffers.framed`; a piece
    // of a long message (`bulk`) in a zlib stream goes stored.
    bool packPiece(const char* data, qsizetype size, bool bulk, PieceBuffers& buffers) const;

    qint64 fLastWrite = 0;
    PieceBuffers fBuffers;
    // The threads of the digests ahead, taken in turn.
    std::unique_ptr<HostBackground> fDigesters[DigestsAhead];
    int fNextDigester = 0;
    // Packs the pieces of a long message side by side; made with the first.
    std::unique_ptr<PiecePacker> fPacker;
};

class HostFileTransfer
{
public:
    static constexpr qint32 CurrentVersion = 70910;

    enum class PreInit {
        Honest,        // decrypts the viewer's 180 and answers with one of its own
        NoReply,       // reads it and says nothing while the channel lasts
        LengthZero,    // announces a reply of 0 bytes
        LengthMax,     // announces 10485760 bytes and sends them (not a valid blob)
        LengthTooLong, // announces 10485761 bytes
        BadCiphertext  // answers with bytes that do not decrypt
    };

    // An operation answers one received message; false ends the channel.
    using Operation = std::function<bool(HostFtpSession& session, const HostFtpMessage& message)>;

    // key: the session key (32 bytes) of the channels; empty: the key of the
    // test Host's session of each channel's run-time id.
    explicit HostFileTransfer(const QByteArray& key = {});
    ~HostFileTransfer();
    HostFileTransfer(const HostFileTransfer&) = delete;
    HostFileTransfer& operator=(const HostFileTransfer&) = delete;

    void install(TestHost& host);

    // ---- settings (any time; each applies to channels that start later)
    // The folder served; a temporary folder of its own until set.
    void setRoot(const QString& folder);
    QString root() const;
    void setHostVersion(qint32 version);
    qint32 hostVersion() const { return fVersion; }
    // zstd or zlib blocks; by default as the version decides (70270 on: zstd).
    void setZstd(bool on);
    void setPreInit(PreInit behaviour);
    // Replaces or adds the answer to a code.
    void setOperation(qint32 code, Operation operation);

    // ---- knobs of the copy and delete operations
    // Called with the code and the Host path of each answer that carries an
    // error number; a number other than 0 goes into the answer instead of
    // doing the work.
    using ErrorHook = std::function<quint32(qint32 code, const QString& path)>;
    void setErrorHook(ErrorHook hook);
    // Changes every listing before it goes out: the item list of a download
    // (160) and a folder's content (40).
    using ListingHook = std::function<void(HostFileHeader& listing)>;
    void setListingHook(ListingHook hook);
    // Answers name another "file_id" than the one asked about.
    void setWrongFileId(bool on);
    // Waits this long before each answer.
    void setReplyDelay(int ms);
    // Closes the channel instead of answering the n-th message (from 1).
    void setDropAt(int n);
    // Block answers (60) name another position than the one asked about.
    void setWrongPosition(bool on);
    // Answers nothing to messages with this code (0: answers all).
    void setNoAnswer(qint32 code);
    // Waits this long after a channel is set up before it reads anything
    // (the pre-init exchange and the init answer come late).
    void setSetupDelay(int ms);
    // Ends a channel with code 70 once it has received nothing for this long
    // after its init message (0: never).
    void setEndWhenIdle(int ms);
    // Whether a Host path lies in the folder served.
    bool serves(const QString& path) const;

    // ---- knobs of the browse side (listings 20, rename 150, new folder 170)
    // Windows-style paths: the computer root lists these drives ("C:" ->
    // a folder of this machine, the first normally the folder served) and
    // paths read "C:\a\b". Empty: the Host's own slash paths.
    void setDrives(const QList<std::pair<QChar, QString>>& drives);
    // The folder a special-folder token (":DOCUMENTS:" ...) names on this
    // Host; the folder served when the token's folder does not exist.
    QString resolveSpecialFolder(const QString& token) const;

    // ---- observations
    QList<HostFtpRecord> records() const;
    int channelCount() const;
    void clearRecords();

private:
    friend class HostFtpSession;
    void serve(HostChannel& channel, ByteStream& stream, const std::atomic<bool>& stop);
    bool preInit(HostFtpSession& session);
    void installOperations();
    // The download, upload and delete (host_ftp_copy.cpp).
    void installCopyOperations();
    // Listings, rename and new folder (host_ftp_browse.cpp).
    void installBrowseOperations();
    // A path as the viewer sees it <-> a path of this machine; empty when
    // it names nothing here.
    QString localPathOf(const QString& hostPath) const;
    QString hostPathOf(const QString& localPath) const;
    quint32 injectedError(qint32 code, const QString& path) const;
    void changeListing(HostFileHeader& listing) const;

    const QByteArray fKey;
    TestHost* fHost = nullptr;
    std::unique_ptr<QTemporaryDir> fTempRoot;

    mutable std::mutex fMutex; // settings, table and records
    QString fRoot;
    QHash<qint32, Operation> fOperations;
    std::atomic<qint32> fVersion{CurrentVersion};
    std::atomic<int> fZstd{-1};
    std::atomic<PreInit> fPreInit{PreInit::Honest};
    ErrorHook fErrorHook;
    ListingHook fListingHook;
    std::atomic<bool> fWrongFileId{false};
    std::atomic<int> fReplyDelay{0};
    std::atomic<int> fDropAt{-1};
    std::atomic<bool> fWrongPosition{false};
    std::atomic<qint32> fNoAnswer{0};
    std::atomic<int> fSetupDelay{0};
    std::atomic<int> fEndWhenIdle{0};
    QList<std::shared_ptr<HostFtpRecord>> fRecords;
    QList<std::pair<QChar, QString>> fDrives;
};

} // namespace xvmpeer
