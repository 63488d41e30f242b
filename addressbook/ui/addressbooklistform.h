#pragma once

#include "widgets/mainwindowdialog.h"

#include <QString>

class QAbstractButton;
class QTreeWidgetItem;
class TAddressBook;
class TAddressBookUiController;
struct TAddressBookParams;
class Ui_TAddressBookListForm;

// "Address book manager": the connection manager's list of address books
// (GlobalViewer::ConnectionManager), in which the person adds, deletes and
// edits books, moves them and switches them on and off. The built-in book is
// always first and cannot be edited, deleted, moved or switched off.
//
// Adding, deleting and editing are written at once: the list goes into the
// options, which are saved, every connection is logged off, the books are
// loaded again and both trees are rebuilt. Moves and switches are collected
// (changed()) and written the same way when the person presses Close; the
// caller rebuilds its roots when changed() is set.
//
// A file belongs to at most one book of the list: adding or editing a book
// onto a file that another book uses is refused.
//
// Opened modally (showModal); GUI thread only.
class TAddressBookListForm : public TMainWindowDialog
{
    Q_OBJECT

public:
    // The book's id in column 0 of a row.
    static constexpr int IdRole = Qt::UserRole + 10;
    // The caption of a new local book; %1 is the lowest free number.
    static const QString NewBookCaptionPattern; // "Book #%1"

    // Writes what the loaded books hold now to their files, as the books are
    // loaded from them again after each change of the list.
    explicit TAddressBookListForm(TAddressBookUiController& controller, QWidget* parent = nullptr);
    ~TAddressBookListForm() override;

    // Moves or switches made and not undone by a write (they are written
    // when the person presses Close).
    bool changed() const { return fChanged; }

    void syncList();
    void updateUi();
    // The book of the current row; null when there is none.
    TAddressBook* getCurrentBook();

public slots:
    void on_actAddAddressBook_triggered();
    void on_actDeleteAddressBook_triggered();
    void on_actEditAddressBook_triggered();
    void on_actMoveUp_triggered();
    void on_actMoveDown_triggered();
    void on_buttonBox_clicked(QAbstractButton* button);
    void on_treeWidget_itemChanged(QTreeWidgetItem* item, int column);
    void on_treeWidget_currentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void on_treeWidget_itemActivated(QTreeWidgetItem* item, int column);

private:
    // The list into the options (saved at once), every connection logged
    // off, the books loaded again and both trees rebuilt.
    void writeBack();
    // False, with the refusal shown, when the path is the file of a book
    // of the list other than `except`.
    bool checkPathFree(const QString& path, const TAddressBook* except);
    void addRemoteBooks(const TAddressBookParams& params);
    bool addLocalBook(const TAddressBookParams& params);
    // The book's place in the manager's list; -1 when it is not there.
    static int positionOf(const TAddressBook* book);
    // Swaps the current book with its neighbour at the offset.
    void moveCurrent(int offset);

    TAddressBookUiController& fController;
    bool fChanged = false;
    bool fSyncing = false;
    Ui_TAddressBookListForm* ui = nullptr;
};
