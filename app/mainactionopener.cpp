#include "mainactionopener.h"

#include "addressbook/connection.h"
#include "app/widgets/appglobals.h"
#include "app/widgets/modal.h"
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
    return version && version->version != 0 && !version->con_pty_supported;
}

void TMainActionOpener::open(TConnection& connection, int action)
{
    QString caption;
    QString id;
    {
        TMyXmlLocker lock(&connection);
        caption = connection.Caption;
        id = connection.fRuntimeId;
    }
    switch (action) {
    case FullControl:
    case ViewOnly: {
        auto* form = new TRemoteScreenForm(action == FullControl, id, GlobalViewer::AppMainForm);
        form->show();
        return;
    }
    case FileTransfer:
        notYet(caption, "File transfer");
        return;
    case PowerControl:
        notYet(caption, "Power control");
        return;
    case Terminal:
        if (hostLacksTerminal(connection)) {
            GlobalViewer::logLine(
                QStringLiteral("Terminal \"%1\": the remote Host does not support the terminal mode").arg(caption), 1);
            Modal::message(GlobalViewer::AppMainForm, QMessageBox::Warning, translated("Terminal"),
                           translated("The remote Host does not support the terminal mode."));
            return;
        }
        notYet(caption, "Terminal");
        return;
    case TextMessage:
        notYet(caption, "Text message");
        return;
    default:
        return;
    }
}
