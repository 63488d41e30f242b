// xvm-test-idserver: the test Internet-ID server as a program, for trying the
// viewer by hand. Loopback only.
//
//   xvm-test-idserver [--address A] [--port N] [--host ID=ADDR:PORT]... [--redirect HUB]

#include "testidserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <thread>

using namespace xvmpeer;

namespace {

void out(const QString& line)
{
    std::fprintf(stdout, "%s\n", qPrintable(line));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Test Internet-ID server and hub (loopback only)"));
    parser.addHelpOption();
    const QCommandLineOption addressOpt(QStringLiteral("address"), QStringLiteral("Loopback address to listen on."),
                                        QStringLiteral("A"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption portOpt(QStringLiteral("port"), QStringLiteral("Port (0: any)."), QStringLiteral("N"),
                                     QStringLiteral("0"));
    const QCommandLineOption hostOpt(QStringLiteral("host"), QStringLiteral("A Host's ID and its relay port."),
                                     QStringLiteral("ID=ADDR:PORT"));
    const QCommandLineOption redirectOpt(QStringLiteral("redirect"), QStringLiteral("Redirect every hello to HUB."),
                                         QStringLiteral("HUB"));
    parser.addOptions({addressOpt, portOpt, hostOpt, redirectOpt});
    parser.process(app);

    const QByteArray address = parser.value(addressOpt).toLatin1();
    if (!address.startsWith("127.")) {
        out(QStringLiteral("only loopback addresses are allowed"));
        return 2;
    }
    TestIdServer server;
    for (const QString& h : parser.values(hostOpt)) {
        const qsizetype eq = h.indexOf(QLatin1Char('='));
        const qsizetype colon = h.lastIndexOf(QLatin1Char(':'));
        if (eq <= 0 || colon < eq) {
            out(QStringLiteral("bad host: ") + h);
            return 2;
        }
        server.addHost(h.left(eq), h.mid(eq + 1, colon - eq - 1).toLatin1(), quint16(h.mid(colon + 1).toUInt()));
    }
    if (parser.isSet(redirectOpt))
        server.setRedirect(parser.value(redirectOpt));
    if (!server.listen(address, quint16(parser.value(portOpt).toUInt()))) {
        out(QStringLiteral("cannot listen"));
        return 1;
    }
    out(QStringLiteral("listening on %1:%2").arg(QString::fromLatin1(address)).arg(server.port()));
    server.start();
    qsizetype shown = 0;
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const QList<IdHello> hellos = server.hellos();
        for (; shown < hellos.size(); ++shown)
            out(QStringLiteral("hello: ID %1 from %2: %3")
                    .arg(hellos.at(shown).peerId, hellos.at(shown).viewerId, hellos.at(shown).outcome));
    }
}
