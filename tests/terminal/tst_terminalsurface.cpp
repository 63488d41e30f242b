// The terminal surface on libvterm and its scrollback: the scrollback's
// push, pop, join and split rules (with continued lines, which only a
// reflowing libvterm produces live), the surface's cap, Windows-Host
// resizes, the title's bound and pieces, pasting, resetting the modes,
// damage and output once per operation, text of a range, colours, keys
// and the mouse; and Host output libvterm would hang on or overrun, which
// must never reach it as it is.

#include "terminal/terminalhostguard.h"
#include "terminal/terminalsurface.h"

#include "hangwatchdog.h"

#include <QSignalSpy>
#include <QtTest>

#include <cstring>

namespace {

VTermScreenCell cellOf(uint32_t codePoint, int width = 1)
{
    VTermScreenCell cell;
    std::memset(static_cast<void*>(&cell), 0, sizeof cell);
    cell.chars[0] = codePoint;
    cell.width = char(width);
    return cell;
}

// Cells of `text` (a double-width character takes its right half after
// it), then empty cells up to `columns`.
QList<VTermScreenCell> cellsOf(const QString& text, int columns, const QSet<char32_t>& wide = {})
{
    QList<VTermScreenCell> cells;
    for (const char32_t c : text.toUcs4()) {
        if (wide.contains(c)) {
            cells.append(cellOf(c, 2));
            cells.append(cellOf(TTerminalScrollback::RightHalf));
        } else {
            cells.append(cellOf(c));
        }
    }
    while (cells.size() < columns)
        cells.append(cellOf(0));
    return cells;
}

QString textOf(const VTermScreenCell* cells, int count)
{
    QString text;
    for (int i = 0; i < count; ++i) {
        if (cells[i].chars[0] == 0)
            text.append(QLatin1Char('.'));
        else if (cells[i].chars[0] != TTerminalScrollback::RightHalf)
            text.append(QString::fromUcs4(reinterpret_cast<const char32_t*>(&cells[i].chars[0]), 1));
    }
    return text;
}

QString textOf(const QList<VTermScreenCell>& cells)
{
    return textOf(cells.constData(), int(cells.size()));
}

VTermColor rgb(uint8_t r, uint8_t g, uint8_t b, uint8_t flags)
{
    VTermColor color;
    vterm_color_rgb(&color, r, g, b);
    color.type |= flags;
    return color;
}

// Every signal of a surface, counted.
struct Signals
{
    explicit Signals(TTerminalSurface& surface)
        : damaged(&surface, &TTerminalSurface::damaged)
        , scrollback(&surface, &TTerminalSurface::scrollbackChanged)
        , cursor(&surface, &TTerminalSurface::cursorMoved)
        , properties(&surface, &TTerminalSurface::propertiesChanged)
        , bell(&surface, &TTerminalSurface::bell)
        , output(&surface, &TTerminalSurface::outputReady)
    {
    }
    int total() const
    {
        return int(damaged.size() + scrollback.size() + cursor.size() + properties.size() + bell.size() +
                   output.size());
    }
    QByteArray allOutput() const
    {
        QByteArray all;
        for (const QList<QVariant>& args : output)
            all += args.at(0).toByteArray();
        return all;
    }
    QSignalSpy damaged;
    QSignalSpy scrollback;
    QSignalSpy cursor;
    QSignalSpy properties;
    QSignalSpy bell;
    QSignalSpy output;
};

// A libvterm of one row, as the surface sets it up, that prints a letter
// and then a code point at the row's start.
class LibvtermProbe
{
public:
    struct Printed
    {
        bool joined = false; // the code point joined the letter's cell
        int column = 0;      // where the cursor stands after it
    };

    LibvtermProbe() : fTerm(vterm_new(1, 8))
    {
        vterm_set_utf8(fTerm, 1);
        fScreen = vterm_obtain_screen(fTerm);
        vterm_screen_reset(fScreen, 1);
        fState = vterm_obtain_state(fTerm);
    }
    ~LibvtermProbe() { vterm_free(fTerm); }
    LibvtermProbe(const LibvtermProbe&) = delete;
    LibvtermProbe& operator=(const LibvtermProbe&) = delete;

    Printed afterLetter(char32_t codePoint)
    {
        const QByteArray bytes = "\r\x1b[KA" + QString::fromUcs4(&codePoint, 1).toUtf8();
        vterm_input_write(fTerm, bytes.constData(), size_t(bytes.size()));
        VTermScreenCell cell;
        vterm_screen_get_cell(fScreen, VTermPos{0, 0}, &cell);
        VTermPos at;
        vterm_state_get_cursorpos(fState, &at);
        return Printed{cell.chars[1] != 0, at.col};
    }

private:
    VTerm* fTerm;
    VTermScreen* fScreen = nullptr;
    VTermState* fState = nullptr;
};

// One step of a terminal's life: Host bytes, a resize, or the modes reset.
struct Step
{
    enum Kind { Host, Resize, Reset } kind = Host;
    QByteArray bytes;
    int rows = 0;
    int columns = 0;
};
using Steps = QList<Step>;

Step host(const QByteArray& bytes)
{
    return Step{Step::Host, bytes, 0, 0};
}

Step resized(int rows, int columns)
{
    return Step{Step::Resize, {}, rows, columns};
}

Step modesReset()
{
    return Step{Step::Reset, {}, 0, 0};
}

void run(TTerminalSurface& surface, const Steps& steps)
{
    for (const Step& step : steps) {
        if (step.kind == Step::Host)
            surface.dataFromHost(step.bytes);
        else if (step.kind == Step::Resize)
            surface.resize(step.rows, step.columns);
        else
            surface.resetModes();
    }
}

bool onScreen(const TTerminalSurface& surface)
{
    const VTermPos at = surface.cursorPosition();
    return at.row >= 0 && at.row < surface.rows() && at.col >= 0 && at.col < surface.columns();
}

// What a guard hands on, a piece at a time.
struct Pieces : TTerminalHostGuard::Sink
{
    void toTerminal(const char* bytes, qsizetype length) override { pieces.append(QByteArray(bytes, length)); }
    void toHost(const char* bytes, qsizetype length) override { answers.append(bytes, length); }
    QByteArray all() const { return pieces.join(); }
    QList<QByteArray> pieces;
    QByteArray answers;
};

QByteArray numberedLines(int first, int count)
{
    QByteArray bytes;
    for (int i = first; i < first + count; ++i)
        bytes += "line " + QByteArray::number(i) + "\r\n";
    return bytes;
}

} // namespace

Q_DECLARE_METATYPE(Steps)

class TstTerminalSurface : public QObject
{
    Q_OBJECT

private slots:
    // The scrollback on its own
    void popJoinsAndSplits();
    void popCutsBeforeDoubleWidthHalf();
    void popJoinDropsTrailingBlanks();
    void popNothing();
    void popOneColumnScreen();
    void pushKeepsLimit();
    void splitKeepsLimit();

    // The surface
    void sizeClamped();
    void scrollbackCap();
    void windowsHostResize_data();
    void windowsHostResize();
    void shrinkingKeepsCursorOnScreen();
    void taller();
    void title();
    void titleInPieces();
    void paste_data();
    void paste();
    void resetModes();
    void focusSendsNothing();
    void emptyDataEmitsNothing();
    void damageOncePerBatch();
    void answersOncePerOperation();
    void eraseScrollback_data();
    void eraseScrollback();
    void textOfRange();
    void cellsAndDoubleWidth();
    void palette();
    void defaultColors();
    void keysAndMouse();
    void hostOutputLibvtermCannotTake_data();
    void hostOutputLibvtermCannotTake();
    void repetition_data();
    void repetition();
    void marksOneAtATime();
    void marksAcrossResets();
    void stateAfterResize_data();
    void stateAfterResize();
    void wideMarks_data();
    void wideMarks();
    void largeWrites_data();
    void largeWrites();
    void statusRequests_data();
    void statusRequests();
    void guardHandsOn_data();
    void guardHandsOn();
    void guardHandsOnInPieces_data();
    void guardHandsOnInPieces();
    void everyCharacterRepeatedHasWidth();
    void everyCharacterJoinedIsKnown();
};

void TstTerminalSurface::popJoinsAndSplits()
{
    TTerminalScrollback scrollback;
    const QList<VTermScreenCell> first = cellsOf(QString(60, QLatin1Char('a')), 60);
    const QList<VTermScreenCell> second = cellsOf(QString(40, QLatin1Char('b')) + QString(20, QLatin1Char('c')), 60);
    scrollback.push(first.constData(), 60, false);
    scrollback.push(second.constData(), 60, true);

    const VTermColor fg = rgb(1, 2, 3, VTERM_COLOR_DEFAULT_FG);
    const VTermColor bg = rgb(4, 5, 6, VTERM_COLOR_DEFAULT_BG);
    VTermScreenCell row[50];
    int dropped = -1;
    QCOMPARE(scrollback.pop(50, row, fg, bg, dropped), 2);
    QCOMPARE(dropped, 0);
    // 120 cells joined, then 50 + 50 + 20: the last piece comes back.
    QCOMPARE(scrollback.count(), 2);
    QCOMPARE(textOf(scrollback.line(0).cells), QString(50, QLatin1Char('a')));
    QVERIFY(!scrollback.line(0).continuation);
    QCOMPARE(textOf(scrollback.line(1).cells), QString(10, QLatin1Char('a')) + QString(40, QLatin1Char('b')));
    QVERIFY(scrollback.line(1).continuation);
    QCOMPARE(textOf(row, 50), QString(20, QLatin1Char('c')) + QString(30, QLatin1Char('.')));
    QCOMPARE(int(row[20].width), 1);
    QVERIFY(vterm_color_is_equal(&row[49].fg, &fg));
    QVERIFY(vterm_color_is_equal(&row[49].bg, &bg));

    // The next pop gives the continued piece back as a continuation...
    QCOMPARE(scrollback.pop(50, row, fg, bg, dropped), 2);
    QCOMPARE(textOf(row, 50), QString(10, QLatin1Char('a')) + QString(40, QLatin1Char('b')));
    // ...and the first piece as an ordinary row.
    QCOMPARE(scrollback.pop(50, row, fg, bg, dropped), 1);
    QVERIFY(scrollback.isEmpty());
}


void TstTerminalSurface::popCutsBeforeDoubleWidthHalf()
{
    const char32_t wide = 0x4E2D;
    TTerminalScrollback scrollback;
    // 9 narrow cells, then the wide character on cells 9 and 10, then 4 more.
    const QList<VTermScreenCell> line = cellsOf(QString(9, QLatin1Char('a')) + QString::fromUcs4(&wide, 1) +
                                                    QStringLiteral("bcde"),
                                                15, {wide});
    scrollback.push(line.constData(), int(line.size()), false);
    VTermScreenCell row[10];
    int dropped = 0;
    const VTermColor fg = rgb(0, 0, 0, VTERM_COLOR_DEFAULT_FG);
    const VTermColor bg = rgb(0, 0, 0, VTERM_COLOR_DEFAULT_BG);
    QCOMPARE(scrollback.pop(10, row, fg, bg, dropped), 2);
    QCOMPARE(scrollback.count(), 1);
    QCOMPARE(scrollback.line(0).cells.size(), 9); // ends one cell early
    QCOMPARE(textOf(row, 10), QString::fromUcs4(&wide, 1) + QStringLiteral("bcde...."));
    QCOMPARE(int(row[0].width), 2);
    QVERIFY(TTerminalScrollback::isRightHalf(row[1]));
}

void TstTerminalSurface::popJoinDropsTrailingBlanks()
{
    TTerminalScrollback scrollback;
    const QList<VTermScreenCell> first = cellsOf(QStringLiteral("ab"), 10);
    const QList<VTermScreenCell> second = cellsOf(QStringLiteral("cd"), 10);
    scrollback.push(first.constData(), 10, false);
    scrollback.push(second.constData(), 10, true);
    VTermScreenCell row[20];
    int dropped = 0;
    const VTermColor fg = rgb(0, 0, 0, VTERM_COLOR_DEFAULT_FG);
    const VTermColor bg = rgb(0, 0, 0, VTERM_COLOR_DEFAULT_BG);
    // Joined without the blanks between: nothing is left above, so an
    // ordinary row.
    QCOMPARE(scrollback.pop(20, row, fg, bg, dropped), 1);
    QCOMPARE(textOf(row, 20), QStringLiteral("abcd................"));
    QVERIFY(scrollback.isEmpty());
}

void TstTerminalSurface::popNothing()
{
    TTerminalScrollback scrollback;
    VTermScreenCell row[4];
    int dropped = 7;
    const VTermColor color = rgb(0, 0, 0, 0);
    QCOMPARE(scrollback.pop(4, row, color, color, dropped), 0);
    QCOMPARE(dropped, 0);
    const QList<VTermScreenCell> line = cellsOf(QStringLiteral("ab"), 4);
    scrollback.push(line.constData(), 4, false);
    QCOMPARE(scrollback.pop(0, row, color, color, dropped), 0);
    QCOMPARE(scrollback.count(), 1);
    QCOMPARE(scrollback.push(line.constData(), 0, false), 0);
    QCOMPARE(scrollback.count(), 1);
}

void TstTerminalSurface::popOneColumnScreen()
{
    // A double-width character cannot move to the next piece of a one-column
    // screen: it is cut there rather than looping.
    const char32_t wide = 0x4E2D;
    TTerminalScrollback scrollback;
    const QList<VTermScreenCell> line = cellsOf(QString::fromUcs4(&wide, 1) + QStringLiteral("x"), 3, {wide});
    scrollback.push(line.constData(), 3, false);
    VTermScreenCell row[1];
    int dropped = 0;
    const VTermColor color = rgb(0, 0, 0, 0);
    QCOMPARE(scrollback.pop(1, row, color, color, dropped), 2);
    QCOMPARE(textOf(row, 1), QStringLiteral("x"));
    QCOMPARE(scrollback.count(), 2);
}

void TstTerminalSurface::pushKeepsLimit()
{
    TTerminalScrollback scrollback(3);
    const QList<VTermScreenCell> line = cellsOf(QStringLiteral("a"), 4);
    QCOMPARE(scrollback.push(line.constData(), 4, false), 0);
    QCOMPARE(scrollback.push(line.constData(), 4, false), 0);
    QCOMPARE(scrollback.push(line.constData(), 4, false), 0);
    const QList<VTermScreenCell> newest = cellsOf(QStringLiteral("z"), 4);
    QCOMPARE(scrollback.push(newest.constData(), 4, false), 1);
    QCOMPARE(scrollback.count(), 3);
    QCOMPARE(textOf(scrollback.line(2).cells), QStringLiteral("z..."));
}

void TstTerminalSurface::splitKeepsLimit()
{
    TTerminalScrollback scrollback(3);
    const QList<VTermScreenCell> short1 = cellsOf(QStringLiteral("1"), 2);
    const QList<VTermScreenCell> wide = cellsOf(QStringLiteral("abcdefghij"), 10);
    scrollback.push(short1.constData(), 2, false);
    scrollback.push(short1.constData(), 2, false);
    scrollback.push(wide.constData(), 10, false);
    VTermScreenCell row[2];
    int dropped = 0;
    const VTermColor color = rgb(0, 0, 0, 0);
    // Five pieces of two: four stay, and with the two short lines that is
    // three over the limit.
    QCOMPARE(scrollback.pop(2, row, color, color, dropped), 2);
    QCOMPARE(textOf(row, 2), QStringLiteral("ij"));
    QCOMPARE(dropped, 3);
    QCOMPARE(scrollback.count(), 3);
    QCOMPARE(textOf(scrollback.line(0).cells), QStringLiteral("cd"));
}

void TstTerminalSurface::sizeClamped()
{
    TTerminalSurface surface(0, 1);
    QCOMPARE(surface.rows(), 1);
    QCOMPARE(surface.columns(), 2);
    Signals spies(surface);
    surface.resize(1, 2);
    surface.resize(-4, 0);
    QCOMPARE(spies.total(), 0);
    surface.resize(24, 80);
    QCOMPARE(surface.rows(), 24);
    QCOMPARE(surface.columns(), 80);
    QCOMPARE(spies.damaged.size(), 1);
    QCOMPARE(spies.damaged.at(0).at(0).toRect(), QRect(0, 0, 80, 24));
}

void TstTerminalSurface::scrollbackCap()
{
    TTerminalSurface surface(24, 80);
    QCOMPARE(TTerminalSurface::ScrollbackLimit, 5000);
    // The first line goes up once 24 more have been written below it.
    surface.dataFromHost(numberedLines(0, 5000 + 23));
    QCOMPARE(surface.scrollbackCount(), 5000);
    VTermScreenCell cell;
    QCOMPARE(surface.text(0, 0, 0, 79), QStringLiteral("line 0"));

    Signals spies(surface);
    surface.dataFromHost(numberedLines(5023, 3));
    QCOMPARE(surface.scrollbackCount(), 5000);
    QCOMPARE(spies.scrollback.size(), 3);
    for (const QList<QVariant>& args : spies.scrollback)
        QCOMPARE(args.at(0).toInt(), 1);
    QCOMPARE(surface.text(0, 0, 0, 79), QStringLiteral("line 3"));
    QVERIFY(surface.cell(4999, 0, cell));
    QCOMPARE(surface.text(4999, 0, 4999, 79), QStringLiteral("line 5002"));
}

void TstTerminalSurface::windowsHostResize_data()
{
    QTest::addColumn<bool>("windowsHost");
    QTest::newRow("Windows Host") << true;
    QTest::newRow("other Host") << false;
}

void TstTerminalSurface::windowsHostResize()
{
    QFETCH(bool, windowsHost);
    TTerminalSurface surface(24, 80);
    surface.windowsHost = windowsHost;
    surface.dataFromHost(numberedLines(0, 23) + "line 23");
    QCOMPARE(surface.scrollbackCount(), 0);
    surface.resize(10, 80);
    // The cursor stays on the screen: the lines above it go up, or go.
    QCOMPARE(surface.scrollbackCount(), windowsHost ? 0 : 14);
    QCOMPARE(surface.text(surface.scrollbackCount() + 9, 0, surface.scrollbackCount() + 9, 79),
             QStringLiteral("line 23"));
    if (!windowsHost)
        QCOMPARE(surface.text(0, 0, 0, 79), QStringLiteral("line 0"));

    // Outside a resize the Windows flag changes nothing.
    surface.dataFromHost("\r\n" + numberedLines(100, 2));
    QVERIFY(surface.scrollbackCount() >= (windowsHost ? 2 : 16));
}

// libvterm moves the cursor up with the lines a shrinking screen pushes off
// its top; one that stood above them stays on the first row.
void TstTerminalSurface::shrinkingKeepsCursorOnScreen()
{
    TTerminalSurface surface(6, 20);
    surface.dataFromHost("\r\n\r\n\r\n\r\n\r\nbottom\x1b[H\xe4\xb8");
    surface.resize(4, 20);
    QCOMPARE(surface.cursorPosition().row, 0);
    QCOMPARE(surface.cursorPosition().col, 0);
    // A character under way when the screen shrank is still finished.
    surface.dataFromHost("\x80x");
    const int top = surface.scrollbackCount();
    QCOMPARE(surface.text(top, 0, top + 3, 19), QString::fromUtf8("\xe4\xb8\x80x\n\n\nbottom"));
}

void TstTerminalSurface::taller()
{
    TTerminalSurface surface(10, 20);
    surface.dataFromHost(numberedLines(0, 15) + "end");
    QCOMPARE(surface.scrollbackCount(), 6);
    Signals spies(surface);
    surface.resize(16, 20);
    // The lines come back from the scrollback, the newest first.
    QCOMPARE(surface.scrollbackCount(), 0);
    QCOMPARE(surface.text(0, 0, 0, 19), QStringLiteral("line 0"));
    QCOMPARE(surface.text(15, 0, 15, 19), QStringLiteral("end"));
    QVERIFY(!spies.scrollback.isEmpty());
    QCOMPARE(spies.scrollback.last().at(0).toInt(), 0);
    QCOMPARE(spies.damaged.size(), 1);
    QCOMPARE(spies.damaged.at(0).at(0).toRect(), QRect(0, 0, 20, 16));
}

void TstTerminalSurface::title()
{
    TTerminalSurface surface(24, 80);
    Signals spies(surface);
    surface.dataFromHost("\x1b]2;" + QByteArray(3000, 'T') + "\x07");
    QCOMPARE(surface.title(), QString(1024, QLatin1Char('T')));
    QCOMPARE(spies.properties.size(), 1);

    // A cut through a character leaves the whole characters before it.
    surface.dataFromHost("\x1b]0;" + QByteArray(1023, 'a') + "\xc3\xa9" + "\x1b\\");
    QCOMPARE(surface.title(), QString(1023, QLatin1Char('a')));

    surface.dataFromHost("\x1b]2;caf\xc3\xa9\x07");
    QCOMPARE(surface.title(), QString::fromUtf8("caf\xc3\xa9"));
}

void TstTerminalSurface::titleInPieces()
{
    TTerminalSurface surface(24, 80);
    surface.dataFromHost("before ");
    Signals spies(surface);
    const QByteArray sequence = "\x1b]2;a title in pieces\x07" "after";
    for (qsizetype at = 0; at < sequence.size(); at += 3) {
        surface.dataFromHost(sequence.mid(at, 3));
        const bool done = at + 3 >= sequence.indexOf('\x07') + 1;
        QCOMPARE(spies.properties.size(), done ? 1 : 0);
    }
    QCOMPARE(surface.title(), QStringLiteral("a title in pieces"));
    QCOMPARE(surface.text(0, 0, 0, 79), QStringLiteral("before after"));
}

void TstTerminalSurface::paste_data()
{
    QTest::addColumn<bool>("bracketed");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("plain") << false << QByteArray("a\rb\rc");
    QTest::newRow("bracketed") << true << QByteArray("\x1b[200~a\rb\rc\x1b[201~");
}

void TstTerminalSurface::paste()
{
    QFETCH(bool, bracketed);
    QFETCH(QByteArray, expected);
    TTerminalSurface surface(24, 80);
    if (bracketed)
        surface.dataFromHost("\x1b[?2004h");
    Signals spies(surface);
    surface.paste(QStringLiteral("a\r\nb\nc"));
    QCOMPARE(spies.output.size(), 1);
    QCOMPARE(spies.allOutput(), expected);
}

void TstTerminalSurface::resetModes()
{
    TTerminalSurface surface(24, 80);
    surface.dataFromHost("primary text");
    surface.dataFromHost("\x1b[?1049h\x1b[?1002h\x1b[?1006h\x1b[?2004h\x1b[?1004h\x1b[4hfull-screen program");
    QVERIFY(surface.alternateScreen());
    QCOMPARE(surface.mouseMode(), 2);

    Signals spies(surface);
    surface.resetModes();
    // The primary screen is back before the soft reset.
    QVERIFY(!surface.alternateScreen());
    QCOMPARE(surface.mouseMode(), 0);
    QCOMPARE(surface.text(0, 0, 0, 79), QStringLiteral("primary text"));
    QCOMPARE(spies.damaged.size(), 1);
    QCOMPARE(spies.output.size(), 0);

    // Bracketed paste, mouse reporting and insert mode are off.
    surface.paste(QStringLiteral("x"));
    surface.mouseButton(1, true, VTERM_MOD_NONE);
    QCOMPARE(spies.allOutput(), QByteArray("x"));
    surface.dataFromHost("\rAB");
    QCOMPARE(surface.text(0, 0, 0, 79), QStringLiteral("ABimary text"));

    // Without the alternate screen it is the same reset.
    surface.resetModes();
    QVERIFY(!surface.alternateScreen());
}

void TstTerminalSurface::focusSendsNothing()
{
    TTerminalSurface surface(24, 80);
    surface.dataFromHost("\x1b[?1004h");
    Signals spies(surface);
    surface.focusIn();
    surface.focusOut();
    QCOMPARE(spies.total(), 0);
}

void TstTerminalSurface::emptyDataEmitsNothing()
{
    TTerminalSurface surface(24, 80);
    Signals spies(surface);
    surface.dataFromHost(QByteArray());
    QCOMPARE(spies.total(), 0);
}

void TstTerminalSurface::damageOncePerBatch()
{
    TTerminalSurface surface(24, 80);
    surface.dataFromHost("x");
    Signals spies(surface);
    surface.dataFromHost(numberedLines(0, 100) + "\x1b[31mred\x1b[0m\x07");
    QCOMPARE(spies.damaged.size(), 1);
    QCOMPARE(spies.damaged.at(0).at(0).toRect(), QRect(0, 0, 80, 24));
    QCOMPARE(spies.cursor.size(), 1);
    QCOMPARE(spies.bell.size(), 1);
    QCOMPARE(spies.scrollback.size(), 100 - 23);

    spies.damaged.clear();
    surface.dataFromHost("\x1b[5;10Hq");
    QCOMPARE(spies.damaged.size(), 1);
    QCOMPARE(spies.damaged.at(0).at(0).toRect(), QRect(9, 4, 1, 1));
    QCOMPARE(surface.cursorPosition().row, 4);
    QCOMPARE(surface.cursorPosition().col, 10);
}

void TstTerminalSurface::answersOncePerOperation()
{
    TTerminalSurface surface(24, 80);
    Signals spies(surface);
    // Device attributes and two cursor reports: one handing out.
    surface.dataFromHost("\x1b[c\x1b[6n\x1b[3;4H\x1b[6n");
    QCOMPARE(spies.output.size(), 1);
    const QByteArray output = spies.allOutput();
    QVERIFY(output.startsWith("\x1b[?"));
    QVERIFY(output.contains("\x1b[1;1R"));
    QVERIFY(output.endsWith("\x1b[3;4R"));
}

void TstTerminalSurface::eraseScrollback_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::newRow("whole") << QList<QByteArray>{"\x1b[H\x1b[2J\x1b[3J"};
    QTest::newRow("split") << QList<QByteArray>{"\x1b[H\x1b[2J\x1b[3", "J"};
    QTest::newRow("split after ESC") << QList<QByteArray>{"\x1b", "[3J"};
}

void TstTerminalSurface::eraseScrollback()
{
    QFETCH(QList<QByteArray>, pieces);
    TTerminalSurface surface(5, 20);
    surface.dataFromHost(numberedLines(0, 30));
    QVERIFY(surface.scrollbackCount() > 0);
    Signals spies(surface);
    for (const QByteArray& piece : pieces)
        surface.dataFromHost(piece);
    QCOMPARE(surface.scrollbackCount(), 0);
    QCOMPARE(spies.scrollback.size(), 1);
    QCOMPARE(spies.scrollback.at(0).at(0).toInt(), 0);
    // Lines pushed after the erase are kept.
    surface.dataFromHost(numberedLines(100, 10));
    QVERIFY(surface.scrollbackCount() > 0);
    QCOMPARE(surface.text(surface.scrollbackCount() - 1, 0, surface.scrollbackCount() - 1, 19),
             QStringLiteral("line 105"));
}

void TstTerminalSurface::textOfRange()
{
    TTerminalSurface surface(4, 10);
    surface.dataFromHost("ab\r\nc");
    QCOMPARE(surface.text(0, 0, 1, 9), QStringLiteral("ab\nc"));
    QCOMPARE(surface.text(0, 1, 1, 0), QStringLiteral("b\nc"));
    QCOMPARE(surface.text(1, 5, 1, 2), QString());
    QCOMPARE(surface.text(-3, -1, 100, 100), QStringLiteral("ab\nc\n\n"));
    QCOMPARE(surface.text(3, 0, 2, 0), QString());
    surface.dataFromHost("\x1b[1;5Hx");
    QCOMPARE(surface.text(0, 0, 0, 9), QStringLiteral("ab  x"));
}

void TstTerminalSurface::cellsAndDoubleWidth()
{
    TTerminalSurface surface(4, 10);
    surface.dataFromHost("a\xe4\xb8\xad" "b\xcc\x81");
    VTermScreenCell cell;
    QVERIFY(surface.cell(0, 1, cell));
    QCOMPARE(TTerminalSurface::cellText(cell), QString::fromUtf8("\xe4\xb8\xad"));
    QCOMPARE(int(cell.width), 2);
    QVERIFY(surface.cell(0, 2, cell));
    QCOMPARE(TTerminalSurface::cellText(cell), QString());
    QVERIFY(surface.cell(0, 3, cell));
    QCOMPARE(TTerminalSurface::cellText(cell), QString::fromUtf8("b\xcc\x81"));
    QCOMPARE(surface.text(0, 0, 0, 9), QString::fromUtf8("a\xe4\xb8\xad" "b\xcc\x81"));
    QVERIFY(!surface.cell(0, 10, cell));
    QVERIFY(!surface.cell(4, 0, cell));
    QVERIFY(!surface.cell(-1, 0, cell));
    QVERIFY(!surface.cell(0, -1, cell));
}

void TstTerminalSurface::palette()
{
    TTerminalSurface surface(4, 10);
    VTermColor red;
    vterm_color_indexed(&red, 1);
    VTermColor cube;
    vterm_color_indexed(&cube, 200);
    const QRgb before = surface.toRgb(red);
    const QRgb cubeBefore = surface.toRgb(cube);
    QCOMPARE(qAlpha(before), 255);
    surface.setPaletteColor(256, 0x123456);
    surface.setPaletteColor(-1, 0x123456);
    QCOMPARE(surface.toRgb(red), before);
    QCOMPARE(surface.toRgb(cube), cubeBefore);
    surface.setPaletteColor(1, 0xAA123456);
    QCOMPARE(surface.toRgb(red), qRgb(0x12, 0x34, 0x56));

    // A coloured cell reads through the palette.
    surface.dataFromHost("\x1b[31mR");
    VTermScreenCell cell;
    QVERIFY(surface.cell(0, 0, cell));
    QCOMPARE(surface.toRgb(cell.fg), qRgb(0x12, 0x34, 0x56));
}

void TstTerminalSurface::defaultColors()
{
    TTerminalSurface surface(4, 10);
    QCOMPARE(surface.defaultForeground(), qRgb(255, 255, 255));
    QCOMPARE(surface.defaultBackground(), qRgb(0, 0, 0));
    surface.dataFromHost("d");
    Signals spies(surface);
    surface.setDefaultColors(0x00102030, 0xFFF0E0D0);
    QCOMPARE(spies.damaged.size(), 1);
    QCOMPARE(spies.damaged.at(0).at(0).toRect(), QRect(0, 0, 10, 4));
    // Cells written before and after in the default colours read the new ones.
    surface.dataFromHost("e");
    VTermScreenCell cell;
    for (int column = 0; column < 2; ++column) {
        QVERIFY(surface.cell(0, column, cell));
        QCOMPARE(surface.toRgb(cell.fg), qRgb(0x10, 0x20, 0x30));
        QCOMPARE(surface.toRgb(cell.bg), qRgb(0xF0, 0xE0, 0xD0));
    }
    // An empty cell of the screen too.
    QVERIFY(surface.cell(3, 9, cell));
    QCOMPARE(surface.toRgb(cell.bg), qRgb(0xF0, 0xE0, 0xD0));
}

void TstTerminalSurface::keysAndMouse()
{
    TTerminalSurface surface(24, 80);
    Signals spies(surface);
    surface.keyPress(VTERM_KEY_UP, VTERM_MOD_NONE);
    surface.keyUnichar('c', VTERM_MOD_CTRL);
    surface.sendText(QString::fromUtf8("h\xc3\xa9"));
    QCOMPARE(spies.output.size(), 3);
    QCOMPARE(spies.allOutput(), QByteArray("\x1b[A\x03h\xc3\xa9"));

    // Mouse reporting only once the Host asked; SGR encoding, 1-based.
    spies.output.clear();
    surface.mouseButton(1, true, VTERM_MOD_NONE);
    QCOMPARE(spies.output.size(), 0);
    surface.mouseButton(1, false, VTERM_MOD_NONE);
    surface.dataFromHost("\x1b[?1000h\x1b[?1006h");
    QCOMPARE(surface.mouseMode(), 1);
    surface.mouseMove(2, 3, VTERM_MOD_NONE);
    surface.mouseButton(1, true, VTERM_MOD_NONE);
    surface.mouseButton(1, false, VTERM_MOD_NONE);
    surface.mouseButton(4, true, VTERM_MOD_NONE);
    QCOMPARE(spies.allOutput(), QByteArray("\x1b[<0;4;3M\x1b[<0;4;3m\x1b[<64;4;3M"));

    // Off again: nothing more, whatever libvterm remembers.
    surface.dataFromHost("\x1b[?1000l");
    spies.output.clear();
    surface.mouseButton(3, true, VTERM_MOD_NONE);
    surface.mouseButton(5, true, VTERM_MOD_NONE);
    QCOMPARE(spies.output.size(), 0);
}

void TstTerminalSurface::hostOutputLibvtermCannotTake_data()
{
    // Bytes from the Host, one write each.
    QTest::addColumn<QList<QByteArray>>("pieces");
    // The first screen row afterwards.
    QTest::addColumn<QString>("row");

    // A C1 control as a character would step the cursor back off the screen,
    // where the erase after it writes outside libvterm's memory.
    const QString replaced(1, QChar(0xFFFD));
    QTest::newRow("a C1 control as a character") << QList<QByteArray>{"\xc2\x85\x1b[K"} << replaced;
    QTest::newRow("a C1 control split between writes") << QList<QByteArray>{"\xc2", "\x85\x1b[K"} << replaced;
    QTest::newRow("a C1 control, then a repetition")
        << QList<QByteArray>{"x\xc2\x85\x1b[3b"} << "x" + replaced.repeated(4);
    // 16 separators overflow libvterm's 16 arguments: the sequence is
    // cancelled, and the rest of it left out.
    const QByteArray separators(16, ';');
    QTest::newRow("16 separators") << QList<QByteArray>{"x\x1b[" + separators + "1my"} << "xy";
    QTest::newRow("16 colons, split between writes")
        << QList<QByteArray>{"x\x1b[" + QByteArray(70, '0') + QByteArray(10, ':'), QByteArray(6, ':') + "1;2my"}
        << "xy";
    QTest::newRow("a control inside the rest still acts")
        << QList<QByteArray>{"x\x1b[" + separators + "1\r2my"} << "y";
    QTest::newRow("15 separators are fine") << QList<QByteArray>{"x\x1b[" + QByteArray(15, ';') + "1my"} << "xy";

    // A character cut in one of libvterm's decoders and finished in another
    // (a run that starts below 0x80 is decoded apart from one that starts
    // above): a lone mark of no width to repeat, a double-width character
    // at the row's end, a C1 control whose erase writes outside the screen.
    QTest::newRow("a lead cut by a control, finished after a character")
        << QList<QByteArray>{"\xcc\ra\xc3\xa9\r\x81\x1b[b"} << replaced + replaced;
    QTest::newRow("a lead of a wide character cut, finished at the row's end")
        << QList<QByteArray>{"\xe4\ra\xc3\xa9\r\xb8\x80\x1b[20G\x1b[b"}
        << replaced + replaced + QString(17, QLatin1Char(' ')) + replaced;
    QTest::newRow("a lead cut, finished as a C1 control, then an erase")
        << QList<QByteArray>{"\xc2\ra\xc3\xa9\r\x85", "\x1b[K"} << replaced;
    QTest::newRow("a lead cut by an escape sequence")
        << QList<QByteArray>{"\xe4\xb8\x1b[1mx\x80"} << replaced + "x" + replaced;
    QTest::newRow("a character in three writes") << QList<QByteArray>{"\xe4", "\xb8", "\x80x"} << "\u4e00x";
    QTest::newRow("a lead cut by a write, then ASCII") << QList<QByteArray>{"\xe4\xb8", "x"} << replaced + "x";
    QTest::newRow("a single shift before a character")
        << QList<QByteArray>{"\x1bN\xc3\xa9\x1bO\xcc\x81\x1b[b"} << QString::fromUtf8("\xc3\xa9\xcc\x81");
}

// Output that would crash libvterm (or hang it, for the repetition): the
// sequence or character is cancelled or replaced, and what follows it is
// shown as usual.
void TstTerminalSurface::hostOutputLibvtermCannotTake()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(QString, row);

    TTerminalSurface surface(3, 20);
    xvmtest::HangWatchdog watchdog("the terminal surface", 20000);
    for (const QByteArray& piece : pieces)
        surface.dataFromHost(piece);
    QCOMPARE(surface.text(0, 0, 0, 19), row);
}

void TstTerminalSurface::repetition_data()
{
    // Bytes from the Host, one write each; a null entry resets the modes.
    QTest::addColumn<QList<QByteArray>>("pieces");
    // The first screen row afterwards.
    QTest::addColumn<QString>("row");

    // libvterm would loop for ever on these: nothing to repeat.
    const QByteArray longArgument = "\x1b[" + QByteArray(70, '0');
    QTest::newRow("nothing printed yet") << QList<QByteArray>{"\x1b[3b"} << "";
    QTest::newRow("nothing printed yet, no parameter") << QList<QByteArray>{"\x1b[b"} << "";
    QTest::newRow("nothing printed yet, parameter 0") << QList<QByteArray>{"\x1b[0b"} << "";
    QTest::newRow("nothing printed yet, huge parameter") << QList<QByteArray>{"\x1b[99999999999999999999b"} << "";
    QTest::newRow("nothing printed yet, split after ESC [") << QList<QByteArray>{"\x1b[", "3b"} << "";
    QTest::newRow("nothing printed yet, split inside a long parameter")
        << QList<QByteArray>{longArgument, "3b"} << "";
    QTest::newRow("nothing printed yet, DEL and a control inside")
        << QList<QByteArray>{QByteArray("\x1b[3\x7f\x00\rb", 7)} << "";
    QTest::newRow("a lone combining mark") << QList<QByteArray>{"\xcc\x81\x1b[3b"} << "\u0301";
    QTest::newRow("a combining mark after the cursor moved")
        << QList<QByteArray>{"x\x1b[C\xcc\x81\x1b[3b"} << "x \u0301";

    // Its last step would put half a character beyond the row's end.
    QTest::newRow("a double-width character at the row's end")
        << QList<QByteArray>{"\x1b[19G\xe4\xb8\x80\x1b[20G\x1b[b"}
        << QString(18, QLatin1Char(' ')) + QString::fromUtf8("\xe4\xb8\x80");
    QTest::newRow("a character split between writes, then a combining mark")
        << QList<QByteArray>{"x\x1b[C\xe1\x86", "\x86\x1b[3b"} << "x \u1186";
    QTest::newRow("after a reset") << QList<QByteArray>{"x\x1b" "c\x1b[3b"} << "";
    QTest::newRow("after the modes were reset") << QList<QByteArray>{"x", QByteArray(), "\x1b[3b"} << "x";
    QTest::newRow("forms with a private marker or intermediate bytes")
        << QList<QByteArray>{"\x1b[?3b\x1b[>3b\x1b[3 b"} << "";

    // A character to repeat: repeated.
    QTest::newRow("after a character") << QList<QByteArray>{"x\x1b[3b"} << "xxxx";
    QTest::newRow("after a character, no parameter") << QList<QByteArray>{"x\x1b[b"} << "xx";
    QTest::newRow("after a character, up to the row's end")
        << QList<QByteArray>{"x\x1b[99999b"} << QString(20, QLatin1Char('x'));
    QTest::newRow("after a character, split inside a long parameter")
        << QList<QByteArray>{"x" + longArgument, "3b"} << "xxxx";
    QTest::newRow("after a character, DEL inside") << QList<QByteArray>{"x\x1b[3\x7f" "b"} << "xxxx";
    QTest::newRow("after a character and a cursor move") << QList<QByteArray>{"x\x1b[5G\x1b[2b"} << "x   xx";
    QTest::newRow("after a line-drawing character in UTF-8")
        << QList<QByteArray>{"\xe2\x94\x80\x1b[3b"} << QString(4, QChar(0x2500));
    QTest::newRow("after a reset and a character") << QList<QByteArray>{"y\x1b" "cx\x1b[3b"} << "xxxx";
    QTest::newRow("after the modes were reset and a character")
        << QList<QByteArray>{"y", QByteArray(), "\rx\x1b[3b"} << "xxxx";
    // Not a repetition at all: an intermediate byte before the parameter
    // makes the sequence invalid, and the final byte prints.
    QTest::newRow("an invalid sequence") << QList<QByteArray>{"\x1b[ 3b"} << "b";
}

// The Host's bytes come back, whatever they ask: a repetition with no
// character to repeat does nothing, one with a character repeats it.
void TstTerminalSurface::repetition()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(QString, row);

    TTerminalSurface surface(3, 20);
    xvmtest::HangWatchdog watchdog("the terminal surface", 20000);
    for (const QByteArray& piece : pieces) {
        if (piece.isNull())
            surface.resetModes();
        else
            surface.dataFromHost(piece);
    }
    QCOMPARE(surface.text(0, 0, 0, 19), row);
}

// libvterm joins each mark to the cell before it for as long as the cursor
// stays, walking every mark joined so far: marks written one at a time
// would keep it busy for minutes. A cell keeps five of them.
void TstTerminalSurface::marksOneAtATime()
{
    TTerminalSurface surface(3, 20);
    xvmtest::HangWatchdog watchdog("the terminal surface", 20000);
    surface.dataFromHost("e");
    for (int i = 0; i < 200000; ++i)
        surface.dataFromHost(i % 2 ? QByteArray("\xcc\x81") : QByteArray("\x00\xcc\x82", 3));
    VTermScreenCell cell;
    QVERIFY(surface.cell(surface.scrollbackCount(), 0, cell));
    QCOMPARE(TTerminalSurface::cellText(cell), QString::fromUtf8("e\xcc\x82\xcc\x81\xcc\x82\xcc\x81\xcc\x82"));
    surface.dataFromHost("x\xcc\x81");
    QVERIFY(surface.cell(surface.scrollbackCount(), 1, cell));
    QCOMPARE(TTerminalSurface::cellText(cell), QString::fromUtf8("x\xcc\x81"));
}

// libvterm keeps the last glyph and the cursor across a reset of the
// modes, so the marks after it still join that glyph: they count with the
// ones before.
void TstTerminalSurface::marksAcrossResets()
{
    TTerminalSurface surface(3, 20);
    xvmtest::HangWatchdog watchdog("the terminal surface", 20000);
    surface.dataFromHost("a");
    const QByteArray marks = QByteArray("\xcc\x81").repeated(5);
    for (int i = 0; i < 200000; ++i) {
        surface.resetModes();
        surface.dataFromHost(marks);
    }
    VTermScreenCell cell;
    QVERIFY(surface.cell(surface.scrollbackCount(), 0, cell));
    QCOMPARE(TTerminalSurface::cellText(cell), "a" + QString::fromUtf8(marks));
    QCOMPARE(surface.cursorPosition().col, 1);
}

void TstTerminalSurface::stateAfterResize_data()
{
    // From 24 x 80: the steps, then where the cursor is and the text of
    // its row.
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");

    // libvterm keeps a saved cursor across a resize, and ESC 8 brings it
    // back beyond a screen that has shrunk since: the next line attribute,
    // erase, tab stop or character would write outside its memory.
    const Step saved = host("\x1b[24;80H\x1b" "7");
    const QString lastColumn = QString(39, QLatin1Char(' ')) + "x";
    QTest::newRow("saved cursor restored, then text")
        << Steps{saved, resized(10, 40), host("\x1b" "8x")} << 9 << 39 << lastColumn;
    QTest::newRow("saved cursor restored, then a double-height line")
        << Steps{saved, resized(10, 40), host("\x1b" "8\x1b#3\x1b#4\x1b#6\x1b#5x")} << 9 << 39 << lastColumn;
    QTest::newRow("saved cursor restored, then an erase above")
        << Steps{saved, resized(10, 40), host("\x1b" "8\x1b[1Jx")} << 9 << 39 << lastColumn;
    QTest::newRow("saved cursor restored, then tab stops set and cleared")
        << Steps{saved, resized(10, 40), host("\x1b" "8\x1bH\x1b[g\x1b[3gx")} << 9 << 39 << lastColumn;
    QTest::newRow("saved cursor restored after the modes were reset")
        << Steps{saved, resized(10, 40), modesReset(), host("\x1b" "8x")} << 9 << 39 << lastColumn;
    QTest::newRow("saved cursor restored with the alternate screen")
        << Steps{host("\x1b[24;80H\x1b[?1049h"), resized(10, 40), host("\x1b[?1049lx")} << 9 << 39 << lastColumn;
    QTest::newRow("saved cursor on a screen of one row and two columns")
        << Steps{saved, resized(1, 2), host("\x1b" "8\x1b#6\x1b[1Jx")} << 0 << 0 << "x";

    // libvterm bounds the bottom margin to a new size, not the top one: a
    // region that no longer fits would scroll by a negative height.
    const Step region = host("\x1b[20r");
    QTest::newRow("region below a shrunk screen, line feed at the bottom")
        << Steps{region, resized(10, 80), host("\x1b[10H\nx")} << 9 << 1 << "x";
    QTest::newRow("region below a shrunk screen, scroll up")
        << Steps{region, resized(10, 80), host("\x1b[Sx")} << 0 << 1 << "x";
    QTest::newRow("region below a shrunk screen, scroll down")
        << Steps{region, resized(10, 80), host("\x1b[Tx")} << 0 << 1 << "x";
    QTest::newRow("region below a shrunk screen, index at the bottom")
        << Steps{region, resized(10, 80), host("\x1b[10H\x1b" "Dx")} << 9 << 1 << "x";
    QTest::newRow("region below a shrunk screen, grown again")
        << Steps{region, resized(10, 80), resized(24, 80), host("\x1b[24H\nx")} << 23 << 1 << "x";
    QTest::newRow("region that still fits is kept")
        << Steps{host("\x1b[2;5r"), resized(10, 80), host("\x1b[5H\n\nx")} << 4 << 1 << "x";
    QTest::newRow("region in origin mode, the cursor kept")
        << Steps{host("\x1b[?6h\x1b[20;24r\x1b[2;3H"), resized(10, 40), host("\n\nx")} << 9 << 3 << "  x";
    // The same for the left margin, which libvterm keeps without DECLRMM
    // too.
    QTest::newRow("left margin beyond a narrower screen")
        << Steps{host("\x1b[?69h\x1b[30;40s"), resized(10, 20), host("ab\x1b[1;1H\x1b[2@")} << 0 << 0 << "  ab";
    QTest::newRow("left margin beyond a narrower screen, applied after the resize")
        << Steps{host("\x1b[30;40s"), resized(10, 20), host("\x1b[?69hab\x1b[1;1H\x1b[2@")} << 0 << 0 << "  ab";
    QTest::newRow("margins that still fit are kept")
        << Steps{host("\x1b[?69h\x1b[5;10s"), resized(10, 20), host("abcdefghijklmn\x1b[1;5H\x1b[2@")} << 0 << 4
        << "abcd  efghklmn";
}

// A screen that shrinks leaves nothing of libvterm's state outside it: the
// saved cursor, the scrolling region and the left margin.
void TstTerminalSurface::stateAfterResize()
{
    QFETCH(Steps, steps);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);

    TTerminalSurface surface(24, 80);
    run(surface, steps);
    QCOMPARE(surface.cursorPosition().row, row);
    QCOMPARE(surface.cursorPosition().col, column);
    const int top = surface.scrollbackCount();
    QCOMPARE(surface.text(top + row, 0, top + row, surface.columns() - 1), text);
}

void TstTerminalSurface::wideMarks_data()
{
    // A screen of three rows and this many columns, Host bytes in writes;
    // the screen's text and the cursor's column.
    QTest::addColumn<int>("columns");
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("column");

    // libvterm counts these marks two cells wide and, in one run of text,
    // adds them to the glyph's width: glyphs wider than the row.
    const QByteArray toneMark = "\xe3\x80\xae"; // U+302E
    const QString tone = QString(QChar(0x302E));
    QTest::newRow("after a letter, two columns") << 2 << QList<QByteArray>{"a" + toneMark} << "a" + tone + "\n\n" << 1;
    QTest::newRow("five after a wide character, eleven columns")
        << 11 << QList<QByteArray>{"\xe4\xb8\x80" + toneMark.repeated(5)} << QString(QChar(0x4E00)) + tone.repeated(5) + "\n\n"
        << 2;
    QTest::newRow("a sixth is left out") << 80 << QList<QByteArray>{"a" + toneMark.repeated(6)}
                                         << "a" + tone.repeated(5) + "\n\n" << 1;
    QTest::newRow("a kana voicing mark keeps the kana two cells wide")
        << 80 << QList<QByteArray>{"\xe3\x81\x8b\xe3\x82\x99x"} << QString::fromUtf8("\xe3\x81\x8b\xe3\x82\x99x\n\n")
        << 3;
    QTest::newRow("in a later write") << 2 << QList<QByteArray>{"a", toneMark} << "a" + tone + "\n\n" << 1;
    QTest::newRow("cut between writes") << 2 << QList<QByteArray>{"a\xe3\x80", "\xae"} << "a" + tone + "\n\n" << 1;
    QTest::newRow("after the cursor moved, a glyph of its own")
        << 80 << QList<QByteArray>{"a\x1b[C" + toneMark + "x"} << "a " + tone + "x\n\n" << 5;
    QTest::newRow("at the row's end, on the next row") << 2 << QList<QByteArray>{"ab" + toneMark}
                                                       << "ab\n" + tone + "\n" << 0;
}

void TstTerminalSurface::wideMarks()
{
    QFETCH(int, columns);
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(QString, screen);
    QFETCH(int, column);

    TTerminalSurface surface(3, columns);
    for (const QByteArray& piece : pieces)
        surface.dataFromHost(piece);
    QCOMPARE(surface.text(0, 0, 2, columns - 1), screen);
    QCOMPARE(surface.cursorPosition().col, column);
}

void TstTerminalSurface::largeWrites_data()
{
    // One write on a screen of 24 rows and this many columns; the printed
    // characters (all the same), and a title the write sets.
    QTest::addColumn<int>("columns");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("printed");
    QTest::addColumn<QString>("title");

    const QByteArray line = "\xe2\x94\x80"; // U+2500
    QTest::newRow("repetitions filling a whole slice")
        << 80 << line + QByteArray("\x1b[80b").repeated(13000) << 1 + 13000 * 80 << QString();
    QTest::newRow("repetitions on a wide window")
        << 200 << line + QByteArray("\x1b[200b").repeated(4000) << 1 + 4000 * 200 << QString();
    QTest::newRow("a whole slice of text") << 80 << line.repeated(21845) << 21845 << QString();
    QTest::newRow("a title after much text")
        << 80 << line.repeated(5000) + "\x1b]2;after the text\x07" << 5000 << "after the text";
    QTest::newRow("a title of many pieces of text between controls")
        << 80 << "\x1b]2;" + QByteArray("ab\r").repeated(20000) + "\x07" + line << 1 << QString();
}

// libvterm's text handler takes stack for every byte left in the write it
// reads: however much one write from the Host becomes, libvterm reads it
// in bounded pieces.
void TstTerminalSurface::largeWrites()
{
    QFETCH(int, columns);
    QFETCH(QByteArray, bytes);
    QFETCH(int, printed);
    QFETCH(QString, title);

    TTerminalSurface surface(24, columns);
    xvmtest::HangWatchdog watchdog("the terminal surface", 20000);
    surface.dataFromHost(bytes);
    QVERIFY(onScreen(surface));
    const int onLastRow = printed % columns;
    QCOMPARE(surface.cursorPosition().col, onLastRow);
    const int top = surface.scrollbackCount();
    QCOMPARE(surface.text(top + surface.cursorPosition().row, 0, top + surface.cursorPosition().row, columns - 1),
             QString(onLastRow, QChar(0x2500)));
    if (!title.isEmpty())
        QCOMPARE(surface.title(), title);
}

void TstTerminalSurface::statusRequests_data()
{
    // Host bytes in writes; what goes back to the Host.
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<QByteArray>("answer");

    // libvterm would answer these through a format that reads an integer
    // as a string.
    const QByteArray unknown = "\x1bP0$r\x1b\\";
    QTest::newRow("unknown") << QList<QByteArray>{"\x1bP$qz\x1b\\"} << unknown;
    QTest::newRow("unknown, ended by BEL") << QList<QByteArray>{"\x1bP$qz\x07"} << unknown;
    QTest::newRow("empty") << QList<QByteArray>{"\x1bP$q\x1b\\"} << unknown;
    QTest::newRow("longer than any known") << QList<QByteArray>{"\x1bP$qabcdef\x1b\\"} << unknown;
    QTest::newRow("split between writes, a control inside")
        << QList<QByteArray>{"\x1bP$", "q\rz", "\x1b", "\\"} << unknown;
    QTest::newRow("in 8-bit controls") << QList<QByteArray>{"\x1b G\x1bP$qz\x1b\\"} << QByteArray("\x90" "0$r\x9c");
    QTest::newRow("7-bit again after a reset")
        << QList<QByteArray>{"\x1b G\x1b" "c\x1bP$qz\x1b\\"} << unknown;
    QTest::newRow("among libvterm's answers, in order")
        << QList<QByteArray>{"\x1b[c\x1bP$qz\x1b\\\x1b[5n"} << "\x1b[?1;2c" + unknown + "\x1b[0n";
    QTest::newRow("cancelled") << QList<QByteArray>{"\x1bP$qz\x18"} << QByteArray();
    QTest::newRow("one only in the string's last write") << QList<QByteArray>{"\x1bP\xf0", "$qz\x1b\\"}
                                                         << QByteArray();
    QTest::newRow("another device control string") << QList<QByteArray>{"\x1bPxyz\x1b\\"} << QByteArray();
    // Known ones, which libvterm answers itself.
    QTest::newRow("scrolling region") << QList<QByteArray>{"\x1bP$qr\x1b\\"} << QByteArray("\x1bP1$r1;24r\x1b\\");
    QTest::newRow("cursor style") << QList<QByteArray>{"\x1bP$q q\x1b\\"} << QByteArray("\x1bP1$r1 q\x1b\\");
    QTest::newRow("protection") << QList<QByteArray>{"\x1bP$q\"q\x1b\\"} << QByteArray("\x1bP1$r2\"q\x1b\\");
}

// Status requests (DECRQSS): what libvterm does not know is answered as it
// means to answer.
void TstTerminalSurface::statusRequests()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(QByteArray, answer);

    TTerminalSurface surface(24, 80);
    Signals spies(surface);
    for (const QByteArray& piece : pieces)
        surface.dataFromHost(piece);
    QCOMPARE(spies.allOutput(), answer);
}

void TstTerminalSurface::guardHandsOn_data()
{
    // Host bytes, one write each; what libvterm is handed of each write.
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<QList<QByteArray>>("handed");

    const QByteArray fffd = "\xef\xbf\xbd";
    QTest::newRow("plain text and sequences")
        << QList<QByteArray>{"a\x1b[1;2m\xc3\xa9\r\n\x1b]2;t\xc3\x07"}
        << QList<QByteArray>{"a\x1b[1;2m\xc3\xa9\r\n\x1b]2;t\xc3\x07"};
    QTest::newRow("a character waits for its last byte")
        << QList<QByteArray>{"a\xe4", "\xb8", "\x80" "b"} << QList<QByteArray>{"a", "", "\xe4\xb8\x80" "b"};
    QTest::newRow("cut by a control, an escape, ASCII, a new lead")
        << QList<QByteArray>{"\xc3\r\xe4\xb8\x1b[m\xc3x\xc3\xe4\xb8\x80"}
        << QList<QByteArray>{fffd + "\r" + fffd + "\x1b[m" + fffd + "x" + fffd + "\xe4\xb8\x80"};
    QTest::newRow("cut in an earlier write") << QList<QByteArray>{"\xf0\x9f", "\x98\r"}
                                             << QList<QByteArray>{"", fffd + "\r"};
    QTest::newRow("stray continuation bytes and bytes no character starts with")
        << QList<QByteArray>{"\x80\xbf\xc0\xaf\xc1\xf5\xff"} << QList<QByteArray>{fffd.repeated(7)};
    QTest::newRow("overlong, surrogate, beyond U+10FFFF")
        << QList<QByteArray>{"\xe0\x80\xaf|\xed\xa0\x80|\xf4\x90\x80\x80|\xf0\x8f\xbf\xbf"}
        << QList<QByteArray>{fffd.repeated(3) + "|" + fffd.repeated(3) + "|" + fffd.repeated(4) + "|"
                             + fffd.repeated(4)};
    QTest::newRow("C1 controls and noncharacters as characters")
        << QList<QByteArray>{"\xc2\x80\xc2\x9f\xc2\xa0\xef\xbf\xbe\xef\xbf\xbf"}
        << QList<QByteArray>{fffd + fffd + "\xc2\xa0" + fffd + fffd};
    QTest::newRow("bytes inside sequences and strings are not text")
        << QList<QByteArray>{"\x1b\xc3\xa9" "c\x1bP\x80\xc3\x1b\\\x1b[\xc3\xa9"}
        << QList<QByteArray>{"\x1b\xc3\xa9" "c\x1bP\x80\xc3\x1b\\\x1b[\xc3" + fffd};
    QTest::newRow("a repetition is written out")
        << QList<QByteArray>{"x\x1b[3b\xc3\xa9\x1b[b"} << QList<QByteArray>{"x\x1b[3\x18xxx\xc3\xa9\x1b[\x18\xc3\xa9"};
    QTest::newRow("a repetition at most the row's width")
        << QList<QByteArray>{"x\x1b[99999999999999b"}
        << QList<QByteArray>{"x\x1b[99999999999999\x18" + QByteArray(TTerminalHostGuard::DefaultColumns, 'x')};
    QTest::newRow("no repetition of a mark, a wide character, after a reset or in other forms")
        << QList<QByteArray>{"a\xcc\x81\x1b[b\xe4\xb8\x80\x1b[b", "x\x1b" "c\x1b[b", "x\x1b[?2b\x1b[2 b"}
        << QList<QByteArray>{"a\xcc\x81\x1b[\x18\xe4\xb8\x80\x1b[\x18", "x\x1b" "c\x1b[\x18",
                             "x\x1b[?2\x18\x1b[2 \x18"};
    QTest::newRow("five marks after a character")
        << QList<QByteArray>{"e" + QByteArray("\xcc\x81").repeated(4), QByteArray("\x00\xcc\x81\xcc\x81", 5),
                             "x\xcc\x81"}
        << QList<QByteArray>{"e" + QByteArray("\xcc\x81").repeated(4), QByteArray("\x00\xcc\x81", 3),
                             "x\xcc\x81"};
    QTest::newRow("the rest of a cancelled sequence left out")
        << QList<QByteArray>{"\x1b[" + QByteArray(16, ';') + "1\r2", "m\xc3\xa9"}
        << QList<QByteArray>{"\x1b[" + QByteArray(15, ';') + "\x18\r", "\xc3\xa9"};
    QTest::newRow("marks after a reset count with the ones before")
        << QList<QByteArray>{"e" + QByteArray("\xcc\x81").repeated(4), QByteArray(), "\xcc\x81\xcc\x81", "x\xcc\x81"}
        << QList<QByteArray>{"e" + QByteArray("\xcc\x81").repeated(4), QByteArray(), "\xcc\x81", "x\xcc\x81"};
    const QByteArray nul(1, '\0');
    QTest::newRow("a mark two cells wide starts a run of its own")
        << QList<QByteArray>{"a\xe3\x80\xae\xe3\x82\x99", "b\xe3\x80", "\xae"}
        << QList<QByteArray>{"a" + nul + "\xe3\x80\xae" + nul + "\xe3\x82\x99", "b", nul + "\xe3\x80\xae"};
    QTest::newRow("the restored cursor is put back on the screen")
        << QList<QByteArray>{"\x1b" "8x\x1b#8\x1b(8"} << QList<QByteArray>{"\x1b" "8\x1b[?hx\x1b#8\x1b(8"};
    QTest::newRow("an ESC inside a string waits for the byte after it")
        << QList<QByteArray>{"\x1b]2;t\x1b", "\\x", "\x1b]2;t\x1b\r\x1b" "7"}
        << QList<QByteArray>{"\x1b]2;t" + nul, "\x1b\\x", "\x1b]2;t\r\x1b\x1b" "7"};
    QTest::newRow("a write that ends inside a string ends with a NUL")
        << QList<QByteArray>{"\x1b]2;ab", "cd", "\r", "ef\x07"}
        << QList<QByteArray>{"\x1b]2;ab" + nul, "cd" + nul, "\r", "ef\x07"};
    QTest::newRow("ESC and BEL inside a string cancel it")
        << QList<QByteArray>{"\x1b]2;t\x1b\x07", "\\x\x1bP\x1b\x07" "7"}
        << QList<QByteArray>{"\x1b]2;t\x18\x07", "x\x1bP\x18\x07\x1b" "7"};
    QTest::newRow("a string's text beyond its bound is left out")
        << QList<QByteArray>{"\x1b]2;" + QByteArray(5000, 'a') + "\r" + QByteArray(10, 'b') + "\x07x"}
        << QList<QByteArray>{"\x1b]2;" + QByteArray(TTerminalHostGuard::MaxStringBytes - 2, 'a') + "\r\x07x"};
    QTest::newRow("status requests libvterm knows pass, others do not")
        << QList<QByteArray>{"\x1bP$qm\x1b\\\x1bP$q", "z\x1b\\\x1bPq#0\x1b\\"}
        << QList<QByteArray>{"\x1bP$qm\x1b\\\x1bP", "\x1b\\\x1bPq#0\x1b\\"};
}

// What the guard hands libvterm: only whole, well-formed characters, and
// never a repetition.
void TstTerminalSurface::guardHandsOn()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(QList<QByteArray>, handed);

    TTerminalHostGuard guard;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (pieces[i].isNull()) {
            guard.reset();
            continue;
        }
        QByteArray out;
        guard.filter(pieces[i].constData(), pieces[i].size(), out);
        QCOMPARE(out.toHex(' '), handed.value(i).toHex(' '));
    }
}

void TstTerminalSurface::guardHandsOnInPieces_data()
{
    // One write; whether its text is whole UTF-8 characters only, and a
    // string that must reach libvterm in one piece.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("text");
    QTest::addColumn<QByteArray>("string");

    const QByteArray line = "\xe2\x94\x80";
    QTest::newRow("a whole slice of text") << QByteArray(65536, 'x') << true << QByteArray();
    QTest::newRow("a whole slice of characters of three bytes") << line.repeated(21845) << true << QByteArray();
    QTest::newRow("characters of two and four bytes")
        << QByteArray("\xc3\xa9\xf0\x9f\x98\x80").repeated(10000) << true << QByteArray();
    QTest::newRow("repetitions of a whole slice")
        << line + QByteArray("\x1b[80b").repeated(13000) << false << QByteArray();
    QTest::newRow("leads that cut one another short") << QByteArray(60000, '\xd5') + "x" << true << QByteArray();
    const QByteArray title = "\x1b]2;" + QByteArray(3000, 't') + "\x07";
    QTest::newRow("a title after text") << QByteArray(8000, 'x') + title + "y" << false << title;
    QTest::newRow("a title of many pieces of text between controls")
        << "\x1b]2;" + QByteArray("ab\r").repeated(20000) + "\x07" << false << QByteArray();
    QTest::newRow("controls after an ESC inside a string")
        << "\x1b]2;t\x1b" + QByteArray(30000, '\r') + "\\" << false << QByteArray();
}

// libvterm takes stack for every byte left in the write its text handler
// reads from: the guard hands it pieces of at most MaxPieceBytes, cut
// between characters and never inside a string's text.
void TstTerminalSurface::guardHandsOnInPieces()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, text);
    QFETCH(QByteArray, string);

    TTerminalHostGuard guard;
    Pieces pieces;
    guard.filter(bytes.constData(), bytes.size(), pieces);
    QVERIFY(pieces.pieces.size() > 1);
    for (const QByteArray& piece : pieces.pieces) {
        QVERIFY2(piece.size() <= TTerminalHostGuard::MaxPieceBytes, qPrintable(QString::number(piece.size())));
        if (text)
            QCOMPARE(QString::fromUtf8(piece).toUtf8(), piece);
    }
    if (text)
        QCOMPARE(pieces.all(), QString::fromUtf8(bytes).toUtf8());
    if (!string.isEmpty())
        QVERIFY(std::any_of(pieces.pieces.cbegin(), pieces.pieces.cend(),
                            [&](const QByteArray& piece) { return piece.contains(string); }));
}

// Every character the guard takes for one to repeat is one that libvterm
// prints one cell wide, as it steps in its repeat loop.
void TstTerminalSurface::everyCharacterRepeatedHasWidth()
{
    LibvtermProbe probe;
    int checked = 0;
    QList<char32_t> wrong;
    for (char32_t c = 0xA0; c <= 0x10FFFF; ++c) {
        if (!TTerminalHostGuard::isSingleCell(c))
            continue;
        ++checked;
        // A combining mark would join the letter and leave the cursor
        // behind it, a double-width character take it a cell further.
        if (probe.afterLetter(c).column != 2 && wrong.size() < 10)
            wrong.append(c);
    }
    QVERIFY(checked > 10000);
    QVERIFY2(wrong.isEmpty(),
             qPrintable(QStringLiteral("U+%1 is not one cell wide").arg(quint32(wrong.value(0)), 4, 16, QLatin1Char('0'))));
}

// Every code point libvterm joins to the glyph before it is one the guard
// counts as a mark, and the ones it then counts two cells wide are exactly
// the guard's wide marks.
void TstTerminalSurface::everyCharacterJoinedIsKnown()
{
    LibvtermProbe probe;
    QList<char32_t> wrong;
    for (char32_t c = 0xA0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const LibvtermProbe::Printed printed = probe.afterLetter(c);
        const bool wide = printed.joined && printed.column > 1;
        if (((printed.joined && !TTerminalHostGuard::mayJoin(c)) || wide != TTerminalHostGuard::isWideMark(c))
            && wrong.size() < 10)
            wrong.append(c);
    }
    QVERIFY2(wrong.isEmpty(),
             qPrintable(QStringLiteral("U+%1").arg(quint32(wrong.value(0)), 4, 16, QLatin1Char('0'))));
}

QTEST_GUILESS_MAIN(TstTerminalSurface)
#include "tst_terminalsurface.moc"
