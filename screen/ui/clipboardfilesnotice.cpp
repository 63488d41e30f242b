/*
 * Shows a notice about files copied on the remote computer: their progress, or why they cannot be
 * pasted. setStatus drives it: it stores the status, updates the widgets, then hides the notice,
 * shows it at once or leaves that to a single-shot timer. placeIn remembers the area it is given
 * and showNow places the notice there again, so the area may be set while the notice is hidden.
 * describe builds the text from the status alone.
 */
#include "clipboardfilesnotice.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace {

QString sizeText(qint64 bytes)
{
    // Negative counts show as 0. Units step by 1024: 1536 bytes give 1.50 kilobytes, written with
    // the locale's decimal separator.
    return QLocale().formattedDataSize(std::max<qint64>(0, bytes), 2, QLocale::DataSizeTraditionalFormat);
}

} // namespace

TClipboardFilesNotice::TClipboardFilesNotice(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("frClipboardFiles"));
    setAutoFillBackground(true);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 4, 4);
    fText = new QLabel(this);
    fText->setObjectName(QStringLiteral("lbClipboardFiles"));
    fText->setWordWrap(true);
    layout->addWidget(fText, 1);
    fBytes = new QProgressBar(this);
    fBytes->setObjectName(QStringLiteral("pbClipboardFiles"));
    fBytes->setTextVisible(false);
    fBytes->setFixedWidth(120);
    layout->addWidget(fBytes);
    fClose = new QToolButton(this);
    fClose->setObjectName(QStringLiteral("btClipboardFilesClose"));
    fClose->setAutoRaise(true);
    fClose->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    fClose->setToolTip(tr("Close"));
    layout->addWidget(fClose);
    // Goes through setStatus rather than a bare hide(), so the stored refusal is replaced as well.
    connect(fClose, &QToolButton::clicked, this, [this] { setStatus(TClipboardFilesStatus()); });
    fShowTimer.setSingleShot(true);
    fShowTimer.setInterval(ShowDelayMs);
    connect(&fShowTimer, &QTimer::timeout, this, &TClipboardFilesNotice::showNow);
    // Without this, a child widget would appear together with its parent.
    hide();
}

void TClipboardFilesNotice::setStatus(const TClipboardFilesStatus& status)
{
    // Stored before anything else because showNow reads it, possibly much later from the timer.
    fStatus = status;
    if (status.state == TClipboardFilesStatus::Idle) {
        // Work that ends within the delay therefore never shows a notice.
        fShowTimer.stop();
        hide();
        return;
    }
    fText->setText(describe(status));
    // The test for a positive total also guards the division below.
    const bool receiving = status.state == TClipboardFilesStatus::Receiving && status.bytesTotal > 0;
    fBytes->setVisible(receiving);
    if (receiving) {
        // Per mille, so that sizes past the int range still fit the bar.
        fBytes->setRange(0, 1000);
        // 3,000,000,000 of 4,000,000,000 bytes give 750. The clamp holds the bar at its end if
        // more bytes arrive than were announced.
        fBytes->setValue(int(std::clamp<qint64>(status.bytesDone * 1000 / status.bytesTotal, 0, 1000)));
    }
    fClose->setVisible(status.state == TClipboardFilesStatus::Refused);
    // A refusal skips the delay, and a visible notice is placed again because new text can change
    // its height. Otherwise the timer starts only when idle: restarting it at each progress report
    // would keep putting the notice off.
    if (status.state == TClipboardFilesStatus::Refused || isVisible())
        showNow();
    else if (!fShowTimer.isActive())
        fShowTimer.start();
}

void TClipboardFilesNotice::placeIn(const QRect& area)
{
    fArea = area;
    if (fArea.isEmpty())
        return;
    // At least 520 wide, or the size hint if larger, but leaving 16 pixels of the area free: with
    // a hint of 300, an area 1000 wide gives 520 and one 400 wide gives 384.
    const int width = std::min(fArea.width() - 16, std::max(520, sizeHint().width()));
    // The wrapped label makes the height depend on the width; a result of 0 or less means no such
    // height, and the hint is used.
    resize(width, heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height());
    // Comes after resize() because it uses the new size. In an area of 1000 x 600 at (0, 0), a 520
    // x 40 notice goes to x = 240, y = 599 - 40 - 8 = 551, since QRect::bottom() is the last row
    // inside.
    move(fArea.left() + (fArea.width() - this->width()) / 2, fArea.bottom() - height() - 8);
}

void TClipboardFilesNotice::showNow()
{
    // Stops a pending timer when setStatus calls this directly, so it does not fire a second time.
    fShowTimer.stop();
    if (fStatus.state == TClipboardFilesStatus::Idle)
        return;
    show();
    raise();
    placeIn(fArea);
}

QString TClipboardFilesNotice::describe(const TClipboardFilesStatus& status)
{
    using TStatus = TClipboardFilesStatus;
    switch (status.state) {
    case TStatus::Idle:
        return {};
    case TStatus::Preparing:
        return tr("Preparing %n file(s) copied on the remote computer...", nullptr, status.files);
    case TStatus::Receiving:
        return tr("Receiving %n file(s) copied on the remote computer: %1 of %2", nullptr, status.files)
            .arg(sizeText(status.bytesDone), sizeText(status.bytesTotal));
    // Leaves only this switch; a refusal goes on to the reasons below.
    case TStatus::Refused:
        break;
    }
    // Each reason is the end of a sentence, placed after the colon of the final text, hence the
    // lower-case beginnings.
    QString why;
    switch (status.reason) {
    case TStatus::NotEnoughSpace:
        why = tr("they hold %1, and only %2 of disk space is free here.")
                  .arg(sizeText(status.bytesTotal), sizeText(status.limit));
        break;
    case TStatus::OverSetLimit:
        why = tr("they hold %1, more than the %2 that can be received at once.")
                  .arg(sizeText(status.bytesTotal), sizeText(status.limit));
        break;
    case TStatus::FileNotReceived:
        // Both values go into one arg() call: with chained calls, a file name containing "%2"
        // would itself be filled in with the detail.
        why = tr("\"%1\" could not be received (%2).").arg(status.name, status.detail);
        break;
    case TStatus::ListingFailed:
        why = tr("the remote computer did not list the folder \"%1\".").arg(status.name);
        break;
    case TStatus::TooManyObjects:
        why = tr("they are more than %1 files and folders.").arg(QLocale().toString(status.limit));
        break;
    case TStatus::TooDeep:
        why = tr("their folders are nested more than %1 levels deep.").arg(status.limit);
        break;
    case TStatus::NameNotUsable:
        why = status.name.isEmpty() ? tr("none of their names can be used here.")
                                    : tr("the name \"%1\" cannot be used here.").arg(status.name);
        break;
    case TStatus::NotCreated:
        why = tr("\"%1\" cannot be created here (%2).").arg(status.name, status.detail);
        break;
    case TStatus::ServiceFailed:
        why = tr("their folder cannot be made here (%1).").arg(status.detail);
        break;
    case TStatus::NoReason:
        why = tr("they were not received.");
        break;
    }
    return tr("The files copied on the remote computer cannot be pasted here: %1").arg(why);
}
