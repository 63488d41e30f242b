/*
 * Records each overridden call through the base class first, then carries it out on a picture, so
 * the call list is complete even where painting gives up. Image tiles, moves and blackouts change
 * the picture directly; VP8 data is decoded into the frame buffer and only its dirty areas are
 * copied on. Width and height are merely stored until the desktop change applies them together.
 */
#include "paintingsink.h"

#include "screen/graphicutils.h"

#include <QMutexLocker>
#include <QPainter>

PaintingSink::PaintingSink()
    : fImage(1024, 768, QImage::Format_ARGB32_Premultiplied), fFrame({1024, 768}, 4), fDecoder(false, 0)
{
    fImage.fill(Qt::transparent);
}

void PaintingSink::setHostScreenWidth(int width)
{
    RecordingSink::setHostScreenWidth(width);
    fWidth = width;
}

void PaintingSink::setHostScreenHeight(int height)
{
    RecordingSink::setHostScreenHeight(height);
    fHeight = height;
}

void PaintingSink::changeHostDesktopSettings()
{
    RecordingSink::changeHostDesktopSettings();
    // The size is carried out of the block so that the picture's lock is released before the frame
    // buffer is set up again; this method cannot nest the two locks in reverse.
    QSize size;
    {
        QMutexLocker lock(&fImageLock);
        fImage = fImage.scaled(fWidth, fHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        size = fImage.size();
    }
    fFrame.initFrame({size.width(), size.height()}, fFrame.bpp());
}

void PaintingSink::renderIt(QImage& image, QRect rect)
{
    RecordingSink::renderIt(image, rect);
    QMutexLocker lock(&fImageLock);
    if (fImage.isNull() || image.isNull())
        return;
    QPainter painter(&fImage);
    painter.drawImage(rect.topLeft(), image);
}

bool PaintingSink::processFrameVpx(std::vector<unsigned char>& data, TRect frameRect, TRect screenRect,
                                   std::list<TRect> dirtyRects, bool keyFrame, unsigned int quality)
{
    RecordingSink::processFrameVpx(data, frameRect, screenRect, dirtyRects, keyFrame, quality);
    QMutexLocker frameLock(&fFrame.fFrameLocker);
    // Kept before the checks, so frames refused below are in the records too.
    fVpxRecords.push_back({data, dirtyRects, keyFrame});
    // A delta frame builds on the pixels already there and must match the buffer exactly; only a
    // key frame may resize it.
    if (!keyFrame && !(frameRect == fFrame.bounds()))
        return false;
    if (data.empty())
        return false;
    if (keyFrame) {
        if (!fFrame.initFrame({int(frameRect.width()), int(frameRect.height())}, fFrame.bpp()))
            return false;
        fDecoder.fNeedInit = true;
    }
    if (!fDecoder.decode(data, fFrame.fPixels.data(), fFrame.bounds(), fFrame.bpp(), dirtyRects))
        return false;

    // Copies the converted rectangles, within the Host screen, to the picture.
    if (!frameRect.containsRect(screenRect))
        return false;
    // Taken while the frame lock is still held. From here on a refusal leaves the decoded pixels
    // in the frame buffer and the picture unchanged.
    QMutexLocker imageLock(&fImageLock);
    // Key frames skipped the bounds check above and meet it here. The picture must already have
    // the screen's size, so the desktop change has to come before the frame.
    if (!(frameRect == fFrame.bounds()) || fImage.size() != QSize(int(screenRect.width()), int(screenRect.height())))
        return false;
    const QImage buffer = TGraphicUtils::createImageFromFrame(fFrame, QImage::Format_ARGB32);
    const QRect screen = TGeometryQtHelper::rectToQRect(screenRect);
    QPainter painter(&fImage);
    for (const TRect& r : dirtyRects) {
        if (!frameRect.containsRect(r))
            continue;
        // Clipped to the screen, then shifted to its origin: with a screen starting at (10, 0), an
        // area at (12, 5) is drawn at (2, 5).
        const QRect area = TGeometryQtHelper::rectToQRect(r) & screen;
        if (!area.isEmpty())
            painter.drawImage(area.topLeft() - screen.topLeft(), buffer, area);
    }
    return true;
}

void PaintingSink::moveRect(const QRect& rect, QPoint& source)
{
    RecordingSink::moveRect(rect, source);
    QMutexLocker lock(&fImageLock);
    TGraphicUtils::moveArea(fImage, rect, source);
}

void PaintingSink::blackoutScreen()
{
    RecordingSink::blackoutScreen();
    QMutexLocker lock(&fImageLock);
    fImage.fill(Qt::black);
}

QImage PaintingSink::picture()
{
    QMutexLocker lock(&fImageLock);
    return fImage.copy();
}

QImage PaintingSink::frameBuffer()
{
    QMutexLocker lock(&fFrame.fFrameLocker);
    // The copy gives the caller pixels of its own, which later frames cannot change once the lock
    // is released.
    return TGraphicUtils::createImageFromFrame(fFrame, QImage::Format_ARGB32).copy();
}

std::vector<PaintingSink::VpxRecord> PaintingSink::vpxRecords()
{
    QMutexLocker lock(&fFrame.fFrameLocker);
    return fVpxRecords;
}
