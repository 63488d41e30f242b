/*
 * Draws the manager's announcements as rows in a panel of the main window and opens a message box
 * for a single one. Both jobs copy what they need under the manager's XML lock and build their
 * widgets only after releasing it. The row buttons carry just a message id and call the manager,
 * so a click depends on what the manager holds at that moment and not on what the row was drawn
 * from. Each sync throws the old rows away and builds new ones.
 */
#include "notificationview.h"

#include "widgets/languagemanager.h"
#include "widgets/modal.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The fields of a message that outlive the lock: copies, so that no pointer into the manager's
// list is used once the lock is released.
struct TShown
{
    QString id;
    QString title;
    qint32 kind = 0;
};

// Kinds 1 and 2 have icons of their own; every other value, 0 or 7 alike, falls back to the
// information icon. titleClickHandler maps the kinds the same way for its box.
QStyle::StandardPixmap iconOf(qint32 kind)
{
    switch (kind) {
    case 1: return QStyle::SP_MessageBoxWarning;
    case 2: return QStyle::SP_MessageBoxCritical;
    default: return QStyle::SP_MessageBoxInformation;
    }
}

} // namespace

TNotificationView::TNotificationView(QWidget& window, std::function<QWidget*()> panel)
    : fWindow(&window), fPanel(std::move(panel))
{
}

int TNotificationView::languageLcid()
{
    return TLanguageManager::windowsLcid(TLanguageManager::currentLanguage());
}

// The scheme and host are checked on the parsed URL, which is also the one returned, so what was
// checked is what gets opened. A mailto: or file: address gives the empty URL, and so does http
// without a host.
QUrl TNotificationView::moreInfoUrl(const QString& url)
{
    const QUrl parsed(url.trimmed(), QUrl::TolerantMode);
    const QString scheme = parsed.scheme().toLower();
    if (parsed.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
        !parsed.host().isEmpty())
        return parsed;
    return {};
}

// Does nothing when the window is gone, no panel is given or the panel's layout is not a vertical
// box; rows already there then stay as they are.
void TNotificationView::syncFormUI(TMyNotificationManager& manager)
{
    QWidget* window = fWindow.data();
    QWidget* panel = window && fPanel ? fPanel() : nullptr;
    auto* layout = panel ? qobject_cast<QVBoxLayout*>(panel->layout()) : nullptr;
    if (!layout)
        return;

    // A click on a button of a row may have brought us here: the rows go
    // later, never under the running handler.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // Deletion waits for the event loop, so the old row is hidden and detached now;
            // otherwise it would remain a visible child of the panel beside the new rows.
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        // takeAt passes ownership of the layout item to the caller, and deleting the item does not
        // delete its widget.
        delete item;
    }

    QList<TShown> shown;
    {
        // The lock covers only this copying loop; the widgets below are built from the copies.
        TMyXmlLocker locker(&manager);
        for (const TMyNotificationManagerMessage* message : manager.messages()) {
            // The title is the row's clickable part, so a message without one gets no row, just
            // like a dismissed one.
            if (!message->dismissed && !message->title.isEmpty())
                shown.append({message->fId, message->title, message->notification_kind});
        }
    }

    const QPalette application = QGuiApplication::palette();
    const QColor background = application.color(QPalette::ToolTipBase);
    const QColor foreground = application.color(QPalette::ToolTipText);
    for (const TShown& announcement : std::as_const(shown)) {
        auto* row = new QFrame(panel);
        row->setObjectName(QStringLiteral("announcement"));
        row->setFrameShape(QFrame::StyledPanel);
        // Without this the frame would not paint the Window brush set below and the panel would
        // show through.
        row->setAutoFillBackground(true);
        QPalette palette = row->palette();
        palette.setBrush(QPalette::All, QPalette::Window, QBrush(background));
        palette.setBrush(QPalette::All, QPalette::WindowText, QBrush(foreground));
        row->setPalette(palette);

        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(6, 4, 4, 4);
        rowLayout->setSpacing(6);

        auto* icon = new QLabel(row);
        icon->setObjectName(QStringLiteral("lbAnnouncementIcon"));
        icon->setPixmap(window->style()->standardIcon(iconOf(announcement.kind)).pixmap(16, 16));
        icon->setFixedWidth(18);
        rowLayout->addWidget(icon, 0, Qt::AlignVCenter);

        // The style sheets need the colour as text; name() gives it as #rrggbb, without alpha.
        const QString color = foreground.name();
        auto* title = new QToolButton(row);
        title->setObjectName(QStringLiteral("btnAnnouncementTitle"));
        title->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // A tool button's text is never read as markup; "&" is kept as it is.
        title->setText(QString(announcement.title).replace(QLatin1Char('&'), QStringLiteral("&&")));
        title->setCursor(Qt::PointingHandCursor);
        title->setAutoRaise(true);
        // Maximum keeps the button no wider than its text, so the empty part of the row, taken up
        // by the stretch below, does not react to clicks.
        title->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        title->setStyleSheet(
            QStringLiteral("QToolButton { border: none; background: transparent; text-align: left; padding: 0; "
                           "color: %1; }")
                .arg(color));
        rowLayout->addWidget(title, 0, Qt::AlignVCenter);
        rowLayout->addStretch(1);

        auto* close = new QToolButton(row);
        close->setObjectName(QStringLiteral("btnAnnouncementClose"));
        close->setText(QString(QChar(0x2715)));
        close->setAutoRaise(true);
        close->setCursor(Qt::PointingHandCursor);
        close->setStyleSheet(
            QStringLiteral("QToolButton { border: none; background: transparent; color: %1; }").arg(color));
        rowLayout->addWidget(close, 0, Qt::AlignVCenter);

        // Copied for the lambdas, which run long after the loop's list is gone.
        const QString id = announcement.id;
        TMyNotificationManager* target = &manager;
        // The window is the context object, so the connections end with it. The manager is
        // captured as a plain pointer and must outlive the rows.
        QObject::connect(title, &QToolButton::clicked, window, [target, id] { target->titleClickHandler(id); });
        QObject::connect(close, &QToolButton::clicked, window, [target, id] { target->dismiss(id); });
        layout->addWidget(row);
    }
    // With no announcement left the panel is hidden and takes no room in the window.
    panel->setVisible(!shown.isEmpty());
}

// Looks the message up again by id, because it may have gone since its row was drawn; in that case
// no box appears.
void TNotificationView::titleClickHandler(TMyNotificationManager& manager, const QString& id)
{
    QWidget* window = fWindow.data();
    if (!window)
        return;
    TShown announcement;
    QString text;
    QString url;
    {
        // Title, text and link are copied here so that the lock is not held for as long as the box
        // stays open.
        TMyXmlLocker locker(&manager);
        const TMyNotificationManagerMessage* message = manager.getMessageById(id);
        if (!message)
            return;
        announcement = {message->fId, message->title, message->notification_kind};
        text = message->text;
        url = message->url;
    }

    QMessageBox box(window);
    box.setObjectName(QStringLiteral("announcementBox"));
    box.setWindowModality(Qt::WindowModal);
    switch (announcement.kind) {
    case 1:
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(QObject::tr("Warning"));
        break;
    case 2:
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle(QObject::tr("Error"));
        break;
    default:
        box.setIcon(QMessageBox::Information);
        box.setWindowTitle(QObject::tr("Information"));
        break;
    }
    // The texts come from the web server: never read as markup.
    box.setText(announcement.title);
    box.setInformativeText(text);
    box.setTextFormat(Qt::PlainText);
    // The message box offers no access to the label of its informative text, so that label is
    // found by comparing contents. If title and text are the same, both labels match and get the
    // same settings.
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text() == text) {
            label->setTextFormat(Qt::PlainText);
            label->setOpenExternalLinks(false);
        }
    }
    auto* dontShow = new QCheckBox(QObject::tr("Do not show this message again"), &box);
    dontShow->setObjectName(QStringLiteral("cbDoNotShowAgain"));
    box.setCheckBox(dontShow);
    box.addButton(QMessageBox::Ok);
    // Only a web link opens from here; any other scheme would hand the
    // server's text to whatever handler the system has for it.
    const QUrl link = moreInfoUrl(url);
    QPushButton* moreInfo = nullptr;
    if (!link.isEmpty()) {
        moreInfo = box.addButton(QObject::tr("More info"), QMessageBox::ActionRole);
        moreInfo->setObjectName(QStringLiteral("btnMoreInfo"));
    }
    Modal::run(box);

    // Null when the box ended without a button; a ticked check box then has no effect.
    QAbstractButton* pressed = box.clickedButton();
    // The tick counts with OK and with "More info" alike, and the message is dismissed before the
    // link opens.
    if (pressed && dontShow->isChecked())
        manager.dismiss(id);
    if (moreInfo && pressed == moreInfo)
        QDesktopServices::openUrl(link);
}
