// A rename in a book of 20,000 connections, as the person makes it in the
// items tree of the main window: the longest time the user-interface thread
// does not come back to its event loop, from the rename until the book's
// file holds the new caption (a 1 ms heartbeat timer measures the gaps).
// Every book edit used to write every book on the user-interface thread;
// the connection manager now marks the book and its saver writes it on a
// worker thread, so the window only pays for the rename and the pass that
// hands the book's items to the worker.
//
// The reference: the same rename followed by a write of the books on the
// user-interface thread (TConnectionManager::saveAddressBooks, as the end
// of the program writes them).
#include "benchsupport.h"

#include "addressbook/addressbooklist.h"
#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "addressbook/ui/abstandarditemmodel.h"
#include "addressbook/ui/addressbookuicontroller.h"
#include "addressbook/ui/itemssortproxymodel.h"
#include "addressbook/ui/mytreeview.h"
#include "core/encryption.h"
#include "core/globalconst.h"
#include "core/globalviewer.h"
#include "session/connectionmanager.h"
#include "widgets/iconlib.h"
#include "widgets/pluginpaths.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kConnections = 20000;
constexpr int kRuns = 5;
// The longest a step may take to reach the file.
constexpr int kCapMs = 120000;

// The longest gap between two turns of the event loop from `step`, run
// inside it, until `done` says its effect is on disk (looked at every 20
// ms), and 100 ms more.
double longestStallMs(const std::function<void()>& step, const std::function<bool()>& done)
{
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer heartbeat;
    heartbeat.setInterval(1);
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) {
            poll.stop();
            QTimer::singleShot(100, &loop, &QEventLoop::quit);
        }
    });
    QTimer::singleShot(50, &loop, [&] {
        step();
        poll.start();
    });
    QTimer::singleShot(kCapMs, &loop, &QEventLoop::quit);
    clock.start();
    heartbeat.start();
    loop.exec();
    return double(longest) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    pluginpaths::hideInstalledIconEngines();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    xvmbench::printMachineNote();
    TMyEncryption::initSimpleEncryption(GlobalConst::SimpleCryptKey);
    QTemporaryDir dir;
    GlobalViewer::ConfigPath = dir.path() + QLatin1Char('/');
    if (!GlobalViewer::IconLib)
        GlobalViewer::IconLib = new TIconLib();

    TConnectionManager manager;
    TAddressBookList none;
    manager.setAddressBookList(none);
    manager.fillRoots();
    const QString bookId = TAddressBook::GeneralAddressBookId;
    auto* folder = new TGroup();
    folder->ab_id = bookId;
    folder->caption = QStringLiteral("Computers");
    folder->fParentId = bookId;
    manager.addGroup(*folder);
    std::vector<TConnection*> connections;
    for (int i = 0; i < kConnections; ++i) {
        auto* c = new TConnection();
        c->ab_id = bookId;
        c->Caption = QStringLiteral("pc-%1").arg(i);
        c->fParentId = folder->fRuntimeId;
        c->fXmlParentId = folder->fXmlId;
        c->PeerHost = QStringLiteral("10.%1.%2.%3").arg(i / 65536).arg(i / 256 % 256).arg(i % 256);
        c->comment = QStringLiteral("floor %1").arg(i % 13);
        c->last_version = 70000 + i % 1000;
        manager.addConnection(*c);
        connections.push_back(c);
    }
    if (!manager.saveAddressBooks()) {
        std::fprintf(stderr, "rename: the book could not be written\n");
        return 1;
    }
    const QString file = TConnectionManager::generalAddressBookFileName();
    std::printf("book: %d connections, %lld bytes\n", kConnections, (long long)QFile(file).size());

    QListView list;
    QMyTreeView items;
    QMyTreeView groups;
    TAddressBookUiController controller(manager, list, items, groups);
    controller.initItemsTreeHeader();
    items.sortByColumn(0, Qt::AscendingOrder);
    controller.syncGroupsTree();
    controller.gotoGroup(folder->fRuntimeId);

    // A rename through the items tree's model, as the editor commits it.
    int renames = 0;
    const auto rename = [&] {
        TConnection* c = connections[size_t(renames * 997 % kConnections)];
        const QModelIndex index = TAddressBookUiController::getModelIndexByData(controller.itemsProxy(), c);
        ++renames;
        controller.itemsModel().setData(controller.itemsProxy().mapToSource(index),
                                        QStringLiteral("renamed %1").arg(renames));
    };
    const auto written = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) && f.readAll().contains(QStringLiteral("renamed %1<").arg(renames).toUtf8());
    };
    // The file was replaced since the step began (checked cheaply, by its
    // time stamp; the content is checked once afterwards).
    QDateTime stamp;
    const auto replaced = [&] { return QFileInfo(file).lastModified() != stamp; };
    const auto stamped = [&](const std::function<void()>& step) {
        return [&, step] {
            stamp = QFileInfo(file).lastModified();
            step();
        };
    };

    std::vector<double> ours;
    std::vector<double> reference;
    for (int run = 0; run < kRuns; ++run) {
        ours.push_back(longestStallMs(stamped(rename), replaced));
        if (!written()) {
            std::fprintf(stderr, "rename: the rename did not reach the file\n");
            return 1;
        }
        reference.push_back(longestStallMs(stamped([&] {
                                               rename();
                                               manager.saveAddressBooks();
                                           }),
                                           replaced));
        std::printf("run %d: longest stall %.1f ms (reference %.1f ms)\n", run + 1, ours.back(), reference.back());
    }
    const double oursMs = median(ours);
    const double referenceMs = median(reference);
    std::printf("rename in a book of %d connections, longest user-interface stall (median of %d): %.1f ms; "
                "with the books written on the user-interface thread: %.1f ms\n",
                kConnections, kRuns, oursMs, referenceMs);
    // As a rate, so that a ratio above 1 means a shorter stall.
    xvmbench::printRatio(QStringLiteral("rename"), 1000.0 / oursMs, 1000.0 / referenceMs,
                         QStringLiteral("1/s of the longest stall"));
    return 0;
}
