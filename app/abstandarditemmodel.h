#pragma once

#include <QStandardItemModel>

class TAddressBookUiController;

// The item model behind each address-book tree of the main window: the
// groups tree (books and their folders) and the items tree (the contents of
// the current folder). The address-book controller fills its rows
// (TListModelHelper); a row's column-0 item holds the record the row stands
// for. This model shows captions with a fraction slash in place of "/" and
// stores an in-place rename in the record, then announces it (itemRenamed)
// so that the controller commits it.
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

signals:
    // A connection or group was renamed in the row of the index.
    void itemRenamed(const QModelIndex& index);

protected:
    TAddressBookUiController& fController;
    const bool fGroupsTree;
};
