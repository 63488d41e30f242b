/*
 * Supplies the file-transfer tests with repeatable bytes, a question interface that answers from a
 * script, and a running Host with a connection to it. The script's state lies behind one mutex, so
 * a task can block in a question while another thread reads what was asked or cancels it. The
 * fixture publishes its context manager globally before making the connection, and takes
 * everything down so that holds on the connection end first and the manager goes after the
 * connection.
 */
#include "ftptestsupport.h"

#include "core/globalviewer.h"
#include "core/version.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QThread>

namespace xvmtest {

QByteArray pattern(qint64 size, quint32 seed)
{
    QByteArray out(size, Qt::Uninitialized);
    quint32 x = seed * 2654435761u + 1;
    // Each byte is the top eight bits of the next 32-bit state, which wraps on overflow, so equal
    // seeds repeat exactly.
    for (qint64 i = 0; i < size; ++i) {
        x = x * 1664525u + 1013904223u;
        out[i] = char(x >> 24);
    }
    return out;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

void ScriptedUi::answerNext(qint32 answer)
{
    QMutexLocker lock(&fMutex);
    fAnswers.push_back(answer);
}

void ScriptedUi::answerAlways(qint32 answer)
{
    QMutexLocker lock(&fMutex);
    fAlways = answer;
}

QList<ScriptedUi::Question> ScriptedUi::questions() const
{
    QMutexLocker lock(&fMutex);
    return fQuestions;
}

QList<QString> ScriptedUi::infos() const
{
    QMutexLocker lock(&fMutex);
    return fInfos;
}

qint32 ScriptedUi::askUser(const QString& title, const QString& text, ftpui::TFtpDialogKind kind)
{
    QMutexLocker lock(&fMutex);
    fQuestions.append({title, text, kind});
    // Queued answers come before the standing one; only when both are lacking does the call block.
    if (!fAnswers.empty()) {
        const qint32 answer = fAnswers.front();
        fAnswers.pop_front();
        return answer;
    }
    if (fAlways != 0)
        return fAlways;
    // A cancel that came before this wait is forgotten, so only a later one ends it.
    fCancel = false;
    fWaiting = true;
    while (!fCancel)
        fWake.wait(&fMutex);
    fWaiting = false;
    return ftpui::AnswerCancel;
}

void ScriptedUi::showInfo(const QString& title, const QString& text)
{
    QMutexLocker lock(&fMutex);
    fInfos.append(title + QStringLiteral(": ") + text);
}

void ScriptedUi::cancelPendingQuestion()
{
    QMutexLocker lock(&fMutex);
    fCancel = true;
    fWake.wakeAll();
}

FtpHostFixture::FtpHostFixture(qint32 version)
{
    log = std::make_unique<LogCapture>();
    contexts = std::make_unique<TTransportContextManager>();
    GlobalViewer::ContextManager = contexts.get();
    session = std::make_unique<Session>();
    host = std::make_unique<xvmpeer::TestHost>();
    files = std::make_unique<xvmpeer::HostFileTransfer>(session->key);
    files->install(*host);
    if (!host->listen())
        qFatal("the test Host cannot listen");
    host->start();
    connection = makeConnection(host->port(), *session);
    // An OS record that names a version: zstd blocks from 70270 on.
    connection->fHostVersion->fOsInfo->os_version_major = 10;
    host->addSession(connection->fRuntimeId, session->key);
    held = std::make_unique<TestConnections>(true);
    held->list(connection->fRuntimeId, *connection);
    // Comes last because it writes to both the Host's side and the connection.
    setVersion(version);
}

FtpHostFixture::~FtpHostFixture()
{
    // Workers release their holds as they end.
    QElapsedTimer timer;
    timer.start();
    // Gives up after ten seconds, so a hold that is never released cannot hang the run.
    while (held->holdCount() > 0 && timer.elapsed() < 10000)
        QThread::msleep(10);
    held.reset();
    host->stop();
    files.reset();
    host.reset();
    connection.reset();
    session.reset();
    GlobalViewer::ContextManager = nullptr;
    contexts.reset();
    log.reset();
}

void FtpHostFixture::setVersion(qint32 version)
{
    files->setHostVersion(version);
    TMyXmlLocker lock(connection.get());
    connection->fHostVersion->version = version;
}

} // namespace xvmtest
