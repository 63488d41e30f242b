#include "workwindows.h"

#include "filetransfer/ui/ftpform.h"
#include "terminal/ui/terminalform.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QWidget>

QList<QWidget*> TWorkWindows::all()
{
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<TFtpForm*>(widget) || qobject_cast<TTerminalForm*>(widget))
            windows.append(widget);
    }
    return windows;
}

bool TWorkWindows::closeAll()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : all())
        windows.append(window);
    for (const QPointer<QWidget>& window : std::as_const(windows)) {
        if (!window || !window->isVisible())
            continue;
        // A file manager lets what the person chooses (uploading edits,
        // finishing copies) run to its end within its close, so that the
        // quit goes on once it has closed.
        auto* files = qobject_cast<TFtpForm*>(window.data());
        if (!(files ? files->closeForQuit() : window->close()))
            return false;
    }
    return true;
}

void TWorkWindows::endWindows()
{
    closeAll();
    // Closed windows asked to be deleted later; that is now. The rest (one
    // that stayed open, one never shown) go as well: each stops its tasks
    // as it goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : all())
        windows.append(window);
    for (const QPointer<QWidget>& window : std::as_const(windows))
        delete window.data();
}

void TWorkWindows::endTasks(const QDeadlineTimer& deadline)
{
    TTerminalForm::joinParkedTasks(deadline);
}
