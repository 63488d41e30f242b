#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace xvmtest {

// Collects the Qt messages written while it lives (GUI thread): every
// message in `messages`, the warnings also in `warnings`. The handler that
// was installed before comes back afterwards.
class WarningCapture
{
public:
    WarningCapture()
    {
        sCurrent = this;
        fPrevious = qInstallMessageHandler(handler);
    }
    ~WarningCapture()
    {
        qInstallMessageHandler(fPrevious);
        sCurrent = nullptr;
    }
    WarningCapture(const WarningCapture&) = delete;
    WarningCapture& operator=(const WarningCapture&) = delete;

    QStringList warnings;
    QStringList messages;

private:
    static void handler(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (!sCurrent)
            return;
        sCurrent->messages.append(message);
        if (type == QtWarningMsg)
            sCurrent->warnings.append(message);
    }
    static inline WarningCapture* sCurrent = nullptr;
    QtMessageHandler fPrevious = nullptr;
};

} // namespace xvmtest
