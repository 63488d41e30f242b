// A message 500 from an address-book server carrying one book of 20,000
// connections in 200 folders, handled as the viewer handles it: from the
// dispatcher taking the received message off the account's queue until both
// address-book trees of the main window show the new content (the items
// tree shows the book's top, where the 20,000 connections are). All of it
// runs on the user-interface thread, so the time is the time the window
// does not answer.
//
// Two cases: the content arrives for a book that was empty (every record is
// new), and the same content arrives again (every record is updated in
// place).
//
// The reference: QDomDocument::setContent of the same bytes, the message's
// content document, in the same run.
#include "benchsupport.h"

#include "addressbook/abentities.h"
#include "addressbook/addressbooklist.h"
#include "addressbook/connection.h"
#include "addressbook/ui/abstandarditemmodel.h"
#include "addressbook/ui/addressbookuicontroller.h"
#include "addressbook/ui/mytreeview.h"
#include "core/encryption.h"
#include "core/globalconst.h"
#include "core/globalviewer.h"
#include "core/message.h"
#include "session/connectionmanager.h"
#include "syncserver/syncserverviewercontext.h"
#include "widgets/iconlib.h"
#include "widgets/pluginpaths.h"

#include <QApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QListView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kConnections = 20000;
constexpr int kFolders = 200;
constexpr int kRuns = 5;
const QString kBookId = QStringLiteral("{b0000000-1111-4222-8333-444455556666}");

// The content of the book as a server sends it: folders, and connections
// spread over the folders and the book's top, a quarter of them with a
// saved Host password.
QByteArray content(int connections)
{
    TMyABList list;
    auto* book = new TMyABEntity();
    book->fId = kBookId;
    book->caption = QStringLiteral("Company");
    for (int i = 0; i < kFolders && connections > 0; ++i) {
        auto* g = new TMyABGroupEntity();
        g->fId = QStringLiteral("{g%1}").arg(i);
        g->caption = QStringLiteral("Site %1").arg(i);
        g->ab_id = kBookId;
        g->parent_id = i < 20 ? QString() : QStringLiteral("{g%1}").arg(i % 20);
        book->fGroups.append(g);
    }
    for (int i = 0; i < connections; ++i) {
        auto* c = new TMyABConnectionEntity();
        c->fId = QStringLiteral("{c%1}").arg(i);
        c->ab_id = kBookId;
        c->parent_id = i % 2 == 0 ? QString() : QStringLiteral("{g%1}").arg(i % kFolders);
        c->caption = QStringLiteral("pc-%1").arg(i);
        c->comment = QStringLiteral("floor %1, desk %2").arg(i % 13).arg(i % 97);
        c->peer_host = QStringLiteral("10.%1.%2.%3").arg(i / 65536).arg(i / 256 % 256).arg(i % 256);
        c->port = 5650;
        c->use_internet_id = i % 3 == 0;
        c->peer_id = c->use_internet_id ? QStringLiteral("%1").arg(100000000 + i) : QString();
        c->save_password = i % 4 == 0;
        c->enc_pwd = c->save_password ? QStringLiteral("host-password-%1").arg(i) : QString();
        book->fConnections.append(c);
    }
    list.fAddressBooks.append(book);
    list.fOptions.withContent = true;
    QByteArray xml;
    list.serialize(xml);
    return xml;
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
    TSyncServerConnectContextOfViewer context(&manager);
    manager.setSyncServerAccounts(&context);
    auto* account = new TSyncServerConnect();
    context.addServer(account);

    TAddressBookList books;
    auto* book = new TAddressBook();
    book->id = kBookId;
    book->caption = QStringLiteral("Company");
    book->active = true;
    book->enable_online_sync = true;
    book->server_connect_id = account->fId;
    book->file_name = TConnectionManager::syncAddressBookFileName(kBookId);
    TConnectionManager::createNewAddressBookFile(book->file_name);
    books.fBooks.append(book);
    manager.setAddressBookList(books);
    manager.loadAddressBooks();

    QListView list;
    QMyTreeView items;
    QMyTreeView groups;
    TAddressBookUiController controller(manager, list, items, groups);
    controller.initItemsTreeHeader();
    items.sortByColumn(0, Qt::AscendingOrder);
    controller.syncGroupsTree();
    controller.gotoGroup(kBookId);

    // The account as signed in, its messages fed to its queue as the
    // connect thread hands them over.
    account->connectionRunning = true;
    account->handshakeDone = true;
    account->authorized = true;
    const QByteArray full = content(kConnections);
    const QByteArray empty = content(0);
    std::printf("message 500: one book of %d connections in %d folders, %lld bytes of content\n", kConnections,
                kFolders, (long long)full.size());
    const auto deliver = [&](const QByteArray& data) {
        auto* message = new TMyMessage();
        message->code = TSyncServerConnectContext::MsgABContent;
        message->data = data;
        account->appendInput(message, data.size());
        context.dispatchMessages();
    };
    const auto shown = [&] {
        return controller.itemsModel().rowCount() >= kConnections / 2 && manager.allConnections().size() == kConnections;
    };

    // Each case runs once to warm up, then kRuns times; the median counts.
    bool ok = true;
    const auto timed = [&](const std::function<void()>& before) {
        std::vector<double> seconds;
        for (int run = 0; run <= kRuns; ++run) {
            before();
            QElapsedTimer clock;
            clock.start();
            deliver(full);
            const double s = clock.nsecsElapsed() / 1e9;
            ok = ok && shown();
            if (run > 0)
                seconds.push_back(s);
        }
        std::sort(seconds.begin(), seconds.end());
        return seconds[seconds.size() / 2];
    };
    // New content: the book is emptied (not timed) before each run.
    const double freshOnly = timed([&] { deliver(empty); });
    // The same content again.
    const double again = timed([] {});
    if (!ok) {
        std::fprintf(stderr, "ab-push: the trees do not show the book's content\n");
        return 1;
    }
    const double parse = xvmbench::medianSeconds(
        [&] {
            QDomDocument doc;
            if (!doc.setContent(full))
                ok = false;
        },
        kRuns);
    std::printf("new content (empty book, then %d connections): %.1f ms\n", kConnections, freshOnly * 1000);
    std::printf("same content again: %.1f ms\n", again * 1000);
    std::printf("QDomDocument::setContent of the content: %.1f ms\n", parse * 1000);
    std::printf("new content: %.2f times the parse; same content again: %.2f times the parse\n", freshOnly / parse,
                again / parse);
    std::printf("peak memory: %.0f MiB\n", xvmbench::peakMemoryMiB());
    // The slower of the two cases, as a rate: a ratio of 0.25 is four times
    // the parse.
    const double ours = std::max(freshOnly, again);
    xvmbench::printRatio(QStringLiteral("ab-push"), 1.0 / ours, 1.0 / parse, QStringLiteral("messages/s"));
    account->connectionRunning = false;
    return 0;
}
