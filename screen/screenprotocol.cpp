/*
 * Converts the screen channel's records between structs and their wire form. Frame headers and
 * input events are copied field by field at fixed little-endian offsets, so neither struct padding
 * nor the machine's byte order reaches the wire. The session configuration travels as named XML
 * nodes instead, with 0 or false as the fallback in reading. Each writer has a matching reader
 * that uses the same offsets or node names, so the two must be changed together.
 */
#include "screenprotocol.h"

#include "core/version.h"

#include <QtEndian>

#include <cstring>

TScreenFeatures TScreenFeatures::decide(const TVersion& viewer, const TVersion& host)
{
    TScreenFeatures f;
    // Both ends must support a feature: one older side turns it off for the whole channel.
    f.zstd = viewer.isZstdSupported() && host.isZstdSupported();
    f.vpx = viewer.isVpxSupported() && host.isVpxSupported();
    return f;
}

namespace base {

TSendRecord TSendRecord::fromBytes(const char* data, qsizetype available)
{
    // The zeroed buffer makes a short header readable. With 10 bytes available, reserved0 and
    // length are complete, rect.left gets its low two bytes and all later fields are 0. With 0 or
    // fewer bytes, data is not touched.
    char raw[Size] = {};
    if (available > 0)
        std::memcpy(raw, data, size_t(qMin<qsizetype>(available, Size)));
    TSendRecord r;
    r.reserved0 = qFromLittleEndian<qint32>(raw + 0);
    r.length = qFromLittleEndian<qint32>(raw + 4);
    r.rect.left = qFromLittleEndian<qint32>(raw + 8);
    r.rect.top = qFromLittleEndian<qint32>(raw + 12);
    r.rect.right = qFromLittleEndian<qint32>(raw + 16);
    r.rect.bottom = qFromLittleEndian<qint32>(raw + 20);
    r.width = qFromLittleEndian<quint16>(raw + 24);
    r.height = qFromLittleEndian<quint16>(raw + 26);
    r.cursorSize = qFromLittleEndian<qint32>(raw + 28);
    r.reserved32 = qFromLittleEndian<quint16>(raw + 32);
    r.kind = quint8(raw[34]);
    r.reserved35 = quint8(raw[35]);
    return r;
}

// The reserved fields are written too, so a full 36-byte header passed through fromBytes comes
// back byte for byte.
QByteArray TSendRecord::toBytes() const
{
    QByteArray out(Size, '\0');
    char* raw = out.data();
    qToLittleEndian<qint32>(reserved0, raw + 0);
    qToLittleEndian<qint32>(length, raw + 4);
    qToLittleEndian<qint32>(rect.left, raw + 8);
    qToLittleEndian<qint32>(rect.top, raw + 12);
    qToLittleEndian<qint32>(rect.right, raw + 16);
    qToLittleEndian<qint32>(rect.bottom, raw + 20);
    qToLittleEndian<quint16>(width, raw + 24);
    qToLittleEndian<quint16>(height, raw + 26);
    qToLittleEndian<qint32>(cursorSize, raw + 28);
    qToLittleEndian<quint16>(reserved32, raw + 32);
    raw[34] = char(kind);
    raw[35] = char(reserved35);
    return out;
}

void TMyInputEvent::appendTo(QByteArray& block) const
{
    // Left uninitialized because the five fields fill all 20 bytes; a further field needs a larger
    // Size.
    char raw[Size];
    qToLittleEndian<qint32>(kind, raw + 0);
    qToLittleEndian<qint32>(code, raw + 4);
    qToLittleEndian<qint32>(x, raw + 8);
    qToLittleEndian<qint32>(y, raw + 12);
    qToLittleEndian<qint32>(value, raw + 16);
    // Appending lets one block collect many events: in a block that started empty, event n begins
    // at byte n * 20.
    block.append(raw, Size);
}

// No length is passed, so a caller walking a block must stop when fewer than 20 bytes remain: in
// 50 bytes, events can be read at 0 and 20, but not at 40.
TMyInputEvent TMyInputEvent::fromBytes(const char* data)
{
    TMyInputEvent e;
    e.kind = qFromLittleEndian<qint32>(data + 0);
    e.code = qFromLittleEndian<qint32>(data + 4);
    e.x = qFromLittleEndian<qint32>(data + 8);
    e.y = qFromLittleEndian<qint32>(data + 12);
    e.value = qFromLittleEndian<qint32>(data + 16);
    return e;
}

TXmlRspConfigMsg::TXmlRspConfigMsg()
{
    XmlRootName = QStringLiteral("rsp_config_msg");
}

void TXmlRspConfigMsg::serializeToNode(QDomElement& node)
{
    writeInt32NodeValue(node, QStringLiteral("pixel_format"), pixel_format);
    writeInt32NodeValue(node, QStringLiteral("cpu_usage"), cpu_usage);
    writeInt32NodeValue(node, QStringLiteral("fps"), fps);
    writeUInt32NodeValue(node, QStringLiteral("flags"), flags);
    writeBoolNodeValue(node, QStringLiteral("use_caching"), use_caching);
    writeBoolNodeValue(node, QStringLiteral("need_cursor_image"), need_cursor_image);
    writeInt64NodeValue(node, QStringLiteral("terminal_session_id"), terminal_session_id);
    writeInt64NodeValue(node, QStringLiteral("const_terminal_session_id"), const_terminal_session_id);
    writeUInt32NodeValue(node, QStringLiteral("screen_width"), screen_width);
    writeUInt32NodeValue(node, QStringLiteral("screen_height"), screen_height);
    writeUInt32NodeValue(node, QStringLiteral("codec_type"), codec_type);
    writeUInt32NodeValue(node, QStringLiteral("codec_quality"), codec_quality);
}

// Assigns every field, so a reused record keeps nothing from an earlier document.
void TXmlRspConfigMsg::unSerializeFromNode(QDomElement& node)
{
    // Only the low eight bits are kept: 288 in the document becomes 32.
    pixel_format = quint8(readInt32NodeValue(node, QStringLiteral("pixel_format"), 0));
    cpu_usage = readInt32NodeValue(node, QStringLiteral("cpu_usage"), 0);
    fps = readInt32NodeValue(node, QStringLiteral("fps"), 0);
    flags = readUInt32NodeValue(node, QStringLiteral("flags"), 0);
    use_caching = readBoolNodeValue(node, QStringLiteral("use_caching"), false);
    need_cursor_image = readBoolNodeValue(node, QStringLiteral("need_cursor_image"), false);
    terminal_session_id = readInt64NodeValue(node, QStringLiteral("terminal_session_id"), 0);
    const_terminal_session_id = readInt64NodeValue(node, QStringLiteral("const_terminal_session_id"), 0);
    // Unsigned, so a size above the int range stays positive when the opening exchange widens it
    // to qint64, and the bounds check there refuses it.
    screen_width = readUInt32NodeValue(node, QStringLiteral("screen_width"), 0);
    screen_height = readUInt32NodeValue(node, QStringLiteral("screen_height"), 0);
    codec_type = readUInt32NodeValue(node, QStringLiteral("codec_type"), 0);
    codec_quality = readUInt32NodeValue(node, QStringLiteral("codec_quality"), 0);
}

} // namespace base
