#pragma once

#include <QList>

class QDeadlineTimer;
class QWidget;

// The file-manager and terminal windows at the end of the program. They
// end through their own close, as when the person closes them: each saves
// its state (folders, geometry, header, shell, user context, zoom) and
// stops its tasks before close() returns. A file manager waits for its own
// tasks there; a terminal hands a task that is still running over (it ends
// in the background) and endTasks waits for it. A window whose close is
// refused stays open, which keeps the program running when the person quits.
//
// GUI thread only.
class TWorkWindows
{
public:
    // The file-manager and terminal windows that exist, shown or not.
    static QList<QWidget*> all();
    // Closes each shown one through its own close (QWidget::close; a file
    // manager's TFtpForm::closeForQuit); false, leaving the rest open, as
    // soon as one stays open.
    static bool closeAll();
    // For the end of the program, once its main loop has ended: the windows
    // still shown close as in closeAll (whatever they answer), and every
    // one is deleted; what is left running of them is the terminals' tasks.
    static void endWindows();
    // Waits for the tasks the windows handed over until the deadline; those
    // still running then are stopped at once and waited for, which takes
    // moments whatever their Hosts do.
    static void endTasks(const QDeadlineTimer& deadline);
};
