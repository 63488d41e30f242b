/*
 * Collects a name and an address and lets the dialog be accepted only when both hold something
 * other than white space. Typing in either field re-evaluates the OK button through updateUi(),
 * and typing an address may also fill in the name first. The button and the Return key both end in
 * on_pbOk_clicked().
 */
#include "newconnectionform.h"

#include "ui_newconnectionform.h"

#include "core/globalconst.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QUrl>

TNewConnectionForm::TNewConnectionForm(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_TNewConnectionForm)
{
    ui->setupUi(this);
    // A rich-text label lays its paragraph out left to right unless told
    // otherwise, even in a right-to-left window.
    if (ui->lbAddress->isRightToLeft()) {
        // Only bare p tags are matched; a paragraph whose tag already has attributes keeps its
        // direction.
        QString text = ui->lbAddress->text();
        ui->lbAddress->setText(text.replace(QStringLiteral("<p>"), QStringLiteral("<p dir=\"rtl\">")));
    }
    ui->leAddress->setFocus();
    updateUi();
}

TNewConnectionForm::~TNewConnectionForm()
{
    delete ui;
}

QString TNewConnectionForm::connectionTitle() const
{
    return ui->leName->text();
}

QString TNewConnectionForm::connectionAddress() const
{
    return ui->leAddress->text();
}

bool TNewConnectionForm::showAdvanced() const
{
    return ui->cbAdvanced->isChecked();
}

bool TNewConnectionForm::isComplete() const
{
    // Trimming serves the test only: "Office" with an address of two spaces is incomplete, while "
    // host " passes and is returned with its spaces.
    return !ui->leName->text().trimmed().isEmpty() && !ui->leAddress->text().trimmed().isEmpty();
}

void TNewConnectionForm::updateUi()
{
    ui->pbOk->setEnabled(isComplete());
}

void TNewConnectionForm::on_pbOk_clicked()
{
    // Tested again because this is a public slot and can be called without the button, whatever
    // its enabled state.
    if (isComplete())
        accept();
}

void TNewConnectionForm::on_pbCancel_clicked()
{
    reject();
}

void TNewConnectionForm::on_leName_textEdited(const QString&)
{
    updateUi();
}

void TNewConnectionForm::on_leAddress_textEdited(const QString& text)
{
    // setText leaves the name's modified flag off: the name keeps following
    // until the person types into it.
    if (!ui->leName->isModified())
        ui->leName->setText(text);
    // Must follow the name update, since isComplete() reads both fields; setText() does not emit
    // textEdited, so the name's own slot does not run for it.
    updateUi();
}

void TNewConnectionForm::on_lbAddress_linkActivated(const QString&)
{
    QDesktopServices::openUrl(QUrl(GlobalConst::InternetIdHelpUrl));
}

void TNewConnectionForm::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (ui->pbOk->isEnabled())
            on_pbOk_clicked();
        break;
    case Qt::Key_Escape:
        if (ui->pbCancel->isEnabled())
            reject();
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}
