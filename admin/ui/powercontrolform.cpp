#include "powercontrolform.h"

#include "ui_powercontrolform.h"

#include "addressbook/connection.h"
#include "widgets/appglobals.h"
#include "widgets/modal.h"
#include "widgets/windowregistry.h"

TPowerControlForm* TPowerControlForm::ensure(QWidget* parent)
{
    if (!sInstance)
        sInstance = new TPowerControlForm(parent);
    return sInstance;
}

void TPowerControlForm::install(TWindowRegistry& registry)
{
    registry.registerMainAction(TMainAction::Power, {{}, [](TConnection& connection) {
                                    TPowerControlForm* form = ensure(GlobalViewer::AppMainForm);
                                    form->addRecipient(connection.fRuntimeId);
                                    form->show();
                                    form->raise();
                                    form->activateWindow();
                                }});
}

TPowerControlForm::TPowerControlForm(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_TPowerControlForm)
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    bindHeaderIcon(*ui->lbIcon, QStringLiteral(":/modes/modes/mode_power.svg"));
    ui->cbRebootSafeMode->setEnabled(ui->rbRestart->isChecked());
    connect(ui->rbRestart, &QRadioButton::toggled, ui->cbRebootSafeMode, &QWidget::setEnabled);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &TPowerControlForm::onAccept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QWidget::close);
    connect(ui->btnRemove, &QPushButton::clicked, this, &TPowerControlForm::onRemove);
    connect(ui->lwRecipients, &QListWidget::itemSelectionChanged, this, &TPowerControlForm::updateUi);
    updateUi();
}

TPowerControlForm::~TPowerControlForm()
{
    delete ui;
}

void TPowerControlForm::addRecipient(const QString& connectionId)
{
    if (!fRecipients.add(connectionId))
        return;
    syncRecipientList();
    updateTitle();
    updateUi();
}

void TPowerControlForm::syncRecipientList()
{
    fRecipients.fill(*ui->lwRecipients, *ui->gbRecipients);
}

void TPowerControlForm::updateTitle()
{
    setWindowTitle(tr("Power control - %1").arg(fRecipients.titleCaption()));
}

void TPowerControlForm::updateUi()
{
    ui->btnRemove->setEnabled(fRecipients.canRemove(*ui->lwRecipients));
}

void TPowerControlForm::onRemove()
{
    fRecipients.remove(TRecipientList::selectedIds(*ui->lwRecipients));
    if (fRecipients.isEmpty()) {
        close();
        return;
    }
    syncRecipientList();
    updateTitle();
    updateUi();
}

void TPowerControlForm::onAccept()
{
    if (fRecipients.count() > 1 &&
        Modal::question(this, tr("Power control"),
                        tr("Apply the selected power action to %n recipient(s)?", nullptr, fRecipients.count()),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    applyIt();
    close();
}

int TPowerControlForm::selectedAction() const
{
    if (ui->rbShutdown->isChecked())
        return Shutdown;
    if (ui->rbLogoff->isChecked())
        return Logoff;
    if (ui->rbLock->isChecked())
        return Lock;
    if (ui->rbSleep->isChecked())
        return Sleep;
    if (ui->rbHibernate->isChecked())
        return Hibernate;
    if (ui->rbMonitorOff->isChecked())
        return MonitorOff;
    if (ui->rbMonitorOn->isChecked())
        return MonitorOn;
    return Restart;
}

void TPowerControlForm::applyIt()
{
    const int action = selectedAction();
    const bool safeMode = action == Restart && ui->cbRebootSafeMode->isChecked();
    fRecipients.send(CommandCode, QString::number(action), safeMode ? QStringLiteral("1") : QStringLiteral("0"));
}
