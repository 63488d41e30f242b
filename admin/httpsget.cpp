/*
 * Turns Qt's asynchronous request into a blocking call by running a local event loop until the
 * reply finishes, the timer fires or the loop is ended from outside. The progress and timer
 * handlers record in flags why they abort. Those flags are read before the reply's own error,
 * because an aborted reply also reports an error.
 */
#include "httpsget.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

THttpsGet::TOutcome THttpsGet::get(const QUrl& url, int timeoutMs, qint64 maxBytes, QByteArray& body, QString* error)
{
    body.clear();
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);

    // Declared after the manager, so it is destroyed first; the manager is the reply's parent and
    // would otherwise delete it as well.
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    bool tooLarge = false;
    bool timedOut = false;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &loop,
                     [&tooLarge, &reply, maxBytes](qint64 received, qint64 total) {
                         // The announced total stops a large file early. It is -1 when the server
                         // gives no length, and then the received count decides. The flag is set
                         // before abort, which can emit signals at once.
                         if (!tooLarge && (received > maxBytes || total > maxBytes)) {
                             tooLarge = true;
                             reply->abort();
                         }
                     });
    // The deadline is this call's own: when it passes while a nested call's
    // loop runs, this request is aborted then and there.
    QObject::connect(&timer, &QTimer::timeout, &loop, [&timedOut, &reply, &loop] {
        if (!reply->isFinished()) {
            timedOut = true;
            reply->abort();
        }
        loop.quit();
    });
    timer.start(timeoutMs);
    // A reply that has already finished would not emit finished again, and the loop would then run
    // until the timeout.
    if (!reply->isFinished())
        loop.exec();
    timer.stop();

    if (!reply->isFinished()) {
        // The loop was left from outside (the application quits).
        timedOut = true;
        reply->abort();
    }
    TOutcome outcome = TOutcome::Ok;
    QString reason;
    if (timedOut) {
        outcome = TOutcome::TimedOut;
        reason = QStringLiteral("no answer within %1 ms").arg(timeoutMs);
    } else if (tooLarge) {
        outcome = TOutcome::TooLarge;
        reason = QStringLiteral("the answer is larger than %1 bytes").arg(maxBytes);
    } else if (reply->error() != QNetworkReply::NoError) {
        outcome = TOutcome::Failed;
        reason = reply->errorString();
    } else {
        body = reply->readAll();
        // Measures the body itself, so the bound does not depend on what the progress signals
        // reported.
        if (body.size() > maxBytes) {
            body.clear();
            outcome = TOutcome::TooLarge;
            reason = QStringLiteral("the answer is larger than %1 bytes").arg(maxBytes);
        }
    }
    if (error)
        *error = reason;
    return outcome;
}
