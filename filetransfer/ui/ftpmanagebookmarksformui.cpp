/*
 * Builds the dialog by hand: the table with a column of row buttons beside it, and the OK/Cancel
 * box below. setupUi creates the widgets, stores them in the public pointers and ends with
 * retranslateUi, which dereferences the four row buttons and so can run only once they exist.
 */
#include "ftpmanagebookmarksformui.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableWidget>
#include <QVBoxLayout>

void Ui_TFtpManageBookmarksForm::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("TFtpManageBookmarksForm"));
    dialog->resize(560, 360);

    loMain = new QVBoxLayout(dialog);
    loMain->setObjectName(QStringLiteral("loMain"));
    loBody = new QHBoxLayout();
    loBody->setObjectName(QStringLiteral("loBody"));

    twBookmarks = new QTableWidget(dialog);
    twBookmarks->setObjectName(QStringLiteral("twBookmarks"));
    twBookmarks->setAlternatingRowColors(true);
    twBookmarks->setSelectionMode(QAbstractItemView::SingleSelection);
    twBookmarks->setSelectionBehavior(QAbstractItemView::SelectRows);
    loBody->addWidget(twBookmarks);

    loButtons = new QVBoxLayout();
    loButtons->setObjectName(QStringLiteral("loButtons"));
    const auto button = [dialog, this](const char* name) {
        auto* b = new QPushButton(dialog);
        b->setObjectName(QLatin1String(name));
        // Push buttons in a dialog are auto-default unless told otherwise; without this, Enter
        // could press Add or Delete.
        b->setAutoDefault(false);
        loButtons->addWidget(b);
        return b;
    };
    pbAdd = button("pbAdd");
    pbDelete = button("pbDelete");
    pbUp = button("pbUp");
    pbDown = button("pbDown");
    // Takes the spare height, so the four buttons stay together at the top.
    loButtons->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    loBody->addLayout(loButtons);
    loMain->addLayout(loBody);

    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    loMain->addWidget(buttonBox);
    // Only Cancel is wired here; OK closes nothing until the dialog handles the box's accepted
    // signal itself.
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);

    retranslateUi(dialog);
}

void Ui_TFtpManageBookmarksForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(tr("Manage bookmarks"));
    pbAdd->setText(tr("Add"));
    pbDelete->setText(tr("Delete"));
    pbUp->setText(tr("Up"));
    pbDown->setText(tr("Down"));
}
