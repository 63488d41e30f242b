#pragma once

#include "addressbook/addressbooklist.h"

#include <QDialog>

class Ui_TAddressBookEditForm;

// "Edit address book": whether a book of the list is active, its name and
// the location of its file. The dialog edits its own copy of the book (the
// book given is not touched); the caller reads book() once the dialog was
// accepted. OK needs a name that is not blank; the name is kept as typed.
// Whether the location is free is the list manager's to decide.
//
// GUI thread only.
class TAddressBookEditForm : public QDialog
{
    Q_OBJECT

public:
    TAddressBookEditForm(TAddressBook* book, QWidget* parent = nullptr);
    ~TAddressBookEditForm() override;

    // The edited copy; the fields of the form are in it once OK was pressed.
    TAddressBook& book() { return fBook; }

    void loadBook();
    void saveBook();
    // OK is enabled only while the name is not blank.
    void updateUi();

public slots:
    void on_edName_textEdited(const QString& text);
    void on_btnBrowse_clicked();
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    TAddressBook fBook;
    Ui_TAddressBookEditForm* ui = nullptr;
};
