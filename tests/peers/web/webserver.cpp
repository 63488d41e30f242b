/*
 * Serves files from memory over HTTPS and plain HTTP, and can answer wrongly on purpose, path by
 * path. Each accepted connection gets its own worker, which runs serve: it reads one request head,
 * records it, lets answer choose and write the response, and then closes. Test code changes files
 * and knobs while workers run, so these maps, the records and the count of silent connections are
 * guarded by fMutex. The lock is held only to copy or change them, never during network traffic.
 * Call listen before start.
 */
#include "webserver.h"

#include <unistd.h>

namespace xvmpeer {

namespace {

constexpr int kIoTimeoutMs = 10000;
// The longest request head taken; a longer one is answered with 431.
constexpr qsizetype kMaxHead = 16 * 1024;

// Builds a whole response. The length is taken from the body as it will be sent, so any change of
// form must happen before. Each line in extraHeaders must bring its own CR LF.
QByteArray response(const QByteArray& status, const QByteArray& body, const QByteArray& extraHeaders = {})
{
    QByteArray out = "HTTP/1.1 " + status + "\r\n";
    out += "Content-Type: text/plain; charset=utf-8\r\n";
    out += extraHeaders;
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    return out + body;
}

QByteArray withForm(const QByteArray& body, const WebServer::Form& form)
{
    QByteArray out;
    if (form.byteOrderMark)
        out += "\xEF\xBB\xBF";
    if (!form.crlf)
        return out + body;
    out.reserve(out.size() + body.size() * 2);
    for (qsizetype i = 0; i < body.size(); ++i) {
        // A line feed that already follows a carriage return is left alone, so "a\nb\r\n" becomes
        // "a\r\nb\r\n" and no carriage return is doubled.
        if (body[i] == '\n' && (i == 0 || body[i - 1] != '\r'))
            out += '\r';
        out += body[i];
    }
    return out;
}

// Reads up to the blank line that ends the head; false when it does not come
// or passes kMaxHead (`tooLong` set).
bool readHead(ByteStream& stream, QByteArray& head, bool& tooLong)
{
    tooLong = false;
    char c = 0;
    // Reading single bytes stops exactly at the blank line and takes nothing beyond it. The end is
    // tested before the limit, so a head of exactly 16384 bytes still passes. The timeout applies
    // to each byte, not to the whole head.
    while (!head.endsWith("\r\n\r\n")) {
        if (head.size() >= kMaxHead) {
            tooLong = true;
            return false;
        }
        if (!stream.readExact(&c, 1, kIoTimeoutMs))
            return false;
        head += c;
    }
    return true;
}

} // namespace

// The authority must exist before it can issue the certificate; this works because fCa is declared
// before fCertificate. A failure shows only later, when listen finds empty PEM text.
WebServer::WebServer()
    : fCa(TestCa::generate())
    , fCertificate(fCa.issueServer())
{
}

WebServer::~WebServer()
{
    // The workers use the maps and the mutex, which are declared after fThreads and so destroyed
    // before it. The threads must have ended by then.
    stop();
}

bool WebServer::listen(const QByteArray& address, quint16 tlsPort, quint16 httpPort)
{
    if (fCertificate.certPem.isEmpty() || fCertificate.keyPem.isEmpty())
        return false;
    return fTls.listen(address, tlsPort) && fHttp.listen(address, httpPort);
}

void WebServer::start()
{
    fThreads.start();
    // The accept callback only spawns a worker, so a connection held silent does not keep others
    // from being accepted. The flag tells the worker which listener the descriptor came from.
    fThreads.acceptOn(fTls, [this](int fd) { fThreads.spawn([this, fd] { serve(fd, true); }); });
    fThreads.acceptOn(fHttp, [this](int fd) { fThreads.spawn([this, fd] { serve(fd, false); }); });
}

void WebServer::stop()
{
    fThreads.stop();
}

QUrl WebServer::baseUrl() const
{
    return QUrl(QStringLiteral("https://127.0.0.1:%1").arg(port()));
}

QUrl WebServer::httpBaseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(httpPort()));
}

void WebServer::setFile(const QString& path, const QByteArray& body)
{
    std::lock_guard lock(fMutex);
    fFiles.insert(path, body);
}

void WebServer::removeFile(const QString& path)
{
    std::lock_guard lock(fMutex);
    fFiles.remove(path);
}

void WebServer::setAnswer(const QString& path, Answer answer)
{
    setAnswers(path, {answer});
}

void WebServer::setAnswers(const QString& path, const QList<Answer>& answers)
{
    std::lock_guard lock(fMutex);
    // An empty list removes the entry, so a stored list always has at least one answer, and
    // answer() may take the first without checking.
    if (answers.isEmpty())
        fAnswers.remove(path);
    else
        fAnswers.insert(path, answers);
}

// Leaves fSilent alone: those connections are still held, and each worker lowers the count itself
// when its wait ends.
void WebServer::reset()
{
    std::lock_guard lock(fMutex);
    fFiles.clear();
    fAnswers.clear();
    fForms.clear();
    fRedirects.clear();
    fRequests.clear();
}

void WebServer::setForm(const QString& path, Form form)
{
    std::lock_guard lock(fMutex);
    fForms.insert(path, form);
}

void WebServer::setRedirect(const QString& path, const QString& location)
{
    // Location and answer change under one lock, so no request can meet the redirect without its
    // location. Calling setAnswer here would lock the same non-recursive mutex twice.
    std::lock_guard lock(fMutex);
    fRedirects.insert(path, location);
    fAnswers.insert(path, {Answer::Redirect});
}

QList<WebServer::Request> WebServer::requests() const
{
    std::lock_guard lock(fMutex);
    return fRequests;
}

int WebServer::requestCount(const QString& path, bool tls) const
{
    std::lock_guard lock(fMutex);
    int n = 0;
    for (const Request& r : fRequests)
        n += r.path == path && r.tls == tls ? 1 : 0;
    return n;
}

int WebServer::silentConnections() const
{
    std::lock_guard lock(fMutex);
    return fSilent;
}

void WebServer::clearRecords()
{
    std::lock_guard lock(fMutex);
    fRequests.clear();
}

void WebServer::serve(int fd, bool tls)
{
    std::unique_ptr<ByteStream> stream;
    if (tls) {
        stream = TlsStream::acceptServer(fd, fCertificate, kIoTimeoutMs);
        if (!stream)
            return; // the descriptor is closed; a client that refused the certificate ends here
    } else {
        stream = std::make_unique<PlainStream>(fd);
    }
    // From here the stream is known to fThreads, which must forget it again before the pointer at
    // the top destroys it; hence the unregister call at the end.
    if (!fThreads.registerStream(stream.get()))
        return;

    QByteArray head;
    bool tooLong = false;
    if (readHead(*stream, head, tooLong)) {
        Request request;
        request.tls = tls;
        request.head = head;
        // "GET /a HTTP/1.1" gives the method "GET" and the path "/a". value() yields an empty
        // string when a word is missing. A query string stays part of the path, so "/a?x=1" does
        // not match a file stored as "/a".
        const QList<QByteArray> words = head.left(head.indexOf("\r\n")).split(' ');
        request.method = words.value(0);
        request.path = QString::fromUtf8(words.value(1));
        {
            std::lock_guard lock(fMutex);
            // Recorded before the answer is sent, so a client that has its answer can already be
            // found in requests(), and a request that is never answered is recorded too.
            fRequests.append(request);
        }
        answer(*stream, request, tls);
    } else if (tooLong) {
        stream->writeBytes(response("431 Request Header Fields Too Large", {}), kIoTimeoutMs);
    }
    stream->shutdownWrite();
    // The client reads to the end of the answer and closes.
    waitForClose(*stream, fThreads.stopFlag(), 2000);
    fThreads.unregisterStream(stream.get());
}

void WebServer::answer(ByteStream& stream, const Request& request, bool tls)
{
    Answer how = Answer::Serve;
    QByteArray body;
    bool haveFile = false;
    Form form;
    QString location;
    {
        std::lock_guard lock(fMutex);
        const auto queue = fAnswers.find(request.path);
        // Takes the answers in turn but keeps the last: {NotFound, Serve} gives 404 once and the
        // file from then on. Plain HTTP requests neither follow nor use up this list. A TLS
        // request has taken its entry even if its method is refused below.
        if (tls && queue != fAnswers.end())
            how = queue->size() > 1 ? queue->takeFirst() : queue->first();
        haveFile = fFiles.contains(request.path);
        body = fFiles.value(request.path);
        form = fForms.value(request.path);
        location = fRedirects.value(request.path);
    }
    if (request.method != "GET") {
        stream.writeBytes(response("405 Method Not Allowed", {}, "Allow: GET\r\n"), kIoTimeoutMs);
        return;
    }
    // The plain listener serves the files as they are, whatever the knobs:
    // a client that follows a redirect to it gets a usable answer, so only a
    // refused redirect keeps it from succeeding.

    switch (how) {
    case Answer::Serve:
        if (haveFile)
            stream.writeBytes(response("200 OK", withForm(body, form)), kIoTimeoutMs);
        else
            stream.writeBytes(response("404 Not Found", "not found\n"), kIoTimeoutMs);
        return;
    case Answer::NotFound:
        stream.writeBytes(response("404 Not Found", "not found\n"), kIoTimeoutMs);
        return;
    case Answer::Empty:
        stream.writeBytes(response("200 OK", {}), kIoTimeoutMs);
        return;
    case Answer::Silent: {
        {
            // The lock ends with this inner block. Held through the wait, it would stop every
            // other request and also silentConnections(), which a test uses to see the held
            // connection.
            std::lock_guard lock(fMutex);
            ++fSilent;
        }
        waitForClose(stream, fThreads.stopFlag(), -1);
        std::lock_guard lock(fMutex);
        --fSilent;
        return;
    }
    case Answer::RedirectToHttp:
        location = httpBaseUrl().toString() + request.path;
        [[fallthrough]];
    case Answer::Redirect:
        stream.writeBytes(response("302 Found", {}, "Location: " + location.toUtf8() + "\r\n"), kIoTimeoutMs);
        return;
    }
}

} // namespace xvmpeer
