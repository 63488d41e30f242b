#pragma once

#include "screen/rendersink.h"
#include "widgets/platformkeys.h"

#include <QCursor>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QPoint>
#include <QRecursiveMutex>
#include <QSet>
#include <QString>
#include <QWidget>

#include <atomic>
#include <condition_variable>
#include <memory>

class QKeyEvent;
class QPainter;
class TScreenFrame;
class TVpxDecoder;
class Ui_TRenderFrame;

// The widget that shows the remote screen and the render sink the screen
// threads deliver into. It keeps one picture of the Host screen, the back
// image, which the screen input thread changes in place (image tiles, VP8
// frames decoded into the frame buffer, moves, blackout) and asks the GUI
// thread to repaint through queued doUpdate signals. The GUI thread paints
// it 1:1 from the top-left corner (normal mode) or scaled to the whole widget
// (stretch mode) with the remote cursor on top, shows a busy indicator until
// the first picture arrives and greys the picture under a banner while the
// window reconnects. While full control is on, mouse, wheel and keys on the
// widget become input events in the current one of two event buffers, which
// the screen output thread swaps and sends; an added event wakes that thread
// when it waits for one (IInputEventSignal).
//
// Threads: construction, destruction, painting, input handling and every
// operation not taken from IRenderSink run in the GUI thread; the screen
// threads call the IRenderSink and IInputEventSignal operations (see
// rendersink.h). Locks, always
// in this order when more than one is held:
//   1. the frame buffer's fFrameLocker, held across one VP8 record;
//   2. fImageLocker: the back image and the remote cursor's state; held by
//      the GUI thread while it paints;
// and, never together with another: fEventLocker (the event buffers),
// fMonitorsLocker (the monitor entries), fHeldModifiersLocker (the held
// modifier keys). The single values below are atomic.
class TRenderFrame : public QWidget, public IRenderSink, public IInputEventSignal
{
    Q_OBJECT

public:
    // Render modes.
    enum TRenderMode { RenderNone = 0, RenderNormal = 1, RenderStretch = 2 };
    // Local pointer modes (fLocalCursorMode): the remote shape, the dot, the
    // arrow. Remote cursor modes (fRemoteCursorMode): drawn into the picture
    // in view-only sessions, always, never.
    enum TLocalCursorMode { LocalShape = 0, LocalDot = 1, LocalArrow = 2 };
    enum TRemoteCursorMode { RemoteViewOnly = 0, RemoteAlways = 1, RemoteNever = 2 };

    // Input event kinds.
    enum TEventKind : qint32 {
        EventMouse = 1,
        EventVirtualKey = 2,
        EventColorDepth = 3,
        EventRefresh = 4,
        EventWheel = 6,
        EventConnectionFlags = 7,
        EventSecureAttention = 8,
        EventMonitor = 11,
        EventCharacter = 13,
        EventLinkSpeed = 14,
        EventCodec = 15
    };
    // Mouse flags of kind-1 events: absolute coordinates, always set.
    static constexpr qint32 MouseAbsolute = 0x8000;
    static constexpr qint32 MouseMove = 0x0001;
    static constexpr qint32 MouseLeftDown = 0x0002;
    static constexpr qint32 MouseLeftUp = 0x0004;
    static constexpr qint32 MouseRightDown = 0x0008;
    static constexpr qint32 MouseRightUp = 0x0010;
    static constexpr qint32 MouseMiddleDown = 0x0020;
    static constexpr qint32 MouseMiddleUp = 0x0040;
    // Key flags of kind-2 and kind-13 events.
    static constexpr qint32 KeyExtended = 0x1;
    static constexpr qint32 KeyUp = 0x2;
    static constexpr qint32 KeyUnicode = 0x4;
    // Mouse positions go to the Host scaled to 0 .. HostCoordinateMax.
    static constexpr unsigned HostCoordinateMax = 65535;

    // A monitor of the Host as the window's monitors menu shows it.
    struct TMonitorEntry
    {
        QString name;
        bool primary = false;
        bool operator==(const TMonitorEntry&) const = default;
    };

    explicit TRenderFrame(QWidget* parent = nullptr);
    ~TRenderFrame() override;

    // ---- IRenderSink (screen threads)
    void setHostScreenWidth(int width) override;
    void setHostScreenHeight(int height) override;
    // The back image is scaled to the new Host size (the old picture stays
    // visible until new data arrives) and the frame buffer cleared to it. A
    // size outside TScreenLimits is refused: picture and buffer keep their
    // size, and so does the Host size the window reads.
    void changeHostDesktopSettings() override;
    void renderIt(QImage& image, QRect rect) override;
    bool processFrameVpx(std::vector<unsigned char>& data, TRect frameRect, TRect screenRect,
                         std::list<TRect> dirtyRects, bool keyFrame, unsigned int quality) override;
    // Only the part of rect whose source lies within the picture is copied
    // (TGraphicUtils::moveArea); the rest of rect keeps its pixels.
    void moveRect(const QRect& rect, QPoint& source) override;
    void processCursorFrame(QBuffer& buffer, base::TSendRecord& header) override;
    void blackoutScreen() override;
    void updateMonitorInfo(TXmlMonitorInfoList& list) override;
    void updateTerminalUsersList(TXmlTerminalSessionList& list) override;
    bool vpxSupported() override;
    void setVpxSupported(bool supported) override;
    void setCodecQuality(unsigned int quality) override;
    void addEvent(base::TMyInputEvent* event) override;
    QList<base::TMyInputEvent*>* getInputEvents(unsigned char index) override;
    void clearEventBuffer(unsigned char index) override;
    unsigned char currentEventBuffer() override;
    void setCurrentEventBuffer(unsigned char index) override;
    QRecursiveMutex* eventLocker() override;
    // ---- IInputEventSignal (screen output thread)
    bool waitForInputEvent(int timeoutMs) override;

    // ---- display (GUI thread)
    // Stores the mode and repaints the whole widget.
    void setRenderMode(int mode);
    int renderMode() const { return fRenderMode; }
    // Greys the picture and shows the busy indicator and the banner until
    // the next picture arrives; once, however often it is called.
    void showReconnectBanner();
    bool reconnectBannerShown() const { return fReconnectBannerShown; }
    bool firstFrameShown() const { return fFirstFrameShown; }
    // Under fImageLocker: a darkened grey copy of the image, in place.
    void makeImageGrayscale(QImage& image);
    // A copy of the back image, taken under fImageLocker (any thread).
    QImage backImage() const;

    // ---- input (GUI thread)
    // Turns one key event into an input event. True when the base key
    // handler is to run as well.
    bool processKeyEvent(QKeyEvent* event, bool pressed);
    // The frame's own key handlers, for keys the window around it catches
    // before they reach the frame (Tab, F10, Alt+F4).
    void keyPressHandler(QKeyEvent* event) { keyPressEvent(event); }
    void keyReleaseHandler(QKeyEvent* event) { keyReleaseEvent(event); }
    void trackModifier(unsigned int virtualKey, bool pressed);
    // With full control on: a key-up for every modifier held on the Host.
    void releaseHeldModifiers();
    QSet<unsigned int> heldModifiers() const;
    // Each UTF-16 unit of the text as a character down and up.
    void sendKeystrokes(const QString& text);
    // With full control on: downs in order, then ups in reverse order.
    void sendKeyCombination(const QList<unsigned int>& virtualKeys);
    void sendSasSequence();
    void updateRemoteScreen();
    // How Qt names the modifier keys (TPlatformKeys); the platform's own
    // unless a test sets another.
    void setKeyNaming(TKeyNaming naming) { fKeyNaming = naming; }
    // The Host coordinates (0 .. 65535 each) of a position in an area of
    // area.width() x area.height() pixels.
    static QPoint hostPosition(QPointF position, QSize area);

    // ---- remote cursor and monitors (GUI thread)
    void applyCursorMode(int localMode, int remoteMode);
    void selectMonitor(int index);
    QList<TMonitorEntry> monitorEntries() const;
    // The drawn cursor's place (invalid: not drawn), the place repainted at
    // its next move, and its shape (null: none); taken under fImageLocker.
    QRect cursorRect() const;
    QRect previousCursorRect() const;
    QImage cursorImage() const;
    QPoint cursorHotSpot() const;
    const QCursor& dotCursor() const { return fDotCursor; }

    unsigned int codecQuality() const { return fCodecQuality; }
    // The locks, for code that must hold them across a call (see above).
    QRecursiveMutex& imageLocker() { return fImageLocker; }
    TScreenFrame& screenFrame() { return *fScreenFrame; }

    // The Host screen size as the screen threads report it; the window sizes
    // the frame by it.
    std::atomic<int> fHostScreenWidth{0};
    std::atomic<int> fHostScreenHeight{0};
    // Written by the window: local input becomes events only while set.
    std::atomic<bool> fFullControl{false};
    // The monitor choice last sent, -1 for the entire desktop; the window
    // reads it for its monitors menu.
    std::atomic<int> fCurrentMonitor{-1};
    // Set by the window before each screen thread: the choice to send when
    // the next monitor list arrives (-1: none). Used once.
    std::atomic<int> fPendingMonitor{-1};

signals:
    void doUpdate(QRect rect);
    void doResizeHostScreen();
    void doProcessCursor(bool haveShape);
    void monitorsInfoUpdated();

public slots:
    void doUpdateHandler(QRect rect);
    void processCursorHandler(bool haveShape);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The widget rectangle to repaint for a changed rectangle of the back
    // image, by the render mode.
    QRect repaintRect(const QRect& changed) const;
    // Under fImageLocker, with the frame buffer's lock held: copies the
    // changed rectangles of the buffer into the back image.
    bool renderVpxFrame(const TRect& frameRect, const TRect& screenRect, const std::list<TRect>& dirtyRects);
    // Under fImageLocker: the picture and the cursor for the given part of
    // the widget.
    void paintPicture(QPainter& painter, const QRect& exposed);
    // Under fImageLocker: the back image scaled to `size` for stretch mode,
    // kept until the back image or the size changes; null when it cannot be
    // made (the painter then scales).
    const QImage* stretchedPicture(const QSize& size);
    // Under fImageLocker, after every change of the back image.
    void pictureChanged() { fStretchedStale = true; }
    void queueMouseEvent(QMouseEvent* event, qint32 flags);
    void queueEvent(qint32 kind, qint32 code, qint32 value, qint32 x = 0, qint32 y = 0);
    bool remoteCursorDrawn() const;

    QList<TMonitorEntry> fMonitorEntries; // under fMonitorsLocker
    mutable QMutex fMonitorsLocker;

    std::atomic<int> fRenderMode{RenderNone};
    std::atomic<int> fLocalCursorMode{LocalShape};
    std::atomic<int> fRemoteCursorMode{RemoteViewOnly};
    std::atomic<unsigned int> fCodecQuality{0};
    std::atomic<bool> fClosing{false};
    std::atomic<bool> fFirstFrameShown{false};
    std::atomic<bool> fReconnectBannerShown{false};
    std::atomic<bool> fVpxSupported{false};
    // The widget's size, for repaint rectangles computed in the screen threads.
    std::atomic<int> fWidgetWidth{0};
    std::atomic<int> fWidgetHeight{0};
    TKeyNaming fKeyNaming;

    // Under fImageLocker.
    QPoint fCursorHotSpot;
    QRect fCursorRect;
    QRect fPrevCursorRect;
    QImage fCursorImage;
    QImage fImage;
    // The back image as stretch mode shows it (see stretchedPicture()).
    QImage fStretched;
    bool fStretchedStale = true;
    mutable QRecursiveMutex fImageLocker;

    QCursor fDotCursor;
    std::unique_ptr<TScreenFrame> fScreenFrame;
    std::unique_ptr<TVpxDecoder> fDecoder;

    QRecursiveMutex fEventLocker;
    std::atomic<unsigned char> fCurrentEventBuffer{0};
    QList<base::TMyInputEvent*> fEventBuffers[2];
    // Notified by addEvent; waited on with fEventLocker.
    std::condition_variable_any fEventAdded;

    QSet<unsigned int> fHeldModifiers; // under fHeldModifiersLocker
    mutable QMutex fHeldModifiersLocker;

    std::unique_ptr<Ui_TRenderFrame> ui;
};
