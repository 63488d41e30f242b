// xvm-test-host: the test Host as a program, for trying the viewer by hand.
// It listens on loopback only and prints what it sees.
//
//   xvm-test-host [--port N] [--relay-port N] [--session ID=HEXKEY]... [--password PW]
//                 [--protocol N] [--addresses A,B,...] [--direct-answer none|probed|ADDRESS]
//                 [--host-version N] [--screen-size WxH] [--codec vp8|bitmap] [--fps N]
//                 [--terminal linux|windows] [--terminal-shell real|scripted]
//                 [--terminal-os-account USER:PASSWORD]
//                 [--ftp] [--ftp-root DIR] [--ftp-drives] [--ftp-reply-delay MS]
//                 [--clipboard-files PATH,...] [--clipboard-notice-every MS]
//                 [--upgrade answer|drop] [--upgrade-restart AFTER_MS,FOR_MS] [--upgrade-build N[,TEXT]]
//
// With a session, a screen channel (mode 1) under the first session's key
// shows a live synthetic desktop and prints the input events and messages
// the viewer sends. With a password the Host takes logons (mode 3) with that
// Host password, and its screen, command and logoff channels work under the
// key of each logon. With --terminal its terminal channels (mode 9) announce
// a Linux or a Windows Host and run a real shell on a pseudo-terminal (or,
// scripted, send the viewer's data back), and its logons say the Host has
// the terminal mode; with --terminal-os-account a session under an OS account
// starts only for that user name and password (others are refused). With --ftp (a temporary folder) or --ftp-root, its
// file-transfer channels (mode 23) serve that folder; with --ftp-drives its
// paths read like a Windows Host's: drive C: is that folder, D: a second one.
// With --clipboard-files the Host's clipboard holds those files (paths in the
// served folder; the viewer asks for them with "Get remote clipboard", or on
// a change notice, which --clipboard-notice-every sends that often), and
// --ftp-reply-delay slows every file-transfer answer down.
// With --upgrade (and a password) it takes command 27 as a Host that installs
// a new package: it answers the command or drops its connection, goes
// offline AFTER_MS later for FOR_MS (a negative AFTER_MS: it stays online; a
// negative FOR_MS: it never comes back) and comes back with build N.

#include "host_commands.h"
#include "host_ftp.h"
#include "host_logon.h"
#include "host_screen.h"
#include "host_terminal.h"
#include "host_upgrade.h"
#include "peertool.h"
#include "testhost.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <memory>

using namespace xvmpeer;

// Turns the command line into one TestHost with optional channel parts around it, then loops
// forever printing what those parts recorded. A part is created only when its option asks for it,
// then configured and attached with install(), except the logon, which attaches itself on
// construction; a null pointer later on means "not asked for", and the following blocks test for
// that. Values that fail a check end the program with 2 before a port is opened, and a failed
// listen ends it with 1. All setup comes before listen() and start(), so the first viewer to
// connect meets a complete Host.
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
    const QCommandLineOption passwordOpt(QStringLiteral("password"),
                                         QStringLiteral("Take logons with this Host password."),
                                         QStringLiteral("PW"));
    // The default matters to two readers: this number goes into the version document told at the
    // logon and into setProtocolVersion() below, so both stay in step from one option.
    const QCommandLineOption protocolOpt(QStringLiteral("protocol"), QStringLiteral("Protocol version."),
                                         QStringLiteral("N"), QStringLiteral("8"));
    const QCommandLineOption addressesOpt(QStringLiteral("addresses"),
                                          QStringLiteral("Address list sent through the relay."),
                                          QStringLiteral("A,B,..."));
    const QCommandLineOption answerOpt(QStringLiteral("direct-answer"),
                                       QStringLiteral("none, probed, or an address."), QStringLiteral("ANSWER"),
                                       QStringLiteral("none"));
    // One version feeds three places: the logon's version document, the screen channel and the
    // file-transfer channel. Reading the same option everywhere keeps the viewer from seeing a
    // Host whose channels disagree about its version.
    const QCommandLineOption versionOpt(QStringLiteral("host-version"),
                                        QStringLiteral("Host version of the screen channel (e.g. 68001, 69109, 70139)."),
                                        QStringLiteral("N"), QString::number(HostScreen::CurrentVersion));
    const QCommandLineOption sizeOpt(QStringLiteral("screen-size"), QStringLiteral("Screen size of the desktop."),
                                     QStringLiteral("WxH"), QStringLiteral("1280x800"));
    const QCommandLineOption codecOpt(QStringLiteral("codec"), QStringLiteral("vp8 or bitmap frames."),
                                      QStringLiteral("CODEC"), QStringLiteral("vp8"));
    const QCommandLineOption fpsOpt(QStringLiteral("fps"), QStringLiteral("Desktop frames per second."),
                                    QStringLiteral("N"), QStringLiteral("10"));
    const QCommandLineOption terminalOpt(QStringLiteral("terminal"),
                                         QStringLiteral("Serve terminal channels as a linux or windows Host."),
                                         QStringLiteral("OS"));
    const QCommandLineOption terminalShellOpt(QStringLiteral("terminal-shell"),
                                              QStringLiteral("real (a shell on a pseudo-terminal) or scripted (echo)."),
                                              QStringLiteral("KIND"), QStringLiteral("real"));
    const QCommandLineOption terminalAccountOpt(
        QStringLiteral("terminal-os-account"),
        QStringLiteral("The one OS account a terminal session may sign in with; others are refused."),
        QStringLiteral("USER:PASSWORD"));
    const QCommandLineOption ftpOpt(QStringLiteral("ftp"),
                                    QStringLiteral("Serve a temporary folder on file-transfer channels."));
    const QCommandLineOption ftpRootOpt(QStringLiteral("ftp-root"),
                                        QStringLiteral("Serve this folder on file-transfer channels."),
                                        QStringLiteral("DIR"));
    const QCommandLineOption ftpDrivesOpt(QStringLiteral("ftp-drives"),
                                          QStringLiteral("Windows-style paths: C: is the folder served, D: a second one."));
    const QCommandLineOption upgradeOpt(QStringLiteral("upgrade"),
                                        QStringLiteral("Take command 27: answer it, or drop the connection."),
                                        QStringLiteral("REPLY"));
    // With --upgrade alone the default applies: the Host goes offline 200 ms after the command and
    // stays away for 1000 ms. The text is split and checked only when --upgrade is set.
    const QCommandLineOption upgradeRestartOpt(
        QStringLiteral("upgrade-restart"),
        QStringLiteral("Offline this long after command 27, for this long (negative: stays online / never back)."),
        QStringLiteral("AFTER_MS,FOR_MS"), QStringLiteral("200,1000"));
    const QCommandLineOption upgradeBuildOpt(QStringLiteral("upgrade-build"),
                                             QStringLiteral("The build (and its text) once back from the upgrade."),
                                             QStringLiteral("N[,TEXT]"));
    const QCommandLineOption ftpDelayOpt(QStringLiteral("ftp-reply-delay"),
                                         QStringLiteral("Wait this long before each file-transfer answer."),
                                         QStringLiteral("MS"));
    const QCommandLineOption clipFilesOpt(QStringLiteral("clipboard-files"),
                                          QStringLiteral("The Host's clipboard holds these files."),
                                          QStringLiteral("PATH,..."));
    const QCommandLineOption clipNoticeOpt(QStringLiteral("clipboard-notice-every"),
                                           QStringLiteral("Send a clipboard change notice this often."),
                                           QStringLiteral("MS"));
    QCommandLineParser parser;
    // A new option has to be added to this list as well as declared above; isSet() and value()
    // work only for options the parser has been given.
    parseCommandLine(parser, app, QStringLiteral("Test Host for the viewer's channels (loopback only)"),
                     {portOpt, relayOpt, sessionOpt, passwordOpt, protocolOpt, addressesOpt, answerOpt, versionOpt, sizeOpt,
                      codecOpt, fpsOpt, terminalOpt, terminalShellOpt, terminalAccountOpt, ftpOpt, ftpRootOpt, ftpDrivesOpt, upgradeOpt,
                      upgradeRestartOpt, upgradeBuildOpt, ftpDelayOpt, clipFilesOpt, clipNoticeOpt});

    // Declared before the parts, so it is destroyed after them: locals go in reverse order, and
    // HostLogon, for one, keeps a reference to this object. Keep new parts below this line.
    TestHost host;
    std::unique_ptr<HostScreen> screen;
    // values() returns each occurrence of a repeated --session, in the order given, so several
    // sessions can be registered in one run.
    for (const QString& s : parser.values(sessionOpt)) {
        const qsizetype eq = s.indexOf(QLatin1Char('='));
        // fromHex() skips characters that are not hex digits instead of failing, so a mistyped key
        // shows up only as a wrong length. That is why the next check tests for 32 bytes, which 64
        // digits give. A missing "=" leaves eq at -1 and an empty id leaves it at 0; both are
        // refused there too.
        const QByteArray key = QByteArray::fromHex(s.mid(eq + 1).toLatin1());
        if (eq <= 0 || key.size() != 32) {
            printLine(QStringLiteral("bad session: ") + s);
            return 2;
        }
        host.addSession(s.left(eq), key);
        // Only the first session creates the screen and lends it its key. Further sessions are
        // registered with the Host but do not change the screen's key.
        if (!screen)
            screen = std::make_unique<HostScreen>(key);
    }
    std::unique_ptr<HostLogon> logon;
    std::unique_ptr<HostCommandChannel> commands;
    // The logon and the command channel are created together, so a non-null logon implies non-null
    // commands. The upgrade block relies on this when it dereferences both after testing only the
    // logon.
    if (parser.isSet(passwordOpt)) {
        logon = std::make_unique<HostLogon>(host);
        logon->setPassword(parser.value(passwordOpt));
        commands = std::make_unique<HostCommandChannel>();
        commands->install(host);
        // Without --session there is no fixed key to give the screen, so it starts with an empty
        // one and depends on the keys of the logons, switched on next.
        if (!screen)
            screen = std::make_unique<HostScreen>(QByteArray());
        // Applies to a screen made from --session as well, so giving both options leaves a single
        // screen object rather than one for each.
        screen->useSessionKeys(true);
    }
    std::unique_ptr<HostTerminal> terminal;
    if (parser.isSet(terminalOpt)) {
        const QString os = parser.value(terminalOpt);
        const QString shell = parser.value(terminalShellOpt);
        // Both words are checked before anything is built, because the two choices below treat
        // whatever is not "windows" as Linux and whatever is not "real" as scripted. Without this
        // check a typing error would silently select one of those.
        if ((os != QLatin1String("linux") && os != QLatin1String("windows")) ||
            (shell != QLatin1String("real") && shell != QLatin1String("scripted"))) {
            printLine(QStringLiteral("bad terminal settings: ") + os + QLatin1Char(' ') + shell);
            return 2;
        }
        terminal = std::make_unique<HostTerminal>();
        terminal->setOs(os == QLatin1String("windows") ? HostTerminal::Os::Windows : HostTerminal::Os::Linux);
        terminal->setShell(shell == QLatin1String("real") ? HostTerminal::Shell::Real : HostTerminal::Shell::Scripted);
        if (parser.isSet(terminalAccountOpt)) {
            const QString account = parser.value(terminalAccountOpt);
            // Splits at the first colon, so the password may contain colons itself: "bob:a:b"
            // gives user "bob" and password "a:b". A missing colon (-1) or an empty user name (0)
            // is refused, while an empty password is accepted.
            const qsizetype colon = account.indexOf(QLatin1Char(':'));
            if (colon <= 0) {
                printLine(QStringLiteral("bad terminal OS account: ") + account);
                return 2;
            }
            terminal->setOsAccount(account.left(colon), account.mid(colon + 1));
        }
        terminal->install(host);
    }
    if (logon) {
        // The version the Host tells at the logon decides how the viewer sets
        // up its later channels.
        QByteArray version = HostLogon::versionXml(parser.value(versionOpt).toInt(), 0, QStringLiteral("test"),
                                                   parser.value(protocolOpt).toInt(),
                                                   parser.value(terminalOpt) == QLatin1String("windows") ? 1 : 4);
        // Slips the terminal flag in just before the closing tag, which leaves the rest of the
        // document as versionXml() built it. If that closing tag were ever spelled differently,
        // replace() would find nothing and the flag would be missing without an error.
        if (terminal)
            version.replace("</r_version>", "<con_pty_supported>true</con_pty_supported></r_version>");
        // Each logon copies the settings when it starts, so the document must be complete here,
        // before the Host runs. The address has the locally administered bit set in its first
        // byte, so it does not pose as one assigned by a hardware vendor.
        logon->setHostVersion(version, QStringLiteral("02:00:00:00:00:01"));
    }
    std::unique_ptr<HostUpgrade> upgrade;
    if (parser.isSet(upgradeOpt)) {
        const QString reply = parser.value(upgradeOpt);
        const QStringList restart = parser.value(upgradeRestartOpt).split(QLatin1Char(','));
        const QString buildText = parser.value(upgradeBuildOpt);
        const qsizetype comma = buildText.indexOf(QLatin1Char(','));
        bool afterOk = false;
        bool forOk = false;
        // Anything but exactly two parts leaves both flags false, so the check below refuses it.
        // Negative numbers convert normally and pass, since they carry a meaning: stay online, or
        // never come back.
        const int after = restart.size() == 2 ? restart[0].toInt(&afterOk) : 0;
        const int offlineFor = restart.size() == 2 ? restart[1].toInt(&forOk) : 0;
        // The logon is required because the upgrade works on both the logon and the command
        // channel, and these exist only with --password.
        if (!logon || (reply != QLatin1String("answer") && reply != QLatin1String("drop")) || !afterOk || !forOk) {
            printLine(QStringLiteral("bad upgrade settings (a password is needed too)"));
            return 2;
        }
        // Takes the Host, the logon and the command channel by dereferencing them, so it must come
        // after all three exist. Being declared later, it is also destroyed before them.
        upgrade = std::make_unique<HostUpgrade>(host, *logon, *commands);
        upgrade->setReply(reply == QLatin1String("drop") ? HostUpgrade::Reply::Drop : HostUpgrade::Reply::Answer);
        upgrade->setRestart(after, offlineFor);
        // With "70200,new" the comma is at 5, which gives build 70200 and text "new". Without a
        // comma the position is -1: left(-1) returns the whole string, so the number is still
        // read, and the text is passed as a null string. Without the option the build is not set
        // at all.
        if (!buildText.isEmpty())
            upgrade->setBuildAfter(buildText.left(comma).toInt(), comma < 0 ? QString() : buildText.mid(comma + 1));
    }
    if (screen) {
        const QStringList size = parser.value(sizeOpt).split(QLatin1Char('x'));
        HostScreenConfig config;
        // A part that is not a number converts to 0, and a wrong number of parts is set to 0 here,
        // so one range check catches both. "1280x800" passes; "1280" and "1280x800x2" are refused.
        // Each side may be 1 to 8192.
        config.screenWidth = size.size() == 2 ? size[0].toUInt() : 0;
        config.screenHeight = size.size() == 2 ? size[1].toUInt() : 0;
        if (config.screenWidth < 1 || config.screenHeight < 1 || config.screenWidth > 8192 ||
            config.screenHeight > 8192) {
            printLine(QStringLiteral("bad screen size: ") + parser.value(sizeOpt));
            return 2;
        }
        screen->setConfig(config);
        screen->setHostVersion(parser.value(versionOpt).toInt());
        screen->setProbeEcho(65536);
        // The frame rate is clamped rather than refused: 100 becomes 60, and text that is not a
        // number reads as 0 and becomes 1. For the codec only the exact word "bitmap" turns vp8
        // off.
        screen->setLiveDesktop(qBound(1, parser.value(fpsOpt).toInt(), 60),
                               parser.value(codecOpt) != QLatin1String("bitmap"));
        screen->install(host);
    }
    std::unique_ptr<HostFileTransfer> files;
    // Lives outside the block below because QTemporaryDir deletes its folder when destroyed. As a
    // local of that block it would take drive D: away before the first viewer connects.
    std::unique_ptr<QTemporaryDir> secondDrive;
    if (parser.isSet(ftpOpt) || parser.isSet(ftpRootOpt)) {
        files = std::make_unique<HostFileTransfer>();
        // The root has to be chosen first, since the printed line and drive C: below both read it
        // back through root(). With --ftp alone, root() names the folder the object uses by
        // itself.
        if (parser.isSet(ftpRootOpt))
            files->setRoot(parser.value(ftpRootOpt));
        files->setHostVersion(parser.value(versionOpt).toInt());
        files->install(host);
        printLine(QStringLiteral("file transfer serves %1").arg(files->root()));
        // Drives and the reply delay are read only inside this block, so without --ftp or
        // --ftp-root both options have no effect.
        if (parser.isSet(ftpDrivesOpt)) {
            secondDrive = std::make_unique<QTemporaryDir>();
            files->setDrives({{QLatin1Char('C'), files->root()}, {QLatin1Char('D'), secondDrive->path()}});
            printLine(QStringLiteral("drive C: is %1, drive D: is %2").arg(files->root(), secondDrive->path()));
        }
        if (parser.isSet(ftpDelayOpt))
            files->setReplyDelay(parser.value(ftpDelayOpt).toInt());
    }
    // Without the option the value is an empty string, which converts to 0, and the report loop
    // takes 0 or less as "send no notices".
    const int noticeEvery = parser.value(clipNoticeOpt).toInt();
    QElapsedTimer sinceNotice;
    sinceNotice.start();
    // The clipboard belongs to the screen, so the files are set only when a session or a password
    // has created one; otherwise the option is passed over.
    if (screen && parser.isSet(clipFilesOpt)) {
        const QStringList paths = parser.value(clipFilesOpt).split(QLatin1Char(','), Qt::SkipEmptyParts);
        screen->setClipboardFiles(HostScreen::clipboardFileList(paths));
        printLine(QStringLiteral("the clipboard holds %1 file(s)").arg(paths.size()));
    }
    host.setProtocolVersion(parser.value(protocolOpt).toInt());
    if (parser.isSet(addressesOpt))
        host.setAddressList(parser.value(addressesOpt).split(QLatin1Char(','), Qt::SkipEmptyParts));
    // Only "none" and "probed" are reserved words; other text is handed on as the fixed address.
    // With "none", the default, the Host keeps its own initial setting.
    const QString answer = parser.value(answerOpt);
    if (answer == QLatin1String("probed"))
        host.setDirectAnswer(TestHost::DirectAnswer::Probed);
    else if (answer != QLatin1String("none"))
        host.setDirectAnswer(TestHost::DirectAnswer::Fixed, answer);

    if (!host.listen("127.0.0.1", quint16(parser.value(portOpt).toUInt()))) {
        printLine(QStringLiteral("cannot listen"));
        return 1;
    }
    // Prints the port the Host reports, not the one requested: with port 0 the system picks one,
    // and this line is how the user learns it.
    printLine(QStringLiteral("listening on 127.0.0.1:%1").arg(host.port()));
    if (parser.isSet(relayOpt)) {
        if (!host.listenRelay("127.0.0.1", quint16(parser.value(relayOpt).toUInt()))) {
            printLine(QStringLiteral("cannot listen for the relay"));
            return 1;
        }
        printLine(QStringLiteral("relay connections on 127.0.0.1:%1").arg(host.relayPort()));
    }
    host.start();

    // Each counter is the index of the first entry not yet printed in its list. This works only
    // while the lists grow at the end: after a call such as clearRecords(), shownLogons would
    // point past the end, and new logons would go unprinted until the list outgrew it.
    qsizetype shownChannels = 0;
    qsizetype shownProbes = 0;
    qsizetype shownEvents = 0;
    qsizetype shownMessages = 0;
    qsizetype shownLogons = 0;
    qsizetype shownTerminal = 0;
    qsizetype shownCommands = 0;
    // The lambda captures by reference, so the counters and the timer keep their values from one
    // pass to the next. The order of the blocks decides only the order of lines within a pass, so
    // output from different channels is not strictly in order of time.
    reportForever([&] {
        // At most one notice goes out per pass, so the real interval is the requested one rounded
        // up to the next pass. Missed intervals are not made up for, because the timer restarts
        // from now.
        if (screen && noticeEvery > 0 && sinceNotice.elapsed() >= noticeEvery) {
            sinceNotice.restart();
            screen->sendClipboardChanged();
        }
        if (logon) {
            const QList<HostLogonRecord> logons = logon->logons();
            // Stops at the first unfinished logon, so each is printed once, complete and in order.
            // If logon 0 is finished, 1 is running and 2 is finished, only 0 is printed now; 1 and
            // 2 follow once 1 is done.
            for (; shownLogons < logons.size() && logons.at(shownLogons).finished; ++shownLogons) {
                const HostLogonRecord& r = logons.at(shownLogons);
                // The key is empty until one is handed out, so "refused" here covers each logon
                // that finished without a key, whether the credentials were wrong or the dialogue
                // broke off early.
                printLine(QStringLiteral("logon: id %1, %2").arg(r.runtimeId,
                    r.sessionKey.isEmpty() ? QStringLiteral("refused") : QStringLiteral("session key handed out")));
            }
        }
        if (screen) {
            const QList<ViewerInputEvent> events = screen->events();
            for (; shownEvents < events.size(); ++shownEvents) {
                const ViewerInputEvent& e = events.at(shownEvents);
                printLine(QStringLiteral("input event: kind %1, code %2, x %3, y %4, value %5")
                              .arg(e.kind).arg(e.code).arg(e.x).arg(e.y).arg(e.value));
            }
            const auto messages = screen->messages();
            for (; shownMessages < messages.size(); ++shownMessages)
                printLine(QStringLiteral("message: kind %1, code %2, %3 bytes of data")
                              .arg(messages.at(shownMessages).first)
                              .arg(messages.at(shownMessages).second.code)
                              .arg(messages.at(shownMessages).second.data.size()));
        }
        if (commands) {
            const QList<HostCommand> received = commands->commands();
            for (; shownCommands < received.size(); ++shownCommands)
                printLine(QStringLiteral("command: id %1, strings [%2]")
                              .arg(received.at(shownCommands).runtimeId,
                                   received.at(shownCommands).strings.join(QStringLiteral(" | "))));
        }
        if (terminal) {
            const QList<HostTerminalMessage> received = terminal->received();
            // Only codes 10, 40 and 30 print a line. Other messages are passed over, yet still
            // move the counter on, so they are not looked at again in the next pass.
            for (; shownTerminal < received.size(); ++shownTerminal) {
                const HostTerminalMessage& m = received.at(shownTerminal);
                if (m.transportCode == 10)
                    printLine(QStringLiteral("terminal: start, shell \"%1\", context %2")
                                  .arg(m.message.stringParam).arg(m.message.int32Param));
                else if (m.transportCode == 40)
                    printLine(QStringLiteral("terminal: size %1 x %2").arg(m.message.int32Param).arg(m.message.intParam));
                else if (m.transportCode == 30)
                    printLine(QStringLiteral("terminal: stop"));
            }
        }
        // Not tied to an option: channels and probes are recorded by the Host itself, so they are
        // reported even when no part is installed.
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
