/*
 * Lists address books with check boxes and gathers the ids of the checked ones. fillABList()
 * builds the rows, and both the Add button and the skip button call applyIds() to copy the checked
 * ids into fIds, which the caller reads after the dialog has ended.
 */
#include "syncservernewlistform.h"

#include "ui_syncservernewlistform.h"

#include "addressbook/abentities.h"
#include "session/connectionmanager.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidgetItem>

#include <algorithm>

TSyncServerNewListForm::TSyncServerNewListForm(QWidget* parent, TConnectionManager* manager)
    : QDialog(parent)
    , fManager(manager)
    , ui(new Ui_TSyncServerNewListForm)
{
    ui->setupUi(this);
    // The first column exists before the form sets the default width.
    ui->treeWidget->header()->resizeSection(0, ui->treeWidget->header()->defaultSectionSize());
    // A button with ResetRole makes the button box emit neither accepted() nor rejected(), so the
    // click handler has to end the dialog itself.
    fSkip = ui->buttonBox->addButton(tr("Skip checked"), QDialogButtonBox::ResetRole);
    fSkip->setObjectName(QStringLiteral("pbSkipChecked"));
    connect(fSkip, &QPushButton::clicked, this, [this] {
        // The ids are gathered first, since done() ends the dialog with the result the caller acts
        // on.
        applyIds();
        done(ResultSkip);
    });
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Add"));
}

TSyncServerNewListForm::~TSyncServerNewListForm()
{
    delete ui;
}

void TSyncServerNewListForm::fillABList(TMyABList& list)
{
    // Captions differing only in case compare equal, and std::sort promises no particular order
    // among them.
    std::sort(list.fAddressBooks.begin(), list.fAddressBooks.end(), [](const TMyABEntity* a, const TMyABEntity* b) {
        return QString::compare(a->caption, b->caption, Qt::CaseInsensitive) < 0;
    });
    ui->treeWidget->clear();
    for (const TMyABEntity* entity : std::as_const(list.fAddressBooks)) {
        // Without a manager nothing can be looked up, and each book is listed.
        if (fManager && fManager->getAddressBookById(entity->fId))
            continue;
        auto* item = new QTreeWidgetItem(ui->treeWidget);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setData(0, IdRole, entity->fId);
        item->setText(0, entity->caption);
        item->setText(1, entity->description);
        item->setCheckState(0, Qt::Checked);
    }
}

void TSyncServerNewListForm::applyIds()
{
    // The pattern matches whatever the caption is, so all rows come back. fIds is not emptied
    // first: a second call would add the same ids again.
    const QList<QTreeWidgetItem*> rows =
        ui->treeWidget->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive, 0);
    for (const QTreeWidgetItem* row : rows) {
        if (row->checkState(0) == Qt::Checked)
            fIds.append(row->data(0, IdRole).toString());
    }
}

void TSyncServerNewListForm::on_buttonBox_accepted()
{
    applyIds();
}

void TSyncServerNewListForm::on_buttonBox_rejected()
{
    fIds.clear();
}
