// A stress of the connection manager's workers against the test Host: each
// connection runs, over and over, a logon (with its command 26), five
// commands and a logoff, while the address book is edited and written every
// 100 ms. Forty connections side by side against the same loop on one
// connection: logons, commands and book edits per minute, the most threads
// the process had, and the longest wait for the transport-context
// manager's lock that a probe saw (it takes the lock every 2 ms). The ratio
// compares the commands per minute of the forty with those of the one.
//
// Everything runs over loopback with the program's own pacing (the logon's
// 500 ms pause, the sockets' time-outs); XVM_STRESS_SECONDS sets how long
// each case is measured (20 s by default), after 3 s of warming up.

#include "benchsupport.h"

#include "host_commands.h"
#include "host_logon.h"
#include "tempconfigdir.h"
#include "testhost.h"

#include "addressbook/addressbooklist.h"
#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "core/encryption.h"
#include "core/globalconst.h"
#include "core/globalviewer.h"
#include "network/transportcontext.h"
#include "session/commandprocessor.h"
#include "session/connectionmanager.h"
#include "session/viewerauththread.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

using namespace xvmbench;
using xvmpeer::HostCommandChannel;
using xvmpeer::HostLogon;

namespace {

// Warming up lets each connection get into its loop before the counters are set back to zero, so
// the simultaneous first logons weigh less on the figures.
constexpr int kWarmUpMs = 3000;
constexpr int kCommandsPerLogon = 5;
constexpr int kEditIntervalMs = 100;
constexpr int kSettleMs = 60000;
// Given both to the test Host and to each connection of the book; the two must match or the logons
// fail.
const QString kPassword = QStringLiteral("Host-Pa55word!");
const QString kBookId = QStringLiteral("S");

// Falls back to 20 when the variable is unset, not a number, zero or negative. The result is in
// milliseconds: "5" gives 5000, "0" gives 20000.
int measuredMs()
{
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("XVM_STRESS_SECONDS", &ok);
    return (ok && seconds > 0 ? seconds : 20) * 1000;
}

// Counts every thread of the process, the probe and the test Host's included. Gives 0 where /proc
// is absent, which leaves the peak at 0 rather than failing the case.
int threadCount()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("Threads:"))
            return line.mid(8).trimmed().toInt();
    return 0;
}

// A default-made value doubles as the failure result: run() returns it early when the Host cannot
// listen or the book cannot be filled, and `settled`, still false, makes main end with 1.
struct TFigures
{
    double logonsPerMinute = 0;
    double commandsPerMinute = 0;
    double editsPerMinute = 0;
    int failedLogons = 0;
    int failedCommands = 0;
    int peakThreads = 0;
    double longestLockWaitMs = 0;
    bool settled = false;
};

// One case: `count` connections in their loops for the measured time.
class TStress : public QObject
{
public:
    explicit TStress(int count) : fCount(count) {}

    // Signals and callbacks drive the loops: startLogon leads to logonEnded, that to a chain of
    // sendCommand calls, then logOff, then viewUpdated, which starts the next logon. This method
    // only sets the stage, turns the event loop, and reads the counters. One object serves one
    // case, as fIds and the counters carry over.
    TFigures run()
    {
        TFigures figures;
        xvmtest::TempConfigDir config;
        GlobalViewer::ConfigPath = config.path();
        // Declared outside the manager's block, so it is still there while the manager and its
        // connections are taken down.
        TTransportContextManager contexts;
        GlobalViewer::ContextManager = &contexts;

        xvmpeer::TestHost host;
        if (!host.listen())
            return figures;
        HostLogon logon(host);
        logon.setPassword(kPassword);
        logon.setLoggedOnFromSessions(true);
        logon.setHostVersion(HostLogon::versionXml(70910, 0, QStringLiteral("2.1.2.0"), 8, 1),
                             QStringLiteral("00:11:22:33:44:55"));
        HostCommandChannel commands;
        commands.install(host);
        commands.setEndSessionOnLogoff(true);
        // Started only after the logon and command handlers are in place, so the first connection
        // already finds them.
        host.start();

        {
            TConnectionManager manager;
            fManager = &manager;
            // The function holds a reference to the local manager, so it is cleared again further
            // down, before the manager goes out of scope.
            GlobalViewer::FindConnectionById = [&manager](const QString& id) {
                return manager.holdConnectionById(id);
            };
            if (!fillBook(manager, config, host.port()))
                return figures;
            // Lambdas need no Q_OBJECT in this class. With `this` as context they run in this
            // object's thread, also for a signal emitted on a worker, which lets the counters they
            // change be plain integers.
            connect(&manager, &TConnectionManager::authThreadFinished, this,
                    [this](TViewerAuthThread* thread) { logonEnded(*thread); });
            connect(&manager, &TConnectionManager::connectionViewUpdated, this,
                    [this](const QString& id) { viewUpdated(id); });

            // Shared with the probe thread, hence atomic. The probe is the one writer of
            // longestWaitNs while it runs, so a plain compare and store is enough to keep the
            // maximum.
            std::atomic<bool> probing{true};
            std::atomic<qint64> longestWaitNs{0};
            std::thread probe([&] {
                while (probing) {
                    const auto before = std::chrono::steady_clock::now();
                    // The count is thrown away; the call matters for the lock it takes. The time
                    // is that of the whole call, so it holds the short work under the lock as well
                    // as the wait.
                    contexts.contextCount();
                    const qint64 waited =
                        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - before)
                            .count();
                    if (fMeasuring && waited > longestWaitNs)
                        longestWaitNs = waited;
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                }
            });

            QTimer edits;
            connect(&edits, &QTimer::timeout, this, [this] { editBook(); });
            edits.start(kEditIntervalMs);
            QTimer threads;
            // Sampled every 50 ms from before the first logon until the case ends, so the peak
            // also covers the warm-up and the settling, and a thread that lives between two
            // samples can be missed.
            connect(&threads, &QTimer::timeout, this, [&figures] {
                figures.peakThreads = std::max(figures.peakThreads, threadCount());
            });
            threads.start(50);

            // Has to be set before the loop below, since startLogon does nothing while it is
            // false.
            fRunning = true;
            for (const QString& id : std::as_const(fIds))
                startLogon(id);

            QElapsedTimer clock;
            clock.start();
            wait(kWarmUpMs);
            fMeasuring = true;
            // Drops what the warm-up counted. fCommandsRunning is left alone: commands sent before
            // this point still count it down when they end, and a reset would take it below zero.
            fLogons = fCommands = fEdits = fFailedLogons = fFailedCommands = 0;
            clock.restart();
            wait(measuredMs());
            // Uses the time that really passed, as wait() can overrun while an event is handled.
            // For example, 300 logons in 20,000 ms are 300 / 0.333, or 900 per minute.
            const double minutes = double(clock.elapsed()) / 60000.0;
            fMeasuring = false;
            figures.logonsPerMinute = fLogons / minutes;
            figures.commandsPerMinute = fCommands / minutes;
            figures.editsPerMinute = fEdits / minutes;
            figures.failedLogons = fFailedLogons;
            figures.failedCommands = fFailedCommands;

            // Nothing new starts; what runs ends by itself.
            fRunning = false;
            edits.stop();
            QElapsedTimer settle;
            settle.start();
            while (settle.elapsed() < kSettleMs && !settled())
                wait(50);
            // Asked again because the loop may also have ended on its time limit.
            figures.settled = settled();
            // The probe must be joined before `probing` and `longestWaitNs` leave scope, and a
            // std::thread destroyed while still joinable would end the program. After the join its
            // maximum is final.
            probing = false;
            probe.join();
            figures.longestLockWaitMs = double(longestWaitNs.load()) / 1e6;
            GlobalViewer::FindConnectionById = nullptr;
            if (!figures.settled)
                std::fprintf(stderr, "stress: the workers of %d connections did not end in time\n", fCount);
            // Done while the manager still lists the connections; with them the handles to the
            // session keys would be lost.
            for (TConnection* c : manager.allConnections())
                if (c->fSessionKeyHandle)
                    TMyEncryption::removeOpenSSLKey(c->fSessionKeyHandle);
            fManager = nullptr;
        }
        host.stop();
        GlobalViewer::ContextManager = nullptr;
        GlobalViewer::ConfigPath.clear();
        return figures;
    }

private:
    // Where each connection stands in its loop. logonEnded and viewUpdated act in one phase each
    // and ignore signals that come in another, so a loop is not started twice.
    enum class TPhase { LoggingOn, Commanding, LoggingOff };

    // Waits while events are handled; a plain sleep would stall the timers and the signals that
    // carry the loops forward.
    static void wait(int ms)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    // Makes one active book with fCount connections to the Host's port and writes it once, so the
    // later edits find an existing file. False when a connection is refused or the write fails.
    bool fillBook(TConnectionManager& manager, const xvmtest::TempConfigDir& config, quint16 port)
    {
        auto* book = new TAddressBook();
        book->id = kBookId;
        book->caption = QStringLiteral("Stress");
        book->active = true;
        book->file_name = config.filePath(QStringLiteral("address_books/stress.xml"));
        manager.addressBookList().fBooks.append(book);
        QDir().mkpath(config.filePath(QStringLiteral("address_books")));
        manager.fillRoots();
        for (int i = 0; i < fCount; ++i) {
            auto* c = new TConnection();
            c->Caption = QStringLiteral("pc %1").arg(i);
            c->PeerHost = QStringLiteral("127.0.0.1");
            c->Port = port;
            c->SavePass = true;
            c->setPassword(kPassword);
            c->ab_id = kBookId;
            c->fParentId = kBookId;
            // A refused connection is still ours to delete; an accepted one is left to the
            // manager, and only its id is kept here.
            if (!manager.addConnection(*c)) {
                delete c;
                return false;
            }
            fIds.append(c->fRuntimeId);
        }
        return manager.saveAddressBooks();
    }

    // Looked up anew by id each time instead of keeping pointers; callers check for null.
    TConnection* connection(const QString& id) { return fManager->getConnectionById(id); }

    void startLogon(const QString& id)
    {
        if (!fRunning)
            return;
        TConnection* c = connection(id);
        if (!c)
            return;
        // Set before the call, so that a result that comes at once already finds the right phase.
        fPhases[id] = TPhase::LoggingOn;
        fManager->tryLogin(*c, TMainAction::None, true, false, nullptr);
    }

    void logonEnded(TViewerAuthThread& thread)
    {
        const QString id = thread.fConnectionId;
        if (fPhases.value(id) != TPhase::LoggingOn)
            return;
        if (!thread.fResultLoggedOn) {
            ++fFailedLogons;
            // The pause keeps a connection that fails again and again from spinning. The loop goes
            // on after a failure, and each failed try is counted.
            QTimer::singleShot(100, this, [this, id] { startLogon(id); });
            return;
        }
        ++fLogons;
        fPhases[id] = TPhase::Commanding;
        sendCommand(id, kCommandsPerLogon);
    }

    // Sends one command and, from its callback, the next, so a connection never has two of this
    // chain running. `left` goes 5, 4, 3, 2, 1 and at 0 the logoff follows. A failed command uses
    // up its turn too.
    void sendCommand(const QString& id, int left)
    {
        if (left == 0 || !fRunning) {
            logOff(id);
            return;
        }
        // Counted before the send and taken back first thing in the callback, so settled() sees a
        // command for as long as it is out.
        ++fCommandsRunning;
        TCommandProcessorThread::sendMessage(id, TCommandCode::SystemInformation, {}, {}, {}, {}, nullptr, nullptr,
                                             [this, id, left](TCommandProcessorThread& t) {
                                                 --fCommandsRunning;
                                                 if (t.fFailed)
                                                     ++fFailedCommands;
                                                 else
                                                     ++fCommands;
                                                 sendCommand(id, left - 1);
                                             });
    }

    void logOff(const QString& id)
    {
        TConnection* c = connection(id);
        if (!c)
            return;
        fPhases[id] = TPhase::LoggingOff;
        fManager->logoffConnection(*c);
    }

    void viewUpdated(const QString& id)
    {
        // An update that arrives while fLoggedOn is still set is not the end of the logoff. Once
        // startLogon has changed the phase, further updates do nothing, so one logoff gives one
        // logon.
        TConnection* c = connection(id);
        if (!c || fPhases.value(id) != TPhase::LoggingOff || c->fLoggedOn)
            return;
        // Logged off: the next logon queues behind the end of the logoff.
        startLogon(id);
    }

    // One edit of the book per tick, in turn: a folder added, a connection
    // renamed, the folder deleted; the book is written after each.
    void editBook()
    {
        // The switch takes the old value and the cases see the new one. The first tick adds
        // "folder 1"; the second has fEditStep 2 and renames connection 2 % 40 = 2 to "pc 2 (2)",
        // or "pc 0 (2)" with a single connection; the third deletes the folder.
        switch (fEditStep++ % 3) {
        case 0: {
            auto* g = new TGroup();
            g->caption = QStringLiteral("folder %1").arg(fEditStep);
            g->ab_id = kBookId;
            g->fParentId = kBookId;
            if (fManager->addGroup(*g))
                fFolderId = g->fRuntimeId;
            else
                delete g;
            break;
        }
        case 1:
            if (TConnection* c = connection(fIds.value(fEditStep % fIds.size()))) {
                {
                    // The inner braces release the connection's lock before the view update and
                    // the write of the book.
                    TMyXmlLocker lock(c);
                    c->Caption = QStringLiteral("pc %1 (%2)").arg(fEditStep % fIds.size()).arg(fEditStep);
                }
                fManager->doConnectionViewUpdate(c->fRuntimeId);
            }
            break;
        default:
            // The exchange empties fFolderId while handing the id over, so a folder is deleted
            // once even if the next one cannot be added.
            if (!fFolderId.isEmpty())
                fManager->deleteGroup(std::exchange(fFolderId, QString()));
            break;
        }
        // Counts successful writes, also on a tick that found nothing to change. At one tick per
        // 100 ms, about 600 per minute is the ceiling; a lower figure shows ticks that were held
        // up or writes that failed.
        if (fManager->saveAddressBooks())
            ++fEdits;
    }

    // True when no command is out, no connection is held, no transport context is left and no
    // logon runs or is queued. A connection that has vanished from the manager does not block it.
    bool settled()
    {
        if (fCommandsRunning > 0 || fManager->holdCount() > 0 || GlobalViewer::ContextManager->contextCount() > 0)
            return false;
        for (const QString& id : std::as_const(fIds)) {
            TConnection* c = connection(id);
            if (c && (c->fLogonRunning || !fManager->logonSequence().pending(id).isEmpty()))
                return false;
        }
        return true;
    }

    const int fCount;
    TConnectionManager* fManager = nullptr;
    QStringList fIds;
    QHash<QString, TPhase> fPhases;
    bool fRunning = false;
    // Atomic because the probe thread reads it; it keeps waits from the warm-up and the settling
    // out of the maximum.
    std::atomic<bool> fMeasuring{false};
    int fLogons = 0;
    int fCommands = 0;
    int fEdits = 0;
    int fFailedLogons = 0;
    int fFailedCommands = 0;
    int fCommandsRunning = 0;
    int fEditStep = 0;
    QString fFolderId;
};

void print(const char* what, const TFigures& f)
{
    std::printf("%-16s %8.0f logons/min %8.0f commands/min %6.0f book edits/min  failed: %d logons, %d commands;  "
                "threads at most %d;  longest wait for the context manager's lock %.1f ms%s\n",
                what, f.logonsPerMinute, f.commandsPerMinute, f.editsPerMinute, f.failedLogons, f.failedCommands,
                f.peakThreads, f.longestLockWaitMs, f.settled ? "" : "  (workers left running)");
    // Shows the first case's line at once, even into a pipe, while the second case is still
    // running.
    std::fflush(stdout);
}

// The logon's end writes two debug lines each time; thousands of them would
// bury the figures.
void dropDebug(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // Warnings and worse still reach stderr, as bare text without Qt's usual message pattern.
    if (type != QtDebugMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

int main(int argc, char** argv)
{
    // Installed before the application object, so messages from its construction pass through it
    // too.
    qInstallMessageHandler(dropDebug);
    QCoreApplication app(argc, argv);
    TMyEncryption::initSimpleEncryption(GlobalConst::SimpleCryptKey);
    printMachineNote();

    // The cases run one after the other, never together, since both set the same GlobalViewer
    // members.
    const TFigures one = TStress(1).run();
    print("1 connection:", one);
    const TFigures forty = TStress(40).run();
    print("40 connections:", forty);
    // Without a command rate for one connection there is nothing to divide by. If the forty did
    // not slow each other down at all, the ratio would be 40.
    if (!one.settled || !forty.settled || one.commandsPerMinute <= 0)
        return 1;
    printRatio(QStringLiteral("stress"), forty.commandsPerMinute, one.commandsPerMinute,
               QStringLiteral("commands per minute"));
    return 0;
}
