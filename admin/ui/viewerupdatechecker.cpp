/*
 * Checks for a newer viewer version and tells the user the outcome. install adds two ways in, a
 * menu entry and a timer, which both lead to checkForUpgrade; that asks TUpdateSchedule whether to
 * go on and then has checkForUpgradeGui fetch, log and show the result. A failed automatic check
 * goes to the log alone, while a new version is offered in either case.
 */
#include "viewerupdatechecker.h"

#include "admin/updateschedule.h"
#include "widgets/appglobals.h"
#include "widgets/modal.h"
#include "widgets/windowregistry.h"
#include "core/globalconst.h"
#include "core/universallog.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// True only when the check found no newer version; an offer, a failure and a closed parent all
// give false. With showErrors false the boxes about a failed check are left out, but the offer is
// not.
bool TViewerUpdateChecker::checkForUpgradeGui(QWidget* parent, bool showErrors)
{
    // A QPointer turns null when its widget is deleted, which the raw pointer cannot show. A null
    // parent is allowed, hence the test of both below.
    const QPointer<QWidget> guard(parent);
    QString pageUrl;
    const int result = checkVersion(pageUrl);
    // The window the boxes belong to may have closed while the download ran.
    if (parent && !guard)
        return false;

    switch (result) {
    case NewVersionAvailable:
        GlobalViewer::logLine(QStringLiteral("Update check: a new version is available"), TLogLevel::Information);
        if (Modal::message(parent, QMessageBox::Warning, QObject::tr("Warning"),
                           QObject::tr("A new version is available. Open the download page?"),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton) == QMessageBox::Yes) {
            const QUrl page = downloadPage(pageUrl);
            if (!QDesktopServices::openUrl(page)) {
                // Qt only writes this to standard error: say where the page is.
                const QString address = page.toDisplayString();
                GlobalViewer::logLine(QStringLiteral("Update check: no web browser could be started for ") + address,
                                      TLogLevel::Warning);
                Modal::message(parent, QMessageBox::Warning, QObject::tr("Warning"),
                               QObject::tr("No web browser could be started. The new version is offered at %1")
                                   .arg(address));
            }
        }
        return false;
    case NotDownloaded:
        GlobalViewer::logLine(QStringLiteral("Update check: unable to connect"), TLogLevel::Warning);
        if (showErrors)
            Modal::message(parent, QMessageBox::Warning, QObject::tr("Warning"),
                           QObject::tr("Unable to check for a new version."));
        return false;
    case NoNewVersion:
        GlobalViewer::logLine(QStringLiteral("Update check: no new version"), TLogLevel::Information);
        return true;
    default:
        GlobalViewer::logLine(QStringLiteral("Update check: unknown error"), TLogLevel::Warning);
        if (showErrors)
            Modal::message(parent, QMessageBox::Warning, QObject::tr("Warning"),
                           QObject::tr("An unknown error occurred while checking for updates."));
        return false;
    }
}

void TViewerUpdateChecker::checkForUpgrade(QWidget* parent, bool showLatest, bool automatic)
{
    // Asked before any download starts; a refusal ends the call without a message, for the menu
    // entry as well.
    if (!TUpdateSchedule::take(automatic))
        return;
    const QPointer<QWidget> guard(parent);
    const bool latest = checkForUpgradeGui(parent, !automatic);
    if (showLatest && latest && (!parent || guard))
        Modal::message(parent, QMessageBox::Information, QObject::tr("Information"),
                       QObject::tr("You have the latest version."));
}

// Takes the address only if it is http or https and names a host; a file address, or one with no
// scheme, gives the main site instead.
QUrl TViewerUpdateChecker::downloadPage(const QString& pageUrl)
{
    const QUrl page(pageUrl.trimmed(), QUrl::TolerantMode);
    const QString scheme = page.scheme().toLower();
    if (page.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
        !page.host().isEmpty())
        return page;
    return QUrl(GlobalConst::MainSiteUrl);
}

// Both lambdas read AppMainForm when they run, not when they are installed. The menu check
// confirms the latest version and shows errors; the timed one does neither.
void TViewerUpdateChecker::install(TWindowRegistry& registry)
{
    registry.registerMenuEntry(TWindowRegistry::TMenuEntry::CheckForUpdates,
                               [] { checkForUpgrade(GlobalViewer::AppMainForm, true, false); });
    // One registry per main window: the check goes with it.
    QTimer::singleShot(StartupDelayMs, &registry, [] { checkForUpgrade(GlobalViewer::AppMainForm, false, true); });
}
