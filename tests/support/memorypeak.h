#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

namespace xvmtest {

// The peak resident memory of the process is set back to what it uses now;
// false where the kernel does not allow it.
inline bool resetMemoryPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// The peak resident memory since the last reset (or since the start), in
// MiB; -1 where it cannot be read.
inline qint64 memoryPeakMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() / 1024;
    return -1;
}

} // namespace xvmtest
