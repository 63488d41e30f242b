#pragma once

#include <QAbstractItemView>
#include <QModelIndex>
#include <QString>

#include <functional>

class QTreeView;
class TAddressBook;
class TConnectionManager;

// Renaming in the two trees, a part of TAddressBookUiController: whether an
// editor may open for a row (the trees' editing hooks; refusals of
// synchronised or read-only items say why in a box), which row Rename
// edits, and whether Rename and Delete have something to act on in a
// tree's selection. The rename itself is the manager's operation, reached
// through the item model when the editor closes. GUI thread only.
class TAbTreeRenames
{
public:
    // `currentBook` is the book of the controller's current folder (null
    // when there is none).
    TAbTreeRenames(TConnectionManager& manager, QTreeView& itemsTree, QTreeView& groupsTree,
                   std::function<TAddressBook*()> currentBook);

    bool itemsEditingHandler(const QModelIndex& index, QAbstractItemView::EditTrigger trigger);
    bool groupsEditingHandler(const QModelIndex& index, QAbstractItemView::EditTrigger trigger);
    void editSelectedItem();
    void editSelectedGroup();
    bool canRenameSelected(bool groupsTree);
    bool canDeleteSelected(bool groupsTree);
    // A refused edit ("Address book error."): a warning box over the main
    // window that does not block.
    static void showRefusal(const QString& text);

private:
    // The row Rename edits, in column 0: the current row when it is
    // selected, else the first selected row; invalid when nothing is
    // selected (a current row left unselected is never edited).
    static QModelIndex rowToEdit(const QTreeView& tree);
    bool renamesInItemsTree(const QModelIndex& row);
    bool renamesInGroupsTree(const QModelIndex& row);
    // Opens the editor through the tree's editing hook; a refusal is the
    // hook's to tell (Qt's own edit() slot would add a warning of its own
    // to the log).
    static void startEditing(QTreeView& tree, const QModelIndex& row);

    TConnectionManager& fManager;
    QTreeView& fItemsTree;
    QTreeView& fGroupsTree;
    std::function<TAddressBook*()> fCurrentBook;
};
