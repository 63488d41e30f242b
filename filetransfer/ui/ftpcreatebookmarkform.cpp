/*
 * Fills the bookmark dialog with a suggested title and path and checks both on each edit, so OK
 * cannot be pressed while either is blank.
 */
#include "ftpcreatebookmarkform.h"

#include "ftpcreatebookmarkformui.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

TFtpCreateBookmarkForm::TFtpCreateBookmarkForm(const QString& title, const QString& path, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui_TFtpCreateBookmarkForm>())
{
    ui->setupUi(this);
    ui->edTitle->setText(title);
    ui->edPath->setText(path);
    connect(ui->edTitle, &QLineEdit::textChanged, this, &TFtpCreateBookmarkForm::updateOkEnabled);
    connect(ui->edPath, &QLineEdit::textChanged, this, &TFtpCreateBookmarkForm::updateOkEnabled);
    // The fields were filled before the signals were connected, so the first check is made by
    // hand.
    updateOkEnabled();
}

TFtpCreateBookmarkForm::~TFtpCreateBookmarkForm() = default;

QString TFtpCreateBookmarkForm::bookmarkName() const
{
    return ui->edTitle->text().trimmed();
}

QString TFtpCreateBookmarkForm::bookmarkPath() const
{
    return ui->edPath->text().trimmed();
}

void TFtpCreateBookmarkForm::updateOkEnabled()
{
    // Uses the trimmed values the caller will read, so spaces alone do not count.
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(!bookmarkName().isEmpty() && !bookmarkPath().isEmpty());
}
