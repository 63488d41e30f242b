/*
 * Holds an in-memory buffer to a byte budget shared by reads and writes: the call that reaches it
 * is cut short, later ones return -1.
 */
#include "faildevice.h"

namespace xvmtest {

FailDevice::FailDevice(qint64 failAfter, QObject* parent)
    : QBuffer(parent), fFailAfter(failAfter)
{
}

qint64 FailDevice::readData(char* data, qint64 len)
{
    const qint64 room = fFailAfter - fPassed;
    if (room <= 0)
        return -1;
    // With 10 bytes allowed and 8 passed, a request for 5 yields at most 2.
    const qint64 n = QBuffer::readData(data, qMin(len, room));
    if (n > 0)
        fPassed += n;
    return n;
}

qint64 FailDevice::writeData(const char* data, qint64 len)
{
    const qint64 room = fFailAfter - fPassed;
    if (room <= 0)
        return -1;
    const qint64 n = QBuffer::writeData(data, qMin(len, room));
    if (n > 0)
        fPassed += n;
    return n;
}

} // namespace xvmtest
