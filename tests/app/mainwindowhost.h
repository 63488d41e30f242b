#pragma once

// The main window as the program opens it, over a book of one connection
// ("Host 1", no password saved) to a test Host on loopback, for the tests
// that drive the main window against a Host.

#include "shellfixture.h"

#include "app/mainwindow.h"
#include "core/globalviewer.h"
#include "core/viewerlog.h"
#include "widgets/appglobals.h"

#include <memory>

namespace xvmtest {

// Writes the book into the configuration folder, makes the window (it
// becomes GlobalViewer::AppMainForm) and shows it; the window's event log
// keeps every line, as the tests read it. The book's connection; null when
// the book did not load exactly one.
inline TConnection* openMainWindowOnHost(std::unique_ptr<MainWindow>& window, quint16 port)
{
    if (!writeBookFile(generalBookPath(GlobalViewer::DefaultConfigDir()), TAddressBook::GeneralAddressBookId, 1,
                       QStringLiteral("127.0.0.1"), port))
        return nullptr;
    window = std::make_unique<MainWindow>();
    GlobalViewer::AppMainForm = window.get();
    // The window took the log switches of new options (off).
    GlobalViewer::ViewerLog->applyOptions(true, true, true);
    window->show();
    const QList<TConnection*> all = GlobalViewer::ConnectionManager->allConnections();
    return all.size() == 1 ? all.first() : nullptr;
}

} // namespace xvmtest
