/*
 * Runs a wizard that collects in fParams either the path of a book file or the ids of server books
 * ticked in a list. The constructor takes the connected account's list and fillABList() turns it
 * into checkable rows; nextId() then branches on the chosen kind, and validateCurrentPage() stores
 * the answers as a page is left. No book is opened or created here.
 */
#include "addressbookaddform.h"

#include "ui_addressbookaddform.h"

#include "widgets/modal.h"
#include "core/xmlbase.h"
#include "session/connectionmanager.h"
#include "syncserver/syncserverviewercontext.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QTreeWidgetItem>

#include <algorithm>

TAddressBookAddForm::TAddressBookAddForm(QWidget* parent)
    : QWizard(parent)
    , ui(new Ui_TAddressBookAddForm)
{
    ui->setupUi(this);
    // The first column exists before the form sets the default width.
    ui->treeWidget->header()->resizeSection(0, ui->treeWidget->header()->defaultSectionSize());
    TSyncServerConnectContext* context = GlobalViewer::ServerConnectContext;
    // Without a context or a connected server the list of books stays empty.
    if (TSyncServerConnect* account = context ? context->getConnectedServer() : nullptr) {
        {
            TMyXmlLocker locker(account);
            fABList.assign(account->abList);
        }
        fillABList(fABList);
    }
}

TAddressBookAddForm::~TAddressBookAddForm()
{
    delete ui;
}

// Reorders the caller's list in place, ignoring case: "alpha" comes before "Beta", which a
// case-sensitive comparison would put first.
void TAddressBookAddForm::fillABList(TMyABList& list)
{
    std::sort(list.fAddressBooks.begin(), list.fAddressBooks.end(), [](const TMyABEntity* a, const TMyABEntity* b) {
        return QString::compare(a->caption, b->caption, Qt::CaseInsensitive) < 0;
    });
    ui->treeWidget->clear();
    TConnectionManager* manager = GlobalViewer::ConnectionManager;
    for (const TMyABEntity* entity : std::as_const(list.fAddressBooks)) {
        // A book of the list already is not offered again.
        if (manager && manager->getAddressBookById(entity->fId))
            continue;
        auto* item = new QTreeWidgetItem(ui->treeWidget);
        item->setText(0, entity->caption);
        item->setText(1, entity->description);
        // Rows don't line up with list positions once a book has been skipped, so each row carries
        // its own id for validateCurrentPage().
        item->setData(0, IdRole, entity->fId);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // Qt draws a check box only once a check state has been set; the flag alone doesn't show
        // one.
        item->setCheckState(0, Qt::Unchecked);
    }
}

// Both pages after the first end the wizard: -1 tells QWizard that no page follows, so it offers
// Finish.
int TAddressBookAddForm::nextId() const
{
    switch (currentId()) {
    case PageKind:
        return ui->rbKindLocal->isChecked() ? PageContainer : PageBooks;
    case PageContainer:
    case PageBooks:
        return -1;
    default:
        return QWizard::nextId();
    }
}

bool TAddressBookAddForm::validateCurrentPage()
{
    if (currentId() == PageBooks) {
        fParams.remote = ui->rbKindRemote->isChecked();
        // The page can be validated again after going back; without clearing, the ids ticked
        // earlier would be appended twice.
        fParams.ids.clear();
        const QList<QTreeWidgetItem*> rows =
            ui->treeWidget->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive, 0);
        for (const QTreeWidgetItem* row : rows) {
            if (row->checkState(0) == Qt::Checked)
                fParams.ids.append(row->data(0, IdRole).toString());
        }
        return QWizard::validateCurrentPage();
    }
    if (currentId() == PageContainer) {
        QFileDialog dialog(this, QString(), QString(), QString());
        dialog.setNameFilter(tr("XML (*.xml)"));
        // A name typed without an extension gets one: "home" becomes "home.xml".
        dialog.setDefaultSuffix(QStringLiteral("xml"));
        if (ui->rbNewAb->isChecked()) {
            dialog.selectFile(QStringLiteral("address-book"));
            dialog.setFileMode(QFileDialog::AnyFile);
            dialog.setAcceptMode(QFileDialog::AcceptSave);
        } else {
            dialog.setFileMode(QFileDialog::ExistingFile);
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
        }
        const QStringList files = Modal::fileDialog(dialog);
        // Cancelling the dialog returns false, which keeps the wizard on this page and leaves the
        // earlier path as it was.
        const bool accepted = !files.isEmpty();
        if (accepted)
            fParams.path = files.first();
        fParams.newFile = ui->rbNewAb->isChecked();
        fParams.remote = ui->rbKindRemote->isChecked();
        return accepted;
    }
    return QWizard::validateCurrentPage();
}
