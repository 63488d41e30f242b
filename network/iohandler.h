#pragma once

#include <QByteArray>
#include <QString>

namespace network {

// The blocking byte stream that transports and handshakes talk to. Reads
// return exactly the requested number of bytes or fail; writes send all
// bytes or fail. The integer helpers take the byte order of the field on the
// wire: true for big-endian, false for little-endian.
//
// Objects are always deleted through their concrete class, so the destructor
// is protected and not virtual.
class TIOHandlerQt
{
public:
    virtual bool readData(qint64 n, QByteArray& out) = 0;
    virtual bool writeData(const QByteArray& data) = 0;
    virtual bool connected() = 0;
    virtual bool checkForDataOnSource(int ms) = 0;
    virtual QString peerIp() = 0;

    // On failure `value` is left unchanged.
    bool readInt32(int& value, bool bigEndian);
    bool readInt64(qint64& value, bool bigEndian);
    bool writeInt32(int value, bool bigEndian);
    bool writeInt32(unsigned int value, bool bigEndian);
    bool writeInt64(qint64 value, bool bigEndian);
    bool writeSize64(qint64 value, bool bigEndian);

protected:
    TIOHandlerQt() = default;
    ~TIOHandlerQt() = default;
    TIOHandlerQt(const TIOHandlerQt&) = default;
    TIOHandlerQt& operator=(const TIOHandlerQt&) = default;
};

} // namespace network
