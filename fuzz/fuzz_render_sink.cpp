// The render frame as the screen threads' sink, driven with the values a
// Host controls: screen sizes, tile places, moves, cursor records, VP8
// records with their rectangles, monitor lists; mixed with painting in
// every mode, mouse and key events and the output thread's buffer exchange.
// Input: 1 byte render mode, 1 byte switches (bit 0 full control, bits 1-2
// local cursor mode, bits 3-4 remote cursor mode), then operations until
// the input ends, each an operation byte followed by its values (integers
// little-endian, cut short at the input's end reading as 0).
// Checks: a cursor record leaves its buffer right after its payload; the
// back image never exceeds the screen bounds; ASan and UBSan watch the rest.
#include "fuzzcheck.h"
#include "fuzzreader.h"
#include "screen/monitorinfo.h"
#include "screen/screenlimits.h"
#include "screen/ui/renderframe.h"

#include <QApplication>
#include <QBuffer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QtEndian>

#include <algorithm>
#include <list>
#include <memory>

namespace {

constexpr int kMaxSide = 256;

using Reader = FuzzReader;

// One application for the whole run, never destroyed: Qt's own objects
// are gone by the time static destructors would run.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "fuzz_render_sink";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

QRect hostRect(Reader& in)
{
    const qint32 left = in.take<qint32>();
    const qint32 top = in.take<qint32>();
    const qint32 right = in.take<qint32>();
    const qint32 bottom = in.take<qint32>();
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

TRect smallRect(Reader& in)
{
    const qint16 left = in.take<qint16>();
    const qint16 top = in.take<qint16>();
    const qint16 right = in.take<qint16>();
    const qint16 bottom = in.take<qint16>();
    return TRect{left, top, right, bottom};
}

void cursorRecord(TRenderFrame& frame, Reader& in)
{
    base::TSendRecord header;
    header.kind = base::TSendRecord::KindCursor;
    header.length = in.take<qint32>();
    header.rect = {in.take<qint32>(), in.take<qint32>(), in.take<qint32>(), in.take<qint32>()};
    const quint8 code = in.take<quint8>();
    header.width = code == 0 ? 777 : code == 1 ? 888 : code;
    header.cursorSize = in.take<qint16>();
    QByteArray bytes = header.toBytes() + in.bytes(in.take<quint16>());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    buffer.seek(base::TSendRecord::Size);
    frame.processCursorFrame(buffer, header);
    const bool carriesImage = header.cursorSize != 0 && header.width != 777 && header.width != 888;
    const qint64 payload = carriesImage ? std::clamp<qint64>(header.length, 0, bytes.size() - base::TSendRecord::Size) : 0;
    check(buffer.pos() == base::TSendRecord::Size + payload);
}

void vp8Record(TRenderFrame& frame, Reader& in)
{
    const bool key = in.take<quint8>() & 1;
    const TRect frameRect = smallRect(in);
    const TRect screenRect = smallRect(in);
    std::list<TRect> rects;
    for (int n = in.take<quint8>() % 8; n > 0; --n)
        rects.push_back(smallRect(in));
    const QByteArray data = in.bytes(in.take<quint16>());
    std::vector<unsigned char> bytes(data.begin(), data.end());
    frame.processFrameVpx(bytes, frameRect, screenRect, rects, key, in.take<quint32>());
}

void monitors(TRenderFrame& frame, Reader& in)
{
    TXmlMonitorInfoList list;
    for (int n = in.take<quint8>() % 4; n > 0; --n) {
        auto* monitor = new TXmlMonitorInfo;
        monitor->device_name = QString::fromLatin1(in.bytes(in.take<quint8>() % 8));
        monitor->flags = in.take<quint8>();
        list.fMonitors.append(monitor);
    }
    frame.fPendingMonitor = in.take<qint8>();
    frame.updateMonitorInfo(list);
}

void userInput(TRenderFrame& frame, Reader& in)
{
    const QPointF at(in.take<qint16>() / 4.0, in.take<qint16>() / 4.0);
    const quint8 what = in.take<quint8>();
    if (what & 1) {
        QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&frame, &move);
    } else {
        const int key = in.take<qint32>();
        const auto modifiers = Qt::KeyboardModifiers(in.take<quint32>());
        const QString text = QString::fromUtf8(in.bytes(in.take<quint8>() % 4));
        QKeyEvent event(what & 2 ? QEvent::KeyPress : QEvent::KeyRelease, key, modifiers, text);
        frame.processKeyEvent(&event, what & 2);
    }
    if (what & 4)
        frame.releaseHeldModifiers();
}

void exchangeBuffers(TRenderFrame& frame)
{
    QMutexLocker locker(frame.eventLocker());
    const unsigned char sending = frame.currentEventBuffer();
    frame.setCurrentEventBuffer(sending ^ 1u);
    frame.clearEventBuffer(sending ^ 1u);
    check(frame.getInputEvents(sending) != nullptr);
}

} // namespace

// The application lives to the end of the process, and with it the font
// configuration's caches, which the leak checker would otherwise report.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureApplication();
    TScreenLimits::setMaxScreen(kMaxSide, kMaxSide * kMaxSide);
    Reader in(data, size);
    TRenderFrame frame;
    frame.resize(160, 120);
    frame.setRenderMode(in.take<quint8>() % 4);
    const quint8 switches = in.take<quint8>();
    frame.fFullControl = switches & 1;
    frame.applyCursorMode((switches >> 1) & 3, (switches >> 3) & 3);
    frame.setVpxSupported(true);
    frame.setHostScreenWidth(64);
    frame.setHostScreenHeight(48);
    frame.changeHostDesktopSettings();

    QImage target(160, 120, QImage::Format_ARGB32_Premultiplied);
    while (!in.atEnd()) {
        switch (in.take<quint8>() % 10) {
        case 0:
            frame.setHostScreenWidth(in.take<qint16>());
            frame.setHostScreenHeight(in.take<qint16>());
            frame.changeHostDesktopSettings();
            break;
        case 1: {
            QImage tile(1 + in.take<quint8>() % 32, 1 + in.take<quint8>() % 32, QImage::Format_RGB32);
            tile.fill(Qt::red);
            frame.renderIt(tile, hostRect(in));
            break;
        }
        case 2: {
            const QRect rect = hostRect(in);
            QPoint source(in.take<quint16>(), in.take<quint16>());
            frame.moveRect(rect, source);
            break;
        }
        case 3:
            frame.blackoutScreen();
            break;
        case 4:
            cursorRecord(frame, in);
            break;
        case 5:
            vp8Record(frame, in);
            break;
        case 6:
            monitors(frame, in);
            break;
        case 7:
            frame.setRenderMode(in.take<quint8>() % 4);
            if (in.take<quint8>() & 1)
                frame.showReconnectBanner();
            QCoreApplication::processEvents();
            frame.render(&target);
            break;
        case 8:
            userInput(frame, in);
            break;
        case 9:
            exchangeBuffers(frame);
            break;
        }
        const QImage picture = frame.backImage();
        check(TScreenLimits::isValidScreenSize(picture.width(), picture.height()));
    }
    QCoreApplication::processEvents();
    return 0;
}
