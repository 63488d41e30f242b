/*
 * Builds the progress dialog's widgets in one vertical column, with the Cancel button in a row of
 * its own at the bottom. setupUi() creates and places everything and then calls retranslateUi(),
 * the one place where visible texts are set.
 */
#include "ftpcopyformui.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The object name is read as Latin-1, so it has to stay within that character set.
QLabel* makeLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QProgressBar* makeBar(QWidget* parent, const char* name)
{
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QLatin1String(name));
    return bar;
}

} // namespace

void Ui_TFtpCopyForm::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("TFtpCopyForm"));
    dialog->resize(470, 200);

    loMain = new QVBoxLayout(dialog);
    loMain->setObjectName(QStringLiteral("loMain"));
    lbFrom = makeLabel(dialog, "lbFrom");
    lbTo = makeLabel(dialog, "lbTo");
    // Lets the person select a path with the mouse and copy it.
    for (QLabel* label : {lbFrom, lbTo})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lbCurrentCaption = makeLabel(dialog, "lbCurrentCaption");
    pbCurrent = makeBar(dialog, "pbCurrent");
    lbTotalCaption = makeLabel(dialog, "lbTotalCaption");
    pbTotal = makeBar(dialog, "pbTotal");
    lbSpeed = makeLabel(dialog, "lbSpeed");
    loMain->addWidget(lbFrom);
    loMain->addWidget(lbTo);
    loMain->addWidget(lbCurrentCaption);
    loMain->addWidget(pbCurrent);
    loMain->addWidget(lbTotalCaption);
    loMain->addWidget(pbTotal);
    loMain->addWidget(lbSpeed);
    // Takes up spare height, so the rows stay together at the top and the buttons at the bottom.
    loMain->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));

    loButtons = new QHBoxLayout();
    loButtons->setObjectName(QStringLiteral("loButtons"));
    // Takes up spare width and so pushes Cancel to the right.
    loButtons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnCancel = new QPushButton(dialog);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    loButtons->addWidget(btnCancel);
    loMain->addLayout(loButtons);

    // Comes last because it writes to every label and to the button, which must exist by then.
    retranslateUi(dialog);
}

void Ui_TFtpCopyForm::retranslateUi(QDialog* dialog)
{
    // The default title. The dialog's constructor replaces it for a download, upload or delete, so
    // it stays for a local copy.
    dialog->setWindowTitle(tr("Copying files"));
    lbFrom->setText(tr("From:"));
    lbTo->setText(tr("To:"));
    lbCurrentCaption->setText(tr("Current file:"));
    lbTotalCaption->setText(tr("Total:"));
    lbSpeed->setText(tr("Speed: -"));
    btnCancel->setText(tr("Cancel"));
}
