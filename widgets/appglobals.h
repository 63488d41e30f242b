#pragma once

class QWidget;

namespace GlobalViewer {

// The application's main window, parent of the windows that other parts of
// the program open on their own (the logon window, message boxes); null
// until the main window exists, and in tests.
extern QWidget* AppMainForm;

} // namespace GlobalViewer
