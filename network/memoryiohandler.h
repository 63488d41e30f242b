#pragma once

#include "iohandler.h"

#include <QByteArray>

namespace network {

// A byte stream over memory: reads hand out the given bytes in order and
// fail once they are used up; writes are collected. Lets the transports'
// decoders run on fixed bytes (tests, fuzzing) without sockets or threads.
class TMemoryIOHandler : public TIOHandlerQt
{
public:
    explicit TMemoryIOHandler(QByteArray input = {}) : fInput(std::move(input)) {}

    bool readData(qint64 n, QByteArray& out) override
    {
        // Checked before anything is allocated for the announced count.
        if (n <= 0 || n > fInput.size() - fPos)
            return false;
        out = fInput.mid(fPos, qsizetype(n));
        fPos += qsizetype(n);
        return true;
    }
    bool writeData(QByteArray data) override
    {
        if (data.isEmpty())
            return false;
        fOutput.append(data);
        return true;
    }
    bool connected() override { return fPos < fInput.size(); }
    bool checkForDataOnSource(int) override { return fPos < fInput.size(); }
    QString peerIp() override { return QString(); }

    const QByteArray& written() const { return fOutput; }
    qsizetype remaining() const { return fInput.size() - fPos; }

private:
    QByteArray fInput;
    qsizetype fPos = 0;
    QByteArray fOutput;
};

} // namespace network
