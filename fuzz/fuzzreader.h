#pragma once

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <cstddef>
#include <cstdint>

// The values of a fuzz input taken one after another: integers
// little-endian, and anything cut short at the input's end reads as 0 (or
// as fewer bytes).
class FuzzReader
{
public:
    FuzzReader(const uint8_t* data, size_t size) : fData(data), fSize(size) {}
    bool atEnd() const { return fAt >= fSize; }
    template <typename T>
    T take()
    {
        uint8_t bytes[sizeof(T)] = {};
        for (size_t i = 0; i < sizeof(T) && fAt < fSize; ++i)
            bytes[i] = fData[fAt++];
        return qFromLittleEndian<T>(bytes);
    }
    QByteArray bytes(size_t count)
    {
        const size_t n = std::min(count, fSize - std::min(fAt, fSize));
        QByteArray out(reinterpret_cast<const char*>(fData + fAt), qsizetype(n));
        fAt += n;
        return out;
    }

    // A length (16 bits, at most `budget`, which it uses up), a length byte
    // and that many bytes, repeated to the first length: large input from a
    // short one. Empty when the repeated bytes are.
    QByteArray repeatedBytes(int& budget)
    {
        const int length = std::min<int>(take<quint16>(), budget);
        budget -= length;
        const QByteArray unit = bytes(take<uint8_t>());
        if (unit.isEmpty())
            return QByteArray();
        return unit.repeated(length / unit.size() + 1).left(length);
    }

private:
    const uint8_t* fData;
    size_t fSize;
    size_t fAt = 0;
};
