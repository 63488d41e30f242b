// xvm-test-idserver: the test Internet-ID server as a program, for trying the
// viewer by hand. Loopback only.
//
//   xvm-test-idserver [--address A] [--port N] [--host ID=ADDR:PORT]... [--redirect HUB]

#include "peertool.h"
#include "testidserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>

using namespace xvmpeer;

// Returns 2 for an argument it rejects and 1 when the port cannot be opened. Otherwise it stays in
// reportForever, printing hellos while the server's threads do the work.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QCommandLineOption addressOpt(QStringLiteral("address"), QStringLiteral("Loopback address to listen on."),
                                        QStringLiteral("A"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption portOpt = portOption(QStringLiteral("Port (0: any)."));
    const QCommandLineOption hostOpt(QStringLiteral("host"), QStringLiteral("A Host's ID and its relay port."),
                                     QStringLiteral("ID=ADDR:PORT"));
    const QCommandLineOption redirectOpt(QStringLiteral("redirect"), QStringLiteral("Redirect every hello to HUB."),
                                         QStringLiteral("HUB"));
    QCommandLineParser parser;
    parseCommandLine(parser, app, QStringLiteral("Test Internet-ID server and hub (loopback only)"),
                     {addressOpt, portOpt, hostOpt, redirectOpt});

    const QByteArray address = parser.value(addressOpt).toLatin1();
    // The text itself is compared, so a name such as "localhost" is refused too.
    if (!address.startsWith("127.")) {
        printLine(QStringLiteral("only loopback addresses are allowed"));
        return 2;
    }
    TestIdServer server;
    for (const QString& h : parser.values(hostOpt)) {
        const qsizetype eq = h.indexOf(QLatin1Char('='));
        const qsizetype colon = h.lastIndexOf(QLatin1Char(':'));
        if (eq <= 0 || colon < eq) {
            printLine(QStringLiteral("bad host: ") + h);
            return 2;
        }
        server.addHost(h.left(eq), h.mid(eq + 1, colon - eq - 1).toLatin1(), quint16(h.mid(colon + 1).toUInt()));
    }
    if (parser.isSet(redirectOpt))
        server.setRedirect(parser.value(redirectOpt));
    if (!server.listen(address, quint16(parser.value(portOpt).toUInt()))) {
        printLine(QStringLiteral("cannot listen"));
        return 1;
    }
    // The port is read back from the server, because with 0 the system has chosen it.
    printLine(QStringLiteral("listening on %1:%2").arg(QString::fromLatin1(address)).arg(server.port()));
    server.start();
    // Counts the hellos already printed, so each round prints just the new ones. This relies on
    // the server's list only growing, and nothing here clears it.
    qsizetype shown = 0;
    reportForever([&] {
        const QList<IdHello> hellos = server.hellos();
        for (; shown < hellos.size(); ++shown)
            printLine(QStringLiteral("hello: ID %1 from %2: %3")
                    .arg(hellos.at(shown).peerId, hellos.at(shown).viewerId, hellos.at(shown).outcome));
    });
}
