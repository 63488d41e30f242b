#pragma once

#include <QString>
#include <QThread>

// Tells a Host on a channel of its own (mode 21) that this viewer's logon
// there is over.
class TLogoffThread : public QThread
{
    Q_OBJECT

public:
    static constexpr int ChannelMode = 21;
    static constexpr qint32 AnswerMinHostVersion = 68001;

    explicit TLogoffThread(const QString& runtimeId);

    QString fConnectionId;

protected:
    void run() override;
};
