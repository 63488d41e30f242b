#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>

namespace wol {

// Where the magic packets go. The defaults are the real ones; tests point
// them at loopback.
struct TWolDestination
{
    QHostAddress broadcast = QHostAddress(QHostAddress::Broadcast);
    quint16 port = 9;
};

// The 102-byte magic packet for a MAC address written with ":", "-" or blanks
// (spaces, tabs, no-break spaces) between or around the digits, or none; false
// when the text is not 6 bytes of hex.
bool buildMagicPacket(const QString& mac, QByteArray& packet);

// The addresses a packet for host goes to after the broadcast: the host's
// IPv4 address and the same address ending in .255. Empty when the host has
// no IPv4 address. Looks names up, blocking the caller.
QList<QHostAddress> unicastTargets(const QString& host);

// Sends the magic packet to the broadcast address and, when host has an
// IPv4 address, to that address and to its .255 neighbour. True when the MAC
// was valid; delivery is not known.
bool sendMagicPacket(const QString& mac, const QString& host,
                     const TWolDestination& destination = TWolDestination());

// False without sending when mac is blank. Otherwise usedMac (when given)
// receives mac as passed, and the result is that of sendMagicPacket.
bool wake(const QString& host, const QString& mac, QString* usedMac,
          const TWolDestination& destination = TWolDestination());

} // namespace wol
