/*
 * Edits one address book through a private copy: the constructor copies the book in, loadBook puts
 * the copy into the widgets, and accepting writes the widgets back through saveBook before the
 * dialog closes. Cancelling leaves the copy as it was loaded, so the caller's own book changes
 * only when the caller assigns the copy back.
 */
#include "addressbookeditform.h"

#include "ui_addressbookeditform.h"

#include "widgets/modal.h"

#include <QFileDialog>
#include <QPushButton>

TAddressBookEditForm::TAddressBookEditForm(TAddressBook* book, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_TAddressBookEditForm)
{
    ui->setupUi(this);
    // A null book leaves the copy default-constructed, and the form shows that.
    if (book)
        fBook.assign(*book);
    loadBook();
}

TAddressBookEditForm::~TAddressBookEditForm()
{
    delete ui;
}

void TAddressBookEditForm::loadBook()
{
    ui->cbActive->setChecked(fBook.active);
    ui->edName->setText(fBook.caption);
    ui->edLocation->setText(fBook.file_name);
    // setText does not emit textEdited, so the state of OK has to be set here for the name just
    // loaded.
    updateUi();
}

void TAddressBookEditForm::saveBook()
{
    fBook.active = ui->cbActive->isChecked();
    fBook.caption = ui->edName->text();
    fBook.file_name = ui->edLocation->text();
}

void TAddressBookEditForm::updateUi()
{
    if (QPushButton* ok = ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(!ui->edName->text().trimmed().isEmpty());
}

void TAddressBookEditForm::on_edName_textEdited(const QString&)
{
    updateUi();
}

void TAddressBookEditForm::on_btnBrowse_clicked()
{
    QFileDialog dialog(this, QString(), QString(), QString());
    dialog.setNameFilter(tr("XML (*.xml)"));
    dialog.setDefaultSuffix(QStringLiteral("xml"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const QStringList files = Modal::fileDialog(dialog);
    // An empty list means the choice was cancelled; the location typed before stays.
    if (!files.isEmpty())
        ui->edLocation->setText(files.first());
}

void TAddressBookEditForm::on_buttonBox_accepted()
{
    saveBook();
    accept();
}

void TAddressBookEditForm::on_buttonBox_rejected()
{
    reject();
}
