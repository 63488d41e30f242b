/*
 * Keeps one pane's buttons, drive list and current row in step with its path, histories and
 * selection memory. Rows are reached through the sorting proxy, and an item's path and kind come
 * from the roles of its column 0. rememberSelection files the row under the present path, so it
 * must run before path changes; restoreSelection needs the new path and its rows in place.
 */
#include "ftppane.h"

#include "ftppaths.h"
#include "ftpsortproxy.h"

#include "filetransfer/ftprecords.h"

#include "widgets/apptheme.h"

#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>

void TFtpPane::setNavigationIcons()
{
    TAppTheme* theme = TAppTheme::instance();
    backButton->setIcon(theme->standardIcon(QStyle::SP_ArrowBack, view));
    forwardButton->setIcon(theme->standardIcon(QStyle::SP_ArrowForward, view));
}

void TFtpPane::updateHistoryButtons()
{
    backButton->setEnabled(!backHistory.isEmpty());
    forwardButton->setEnabled(!forwardHistory.isEmpty());
}

void TFtpPane::selectDrive(const QString& folder)
{
    if (!TFtpPaths::isFolder(folder))
        return;
    // setCurrentIndex emits the same change signal as a choice by the user; the flag marks this
    // one as made by code.
    updatingDrives = true;
    for (int i = 0; i < driveCombo->count(); ++i) {
        const QString drive = driveCombo->itemData(i).toString();
        // The first prefix match wins, so "d:\work" picks "D:\"; without a match the list keeps
        // its entry.
        if (folder.startsWith(drive, Qt::CaseInsensitive)) {
            driveCombo->setCurrentIndex(i);
            break;
        }
    }
    updatingDrives = false;
}

QString TFtpPane::currentItemPath() const
{
    const QModelIndex current = view->currentIndex();
    if (!current.isValid())
        return {};
    // The current cell may lie in any column, but the roles belong to the name item.
    const QModelIndex name = current.siblingAtColumn(0);
    if (name.data(KindRole).toInt() == TMyFtpFileHeader::KindParent)
        return {};
    return name.data(PathRole).toString();
}

void TFtpPane::rememberSelection()
{
    if (!TFtpPaths::isFolder(path))
        return;
    const QString current = currentItemPath();
    if (!current.isEmpty())
        selectionMemory.insert(path, current);
}

// From "/home/docs" to "/home", the old path has "/" at position 5 and is selected; from "/homes"
// it has "s" there, so the shared prefix does not count.
void TFtpPane::restoreSelection(const QString& previous)
{
    // A remembered item that is no longer listed selects nothing: the folder left is not tried
    // then.
    const QString remembered = selectionMemory.value(path);
    if (!remembered.isEmpty()) {
        selectByPath(remembered);
        return;
    }
    // Going up selects the folder left; above a root ("/", "C:\") the new
    // path already ends with its separator.
    if (previous.size() > path.size() && previous.startsWith(path, Qt::CaseInsensitive) &&
        (TFtpPaths::isSeparator(previous.at(path.size())) || (!path.isEmpty() && TFtpPaths::isSeparator(path.back()))))
        selectByPath(previous);
}

void TFtpPane::selectByPath(const QString& itemPath)
{
    for (int row = 0; row < proxy->rowCount(); ++row) {
        const QModelIndex index = proxy->index(row, 0);
        if (index.data(PathRole).toString().compare(itemPath, Qt::CaseInsensitive) != 0)
            continue;
        view->setCurrentIndex(index);
        view->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        view->scrollTo(index);
        return;
    }
}

void TFtpPane::setSelectionVisible(bool visible)
{
    // Starting from the saved palette undoes an earlier hiding.
    QPalette palette = basePalette;
    if (!visible) {
        // The colours the view shows now: the stored palette keeps those of
        // the theme at set-up, a white stripe over a dark list.
        const QPalette shown = QApplication::palette(view);
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setBrush(group, QPalette::Highlight, QBrush(shown.color(group, QPalette::Base)));
            palette.setBrush(group, QPalette::HighlightedText, QBrush(shown.color(group, QPalette::Text)));
        }
    }
    view->setPalette(palette);
}
