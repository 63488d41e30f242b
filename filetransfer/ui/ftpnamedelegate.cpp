/*
 * Passes the text of a finished edit to commitRename; without a QLineEdit, or once the window is
 * gone, nothing happens.
 */
#include "ftpnamedelegate.h"

#include "ftpform.h"

#include <QLineEdit>

TFtpNameDelegate::TFtpNameDelegate(TFtpForm* form, QObject* parent) : QStyledItemDelegate(parent), fForm(form) {}

void TFtpNameDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (line && fForm)
        fForm->commitRename(index, line->text());
}
