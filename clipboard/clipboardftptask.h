#pragma once

// The file-transfer task under TViewerClipboardRemoteFiles (one per
// channel): it asks for listings (40), attributes (160) and blocks (60) one
// at a time and hands each answer to the waiting requester through the
// fields below. Used by clipboardremotefiles.cpp, its tests and its fuzz
// target only.
//
// Threads: processor, postInitMessage and checkNeedClose run on the link
// thread; the request fields from `ready` on are shared with the requesting
// thread under `lock`, and every change of them wakes `changed`.

#include "clipboardfiles.h"

#include "filetransfer/ftptaskbase.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <atomic>

class TClipboardFtpTask : public TMyFtpTaskBase
{
public:
    // Most children a listing or attribute answer may hold.
    static constexpr qsizetype MaxListingChildren = 50000;

    // idleMs: the idle limit a request sets.
    explicit TClipboardFtpTask(qint64 idleMs = 15000);
    ~TClipboardFtpTask() override;

    bool processor(unsigned int code, const QByteArray& data) override;
    void postInitMessage() override;
    void checkNeedClose() override;

    // The entries of a listing or attribute answer, in order: files and
    // folders only, Windows reparse-point folders left out; false when the
    // answer reports an error or holds too many children.
    static bool entriesOf(const QByteArray& data, QList<TClipboardFileEntry>& entries);

    const qint64 requestIdleMs;
    std::atomic<qint32> hostVersion{0};
    std::atomic<bool> useEnvelope{false};
    std::atomic<bool> stopRequested{false};
    std::atomic<qint64> lastActivityMs{0};

    QMutex lock;
    QWaitCondition changed;
    bool ready = false;
    bool finished = false;
    bool idleClosed = false;
    qint64 idleLimitMs;
    qint32 pendingCode = 0;
    QString requestKey;
    qint64 requestPosition = 0;
    bool replied = false;
    bool replyOk = false;
    QList<TClipboardFileEntry> replyEntries;
    QByteArray replyData;

private:
    void handleListing(unsigned int code, const QByteArray& data);
    void handleBlock(const QByteArray& data);
};
