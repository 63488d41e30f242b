#pragma once

// How the clipboard reaches files copied on a Host: list a remote folder,
// read the attributes of one remote entry, read a block of a remote file.
// TViewerClipboardRemoteFiles does it over a file-transfer channel of its
// own (mode 23) to the Host of one connection: the channel is opened when a
// request comes, reused by the requests that follow, and closed after a
// quiet time.
//
// Threads: the three requests may be called from any thread and block until
// the Host answers, the caller's cancel flag is seen set, or a time limit
// passes; one runs at a time per object. wake and handlesClosed may be
// called from any thread at any time. close belongs to the owner (the GUI
// thread) and blocks for at most about 2.1 s.

#include "clipboardfiles.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class TMyFtpMessageBase;

class IClipboardRemoteFiles
{
public:
    enum TResult : int { ResultOk = 0, ResultFailed = 1, ResultCancelled = 2 };

    virtual ~IClipboardRemoteFiles() = default;

    virtual TResult listDirectory(const QString& path, QList<TClipboardFileEntry>& out,
                                  const std::atomic<bool>& cancel) = 0;
    virtual TResult statEntry(const QString& path, TClipboardFileEntry& out, const std::atomic<bool>& cancel) = 0;
    // At most `length` bytes from `offset`; fewer at the end of the file,
    // none past it.
    virtual TResult readChunk(const QString& path, quint64 readId, qint64 offset, int length, QByteArray& out,
                              const std::atomic<bool>& cancel) = 0;
    // Whether a read may ask for more bytes than the caller wants to learn
    // where the file ends.
    virtual bool readsPastEnd() const = 0;
    // A waiting request looks at its cancel flag at once.
    virtual void wake() = 0;
    // No placeholder file is open any more: the channel may go soon.
    virtual void handlesClosed() = 0;
};

// The time limits of the link, in milliseconds; tests shorten them.
struct TClipboardRemoteTimings
{
    // A channel without requests closes after idleMs, or after
    // handlesClosedIdleMs once handlesClosed was called.
    qint64 idleMs = 15000;
    qint64 handlesClosedIdleMs = 2000;
    // No new channel within this time of a failed set-up.
    qint64 failurePauseMs = 5000;
    // A channel must be ready this long after its creation.
    qint64 readyLimitMs = 30000;
    // Longest wait for an answer, and for the turn of a request.
    qint64 answerLimitMs = 60000;
    qint64 requestLockLimitMs = 60000;
    // How long close waits for link threads before it leaves them to end
    // by themselves.
    qint64 closeReapMs = 2000;
};

class TViewerClipboardRemoteFiles : public IClipboardRemoteFiles
{
public:
    explicit TViewerClipboardRemoteFiles(const QString& connectionId,
                                         const TClipboardRemoteTimings& timings = TClipboardRemoteTimings());
    ~TViewerClipboardRemoteFiles() override;
    TViewerClipboardRemoteFiles(const TViewerClipboardRemoteFiles&) = delete;
    TViewerClipboardRemoteFiles& operator=(const TViewerClipboardRemoteFiles&) = delete;

    TResult listDirectory(const QString& path, QList<TClipboardFileEntry>& out,
                          const std::atomic<bool>& cancel) override;
    TResult statEntry(const QString& path, TClipboardFileEntry& out, const std::atomic<bool>& cancel) override;
    TResult readChunk(const QString& path, quint64 readId, qint64 offset, int length, QByteArray& out,
                      const std::atomic<bool>& cancel) override;
    bool readsPastEnd() const override;
    void wake() override;
    void handlesClosed() override;
    // Ends the object for good: every later request fails at once.
    void close();

    // Whether a channel is open or being opened.
    bool hasLink() const;

    const QString connectionId;
    const QString sessionTag;

private:
    struct TLink;
    using TMessageMaker = std::function<TMyFtpMessageBase*()>;

    TResult exchange(qint32 code, const QString& key, qint64 position, const TMessageMaker& makeMessage,
                     const std::atomic<bool>& cancel, QList<TClipboardFileEntry>* outEntries, QByteArray* outData);
    std::shared_ptr<TLink> currentLink();
    std::shared_ptr<TLink> newLink();
    void dropLink(const std::shared_ptr<TLink>& link);
    void reap(qint64 waitMs);
    static void runLink(const std::shared_ptr<TLink>& link, const QString& connectionId);

    const TClipboardRemoteTimings fTimings;
    std::atomic<bool> fClosed{false};
    QMutex fRequestLock;
    qint64 fLastFailureMs = 0;
    mutable QMutex fLinkLock;
    std::shared_ptr<TLink> fLink;
    std::vector<std::shared_ptr<TLink>> fRetiredLinks;
};
