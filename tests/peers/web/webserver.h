#pragma once

// The maker's web server as the tests need it: HTTPS on loopback with a
// certificate of a test authority made at run time, serving files by path
// ("/upgrade.ini", "/announce/_messages.ini", "/announce/1033.ini": a new
// file is one setFile call), plus a plain-HTTP listener that a redirect can
// point to. Written on plain sockets and OpenSSL (peerlib), nothing of the
// viewer's own network code.
//
// Knobs per path make it misbehave as a server or the network could: a
// byte-order mark and CR LF line ends on the served text, 404, an empty
// body, no answer at all, and redirects (to plain HTTP, or anywhere).
// Every request is recorded. One worker thread per connection; each answer
// closes its connection.

#include "peerio.h"
#include "peerthreads.h"
#include "webcerts.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <mutex>

namespace xvmpeer {

class WebServer
{
public:
    enum class Answer {
        Serve,          // 200 with the file; 404 when there is none
        NotFound,       // 404 whatever the file
        Empty,          // 200 with an empty body
        Silent,         // reads the request and never answers (until the client goes)
        RedirectToHttp, // 302 to the same path on the plain-HTTP listener
        Redirect        // 302 to the location given with setRedirect
    };
    // How a file's text is sent.
    struct Form
    {
        bool byteOrderMark = false; // EF BB BF in front
        bool crlf = false;          // every line feed sent as CR LF
    };
    struct Request
    {
        bool tls = false;
        QByteArray method;
        QString path;
        QByteArray head; // request line and headers as received
    };

    // Makes the test authority and the server's certificate.
    WebServer();
    ~WebServer();
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    // Port 0: any free port. False when a port cannot be had or the
    // certificates could not be made.
    bool listen(const QByteArray& address = "127.0.0.1", quint16 tlsPort = 0, quint16 httpPort = 0);
    void start();
    // Ends every connection (silent ones included) and joins every thread.
    void stop();

    quint16 port() const { return fTls.port(); }
    quint16 httpPort() const { return fHttp.port(); }
    // "https://127.0.0.1:<port>" and "http://127.0.0.1:<http port>".
    QUrl baseUrl() const;
    QUrl httpBaseUrl() const;
    // The authority's certificate, for the client's list of trusted ones.
    QByteArray caCertificatePem() const { return fCa.certPem; }

    // ---- files and knobs (any time; each applies to requests that start later)
    void setFile(const QString& path, const QByteArray& body);
    void removeFile(const QString& path);
    void setAnswer(const QString& path, Answer answer);
    // The answers of the path's next requests in turn; the last one stays
    // for every request after them.
    void setAnswers(const QString& path, const QList<Answer>& answers);
    void setForm(const QString& path, Form form);
    void setRedirect(const QString& path, const QString& location);
    // No files, no knobs, no records.
    void reset();

    // ---- observations
    QList<Request> requests() const;
    // Requests of the path, over TLS or plain HTTP.
    int requestCount(const QString& path, bool tls = true) const;
    // Connections that are being held without an answer now.
    int silentConnections() const;
    void clearRecords();

private:
    void serve(int fd, bool tls);
    void answer(ByteStream& stream, const Request& request, bool tls);

    TestCa fCa;
    PeerCertificate fCertificate;
    Listener fTls;
    Listener fHttp;
    PeerThreads fThreads;

    mutable std::mutex fMutex;
    QHash<QString, QByteArray> fFiles;
    QHash<QString, QList<Answer>> fAnswers;
    QHash<QString, Form> fForms;
    QHash<QString, QString> fRedirects;
    QList<Request> fRequests;
    int fSilent = 0;
};

} // namespace xvmpeer
