#pragma once

#include <QDialog>
#include <QStringList>

class QPushButton;
class TConnectionManager;
class TMyABList;
class Ui_TSyncServerNewListForm;

// "Address book list": the books an address-book server offers that the
// viewer does not have yet, each with a check box (checked at first). The
// person adds the checked books ("Add", result 1), declines them for good
// ("Skip checked", result 100) or cancels (0); the dialog only collects the
// choice, the caller acts on it. After Add or Skip checked, ids() holds the
// checked books' ids in row order; after Cancel or closing it is empty.
//
// GUI thread only.
class TSyncServerNewListForm : public QDialog
{
    Q_OBJECT

public:
    static constexpr int IdRole = Qt::UserRole + 10;
    static constexpr int ResultSkip = 100;

    // Books the manager has loaded already are not listed.
    TSyncServerNewListForm(QWidget* parent, TConnectionManager* manager);
    ~TSyncServerNewListForm() override;

    // Sorts the list's books by caption (case-insensitively, in place) and
    // lists them. Called once before the dialog runs.
    void fillABList(TMyABList& list);
    // Appends the ids of the checked rows, in row order.
    void applyIds();
    const QStringList& ids() const { return fIds; }
    QPushButton* skipButton() const { return fSkip; }

public slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    TConnectionManager* fManager = nullptr;
    QStringList fIds;
    QPushButton* fSkip = nullptr;
    Ui_TSyncServerNewListForm* ui = nullptr;
};
