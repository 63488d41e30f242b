/*
 * Keeps the remote screen as a picture, paints it in the widget and turns local mouse and key
 * input into events for the Host. Tiles, moved areas and decoded VPX frames change fImage under
 * fImageLocker; queued doUpdate signals then bring the repaint to the GUI thread, where paintEvent
 * draws picture and cursor. Input handlers go through queueEvent and addEvent into one of two
 * buffers under fEventLocker, where the consumer waits for them and takes them out. Set the Host's
 * width and height before changeHostDesktopSettings, which applies them. Where both are needed,
 * the frame buffer's lock comes before fImageLocker.
 */
#include "renderframe.h"

#include "keymapper.h"
#include "ui_renderframe.h"

#include "screen/graphicutils.h"
#include "screen/monitorinfo.h"
#include "screen/screenframe.h"
#include "screen/screenlimits.h"
#include "screen/vpxdecoder.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QColorSpace>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWheelEvent>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>

namespace {

constexpr int InitialImageWidth = 1024;
constexpr int InitialImageHeight = 768;
// The frame buffer, the decoder and the 32-bit image formats used here must agree on this number;
// changing it alone would make rows of pixels be read at the wrong places.
constexpr int BytesPerPixel = 4;
// Normal mode repaints a changed rectangle grown by this much on every side.
constexpr int RepaintMargin = 2;
// Coordinates from the Host are kept within the range a widget can have
// before any arithmetic on them, so that nothing overflows.
constexpr qint64 CoordinateLimit = QWIDGETSIZE_MAX;

// Takes 64 bits so that a caller can add first and clamp afterwards: a right edge at the largest
// int plus RepaintMargin would already have overflowed as an int.
int boundedCoordinate(qint64 value)
{
    return int(std::clamp(value, -CoordinateLimit, CoordinateLimit));
}

// Keys sent as virtual keys even when they carry text.
bool isVirtualKeyPathKey(int key)
{
    switch (key) {
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Insert:
    case Qt::Key_Delete:
    case Qt::Key_Print:
    case Qt::Key_Home:
    case Qt::Key_Space:
    case Qt::Key_Printer:
        return true;
    default:
        return false;
    }
}

// Keys the Host replays as extended keys when they do not come from the keypad.
bool isExtendedKey(int key)
{
    switch (key) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Insert:
    case Qt::Key_Delete:
        return true;
    default:
        return false;
    }
}

// Modifier keys whose presses the frame remembers: Shift, Control, Alt and
// the two Windows keys.
bool isTrackedModifier(unsigned int virtualKey)
{
    return virtualKey == 0x10 || virtualKey == 0x11 || virtualKey == 0x12 || virtualKey == 0x5B ||
           virtualKey == 0x5C;
}

// Buttons other than left, right and middle give MouseAbsolute alone, so their event carries a
// position but no button flag.
qint32 mouseButtonFlags(Qt::MouseButton button, bool pressed)
{
    switch (button) {
    case Qt::LeftButton:
        return TRenderFrame::MouseAbsolute | (pressed ? TRenderFrame::MouseLeftDown : TRenderFrame::MouseLeftUp);
    case Qt::RightButton:
        return TRenderFrame::MouseAbsolute | (pressed ? TRenderFrame::MouseRightDown : TRenderFrame::MouseRightUp);
    case Qt::MiddleButton:
        return TRenderFrame::MouseAbsolute |
               (pressed ? TRenderFrame::MouseMiddleDown : TRenderFrame::MouseMiddleUp);
    default:
        return TRenderFrame::MouseAbsolute;
    }
}

} // namespace

TRenderFrame::TRenderFrame(QWidget* parent)
    : QWidget(parent)
    , fKeyNaming(TPlatformKeys::platformNaming())
    , ui(std::make_unique<Ui_TRenderFrame>())
{
    ui->setupUi(this);
    ui->pnIndicator->show();
    ui->pnIndicator->setColor(Qt::white);
    ui->lbReconnect->hide();
    setContentsMargins(0, 0, 0, 0);
    fWidgetWidth = width();
    fWidgetHeight = height();

    QImage dot(QStringLiteral(":/other/other/point.png"), "PNG");
    // An invalid colour space removes the profile the file may carry, so the dot's pixel values
    // are used as they are.
    dot.setColorSpace(QColorSpace());
    fDotCursor = QCursor(QPixmap::fromImage(dot), 0, 0);

    // Never painted before the first picture; black rather than whatever
    // the memory held.
    fImage = QImage(InitialImageWidth, InitialImageHeight, QImage::Format_ARGB32_Premultiplied);
    fImage.fill(Qt::black);
    fScreenFrame = std::make_unique<TScreenFrame>(TSize{fImage.width(), fImage.height()}, BytesPerPixel);
    fDecoder = std::make_unique<TVpxDecoder>(false, 0);

    // Queued, because the pictures arrive on the screen thread while widgets may be touched on the
    // GUI thread only. It also means that an emit made with fImageLocker held does not run the
    // handler inside the emit.
    connect(this, &TRenderFrame::doUpdate, this, &TRenderFrame::doUpdateHandler, Qt::QueuedConnection);
    connect(this, &TRenderFrame::doProcessCursor, this, &TRenderFrame::processCursorHandler, Qt::QueuedConnection);
}

TRenderFrame::~TRenderFrame()
{
    // The buffers own the events nobody has taken yet. No lock is taken here, so no other thread
    // may still be using the frame.
    for (auto& buffer : fEventBuffers) {
        qDeleteAll(buffer);
        buffer.clear();
    }
}

// ---------------------------------------------------------------- display

QRect TRenderFrame::repaintRect(const QRect& changed) const
{
    switch (fRenderMode) {
    case RenderNormal:
        // QRect's right and bottom are the last pixels inside, so the margin is added to them
        // directly. A change at (10, 20) of 100 x 50 ends at (109, 69) and becomes (8, 18) to
        // (111, 71), which is 104 x 54.
        return QRect(QPoint(boundedCoordinate(qint64(changed.left()) - RepaintMargin),
                            boundedCoordinate(qint64(changed.top()) - RepaintMargin)),
                     QPoint(boundedCoordinate(qint64(changed.right()) + RepaintMargin),
                            boundedCoordinate(qint64(changed.bottom()) + RepaintMargin)));
    case RenderStretch:
        // One changed remote pixel can touch several scaled ones, so the whole widget is
        // repainted. The size comes from the copies kept by resizeEvent, since this also runs
        // outside the GUI thread, where width() and height() should not be asked.
        return QRect(0, 0, fWidgetWidth, fWidgetHeight);
    default:
        return QRect();
    }
}

void TRenderFrame::setRenderMode(int mode)
{
    // Outside stretch mode the scaled copy is only memory held for nothing. Dropping it also makes
    // a later return to stretch mode scale afresh, because the size no longer matches.
    fRenderMode = mode;
    if (mode != RenderStretch) {
        QMutexLocker locker(&fImageLocker);
        fStretched = QImage();
    }
    update(QRect(0, 0, width(), height()));
}

void TRenderFrame::doUpdateHandler(QRect rect)
{
    // The first update is what allows paintEvent to draw fImage at all; until then the widget
    // shows its background and the indicator.
    if (!fFirstFrameShown) {
        fFirstFrameShown = true;
        ui->pnIndicator->hide();
    }
    // Any new picture update means that the session is delivering again, so the banner goes
    // without a call of its own. Clearing the flag lets the next loss of the connection show it
    // once more.
    if (fReconnectBannerShown) {
        fReconnectBannerShown = false;
        ui->pnIndicator->hide();
        ui->lbReconnect->hide();
    }
    update(rect);
}

void TRenderFrame::paintEvent(QPaintEvent* event)
{
    if (fClosing || !fFirstFrameShown) {
        QWidget::paintEvent(event);
        return;
    }
    // Held until the painting is done, so that the screen thread can neither change nor replace
    // the picture halfway through. paintPicture and stretchedPicture rely on this lock and take
    // none themselves.
    QMutexLocker locker(&fImageLocker);
    if (fImage.isNull()) {
        locker.unlock();
        QWidget::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paintPicture(painter, event->rect());
}

void TRenderFrame::paintPicture(QPainter& painter, const QRect& exposed)
{
    const bool cursorShown = fCursorRect.isValid() && !fCursorImage.isNull();
    switch (fRenderMode) {
    case RenderNormal:
        // Source and target are the same rectangle because the picture lies unscaled at the
        // widget's top-left corner; only the exposed part is copied.
        painter.drawImage(exposed, fImage, exposed);
        if (cursorShown)
            painter.drawImage(fCursorRect, fCursorImage);
        break;
    case RenderStretch: {
        const QRect area(0, 0, width(), height());
        // Tried from cheapest to dearest: equal sizes need no scaling, then the cached scaled
        // picture is used, and only when that cannot be made does the painter scale the picture
        // itself on this paint.
        if (area.size() == fImage.size()) {
            painter.drawImage(QPoint(0, 0), fImage);
        } else if (const QImage* stretched = stretchedPicture(area.size())) {
            painter.drawImage(QPoint(0, 0), *stretched);
        } else {
            painter.drawImage(area, fImage);
        }
        if (cursorShown) {
            // The cursor is kept in picture coordinates and scaled here in the same proportion.
            // With a picture 1024 wide in a widget 512 wide, sx is 0.5: a cursor at 101 with width
            // 32 is drawn at 51 (50.5 rounded away from zero) with width 16.
            const float sx = float(width()) / float(fImage.width());
            const float sy = float(height()) / float(fImage.height());
            const QRect target(int(std::lround(fCursorRect.left() * sx)), int(std::lround(fCursorRect.top() * sy)),
                               int(std::lround(fCursorRect.width() * sx)),
                               int(std::lround(fCursorRect.height() * sy)));
            painter.drawImage(target, fCursorImage);
        }
        break;
    }
    default:
        break;
    }
}

// Returns the picture scaled to the given size, or null when the size is empty or the scaling
// fails. The pointer leads into fStretched, so it is good only while the caller holds fImageLocker
// and until the next call.
const QImage* TRenderFrame::stretchedPicture(const QSize& size)
{
    if (size.isEmpty())
        return nullptr;
    if (fStretched.size() != size) {
        // The scaled picture is opaque (see scaleSmooth): as RGB32 it is
        // drawn by copying its rows, where a picture with an alpha channel
        // is blended pixel by pixel.
        fStretched = QImage(size, QImage::Format_RGB32);
        fStretchedStale = true;
    }
    // Scaled once per change of the picture rather than once per paint: the
    // remote cursor, exposed parts of the widget and Qt's own repaints paint
    // the same picture again.
    if (fStretchedStale) {
        if (fStretched.isNull() || !TGraphicUtils::scaleSmooth(fImage, fStretched)) {
            // An empty picture cannot match the wanted size, so the next paint tries again instead
            // of showing a half-made result.
            fStretched = QImage();
            return nullptr;
        }
        fStretchedStale = false;
    }
    return &fStretched;
}

void TRenderFrame::closeEvent(QCloseEvent* event)
{
    fClosing = true;
    qDebug("TRenderFrame::closeEvent");
    QWidget::closeEvent(event);
}

void TRenderFrame::resizeEvent(QResizeEvent* event)
{
    fWidgetWidth = width();
    fWidgetHeight = height();
    QWidget::resizeEvent(event);
}

void TRenderFrame::showReconnectBanner()
{
    // The greying must happen once per loss only: each pass also darkens, so a grey of 200 would
    // become 140 on the first pass and 98 on a second.
    if (fReconnectBannerShown)
        return;
    fReconnectBannerShown = true;
    {
        QMutexLocker locker(&fImageLocker);
        if (!fImage.isNull()) {
            // makeImageGrayscale takes fImageLocker again on the same thread, so that mutex has to
            // stay a recursive one.
            makeImageGrayscale(fImage);
            update(QRect(0, 0, width(), height()));
        }
    }
    ui->pnIndicator->show();
    ui->lbReconnect->show();
}

void TRenderFrame::makeImageGrayscale(QImage& image)
{
    QMutexLocker locker(&fImageLocker);
    if (image.isNull())
        return;
    // A separate grey copy is made first, because the picture itself is then painted black and
    // serves as the background. Drawing the copy at 0.7 opacity over black leaves 70 percent of
    // its brightness.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::black);
    painter.setOpacity(0.7);
    painter.drawImage(image.rect(), grey);
    pictureChanged();
}

QImage TRenderFrame::backImage() const
{
    QMutexLocker locker(&fImageLocker);
    return fImage.copy();
}

// ---------------------------------------------------------------- render sink: pictures

void TRenderFrame::setHostScreenWidth(int width)
{
    fHostScreenWidth = width;
}

void TRenderFrame::setHostScreenHeight(int height)
{
    fHostScreenHeight = height;
}

void TRenderFrame::changeHostDesktopSettings()
{
    // The two setters only store their values; nothing is resized before this call, so both must
    // have been set first.
    const int width = fHostScreenWidth;
    const int height = fHostScreenHeight;
    QSize size;
    {
        QMutexLocker locker(&fImageLocker);
        if (!TScreenLimits::isValidScreenSize(width, height)) {
            qWarning("TRenderFrame: the Host screen size %d x %d is out of bounds", width, height);
            // A refused size is replaced by that of the picture still in use, so that the stored
            // Host size and fImage keep agreeing. The same is done below when there is no memory,
            // and in both cases doResizeHostScreen is not emitted.
            fHostScreenWidth = fImage.width();
            fHostScreenHeight = fImage.height();
            return;
        }
        QImage resized;
        if (width > 0 && height > 0) {
            // After a Host screen of no size there is no picture to scale.
            if (fImage.isNull()) {
                resized = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
                if (!resized.isNull())
                    resized.fill(Qt::black);
            } else {
                // The old picture is stretched to the new size rather than cleared, so there is
                // something to show until the Host sends new content. The fast method is enough
                // for that.
                resized = fImage.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            }
            if (resized.isNull()) {
                qWarning("TRenderFrame: no memory for a picture of %d x %d", width, height);
                fHostScreenWidth = fImage.width();
                fHostScreenHeight = fImage.height();
                return;
            }
        }
        // If a size with a zero side passes the check above, resized is still null here. fImage
        // then becomes null, and the drawing methods turn back until a later size creates a
        // picture again.
        fImage = resized;
        pictureChanged();
        size = fImage.size();
    }
    // The buffer's lock comes before the image lock: it is taken only now.
    fScreenFrame->initFrame(TSize{size.width(), size.height()}, BytesPerPixel);
    emit doResizeHostScreen();
}

void TRenderFrame::renderIt(QImage& image, QRect rect)
{
    if (fClosing)
        return;
    {
        QMutexLocker locker(&fImageLocker);
        if (fImage.isNull())
            return;
        // Only a tile that reaches into the picture is drawn; the check
        // keeps far-off places from the Host out of Qt's integer arithmetic.
        const qint64 left = rect.left();
        // The sums below are made in 64 bits. A tile 64 wide at left -64 gives 0 and is skipped,
        // as it ends just outside the picture; at -63 it gives 1 and one column is drawn.
        const qint64 top = rect.top();
        if (!image.isNull() && left < fImage.width() && top < fImage.height() && left + image.width() > 0 &&
            top + image.height() > 0) {
            QPainter painter(&fImage);
            painter.drawImage(QPoint(int(left), int(top)), image);
            pictureChanged();
        }
    }
    emit doUpdate(repaintRect(rect));
}

bool TRenderFrame::processFrameVpx(std::vector<unsigned char>& data, TRect frameRect, TRect screenRect,
                                   std::list<TRect> dirtyRects, bool keyFrame, unsigned int quality)
{
    TScreenFrame& buffer = *fScreenFrame;
    // Held over decoding and rendering, since renderVpxFrame reads the same buffer and then takes
    // fImageLocker. This sets the order of the two locks; taking them the other way round
    // elsewhere could deadlock.
    QMutexLocker frameLocker(&buffer.fFrameLocker);
    // A frame that is not a key frame builds on the pixels already in the buffer, so it must cover
    // exactly that buffer. Only a key frame may bring a new size.
    if (!keyFrame && !(frameRect == buffer.bounds()))
        return false;
    if (data.empty())
        return false;
    setCodecQuality(quality);
    if (keyFrame) {
        // A key frame starts a fresh buffer and codec context of its size.
        if (!TScreenLimits::isValidScreenSize(frameRect.width(), frameRect.height()))
            return false;
        if (!buffer.initFrame(TSize{int32_t(frameRect.width()), int32_t(frameRect.height())}, BytesPerPixel))
            return false;
        fDecoder->fNeedInit = true;
    }
    if (!fDecoder->decode(data, buffer.fPixels.data(), buffer.bounds(), BytesPerPixel, dirtyRects))
        return false;
    return renderVpxFrame(frameRect, screenRect, dirtyRects);
}

bool TRenderFrame::renderVpxFrame(const TRect& frameRect, const TRect& screenRect,
                                  const std::list<TRect>& dirtyRects)
{
    if (fClosing || !frameRect.containsRect(screenRect))
        return false;
    QMutexLocker locker(&fImageLocker);
    if (fImage.isNull())
        return false;
    // Three sizes must agree before anything is copied: the frame must start at (0, 0) and be as
    // large as the buffer, and the part named by screenRect must be as large as fImage. A frame
    // that does not match the current picture size is refused with false.
    const TRect bounds = fScreenFrame->bounds();
    if (TGeometryQtHelper::rectToQRect(frameRect) != QRect(0, 0, bounds.right, bounds.bottom) ||
        qint64(fImage.width()) != screenRect.width() || qint64(fImage.height()) != screenRect.height())
        return false;

    const QImage pixels = TGraphicUtils::createImageFromFrame(*fScreenFrame, QImage::Format_ARGB32);
    const QRect screen = TGeometryQtHelper::rectToQRect(screenRect);
    QPainter painter(&fImage);
    // The decoder writes opaque pixels: a plain copy, no blending.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const TRect& dirty : dirtyRects) {
        if (!frameRect.containsRect(dirty))
            continue;
        // Dirty rectangles are in frame coordinates, while fImage begins at the corner of screen.
        // With screen starting at x 100, a dirty area from 90 to 129 is cut to 100 to 129 and
        // drawn at x 0.
        const QRect part = TGeometryQtHelper::rectToQRect(dirty) & screen;
        if (part.isEmpty())
            continue;
        const QPoint at(part.left() - screen.left(), part.top() - screen.top());
        painter.drawImage(at, pixels, part);
        pictureChanged();
        emit doUpdate(repaintRect(QRect(at, part.size())));
    }
    return true;
}

void TRenderFrame::moveRect(const QRect& rect, QPoint& source)
{
    if (fClosing)
        return;
    {
        QMutexLocker locker(&fImageLocker);
        if (fImage.isNull())
            return;
        if (!TGraphicUtils::moveArea(fImage, rect, source).isEmpty())
            pictureChanged();
    }
    emit doUpdate(repaintRect(rect));
}

void TRenderFrame::blackoutScreen()
{
    if (fClosing)
        return;
    QMutexLocker locker(&fImageLocker);
    if (fImage.isNull())
        return;
    fImage.fill(Qt::black);
    pictureChanged();
    emit doUpdate(repaintRect(fImage.rect()));
}

bool TRenderFrame::vpxSupported()
{
    return fVpxSupported;
}

void TRenderFrame::setVpxSupported(bool supported)
{
    fVpxSupported = supported;
}

void TRenderFrame::setCodecQuality(unsigned int quality)
{
    fCodecQuality = quality;
}

// ---------------------------------------------------------------- render sink: event buffers

void TRenderFrame::addEvent(base::TMyInputEvent* event)
{
    if (!event)
        return;
    {
        QMutexLocker locker(&fEventLocker);
        const unsigned char index = fCurrentEventBuffer;
        if (index > 1) {
            delete event;
            return;
        }
        fEventBuffers[index].append(event);
    }
    fEventAdded.notify_all();
}

bool TRenderFrame::waitForInputEvent(int timeoutMs)
{
    // The wait gives up one level of the recursive mutex only. A caller that already holds
    // eventLocker() would keep addEvent out and wait for the whole timeout. Events already in the
    // current buffer end the wait at once.
    std::unique_lock<QRecursiveMutex> locker(fEventLocker);
    return fEventAdded.wait_for(locker, std::chrono::milliseconds(timeoutMs), [this] {
        const unsigned char index = fCurrentEventBuffer;
        return index <= 1 && !fEventBuffers[index].isEmpty();
    });
}

QList<base::TMyInputEvent*>* TRenderFrame::getInputEvents(unsigned char index)
{
    // No lock is taken here or in clearEventBuffer. The list is shared with addEvent, so a caller
    // needs eventLocker() while it works on a buffer that may still be the current one.
    return index <= 1 ? &fEventBuffers[index] : nullptr;
}

void TRenderFrame::clearEventBuffer(unsigned char index)
{
    if (index > 1)
        return;
    // Deletes the events as well as emptying the list, so pointers taken from getInputEvents
    // earlier are dead afterwards.
    qDeleteAll(fEventBuffers[index]);
    fEventBuffers[index].clear();
}

unsigned char TRenderFrame::currentEventBuffer()
{
    return fCurrentEventBuffer;
}

void TRenderFrame::setCurrentEventBuffer(unsigned char index)
{
    fCurrentEventBuffer = index;
}

QRecursiveMutex* TRenderFrame::eventLocker()
{
    return &fEventLocker;
}

void TRenderFrame::queueEvent(qint32 kind, qint32 code, qint32 value, qint32 x, qint32 y)
{
    auto* event = new base::TMyInputEvent;
    event->kind = kind;
    event->code = code;
    event->x = x;
    event->y = y;
    event->value = value;
    addEvent(event);
}

// ---------------------------------------------------------------- input

QPoint TRenderFrame::hostPosition(QPointF position, QSize area)
{
    const auto scale = [](double at, int side) {
        const qint64 extent = side < 2 ? 1 : side;
        // Qt's positions are finite; the clamp keeps the rounding defined.
        qint64 pixel = std::llround(std::clamp(at, -double(CoordinateLimit), double(CoordinateLimit)));
        pixel = std::max<qint64>(std::min(pixel, extent - 1), 0);
        return int(quint64(pixel) * HostCoordinateMax / quint64(extent));
    };
    return QPoint(scale(position.x(), area.width()), scale(position.y(), area.height()));
}

void TRenderFrame::queueMouseEvent(QMouseEvent* event, qint32 flags)
{
    // In stretch mode the widget's size stands for the whole Host screen. In normal mode the
    // picture's size does, so a point beyond the picture's edge is held at its last pixel.
    QSize area = size();
    if (fRenderMode == RenderNormal) {
        // The picture lies unscaled at the top-left corner.
        QMutexLocker locker(&fImageLocker);
        if (!fImage.isNull())
            area = fImage.size();
    }
    const QPoint at = hostPosition(event->position(), area);
    queueEvent(EventMouse, 0, flags, at.x(), at.y());
}

void TRenderFrame::mouseMoveEvent(QMouseEvent* event)
{
    if (fFullControl)
        queueMouseEvent(event, MouseAbsolute | MouseMove);
    QWidget::mouseMoveEvent(event);
}

void TRenderFrame::mousePressEvent(QMouseEvent* event)
{
    if (fFullControl)
        queueMouseEvent(event, mouseButtonFlags(event->button(), true));
    QWidget::mousePressEvent(event);
}

void TRenderFrame::mouseReleaseEvent(QMouseEvent* event)
{
    if (fFullControl)
        queueMouseEvent(event, mouseButtonFlags(event->button(), false));
    QWidget::mouseReleaseEvent(event);
}

void TRenderFrame::wheelEvent(QWheelEvent* event)
{
    event->accept();
    // The flag and the delta are taken before the base class handles the event, so what it does
    // cannot alter what is sent. Only the vertical turn is used; one notch of a common wheel is
    // 120.
    const bool send = fFullControl;
    const qint32 delta = event->angleDelta().y();
    QWidget::wheelEvent(event);
    if (send)
        queueEvent(EventWheel, 0, delta);
}

void TRenderFrame::keyPressEvent(QKeyEvent* event)
{
    if (!fFullControl || processKeyEvent(event, true))
        QWidget::keyPressEvent(event);
}

void TRenderFrame::keyReleaseEvent(QKeyEvent* event)
{
    if (!fFullControl || processKeyEvent(event, false))
        QWidget::keyReleaseEvent(event);
}

// Returns true when the base class should still get the event and false when it ends here. Without
// full control the callers never reach this method, and the base class gets every key.
bool TRenderFrame::processKeyEvent(QKeyEvent* event, bool pressed)
{
    if (!event)
        return true;
    const TFrameKey key = TPlatformKeys::frameKey(event->key(), event->modifiers(), fKeyNaming);
    const bool keypad = key.modifiers.testFlag(Qt::KeypadModifier);
    const QString text = event->text();
    qint32 value = pressed ? 0 : KeyUp;

    // Plain text travels as a character, so the local keyboard layout decides what it is: "a" goes
    // as 0x61, and with Shift as 0x41. With Ctrl, Alt or Meta it goes as a virtual key, so that
    // the Host sees a shortcut. Empty text also takes that path, which makes text.at(0) below
    // valid.
    const bool virtualKeyPath = isVirtualKeyPathKey(key.key) || text.isEmpty() ||
                                (key.modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!virtualKeyPath) {
        queueEvent(EventCharacter, text.at(0).unicode(), value | KeyUnicode);
        return true;
    }

    // Tab is taken here, so that it does not move the focus.
    const bool passOn = key.key != Qt::Key_Tab;
    unsigned int code = 0;
    if (key.key == Qt::Key_Return || key.key == Qt::Key_Enter) {
        code = 0x0D;
        // The flag works the opposite way here: the keypad's Enter is the extended one, while for
        // the arrows and their group it is the keys outside the keypad.
        if (keypad)
            value |= KeyExtended;
    } else {
        code = TKeyMapper::qtKeyToWinVirtualKey(unsigned(key.key), keypad);
        if (code == 0) {
            // A key without a virtual key code is not queued at all, neither on press nor on
            // release.
            qDebug("TRenderFrame: no VK for Qt key %d", key.key);
            return passOn;
        }
        if (!keypad && isExtendedKey(key.key))
            value |= KeyExtended;
    }
    trackModifier(code, pressed);
    queueEvent(EventVirtualKey, qint32(code), value);
    return passOn;
}

void TRenderFrame::trackModifier(unsigned int virtualKey, bool pressed)
{
    if (!isTrackedModifier(virtualKey))
        return;
    // A set, so the repeated presses of a key held down leave one entry, and a single release
    // removes it.
    QMutexLocker locker(&fHeldModifiersLocker);
    if (pressed)
        fHeldModifiers.insert(virtualKey);
    else
        fHeldModifiers.remove(virtualKey);
}

void TRenderFrame::releaseHeldModifiers()
{
    // With full control already off, nothing is sent and the remembered keys stay in the set. Call
    // this before full control is taken away, or the Host is left with the modifiers down.
    if (!fFullControl)
        return;
    QList<unsigned int> held;
    {
        // Copied and cleared in one step under the lock, so each held key is released once; the
        // queueing, which takes the event lock, comes after this lock is given up.
        QMutexLocker locker(&fHeldModifiersLocker);
        held = fHeldModifiers.values();
        fHeldModifiers.clear();
    }
    // In code order, so that the Host sees the same sequence every time.
    std::sort(held.begin(), held.end());
    for (unsigned int code : held)
        queueEvent(EventVirtualKey, qint32(code), KeyUp);
}

QSet<unsigned int> TRenderFrame::heldModifiers() const
{
    QMutexLocker locker(&fHeldModifiersLocker);
    return fHeldModifiers;
}

// Each UTF-16 unit becomes a press and a release, so "ab" queues four events. fFullControl is not
// looked at here, unlike in sendKeyCombination, so the caller decides whether typing is allowed.
void TRenderFrame::sendKeystrokes(const QString& text)
{
    for (const QChar unit : text) {
        queueEvent(EventCharacter, unit.unicode(), KeyUnicode);
        queueEvent(EventCharacter, unit.unicode(), KeyUnicode | KeyUp);
    }
}

void TRenderFrame::sendKeyCombination(const QList<unsigned int>& virtualKeys)
{
    if (!fFullControl)
        return;
    // Pressed in the given order and released in reverse, as a hand would: 0x11, 0x12, 0x2E go
    // down, then 0x2E, 0x12, 0x11 come up. The keys skip trackModifier because every press is
    // released right here.
    for (unsigned int code : virtualKeys)
        queueEvent(EventVirtualKey, qint32(code), 0);
    for (auto it = virtualKeys.crbegin(); it != virtualKeys.crend(); ++it)
        queueEvent(EventVirtualKey, qint32(*it), KeyUp);
}

void TRenderFrame::sendSasSequence()
{
    if (fFullControl)
        queueEvent(EventSecureAttention, 0, 0);
}

void TRenderFrame::updateRemoteScreen()
{
    queueEvent(EventRefresh, 0, 0);
}

// ---------------------------------------------------------------- remote cursor

bool TRenderFrame::remoteCursorDrawn() const
{
    const int mode = fRemoteCursorMode;
    return mode == RemoteAlways || (mode == RemoteViewOnly && !fFullControl);
}

void TRenderFrame::processCursorFrame(QBuffer& buffer, base::TSendRecord& header)
{
    const qint32 side = header.cursorSize;
    if (side == 0)
        return;
    const quint16 code = header.cursorCode();
    const bool newShape = code != base::TSendRecord::CursorPositionOnly && code != base::TSendRecord::CursorNoShape;
    // The payload is taken out of the buffer before the size is judged, and never more of it than
    // the buffer still holds.
    QByteArray payload;
    if (newShape && header.length > 0)
        payload = buffer.read(std::min<qint64>(header.length, buffer.bytesAvailable()));
    if (side < 0 || side > TScreenLimits::maxCursorSize()) {
        // Its payload is read past, so the records after it stay in step.
        qWarning("TRenderFrame: a cursor of size %d is out of bounds", side);
        return;
    }
    const QImage shape = newShape ? TGraphicUtils::loadBmp32FromData(payload) : QImage();

    QMutexLocker locker(&fImageLocker);
    fCursorHotSpot = header.hotSpot();
    const QPoint at = header.cursorPosition();
    const QRect square(boundedCoordinate(at.x()), boundedCoordinate(at.y()), side, side);
    // A position-only record moves the shape already kept; a record without a shape drops it; any
    // other record replaces both shape and place.
    if (code == base::TSendRecord::CursorPositionOnly) {
        fCursorRect = square;
    } else if (code == base::TSendRecord::CursorNoShape) {
        fCursorImage = QImage();
        emit doProcessCursor(false);
    } else {
        fCursorImage = shape;
        fCursorRect = square;
        emit doProcessCursor(true);
    }

    // The place of the previous cursor is painted again.
    if (fPrevCursorRect.isValid())
        emit doUpdate(repaintRect(fPrevCursorRect));
    // Both places are repainted when the cursor moves from (10, 10) to (50, 50): the old one to
    // remove it, the new one to draw it. When no cursor is to be drawn, both rectangles are
    // emptied, and that is what stops paintPicture from drawing one.
    fPrevCursorRect = fCursorRect;
    if (code != base::TSendRecord::CursorNoShape && remoteCursorDrawn()) {
        emit doUpdate(repaintRect(fCursorRect));
    } else {
        fCursorRect = QRect();
        fPrevCursorRect = QRect();
    }
}

void TRenderFrame::processCursorHandler(bool haveShape)
{
    if (fClosing)
        return;
    // The dot and arrow modes ignore the Host's shape altogether. In the remaining mode the Host's
    // shape is used if there is a 32-bit one, otherwise the dot, so the pointer does not vanish.
    switch (fLocalCursorMode) {
    case LocalDot:
        setCursor(fDotCursor);
        return;
    case LocalArrow:
        setCursor(Qt::ArrowCursor);
        return;
    default:
        break;
    }
    QMutexLocker locker(&fImageLocker);
    if (haveShape && !fCursorImage.isNull() && fCursorImage.depth() == 32)
        setCursor(QCursor(QPixmap::fromImage(fCursorImage), fCursorHotSpot.x(), fCursorHotSpot.y()));
    else
        setCursor(fDotCursor);
}

void TRenderFrame::applyCursorMode(int localMode, int remoteMode)
{
    fLocalCursorMode = localMode;
    fRemoteCursorMode = remoteMode;
    // Passing true is fine without a shape too, since the handler checks the image itself and
    // falls back to the dot.
    processCursorHandler(true);
}

QRect TRenderFrame::cursorRect() const
{
    QMutexLocker locker(&fImageLocker);
    return fCursorRect;
}

QRect TRenderFrame::previousCursorRect() const
{
    QMutexLocker locker(&fImageLocker);
    return fPrevCursorRect;
}

QImage TRenderFrame::cursorImage() const
{
    QMutexLocker locker(&fImageLocker);
    return fCursorImage;
}

QPoint TRenderFrame::cursorHotSpot() const
{
    QMutexLocker locker(&fImageLocker);
    return fCursorHotSpot;
}

// ---------------------------------------------------------------- monitors and sessions

void TRenderFrame::updateMonitorInfo(TXmlMonitorInfoList& list)
{
    QList<TMonitorEntry> entries;
    for (const TXmlMonitorInfo* monitor : std::as_const(list.fMonitors)) {
        // Null entries are left out, so an index counts the kept monitors and may differ from the
        // place in the given list.
        if (monitor)
            entries.append(TMonitorEntry{monitor->device_name, monitor->isPrimary()});
    }
    bool changed = false;
    {
        QMutexLocker locker(&fMonitorsLocker);
        changed = entries != fMonitorEntries;
        if (changed)
            fMonitorEntries = entries;
    }
    // Taken and reset in one step, so a pending choice is used up by the first list that arrives.
    // It is dropped if it does not fit: 2 is refused with two monitors, as only 0 and 1 exist.
    const int pending = fPendingMonitor.exchange(-1);
    if (pending >= 0 && pending < entries.size()) {
        fCurrentMonitor = pending;
        queueEvent(EventMonitor, 0, pending);
    }
    if (changed)
        emit monitorsInfoUpdated();
}

void TRenderFrame::selectMonitor(int index)
{
    // The index is not checked against the list, so it should come from the current
    // monitorEntries().
    fCurrentMonitor = index;
    queueEvent(EventMonitor, 0, index);
}

QList<TRenderFrame::TMonitorEntry> TRenderFrame::monitorEntries() const
{
    QMutexLocker locker(&fMonitorsLocker);
    return fMonitorEntries;
}

void TRenderFrame::updateTerminalUsersList(TXmlTerminalSessionList&)
{
    qDebug("updateTerminalUsersList");
}
