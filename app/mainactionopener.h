#pragma once

class TConnection;

// What a main action opens for a logged-on connection, once the address-book
// controller has made sure of the logon: a new session window for full
// control (1) and view only (2), every time anew; the Host's lack of the
// terminal refused with a warning (8). File transfer (3), power control (5),
// the terminal (8) and text messages (13) open their windows when those
// parts of the program exist; until then they only write a line to the
// event log. Other codes open nothing.
//
// The controller calls it for every code but logoff once the connection is
// logged on (TAddressBookUiController::setActionOpener). GUI thread only;
// the main window (GlobalViewer::AppMainForm) is the parent of what it
// opens.
class TMainActionOpener
{
public:
    // action: a main action code (MainWindow::Mode...).
    static void open(TConnection& connection, int action);

    // The Host reported its version and said it has no terminal. A Host
    // never reached (version 0 or none) passes.
    static bool hostLacksTerminal(TConnection& connection);
};
