/*
 * Gathers recipients in a single shared window and sends them the chosen power action. The main
 * action adds a connection through ensure and addAndShow; OK asks for confirmation, sends through
 * applyIt and closes the window. The radio buttons are the only record of the choice and are read
 * at the moment of sending.
 */
#include "powercontrolform.h"

#include "ui_powercontrolform.h"

#include "addressbook/connection.h"
#include "widgets/appglobals.h"
#include "widgets/windowregistry.h"

// The window deletes itself on closing and the QPointer then turns null, so the next call builds a
// new one. The parent matters only for that creation.
TPowerControlForm* TPowerControlForm::ensure(QWidget* parent)
{
    if (!sInstance)
        sInstance = new TPowerControlForm(parent);
    return sInstance;
}

void TPowerControlForm::install(TWindowRegistry& registry)
{
    registry.registerMainAction(TMainAction::Power, {{}, [](TConnection& connection) {
                                    ensure(GlobalViewer::AppMainForm)->addAndShow(connection.fRuntimeId);
                                }});
}

TPowerControlForm::TPowerControlForm(QWidget* parent)
    : TRecipientForm(parent)
    , ui(new Ui_TPowerControlForm)
{
    ui->setupUi(this);
    // Must follow setupUi, which creates these widgets and sets the title that bindRecipients
    // remembers.
    bindRecipients({ui->lbIcon, ui->lwRecipients, ui->gbRecipients, ui->btnRemove, ui->buttonBox},
                   QStringLiteral(":/modes/modes/mode_power.svg"));
    // toggled fires only on a change, so the starting state is set by hand.
    ui->cbRebootSafeMode->setEnabled(ui->rbRestart->isChecked());
    connect(ui->rbRestart, &QRadioButton::toggled, ui->cbRebootSafeMode, &QWidget::setEnabled);
    updateUi();
}

TPowerControlForm::~TPowerControlForm()
{
    delete ui;
}

QString TPowerControlForm::titleText(const QString& caption) const
{
    return tr("Power control - %1").arg(caption);
}

void TPowerControlForm::onAccept()
{
    if (!confirmSending(tr("Power control"), tr("Apply the selected power action to %n recipient(s)?", nullptr,
                                                int(recipients().size()))))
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
    // Also the result when no radio button is checked.
    return Restart;
}

void TPowerControlForm::applyIt()
{
    const int action = selectedAction();
    // Disabling the check box does not untick it, so the action is tested too: tick it, switch to
    // Shutdown, and "0" is still sent.
    const bool safeMode = action == Restart && ui->cbRebootSafeMode->isChecked();
    // A restart in safe mode sends "0" and "1"; Sleep sends "4" and "0".
    recipientList().send(TCommandCode::PowerControl, QString::number(action), safeMode ? QStringLiteral("1") : QStringLiteral("0"));
}
