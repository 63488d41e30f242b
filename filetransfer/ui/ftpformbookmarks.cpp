// The file manager's Bookmarks menu: the stored bookmarks, rebuilt from the
// options each time the menu opens, then "Add current folder..." and
// "Manage bookmarks...". A bookmark takes the active pane to its path.

#include "ftpform.h"

#include "ftpcreatebookmarkform.h"
#include "ftpformui.h"
#include "ftpmanagebookmarksform.h"
#include "ftppaths.h"

#include "filetransfer/ftpbookmarks.h"

#include "widgets/modal.h"

#include <QMenu>
#include <QPointer>

void TFtpForm::buildBookmarksMenu()
{
    QMenu* menu = ui->menuBookmarks;
    menu->clear();
    const QList<TFtpBookmark> bookmarks = TFtpBookmarks::load();
    for (const TFtpBookmark& bookmark : bookmarks) {
        // Shown as given: an "&" is not a shortcut mark here.
        QAction* action = menu->addAction(QString(bookmark.name).replace(QLatin1Char('&'), QLatin1String("&&")));
        action->setObjectName(QStringLiteral("actionBookmark"));
        const QString path = bookmark.path;
        const QPointer<TFtpForm> window(this);
        connect(action, &QAction::triggered, this, [window, path] {
            if (window)
                window->navigate(*window->activePane, path);
        });
    }
    if (!bookmarks.isEmpty())
        menu->addSeparator();
    menu->addAction(ui->actionAddBookmark);
    menu->addAction(ui->actionManageBookmarks);
}

void TFtpForm::onAddBookmark()
{
    const QString path = activePane->path;
    if (!TFtpPaths::isFolder(path)) {
        Modal::message(this, QMessageBox::Information, tr("Bookmarks"), tr("Open a folder first."), QMessageBox::Ok);
        return;
    }
    // The last part of the folder: the root of a file system or of a drive
    // proposes nothing.
    const QString trimmed = TFtpPaths::withoutTrailingSeparators(path);
    const qsizetype at = TFtpPaths::lastSeparator(trimmed);
    const QString title = at < 0 ? trimmed : trimmed.mid(at + 1);
    TFtpCreateBookmarkForm ask(title, path, this);
    if (Modal::run(ask) != QDialog::Accepted)
        return;
    QList<TFtpBookmark> bookmarks = TFtpBookmarks::load();
    bookmarks.append({ask.bookmarkName(), ask.bookmarkPath()});
    TFtpBookmarks::save(bookmarks);
}

void TFtpForm::onManageBookmarks()
{
    TFtpManageBookmarksForm manage(this);
    Modal::run(manage);
}
