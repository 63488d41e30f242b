/*
 * Shows the connection manager's book list as rows and carries out the changes the person makes to
 * it. A row holds only the id of its book, so each action looks the book up again, changes the
 * shared list under the manager's lock and then refills the rows with syncList. Adding, deleting
 * and editing go through writeBack at once, while moves and switches only set fChanged and wait
 * for Close. A new or edited file location has to pass checkPathFree before the list takes it.
 */
#include "addressbooklistform.h"

#include "ui_addressbooklistform.h"

#include "addressbook/ui/addressbookaddform.h"
#include "addressbook/ui/addressbookeditform.h"
#include "addressbook/ui/addressbookuicontroller.h"
#include "options/opts.h"
#include "widgets/appglobals.h"
#include "widgets/modal.h"
#include "session/connectionmanager.h"
#include "syncserver/syncserverviewercontext.h"

#include <QDir>
#include <QHeaderView>
#include <QFileInfo>
#include <QMessageBox>
#include <QMutexLocker>
#include <QPushButton>
#include <QTreeWidgetItem>

const QString TAddressBookListForm::NewBookCaptionPattern = QStringLiteral("Book #%1");

namespace {

TConnectionManager& manager()
{
    return *GlobalViewer::ConnectionManager;
}

// One file under two spellings (a relative path, "..", a link) is still one
// file.
bool sameFile(const QString& a, const QString& b)
{
    if (a == b)
        return true;
    // An empty path names no file, so it matches only another empty one, by the test above.
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QFileInfo first(a);
    const QFileInfo second(b);
    // This test needs no file on disk: "books/../a.xml" and "a.xml" both clean to the same
    // absolute path even before a.xml exists.
    if (QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath()))
        return true;
    const QString canonical = first.canonicalFilePath();
    // canonicalFilePath resolves links but is empty for a file that does not exist; without the
    // isEmpty test two different missing files would count as one.
    return !canonical.isEmpty() && canonical == second.canonicalFilePath();
}

} // namespace

TAddressBookListForm::TAddressBookListForm(TAddressBookUiController& controller, QWidget* parent)
    : TMainWindowDialog(parent)
    , fController(controller)
    , ui(new Ui_TAddressBookListForm)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // The first column exists before the form sets the default width.
    ui->treeWidget->header()->resizeSection(0, ui->treeWidget->header()->defaultSectionSize());
    // Every change of the list loads the books again from their files; the
    // connection manager writes what is still to be written first.
    syncList();
}

TAddressBookListForm::~TAddressBookListForm()
{
    delete ui;
}

void TAddressBookListForm::syncList()
{
    // While this is set on_treeWidget_itemChanged returns early, so filling the rows cannot be
    // taken for a switch made by the person.
    fSyncing = true;
    const QTreeWidgetItem* current = ui->treeWidget->currentItem();
    // The id is copied out now because clear() deletes the item that current points to.
    const QString currentId = current ? current->data(0, IdRole).toString() : QString();
    ui->treeWidget->clear();
    QTreeWidgetItem* currentAgain = nullptr;
    {
        QMutexLocker locker(&manager().lock());
        for (const TAddressBook* book : std::as_const(manager().addressBookList().fBooks)) {
            auto* item = new QTreeWidgetItem();
            item->setText(0, book->caption);
            item->setData(0, IdRole, book->id);
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            // The built-in book gets no checkable flag, so its box is drawn checked but cannot be
            // clicked.
            if (!book->default_book)
                flags |= Qt::ItemIsUserCheckable;
            item->setFlags(flags);
            item->setCheckState(0, book->active || book->default_book ? Qt::Checked : Qt::Unchecked);
            item->setText(1, book->enable_online_sync ? tr("cloud") : tr("local"));
            item->setText(2, book->isFileAvailible() ? book->file_name : tr("(file not found) %1").arg(book->file_name));
            ui->treeWidget->addTopLevelItem(item);
            // Without the isEmpty test a book with an empty id would become current when no row
            // was current before.
            if (!currentId.isEmpty() && book->id == currentId)
                currentAgain = item;
        }
    }
    if (currentAgain)
        ui->treeWidget->setCurrentItem(currentAgain);
    fSyncing = false;
    updateUi();
}

void TAddressBookListForm::updateUi()
{
    const bool hasRow = ui->treeWidget->currentItem() != nullptr;
    ui->actEditAddressBook->setEnabled(hasRow);
    ui->actDeleteAddressBook->setEnabled(hasRow);
    // Both moves start disabled, so each early return below leaves them off; only a book with a
    // known, movable place turns them on.
    ui->actMoveUp->setEnabled(false);
    ui->actMoveDown->setEnabled(false);
    const TAddressBook* book = getCurrentBook();
    if (!book)
        return;
    if (book->default_book) {
        ui->actEditAddressBook->setEnabled(false);
        ui->actDeleteAddressBook->setEnabled(false);
        return;
    }
    const int position = positionOf(book);
    const int count = int(manager().addressBookList().fBooks.size());
    // Places count from 0 and the built-in book holds 0. With four books, place 1 can only go
    // down, place 2 can go both ways and place 3 can only go up.
    ui->actMoveUp->setEnabled(position >= 2);
    ui->actMoveDown->setEnabled(position >= 1 && position < count - 1);
}

TAddressBook* TAddressBookListForm::getCurrentBook()
{
    const QTreeWidgetItem* item = ui->treeWidget->currentItem();
    if (!item)
        return nullptr;
    // The lookup runs against the list as it is now, so a pointer fetched before a modal dialog
    // must be fetched again after it.
    return manager().addressBookList().getAddressBookById(item->data(0, IdRole).toString());
}

int TAddressBookListForm::positionOf(const TAddressBook* book)
{
    return int(manager().addressBookList().fBooks.indexOf(book));
}

// The order matters: the list is saved in the options first, the connections are logged off before
// their books are loaded again, and the trees are rebuilt last, from the newly loaded records.
// Handlers that keep the window open call syncList afterwards to refill its own rows as well.
void TAddressBookListForm::writeBack()
{
    TConnectionManager& m = manager();
    if (TOpts* opts = GlobalViewer::Opt) {
        TMyXmlLocker locker(opts);
        m.getAddressBookList(opts->address_book_list);
        opts->save(true);
    }
    for (TConnection* connection : m.allConnections())
        m.logoffConnection(*connection);
    m.loadAddressBooks();
    fController.syncGroupsTree();
    fController.syncItemsTree();
}

bool TAddressBookListForm::checkPathFree(const QString& path, const TAddressBook* except)
{
    bool used = false;
    {
        QMutexLocker locker(&manager().lock());
        for (const TAddressBook* book : std::as_const(manager().addressBookList().fBooks)) {
            // The exception is compared by pointer, so an edited book may keep its own file; a
            // null exception checks against the whole list.
            if (book != except && sameFile(book->file_name, path)) {
                used = true;
                break;
            }
        }
    }
    if (!used)
        return true;
    // The lock was released with the block above. Holding it while the modal message waits for the
    // person would block everything else that needs the list.
    Modal::message(GlobalViewer::AppMainForm, QMessageBox::Warning, tr("Error"),
                   tr("An address book with the same path already exists."));
    return false;
}

void TAddressBookListForm::on_actAddAddressBook_triggered()
{
    TAddressBookAddForm wizard(this);
    if (Modal::run(wizard) != QDialog::Accepted)
        return;
    const TAddressBookParams& params = wizard.params();
    if (params.remote) {
        TSyncServerConnectContext* context = GlobalViewer::ServerConnectContext;
        // The server account may have gone while the wizard was open. addRemoteBooks uses both
        // pointers without a test, so they are checked here.
        if (!context || !context->getConnectedServer())
            return;
        addRemoteBooks(params);
    } else if (!addLocalBook(params)) {
        return;
    }
    writeBack();
    syncList();
}

// Adds the chosen books one by one; a book that cannot be added is passed over and the rest still
// go in. The caller must have made sure that the server context and its connected account exist.
void TAddressBookListForm::addRemoteBooks(const TAddressBookParams& params)
{
    TConnectionManager& m = manager();
    TSyncServerConnectContext& context = *GlobalViewer::ServerConnectContext;
    TSyncServerConnect* account = context.getConnectedServer();
    for (const QString& chosen : params.ids) {
        if (m.getAddressBookById(chosen))
            continue;
        // The server may have replaced the account's list since the wizard
        // copied it: a book it no longer offers is passed over.
        QString id;
        QString caption;
        {
            // The entity belongs to the account's list and may be replaced once the lock is
            // released, so the id and caption are copied and the pointer is not used after this
            // block.
            TMyXmlLocker locker(account);
            const TMyABEntity* entity = account->abList.getAddressBookById(chosen);
            if (!entity)
                continue;
            id = entity->fId;
            caption = entity->caption;
        }
        if (m.getAddressBookById(id))
            continue;
        // Only an id of the strict form names a file; another is refused
        // (and logged) there.
        const QString path = TConnectionManager::syncAddressBookFileName(id);
        if (path.isEmpty() || !checkPathFree(path, nullptr))
            continue;
        // The file is made only after the path was found free; creating it earlier could hit the
        // file of a book already in the list.
        TConnectionManager::createNewAddressBookFile(path);
        auto* book = new TAddressBook();
        book->id = id;
        book->active = true;
        book->file_name = path;
        book->caption = caption;
        book->default_book = false;
        book->enable_online_sync = true;
        book->server_connect_id = account->fId;
        {
            QMutexLocker locker(&m.lock());
            m.addressBookList().fBooks.append(book);
        }
        m.removeFromSkipList(id);
        // The request goes out after the book has joined the list, so that an answer can find it
        // there.
        context.requestABList(account->fId, id);
    }
}

bool TAddressBookListForm::addLocalBook(const TAddressBookParams& params)
{
    TConnectionManager& m = manager();
    // Before anything is written: the file of another book stays as it is.
    if (!checkPathFree(params.path, nullptr))
        return false;
    // A file the person opened is left as it is; only a new one is created.
    if (params.newFile)
        TConnectionManager::createNewAddressBookFile(params.path);
    auto* book = new TAddressBook();
    book->active = true;
    book->file_name = params.path;
    QMutexLocker locker(&m.lock());
    // Number and append share one lock, so no other book can take the caption in between. With
    // "Book #1" and "Book #3" in the list, the lowest free number gives "Book #2".
    book->caption = m.addressBookList().generateNewCaption(NewBookCaptionPattern);
    m.addressBookList().fBooks.append(book);
    return true;
}

void TAddressBookListForm::on_actDeleteAddressBook_triggered()
{
    TAddressBook* book = getCurrentBook();
    if (!book || book->default_book)
        return;
    QMessageBox box(QMessageBox::Question, tr("Attention"),
                    tr("Are you sure you want to remove \"%1\" from the list?").arg(book->caption),
                    QMessageBox::Yes | QMessageBox::No, GlobalViewer::AppMainForm);
    // The caption may come from a server: never read as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    if (Modal::run(box) != QMessageBox::Yes)
        return;
    {
        TConnectionManager& m = manager();
        QMutexLocker locker(&m.lock());
        // The book leaves the list before it is deleted, both under the lock, so no holder of the
        // lock meets a freed pointer. Only the list entry goes here; the book's file is not
        // removed.
        m.addressBookList().fBooks.removeOne(book);
        delete book;
    }
    writeBack();
    syncList();
}

void TAddressBookListForm::on_actEditAddressBook_triggered()
{
    TAddressBook* book = getCurrentBook();
    if (!book || book->default_book)
        return;
    // The dialog works on its own copy, so nothing reaches the list until assign() below.
    TAddressBookEditForm dialog(book, this);
    if (Modal::run(dialog) != QDialog::Accepted)
        return;
    // The book may have gone while the dialog ran only through this window.
    book = getCurrentBook();
    if (!book || !checkPathFree(dialog.book().file_name, book))
        return;
    book->assign(dialog.book());
    writeBack();
    syncList();
}

void TAddressBookListForm::moveCurrent(int offset)
{
    TAddressBook* book = getCurrentBook();
    if (!book || book->default_book)
        return;
    TConnectionManager& m = manager();
    {
        QMutexLocker locker(&m.lock());
        QList<TAddressBook*>& books = m.addressBookList().fBooks;
        const int position = positionOf(book);
        // An offset of -1 from place 1 gives 0, the built-in book's place, and is refused. A book
        // missing from the list has position -1 and fails the same test.
        const int other = position + offset;
        // The built-in book keeps the first place.
        if (position < 1 || other < 1 || other >= books.size())
            return;
        books.swapItemsAt(position, other);
    }
    // The refill finds the current row by its id, so the moved book stays selected and can be
    // moved again at once.
    syncList();
    fChanged = true;
}

void TAddressBookListForm::on_actMoveUp_triggered()
{
    moveCurrent(-1);
}

void TAddressBookListForm::on_actMoveDown_triggered()
{
    moveCurrent(1);
}

void TAddressBookListForm::on_buttonBox_clicked(QAbstractButton* button)
{
    if (ui->buttonBox->standardButton(button) != QDialogButtonBox::Close)
        return;
    // fChanged stays set after the write, so the caller still learns from changed() that it must
    // rebuild its roots.
    if (fChanged)
        writeBack();
    fResult = 1;
    close();
}

void TAddressBookListForm::on_treeWidget_itemChanged(QTreeWidgetItem* item, int column)
{
    if (!item || column != 0 || fSyncing)
        return;
    // The switch reaches the book in memory at once; only the saving waits for Close.
    TAddressBook* book = manager().addressBookList().getAddressBookById(item->data(0, IdRole).toString());
    if (!book)
        return;
    if (!book->default_book)
        book->active = item->checkState(0) == Qt::Checked;
    fChanged = true;
}

void TAddressBookListForm::on_treeWidget_currentItemChanged(QTreeWidgetItem*, QTreeWidgetItem*)
{
    updateUi();
}

void TAddressBookListForm::on_treeWidget_itemActivated(QTreeWidgetItem*, int)
{
    // The edit handler works on the current row and refuses the built-in book, so activating that
    // row does nothing.
    on_actEditAddressBook_triggered();
}
