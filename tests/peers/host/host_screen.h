#pragma once

// The Host's side of the screen channel (mode 1), installed into a TestHost
// as a mode handler, written from the wire format: the opening exchange
// (the value 1, a status, the Host's session configuration, the viewer's
// answer), frame packets with every record kind, monitor lists, messages,
// pings, and the viewer's packets read back (keep-alives, the kind-6 value,
// input-event blocks decrypted, decompressed and decoded, messages).
//
// Traffic for the viewer is queued by the test at any time and sent in
// order once a session runs. The Host version decides what the Host does
// as an older Host would: below 68002 it waits for the viewer's kind-12
// acknowledgement before each frame payload; below 69110 it sends monitor
// lists and messages unencrypted; below 70270 bitmaps are zlib streams
// instead of zstd frames.
//
// The Host has a clipboard of its own: it answers the viewer's requests for
// its content (code 6) and its file list (code 9) with what the test set,
// sends change notices and code-11 requests for the files the viewer
// offered, and keeps the viewer's code-12 answers by request id apart from
// the other messages.

#include "peerwire.h"
#include "syntheticdesktop.h"
#include "testhost.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace xvmpeer {

struct HostRect
{
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;
};

// Frame records: a 36-byte little-endian header, then the record's payload.
namespace screenrecords {

constexpr quint8 kBitmap = 0;
constexpr quint8 kCursor = 10;
constexpr quint8 kBlackout = 11;
constexpr quint8 kMove = 12;
constexpr quint8 kJpeg = 14;
constexpr quint8 kVp8 = 15;

QByteArray header(quint8 kind, qint32 length, const HostRect& rect, quint16 word24, quint16 word26,
                  qint32 cursorSize = 0);
// A bitmap rectangle: the BMP compressed as a zstd frame or a zlib stream.
QByteArray bitmap(const HostRect& rect, quint16 screenWidth, quint16 screenHeight, const QByteArray& bmp, bool zstd,
                  quint8 kind = kBitmap);
QByteArray jpeg(const HostRect& rect, quint16 screenWidth, quint16 screenHeight, const QByteArray& jpegBytes);
// A cursor: code 777 (position only) and 888 (no shape) carry no image.
QByteArray cursor(quint16 code, qint32 hotX, qint32 hotY, qint32 left, qint32 top, qint32 size,
                  const QByteArray& bmp = {});
QByteArray blackout();
QByteArray move(const HostRect& rect, quint16 sourceX, quint16 sourceY);
QByteArray vp8(bool keyFrame, quint32 quality, const HostRect& frame, const HostRect& screen,
               const QList<HostRect>& dirty, const QByteArray& data);

// An uncompressed 32-bit bottom-up BMP file; `argb` gives each pixel.
QByteArray bmp32(int width, int height, const std::function<quint32(int x, int y)>& argb);

// A zstd frame of `size` zero bytes made of run-length blocks of 128 KiB,
// four bytes each: 1 GiB takes 32 KiB. A bitmap payload that inflates far
// beyond any picture.
QByteArray zstdZeros(qint64 size);

} // namespace screenrecords

class Vp8Encoder;

// The Host's desktop as frame records: the synthetic desktop, frame after
// frame, as VP8 records from libvpx's encoder (a key frame first, then delta
// frames with their changed rectangles) or as bitmap rectangles of the
// changed areas (the whole screen first).
class HostDesktop
{
public:
    HostDesktop(int width, int height, bool vp8);
    ~HostDesktop();
    HostDesktop(const HostDesktop&) = delete;
    HostDesktop& operator=(const HostDesktop&) = delete;

    // The records of the next frame; empty when the encoder failed.
    QByteArray nextFrame(bool zstd);
    int framesMade() const { return fFrame; }

private:
    SyntheticDesktop fDesktop;
    std::unique_ptr<Vp8Encoder> fEncoder;
    std::vector<uint8_t> fPixels;
    int fFrame = 0;
};

struct HostMonitor
{
    qint64 handle = 0;
    QString deviceName;
    HostRect monitor;
    HostRect work;
    quint32 flags = 0;
};

struct HostTerminalSession
{
    qint64 sessionId = 0;
    qint32 protocolType = 0;
    QString winStationName;
    QString userName;
    bool active = false;
};

// The documents the Host sends, in the record document form.
QByteArray monitorListDocument(const QList<HostMonitor>& monitors);
QByteArray terminalSessionListDocument(const QList<HostTerminalSession>& sessions);

struct HostScreenConfig
{
    qint32 pixelFormat = 32;
    qint32 fps = 30;
    quint32 flags = 0;
    qint64 terminalSessionId = 0;
    qint64 constTerminalSessionId = 7;
    quint32 screenWidth = 1024;
    quint32 screenHeight = 768;
    quint32 codecType = 1;
    quint32 codecQuality = 80;

    QByteArray document() const;
};

// One input event as the Host reads it.
struct ViewerInputEvent
{
    qint32 kind = 0;
    qint32 code = 0;
    qint32 x = 0;
    qint32 y = 0;
    qint32 value = 0;
    bool operator==(const ViewerInputEvent&) const = default;
};

class HostScreen
{
public:
    static constexpr qint32 CurrentVersion = 70910;

    // key: the session key (32 bytes) of the channel.
    explicit HostScreen(const QByteArray& key);
    ~HostScreen();
    HostScreen(const HostScreen&) = delete;
    HostScreen& operator=(const HostScreen&) = delete;

    void install(TestHost& host);
    // Each session under the key of its own logon session (the Host's
    // sessions, as its logon side hands them out) instead of the key given
    // at construction. One connection's sessions at a time: traffic queued
    // by the test is sealed under the key of the latest session.
    void useSessionKeys(bool on);

    // ---- settings; each applies to sessions that start later
    void setHostVersion(qint32 version);
    qint32 hostVersion() const;
    // Whether bitmaps are zstd frames and event blocks are read as zstd;
    // follows the Host version unless set.
    void setZstd(bool on);
    bool zstd() const;
    void setOpening(qint32 firstValue, qint32 status);
    void setConfig(const HostScreenConfig& config);
    // Bytes sent instead of the configuration document.
    void setConfigDocument(const QByteArray& document);
    // Declares this length in front of the document instead of its own.
    void setConfigLength(qint64 length);
    // Sends only the first n bytes of the opening, then nothing more.
    void setOpeningCut(int bytes);
    // Echoes the viewer's throughput probes with data of this size; -1: no echo.
    void setProbeEcho(int bytes);
    // Called on the Host's reading thread with each input event as soon as
    // its block is decoded (for latency measurements); empty: none.
    void setEventObserver(std::function<void(const ViewerInputEvent&)> observer);
    // Shows a live desktop of the configuration's screen size: a frame every
    // 1000 / fps ms whenever nothing else is queued (0: none), `frames`
    // frames in all (0: without end).
    void setLiveDesktop(int fps, bool vp8, int frames = 0);

    // ---- traffic, queued and sent in order once a session runs
    void sendRaw(const QByteArray& bytes);
    // Kind 2 with the records, encrypted (an empty payload goes as length 0).
    void sendFrame(const QByteArray& records);
    // Kind 2 with these bytes as they are, without encryption.
    void sendFrameBody(const QByteArray& body);
    void sendMonitorList(const QByteArray& document);
    void sendMessage(const WireMessage& message);
    void sendAuxMessage(const WireMessage& message);
    void sendPing();
    void sendClipboardChanged();
    void sendDiscardBlock(const QByteArray& bytes);

    // ---- clipboard
    // What the Host answers to the viewer's code 6 (a content document) and
    // code 9 (a file-list text); empty data until set.
    void setClipboardContent(const QByteArray& document);
    void setClipboardFiles(const QByteArray& listText);
    // The file-list text of the Host's own entries (folders end in "/"),
    // each described from the file system.
    static QByteArray clipboardFileList(const QStringList& paths);
    // Sends a code-11 request for an offered entry: "L", "S" or "R" (with
    // the offset and the number of bytes). Returns the request id.
    qint32 requestClipboardFile(const QString& operation, const QString& virtualPath, qint64 offset = 0,
                                qint64 length = 0);
    // Takes the viewer's code-12 answer to that request, waiting at most
    // timeoutMs; false when none came.
    bool takeClipboardAnswer(qint32 requestId, WireMessage& answer, int timeoutMs);
    // How many code-6 and code-9 requests the Host answered.
    int clipboardRequestsAnswered() const;
    void endSession();
    // Ends the connection after what was queued before.
    void closeChannel();

    // ---- observations
    int sessionsOpened() const;  // opening exchanges that got an answer
    // Frames of the live desktop queued so far in this session.
    int desktopFrames() const;
    QByteArray configAnswer() const; // the last one
    int keepAlives() const;
    QList<qint32> sessionValues() const;
    int pongs() const;
    // For frame packets sent while waiting for acknowledgements: whether
    // each acknowledgement came before the payload was sent.
    QList<bool> frameAcks() const;
    QList<QList<ViewerInputEvent>> eventBlocks() const;
    QList<ViewerInputEvent> events() const;
    // Kind (13 or 14) and message, in arrival order.
    QList<QPair<qint32, WireMessage>> messages() const;
    QList<qint32> packetKinds() const;
    QStringList errors() const;
    bool channelOpen() const;

private:
    struct Outgoing
    {
        QByteArray head;
        QByteArray tail; // sent after the acknowledgement when awaitAck
        bool awaitAck = false;
        bool close = false;
    };

    void serve(ByteStream& stream, const std::atomic<bool>& stop);
    bool opening(ByteStream& stream);
    void readViewer(ByteStream& stream, const std::atomic<bool>& stop);
    void handleEvents(const QByteArray& blob);
    void handleMessage(qint32 kind, const QByteArray& blob, ByteStream& stream);
    void queue(Outgoing item);
    Outgoing framePacket(const QByteArray& body) const;
    void queueFrame(const QByteArray& body);
    QByteArray seal(const QByteArray& plain) const;
    void error(const QString& text);
    // A copy of a member taken under the lock.
    template <typename T>
    T locked(const T& member) const;

    // The key of the latest session, under fMutex.
    QByteArray key() const;

    QByteArray fKey;
    bool fSessionKeys = false;
    mutable std::mutex fMutex;
    std::condition_variable fChanged;
    // settings
    qint32 fVersion = CurrentVersion;
    std::optional<bool> fZstd;
    qint32 fFirst = 1;
    qint32 fStatus = 0;
    HostScreenConfig fConfig;
    std::optional<QByteArray> fConfigDocument;
    std::optional<qint64> fConfigLength;
    int fOpeningCut = -1;
    int fProbeEcho = -1;
    std::function<void(const ViewerInputEvent&)> fEventObserver;
    int fDesktopFps = 0;
    bool fDesktopVp8 = true;
    int fDesktopFrameLimit = 0;
    int fDesktopFrames = 0;
    // traffic and records
    std::deque<Outgoing> fQueue;
    int fSessions = 0;
    QByteArray fConfigAnswer;
    int fKeepAlives = 0;
    QList<qint32> fSessionValues;
    int fPongs = 0;
    QList<bool> fFrameAcks;
    QList<QList<ViewerInputEvent>> fEventBlocks;
    QList<QPair<qint32, WireMessage>> fMessages;
    QByteArray fClipboardContent;
    QByteArray fClipboardFiles;
    int fClipboardAnswered = 0;
    qint32 fNextRequestId = 1;
    std::map<qint32, WireMessage> fClipboardAnswers;
    QList<qint32> fPacketKinds;
    QStringList fErrors;
    bool fOpen = false;
};

} // namespace xvmpeer
