/*
 * Turns a MAC address text into a Wake-on-LAN packet and sends it over UDP. wake() turns blank
 * text away, and sendMagicPacket() builds the packet before it opens a socket, so a malformed MAC
 * sends nothing. The broadcast goes out ahead of the name lookup, so a slow lookup delays only the
 * unicast copies.
 */
#include "wol.h"

#include <QHostInfo>
#include <QUdpSocket>

namespace wol {

namespace {

constexpr int kMacBytes = 6;
constexpr int kMacRepeats = 16;

bool isHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

} // namespace

bool buildMagicPacket(const QString& mac, QByteArray& packet)
{
    // Separators and blanks between the digits go: colons, hyphens, spaces,
    // tabs and no-break spaces.
    QString digits = mac;
    digits.removeIf([](QChar c) {
        return c == u':' || c == u'-' || c == u' ' || c == u'\t' || c == QChar::Nbsp;
    });
    // "00:11:22:33:44:55" shrinks from 17 characters to the 12 needed here.
    if (digits.size() != 2 * kMacBytes)
        return false;
    // QByteArray::fromHex() skips characters that are not hex digits, so they are refused
    // beforehand.
    for (const QChar c : digits) {
        if (!isHexDigit(c))
            return false;
    }
    const QByteArray address = QByteArray::fromHex(digits.toLatin1());
    if (address.size() != kMacBytes)
        return false;
    // Six 0xFF bytes, then the address 16 times: 6 + 16 * 6 = 102 bytes.
    packet = QByteArray(kMacBytes, char(0xFF));
    packet.reserve(kMacBytes + kMacRepeats * kMacBytes);
    for (int i = 0; i < kMacRepeats; ++i)
        packet.append(address);
    return true;
}

QList<QHostAddress> unicastTargets(const QString& host)
{
    const QString trimmed = host.trimmed();
    if (trimmed.isEmpty())
        return {};
    QHostAddress target;
    QHostAddress literal;
    if (literal.setAddress(trimmed)) {
        // A literal IPv6 address has no IPv4 address to aim at.
        if (literal.protocol() == QAbstractSocket::IPv4Protocol)
            target = literal;
    } else {
        // Blocks until the lookup ends; a failed one yields no addresses and so leaves target
        // null.
        const QHostInfo info = QHostInfo::fromName(trimmed);
        for (const QHostAddress& a : info.addresses()) {
            if (a.protocol() == QAbstractSocket::IPv4Protocol) {
                target = a;
                break;
            }
        }
    }
    if (target.isNull())
        return {};
    const QHostAddress neighbour((target.toIPv4Address() & 0xFFFFFF00u) | 0xFFu);
    return {target, neighbour};
}

bool sendMagicPacket(const QString& mac, const QString& host, const TWolDestination& destination)
{
    QByteArray packet;
    if (!buildMagicPacket(mac, packet))
        return false;

    // Fire and forget: send errors are not examined.
    QUdpSocket socket;
    socket.writeDatagram(packet, destination.broadcast, destination.port);
    for (const QHostAddress& target : unicastTargets(host))
        socket.writeDatagram(packet, target, destination.port);
    socket.flush();
    socket.close();
    return true;
}

bool wake(const QString& host, const QString& mac, QString* usedMac, const TWolDestination& destination)
{
    if (mac.trimmed().isEmpty())
        return false;
    // Set before the MAC is checked, so it is filled even when the result is false for malformed
    // text.
    if (usedMac)
        *usedMac = mac;
    return sendMagicPacket(mac, host, destination);
}

} // namespace wol
