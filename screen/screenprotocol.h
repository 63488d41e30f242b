#pragma once

// The screen channel's wire format: packet kinds in both directions, the
// Host-version thresholds, the end states of the screen threads, the frame
// record header, the input event and the session configuration record.
//
// Byte order: packet kinds, payload lengths and the kind-6 value are int32
// big-endian; the two lengths of the opening exchange are int64
// little-endian; frame records and input events are little-endian.

#include "geometry.h"

#include "core/xmlbase.h"

#include <QByteArray>
#include <QPoint>
#include <QRect>

class TVersion;

class TScreenProtocol
{
public:
    // Packets from the Host; each starts with its int32 kind.
    enum THostPacket : qint32 {
        HostFrame = 2,            // int32 length, encrypted frame records
        HostEnd = 5,              // the Host ends the session
        HostDiscard = 7,          // int32 length, bytes read and dropped
        HostClipboardChanged = 9, // no body
        HostMonitorList = 11,     // int32 length, monitor-list document
        HostPing = 12,            // no body; answered with kind 12
        HostMessage = 13,         // int32 length, a message for the first manager
        HostAuxMessage = 14       // int32 length, a message for the second manager
    };
    // Packets from the viewer.
    enum TViewerPacket : qint32 {
        ViewerKeepAlive = 3,
        ViewerInputEvents = 4, // int32 length, encrypted compressed event block
        ViewerSessionValue = 6, // int32 value 0, once per session
        ViewerPong = 12,       // ping answer and, for old Hosts, frame acknowledgement
        ViewerMessage = 13,
        ViewerAuxMessage = 14
    };

    // Host versions at which the protocol changes.
    static constexpr qint32 FrameAckBelowVersion = 68002;
    static constexpr qint32 EncryptedDocumentsFromVersion = 69110;
    static constexpr qint32 ViewerMessagesFromVersion = 70140;

    // The Host wants a kind-12 packet before the payload of each frame
    // packet of positive length.
    static bool hostWantsFrameAck(qint32 hostVersion) { return hostVersion < FrameAckBelowVersion; }
    // Monitor lists and kind-13 messages from the Host are encrypted.
    static bool hostEncryptsDocuments(qint32 hostVersion) { return hostVersion >= EncryptedDocumentsFromVersion; }
    // The Host takes kind-13 and kind-14 messages from the viewer.
    static bool hostTakesMessages(qint32 hostVersion) { return hostVersion >= ViewerMessagesFromVersion; }

    // The Host's clipboard content, file list, change notice and file
    // request: taken only from encrypted messages.
    static bool isClipboardMessage(qint32 code)
    {
        return code == MsgClipboardContent || code == MsgHostClipboardChanged || code == MsgClipboardFileList ||
               code == MsgClipboardFilesRequest;
    }

    // How a screen thread ended (0 when nothing was recorded).
    enum TEndState : qint32 {
        EndNone = 0,
        EndHostStatus = 1,    // the Host's status 1 in the opening exchange
        EndLogon = 2,         // not logged on, the channel's logon check failed, or status 2
        EndCompression = 3,   // a bitmap did not decompress or an event block did not compress
        EndBadFrame = 4,      // a frame record was bad or not accepted
        EndInputOutput = 6,   // connecting, reading or writing failed
        EndEncryption = 8     // decrypting a Host packet or encrypting a viewer packet failed
    };

    // Message codes on kind 13.
    enum TMessageCode : qint32 {
        MsgThroughputProbe = 1,     // viewer: int_param = tick count; Host echo: + data
        MsgTerminalSessions = 4,    // Host: data = terminal-session list document
        MsgClipboardContent = 6,    // viewer: request; Host: data = clipboard document
        MsgClipboardSet = 7,        // viewer: data = the local clipboard document
        MsgHostClipboardChanged = 8, // made from a kind-9 packet, never on the wire
        MsgClipboardFileList = 9,   // viewer: request; Host: data = file list
        MsgClipboardFilesAnnounce = 10,
        MsgClipboardFilesRequest = 11 // Host: goes to the files-request handler
    };

    // The input event the screen thread makes from a throughput probe.
    static constexpr qint32 LinkSpeedEventKind = 14;
    static constexpr int SlowLinkBytesPerSecond = 150000;

    static constexpr int ZstdLevel = 3;
    static constexpr int ZlibLevel = -1;
};

// The protocol features of one channel, decided once from the two version
// records: zstd for bitmaps and event blocks (zlib streams otherwise), and
// whether VP8 frame records are accepted.
struct TScreenFeatures
{
    bool zstd = false;
    bool vpx = false;

    static TScreenFeatures decide(const TVersion& viewer, const TVersion& host);
};

namespace base {

// A rectangle of the Host screen as it travels: right and bottom exclusive.
struct TVclRect
{
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;

    // Right and bottom minus one, as QRect counts them (wrapping at the
    // int32 limits instead of overflowing).
    QRect toQRect() const { return TGeometryQtHelper::rectToQRect(toRect()); }
    TRect toRect() const { return {left, top, right, bottom}; }
};

// The 36-byte header in front of every frame record:
//   0  int32   not read
//   4  int32   length of the payload after the header
//   8  4 int32 rectangle; for cursor records hot-spot x, y, cursor left, top
//   24 uint16  Host screen width; move: source x; cursor: cursor code
//   26 uint16  Host screen height; move: source y
//   28 int32   cursor size in pixels (cursor records)
//   32 uint16  not read
//   34 uint8   record kind
//   35 uint8   not read
struct TSendRecord
{
    static constexpr int Size = 36;

    // Record kinds.
    enum TKind : quint8 {
        KindBitmap = 0,
        KindBitmap6 = 6,
        KindBitmap7 = 7,
        KindCursor = 10,
        KindBlackout = 11,
        KindMove = 12,
        KindJpeg = 14,
        KindVp8 = 15
    };
    // Cursor codes that carry no image.
    static constexpr quint16 CursorPositionOnly = 777;
    static constexpr quint16 CursorNoShape = 888;

    qint32 reserved0 = 0;
    qint32 length = 0;
    TVclRect rect;
    quint16 width = 0;
    quint16 height = 0;
    qint32 cursorSize = 0;
    quint16 reserved32 = 0;
    quint8 kind = 0;
    quint8 reserved35 = 0;

    // From `available` bytes at `data`; missing bytes read as 0.
    static TSendRecord fromBytes(const char* data, qsizetype available);
    QByteArray toBytes() const;

    bool isBitmap() const { return kind == KindBitmap || kind == KindBitmap6 || kind == KindBitmap7; }
    bool isImage() const { return isBitmap() || kind == KindJpeg; }
    // Move records: the top-left corner of the area to copy.
    QPoint source() const { return QPoint(width, height); }
    // Cursor records.
    quint16 cursorCode() const { return width; }
    QPoint hotSpot() const { return QPoint(rect.left, rect.top); }
    QPoint cursorPosition() const { return QPoint(rect.right, rect.bottom); }
};

// One input event: five int32 fields, little-endian, 20 bytes on the wire.
struct TMyInputEvent
{
    static constexpr int Size = 20;

    qint32 kind = 0;
    qint32 code = 0;
    qint32 x = 0;
    qint32 y = 0;
    qint32 value = 0;

    void appendTo(QByteArray& block) const;
    // From exactly Size bytes at `data`.
    static TMyInputEvent fromBytes(const char* data);
};

// The session configuration ("rsp_config_msg"): the Host sends its own, the
// viewer answers with the same record, some fields set from the connection
// and the rest echoed. Every field defaults to 0 or false.
class TXmlRspConfigMsg : public TMyXmlBase
{
public:
    TXmlRspConfigMsg();

    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;

    quint8 pixel_format = 0; // bits per pixel; an int32 in the document
    qint32 cpu_usage = 0;
    qint32 fps = 0;
    quint32 flags = 0;
    bool use_caching = false;
    bool need_cursor_image = false;
    qint64 terminal_session_id = 0;
    qint64 const_terminal_session_id = 0;
    quint32 screen_width = 0;
    quint32 screen_height = 0;
    quint32 codec_type = 0;
    quint32 codec_quality = 0;
};

} // namespace base
