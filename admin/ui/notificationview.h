#pragma once

#include "admin/notificationmanager.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>

// The window side of the announcements: one row per shown announcement in
// the main window's panel (an icon by kind, the title as a link-like button,
// a close button that dismisses it), and the message box a title opens.
// Titles, texts and links come from the maker's web server: they are shown
// as plain text, and "More info" is offered only for an http or https link.
// GUI thread only.
class TNotificationView : public TMyNotificationManager::IView
{
public:
    // `window`: the main window (the buttons' context and the box's
    // parent); `panel` gives its announcement panel, whose layout must be a
    // vertical box layout.
    TNotificationView(QWidget& window, std::function<QWidget*()> panel);

    void syncFormUI(TMyNotificationManager& manager) override;
    void titleClickHandler(TMyNotificationManager& manager, const QString& id) override;

    // The link a "More info" button may open: an http or https URL with a
    // host; an empty URL for anything else (no button then).
    static QUrl moreInfoUrl(const QString& url);
    // The person's interface language as a Windows LCID (0 when it has
    // none), the manager's language source.
    static int languageLcid();

private:
    QPointer<QWidget> fWindow;
    std::function<QWidget*()> fPanel;
};
