#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// One GET of a file from the maker's web server, waited for on the calling
// thread in a local event loop of its own (the user interface stays live on
// the GUI thread; a worker thread may call it too). Redirects are followed
// unless they lead from HTTPS to plain HTTP; certificate errors are never
// ignored. Each call owns its network manager, loop and timer, so calls
// nested in each other's loops each keep their own deadline and result.
class THttpsGet
{
public:
    enum class TOutcome {
        Ok,
        Failed,   // a network, TLS or HTTP failure, or a refused redirect
        TooLarge, // the answer passed the size bound
        TimedOut  // no complete answer before the deadline: the request was aborted
    };

    // The body of the file at `url` into `body` (cleared first; empty unless
    // the outcome is Ok). `error` receives a short reason for the log.
    static TOutcome get(const QUrl& url, int timeoutMs, qint64 maxBytes, QByteArray& body, QString* error = nullptr);
};
