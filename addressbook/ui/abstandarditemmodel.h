#pragma once

#include <QStandardItemModel>

#include <memory>

class QMimeData;
class TAbDropPayload;
class TAbFragment;
class TAddressBookUiController;

// The item model behind each address-book tree of the main window: the
// groups tree (books and their folders) and the items tree (the contents of
// the current folder). The address-book controller fills its rows
// (TListModelHelper); a row's column-0 item holds the record the row stands
// for. This model shows captions with a fraction slash in place of "/",
// hands an in-place rename to the connection manager
// (TConnectionManager::renameItem), then announces it (itemRenamed), and
// carries drag and drop: a drag packs
// the dragged connections and folders into an address-book fragment
// (TAddressBookUiController::MimeType), a drop has the connection manager
// copy or move the fragment's items below the target folder or book
// (TAbDropPayload reads and checks the payload, which may come from another
// program). The trees follow the manager's changes; both are refilled once
// more shortly after a drop, and after a view took rows out at the end of a
// move, so that they show what the manager holds.
// GUI thread only.
class TAbStandardItemModel : public QStandardItemModel
{
    Q_OBJECT

public:
    // groupsTree: true for the model of the groups tree.
    TAbStandardItemModel(TAddressBookUiController& controller, bool groupsTree, QObject* parent);
    ~TAbStandardItemModel() override;

    bool isGroupsTree() const { return fGroupsTree; }

    // The display text with every "/" shown as U+2044; other roles as stored.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // An edit of column 0 renames the row's connection or group to the text
    // as typed; a text of blanks only, or another column, is refused.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // ---- drag and drop

    // TAddressBookUiController::MimeType only.
    QStringList mimeTypes() const override;
    // The fragment of the dragged rows' connections and folders (with what
    // lies below the folders); null when there is none of them, so that no
    // drag starts.
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    // Whether the payload may be copied or moved onto the parent row (row
    // and column are not looked at).
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    // Copies or moves the payload's items through the connection manager;
    // true once handed to it, whatever it then does.
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    // Removes rows as the standard model does (a view does so with the rows
    // it moved away); their records are taken out of them first, and the
    // trees are refilled shortly after.
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    // The book and the folder (or book root) a drop on the parent lands in:
    // on a folder or a book's root row, that group; on the empty area of the
    // items tree, the controller's current folder; false when there is no
    // valid target (a connection row, any other row, the groups tree's empty
    // area).
    bool getDropTargetIds(const QModelIndex& parent, QString& bookId, QString& groupId) const;

signals:
    // A connection or group was renamed in the row of the index.
    void itemRenamed(const QModelIndex& index);

protected:
    // The payload and the target of a drop on the parent; false when there
    // is no payload of ours or no valid target.
    bool dropPayload(const QMimeData* data, const QModelIndex& parent, QByteArray& bytes, QString& bookId,
                     QString& groupId) const;

    TAddressBookUiController& fController;
    const bool fGroupsTree;
    // The payload of the drag over this tree, read once for its checks.
    mutable std::unique_ptr<TAbDropPayload> fDragged;
};
