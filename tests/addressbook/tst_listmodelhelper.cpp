// The list-model helper that refills a model in place by uid, and the tree
// view whose editing a hook may veto.

#include "addressbook/ui/listmodelhelper.h"
#include "addressbook/ui/mytreeview.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTest>

#include <memory>

namespace {

constexpr int UidRole = TListModelHelper::UidRole;
constexpr int ObjectRole = TListModelHelper::ObjectRole;

// A record stand-in: rows only keep its address.
struct TRecord
{
    // Gives the test something to change between two refills; no row shows it.
    int n = 0;
};

// A model of two columns seen through a sorting proxy and a tree view, as
// the address-book trees are, with Qt's model checks on both models (which
// walk the model at every change: not for large models).
struct TTree
{
    explicit TTree(bool checked = true)
    {
        // The testers attach while the model is still empty, so they follow it from the first
        // column and row on.
        if (checked) {
            modelTester = std::make_unique<QAbstractItemModelTester>(
                &model, QAbstractItemModelTester::FailureReportingMode::QtTest);
            proxyTester = std::make_unique<QAbstractItemModelTester>(
                &proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        }
        model.setColumnCount(2);
        proxy.setSourceModel(&model);
        // Sorting is dynamic, so rows added to the model later take their sorted place in the
        // proxy. The helper suspends this while it works.
        proxy.setDynamicSortFilter(true);
        proxy.sort(0, Qt::AscendingOrder);
        view.setModel(&proxy);
        // Lets two rows be selected at once, which the refill test needs.
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    }

    // Folders "a" (with "a1", "a2") and "b", each a row of the refill.
    void fill(const QStringList& uids, std::function<void(TListModelHelper&)> more = {})
    {
        // The helper lives for the whole refill: it remembers which rows were met, and the proxy
        // gets its dynamic sorting back when it goes out of scope.
        TListModelHelper helper(model, &proxy);
        for (const QString& uid : uids) {
            QStandardItem* parent = nullptr;
            // A uid longer than one character names its folder by its first: "a1" first asks for
            // row "a" and then goes under it. Asking again for "a2" returns the same "a" and marks
            // it as met, so a folder with a listed child survives the refill.
            if (uid.size() > 1)
                parent = helper.addOrGetRow(uid.left(1), uid.left(1), &records[0], nullptr).first();
            helper.addOrGetRow(uid, uid, &records[1], parent);
        }
        // Runs before the clearing, so rows the callback asks for count as met too.
        if (more)
            more(helper);
        // Must come last: it drops the rows with a uid that this helper has not met, and run
        // earlier it would take rows still to be asked for.
        helper.clearRemovedItems();
    }

    QStandardItem* item(const QString& uid)
    {
        // Searches the source model at all depths and stops at the first hit. In an empty model
        // the start index is invalid, the search finds nothing and the result is null.
        const QModelIndexList found =
            model.match(model.index(0, 0), UidRole, uid, 1, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : model.itemFromIndex(found.first());
    }
    // Gives the proxy's index, which the view and its selection model need. The row must exist, as
    // the item is used without a check.
    QModelIndex shown(const QString& uid) { return proxy.mapFromSource(item(uid)->index()); }

    QStringList uidsShown(const QModelIndex& parent = {})
    {
        // Lists a row and then its children before the next row, in the proxy's order, so folder
        // "a" with two children and "b" give a, a1, a2, b.
        QStringList uids;
        for (int row = 0; row < proxy.rowCount(parent); ++row) {
            const QModelIndex index = proxy.index(row, 0, parent);
            uids.append(index.data(UidRole).toString());
            uids.append(uidsShown(index));
        }
        return uids;
    }

    // Rows made by fill() point to the second record and the folders it makes on the way to the
    // first, so a test can tell when a row's record was replaced.
    TRecord records[2];
    // The order of these members matters on destruction, which runs backwards: the testers go
    // first, then the view, the proxy and at last the model they depend on.
    QStandardItemModel model;
    QSortFilterProxyModel proxy;
    QTreeView view;
    std::unique_ptr<QAbstractItemModelTester> modelTester;
    std::unique_ptr<QAbstractItemModelTester> proxyTester;
};

} // namespace

class TstListModelHelper : public QObject
{
    Q_OBJECT

private slots:
    void refillKeepsRowsSelectionAndExpansion();
    void newRowsTakeTheModelsColumns();
    void sameUidUnderAnotherParentIsAnotherRow();
    void lookUpByUid();
    void droppedRowsLoseTheirRecordFirst();
    void droppedParentTakesItsChildren();
    void proxySortingRestored_data();
    void proxySortingRestored();
    void largeRefillMeetsEveryRowOnce();

    void editHook_data();
    void editHook();
};

void TstListModelHelper::refillKeepsRowsSelectionAndExpansion()
{
    TTree tree;
    tree.fill({"a1", "a2", "b"});
    QCOMPARE(tree.uidsShown(), (QStringList{"a", "a1", "a2", "b"}));
    // Kept to compare addresses after the refill: the same pointer means that the row was reused
    // and not built anew with equal contents.
    QStandardItem* a1 = tree.item("a1");
    QStandardItem* b = tree.item("b");
    tree.view.expand(tree.shown("a"));
    // Makes "a1" current and the sole selected row. The next call uses plain Select, which adds
    // "b" without clearing "a1" or moving the current row.
    tree.view.selectionModel()->setCurrentIndex(tree.shown("a1"),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    tree.view.selectionModel()->select(tree.shown("b"), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // The spies start after the first fill, so they see nothing but the refills.
    QSignalSpy resets(&tree.model, &QAbstractItemModel::modelReset);
    QSignalSpy removed(&tree.model, &QAbstractItemModel::rowsRemoved);

    // The same rows again, with new texts: nothing is removed or remade.
    tree.records[1].n = 1;
    // "b" is asked for twice in this refill, first by fill() with its old text and the second
    // record, then here. The later call must win for both text and record.
    tree.fill({"a1", "a2", "b"}, [&](TListModelHelper& helper) {
        helper.addOrGetRow("b", "b renamed", &tree.records[0], nullptr);
    });
    QCOMPARE(tree.item("a1"), a1);
    QCOMPARE(tree.item("b"), b);
    QCOMPARE(b->text(), QStringLiteral("b renamed"));
    QCOMPARE(b->data(ObjectRole).value<void*>(), static_cast<void*>(&tree.records[0]));
    QVERIFY(resets.isEmpty());
    QVERIFY(removed.isEmpty());
    QVERIFY(tree.view.isExpanded(tree.shown("a")));
    QCOMPARE(tree.view.currentIndex(), tree.shown("a1"));
    // Asks for column 0 alone, which gives one index per selected row: 2 for "a1" and "b", not one
    // per cell.
    const QModelIndexList selected = tree.view.selectionModel()->selectedRows(0);
    QCOMPARE(selected.size(), 2);
    QVERIFY(selected.contains(tree.shown("a1")) && selected.contains(tree.shown("b")));

    // One row added, one dropped: the others stay as they were.
    tree.fill({"a1", "b", "c"});
    // "a2" was not listed and is gone, "c" is new, and "a" stays because "a1" asked for it.
    QCOMPARE(tree.uidsShown(), (QStringList{"a", "a1", "b", "c"}));
    QCOMPARE(tree.item("a1"), a1);
    QVERIFY(tree.view.isExpanded(tree.shown("a")));
    QCOMPARE(tree.view.currentIndex(), tree.shown("a1"));
}

void TstListModelHelper::newRowsTakeTheModelsColumns()
{
    TTree tree;
    // Differs from the two columns set by the fixture, so a fixed column count in the helper would
    // show.
    tree.model.setColumnCount(4);
    // The proxy is optional; with null the helper works on the model alone.
    TListModelHelper helper(tree.model, nullptr);
    const QList<QStandardItem*> items = helper.addOrGetRow("x", "X", nullptr, nullptr);
    QCOMPARE(items.size(), 4);
    // The first column keeps the flags of a plain item, whereas the others lose editing, dragging,
    // dropping and the check box but stay selectable.
    QCOMPARE(items[0]->flags(), QStandardItem().flags());
    for (int column = 1; column < 4; ++column) {
        const Qt::ItemFlags flags = items[column]->flags();
        QVERIFY(!(flags & (Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled |
                           Qt::ItemIsUserCheckable)));
        QVERIFY(flags & Qt::ItemIsSelectable);
    }
    QVERIFY(!items[0]->data(ObjectRole).isValid()); // no record: none stored
    // Found again: the same items, one per column.
    QCOMPARE(helper.addOrGetRow("x", "X", nullptr, nullptr), items);
    // A uid met twice is listed once.
    QCOMPARE(helper.metUids(), QStringList{"x"});
}

void TstListModelHelper::sameUidUnderAnotherParentIsAnotherRow()
{
    TTree tree;
    TListModelHelper helper(tree.model, &tree.proxy);
    QStandardItem* a = helper.addOrGetRow("a", "a", nullptr, nullptr).first();
    QStandardItem* b = helper.addOrGetRow("b", "b", nullptr, nullptr).first();
    // A uid identifies a row among its siblings, not in the whole tree, so the parent item is part
    // of the lookup. The first item of a returned row is the one that holds its children.
    QStandardItem* underA = helper.addOrGetRow("x", "x", nullptr, a).first();
    QStandardItem* underB = helper.addOrGetRow("x", "x", nullptr, b).first();
    QVERIFY(underA != underB);
    // Both rows named "x" were met under their own parents, so neither may be dropped.
    helper.clearRemovedItems();
    QCOMPARE(a->rowCount(), 1);
    QCOMPARE(b->rowCount(), 1);
}

void TstListModelHelper::lookUpByUid()
{
    TTree tree;
    TListModelHelper helper(tree.model, nullptr);
    QStandardItem* root = tree.model.invisibleRootItem();
    helper.addOrGetRow("k", "first", nullptr, nullptr);
    helper.addOrGetRow("K", "other case", nullptr, nullptr);
    // A row whose uid repeats one before it, made outside the helper.
    auto* again = new QStandardItem("second");
    // The uid is set by hand because this row does not come from addOrGetRow(), which would have
    // returned the existing "k" instead of making a second one.
    again->setData("k", UidRole);
    root->appendRow({again, new QStandardItem()});
    root->appendRow({new QStandardItem("no uid"), new QStandardItem()});

    QCOMPARE(helper.getRowByUid(*root, "k"), 0); // the first of two
    QCOMPARE(helper.getRowByUid(*root, "K"), 1); // case counts
    QCOMPARE(helper.getRowByUid(*root, "missing"), -1);
    QStandardItem childless;
    QCOMPARE(helper.getRowByUid(childless, "k"), -1); // no columns

    // Rows moved outside the helper are found where they are now.
    root->removeRow(0);
    // Before the removal the rows were k, K, k and one without a uid. With the first gone, "K"
    // moves from 1 to 0 and the second "k" from 2 to 1, so positions the helper found earlier
    // cannot be relied on without a check.
    QCOMPARE(helper.getRowByUid(*root, "K"), 0);
    QCOMPARE(helper.getRowByUid(*root, "k"), 1);
}

void TstListModelHelper::droppedRowsLoseTheirRecordFirst()
{
    TTree tree;
    tree.fill({"a1", "a2", "b"});
    QStringList seenWhileRemoved;
    // This signal comes while the rows still exist, so their data can be read. The uid must still
    // be there and the record already gone, which shows that the record is cleared before the
    // removal starts.
    connect(&tree.model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [&](const QModelIndex& parent, int first, int last) {
                for (int row = first; row <= last; ++row) {
                    const QModelIndex index = tree.model.index(row, 0, parent);
                    seenWhileRemoved.append(index.data(UidRole).toString() + "=" +
                                            (index.data(ObjectRole).isValid() ? "record" : "none"));
                }
            });
    // The view's current row goes: its current-row handler finds no record.
    QVariant recordSeen = QStringLiteral("not asked");
    // Set before the handler is connected, so the handler runs for the row being left and not for
    // this call.
    tree.view.setCurrentIndex(tree.shown("a2"));
    connect(tree.view.selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [&](const QModelIndex&, const QModelIndex& previous) {
                recordSeen = previous.data(ObjectRole);
            });
    tree.fill({"a1"});
    QCOMPARE(tree.uidsShown(), (QStringList{"a", "a1"}));
    // The order in which the two rows are removed is not part of the contract, so the list is
    // sorted before comparing.
    seenWhileRemoved.sort();
    QCOMPARE(seenWhileRemoved, (QStringList{"a2=none", "b=none"}));
    QVERIFY(!recordSeen.isValid());
}

void TstListModelHelper::droppedParentTakesItsChildren()
{
    TTree tree;
    tree.fill({"a1", "a2", "b"});
    QSignalSpy removed(&tree.model, &QAbstractItemModel::rowsAboutToBeRemoved);
    // "a1" is met, its parent "a" is not: both go.
    {
        TListModelHelper helper(tree.model, &tree.proxy);
        // Takes "a" straight from the model and not through addOrGetRow(), so "a" serves as parent
        // without counting as met. This is how a met child ends up under a dropped parent.
        helper.addOrGetRow("a1", "a1", nullptr, tree.item("a"));
        helper.addOrGetRow("b", "b", nullptr, nullptr);
        helper.clearRemovedItems();
    }
    QCOMPARE(tree.uidsShown(), QStringList{"b"});
    // One removal for the parent; its children go with it.
    QCOMPARE(removed.size(), 1);
    // The first argument of the signal is the parent index; an invalid one means that the removal
    // was at the top level, so it was "a" itself.
    QVERIFY(!removed[0][0].value<QModelIndex>().isValid());
    // Rows without a uid stay.
    tree.model.invisibleRootItem()->appendRow({new QStandardItem("plain"), new QStandardItem()});
    // An empty refill meets nothing, so "b" goes as well and the row without a uid is the one
    // left.
    tree.fill({});
    QCOMPARE(tree.model.rowCount(), 1);
    QCOMPARE(tree.model.item(0)->text(), QStringLiteral("plain"));
}

void TstListModelHelper::proxySortingRestored_data()
{
    QTest::addColumn<bool>("dynamicBefore");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TstListModelHelper::proxySortingRestored()
{
    QFETCH(bool, dynamicBefore);
    TTree tree;
    // The fixture turns dynamic sorting on, so the "off" case has to be set here, before the
    // helper reads the state.
    tree.proxy.setDynamicSortFilter(dynamicBefore);
    QSignalSpy layouts(&tree.proxy, &QAbstractItemModel::layoutChanged);
    {
        TListModelHelper helper(tree.model, &tree.proxy);
        QVERIFY(!tree.proxy.dynamicSortFilter());
        // Added in reverse order so that sorted and unsorted results differ.
        for (const char* uid : {"d", "c", "b", "a"})
            helper.addOrGetRow(uid, uid, nullptr, nullptr);
        helper.clearRemovedItems();
        // Rows are not placed one by one while the helper works.
        QVERIFY(layouts.isEmpty());
    }
    // Checked after the block, since the setting comes back when the helper is destroyed. The
    // layout check sits inside the block for the same reason: the sort at the end may change the
    // layout.
    QCOMPARE(tree.proxy.dynamicSortFilter(), dynamicBefore);
    if (dynamicBefore) // sorted once, when the helper ends
        QCOMPARE(tree.uidsShown(), (QStringList{"a", "b", "c", "d"}));
    else
        QCOMPARE(tree.uidsShown(), (QStringList{"d", "c", "b", "a"}));
}

void TstListModelHelper::largeRefillMeetsEveryRowOnce()
{
    // Many rows under one parent, refilled in another order with every
    // third row dropped and new ones added.
    TTree tree(false);
    // Divisible by 3, so that Rows / 3 is exactly the number of dropped rows.
    constexpr int Rows = 3000;
    {
        TListModelHelper helper(tree.model, &tree.proxy);
        for (int i = 0; i < Rows; ++i)
            helper.addOrGetRow(QString::number(i), QString::number(i), nullptr, nullptr);
        helper.clearRemovedItems();
    }
    // Holds the source model's items, where row i has uid i because the rows were added in that
    // order. The proxy's text order does not move them, so before[1] is the item of uid "1".
    QList<QStandardItem*> before;
    for (int i = 0; i < Rows; ++i)
        before.append(tree.model.item(i));
    {
        TListModelHelper helper(tree.model, &tree.proxy);
        // Goes backwards so that a row is not found where the previous refill would suggest.
        for (int i = Rows - 1; i >= 0; --i) {
            if (i % 3 != 0)
                helper.addOrGetRow(QString::number(i), QString::number(i), nullptr, nullptr);
        }
        for (int i = Rows; i < Rows + 10; ++i)
            helper.addOrGetRow(QString::number(i), QString::number(i), nullptr, nullptr);
        helper.clearRemovedItems();
    }
    // Of 3000 rows, the 1000 whose number divides by 3 are dropped and 10 are added, which leaves
    // 2010.
    QCOMPARE(tree.model.rowCount(), Rows - Rows / 3 + 10);
    QSet<QString> uids;
    for (int row = 0; row < tree.model.rowCount(); ++row)
        uids.insert(tree.model.item(row)->data(UidRole).toString());
    // As many different uids as rows means that no row was made twice.
    QCOMPARE(uids.size(), tree.model.rowCount());
    QCOMPARE(tree.item("1"), before[1]);
    // 2999 leaves 2 when divided by 3, so the last row is among the kept ones and must be the same
    // item as before.
    QCOMPARE(tree.item(QString::number(Rows - 1)), before[Rows - 1]);
    QVERIFY(!tree.item("0") && !tree.item("3"));
}

void TstListModelHelper::editHook_data()
{
    QTest::addColumn<int>("viewTriggers");
    QTest::addColumn<int>("trigger");
    QTest::addColumn<int>("hook"); // -1 none, 0 refuses, 1 allows
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("editorOpens");

    // What the view permits in most cases below: a click on a selected row and the edit key, but
    // no double click.
    const int allowed = QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed;
    QTest::newRow("programmatic, allowed") << allowed << int(QAbstractItemView::AllEditTriggers) << 1 << true << true;
    QTest::newRow("programmatic, refused") << allowed << int(QAbstractItemView::AllEditTriggers) << 0 << true << false;
    // AllEditTriggers is what Qt's own edit(index) slot passes, and it opens an editor whatever
    // the view permits. The hook is still asked.
    QTest::newRow("programmatic, view allows none")
        << int(QAbstractItemView::NoEditTriggers) << int(QAbstractItemView::AllEditTriggers) << 1 << true << true;
    QTest::newRow("edit key, allowed") << allowed << int(QAbstractItemView::EditKeyPressed) << 1 << true << true;
    QTest::newRow("edit key, refused") << allowed << int(QAbstractItemView::EditKeyPressed) << 0 << true << false;
    // The hook is set to refuse, but a trigger the view does not permit must not reach it at all.
    QTest::newRow("double click not allowed by the view")
        << allowed << int(QAbstractItemView::DoubleClicked) << 0 << false << false;
    // With no hook set, the permitted edit key opens the editor as in a plain tree view.
    QTest::newRow("no hook: Qt decides") << allowed << int(QAbstractItemView::EditKeyPressed) << -1 << false << true;
    QTest::newRow("trigger none with none allowed")
        << int(QAbstractItemView::NoEditTriggers) << int(QAbstractItemView::NoEditTriggers) << 0 << true << false;
}

void TstListModelHelper::editHook()
{
    QFETCH(int, viewTriggers);
    QFETCH(int, trigger);
    QFETCH(int, hook);
    QFETCH(bool, asked);
    QFETCH(bool, editorOpens);

    // A view whose protected edit() the test may call.
    struct TView : QMyTreeView
    {
        using QMyTreeView::edit;
        // state() is protected in Qt, so the test reads it through this subclass.
        bool editing() const { return state() == EditingState; }
    };
    QStandardItemModel model;
    model.appendRow(new QStandardItem("row"));
    TView view;
    view.setModel(&model);
    view.setEditTriggers(QAbstractItemView::EditTriggers(viewTriggers));
    view.show();
    // The view must be on screen before an editor is opened in it.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QModelIndex index = model.index(0, 0);
    view.setCurrentIndex(index);
    int calls = 0;
    QAbstractItemView::EditTrigger seen = QAbstractItemView::NoEditTriggers;
    if (hook >= 0) {
        // Allows the edit just for the expected index, so a hook called with another index shows
        // up as a refused edit.
        view.fEditHook = [&](const QModelIndex& at, QAbstractItemView::EditTrigger t) {
            ++calls;
            seen = t;
            return at == index && hook == 1;
        };
    }
    const bool opened = view.edit(index, QAbstractItemView::EditTrigger(trigger), nullptr);
    // Tests whether the hook was asked, not how often, as the number of calls is left open.
    QCOMPARE(calls > 0, asked);
    if (asked)
        QCOMPARE(int(seen), trigger);
    QCOMPARE(opened, editorOpens);
    QCOMPARE(view.editing(), editorOpens);

    // The programmatic edit slot goes the same way.
    if (trigger == QAbstractItemView::AllEditTriggers) {
        // The first edit may have left an editor open. It is closed before the slot is tried, or
        // editing() could be true from that edit alone, and the call count starts again for the
        // same reason.
        view.closePersistentEditor(index);
        view.setCurrentIndex(index);
        QTest::keyClick(&view, Qt::Key_Escape);
        calls = 0;
        static_cast<QMyTreeView&>(view).edit(index);
        QCOMPARE(calls > 0, asked);
        QCOMPARE(view.editing(), editorOpens);
    }
}

// The main function made here sets up the application object that the tree views need. The moc
// file is included after it because the Q_OBJECT class is declared in this source file and not in
// a header.
QTEST_MAIN(TstListModelHelper)
#include "tst_listmodelhelper.moc"
