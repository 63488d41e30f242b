// The items sort proxy: folders before connections in both directions,
// books in list order with the built-in one first, and each column's rule
// for connections, by a table of every column in both directions.

#include "addressbook/ui/connectioncolumns.h"
#include "addressbook/ui/itemssortproxymodel.h"
#include "addressbook/ui/listmodelhelper.h"

#include "addressbook/addressbooklist.h"
#include "addressbook/connection.h"
#include "addressbook/group.h"

#include <QAbstractItemModelTester>
#include <QStandardItemModel>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// Rows of records in a model seen through the proxy.
class TRows
{
public:
    // Columns are set before any row exists, because add() builds a row with one item per column
    // of the model. The count must be at least 1: add() uses the first item unconditionally.
    explicit TRows(int columns)
    {
        fModel.setColumnCount(columns);
        fProxy.setSourceModel(&fModel);
    }

    // The row is in the model before the caller fills in the fields, and writing a field sends no
    // model signal. The proxy therefore takes the values into account at the next sort, which
    // sorted() forces. The returned reference outlives later calls, since the vector moves
    // pointers and not records when it grows.
    TConnection& connection(const QString& caption)
    {
        auto c = std::make_unique<TConnection>();
        c->Caption = caption;
        add(c.get(), caption);
        fConnections.push_back(std::move(c));
        return *fConnections.back();
    }
    TGroup& group(const QString& caption, qint32 kind, const QString& bookId = QString(), qint32 order = 0)
    {
        auto g = std::make_unique<TGroup>();
        g->caption = caption;
        g->fKind = kind;
        g->ab_id = bookId;
        g->fOrderIndex = order;
        add(g.get(), caption);
        fGroups.push_back(std::move(g));
        return *fGroups.back();
    }

    // The captions in the proxy's order after sorting by the column, each
    // sort starting from the rows' own order so that ties show as they came.
    QStringList sorted(int column, Qt::SortOrder order)
    {
        // Column -1 puts the proxy back into source order, so a descending sort does not inherit
        // the ties of the ascending one before it.
        fProxy.sort(-1);
        fProxy.sort(column, order);
        QStringList captions;
        // Captions come from the first column whatever column was sorted, and from UserRole, as
        // add() gives its items no display text.
        for (int row = 0; row < fProxy.rowCount(); ++row)
            captions.append(fProxy.index(row, 0).data(Qt::UserRole).toString());
        return captions;
    }

    // The model is declared before the proxy, so the proxy is destroyed first and does not outlive
    // its source.
    QStandardItemModel fModel;
    TMyItemsTreeSortFilterProxyModel fProxy;

private:
    // The record is stored as a plain void*, so the variant itself says nothing about the record's
    // type. The row keeps the address without owning the record.
    void add(void* record, const QString& caption)
    {
        QList<QStandardItem*> row;
        for (int column = 0; column < fModel.columnCount(); ++column)
            row.append(new QStandardItem());
        row[0]->setData(QVariant::fromValue(record), TListModelHelper::ObjectRole);
        row[0]->setData(caption, Qt::UserRole);
        fModel.appendRow(row);
    }

    // These own the records whose raw addresses the rows hold. Holding them by pointer keeps the
    // addresses fixed as the vectors grow.
    std::vector<std::unique_ptr<TConnection>> fConnections;
    std::vector<std::unique_ptr<TGroup>> fGroups;
};

std::unique_ptr<TMyOSInfo> os(qint32 kind, qint32 major)
{
    auto info = std::make_unique<TMyOSInfo>();
    info->client_os = kind;
    info->os_version_major = major;
    return info;
}

// Four connections whose fields order differently in every column, an up
// row and two folders.
void fillItems(TRows& rows)
{
    // The source order Host 10, host 2, Host 1, Host 3 is what tied connections must show in
    // either direction, so adding these in another order changes many expected lists.
    TConnection& a = rows.connection("Host 10");
    a.PeerHost = "beta.lan";
    a.peer_id = "id-b";
    // The addresses end in 9, 10 and 2: natural order gives 2, 9, 10, while plain text would give
    // 10, 2, 9. Host 3 has no address and comes first when ascending.
    a.PeerIP = "10.0.0.9";
    a.fSystemInformation.current_user_name = "carol";
    a.last_version = 70900;
    a.comment = "beta";

    TConnection& b = rows.connection("host 2");
    b.PeerHost = "Alpha.lan";
    b.peer_id = "ID-A";
    b.use_internet_id = true;
    b.fHostReached = true;
    b.sort_order = 5;
    b.AutoLogin = true;
    b.PeerIP = "10.0.0.10";
    b.fSystemInformation.current_user_name = "Bob";
    b.comment = "Alpha";
    // Kind 4 here and kind 1 for Host 1 are expected in the order 4, 1 when ascending, so a
    // comparison of the bare kind numbers would fail the OS row.
    b.last_os_info = os(4, 0);

    TConnection& c = rows.connection("Host 1");
    c.PeerHost = "gamma10.lan";
    c.peer_id = "id-c";
    c.use_internet_id = true;
    // Together with use_internet_id this makes the third connection type. host 2 has the id flag
    // alone, and the other two have neither flag, so they tie as direct.
    c.use_custom_inet_server = true;
    c.fLoggedOn = true;
    c.fHostReached = true;
    c.sort_order = 2;
    c.PeerIP = "10.0.0.2";
    c.fSystemInformation.current_user_name = "alice";
    c.last_version = 70910;
    c.last_beta_version = 3;
    c.comment = "gamma";
    c.last_os_info = os(1, 10);

    TConnection& d = rows.connection("Host 3");
    d.PeerHost = "gamma9.lan";
    // Neither this connection nor Host 10 sets use_internet_id, yet their ids take part in the id
    // column: id-10, ID-A, id-b, id-c.
    d.peer_id = "id-10";
    d.fHostReached = true;
    d.AutoLogin = true;
    d.last_version = 70910;
    d.last_beta_version = 1;
    d.comment = "Delta";

    // The groups are added after the connections, so their place at the top must come from the
    // sort and not from the source order.
    rows.group("up", TGroup::KindUpMarker);
    rows.group("folder 10", TGroup::KindFolder);
    rows.group("Folder 2", TGroup::KindFolder);
}

// Splits at bare commas: a caption may hold spaces but no comma, and a space after a comma would
// become part of the next caption.
QStringList names(const char* list)
{
    return QString::fromLatin1(list).split(QLatin1Char(','));
}

} // namespace

class TstItemsSortProxy : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the two slots by name: columns() runs once for each row of columns_data(), so
    // they must be renamed together.
    void columns_data();
    void columns();
    void booksInListOrder();
    void neverHidesAndPassesOtherRecordsOn();
    void letterCaseOfTitlesIsEqual();
};

void TstItemsSortProxy::columns_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("ascending");
    QTest::addColumn<QStringList>("descending");

    // The connections, named by caption; the groups come first.
    const QStringList groups = names("up,Folder 2,folder 10");
    // Puts the same group order in front of both lists, which states that outside the title column
    // the direction does not touch the groups.
    const auto rows = [&](const char* name, int column, const char* up, const char* down) {
        QTest::newRow(name) << column << groups + names(up) << groups + names(down);
    };
    using namespace ConnectionColumns;
    // By the title the folders follow the direction as well.
    QTest::newRow("title") << int(Title) << groups + names("Host 1,host 2,Host 3,Host 10")
                           << names("up,folder 10,Folder 2") + names("Host 10,Host 3,host 2,Host 1");
    // gamma9.lan goes before gamma10.lan because digits compare as numbers. Plain text would swap
    // Host 3 and Host 1.
    rows("host: natural", Host, "host 2,Host 10,Host 3,Host 1", "Host 1,Host 3,Host 10,host 2");
    rows("internet id: case ignored", InternetId, "Host 3,host 2,Host 10,Host 1", "Host 1,Host 10,host 2,Host 3");
    rows("connection type: direct, public, own server", ConnectionType, "Host 10,Host 3,host 2,Host 1",
         "Host 1,host 2,Host 10,Host 3");
    rows("status: logged on, online, offline", Status, "Host 1,host 2,Host 3,Host 10",
         "Host 10,host 2,Host 3,Host 1");
    rows("ping: all equal", Ping, "Host 10,host 2,Host 1,Host 3", "Host 10,host 2,Host 1,Host 3");
    // The values are 5 for host 2 and 2 for Host 1, so those two swap with the direction, while
    // the two without a value stay at the end in source order.
    rows("sort order: none last both ways", SortOrder, "Host 1,host 2,Host 10,Host 3",
         "host 2,Host 1,Host 10,Host 3");
    rows("auto-logon: set first", AutoLogon, "host 2,Host 3,Host 10,Host 1", "Host 10,Host 1,host 2,Host 3");
    rows("last IP: natural", LastIp, "Host 3,Host 1,Host 10,host 2", "host 2,Host 10,Host 1,Host 3");
    rows("user: case ignored", User, "Host 3,Host 1,host 2,Host 10", "Host 10,host 2,Host 1,Host 3");
    // Host 1 and Host 3 share version 70910, and beta 3 against beta 1 decides between them. host
    // 2 has no version set and counts as lowest.
    rows("version, then beta", Version, "host 2,Host 10,Host 3,Host 1", "Host 1,Host 3,Host 10,host 2");
    // Here the beta number does not count: Host 1 and Host 3 tie and keep their source order in
    // both directions.
    rows("update required: unknown last both ways", UpdateRequired, "Host 10,Host 1,Host 3,host 2",
         "Host 1,Host 3,Host 10,host 2");
    // A comparison by case would put "Alpha" and "Delta" before "beta"; the expected order is
    // Alpha, beta, Delta, gamma.
    rows("comment: case ignored", Comment, "host 2,Host 10,Host 3,Host 1", "Host 1,Host 3,Host 10,host 2");
    rows("OS: none last both ways", Os, "host 2,Host 1,Host 10,Host 3", "Host 1,host 2,Host 10,Host 3");
}

void TstItemsSortProxy::columns()
{
    QFETCH(int, column);
    QFETCH(QStringList, ascending);
    QFETCH(QStringList, descending);
    TRows rows(ConnectionColumns::Count);
    // Attached before the rows are added, so the insertions and both sorts are checked, and a
    // broken model rule fails the test.
    QAbstractItemModelTester tester(&rows.fProxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    fillItems(rows);
    QCOMPARE(rows.sorted(column, Qt::AscendingOrder), ascending);
    QCOMPARE(rows.sorted(column, Qt::DescendingOrder), descending);
}

void TstItemsSortProxy::booksInListOrder()
{
    TRows rows(1);
    rows.group("Second in the list", TGroup::KindRoot, "b2", 2);
    rows.group("Third", TGroup::KindRoot, "b3", 3);
    // The built-in book has order 1 but is added third. Ascending, its number alone would put it
    // first; descending, it would end last, so that direction shows that it is held at the top.
    // The two books of order 2 tie and keep their source order.
    rows.group("General", TGroup::KindRoot, TAddressBook::GeneralAddressBookId, 1);
    rows.group("Also second", TGroup::KindRoot, "b4", 2);
    QCOMPARE(rows.sorted(0, Qt::AscendingOrder),
             (QStringList{"General", "Second in the list", "Also second", "Third"}));
    QCOMPARE(rows.sorted(0, Qt::DescendingOrder),
             (QStringList{"General", "Third", "Second in the list", "Also second"}));
}

void TstItemsSortProxy::neverHidesAndPassesOtherRecordsOn()
{
    // Rows without a record go last; rows of another record type are
    // compared by their text.
    TRows rows(1);
    rows.connection("b");
    auto plain = std::make_unique<TAddressBook>();
    auto other = std::make_unique<TAddressBook>();
    // "z" goes in before "y", so the expected y, z cannot come from the source order. These items
    // get a display text as well, for the proxy to compare, besides the UserRole text that
    // sorted() reads.
    for (auto [record, text] : {std::pair{plain.get(), "z"}, std::pair{other.get(), "y"}}) {
        auto* item = new QStandardItem(QString::fromLatin1(text));
        item->setData(QVariant::fromValue(static_cast<void*>(record)), TListModelHelper::ObjectRole);
        item->setData(QString::fromLatin1(text), Qt::UserRole);
        rows.fModel.appendRow(item);
    }
    auto* none = new QStandardItem("no record");
    none->setData("no record", Qt::UserRole);
    // Inserted at the top, so ending last must be the work of the sort.
    rows.fModel.insertRow(0, none);
    rows.connection("a");
    QCOMPARE(rows.fProxy.rowCount(), 5);
    const QStringList order = rows.sorted(0, Qt::AscendingOrder);
    QCOMPARE(order.last(), QStringLiteral("no record"));
    // Just the order within a record type is checked; how address books stand against connections
    // is left open.
    QVERIFY(order.indexOf("y") < order.indexOf("z"));
    QVERIFY(order.indexOf("a") < order.indexOf("b"));
}

void TstItemsSortProxy::letterCaseOfTitlesIsEqual()
{
    TRows rows(1);
    rows.connection("web");
    rows.connection("WEB");
    rows.connection("Web");
    // Equal titles keep their order in both directions.
    QCOMPARE(rows.sorted(0, Qt::AscendingOrder), (QStringList{"web", "WEB", "Web"}));
    QCOMPARE(rows.sorted(0, Qt::DescendingOrder), (QStringList{"web", "WEB", "Web"}));
}

QTEST_MAIN(TstItemsSortProxy)
#include "tst_itemssortproxy.moc"
