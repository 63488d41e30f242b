// xvm-test-abserver: the test address-book server as a program, for trying
// the viewer by hand. Loopback only.
//
//   xvm-test-abserver [--address A] [--port N] --user U --password P
//                     [--sid S] [--books FILE] [--content FILE]

#include "peertool.h"
#include "testabserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <csignal>

using namespace xvmpeer;

namespace {

// Returns false only when the file cannot be opened, and then leaves `out` as it was. An empty
// file counts as success with empty bytes, so the caller can tell it from a missing one.
bool readFile(const QString& path, QByteArray& out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    out = file.readAll();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Without this, writing to a socket whose other end is gone would kill the whole process.
    // Ignored, the signal turns into a failed write that only the one connection notices.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication app(argc, argv);
    const QCommandLineOption addressOpt(QStringLiteral("address"), QStringLiteral("Loopback address to listen on."),
                                        QStringLiteral("A"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption portOpt = portOption(QStringLiteral("Port (0: any)."));
    const QCommandLineOption userOpt(QStringLiteral("user"), QStringLiteral("User name that signs in."),
                                     QStringLiteral("U"), QStringLiteral("admin"));
    const QCommandLineOption passwordOpt(QStringLiteral("password"), QStringLiteral("Its password."),
                                         QStringLiteral("P"));
    const QCommandLineOption sidOpt(QStringLiteral("sid"), QStringLiteral("Session id of a sign-in."),
                                    QStringLiteral("S"), QStringLiteral("sid-1"));
    const QCommandLineOption booksOpt(QStringLiteral("books"),
                                      QStringLiteral("File with the book list document (\"ab_list\") of message 100."),
                                      QStringLiteral("FILE"));
    const QCommandLineOption contentOpt(QStringLiteral("content"),
                                        QStringLiteral("File with the content document (\"ab_list\") of message 500."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption versionOpt(QStringLiteral("server-version"), QStringLiteral("Version it reports."),
                                        QStringLiteral("N"), QStringLiteral("70910"));
    QCommandLineParser parser;
    parseCommandLine(parser, app, QStringLiteral("Test address-book server (loopback only)"),
                     {addressOpt, portOpt, userOpt, passwordOpt, sidOpt, booksOpt, contentOpt, versionOpt});

    const QByteArray address = parser.value(addressOpt).toLatin1();
    if (!address.startsWith("127.")) {
        printLine(QStringLiteral("only loopback addresses are allowed"));
        return 2;
    }
    TestAbServer server;
    // The settings are made before start() because each connection works on a copy of the
    // configuration taken when it is accepted; a connection served earlier would still have the
    // defaults.
    server.setAccount(parser.value(userOpt), parser.value(passwordOpt));
    server.setSession(parser.value(sidOpt), QString());
    // The value also decides how far a connection gets. The default 70910 leads on to TLS, while
    // 69159 or anything lower makes the server stop after its version reply.
    server.setVersion(parser.value(versionOpt).toInt());
    QByteArray document;
    // Both files are optional. Without one, its document stays empty and the matching request is
    // still answered, with empty data.
    if (parser.isSet(booksOpt)) {
        if (!readFile(parser.value(booksOpt), document)) {
            printLine(QStringLiteral("cannot read ") + parser.value(booksOpt));
            return 2;
        }
        server.setBookList(document);
    }
    if (parser.isSet(contentOpt)) {
        if (!readFile(parser.value(contentOpt), document)) {
            printLine(QStringLiteral("cannot read ") + parser.value(contentOpt));
            return 2;
        }
        server.setBookContent(document);
    }
    // Exit code 1 stands for a failure to listen; bad arguments and unreadable files end with 2
    // above.
    if (!server.listen(address, quint16(parser.value(portOpt).toUInt()))) {
        printLine(QStringLiteral("cannot listen"));
        return 1;
    }
    // Asks the server for its port instead of repeating the option, since with port 0 the number
    // is known only after listen() has succeeded.
    printLine(QStringLiteral("listening on %1:%2").arg(QString::fromLatin1(address)).arg(server.port()));
    server.start();
    // These three live outside the lambda so that each call goes on where the last one stopped:
    // the number of connections announced, then for each connection the messages printed and
    // whether its error was shown.
    qsizetype shownConnections = 0;
    QList<qsizetype> shownMessages;
    QList<bool> errorShown;
    reportForever([&] {
        // A copy taken under the server's lock, so the loops below see one steady state while the
        // worker threads go on recording. Nothing here clears the records, so an index keeps
        // meaning the same connection.
        const QList<AbConnectionRecord> connections = server.connections();
        for (; shownConnections < connections.size(); ++shownConnections) {
            printLine(QStringLiteral("connection %1: viewer version %2, kind %3")
                          .arg(shownConnections + 1)
                          .arg(connections.at(shownConnections).viewerVersion)
                          .arg(connections.at(shownConnections).versionKind));
            // Both lists must grow together with shownConnections, because the next loop indexes
            // them with every connection in the copy.
            shownMessages.append(0);
            errorShown.append(false);
        }
        for (qsizetype c = 0; c < connections.size(); ++c) {
            const AbConnectionRecord& record = connections.at(c);
            // The list of received messages only grows, so a counter is enough: with 2 shown and 5
            // recorded, this prints the entries at 2, 3 and 4 and leaves the counter at 5.
            for (; shownMessages[c] < record.received.size(); ++shownMessages[c]) {
                const WireMessage& m = record.received.at(shownMessages[c]);
                // The login's password is never printed.
                printLine(QStringLiteral("connection %1: message %2%3")
                              .arg(c + 1)
                              .arg(m.code)
                              .arg(m.code == 50 ? QStringLiteral(" from ") + m.stringParam : QString()));
            }
            // A record keeps its first error for good, so one flag is enough to stop the line from
            // being printed again on each call.
            if (!record.error.isEmpty() && !errorShown[c]) {
                printLine(QStringLiteral("connection %1: %2").arg(c + 1).arg(record.error));
                errorShown[c] = true;
            }
        }
    });
}
