// What an ID server and a Host send during the relay handshake, from a
// memory byte stream: the two replies, the address list and the direct
// answer in the order the handshake reads them, and each reader once more on
// the whole input. Lengths must be checked before anything is read or
// allocated, and the results must stay within the viewer's limits.
#include "network/internetrelay.h"

#include "memoryiohandler.h"

#include <QByteArray>

#include <cstdint>

namespace {

void checkList(const QStringList& addresses)
{
    if (addresses.size() > TRelayWire::maxAddresses())
        __builtin_trap();
    for (const QString& a : addresses)
        if (a.isEmpty() || a != a.trimmed())
            __builtin_trap();
    const QStringList plan = TRelayWire::planProbes(addresses, QStringLiteral("10.0.0.1"), TRelayWire::maxProbes());
    if (plan.size() > TRelayWire::maxProbes())
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        network::TMemoryIOHandler io(input);
        TMyMessage first;
        TMyMessage second;
        QStringList addresses;
        QString direct;
        if (TRelayWire::readReply(io, first) == TRelayWire::TReplyResult::Ok &&
            TRelayWire::readReply(io, second) == TRelayWire::TReplyResult::Ok &&
            TRelayWire::readAddressList(io, addresses) == TRelayWire::TListResult::Ok) {
            checkList(addresses);
            TRelayWire::readDirectAnswer(io, direct);
        }
    }
    {
        network::TMemoryIOHandler io(input);
        QStringList addresses;
        if (TRelayWire::readAddressList(io, addresses) == TRelayWire::TListResult::Ok)
            checkList(addresses);
        else if (!addresses.isEmpty())
            __builtin_trap();
    }
    {
        network::TMemoryIOHandler io(input);
        QString direct;
        const TRelayWire::TAnswerResult r = TRelayWire::readDirectAnswer(io, direct);
        if ((r == TRelayWire::TAnswerResult::Direct) == direct.isEmpty())
            __builtin_trap();
    }
    return 0;
}
