#pragma once

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace xvmtest {

// The object names of a menu's or tool bar's actions in order, "|" for a
// separator.
inline QStringList actionNames(const QList<QAction*>& actions)
{
    QStringList names;
    for (const QAction* a : actions)
        names.append(a->isSeparator() ? QStringLiteral("|") : a->objectName());
    return names;
}

// Saves a picture of the widget as NAME.png into the folder named by
// XVM_TEST_GRAB_DIR, for looking at a window drawn by a test (for instance
// under Xvfb with QT_QPA_PLATFORM=xcb); does nothing when the variable is not
// set. Returns the picture.
inline QPixmap grabForViewing(QWidget& widget, const QString& name)
{
    const QPixmap picture = widget.grab();
    const QString folder = qEnvironmentVariable("XVM_TEST_GRAB_DIR");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        picture.save(QDir(folder).filePath(name + QLatin1String(".png")));
    return picture;
}

// The same for the whole primary screen, with every window on it (under
// Xvfb: the main window and the windows it opened, as a person sees them).
inline void grabScreenForViewing(const QString& name)
{
    const QString folder = qEnvironmentVariable("XVM_TEST_GRAB_DIR");
    QScreen* screen = QGuiApplication::primaryScreen();
    if (folder.isEmpty() || !screen || !QDir().mkpath(folder))
        return;
    screen->grabWindow(0).save(QDir(folder).filePath(name + QLatin1String(".png")));
}

} // namespace xvmtest
