#pragma once

#include "syncserver/addressbookparams.h"
#include "addressbook/abentities.h"

#include <QWizard>

class Ui_TAddressBookAddForm;

// "Add new address book": the wizard in which the person chooses a book for
// the list, either a local book file (created new or opened) or one or more
// synchronised books that the connected server account offers and the list
// does not hold yet. It only collects the choice (params()); the address-book
// list manager runs it and makes the books.
//
// Pages: 10 the kind (local or synchronised), then 20 the file (local) or
// 30 the server's books (synchronised). Leaving page 20 asks for the file;
// cancelling that keeps the wizard on page 20.
//
// GUI thread only.
class TAddressBookAddForm : public QWizard
{
    Q_OBJECT

public:
    static constexpr int PageKind = 10;
    static constexpr int PageContainer = 20;
    static constexpr int PageBooks = 30;
    // The book's id in column 0 of a row of the books tree.
    static constexpr int IdRole = Qt::UserRole + 10;

    // Copies the book list of the connected server account
    // (GlobalViewer::ServerConnectContext) and fills the books tree from it;
    // without such an account the tree stays empty.
    explicit TAddressBookAddForm(QWidget* parent = nullptr);
    ~TAddressBookAddForm() override;

    const TAddressBookParams& params() const { return fParams; }

    // The books tree: the list's books sorted by caption (letter case
    // ignored), without those the connection manager holds already.
    void fillABList(TMyABList& list);

    int nextId() const override;
    bool validateCurrentPage() override;

private:
    TAddressBookParams fParams;
    TMyABList fABList;
    Ui_TAddressBookAddForm* ui = nullptr;
};
