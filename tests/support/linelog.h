#pragma once

#include "core/universallog.h"

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>

namespace xvmtest {

// An event log that keeps every line as "<level number> <text>", for tests
// to read back; safe to write from any thread.
class LineLog : public TUniversalLog
{
public:
    void log(QString text, TLogLevel level) override
    {
        QMutexLocker lock(&fMutex);
        fLines.append(QString::number(int(level)) + QLatin1Char(' ') + text);
    }
    QStringList lines()
    {
        QMutexLocker lock(&fMutex);
        return fLines;
    }
    bool contains(const QString& part)
    {
        QMutexLocker lock(&fMutex);
        for (const QString& line : std::as_const(fLines))
            if (line.contains(part))
                return true;
        return false;
    }
    void clear()
    {
        QMutexLocker lock(&fMutex);
        fLines.clear();
    }

private:
    QMutex fMutex;
    QStringList fLines;
};

} // namespace xvmtest
