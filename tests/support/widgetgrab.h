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

// The folder named by XVM_TEST_GRAB_DIR, where tests save the windows they
// draw as pictures for a person to look at (for instance under Xvfb with
// QT_QPA_PLATFORM=xcb); empty when pictures are not wanted.
inline QString grabFolder()
{
    return qEnvironmentVariable("XVM_TEST_GRAB_DIR");
}

// Whether pictures are wanted: for a test that has to do more than grab to
// show a window (show it, open a page), and should not do so otherwise.
inline bool grabsWanted()
{
    return !grabFolder().isEmpty();
}

// Saves a picture of the widget as NAME.png into the grab folder; does
// nothing but grab when the variable is not set. Returns the picture.
inline QPixmap grabForViewing(QWidget& widget, const QString& name)
{
    const QPixmap picture = widget.grab();
    const QString folder = grabFolder();
    if (!folder.isEmpty() && QDir().mkpath(folder))
        picture.save(QDir(folder).filePath(name + QLatin1String(".png")));
    return picture;
}

// The same for the whole primary screen, with every window on it (under
// Xvfb: the main window and the windows it opened, as a person sees them).
inline void grabScreenForViewing(const QString& name)
{
    const QString folder = grabFolder();
    QScreen* screen = QGuiApplication::primaryScreen();
    if (folder.isEmpty() || !screen || !QDir().mkpath(folder))
        return;
    screen->grabWindow(0).save(QDir(folder).filePath(name + QLatin1String(".png")));
}

} // namespace xvmtest
