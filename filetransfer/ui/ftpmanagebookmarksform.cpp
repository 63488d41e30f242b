/*
 * Lets the user edit the list of bookmarks in a table of names and paths. The table is the only
 * working copy: it is filled from the store when the dialog is built, and adding, deleting, moving
 * and typing change nothing but its cells. The store is written only when the dialog is accepted,
 * from the rows in their order on screen.
 */
#include "ftpmanagebookmarksform.h"

#include "ftpmanagebookmarksformui.h"

#include "filetransfer/ftpbookmarks.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>

namespace {

// A cell that was never given an item reads as empty text.
QString cellText(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

TFtpManageBookmarksForm::TFtpManageBookmarksForm(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui_TFtpManageBookmarksForm>())
{
    ui->setupUi(this);
    QTableWidget* table = ui->twBookmarks;
    table->setColumnCount(2);
    table->setHorizontalHeaderLabels({tr("Name"), tr("Path")});
    table->horizontalHeader()->setStretchLastSection(true);
    table->setColumnWidth(0, 160);
    connect(ui->pbAdd, &QPushButton::clicked, this, &TFtpManageBookmarksForm::onAdd);
    connect(ui->pbDelete, &QPushButton::clicked, this, &TFtpManageBookmarksForm::onDelete);
    connect(ui->pbUp, &QPushButton::clicked, this, &TFtpManageBookmarksForm::onMoveUp);
    connect(ui->pbDown, &QPushButton::clicked, this, &TFtpManageBookmarksForm::onMoveDown);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &TFtpManageBookmarksForm::onAccept);
    load();
}

TFtpManageBookmarksForm::~TFtpManageBookmarksForm() = default;

void TFtpManageBookmarksForm::load()
{
    ui->twBookmarks->setRowCount(0);
    for (const TFtpBookmark& bookmark : TFtpBookmarks::load())
        appendRow(bookmark.name, bookmark.path);
}

void TFtpManageBookmarksForm::appendRow(const QString& name, const QString& path)
{
    QTableWidget* table = ui->twBookmarks;
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, 0, new QTableWidgetItem(name));
    table->setItem(row, 1, new QTableWidgetItem(path));
}

// Swaps the texts of the current row and its neighbour, cell by cell. With three rows, row 2 and
// offset +1 give target 3, which is out of range, so nothing moves; the same goes for no current
// row, which is -1.
void TFtpManageBookmarksForm::moveCurrentRow(int offset)
{
    QTableWidget* table = ui->twBookmarks;
    const int row = table->currentRow();
    const int target = row + offset;
    if (row < 0 || target < 0 || target >= table->rowCount())
        return;
    for (int column = 0; column < table->columnCount(); ++column) {
        // Both texts are read before either is written, or the first write would overwrite one of
        // them.
        const QString here = cellText(table, row, column);
        const QString there = cellText(table, target, column);
        for (const auto& [r, text] : {std::pair{row, there}, std::pair{target, here}}) {
            if (QTableWidgetItem* item = table->item(r, column))
                item->setText(text);
            else
                table->setItem(r, column, new QTableWidgetItem(text));
        }
    }
    // The current cell follows the moved row, so repeated clicks carry the same bookmark on.
    table->setCurrentCell(target, std::max(table->currentColumn(), 0));
}

void TFtpManageBookmarksForm::onAdd()
{
    appendRow(QString(), QString());
    QTableWidget* table = ui->twBookmarks;
    const int row = table->rowCount() - 1;
    table->setCurrentCell(row, 0);
    // Opens the name for typing at once. A row left blank does no harm, as onAccept skips it.
    table->editItem(table->item(row, 0));
}

void TFtpManageBookmarksForm::onDelete()
{
    const int row = ui->twBookmarks->currentRow();
    if (row >= 0)
        ui->twBookmarks->removeRow(row);
}

void TFtpManageBookmarksForm::onMoveUp()
{
    moveCurrentRow(-1);
}

void TFtpManageBookmarksForm::onMoveDown()
{
    moveCurrentRow(+1);
}

void TFtpManageBookmarksForm::onAccept()
{
    const QTableWidget* table = ui->twBookmarks;
    QList<TFtpBookmark> bookmarks;
    QSet<QString> taken;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString name = cellText(table, row, 0).trimmed();
        const QString path = cellText(table, row, 1).trimmed();
        // Rows without a name or a path are left out without a message.
        if (name.isEmpty() || path.isEmpty())
            continue;
        // Paths are compared without regard to case: of "C:\Temp" and "c:\temp" only the upper row
        // is kept, with its own spelling and name.
        const QString key = path.toLower();
        if (taken.contains(key))
            continue;
        taken.insert(key);
        bookmarks.append({name, path});
    }
    TFtpBookmarks::save(bookmarks);
    accept();
}
