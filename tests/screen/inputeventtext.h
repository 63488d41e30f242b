#pragma once

// Input events as text for a failing comparison: "{kind code x y 0xvalue}"
// each, for the viewer's events and the test Host's records alike.

#include <QList>
#include <QString>
#include <QStringList>

namespace xvmtest {

template <typename Event>
QString describeEvents(const QList<Event>& events)
{
    QStringList parts;
    for (const Event& e : events)
        parts << QStringLiteral("{%1 %2 %3 %4 0x%5}").arg(e.kind).arg(e.code).arg(e.x).arg(e.y).arg(e.value, 0, 16);
    return parts.join(QLatin1Char(' '));
}

} // namespace xvmtest
