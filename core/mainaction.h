#pragma once

// What the person does with connections of the address books: open a
// session in one of the session modes, log on or log off. The numbers are
// those stored in the options ("checked_mode"), carried as the data of the
// main window's mode actions and sent through the logon as the credentials'
// next action; they never change. A logon opens its next action only when
// it is above 0.
enum class TMainAction : int {
    LogonAgain = -1,   // a session window logs on again after its Host refused its logon
    None = 0,          // no mode checked: a plain logon
    FullControl = 1,   // a session window with input
    ViewOnly = 2,      // a session window without input
    FileTransfer = 3,  // the file manager
    Power = 5,         // the power-control dialog
    Terminal = 8,      // a terminal window
    TextMessage = 13,  // the text-message dialog
    Logon = 100,       // being logged on is the whole action
    Logoff = 110,      // logs off, whether logged on or not
};
