// xvm-test-web: the test web server as a program, for trying the viewer's
// update check and announcements by hand. It listens on loopback only,
// makes a test certificate authority at start (written to --ca-out, for a
// client's list of trusted authorities) and prints every request.
//
//   xvm-test-web [--port N] [--http-port N] [--ca-out FILE]
//                [--file PATH=LOCALFILE]... [--answer PATH=serve|404|empty|silent|redirect-http]...
//                [--bom PATH]... [--crlf PATH]...

#include "peertool.h"
#include "webserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

using namespace xvmpeer;

namespace {

// Splits at the first equals sign, so a value may contain more of them: "/a=b=c" gives "/a" and
// "b=c". The path must begin with a slash, as it does in a request line, and the value may be
// empty. On false both outputs keep their former contents.
bool splitPair(const QString& text, QString& path, QString& value)
{
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    if (eq <= 0 || !text.startsWith(QLatin1Char('/')))
        return false;
    path = text.left(eq);
    value = text.mid(eq + 1);
    return true;
}

} // namespace

// Turns the options into files and knobs of one WebServer, then listens, writes the authority's
// certificate, starts serving and reports requests. Unusable --file and --answer values end the
// program with 2 before any port is opened; a failure to listen or to write the certificate ends
// it with 1.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QCommandLineOption portOpt = portOption(QStringLiteral("HTTPS port (0: any)."));
    const QCommandLineOption httpOpt(QStringLiteral("http-port"),
                                     QStringLiteral("Plain-HTTP port, the target of redirects (0: any)."),
                                     QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption caOpt(QStringLiteral("ca-out"),
                                   QStringLiteral("Write the test authority's certificate (PEM) to this file."),
                                   QStringLiteral("FILE"));
    const QCommandLineOption fileOpt(QStringLiteral("file"),
                                     QStringLiteral("Serve a local file under a path, e.g. /upgrade.ini=upgrade.ini."),
                                     QStringLiteral("PATH=LOCALFILE"));
    const QCommandLineOption answerOpt(
        QStringLiteral("answer"),
        QStringLiteral("How a path is answered: serve, 404, empty, silent (never) or redirect-http."),
        QStringLiteral("PATH=HOW"));
    const QCommandLineOption bomOpt(QStringLiteral("bom"), QStringLiteral("Send the path's text with a byte-order mark."),
                                    QStringLiteral("PATH"));
    const QCommandLineOption crlfOpt(QStringLiteral("crlf"), QStringLiteral("Send the path's text with CR LF line ends."),
                                     QStringLiteral("PATH"));
    QCommandLineParser parser;
    parseCommandLine(parser, app, QStringLiteral("Test web server of the update checks and announcements (loopback only)"),
                     {portOpt, httpOpt, caOpt, fileOpt, answerOpt, bomOpt, crlfOpt});

    WebServer server;
    QString path;
    QString value;
    for (const QString& f : parser.values(fileOpt)) {
        // A malformed pair becomes an empty file name, which cannot be opened, so it ends in the
        // same message as an unreadable file. Without that, value could still hold the name from
        // the previous pair.
        QFile file(splitPair(f, path, value) ? value : QString());
        if (!file.open(QIODevice::ReadOnly)) {
            printLine(QStringLiteral("cannot read: ") + f);
            return 2;
        }
        // The contents are read once, here: a change to the local file while the program runs is
        // not served. When a path is given twice, the later file replaces the earlier one.
        server.setFile(path, file.readAll());
    }
    // The words accepted after the equals sign. Answer::Redirect has none, because it needs a
    // location that setRedirect stores and these options do not supply.
    const QHash<QString, WebServer::Answer> answers{
        {QStringLiteral("serve"), WebServer::Answer::Serve},
        {QStringLiteral("404"), WebServer::Answer::NotFound},
        {QStringLiteral("empty"), WebServer::Answer::Empty},
        {QStringLiteral("silent"), WebServer::Answer::Silent},
        {QStringLiteral("redirect-http"), WebServer::Answer::RedirectToHttp}};
    for (const QString& a : parser.values(answerOpt)) {
        if (!splitPair(a, path, value) || !answers.contains(value)) {
            printLine(QStringLiteral("bad answer: ") + a);
            return 2;
        }
        // Each call replaces the path's whole list of answers, so a repeated --answer for one path
        // does not queue up: the last one applies to every request.
        server.setAnswer(path, answers.value(value));
    }
    // setForm replaces a path's form as a whole, so both options are gathered here first. With
    // --bom /a and --crlf /a, the path gets one form with both flags set; two separate setForm
    // calls would keep only the second flag.
    QHash<QString, WebServer::Form> forms;
    for (const QString& p : parser.values(bomOpt))
        forms[p].byteOrderMark = true;
    for (const QString& p : parser.values(crlfOpt))
        forms[p].crlf = true;
    for (auto it = forms.cbegin(); it != forms.cend(); ++it)
        server.setForm(it.key(), it.value());

    // Must come before the start of the server and before the line with the addresses: with port 0
    // the real port numbers are known only once the sockets are bound.
    if (!server.listen("127.0.0.1", quint16(parser.value(portOpt).toUInt()),
                       quint16(parser.value(httpOpt).toUInt()))) {
        printLine(QStringLiteral("cannot listen"));
        return 1;
    }
    // The authority is made anew with each WebServer, so a certificate file saved by an earlier
    // run does not match this one. The file object closes at the end of this block, so the
    // certificate is complete on disk before the "listening" line appears.
    if (parser.isSet(caOpt)) {
        QFile ca(parser.value(caOpt));
        if (!ca.open(QIODevice::WriteOnly | QIODevice::Truncate) || ca.write(server.caCertificatePem()) < 0) {
            printLine(QStringLiteral("cannot write: ") + parser.value(caOpt));
            return 1;
        }
    }
    printLine(QStringLiteral("listening on %1 (plain HTTP on %2)")
                  .arg(server.baseUrl().toString(), server.httpBaseUrl().toString()));
    server.start();

    // How many requests have been printed. It lives outside the callback, so each pass continues
    // where the last one stopped: with 3 shown and 5 recorded, the pass prints indexes 3 and 4.
    // This holds because nothing in this program clears the records.
    qsizetype shown = 0;
    reportForever([&] {
        const QList<WebServer::Request> requests = server.requests();
        for (; shown < requests.size(); ++shown) {
            const WebServer::Request& r = requests.at(shown);
            printLine(QStringLiteral("%1 %2 %3").arg(r.tls ? QStringLiteral("https") : QStringLiteral("http"),
                                                     QString::fromLatin1(r.method), r.path));
        }
    });
}
