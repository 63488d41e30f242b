#pragma once

#include "iohandler.h"

#include "core/message.h"

#include <QString>
#include <QStringList>
#include <QThread>

#include <memory>

namespace network {
class TSocketStopper;
}

// Where the Internet-ID relay is reached for connections that name no server
// of their own: the built-in ID server on its port, and the port tried when
// that one does not answer. Process-wide; tests point them at loopback.
struct TRelayEndpoints
{
    QString server;
    int port = 5655;
    int fallbackPort = 443;

    static TRelayEndpoints current();
    static void setCurrent(const TRelayEndpoints& endpoints);
    // The built-in values: GlobalConst::IdServerAddress, 5655 and 443.
    static TRelayEndpoints builtIn();
};

// The pieces of the relay handshake that read what an ID server or a Host
// sends. Each reads from a blocking byte stream and checks every length
// before it reads or allocates.
class TRelayWire
{
public:
    // Reply lengths of the ID server, and the longest address list.
    static constexpr qint64 MinReplyBytes = 1;
    static constexpr qint64 MaxReplyBytes = 1048576;
    static constexpr qint32 MaxAddressListBytes = 1048576;
    static constexpr qint32 RedirectCode = 7;

    enum class TReplyResult {
        Ok,
        BadLength, // no length, or outside 1..1048576
        BadBody    // the bytes did not arrive or are no message
    };

    // int64 little-endian length, then a message record.
    static TReplyResult readReply(network::TIOHandlerQt& io, TMyMessage& message);

    enum class TListResult {
        Ok,
        NoAnswer,  // the length did not arrive
        BadLength, // negative or above 1048576
        BadBody,   // the bytes did not arrive
        TooMany    // more addresses than the viewer accepts
    };

    // int32 big-endian length, then UTF-16 lines. Blank lines and repeats are
    // dropped, the rest trimmed.
    static TListResult readAddressList(network::TIOHandlerQt& io, QStringList& addresses);

    // The addresses to probe: the list, then the extra candidate when it is
    // not listed yet, at most maxProbes of them; a cut list keeps the extra
    // candidate (in its last place when the cap would drop it).
    static QStringList planProbes(const QStringList& addresses, const QString& extraCandidate, int maxProbes);

    enum class TAnswerResult {
        Relay,     // the Host names no address: stay on the relay
        Direct,    // an address to switch to
        Failed,    // the answer did not arrive
        TooLong    // longer than the viewer accepts
    };

    // int32 big-endian n, then n bytes of UTF-16 when n is above 0.
    static TAnswerResult readDirectAnswer(network::TIOHandlerQt& io, QString& address);

    // A transport secret as the hello carries it: enclosed in double quotes,
    // with inner quotes doubled, when it holds a blank, a comma or a quote.
    static QString quoteSecret(const QString& secret);

    static int maxAddresses();
    static int maxProbes();
};

// Announces the viewer to a Host at one of its addresses (channel mode 22),
// so that the Host can tell which of its addresses the viewer reaches. Reads
// nothing back; failures are silent.
class TCheckDirectIpThread : public QThread
{
    Q_OBJECT

public:
    static constexpr int ConnectTimeoutMs = 1500;
    static constexpr int ReadTimeoutMs = 2000;
    static constexpr int LingerMs = 500;

    // The probe's socket is stopped with `stopper` (the channel's), when one is given.
    TCheckDirectIpThread(const QString& address, const QString& viewerId, int port,
                         std::shared_ptr<network::TSocketStopper> stopper = {});

    QString fAddress;
    QString fViewerId;
    qint32 fPort = 0;
    std::shared_ptr<network::TSocketStopper> fStopper;

protected:
    void run() override;
};
