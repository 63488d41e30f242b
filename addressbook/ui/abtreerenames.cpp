/*
 * Decides whether a tree row may be renamed or deleted by turning the record pointer kept in its
 * column-0 item into a group or a connection. A rename command takes a row from rowToEdit(), tests
 * its kind with renamesInItemsTree() or renamesInGroupsTree() and passes it to startEditing();
 * server and read-only state are judged later, in the editing handlers. So a command can be
 * offered and the edit still be refused with a box. Nothing about rows is cached: selection,
 * record and current book are read afresh on each call.
 */
#include "abtreerenames.h"

#include "abtreerows.h"
#include "mytreeview.h"

#include "addressbook/addressbooklist.h"
#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "session/connectionmanager.h"
#include "widgets/appglobals.h"
#include "widgets/modal.h"

#include <QItemSelectionModel>
#include <QMessageBox>
#include <QTreeView>

using namespace AbTreeRows;

TAbTreeRenames::TAbTreeRenames(TConnectionManager& manager, QTreeView& itemsTree, QTreeView& groupsTree,
                               std::function<TAddressBook*()> currentBook)
    : fManager(manager)
    , fItemsTree(itemsTree)
    , fGroupsTree(groupsTree)
    , fCurrentBook(std::move(currentBook))
{
}

void TAbTreeRenames::showRefusal(const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, QObject::tr("Address book error."), text, QMessageBox::Ok,
                                GlobalViewer::AppMainForm);
    // Modality is set before the box is shown, since Qt ignores a change of it on a visible
    // window.
    box->setWindowModality(Qt::WindowModal);
    Modal::show(box);
}

bool TAbTreeRenames::itemsEditingHandler(const QModelIndex& index, QAbstractItemView::EditTrigger)
{
    if (index.column() != 0)
        return false;
    void* record = recordOf(index);
    TGroup* group = TGroup::toGroup(record);
    // A record that is neither group nor connection leaves both pointers null, and the last line
    // then refuses the edit. Groups other than folders are turned away next, without a box.
    TConnection* connection = group ? nullptr : TConnection::toConnection(record);
    if (group && group->fKind != TGroup::KindFolder)
        return false;
    TAddressBook* book = fCurrentBook();
    if (!book)
        return false;
    if (book->enable_online_sync && !fManager.isBookConnected(*book)) {
        showRefusal(QObject::tr("Cannot perform action. The sync server is inaccessible or offline."));
        return false;
    }
    // The flag is copied under the record's lock and judged after the lock is released, so the
    // lock is not held while the refusal box is put up.
    bool readOnly = false;
    if (group) {
        TMyXmlLocker locker(group);
        readOnly = group->fReadOnly;
    } else if (connection) {
        TMyXmlLocker locker(connection);
        readOnly = connection->fReadOnly;
    }
    if (readOnly) {
        showRefusal(QObject::tr("Access denied."));
        return false;
    }
    return group || connection;
}

bool TAbTreeRenames::groupsEditingHandler(const QModelIndex& index, QAbstractItemView::EditTrigger)
{
    if (index.column() != 0)
        return false;
    TGroup* group = TGroup::toGroup(recordOf(index));
    if (!group || group->fKind != TGroup::KindFolder)
        return false;
    TAddressBook* book = fCurrentBook();
    if (!book)
        return false;
    // For a book without online sync both checks below are skipped, and the folder may be edited.
    if (book->enable_online_sync) {
        if (!fManager.isBookConnected(group->ab_id)) {
            showRefusal(QObject::tr("Cannot perform action. The sync server is inaccessible or offline."));
            return false;
        }
        bool readOnly = false;
        {
            TMyXmlLocker locker(group);
            readOnly = group->fReadOnly;
        }
        if (readOnly) {
            showRefusal(QObject::tr("Access denied."));
            return false;
        }
    }
    return true;
}

QModelIndex TAbTreeRenames::rowToEdit(const QTreeView& tree)
{
    const QItemSelectionModel* selection = tree.selectionModel();
    if (!selection)
        return QModelIndex();
    // The current cell may lie in any column: with row 4 selected and its column 2 current, the
    // result is row 4, column 0, where the record is kept.
    const QModelIndex current = selection->currentIndex();
    if (current.isValid() && selection->isRowSelected(current.row(), current.parent()))
        return current.siblingAtColumn(0);
    const QModelIndexList rows = selection->selectedRows(0);
    return rows.isEmpty() ? QModelIndex() : rows.first();
}

bool TAbTreeRenames::renamesInItemsTree(const QModelIndex& row)
{
    void* record = recordOf(row);
    return TConnection::toConnection(record) || isFolder(TGroup::toGroup(record));
}

bool TAbTreeRenames::renamesInGroupsTree(const QModelIndex& row)
{
    return isFolder(TGroup::toGroup(recordOf(row))) && fCurrentBook();
}

// The row must come from rowToEdit(), which yields a valid one only if the tree has a selection
// model; that model is used here unchecked. NoUpdate moves the current index and leaves the
// selection alone, so a multiple selection survives the rename.
void TAbTreeRenames::startEditing(QTreeView& tree, const QModelIndex& row)
{
    // The row becomes current in column 0, where its editor opens.
    tree.selectionModel()->setCurrentIndex(row, QItemSelectionModel::NoUpdate);
    tree.viewport()->update();
    if (auto* hooked = qobject_cast<QMyTreeView*>(&tree))
        hooked->edit(row);
    else if (row.flags().testFlag(Qt::ItemIsEditable))
        tree.edit(row);
}

void TAbTreeRenames::editSelectedItem()
{
    const QModelIndex row = rowToEdit(fItemsTree);
    if (renamesInItemsTree(row))
        startEditing(fItemsTree, row);
}

void TAbTreeRenames::editSelectedGroup()
{
    const QModelIndex row = rowToEdit(fGroupsTree);
    if (renamesInGroupsTree(row))
        startEditing(fGroupsTree, row);
}

// Asks only about the row's kind and does not call the editing handlers, which could put up a
// refusal box during a mere query.
bool TAbTreeRenames::canRenameSelected(bool groupsTree)
{
    return groupsTree ? renamesInGroupsTree(rowToEdit(fGroupsTree)) : renamesInItemsTree(rowToEdit(fItemsTree));
}

bool TAbTreeRenames::canDeleteSelected(bool groupsTree)
{
    const QItemSelectionModel* selection = (groupsTree ? fGroupsTree : fItemsTree).selectionModel();
    if (!selection)
        return false;
    // The first row that counts ends the look: a large selection is not
    // walked on every change.
    for (const QItemSelectionRange& range : selection->selection()) {
        // A range covers adjacent rows under one parent, so top 3 and bottom 7 give at most five
        // lookups. Column 0 is read whatever columns the range spans.
        for (int row = range.top(); row <= range.bottom(); ++row) {
            void* record = recordOf(range.model()->index(row, 0, range.parent()));
            if (isFolder(TGroup::toGroup(record)) || (!groupsTree && TConnection::toConnection(record)))
                return true;
        }
    }
    return false;
}
