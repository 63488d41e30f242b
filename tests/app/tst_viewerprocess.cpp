// The viewer program itself, started as a person starts it: it comes up
// with an empty configuration folder, logs its start, writes the options and
// the address books when it ends and starts again from them; killed at
// random moments while it writes them, the next start still finds the
// options and every book whole.

#include "options/opts.h"
#include "core/viewerlog.h"

#include "shellfixture.h"
#include "tempconfigdir.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using xvmtest::readFileBytes;
using xvmtest::writeFileBytes;

namespace {

const QString kShownLine = QStringLiteral("xvm-viewer: main window shown");

// The viewer on the given configuration folder, set to end once its window
// is shown.
void startViewer(QProcess& viewer, const QString& configDir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XVM_VIEWER_CONFIG_DIR"), configDir);
    env.insert(QStringLiteral("XVM_VIEWER_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    // A killed viewer leaves its temporary files behind: they stay in the
    // test's own folder, which goes with it.
    const QString temp = configDir + QStringLiteral("/tmp");
    QDir().mkpath(temp);
    env.insert(QStringLiteral("TMPDIR"), temp);
    viewer.setProcessEnvironment(env);
    viewer.setProcessChannelMode(QProcess::SeparateChannels);
    viewer.start(QStringLiteral(XVM_VIEWER_BINARY), QStringList());
}

bool waitForShown(QProcess& viewer)
{
    QByteArray out;
    while (!out.contains(kShownLine.toUtf8())) {
        if (!viewer.waitForReadyRead(60000))
            return false;
        out += viewer.readAllStandardOutput();
    }
    return true;
}

} // namespace

class TstViewerProcess : public QObject
{
    Q_OBJECT

private slots:
    void startsWritesAndStartsAgain();
    void killedWhileWritingLoadsWhole();
};

void TstViewerProcess::startsWritesAndStartsAgain()
{
    xvmtest::TempConfigDir dir;
    const QString options = dir.filePath(TOpts::OptionsFileName);
    QVERIFY(writeFileBytes(options, "<options><log_enabled>true</log_enabled><log_store_to_disk>true"
                                    "</log_store_to_disk><theme>dark</theme><later_panel>7</later_panel></options>"));

    for (int run = 1; run <= 2; ++run) {
        QProcess viewer;
        startViewer(viewer, dir.path());
        QVERIFY(waitForShown(viewer));
        QVERIFY(viewer.waitForFinished(60000));
        QCOMPARE(viewer.exitStatus(), QProcess::NormalExit);
        QCOMPARE(viewer.exitCode(), 0);

        TOpts opts(options);
        QVERIFY(opts.load());
        QCOMPARE(opts.theme, QStringLiteral("dark"));
        QVERIFY(!opts.state_main_window.isEmpty());
        QVERIFY(!opts.geometry_main_window.isEmpty());
        // The address-book servers' element is kept for the server client.
        QCOMPARE(opts.keptElementNames(), (QStringList{"later_panel", "server_connect_context"}));
        // Nothing changed in the built-in book: the end does not write it.
        QVERIFY(!QFile::exists(xvmtest::generalBookPath(dir.path())));
    }
    // One start-up line per start in the day's file.
    const QString day = QString::fromUtf8(readFileBytes(dir.path() + TViewerLog::LogSubDir + QLatin1Char('/') +
                                                        TViewerLog::dayFileName(QDate::currentDate())));
    QCOMPARE(day.count(QStringLiteral("Viewer started. Version: 2.1.2.0 (70910). OS: ")), 2);
}

void TstViewerProcess::killedWhileWritingLoadsWhole()
{
    xvmtest::TempConfigDir dir;
    const QString options = dir.filePath(TOpts::OptionsFileName);
    const QString general = xvmtest::generalBookPath(dir.path());
    const QString second = dir.filePath(QStringLiteral("address_books/second.xml"));
    constexpr int kGeneral = 1200;
    constexpr int kSecond = 600;
    QVERIFY(xvmtest::writeBookFile(general, TAddressBook::GeneralAddressBookId, kGeneral));
    QVERIFY(xvmtest::writeBookFile(second, QStringLiteral("second"), kSecond));
    QVERIFY(writeFileBytes(options, "<options><address_book_list><books><address_book><id>second</id>"
                                    "<active>true</active><caption>Second</caption><file_name>" +
                                        second.toUtf8() +
                                        "</file_name></address_book></books></address_book_list>"
                                        "<theme>dark</theme><later_panel>7</later_panel></options>"));

    // One run to its end tells how long the writing after the window is
    // shown takes; the kills then fall anywhere in that span and a bit beyond.
    qint64 writeMs = 0;
    {
        QProcess viewer;
        startViewer(viewer, dir.path());
        QVERIFY(waitForShown(viewer));
        QElapsedTimer writing;
        writing.start();
        QVERIFY(viewer.waitForFinished(60000));
        writeMs = writing.elapsed();
        QCOMPARE(viewer.exitCode(), 0);
    }

    QRandomGenerator rng(QRandomGenerator::global()->generate());
    constexpr int kRounds = 8;
    int killed = 0;
    for (int round = 0; round < kRounds; ++round) {
        QProcess viewer;
        startViewer(viewer, dir.path());
        QVERIFY(waitForShown(viewer));
        QSignalSpy finished(&viewer, &QProcess::finished);
        QTimer::singleShot(int(rng.bounded(quint32(writeMs * 5 / 4 + 1))), &viewer, [&] {
            if (viewer.state() != QProcess::NotRunning) {
                viewer.kill();
                ++killed;
            }
        });
        QVERIFY(finished.wait(60000));

        TOpts opts(options);
        QVERIFY(opts.load());
        QCOMPARE(opts.theme, QStringLiteral("dark"));
        // The address-book servers' element is kept for the server client.
        QCOMPARE(opts.keptElementNames(), (QStringList{"later_panel", "server_connect_context"}));
        QCOMPARE(opts.address_book_list.fBooks.size(), 1);
        QCOMPARE(xvmtest::bookFileConnections(general, TAddressBook::GeneralAddressBookId), kGeneral);
        QCOMPARE(xvmtest::bookFileConnections(second, QStringLiteral("second")), kSecond);
    }
    qInfo("%d of %d runs killed; writing takes %lld ms", killed, kRounds, writeMs);
}

QTEST_GUILESS_MAIN(TstViewerProcess)
#include "tst_viewerprocess.moc"
