/*
 * Plays the host's end of a screen channel against a viewer, and builds the frame records,
 * documents and messages sent over it. Each session starts with an opening exchange; after that
 * one thread writes packets from a queue while a second reads and records what the viewer sends.
 * The send methods just queue bytes, so they can be called from other threads, and items queued
 * early wait until a session has opened. Settings, queue and observations share one mutex, and one
 * condition variable wakes the writer and those waiting for answers. A session can also render its
 * own moving desktop, which yields to queued items.
 */
#include "host_screen.h"

#include "host_ftp.h"
#include "peercrypto.h"
#include "vp8encoder.h"

#include <QDateTime>
#include <QFileInfo>
#include <QXmlStreamWriter>
#include <QtEndian>

#include <algorithm>
#include <chrono>
#include <thread>

namespace xvmpeer {

namespace {

// Read and write limits in milliseconds for a single stream call, not for a whole session.
constexpr int kReadMs = 15000;
constexpr int kWriteMs = 15000;
constexpr int kAckWaitMs = 5000;
constexpr qint64 kMaxAnswer = 1024 * 1024;
// A larger length from the viewer is recorded as an error and ends the session before the body is
// read.
constexpr qint32 kMaxViewerPacket = 16 * 1024 * 1024;
// Clipboard message codes.
constexpr qint32 kClipboardContent = 6;
constexpr qint32 kClipboardFiles = 9;
constexpr qint32 kClipboardRequest = 11;
constexpr qint32 kClipboardAnswer = 12;
// Used when setZstd was not called: version 70269 gives zlib, 70270 gives zstd, for desktop
// bitmaps sent and for event blocks received.
constexpr qint32 kFirstZstdVersion = 70270;
// From this version on, monitor lists and kind 13 messages go out encrypted; below it they go out
// as plain XML. Frames built from records and kind 14 messages are encrypted at each version.
constexpr qint32 kFirstEncryptedDocuments = 69110;
// Below this version a frame's body is held back until the viewer has answered its head; see
// framePacket.
constexpr qint32 kFrameAckBelow = 68002;
// Five little-endian 32-bit values make one event.
constexpr int kEventBytes = 20;

QByteArray le16(quint16 v)
{
    QByteArray out(2, '\0');
    qToLittleEndian<quint16>(v, out.data());
    return out;
}

QByteArray rectBytes(const HostRect& r)
{
    return int32LE(r.left) + int32LE(r.top) + int32LE(r.right) + int32LE(r.bottom);
}

// Kind and length are big-endian, unlike the little-endian fields inside frame records. Kinds
// without a body length, such as 5, 9 and 12, are sent as a bare int32BE instead.
QByteArray packet(qint32 kind, const QByteArray& body)
{
    return int32BE(kind) + int32BE(qint32(body.size())) + body;
}

// A record document: the root with the record base's version attribute and
// the fields as child elements; `more` writes nested content.
QByteArray recordDocument(const QString& root, const QList<QPair<QString, QString>>& fields,
                          const std::function<void(QXmlStreamWriter&)>& more = {})
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeStartElement(root);
    // This value is fixed and does not follow setHostVersion.
    w.writeAttribute(QStringLiteral("version"), QStringLiteral("70910"));
    for (const auto& f : fields)
        w.writeTextElement(f.first, f.second);
    // Runs while the root element is still open, so what it writes lands inside the root, after
    // the plain fields.
    if (more)
        more(w);
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

void writeFields(QXmlStreamWriter& w, const QList<QPair<QString, QString>>& fields)
{
    for (const auto& f : fields)
        w.writeTextElement(f.first, f.second);
}

QString num(qint64 v)
{
    return QString::number(v);
}

QString flag(bool v)
{
    return v ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

// ---- frame records

namespace screenrecords {

// Builds the 36 bytes in front of each record: a zero, the length, four rectangle values, word24
// at offset 24, word26 at 26, cursorSize at 28, two zero bytes, the kind at 34 and a zero at 35.
// The two words and the rectangle change meaning with the kind.
QByteArray header(quint8 kind, qint32 length, const HostRect& rect, quint16 word24, quint16 word26,
                  qint32 cursorSize)
{
    QByteArray h = int32LE(0) + int32LE(length) + rectBytes(rect) + le16(word24) + le16(word26) + int32LE(cursorSize) +
                   le16(0);
    h.append(char(kind));
    h.append('\0');
    return h;
}

QByteArray bitmap(const HostRect& rect, quint16 screenWidth, quint16 screenHeight, const QByteArray& bmp, bool zstd,
                  quint8 kind)
{
    // The length in the header counts the compressed bytes, so compression has to come first.
    const QByteArray packed = zstd ? zstdCompress(bmp, 3) : zlibCompress(bmp);
    return header(kind, qint32(packed.size()), rect, screenWidth, screenHeight) + packed;
}

// Builds a zstd frame that unpacks to `size` zero bytes without holding them in memory: each
// run-length block takes four bytes and stands for up to 128 KiB. A size of 300000 gives blocks of
// 131072, 131072 and 37856 bytes, so 12 bytes follow the 6-byte frame start.
QByteArray zstdZeros(qint64 size)
{
    constexpr qint64 kBlock = 128 * 1024;
    // Magic number; no content size, no checksum; a window of 2^17 bytes.
    QByteArray frame = QByteArray::fromHex("28b52ffd") + char(0x00) + char(0x38);
    for (qint64 left = size; left > 0;) {
        const qint64 n = std::min(left, kBlock);
        left -= n;
        // The 24-bit block header holds the size from bit 3 up, type 1 (run-length) in bits 1 and
        // 2, and the last-block mark in bit 0. For a final block of 37856 this gives 0x049F03,
        // written as 03 9F 04; the zero byte after it is the value to repeat.
        const quint32 word = quint32(n) << 3 | 1u << 1 | (left == 0 ? 1u : 0u);
        frame += char(word & 0xff);
        frame += char(word >> 8 & 0xff);
        frame += char(word >> 16 & 0xff);
        frame += char(0);
    }
    return frame;
}

QByteArray jpeg(const HostRect& rect, quint16 screenWidth, quint16 screenHeight, const QByteArray& jpegBytes)
{
    return header(kJpeg, qint32(jpegBytes.size()), rect, screenWidth, screenHeight) + jpegBytes;
}

QByteArray cursor(quint16 code, qint32 hotX, qint32 hotY, qint32 left, qint32 top, qint32 size,
                  const QByteArray& bmp)
{
    // The rectangle is reused here: its first two values carry the hot spot and the last two carry
    // left and top. The cursor code takes the place of the screen width.
    return header(kCursor, qint32(bmp.size()), HostRect{hotX, hotY, left, top}, code, 0, size) + bmp;
}

QByteArray blackout()
{
    return header(kBlackout, 0, HostRect{}, 0, 0);
}

QByteArray move(const HostRect& rect, quint16 sourceX, quint16 sourceY)
{
    // There is no payload. The rectangle is the target, and the two words that hold the screen
    // size in bitmap records hold the source point here.
    return header(kMove, 0, rect, sourceX, sourceY);
}

// The header's length stays 0 although a body follows, so a reader has to find the end from the
// counts inside the body. Fixed fields take 56 bytes, each dirty rectangle 16, and the data length
// 4: with one rectangle the VP8 data begins 76 bytes into the body.
QByteArray vp8(bool keyFrame, quint32 quality, const HostRect& frame, const HostRect& screen,
               const QList<HostRect>& dirty, const QByteArray& data)
{
    QByteArray body = int32LE(0) + int32LE(0) + int32LE(0) + int32LE(keyFrame ? 1 : 0) + int32LE(qint32(quality)) +
                      rectBytes(frame) + rectBytes(screen) + int32LE(qint32(dirty.size()));
    for (const HostRect& r : dirty)
        body += rectBytes(r);
    body += int32LE(qint32(data.size())) + data;
    return header(kVp8, 0, frame, quint16(screen.right - screen.left), quint16(screen.bottom - screen.top)) + body;
}

// Makes an uncompressed 32-bit BMP in memory: 54 header bytes, then the pixels. At four bytes a
// pixel, rows need no padding; a 2 by 1 image has 8 pixel bytes and a file size of 62.
QByteArray bmp32(int width, int height, const std::function<quint32(int x, int y)>& argb)
{
    const qint32 imageBytes = width * height * 4;
    QByteArray out;
    out += QByteArray("BM") + int32LE(14 + 40 + imageBytes) + int32LE(0) + int32LE(14 + 40);
    out += int32LE(40) + int32LE(width) + int32LE(height) + le16(1) + le16(32) + int32LE(0) + int32LE(imageBytes) + int32LE(2835) +
           int32LE(2835) + int32LE(0) + int32LE(0);
    // A positive height in a BMP header means the bottom row comes first, so y runs downwards.
    // Each ARGB value is written little-endian, giving the byte order blue, green, red, alpha.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x)
            out += int32LE(qint32(argb(x, y)));
    }
    return out;
}

} // namespace screenrecords

// ---- desktop

HostDesktop::HostDesktop(int width, int height, bool vp8) : fDesktop(width, height)
{
    if (vp8)
        fEncoder = std::make_unique<Vp8Encoder>(width, height);
}

HostDesktop::~HostDesktop() = default;

// Renders the next picture and returns its records: one VP8 record, or one compressed bitmap for
// each changed rectangle, joined together. The frame number advances even when encoding fails, and
// an empty result stands for a failed encode or a picture with no changes.
QByteArray HostDesktop::nextFrame(bool zstd)
{
    const int n = fFrame++;
    fDesktop.render(n, fPixels);
    const int w = fDesktop.width();
    const int h = fDesktop.height();
    const HostRect screen{0, 0, w, h};
    QList<HostRect> changed;
    for (const PixelRect& r : fDesktop.changedRects(n))
        changed.append(HostRect{r.left, r.top, r.right, r.bottom});

    if (fEncoder) {
        std::vector<uint8_t> data;
        bool key = false;
        if (!fEncoder->encode(fPixels.data(), w * 4, false, data, key))
            return {};
        // A key frame replaces the whole picture, so the entire screen is reported as dirty rather
        // than the rectangles that moved.
        if (key)
            changed = {screen};
        return screenrecords::vp8(key, 80, screen, screen, changed,
                                  QByteArray(reinterpret_cast<const char*>(data.data()), qsizetype(data.size())));
    }
    QByteArray records;
    for (const HostRect& r : changed) {
        // The callback gets coordinates inside the rectangle, so left and top are added to reach
        // the pixel in the full-screen buffer. The four bytes are joined with the first one
        // lowest, which bmp32 then writes back in the same order.
        const QByteArray bmp = screenrecords::bmp32(r.right - r.left, r.bottom - r.top, [&](int x, int y) {
            const uint8_t* p = fPixels.data() + (size_t(r.top + y) * size_t(w) + size_t(r.left + x)) * 4;
            return quint32(p[3]) << 24 | quint32(p[2]) << 16 | quint32(p[1]) << 8 | p[0];
        });
        records += screenrecords::bitmap(r, quint16(w), quint16(h), bmp, zstd);
    }
    return records;
}

// ---- documents

QByteArray monitorListDocument(const QList<HostMonitor>& monitors)
{
    return recordDocument(QStringLiteral("monitor_info_list"), {}, [&](QXmlStreamWriter& w) {
        w.writeStartElement(QStringLiteral("monitors"));
        for (const HostMonitor& m : monitors) {
            w.writeStartElement(QStringLiteral("monitor_info"));
            writeFields(w, {{"monitor_handle", num(m.handle)},
                            {"device_name", m.deviceName},
                            {"rc_monitor_left", num(m.monitor.left)},
                            {"rc_monitor_top", num(m.monitor.top)},
                            {"rc_monitor_right", num(m.monitor.right)},
                            {"rc_monitor_bottom", num(m.monitor.bottom)},
                            {"rc_work_left", num(m.work.left)},
                            {"rc_work_top", num(m.work.top)},
                            {"rc_work_right", num(m.work.right)},
                            {"rc_work_bottom", num(m.work.bottom)},
                            {"flags", num(m.flags)}});
            w.writeEndElement();
        }
        w.writeEndElement();
    });
}

QByteArray terminalSessionListDocument(const QList<HostTerminalSession>& sessions)
{
    return recordDocument(QStringLiteral("terminal_session_list"), {}, [&](QXmlStreamWriter& w) {
        w.writeStartElement(QStringLiteral("sessions"));
        for (const HostTerminalSession& s : sessions) {
            w.writeStartElement(QStringLiteral("terminal_session"));
            writeFields(w, {{"session_id", num(s.sessionId)},
                            {"protocol_type", num(s.protocolType)},
                            {"win_station_name", s.winStationName},
                            {"user_name", s.userName},
                            {"is_current_session_active", flag(s.active)}});
            w.writeEndElement();
        }
        w.writeEndElement();
    });
}

// Processor usage, caching and the cursor image request are written as fixed values; the rest
// comes from the config's fields.
QByteArray HostScreenConfig::document() const
{
    return recordDocument(QStringLiteral("rsp_config_msg"), {{"pixel_format", num(pixelFormat)},
                                                              {"cpu_usage", num(0)},
                                                              {"fps", num(fps)},
                                                              {"flags", num(flags)},
                                                              {"use_caching", flag(false)},
                                                              {"need_cursor_image", flag(false)},
                                                              {"terminal_session_id", num(terminalSessionId)},
                                                              {"const_terminal_session_id", num(constTerminalSessionId)},
                                                              {"screen_width", num(screenWidth)},
                                                              {"screen_height", num(screenHeight)},
                                                              {"codec_type", num(codecType)},
                                                              {"codec_quality", num(codecQuality)}});
}

// ---- the channel

HostScreen::HostScreen(const QByteArray& key) : fKey(key) {}

HostScreen::~HostScreen() = default;

void HostScreen::install(TestHost& host)
{
    // The handler keeps `this` and a reference to the host, so both must outlive any channel it
    // serves. The session key is put in place before serve starts because encrypting and
    // decrypting read fKey anew on each call.
    host.setModeHandler(1, [this, &host](HostChannel& channel, ByteStream& stream, const std::atomic<bool>& stop) {
        {
            std::lock_guard lock(fMutex);
            if (fSessionKeys)
                fKey = host.sessionKey(channel.runtimeId);
        }
        serve(stream, stop);
    });
}

void HostScreen::useSessionKeys(bool on)
{
    std::lock_guard lock(fMutex);
    fSessionKeys = on;
}

QByteArray HostScreen::key() const
{
    std::lock_guard lock(fMutex);
    return fKey;
}

void HostScreen::setHostVersion(qint32 version)
{
    std::lock_guard lock(fMutex);
    fVersion = version;
}

qint32 HostScreen::hostVersion() const
{
    std::lock_guard lock(fMutex);
    return fVersion;
}

void HostScreen::setZstd(bool on)
{
    std::lock_guard lock(fMutex);
    fZstd = on;
}

bool HostScreen::zstd() const
{
    std::lock_guard lock(fMutex);
    // A value given to setZstd wins; without one the host version decides.
    return fZstd.value_or(fVersion >= kFirstZstdVersion);
}

// A first value other than 1 ends the exchange right after the opening is written: no answer is
// read and no session is counted.
void HostScreen::setOpening(qint32 firstValue, qint32 status)
{
    std::lock_guard lock(fMutex);
    fFirst = firstValue;
    fStatus = status;
}

void HostScreen::setConfig(const HostScreenConfig& config)
{
    std::lock_guard lock(fMutex);
    fConfig = config;
}

// Replaces the document sent in the opening. The live desktop still takes its size from the
// HostScreenConfig.
void HostScreen::setConfigDocument(const QByteArray& document)
{
    std::lock_guard lock(fMutex);
    fConfigDocument = document;
}

// Changes the length announced in the opening but not the document bytes, so the two can be made
// to disagree.
void HostScreen::setConfigLength(qint64 length)
{
    std::lock_guard lock(fMutex);
    fConfigLength = length;
}

// Sends just the first `bytes` of the opening and then goes silent. The document is preceded by 16
// bytes, so a cut of 8 delivers both leading values but no length.
void HostScreen::setOpeningCut(int bytes)
{
    std::lock_guard lock(fMutex);
    fOpeningCut = bytes;
}

// The observer is called on the session's reader thread, so a slow one delays the reading of
// further packets.
void HostScreen::setEventObserver(std::function<void(const ViewerInputEvent&)> observer)
{
    std::lock_guard lock(fMutex);
    fEventObserver = std::move(observer);
}

// Sets how many bytes answer a kind 13 message with code 1. Zero answers with empty data, a
// negative number gives no answer.
void HostScreen::setProbeEcho(int bytes)
{
    std::lock_guard lock(fMutex);
    fProbeEcho = bytes;
}

// The rate and codec are read when a session starts, so changing them does not affect one already
// running. The frame limit is checked for every frame, and 0 means no limit. A rate of 0 or less
// gives no desktop.
void HostScreen::setLiveDesktop(int fps, bool vp8, int frames)
{
    std::lock_guard lock(fMutex);
    fDesktopFps = fps;
    fDesktopVp8 = vp8;
    fDesktopFrameLimit = frames;
}

QByteArray HostScreen::seal(const QByteArray& plain) const
{
    return aesBlobEncrypt(key(), plain);
}

void HostScreen::queue(Outgoing item)
{
    {
        std::lock_guard lock(fMutex);
        fQueue.push_back(std::move(item));
    }
    // Notifying after the lock is released lets a woken thread take the mutex at once. All waiters
    // are woken because the writer, the wait for a frame answer and takeClipboardAnswer share this
    // condition variable.
    fChanged.notify_all();
}

void HostScreen::sendRaw(const QByteArray& bytes)
{
    queue(Outgoing{bytes, {}, false, false});
}

// Splits a frame for older hosts into a head with kind and length and a tail with the body, which
// serve sends with a wait for the viewer's kind 12 answer in between. An empty body has no tail to
// hold back, so it goes out whole at any version.
HostScreen::Outgoing HostScreen::framePacket(const QByteArray& body) const
{
    if (!body.isEmpty() && hostVersion() < kFrameAckBelow)
        return Outgoing{int32BE(2) + int32BE(qint32(body.size())), body, true, false};
    return Outgoing{packet(2, body), {}, false, false};
}

void HostScreen::queueFrame(const QByteArray& body)
{
    queue(framePacket(body));
}

void HostScreen::sendFrame(const QByteArray& records)
{
    // Empty records stay unencrypted so that the packet really has length 0; encrypting first
    // could give them a body.
    queueFrame(records.isEmpty() ? QByteArray() : seal(records));
}

// Sends the body as given, without encryption, for callers that prepare the bytes themselves.
void HostScreen::sendFrameBody(const QByteArray& body)
{
    queueFrame(body);
}

void HostScreen::sendMonitorList(const QByteArray& document)
{
    sendRaw(packet(11, hostVersion() >= kFirstEncryptedDocuments ? seal(document) : document));
}

void HostScreen::sendMessage(const WireMessage& message)
{
    const QByteArray xml = message.toXml();
    sendRaw(packet(13, hostVersion() >= kFirstEncryptedDocuments ? seal(xml) : xml));
}

void HostScreen::sendAuxMessage(const WireMessage& message)
{
    sendRaw(packet(14, seal(message.toXml())));
}

// The viewer's answer has the same kind, 12, and is counted in pongs(). That counter also releases
// a held-back frame body.
void HostScreen::sendPing()
{
    sendRaw(int32BE(12));
}

void HostScreen::sendClipboardChanged()
{
    sendRaw(int32BE(9));
}

void HostScreen::sendDiscardBlock(const QByteArray& bytes)
{
    sendRaw(packet(7, bytes));
}

void HostScreen::endSession()
{
    sendRaw(int32BE(5));
}

// The close is a queued item like any other, so whatever was queued before it is written first.
void HostScreen::closeChannel()
{
    queue(Outgoing{{}, {}, false, true});
}

void HostScreen::error(const QString& text)
{
    std::lock_guard lock(fMutex);
    fErrors.append(text);
}

// Writes the first value, status, document length and document, then reads the viewer's
// length-prefixed answer. Returns true just when that answer is complete; the failures while
// reading it are recorded as errors.
bool HostScreen::opening(ByteStream& stream)
{
    QByteArray bytes;
    qint32 first = 0;
    int cut = -1;
    {
        // The bytes are put together under the lock but written after it is released, so a slow
        // viewer does not block the setters.
        std::lock_guard lock(fMutex);
        const QByteArray document = fConfigDocument.value_or(fConfig.document());
        bytes = int32BE(fFirst) + int32BE(fStatus) + int64LE(fConfigLength.value_or(document.size())) + document;
        first = fFirst;
        cut = fOpeningCut;
    }
    if (cut >= 0) {
        // A Host that stops sending part of the way.
        stream.writeBytes(bytes.left(cut), kWriteMs);
        return false;
    }
    if (!stream.writeBytes(bytes, kWriteMs) || first != 1)
        return false;

    qint64 length = 0;
    QByteArray answer;
    if (!stream.readInt64LE(length, kReadMs)) {
        error(QStringLiteral("no configuration answer"));
        return false;
    }
    // The length is checked before reading, so a negative one or one above 1 MiB never reaches
    // readBytes.
    if (length < 0 || length > kMaxAnswer || !stream.readBytes(answer, length, kReadMs)) {
        error(QStringLiteral("configuration answer of length %1").arg(length));
        return false;
    }
    std::lock_guard lock(fMutex);
    fConfigAnswer = answer;
    ++fSessions;
    return true;
}

// Runs one session from opening to teardown. This thread does the writing after the opening while
// the reader thread does the reading; either side ending ends the session.
void HostScreen::serve(ByteStream& stream, const std::atomic<bool>& stop)
{
    if (!opening(stream)) {
        // After a failed opening the channel is not dropped at once, which leaves the viewer to
        // react and close it.
        waitForClose(stream, stop, kReadMs);
        return;
    }
    {
        std::lock_guard lock(fMutex);
        fOpen = true;
    }
    std::unique_ptr<HostDesktop> desktop;
    int frameMs = 0;
    {
        std::lock_guard lock(fMutex);
        if (fDesktopFps > 0 && fConfig.screenWidth > 0 && fConfig.screenHeight > 0) {
            desktop = std::make_unique<HostDesktop>(int(fConfig.screenWidth), int(fConfig.screenHeight), fDesktopVp8);
            // Whole milliseconds: 30 frames a second gives 33 ms, and a rate above 1000 gives 0, a
            // frame whenever the queue is empty.
            frameMs = 1000 / fDesktopFps;
        }
        fDesktopFrames = 0;
    }
    qint64 nextFrameAt = steadyMs();
    std::atomic<bool> readerDone{false};
    // The thread uses locals of this function by reference, so every way out of the loop below has
    // to reach the join.
    std::thread reader([&] {
        readViewer(stream, stop);
        readerDone = true;
        fChanged.notify_all();
    });

    for (;;) {
        Outgoing item;
        int pongsBefore = 0;
        {
            std::unique_lock lock(fMutex);
            // The 20 ms limit makes the loop look at the frame clock and at stop regularly, even
            // when nobody notifies.
            fChanged.wait_for(lock, std::chrono::milliseconds(20),
                              [&] { return !fQueue.empty() || stop || readerDone; });
            if (stop || readerDone)
                break;
            // Desktop frames are made just when the queue is empty, so queued messages go first.
            if (fQueue.empty() && desktop && steadyMs() >= nextFrameAt &&
                (fDesktopFrameLimit == 0 || fDesktopFrames < fDesktopFrameLimit)) {
                // This session's own desktop goes out on this session only,
                // also when several sessions run at once.
                lock.unlock();
                // The next time counts from now and not from the missed deadline, so a slow render
                // lowers the rate instead of causing a burst to catch up.
                nextFrameAt = steadyMs() + frameMs;
                // The lock has to be released here: zstd(), framePacket and seal each take fMutex
                // themselves and would deadlock if it were held.
                const QByteArray records = desktop->nextFrame(zstd());
                item = framePacket(records.isEmpty() ? QByteArray() : seal(records));
                lock.lock();
                ++fDesktopFrames;
            } else {
                if (fQueue.empty())
                    continue;
                item = std::move(fQueue.front());
                fQueue.pop_front();
            }
            // The counter is noted before the head is written, so an answer that arrives before
            // the wait below begins still counts. With 4 noted, the fifth pong releases the body.
            pongsBefore = fPongs;
        }
        if (item.close || !stream.writeBytes(item.head, kWriteMs))
            break;
        if (item.awaitAck) {
            bool acked = false;
            {
                std::unique_lock lock(fMutex);
                // The wait also ends on stop or when the reader finishes, so the counter is
                // compared once more to tell a real answer from those. After 5 seconds without
                // one, false is recorded and the body is sent anyway.
                acked = fChanged.wait_for(lock, std::chrono::milliseconds(kAckWaitMs),
                                          [&] { return fPongs > pongsBefore || stop || readerDone; }) &&
                        fPongs > pongsBefore;
                fFrameAcks.append(acked);
            }
            if (!stream.writeBytes(item.tail, kWriteMs))
                break;
        }
    }
    // Aborting the stream comes before the join so that a reader blocked on it can end.
    stream.abort();
    reader.join();
    std::lock_guard lock(fMutex);
    fOpen = false;
}

// Reads packets until the channel closes, a read fails or a packet makes no sense. Returning ends
// the whole session, because serve leaves its loop once the reader is done.
void HostScreen::readViewer(ByteStream& stream, const std::atomic<bool>& stop)
{
    while (!stop) {
        // Short waits let the loop notice stop; the peer's close is checked just when there is
        // nothing left to read, so data sent before it is still handled.
        if (!stream.waitReadable(100)) {
            if (stream.peerClosed())
                return;
            continue;
        }
        qint32 kind = 0;
        if (!readInt32BE(stream, kind, kReadMs))
            return;
        {
            std::lock_guard lock(fMutex);
            // The kind is recorded before its body is read, so packetKinds() also lists packets
            // that are then rejected.
            fPacketKinds.append(kind);
        }
        switch (kind) {
        case 3: {
            std::lock_guard lock(fMutex);
            ++fKeepAlives;
            break;
        }
        case 6: {
            qint32 value = 0;
            if (!readInt32BE(stream, value, kReadMs))
                return;
            std::lock_guard lock(fMutex);
            fSessionValues.append(value);
            break;
        }
        case 12: {
            {
                std::lock_guard lock(fMutex);
                ++fPongs;
            }
            fChanged.notify_all();
            break;
        }
        case 4:
        case 13:
        case 14: {
            qint32 length = 0;
            QByteArray body;
            if (!readInt32BE(stream, length, kReadMs))
                return;
            if (length < 0 || length > kMaxViewerPacket) {
                error(QStringLiteral("kind %1 with length %2").arg(kind).arg(length));
                return;
            }
            if (!stream.readBytes(body, length, kReadMs))
                return;
            if (kind == 4)
                handleEvents(body);
            else
                handleMessage(kind, body, stream);
            break;
        }
        default:
            // The size of an unknown packet cannot be known, so there is no way to find the start
            // of the next one.
            error(QStringLiteral("unknown packet kind %1").arg(kind));
            return;
        }
    }
}

// Decrypts, unpacks and splits one block into events, stores them as one entry and then calls the
// observer. A block of 40 bytes gives two events; one of 50 is refused as a whole because it is
// not a multiple of 20.
void HostScreen::handleEvents(const QByteArray& blob)
{
    QByteArray packed;
    QByteArray block;
    if (!aesBlobDecrypt(key(), blob, packed)) {
        error(QStringLiteral("event block does not decrypt"));
        return;
    }
    const bool ok = zstd() ? zstdDecompress(packed, block) : zlibDecompress(packed, block);
    if (!ok || block.size() % kEventBytes != 0) {
        error(QStringLiteral("event block does not decompress"));
        return;
    }
    QList<ViewerInputEvent> events;
    for (qsizetype at = 0; at < block.size(); at += kEventBytes) {
        const char* p = block.constData() + at;
        events.append(ViewerInputEvent{qFromLittleEndian<qint32>(p), qFromLittleEndian<qint32>(p + 4),
                                       qFromLittleEndian<qint32>(p + 8), qFromLittleEndian<qint32>(p + 12),
                                       qFromLittleEndian<qint32>(p + 16)});
    }
    std::function<void(const ViewerInputEvent&)> observer;
    {
        std::lock_guard lock(fMutex);
        fEventBlocks.append(events);
        // The observer is copied under the lock and called without it, so it can itself call
        // methods that take fMutex.
        observer = fEventObserver;
    }
    if (observer) {
        for (const ViewerInputEvent& event : events)
            observer(event);
    }
}

// Decrypts a message, reads it as XML or as a binary envelope, and stores it or hands it to a
// waiting clipboard request. Some kind 13 messages are also answered here, through the queue.
void HostScreen::handleMessage(qint32 kind, const QByteArray& blob, ByteStream&)
{
    QByteArray plain;
    WireMessage message;
    if (!aesBlobDecrypt(key(), blob, plain)) {
        error(QStringLiteral("kind %1 message does not decrypt").arg(kind));
        return;
    }
    // The binary envelope (the document and an attachment) is told apart by
    // its first bytes, so the XML reader never runs over a large attachment.
    HostFtpMessage enveloped;
    const bool isEnvelope = !plain.startsWith('<') && HostFtpMessage::decode(plain, enveloped) && enveloped.envelope;
    if (!isEnvelope && !WireMessage::fromXml(plain, message)) {
        error(QStringLiteral("kind %1 message does not read").arg(kind));
        return;
    }
    if (isEnvelope) {
        message.code = enveloped.code;
        message.stringParam = enveloped.stringParam;
        message.stringParam2 = enveloped.stringParam2;
        message.stringParam3 = enveloped.stringParam3;
        message.intParam = enveloped.intParam;
        message.int32Param = enveloped.int32Param;
        message.data = enveloped.data;
        message.attachment = enveloped.attachment;
    }
    int echo = -1;
    std::optional<WireMessage> clipboardAnswer;
    {
        std::lock_guard lock(fMutex);
        // Clipboard answers are filed by request number for takeClipboardAnswer and do not show up
        // in messages(). A second answer with the same number replaces the first if that was not
        // yet taken.
        if (kind == 13 && message.code == kClipboardAnswer) {
            fClipboardAnswers[message.int32Param] = message;
            fChanged.notify_all();
            return;
        }
        fMessages.append({kind, message});
        echo = fProbeEcho;
        if (kind == 13 && (message.code == kClipboardContent || message.code == kClipboardFiles)) {
            WireMessage answer;
            answer.code = message.code;
            answer.data = message.code == kClipboardContent ? fClipboardContent : fClipboardFiles;
            clipboardAnswer = answer;
            ++fClipboardAnswered;
        }
    }
    // Answers are sent after the block above has ended, because sendMessage takes fMutex.
    if (clipboardAnswer)
        sendMessage(*clipboardAnswer);
    if (kind == 13 && message.code == 1 && echo >= 0) {
        WireMessage answer;
        answer.code = 1;
        // The probe's own number is returned with the answer, so the viewer can pair the two.
        answer.intParam = message.intParam;
        answer.data = QByteArray(echo, 'p');
        sendMessage(answer);
    }
}

// ---- clipboard

void HostScreen::setClipboardContent(const QByteArray& document)
{
    std::lock_guard lock(fMutex);
    fClipboardContent = document;
}

void HostScreen::setClipboardFiles(const QByteArray& listText)
{
    std::lock_guard lock(fMutex);
    fClipboardFiles = listText;
}

// Builds a header line and then one line per path with type, size, modification time in seconds
// and the path, split by tabs. A directory "/tmp/a/" is listed as D with size 0 and path "/tmp/a";
// "/" alone keeps its slash.
QByteArray HostScreen::clipboardFileList(const QStringList& paths)
{
    QByteArray text = "XVMCLIPFILES 1\n";
    for (const QString& path : paths) {
        const QFileInfo info(path);
        const bool dir = info.isDir();
        QString clean = path;
        while (clean.size() > 1 && clean.endsWith(QLatin1Char('/')))
            clean.chop(1);
        text += (dir ? "D\t" : "F\t") + QByteArray::number(dir ? 0 : info.size()) + '\t' +
                QByteArray::number(info.lastModified().toSecsSinceEpoch()) + '\t' + clean.toUtf8() + '\n';
    }
    return text;
}

// Queues a request and returns its number, which is what takeClipboardAnswer needs to find the
// reply. The length is sent for operation "R" and ignored for others.
qint32 HostScreen::requestClipboardFile(const QString& operation, const QString& virtualPath, qint64 offset,
                                        qint64 length)
{
    WireMessage request;
    request.code = kClipboardRequest;
    request.stringParam = operation;
    request.stringParam2 = virtualPath;
    request.intParam = offset;
    if (operation == QLatin1String("R"))
        request.stringParam3 = QString::number(length);
    {
        std::lock_guard lock(fMutex);
        request.int32Param = fNextRequestId++;
    }
    sendMessage(request);
    return request.int32Param;
}

// Waits for the answer to one request and removes it, so taking the same number again waits for a
// new answer. On a timeout it returns false and leaves `answer` untouched.
bool HostScreen::takeClipboardAnswer(qint32 requestId, WireMessage& answer, int timeoutMs)
{
    std::unique_lock lock(fMutex);
    if (!fChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                           [&] { return fClipboardAnswers.count(requestId) > 0; }))
        return false;
    auto it = fClipboardAnswers.find(requestId);
    answer = std::move(it->second);
    fClipboardAnswers.erase(it);
    return true;
}

int HostScreen::clipboardRequestsAnswered() const { return locked(fClipboardAnswered); }

// ---- observations

template <typename T>
T HostScreen::locked(const T& member) const
{
    std::lock_guard lock(fMutex);
    return member;
}

int HostScreen::sessionsOpened() const { return locked(fSessions); }
int HostScreen::desktopFrames() const { return locked(fDesktopFrames); }
QByteArray HostScreen::configAnswer() const { return locked(fConfigAnswer); }
int HostScreen::keepAlives() const { return locked(fKeepAlives); }
QList<qint32> HostScreen::sessionValues() const { return locked(fSessionValues); }
int HostScreen::pongs() const { return locked(fPongs); }
QList<bool> HostScreen::frameAcks() const { return locked(fFrameAcks); }
QList<QList<ViewerInputEvent>> HostScreen::eventBlocks() const { return locked(fEventBlocks); }
QList<QPair<qint32, WireMessage>> HostScreen::messages() const { return locked(fMessages); }
QList<qint32> HostScreen::packetKinds() const { return locked(fPacketKinds); }
QStringList HostScreen::errors() const { return locked(fErrors); }
bool HostScreen::channelOpen() const { return locked(fOpen); }

// Joins the blocks in order of arrival, which loses the borders between them; eventBlocks() keeps
// those.
QList<ViewerInputEvent> HostScreen::events() const
{
    QList<ViewerInputEvent> all;
    for (const auto& block : eventBlocks())
        all += block;
    return all;
}

} // namespace xvmpeer
