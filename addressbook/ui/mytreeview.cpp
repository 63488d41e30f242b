/*
 * Puts the owner's hook in front of QTreeView's own handling of edits.
 */
#include "mytreeview.h"

QMyTreeView::QMyTreeView(QWidget* parent) : QTreeView(parent) {}

void QMyTreeView::edit(const QModelIndex& index)
{
    edit(index, AllEditTriggers, nullptr);
}

bool QMyTreeView::edit(const QModelIndex& index, QAbstractItemView::EditTrigger trigger, QEvent* event)
{
    const EditTriggers allowed = editTriggers();
    // A trigger outside editTriggers() goes straight to Qt, so the hook does not run for clicks
    // that start no edit.
    const bool wanted = trigger == AllEditTriggers || (trigger == NoEditTriggers ? allowed == NoEditTriggers
                                                                                 : allowed.testFlag(trigger));
    if (wanted && fEditHook && !fEditHook(index, trigger))
        return false;
    return QTreeView::edit(index, trigger, event);
}
