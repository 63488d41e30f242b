#pragma once

// The terminal emulator behind a terminal window, on libvterm: one screen
// with its state, a scrollback of at most 5000 lines, the bytes for the
// remote shell that keys, text, pastes and mouse actions produce, and the
// picture as a view paints it.
//
// A view paints from it: rows() x columns() screen cells below
// scrollbackCount() stored lines, read with cell() over combined rows (the
// scrollback's lines first, the oldest at 0, then the screen's rows from
// the top); cellText() and toRgb() turn a cell into its characters and
// colours, and the cursor, its look, the title and the modes are plain
// accessors. Changes are announced by signals: `damaged` once per batch with
// the changed screen cells, `scrollbackChanged` with the lines dropped from
// the scrollback's top (so a view keeps a selection in place),
// `cursorMoved` once per operation that moved the cursor,
// `propertiesChanged`, `bell`, and `outputReady` with the bytes for the Host,
// at most once per operation.
//
// What libvterm 0.1.4 cannot do is not done: no reflow (lines keep their
// width when the screen's width changes; the scrollback still joins and
// splits lines marked as continued when it gives them back), no conceal
// attribute. It swallows an erase of the scrollback (CSI 3 J) without a
// word and drops a window title whose bytes arrive in two writes; the
// surface recognises the first in the bytes itself and keeps an unfinished
// sequence at the end of a batch back until the next one, so both work.
// It reports mouse buttons whatever the mouse mode, and passes over a soft
// reset (CSI ! p): the surface sends no button report without a mode and
// resets the state itself in resetModes. Focus reports are never sent.
// Every byte from the Host passes TTerminalHostGuard first, which decodes
// the text itself and hands libvterm only whole characters, in bounded
// pieces, and writes repetitions (CSI Ps b) out as text: output libvterm
// would never return from or would overrun its memory on never reaches it.
// libvterm bounds the cursor and the bottom and right margins to a new
// size, not the top or left margin: after a resize the surface asks it
// where they stand, and a region that no longer fits becomes the whole
// screen, the cursor staying where it was.
//
// GUI thread only; libvterm's callbacks run inside the surface's own calls,
// and every signal is emitted from there.

#include "terminalhostguard.h"
#include "terminalscrollback.h"

#include <vterm.h>

#include <QByteArray>
#include <QObject>
#include <QRect>
#include <QRgb>
#include <QString>

class TTerminalSurface : public QObject
{
    Q_OBJECT

public:
    using TScrollLine = TTerminalScrollLine;

    static constexpr int ScrollbackLimit = TTerminalScrollback::DefaultLimit;
    static constexpr int MaxTitleBytes = 1024;
    // An unfinished string sequence (a window title) at the end of a batch is
    // kept back for the next one up to this size; a longer one is fed as it is.
    static constexpr qsizetype MaxHeldStringBytes = 8192;
    // Likewise an unfinished control sequence.
    static constexpr qsizetype MaxHeldControlBytes = 64;

    // Rows below 1 become 1, columns below 2 become 2.
    TTerminalSurface(int rows, int columns, QObject* parent = nullptr);
    ~TTerminalSurface() override;
    TTerminalSurface(const TTerminalSurface&) = delete;
    TTerminalSurface& operator=(const TTerminalSurface&) = delete;

    // ---- size
    // Clamped as at construction; nothing happens for the current size.
    void resize(int rows, int columns);
    int rows() const { return fRows; }
    int columns() const { return fColumns; }

    // ---- data from the Host and modes
    void dataFromHost(const QByteArray& bytes);
    // Leaves the alternate screen, turns mouse reporting, SGR mouse
    // encoding, focus reporting and bracketed paste off and soft-resets the
    // terminal, as if the Host had sent it: for a session's start and end.
    void resetModes();
    // The Host runs Windows: lines pushed off the screen while the surface
    // resizes are not kept (the Host redraws its console itself).
    bool windowsHost = false;

    // ---- input towards the Host; each ends by handing out what it produced
    void keyPress(VTermKey key, VTermModifier modifiers);
    void keyUnichar(unsigned int codePoint, VTermModifier modifiers);
    void sendText(const QString& text);
    // Line ends become CR; in bracketed-paste markers when the Host asked.
    void paste(const QString& text);
    // Screen row and column.
    void mouseMove(int row, int column, VTermModifier modifiers);
    // libvterm's buttons: 1 left, 2 middle, 3 right, 4 wheel up, 5 wheel down.
    void mouseButton(int button, bool pressed, VTermModifier modifiers);
    // Focus reporting is declined: these send nothing.
    void focusIn();
    void focusOut();

    // ---- the picture
    int scrollbackCount() const { return fScrollback.count(); }
    // 0 is the oldest line; index below scrollbackCount().
    const TScrollLine& scrollbackLine(int index) const { return fScrollback.line(index); }
    // The cell at a combined row and a column; false outside the scrollback
    // line's cells or the screen.
    bool cell(int row, int column, VTermScreenCell& out) const;
    // From a start to an end (combined rows, both ends included); trailing
    // blanks of each row dropped, rows joined with "\n".
    QString text(int startRow, int startColumn, int endRow, int endColumn) const;
    // The cell's characters (at most six); empty for an empty cell and for
    // the right half of a double-width character.
    static QString cellText(const VTermScreenCell& cell);
    // Default colours as set, palette colours through the current palette;
    // always opaque.
    QRgb toRgb(VTermColor color) const;

    VTermPos cursorPosition() const { return fCursor; }
    bool cursorVisible() const { return fCursorVisible; }
    bool cursorBlink() const { return fCursorBlink; }
    // 1 block, 2 underline, 3 bar at the left edge.
    int cursorShape() const { return fCursorShape; }
    bool alternateScreen() const { return fAlternateScreen; }
    // 0 none, 1 clicks, 2 clicks and drags, 3 all motion.
    int mouseMode() const { return fMouseMode; }
    QString title() const { return fTitle; }

    // ---- colours
    // Palette entry 0 to 255 (others are ignored); alpha ignored. No signal.
    void setPaletteColor(int index, unsigned int rgb);
    // Damages the whole screen.
    void setDefaultColors(unsigned int foreground, unsigned int background);
    QRgb defaultForeground() const { return fDefaultForeground; }
    QRgb defaultBackground() const { return fDefaultBackground; }

signals:
    void damaged(const QRect& aCells);
    void scrollbackChanged(int aDroppedFromTop);
    void cursorMoved();
    void propertiesChanged();
    void bell();
    void outputReady(const QByteArray& aBytes);

private:
    static int cbDamage(VTermRect rect, void* user);
    static int cbMoveCursor(VTermPos pos, VTermPos oldPos, int visible, void* user);
    static int cbSetTermProp(VTermProp prop, VTermValue* value, void* user);
    static int cbBell(void* user);
    static int cbResize(int rows, int columns, void* user);
    static int cbPushLine(int columns, const VTermScreenCell* cells, void* user);
    static int cbPopLine(int columns, VTermScreenCell* cells, void* user);
    static void cbOutput(const char* bytes, size_t length, void* user);

    class GuardSink;

    // The scrollback is erased (CSI 3 J).
    void clearScrollback();
    // Hands the bytes to libvterm, erasing the scrollback where the bytes ask.
    void feed(const char* bytes, qsizetype length);
    // Every byte for libvterm passes here, through the host guard.
    void write(const char* bytes, qsizetype length);
    // The surface's own sequences, through the host guard.
    void writeOwn(const QByteArray& bytes);
    void writeToTerminal(const char* bytes, qsizetype length);
    // After a resize: the cursor on the screen, scrolling regions that fit.
    void boundStateAfterResize(bool narrower);
    // Bytes at the end that start a sequence still unfinished.
    static qsizetype unfinishedTail(const char* bytes, qsizetype length);
    void flushDamage();
    void damageAll();
    // Emits what an operation collected beyond the damage: cursor, output.
    void finishOperation();
    void applyDefaultColors();

    VTerm* fTerm = nullptr;
    VTermState* fState = nullptr;
    VTermScreen* fScreen = nullptr;
    int fRows = 1;
    int fColumns = 2;
    TTerminalScrollback fScrollback{ScrollbackLimit};
    bool fResizing = false;
    QByteArray fOutput;
    QRect fPendingDamage;
    QByteArray fHeld; // the unfinished end of the last batch
    TTerminalHostGuard fHostGuard;
    VTermPos fCursor{0, 0};
    bool fCursorMoved = false;
    bool fCursorVisible = true;
    bool fCursorBlink = true;
    int fCursorShape = VTERM_PROP_CURSORSHAPE_BLOCK;
    bool fAlternateScreen = false;
    int fMouseMode = VTERM_PROP_MOUSE_NONE;
    QString fTitle;
    QRgb fDefaultForeground = 0xFFFFFFFFu;
    QRgb fDefaultBackground = 0xFF000000u;
};
