// Address books of realistic size through the connection manager: loading,
// saving and a full walk of 20,000 connections in 2,000 groups across five
// books, and an import of 5,000 connections into a book of 20,000, each
// against "xmllint --noout" parsing the same files in the same run. The same
// operations at 5,000 connections show how each one grows.
//
// What the profile showed. Before: the import grew 5.8x from 5,000 to 20,000
// connections (linear is 4x); timing its steps showed nearly all of it in
// reading the imported file (QDom per item, whose cost grew with the heap of
// the loaded book), while its indexes and merge took a few hundredths of a
// second. Now the file is read as every book is (see bench_addressbook.cpp),
// and the merge gathers the captions of each place once instead of once per
// file group merging there, so no step grows faster than its hashing. The
// growth column is noisy on a busy machine: compare runs, not one figure.
#include "benchsupport.h"

#include "addressbook/abfragment.h"
#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "core/encryption.h"
#include "core/globalconst.h"
#include "core/globalviewer.h"
#include "session/connectionmanager.h"
#include "addressbook/abentities.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <functional>

namespace {

constexpr int kBooks = 5;

// One book file: groups in two levels (a tenth of them at the top), the
// connections spread over the groups, every connection with the settings a
// used address book has.
QString writeBook(const QString& path, const QString& bookId, int groups, int connections)
{
    QList<TGroup*> groupList;
    QList<TConnection*> connectionList;
    const int topGroups = std::max(1, groups / 10);
    for (int g = 0; g < groups; ++g) {
        auto* group = new TGroup();
        group->ab_id = bookId;
        group->caption = QStringLiteral("Site %1").arg(g);
        group->description = QStringLiteral("Branch office %1, floor %2").arg(g).arg(g % 7);
        if (g >= topGroups)
            group->fXmlParentId = groupList.at(g % topGroups)->fXmlId;
        groupList.append(group);
    }
    for (int c = 0; c < connections; ++c) {
        auto* conn = new TConnection();
        conn->ab_id = bookId;
        conn->fXmlParentId = groupList.at(c % groups)->fXmlId;
        conn->Caption = QStringLiteral("WS-%1-%2").arg(bookId).arg(c, 5, 10, QLatin1Char('0'));
        conn->PeerHost = QStringLiteral("10.%1.%2.%3").arg(c / 65536).arg((c / 256) % 256).arg(c % 256);
        conn->mac = QStringLiteral("00:1A:2B:%1:%2:%3")
                        .arg(c % 256, 2, 16, QLatin1Char('0'))
                        .arg((c / 256) % 256, 2, 16, QLatin1Char('0'))
                        .arg(c % 7, 2, 16, QLatin1Char('0'));
        conn->comment = QStringLiteral("Asset tag %1").arg(100000 + c);
        conn->use_internet_id = c % 3 == 0;
        conn->peer_id = conn->use_internet_id ? QStringLiteral("%1").arg(100000000 + c * 7) : QString();
        conn->SavePass = c % 2 == 0;
        conn->last_version = 70910;
        conn->last_text_version = QStringLiteral("14.3.1");
        if (conn->SavePass)
            conn->setPassword(QStringLiteral("pw-%1").arg(c));
        connectionList.append(conn);
    }
    TConnectionManager::saveAddressBooksToFile(bookId, path, connectionList, groupList, false);
    qDeleteAll(groupList);
    qDeleteAll(connectionList);
    return path;
}

struct TScale
{
    int connections;
    int groups;
};

struct TTimings
{
    double load = 0;
    double save = 0;
    double walk = 0;
    double import = 0;
    double move = 0;
    double copy = 0;
    double sync = 0;
    double xmllintBooks = 0;
    double xmllintImport = 0;
};

bool runXmllint(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("xmllint"), args);
    return p.waitForStarted() && p.waitForFinished(300000) && p.exitStatus() == QProcess::NormalExit &&
           p.exitCode() == 0;
}

double xmllint(const QStringList& files)
{
    return xvmbench::medianSeconds([&] {
        if (!runXmllint(QStringList{QStringLiteral("--noout")} + files))
            std::fprintf(stderr, "xmllint failed\n");
    });
}

// Times `fn` after `prepare` (not timed), the median of three runs after one
// warm-up.
double timed(const std::function<void()>& prepare, const std::function<void()>& fn)
{
    std::vector<double> times;
    for (int i = 0; i < 4; ++i) {
        prepare();
        QElapsedTimer t;
        t.start();
        fn();
        if (i > 0)
            times.push_back(t.nsecsElapsed() / 1e9);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

TTimings measure(const QString& folder, const TScale& scale)
{
    TTimings r;
    QDir().mkpath(folder);
    GlobalViewer::ConfigPath = folder + QLatin1Char('/');
    TConnectionManager manager;
    QStringList files;
    for (int b = 0; b < kBooks; ++b) {
        auto* book = new TAddressBook();
        book->id = QStringLiteral("book%1").arg(b);
        book->caption = QStringLiteral("Book %1").arg(b);
        book->active = true;
        book->file_name = folder + QStringLiteral("/book%1.xml").arg(b);
        writeBook(book->file_name, book->id, scale.groups / kBooks, scale.connections / kBooks);
        manager.addressBookList().fBooks.append(book);
        files.append(book->file_name);
    }
    r.xmllintBooks = xmllint(files);
    r.load = timed([] {}, [&] { manager.loadAddressBooks(); });
    r.save = timed([] {}, [&] { manager.saveAddressBooks(); });
    // A walk is short; each timed run walks the books ten times.
    constexpr int kWalks = 10;
    r.walk = timed([] {}, [&] {
                 for (int i = 0; i < kWalks; ++i) {
                     qint64 visited = 0;
                     for (TGroup* root : manager.getRoots()) {
                         manager.enumGroups(
                             [&](TGroup&, int) {
                                 ++visited;
                                 return true;
                             },
                             root->fRuntimeId, root->ab_id, true);
                         manager.enumConnections(
                             [&](TConnection&) {
                                 ++visited;
                                 return true;
                             },
                             root->fRuntimeId, root->ab_id, true);
                     }
                     if (visited != scale.connections + scale.groups)
                         std::fprintf(stderr, "walk visited %lld items\n", static_cast<long long>(visited));
                 }
             }) /
             kWalks;

    // Moves and copies of every top group of a book into another book, and
    // the server's content for a whole book applied over itself.
    auto topGroupsOf = [&](const QString& bookId) { return manager.getGroupList(bookId, false); };
    r.move = timed([&] { manager.loadAddressBooks(); }, [&] {
        TAbFragment fragment;
        manager.fillFragment({}, topGroupsOf(QStringLiteral("book0")), fragment, false);
        TAbFragment moved;
        manager.moveObjects(fragment, QStringLiteral("book1"), QStringLiteral("book1"), moved, true);
    });
    r.copy = timed([&] { manager.loadAddressBooks(); }, [&] {
        TAbFragment fragment;
        fragment.fOwnsItems = true;
        manager.fillFragment({}, topGroupsOf(QStringLiteral("book0")), fragment, true);
        manager.copyObjects(fragment, QStringLiteral("book1"), QStringLiteral("book1"), true);
    });
    TMyABEntity content;
    r.sync = timed(
        [&] {
            manager.loadAddressBooks();
            content.clearConnections();
            content.clearGroups();
            content.fId = QStringLiteral("book2");
            for (TGroup* g : manager.getGroupList(QStringLiteral("book2"), true)) {
                auto* e = new TMyABGroupEntity();
                g->assignToGroupEntity(*e);
                content.fGroups.append(e);
            }
            for (TConnection* c : manager.getConnectionList(QStringLiteral("book2"), true)) {
                auto* e = new TMyABConnectionEntity();
                c->assignToConnectionEntity(*e);
                content.fConnections.append(e);
            }
        },
        [&] { manager.syncAddressBookContent(content); });

    // Import: a file with a quarter of the connections into one book that
    // holds all of them.
    const QString big = writeBook(folder + QStringLiteral("/big.xml"), QStringLiteral("big"), scale.groups,
                                  scale.connections);
    const QString imported = writeBook(folder + QStringLiteral("/import.xml"), QStringLiteral("imp"),
                                       scale.groups / 4, scale.connections / 4);
    r.xmllintImport = xmllint({imported});
    TConnectionManager single;
    auto* book = new TAddressBook();
    book->id = QStringLiteral("big");
    book->active = true;
    book->file_name = big;
    single.addressBookList().fBooks.append(book);
    r.import = timed([&] { single.loadAddressBooks(); }, [&] {
        int connections = 0;
        int groups = 0;
        single.importConnectionsFromFile(imported, QStringLiteral("big"), connections, groups);
        if (connections != scale.connections / 4)
            std::fprintf(stderr, "import added %d connections\n", connections);
    });
    GlobalViewer::ConfigPath.clear();
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    xvmbench::printMachineNote();
    TMyEncryption::initSimpleEncryption(GlobalConst::SimpleCryptKey);
    QTemporaryDir dir;
    if (!dir.isValid() || !runXmllint({QStringLiteral("--version")})) {
        std::fprintf(stderr, "needs a temporary folder and xmllint\n");
        return 1;
    }

    const TTimings small = measure(dir.filePath(QStringLiteral("small")), {5000, 500});
    const TTimings large = measure(dir.filePath(QStringLiteral("large")), {20000, 2000});

    qint64 bytes = 0;
    for (int b = 0; b < kBooks; ++b)
        bytes += QFileInfo(dir.filePath(QStringLiteral("large/book%1.xml").arg(b))).size();
    std::printf("20,000 connections in 2,000 groups, 5 books, %.1f MiB of XML; books are read and written on up "
                "to %d threads side by side; peak memory %.0f MiB\n",
                bytes / 1048576.0, std::min(kBooks, QThread::idealThreadCount()), xvmbench::peakMemoryMiB());
    std::printf("%-34s %12s %12s %8s\n", "seconds (growth 4 is linear)", "5,000", "20,000", "growth");
    auto row = [](const char* name, double a, double b) {
        std::printf("%-34s %12.4f %12.4f %8.1f\n", name, a, b, a > 0 ? b / a : 0.0);
    };
    row("load (5 books)", small.load, large.load);
    row("save (5 books)", small.save, large.save);
    row("full tree walk", small.walk, large.walk);
    row("move a book's groups", small.move, large.move);
    row("copy a book's groups", small.copy, large.copy);
    row("apply a book's server content", small.sync, large.sync);
    row("import a quarter into one book", small.import, large.import);
    row("xmllint --noout (5 books)", small.xmllintBooks, large.xmllintBooks);
    row("xmllint --noout (imported file)", small.xmllintImport, large.xmllintImport);

    const QString unit = QStringLiteral("connections/s");
    const double n = 20000;
    xvmbench::printRatio(QStringLiteral("books save"), n / large.save, n / large.xmllintBooks, unit);
    xvmbench::printRatio(QStringLiteral("books walk"), n / large.walk, n / large.xmllintBooks, unit);
    xvmbench::printRatio(QStringLiteral("books import"), 5000 / large.import, 5000 / large.xmllintImport, unit);
    xvmbench::printRatio(QStringLiteral("books"), n / large.load, n / large.xmllintBooks, unit);
    return 0;
}
