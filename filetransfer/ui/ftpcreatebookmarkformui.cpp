/*
 * Builds the bookmark dialog: a two-row form above the OK and Cancel buttons. setupUi() creates
 * the widgets and connects the buttons, then leaves the visible texts to retranslateUi().
 */
#include "ftpcreatebookmarkformui.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QVBoxLayout>

void Ui_TFtpCreateBookmarkForm::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("TFtpCreateBookmarkForm"));
    dialog->resize(420, 140);

    loMain = new QVBoxLayout(dialog);
    loMain->setObjectName(QStringLiteral("loMain"));
    loForm = new QFormLayout();
    loForm->setObjectName(QStringLiteral("loForm"));
    lbTitle = new QLabel(dialog);
    lbTitle->setObjectName(QStringLiteral("lbTitle"));
    edTitle = new QLineEdit(dialog);
    edTitle->setObjectName(QStringLiteral("edTitle"));
    // Ties the label to its field, so a shortcut letter in the label's text would move the focus
    // there.
    lbTitle->setBuddy(edTitle);
    lbPath = new QLabel(dialog);
    lbPath->setObjectName(QStringLiteral("lbPath"));
    edPath = new QLineEdit(dialog);
    edPath->setObjectName(QStringLiteral("edPath"));
    lbPath->setBuddy(edPath);
    loForm->addRow(lbTitle, edTitle);
    loForm->addRow(lbPath, edPath);
    loMain->addLayout(loForm);
    // Takes the spare height, so the form stays at the top when the window grows.
    loMain->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));

    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    loMain->addWidget(buttonBox);
    // The box only reports a press; these two connections are what end the dialog with its result.
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);

    retranslateUi(dialog);
}

// The OK and Cancel texts are not set here, because QDialogButtonBox supplies those of its
// standard buttons.
void Ui_TFtpCreateBookmarkForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(tr("Add bookmark"));
    lbTitle->setText(tr("Title:"));
    lbPath->setText(tr("Path:"));
}
