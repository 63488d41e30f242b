// The address-book trees of the main window with large books: the groups
// tree of 500 folders, the items tree of a folder of N connections (filled,
// refilled unchanged, sorted by every column both ways, left and entered
// again) and 1,000 connectionViewUpdated for logged-on connections, at
// N = 2,500 and 10,000 side by side. The growth from the smaller to the
// larger book should stay near n log n (x4.7); a linear look-up per row
// would make a refill grow x16.
//
// The reference: the same N rows of fourteen texts appended to a plain
// QStandardItemModel behind a QSortFilterProxyModel and sorted by the first
// column, the cheapest Qt way to show them.
#include "benchsupport.h"

#include "addressbook/addressbooklist.h"
#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "addressbook/ui/addressbookuicontroller.h"
#include "addressbook/ui/connectioncolumns.h"
#include "addressbook/ui/mytreeview.h"
#include "widgets/iconlib.h"
#include "widgets/pluginpaths.h"
#include "session/connectionmanager.h"

#include <QApplication>
#include <QListView>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

constexpr int kFolders = 500;
constexpr int kUpdates = 1000;
constexpr int kSizes[] = {2500, 10000};

// A book "b": 50 top folders with 9 subfolders each (500 folders, two
// connections in each), and the folder "Computers" with N connections, a
// quarter of them through Internet IDs, with mixed names, addresses,
// versions and comments so that every column has something to sort.
struct TBook
{
    explicit TBook(int n)
    {
        auto* book = new TAddressBook();
        book->id = QStringLiteral("b");
        book->caption = QStringLiteral("Branch");
        book->active = true;
        manager.addressBookList().fBooks.append(book);
        manager.fillRoots();
        const auto folder = [&](const QString& caption, const QString& parentId) {
            auto* g = new TGroup();
            g->ab_id = QStringLiteral("b");
            g->caption = caption;
            g->fParentId = parentId;
            manager.addGroup(*g);
            return g;
        };
        const auto computer = [&](const QString& caption, const QString& parentId, int i) {
            auto* c = new TConnection();
            c->ab_id = QStringLiteral("b");
            c->Caption = caption;
            c->fParentId = parentId;
            c->PeerHost = QStringLiteral("10.%1.%2.%3").arg(i / 65536).arg(i / 256 % 256).arg(i % 256);
            c->use_internet_id = i % 4 == 0;
            c->peer_id = c->use_internet_id ? QString::number(100000000 + i * 7919 % 899999999) : QString();
            c->sort_order = i % 7;
            c->comment = QStringLiteral("floor %1").arg(i % 13);
            c->last_version = i % 3 ? 70000 + i % 1000 : 0;
            c->fHostReached = i % 5 == 0;
            manager.addConnection(*c);
            return c;
        };
        int counter = 0;
        for (int top = 0; top < kFolders / 10; ++top) {
            TGroup* parent = folder(QStringLiteral("Site %1").arg(top), QStringLiteral("b"));
            for (int sub = 0; sub < 10; ++sub) {
                TGroup* g = sub == 0 ? parent : folder(QStringLiteral("Room %1").arg(sub), parent->fRuntimeId);
                computer(QStringLiteral("Desk %1").arg(counter), g->fRuntimeId, counter);
                computer(QStringLiteral("Laptop %1").arg(counter), g->fRuntimeId, counter + 1);
                counter += 2;
            }
        }
        computers = folder(QStringLiteral("Computers"), QStringLiteral("b"));
        for (int i = 0; i < n; ++i) {
            TConnection* c = computer(QStringLiteral("pc-%1").arg((i * 7919) % n), computers->fRuntimeId, i);
            if (i < kUpdates)
                loggedOn.append(c);
        }
        for (TConnection* c : std::as_const(loggedOn))
            c->fLoggedOn = true;
    }

    TConnectionManager manager;
    TGroup* computers = nullptr;
    QList<TConnection*> loggedOn;
};

struct TTrees
{
    explicit TTrees(TConnectionManager& manager)
    {
        controller = std::make_unique<TAddressBookUiController>(manager, list, items, groups);
        controller->initItemsTreeHeader();
        items.sortByColumn(0, Qt::AscendingOrder);
    }
    ~TTrees() { controller.reset(); }

    QListView list;
    QMyTreeView items;
    QMyTreeView groups;
    std::unique_ptr<TAddressBookUiController> controller;
};

struct TResult
{
    double groupsFill = 0;
    double groupsRefill = 0;
    double itemsFill = 0;
    double itemsRefill = 0;
    double sortAll = 0;
    double leaveAndEnter = 0;
    double updates = 0;
    double reference = 0;
};

TResult measure(int n)
{
    TBook book(n);
    TResult r;
    r.groupsFill = xvmbench::medianSeconds([&] {
        TTrees trees(book.manager);
        trees.controller->syncGroupsTree();
    });

    TTrees trees(book.manager);
    TAddressBookUiController& c = *trees.controller;
    c.syncGroupsTree();
    r.groupsRefill = xvmbench::medianSeconds([&] { c.syncGroupsTree(); });

    // The items tree from the book's top level (50 folders and the big one)
    // into the big folder.
    r.itemsFill = xvmbench::medianSeconds([&] {
        TTrees trees(book.manager);
        trees.controller->gotoGroup(book.computers->fRuntimeId);
    });
    r.leaveAndEnter = xvmbench::medianSeconds([&] {
        c.gotoGroup(QStringLiteral("b"));
        c.gotoGroup(book.computers->fRuntimeId);
    });
    r.itemsRefill = xvmbench::medianSeconds([&] { c.syncItemsTree(); });
    if (c.getConnections().size() != n)
        std::fprintf(stderr, "tree: %d rows shown, %d expected\n", int(c.getConnections().size()), n);

    r.sortAll = xvmbench::medianSeconds(
        [&] {
            for (int column = 0; column < ConnectionColumns::Count; ++column) {
                trees.items.sortByColumn(column, Qt::AscendingOrder);
                trees.items.sortByColumn(column, Qt::DescendingOrder);
            }
            trees.items.sortByColumn(0, Qt::AscendingOrder);
        },
        3);

    r.updates = xvmbench::medianSeconds([&] {
        for (TConnection* connection : std::as_const(book.loggedOn))
            book.manager.doConnectionViewUpdate(connection->fRuntimeId);
    });

    // The reference: plain rows, appended and sorted once.
    QList<std::array<QString, ConnectionColumns::Count>> texts;
    texts.reserve(n);
    for (TConnection* connection : c.getConnections())
        texts.append(ConnectionColumns::cellTexts(*connection));
    r.reference = xvmbench::medianSeconds([&] {
        QStandardItemModel model;
        model.setColumnCount(ConnectionColumns::Count);
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&model);
        proxy.setDynamicSortFilter(false);
        QMyTreeView view;
        view.setModel(&proxy);
        for (const auto& row : std::as_const(texts)) {
            QList<QStandardItem*> items;
            for (const QString& text : row)
                items.append(new QStandardItem(text));
            model.appendRow(items);
        }
        proxy.setDynamicSortFilter(true);
        proxy.sort(0, Qt::AscendingOrder);
    });
    return r;
}

void printCase(const char* name, double small, double large)
{
    std::printf("  %-44s %9.2f ms %9.2f ms   x%.1f\n", name, small * 1e3, large * 1e3, large / small);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    pluginpaths::hideInstalledIconEngines();
    QApplication app(argc, argv);
    GlobalViewer::IconLib = new TIconLib();

    const TResult small = measure(kSizes[0]);
    const TResult large = measure(kSizes[1]);
    const double nlogn = (kSizes[1] * std::log2(double(kSizes[1]))) / (kSizes[0] * std::log2(double(kSizes[0])));

    std::printf("tree: median wall time, N = %d and %d connections in one folder, %d folders\n", kSizes[0],
                kSizes[1], kFolders);
    std::printf("  %-44s %12s %12s   growth (n log n: x%.1f)\n", "case", "N=2500", "N=10000", nlogn);
    printCase("groups tree, first fill (500 folders)", small.groupsFill, large.groupsFill);
    printCase("groups tree, refill unchanged", small.groupsRefill, large.groupsRefill);
    printCase("items tree, enter the folder of N (new trees)", small.itemsFill, large.itemsFill);
    printCase("items tree, refill unchanged", small.itemsRefill, large.itemsRefill);
    printCase("items tree, leave and enter again", small.leaveAndEnter, large.leaveAndEnter);
    printCase("items tree, sort by 14 columns both ways", small.sortAll, large.sortAll);
    printCase("1,000 connectionViewUpdated (logged on)", small.updates, large.updates);
    printCase("reference: plain model, fill and sort", small.reference, large.reference);

    // Ours: entering the folder of 10,000 (fill and sort once) against the
    // plain model's fill and sort.
    xvmbench::printRatio(QStringLiteral("tree"), 1.0 / large.itemsFill, 1.0 / large.reference,
                         QStringLiteral("fills of 10000 rows/s"));
    return 0;
}
