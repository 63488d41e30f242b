/*
 * Serves reads from a position in the input buffer and collects writes in another; a read past the
 * end or a write over the limit disconnects both directions.
 */
#include "memoryiohandler.h"

namespace network {

TMemoryIOHandler::TMemoryIOHandler(QByteArray input, QString peer)
    : fInput(std::move(input)), fPeer(std::move(peer))
{
}

bool TMemoryIOHandler::readData(qint64 n, QByteArray& out)
{
    if (!fConnected || n <= 0)
        return false;
    // With 6 bytes left, asking for 7 discards those 6 and leaves out untouched.
    if (n > inputLeft()) {
        fReadPos = fInput.size();
        fConnected = false;
        return false;
    }
    out = fInput.mid(fReadPos, qsizetype(n));
    fReadPos += qsizetype(n);
    return true;
}

bool TMemoryIOHandler::writeData(const QByteArray& data)
{
    if (!fConnected || data.isEmpty())
        return false;
    // A write is kept whole or not at all: with limit 10 and 8 written, 2 more fit, 3 disconnect.
    if (fWriteLimit >= 0 && fWritten.size() + data.size() > fWriteLimit) {
        fConnected = false;
        return false;
    }
    fWritten.append(data);
    return true;
}

bool TMemoryIOHandler::checkForDataOnSource(int)
{
    return fConnected && inputLeft() > 0;
}

} // namespace network
