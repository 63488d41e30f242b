#pragma once

// The widget that shows a terminal: the cell grid of its surface below the
// scrollback, with the terminal's colours, attributes, cursor, selection
// and a visual bell; the grid follows the widget's size, the vertical
// scroll bar the scrollback. Its input side turns keys, composed text, the
// mouse and the wheel into bytes for the remote shell (the surface's
// output, passed on as inputReady) or into the viewer's own actions:
// selecting over the scrollback and the screen, copying, pasting, zooming
// and scrolling.
//
// Keys and mouse modifiers are read in macOS's names (TPlatformKeys::
// commandAsControl at each event's entry): Command is the viewer's (copy,
// paste, zoom; the rest goes to the window's menus), Control, Option and
// Shift go to the shell. Where the platform's clipboard has a selection
// buffer (X11), a finished selection is published there and the middle
// button pastes from it.
//
// The class's body is in two files: terminalviewinput.cpp holds the input
// side (the key, input-method, mouse, wheel and context-menu events,
// selecting, copying and pasting, and the private members under "input"
// below), terminalview.cpp the painting, the grid, the fonts, the scroll
// bar and the rest.
//
// GUI thread only; the surface's signals are connected directly.

#include "terminal/terminalsurface.h"
#include "widgets/platformkeys.h"

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QFont>
#include <QHash>
#include <QPoint>
#include <QRawFont>
#include <QTimer>

#include <array>

class QMouseEvent;

class TTerminalView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    struct TCellPos
    {
        int row = 0; // combined: scrollback rows first, then screen rows
        int column = 0;
        friend bool operator==(const TCellPos&, const TCellPos&) = default;
    };

    static constexpr int DefaultPointSize = 11;
    static constexpr int MinPointSize = 6;
    static constexpr int MaxPointSize = 40;
    static constexpr int MaxGridSide = 2000;
    static constexpr int GridResizeMs = 150;
    static constexpr int BlinkMs = 530;
    static constexpr int BellMs = 120;
    static constexpr int BellAlpha = 48;

    explicit TTerminalView(QWidget* parent = nullptr);
    ~TTerminalView() override;

    // 80 × 24 cells and 20 × 5 at the least, with the margin and the
    // scroll bar.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    TTerminalSurface* surface() const { return fSurface; }

    // Kept within 6..40; a new size rebuilds the fonts, recomputes the grid
    // at once and repaints.
    void setFontPointSize(int size);
    int fontPointSize() const { return fPointSize; }
    void zoomIn() { setFontPointSize(fPointSize + 1); }
    void zoomOut() { setFontPointSize(fPointSize - 1); }
    void zoomReset() { setFontPointSize(DefaultPointSize); }
    void scrollToBottom();

    void copySelection();
    void pasteClipboard();
    void selectAll();
    void clearSelection();

    // ---- what the view shows
    double cellWidth() const { return fCellWidth; }
    int cellHeight() const { return fCellHeight; }
    int margin() const { return fMargin; }
    // The combined row shown in the viewport's first line.
    int topRow() const;
    bool hasSelection() const { return fHasSelection; }
    TCellPos selectionStart() const { return fSelectionStart; }
    TCellPos selectionEnd() const { return fSelectionEnd; }
    QString selectedText() const;
    // The cursor's cell in the viewport; null when it is not in view.
    QRect cursorRect() const;
    bool followsBottom() const { return fFollowBottom; }
    bool bellFlashing() const { return fBellFlash; }
    bool blinkPhase() const { return fBlinkPhase; }
    bool blinkTimerActive() const { return fBlinkTimer.isActive(); }
    const QFont& regularFont() const { return fFonts[0]; }
    // The family of the fonts compiled into the program; empty when none
    // could be registered.
    static QString embeddedFontFamily();

    // How the platform names the modifier keys; tests set either.
    void setKeyNaming(TKeyNaming naming) { fKeyNaming = naming; }
    TKeyNaming keyNaming() const { return fKeyNaming; }

public slots:
    void feedFromHost(const QByteArray& aBytes);
    void onDamaged(const QRect& aCells);
    void onScrollbackChanged(int aDropped);
    void onCursorMoved();
    void onPropertiesChanged();
    void onBell();
    void onScrollValueChanged(int aValue);
    void applyGridSize();
    void toggleBlink();

signals:
    void gridResized(int aColumns, int aRows);
    void inputReady(const QByteArray& aBytes);
    void titleChanged(const QString& aTitle);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // One font of the four, with what painting needs of it.
    struct TFace
    {
        QRawFont raw;
        // Glyph indexes of the printable ASCII characters (0: none).
        std::array<quint32, 128> ascii{};
        QHash<char32_t, quint32> others;
        quint32 glyph(char32_t codePoint);
    };

    void setupFonts();
    void updateMetrics();
    void applyTheme();
    void updateScrollBar(int dropped);
    void updateBlinkTimer();
    void repaintCursor();
    int visibleRows() const;
    QRectF cellRect(int viewRow, int column, int cells) const;
    void paintRow(QPainter& painter, int viewRow, const QColor& highlight, const QColor& highlightText);
    void paintCursor(QPainter& painter);
    bool isSelected(int row, int column) const;

    // ---- input (terminalviewinput.cpp)
    Qt::KeyboardModifiers roles(Qt::KeyboardModifiers modifiers) const;
    bool mapSpecialKey(const QKeyEvent* event, VTermKey& key) const;
    bool reportsMouse(Qt::KeyboardModifiers modifiers) const;
    TCellPos cellAt(const QPointF& position) const;
    int screenRow(const TCellPos& cell) const;
    void sendMouseButton(const QMouseEvent* event, bool pressed);
    void setSelectionFrom(const TCellPos& anchor, const TCellPos& other);
    void selectWordAt(const TCellPos& cell);
    void publishPrimarySelection();
    void prepareToSend();
    // Sends the text as a paste (TTerminalPaste::clean first); nothing when
    // nothing is left. Scrolls to the bottom, and clears the selection
    // unless told otherwise.
    void pasteText(const QString& text, bool clearsSelection = true);

    TTerminalSurface* fSurface = nullptr;
    std::array<QFont, 4> fFonts;     // regular, bold, italic, bold italic
    std::array<TFace, 4> fFaces;
    int fPointSize = DefaultPointSize;
    double fCellWidth = 8.0;
    int fCellHeight = 16;
    int fAscent = 12;
    int fMargin = 4;
    int fColorScheme = 0;
    QTimer fGridTimer;
    QTimer fBlinkTimer;
    QTimer fBellTimer;
    bool fBlinkPhase = true;
    bool fBellFlash = false;
    bool fFollowBottom = true;
    bool fHasSelection = false;
    bool fSelecting = false;
    TCellPos fAnchor;
    TCellPos fSelectionStart;
    TCellPos fSelectionEnd;
    QElapsedTimer fTripleClickTimer;
    QPoint fLastDoubleClick;
    int fReportedButtons = 0;
    int fWheelRemainder = 0;
    QString fLastTitle;
    TKeyNaming fKeyNaming;
};
