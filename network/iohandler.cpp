/*
 * Converts integer fields between host and wire: the public helpers fix each field's width, and
 * two templates do the byte-order work over readData and writeData.
 */
#include "iohandler.h"

#include <QtEndian>

namespace network {

namespace {

template <typename T>
bool readInteger(TIOHandlerQt& io, T& value, bool bigEndian)
{
    QByteArray bytes;
    // The conversion below reads sizeof(T) raw bytes, so a short array must fail here, before
    // `value` is touched.
    if (!io.readData(qint64(sizeof(T)), bytes) || bytes.size() != qsizetype(sizeof(T)))
        return false;
    // Bytes 00 00 00 07 give 7 as big-endian, but 117440512 as little-endian.
    value = bigEndian ? qFromBigEndian<T>(bytes.constData()) : qFromLittleEndian<T>(bytes.constData());
    return true;
}

template <typename T>
bool writeInteger(TIOHandlerQt& io, T value, bool bigEndian)
{
    char bytes[sizeof(T)];
    if (bigEndian)
        qToBigEndian<T>(value, bytes);
    else
        qToLittleEndian<T>(value, bytes);
    // The field goes out in a single write, never byte by byte.
    return io.writeData(QByteArray(bytes, qsizetype(sizeof(T))));
}

} // namespace

bool TIOHandlerQt::readInt32(int& value, bool bigEndian)
{
    qint32 v = 0;
    if (!readInteger(*this, v, bigEndian))
        return false;
    value = v;
    return true;
}

bool TIOHandlerQt::readInt64(qint64& value, bool bigEndian)
{
    return readInteger(*this, value, bigEndian);
}

bool TIOHandlerQt::writeInt32(int value, bool bigEndian)
{
    // The explicit type fixes the field at four bytes; -1 becomes FF FF FF FF in either order.
    return writeInteger<qint32>(*this, value, bigEndian);
}

bool TIOHandlerQt::writeInt32(unsigned int value, bool bigEndian)
{
    return writeInteger<quint32>(*this, value, bigEndian);
}

bool TIOHandlerQt::writeInt64(qint64 value, bool bigEndian)
{
    return writeInteger<qint64>(*this, value, bigEndian);
}

bool TIOHandlerQt::writeSize64(qint64 value, bool bigEndian)
{
    return writeInt64(value, bigEndian);
}

} // namespace network
