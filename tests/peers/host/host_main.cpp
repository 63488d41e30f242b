// xvm-test-host: the test Host as a program, for trying the viewer by hand.
// It listens on loopback only and prints what it sees.
//
//   xvm-test-host [--port N] [--relay-port N] [--session ID=HEXKEY]...
//                 [--protocol N] [--addresses A,B,...] [--direct-answer none|probed|ADDRESS]

#include "peertool.h"
#include "testhost.h"

#include <QCommandLineParser>
#include <QCoreApplication>

using namespace xvmpeer;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QCommandLineOption portOpt = portOption(QStringLiteral("Direct port (0: any)."));
    const QCommandLineOption relayOpt(QStringLiteral("relay-port"),
                                      QStringLiteral("Port for connections relayed by the ID server."),
                                      QStringLiteral("N"));
    const QCommandLineOption sessionOpt(QStringLiteral("session"),
                                        QStringLiteral("A logon session: run-time id and 64 hex digits of key."),
                                        QStringLiteral("ID=HEXKEY"));
    const QCommandLineOption protocolOpt(QStringLiteral("protocol"), QStringLiteral("Protocol version."),
                                         QStringLiteral("N"), QStringLiteral("8"));
    const QCommandLineOption addressesOpt(QStringLiteral("addresses"),
                                          QStringLiteral("Address list sent through the relay."),
                                          QStringLiteral("A,B,..."));
    const QCommandLineOption answerOpt(QStringLiteral("direct-answer"),
                                       QStringLiteral("none, probed, or an address."), QStringLiteral("ANSWER"),
                                       QStringLiteral("none"));
    QCommandLineParser parser;
    parseCommandLine(parser, app, QStringLiteral("Test Host for the viewer's channels (loopback only)"),
                     {portOpt, relayOpt, sessionOpt, protocolOpt, addressesOpt, answerOpt});

    TestHost host;
    for (const QString& s : parser.values(sessionOpt)) {
        const qsizetype eq = s.indexOf(QLatin1Char('='));
        const QByteArray key = QByteArray::fromHex(s.mid(eq + 1).toLatin1());
        if (eq <= 0 || key.size() != 32) {
            printLine(QStringLiteral("bad session: ") + s);
            return 2;
        }
        host.addSession(s.left(eq), key);
    }
    host.setProtocolVersion(parser.value(protocolOpt).toInt());
    if (parser.isSet(addressesOpt))
        host.setAddressList(parser.value(addressesOpt).split(QLatin1Char(','), Qt::SkipEmptyParts));
    const QString answer = parser.value(answerOpt);
    if (answer == QLatin1String("probed"))
        host.setDirectAnswer(TestHost::DirectAnswer::Probed);
    else if (answer != QLatin1String("none"))
        host.setDirectAnswer(TestHost::DirectAnswer::Fixed, answer);

    if (!host.listen("127.0.0.1", quint16(parser.value(portOpt).toUInt()))) {
        printLine(QStringLiteral("cannot listen"));
        return 1;
    }
    printLine(QStringLiteral("listening on 127.0.0.1:%1").arg(host.port()));
    if (parser.isSet(relayOpt)) {
        if (!host.listenRelay("127.0.0.1", quint16(parser.value(relayOpt).toUInt()))) {
            printLine(QStringLiteral("cannot listen for the relay"));
            return 1;
        }
        printLine(QStringLiteral("relay connections on 127.0.0.1:%1").arg(host.relayPort()));
    }
    host.start();

    qsizetype shownChannels = 0;
    qsizetype shownProbes = 0;
    reportForever([&] {
        const QList<HostChannel> channels = host.channels();
        for (; shownChannels < channels.size(); ++shownChannels) {
            const HostChannel& c = channels.at(shownChannels);
            printLine(QStringLiteral("channel: mode %1, id %2, %3").arg(c.mode).arg(c.runtimeId,
                c.viaRelay ? QStringLiteral("relayed") : QStringLiteral("direct")));
        }
        const QList<HostProbe> probes = host.probes();
        for (; shownProbes < probes.size(); ++shownProbes)
            printLine(QStringLiteral("probe: %1 from %2").arg(probes.at(shownProbes).address, probes.at(shownProbes).viewerId));
    });
}
