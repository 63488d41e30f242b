// Time from process start to the main window shown: the viewer with an empty
// configuration folder and with a book of 20,000 connections, against a
// minimal Qt Widgets program that shows a window, measured the same way in
// the same run. Both run on the offscreen platform, so no display is needed.
// Also printed: when the trees show the books (the viewer loads them right
// after the window's first picture), and the time the viewer then takes to
// end when nothing was changed (only changed books are written at the end).
//
// Where the time went before: the window appeared only after the book was
// read (about half of the start) and its 20,000 rows were made in the items
// tree (the other half); at the end every book was written again, changed
// or not (a backup of the day and 47 MB of XML).

#include "benchsupport.h"

#include "addressbook/connection.h"
#include "core/globalviewer.h"
#include "session/connectionmanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kRuns = 7;
constexpr int kConnections = 20000;

struct TStart
{
    double shownMs = 0;
    double booksMs = 0; // the trees show the books (the reference: shown)
    double endMs = 0;   // from the books shown to the end of the process
};

// Reads the process's output until it holds `line`; false on a time-out.
bool waitForLine(QProcess& p, QByteArray& out, const char* line)
{
    while (!out.contains(line)) {
        if (!p.waitForReadyRead(120000))
            return false;
        out += p.readAllStandardOutput();
    }
    return true;
}

bool runOnce(const QString& program, const QString& configDir, TStart& result)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XVM_VIEWER_CONFIG_DIR"), configDir);
    env.insert(QStringLiteral("XVM_VIEWER_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The update check and the announcements ask a closed loopback port.
    env.insert(QStringLiteral("XVM_UPDATE_HOST"), QStringLiteral("127.0.0.1:9"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer t;
    t.start();
    p.start(program, QStringList());
    QByteArray out;
    if (!waitForLine(p, out, "main window shown"))
        return false;
    result.shownMs = t.nsecsElapsed() / 1e6;
    if (program == QStringLiteral(XVM_VIEWER_BINARY) && !waitForLine(p, out, "address books shown"))
        return false;
    result.booksMs = t.nsecsElapsed() / 1e6;
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return false;
    result.endMs = t.nsecsElapsed() / 1e6 - result.booksMs;
    return true;
}

// Median of kRuns starts after one warm-up start.
bool measure(const QString& program, const QString& configDir, TStart& result)
{
    TStart warm;
    if (!runOnce(program, configDir, warm))
        return false;
    std::vector<double> shown;
    std::vector<double> books;
    std::vector<double> end;
    for (int i = 0; i < kRuns; ++i) {
        TStart s;
        if (!runOnce(program, configDir, s))
            return false;
        shown.push_back(s.shownMs);
        books.push_back(s.booksMs);
        end.push_back(s.endMs);
    }
    const auto median = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    result.shownMs = median(shown);
    result.booksMs = median(books);
    result.endMs = median(end);
    return true;
}

bool writeBigBook(const QString& configDir)
{
    GlobalViewer::ConfigPath = configDir + QLatin1Char('/');
    std::vector<std::unique_ptr<TConnection>> owned;
    QList<TConnection*> connections;
    for (int i = 1; i <= kConnections; ++i) {
        auto c = std::make_unique<TConnection>();
        c->ab_id = QStringLiteral("general");
        c->Caption = QStringLiteral("Workstation %1").arg(i, 5, 10, QLatin1Char('0'));
        c->PeerHost = QStringLiteral("10.%1.%2.%3").arg(i / 65536).arg(i / 256 % 256).arg(i % 256);
        c->comment = QStringLiteral("Floor %1, desk %2").arg(i % 12).arg(i % 97);
        connections.append(c.get());
        owned.push_back(std::move(c));
    }
    const QString file = TConnectionManager::generalAddressBookFileName();
    QDir().mkpath(QFileInfo(file).absolutePath());
    return TConnectionManager::saveAddressBooksToFile(QStringLiteral("general"), file, connections, {}, false);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    xvmbench::printMachineNote();
    QTemporaryDir empty;
    QTemporaryDir big;
    if (!empty.isValid() || !big.isValid() || !writeBigBook(big.path())) {
        std::fprintf(stderr, "cannot prepare the configuration folders\n");
        return 1;
    }

    TStart reference, ours, ourBig;
    if (!measure(QStringLiteral(XVM_REFERENCE_BINARY), empty.path(), reference) ||
        !measure(QStringLiteral(XVM_VIEWER_BINARY), empty.path(), ours) ||
        !measure(QStringLiteral(XVM_VIEWER_BINARY), big.path(), ourBig)) {
        std::fprintf(stderr, "a start failed\n");
        return 1;
    }

    std::printf("minimal Qt Widgets program: shown after %.1f ms\n", reference.shownMs);
    std::printf("viewer, empty configuration folder: shown after %.1f ms, books in the trees after %.1f ms, "
                "ended %.1f ms later\n",
                ours.shownMs, ours.booksMs, ours.endMs);
    std::printf("viewer, book of %d connections: shown after %.1f ms, books in the trees after %.1f ms, "
                "ended %.1f ms later (nothing changed)\n",
                kConnections, ourBig.shownMs, ourBig.booksMs, ourBig.endMs);
    xvmbench::printRatio(QStringLiteral("startup empty"), 1000.0 / ours.shownMs, 1000.0 / reference.shownMs,
                         QStringLiteral("starts/s"));
    xvmbench::printRatio(QStringLiteral("startup"), 1000.0 / ourBig.shownMs, 1000.0 / reference.shownMs,
                         QStringLiteral("starts/s, book of 20000 connections"));
    return 0;
}
