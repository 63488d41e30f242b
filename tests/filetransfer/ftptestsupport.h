#pragma once

// What the file-transfer task tests share: a question interface that answers
// from a script (and otherwise waits, as a person would, until the question
// is closed), and a test Host with a file-transfer side and the viewer's
// connection to it, logged on under a session both hold.

#include "filetransfer/ftptaskui.h"

#include "channelsupport.h"
#include "host_ftp.h"
#include "testconnections.h"
#include "testhost.h"

#include "addressbook/connection.h"
#include "network/transportcontext.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QWaitCondition>

#include <atomic>
#include <deque>
#include <memory>

namespace xvmtest {

class ScriptedUi : public IFtpTaskUi
{
public:
    struct Question
    {
        QString title;
        QString text;
        ftpui::TFtpDialogKind kind;
    };

    // The next questions get these answers, in order; a question without an
    // answer waits until cancelPendingQuestion (then answers Cancel).
    void answerNext(qint32 answer);
    // Every question gets this answer (0: none).
    void answerAlways(qint32 answer);
    QList<Question> questions() const;
    QList<QString> infos() const;
    // A question is waiting for an answer.
    bool waiting() const { return fWaiting; }

    qint32 askUser(const QString& title, const QString& text, ftpui::TFtpDialogKind kind) override;
    void showInfo(const QString& title, const QString& text) override;
    void cancelPendingQuestion() override;
    QObject* uiContext() override { return &fContext; }

private:
    QObject fContext;
    mutable QMutex fMutex;
    QWaitCondition fWake;
    std::deque<qint32> fAnswers;
    qint32 fAlways = 0;
    bool fCancel = false;
    std::atomic<bool> fWaiting{false};
    QList<Question> fQuestions;
    QList<QString> fInfos;
};

// Bytes of a fixed pseudo-random pattern, different for each seed.
QByteArray pattern(qint64 size, quint32 seed);
// Writes the file anew, with missing parent folders; a failure fails the
// test.
void writeFile(const QString& path, const QByteArray& bytes);

// The test Host with its file-transfer side serving a temporary folder, and
// a listed connection to it whose Host has `version`.
class FtpHostFixture
{
public:
    explicit FtpHostFixture(qint32 version = xvmpeer::HostFileTransfer::CurrentVersion);
    ~FtpHostFixture();
    FtpHostFixture(const FtpHostFixture&) = delete;
    FtpHostFixture& operator=(const FtpHostFixture&) = delete;

    // The Host and the connection take this version from now on.
    void setVersion(qint32 version);
    QString connectionId() const { return connection->fRuntimeId; }
    // Every hold on the connection has been released.
    bool released() const { return held->holdCount() == 0; }

    std::unique_ptr<LogCapture> log;
    std::unique_ptr<TTransportContextManager> contexts;
    std::unique_ptr<Session> session;
    std::unique_ptr<xvmpeer::TestHost> host;
    std::unique_ptr<xvmpeer::HostFileTransfer> files;
    std::unique_ptr<TConnection> connection;
    std::unique_ptr<TestConnections> held;
};

} // namespace xvmtest
