#pragma once

// What the tests of the address-book trees share: a connection manager with
// books built in memory, the two trees with their controller, Qt's model
// checks on every model, and a dump of a tree's rows for comparisons.

#include "addressbook/ui/abstandarditemmodel.h"
#include "addressbook/ui/addressbookuicontroller.h"
#include "addressbook/ui/connectioncolumns.h"
#include "addressbook/ui/itemssortproxymodel.h"
#include "addressbook/ui/listmodelhelper.h"
#include "app/mainactions.h"
#include "addressbook/ui/mytreeview.h"
#include "widgets/iconlib.h"
#include "widgets/windowregistry.h"

#include "managerfixture.h"

#include <QAbstractItemModelTester>
#include <QListView>
#include <QStandardItem>
#include <QStringList>

#include <memory>
#include <vector>

namespace xvmtest {

class TAbFixture
{
public:
    TAbFixture() : build(manager)
    {
        if (!GlobalViewer::IconLib)
            GlobalViewer::IconLib = new TIconLib();
    }

    // Makes the controller as the main window does, once the books exist:
    // header, sorted items tree, groups tree and the first folder.
    TAddressBookUiController& start()
    {
        controller = std::make_unique<TAddressBookUiController>(manager, list, items, groups);
        actions = std::make_unique<TMainActions>(manager, *controller, windows);
        controller->initItemsTreeHeader();
        items.sortByColumn(0, Qt::AscendingOrder);
        for (QAbstractItemModel* model :
             std::initializer_list<QAbstractItemModel*>{&controller->itemsModel(), &controller->groupsModel(),
                                                        &controller->itemsProxy(), &controller->groupsProxy()})
            testers.push_back(std::make_unique<QAbstractItemModelTester>(
                model, QAbstractItemModelTester::FailureReportingMode::QtTest));
        controller->syncGroupsTree();
        controller->gotoGroup(controller->currentGroupId());
        return *controller;
    }

    // The rows of a tree as the view shows them: one line per row, indented
    // by depth, "text" or "text|cell 1|cell 2..." with every cell.
    static QStringList dump(QAbstractItemModel& model, bool cells = false, const QModelIndex& parent = {},
                            int depth = 0)
    {
        QStringList lines;
        for (int row = 0; row < model.rowCount(parent); ++row) {
            const QModelIndex index = model.index(row, 0, parent);
            QString line = QString(depth * 2, QLatin1Char(' ')) + index.data(Qt::EditRole).toString();
            if (cells) {
                for (int column = 1; column < model.columnCount(parent); ++column)
                    line += QLatin1Char('|') + model.index(row, column, parent).data(Qt::EditRole).toString();
            }
            lines.append(line);
            lines.append(dump(model, cells, index, depth + 1));
        }
        return lines;
    }
    QStringList itemRows(bool cells = false) { return dump(controller->itemsProxy(), cells); }
    QStringList groupRows() { return dump(controller->groupsProxy()); }

    // The row of a record in a tree's own (proxy) model.
    QModelIndex itemIndex(void* record)
    {
        return TAddressBookUiController::getModelIndexByData(controller->itemsProxy(), record);
    }
    QModelIndex groupIndex(void* record)
    {
        return TAddressBookUiController::getModelIndexByData(controller->groupsProxy(), record);
    }
    QStandardItem* itemItem(void* record)
    {
        return controller->itemsModel().itemFromIndex(controller->itemsProxy().mapToSource(itemIndex(record)));
    }

    TConnectionManager manager;
    TTreeBuilder build;
    QListView list;
    QMyTreeView items;
    QMyTreeView groups;
    TWindowRegistry windows;
    std::unique_ptr<TAddressBookUiController> controller;
    // The main actions on the items tree, opening what `windows` holds.
    std::unique_ptr<TMainActions> actions;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

} // namespace xvmtest
