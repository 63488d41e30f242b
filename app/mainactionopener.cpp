/*
 * Carries out a main action on one connection: the two screen modes open a new window, while the
 * other modes handled here write a log line, with a warning box as well when the Host lacks a
 * terminal. The caption and run-time id are copied first, and the log lines and windows work from
 * those copies.
 */
#include "mainactionopener.h"

#include "addressbook/connection.h"
#include "app/mainwindow.h"
#include "widgets/appglobals.h"
#include "widgets/modal.h"
#include "core/universallog.h"
#include "core/version.h"
#include "core/xmlbase.h"
#include "screen/ui/remotescreenform.h"

#include <QCoreApplication>

namespace {

// The texts of the main actions belong to the address-book controller.
QString translated(const char* text)
{
    return QCoreApplication::translate("TAddressBookUiController", text);
}

void notYet(const QString& caption, const char* what)
{
    GlobalViewer::logLine(QStringLiteral("%1 \"%2\": not available in this version").arg(QLatin1String(what), caption),
                          0);
}

} // namespace

bool TMainActionOpener::hostLacksTerminal(TConnection& connection)
{
    TMyXmlLocker lock(&connection);
    const TVersion* version = connection.fHostVersion.get();
    // The version object is read only while the lock above is held, which lasts until the result
    // is computed.
    return version && version->version != 0 && !version->con_pty_supported;
}

void TMainActionOpener::open(TConnection& connection, int action)
{
    QString caption;
    QString id;
    {
        // The block ends the lock before hostLacksTerminal takes it again and before a message box
        // can wait for the user.
        TMyXmlLocker lock(&connection);
        caption = connection.Caption;
        id = connection.fRuntimeId;
    }
    switch (action) {
    case MainWindow::ModeFullControl:
    case MainWindow::ModeViewOnly: {
        // The window gets the run-time id rather than the connection, and no pointer to it is kept
        // here, so repeated calls open separate windows.
        auto* form = new TRemoteScreenForm(action == MainWindow::ModeFullControl, id, GlobalViewer::AppMainForm);
        form->show();
        return;
    }
    case MainWindow::ModeFileTransfer:
        notYet(caption, "File transfer");
        return;
    case MainWindow::ModePower:
        notYet(caption, "Power control");
        return;
    case MainWindow::ModeTerminal:
        if (hostLacksTerminal(connection)) {
            GlobalViewer::logLine(
                QStringLiteral("Terminal \"%1\": the remote Host does not support the terminal mode").arg(caption), 1);
            Modal::message(GlobalViewer::AppMainForm, QMessageBox::Warning, translated("Terminal"),
                           translated("The remote Host does not support the terminal mode."));
            return;
        }
        notYet(caption, "Terminal");
        return;
    case MainWindow::ModeTextMessage:
        notYet(caption, "Text message");
        return;
    default:
        return;
    }
}
