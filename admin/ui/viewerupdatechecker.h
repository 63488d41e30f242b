#pragma once

#include "admin/upgradeini.h"

#include <QString>
#include <QUrl>

class QWidget;
class TWindowRegistry;

// The update check as the person meets it: the upgrade INI's verdict
// (TUpgradeIni, whose operations this class carries too) turned into a log
// line and, where asked, a message box; the schedule of automatic checks.
// The boxes are modal over the given widget and go through the seam for
// questions (Modal), their texts translated in the context "QObject"; the
// log lines are not translated. GUI thread only; the download keeps the
// user interface live, so a second check may start during the first, and
// each finishes on its own.
class TViewerUpdateChecker : public TUpgradeIni
{
public:
    // The automatic check after start-up.
    static constexpr int StartupDelayMs = 3000;

    // Runs checkVersion and tells the person: a newer viewer is always
    // offered (Yes opens its page); a failure is shown only with
    // `showErrors`. True only when nothing newer exists.
    static bool checkForUpgradeGui(QWidget* parent, bool showErrors);
    // The entry point of the menu, the options dialog and the start-up:
    // an automatic call follows the schedule (TUpdateSchedule); then the
    // check runs, with errors shown only when the person asked; with
    // `showLatest` "You have the latest version." follows when nothing newer
    // exists.
    static void checkForUpgrade(QWidget* parent, bool showLatest, bool automatic);

    // The page offered for a newer viewer: the server's page when it is an
    // http or https address with a host, else the maker's web site. The
    // address comes from a server and is handed to the system's handler, so
    // no other scheme (file:, a program's own) may pass.
    static QUrl downloadPage(const QString& pageUrl);

    // Plugs the update check into a main window's registry: the menu entry
    // "Check for updates..." (a check the person asked for), and the
    // automatic check StartupDelayMs after now, over the main window, which
    // does not come when that window is gone by then.
    static void install(TWindowRegistry& registry);
};
