#pragma once

#include <QTreeView>

#include <functional>

// The tree view of the main window's address-book trees: a QTreeView whose
// editing its owner can veto. Before an editor opens for a programmatic edit,
// or for a user's edit with a trigger the view allows, the editing hook is
// asked; a false answer opens no editor. Without a hook Qt decides alone.
// GUI thread only.
class QMyTreeView : public QTreeView
{
    Q_OBJECT

public:
    using EditHook = std::function<bool(const QModelIndex& index, QAbstractItemView::EditTrigger trigger)>;

    explicit QMyTreeView(QWidget* parent = nullptr);

    // Set once by the owner (the address-book controller); empty at first.
    EditHook fEditHook;

public slots:
    // Starts editing the index as Qt's programmatic edit does (the trigger
    // AllEditTriggers), through the hook.
    void edit(const QModelIndex& index);

protected:
    bool edit(const QModelIndex& index, QAbstractItemView::EditTrigger trigger, QEvent* event) override;
};
