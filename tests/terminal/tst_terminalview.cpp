// The terminal view offscreen: what it paints (read back from its
// viewport's pixels), how it sizes the grid and keeps the scroll bar, and
// its input side by tables: keys under both namings of the modifier keys,
// the mouse between reporting and local selection, word and triple click,
// the wheel and its remainder.

#include "terminal/terminalsurface.h"
#include "terminal/ui/terminalkeys.h"
#include "terminal/ui/terminalview.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Both colours are written without an alpha byte, in the form that Picture::at returns after
// masking.
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kWhite = 0xffffff;

// Each channel is compared separately and alpha is ignored, so a grabbed pixel 0xff000000 matches
// 0x000000. With the default tolerance 0xcd3131 still accepts 0xc52931, which is 8 off in two
// channels, but nothing further away.
bool near(QRgb a, QRgb b, int tolerance = 8)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Pixels of the cell at (view row, column) of the view's last picture.
class Picture
{
public:
    // The viewport is painted once, here, so a Picture is a snapshot: after a change to the view a
    // test must build a new one. The cell geometry is read live from the view, though, so a font
    // change after this point would make cell() look in the wrong place of the old image. Cell
    // coordinates are used as image pixels, which assumes a device pixel ratio of 1.
    explicit Picture(TTerminalView& view)
        : fView(view)
        , fImage(view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32))
    {
    }
    // Cell widths are fractional, so the left edge is rounded up and the width down, less one
    // pixel, to keep a neighbour's fill out of the rectangle. With a margin of 4 and a cell width
    // of 8.4, column 3 spans 29.2 to 37.6 and the result covers pixels 30 to 36.
    QRect cell(int row, int column, int cells = 1) const
    {
        const double x = fView.margin() + column * fView.cellWidth();
        const int y = fView.margin() + row * fView.cellHeight();
        // With `cells` above 1 the fractional width is multiplied before it is rounded, so the
        // rounding loss does not grow with the number of cells.
        return QRect(int(std::ceil(x)), y, int(std::floor(fView.cellWidth() * cells)) - 1, fView.cellHeight());
    }
    // The pixel at (dx, dy) inside the cell, without alpha.
    QRgb at(int row, int column, int dx, int dy) const
    {
        // dx and dy count from the rounded corner that cell() gives. There is no range check, so
        // the caller has to name a cell that lies inside the viewport.
        const QRect r = cell(row, column);
        return fImage.pixel(r.x() + dx, r.y() + dy) & 0xffffff;
    }
    // Pixels of the cell near `colour`.
    int count(int row, int column, QRgb colour, int cells = 1) const
    {
        // The tolerance of 40 is much wider than near()'s default, so that glyph pixels partly
        // blended with the background can still count as ink.
        const QRect r = cell(row, column, cells);
        int n = 0;
        // QRect::bottom() and right() are the last pixels inside the rectangle, hence the
        // inclusive bounds.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (near(fImage.pixel(x, y), colour, 40))
                    ++n;
        return n;
    }
    // Pixels of one line of the cell (dy from its top) near `colour`.
    int countInLine(int row, int column, int dy, QRgb colour) const
    {
        // The result is at most cell(row, column).width(), which is what the callers compare it
        // with to decide that a line crosses the whole cell.
        const QRect r = cell(row, column);
        int n = 0;
        for (int x = r.left(); x <= r.right(); ++x)
            if (near(fImage.pixel(x, r.y() + dy), colour, 40))
                ++n;
        return n;
    }
    const QImage& image() const { return fImage; }

private:
    // A reference, not a copy: the view must outlive the picture.
    TTerminalView& fView;
    QImage fImage;
};

// The same point serves as local and global position, so the global one is in viewport
// coordinates, not screen ones. Only presses, double clicks and releases fit this helper: a move
// has no button of its own but may have buttons held, so the tests build their moves by hand.
QMouseEvent mouse(QEvent::Type type, const QPointF& at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {})
{
    // Qt defines `buttons` as the state after the event: a press already contains its button, a
    // release no longer does.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    return QMouseEvent(type, at, at, button, buttons, modifiers);
}

} // namespace

// Qt Test runs each private slot as a test and pairs it with the slot of the same name plus _data,
// which fills its table. init() and cleanup() run around every table row, so each row starts with
// a fresh view and no state passes from one row to the next through fView.
class TstTerminalView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // painting
    void fontIsTheEmbeddedOne();
    void cells_data();
    void cells();
    void textInk();
    void cursorShapes_data();
    void cursorShapes();
    void cursorBlinks();
    void selectionPainted();
    void bellTints();

    // grid and scroll bar
    void gridFromCellSize_data();
    void gridFromCellSize();
    void oneGridResizeForABurst();
    void fontSizeClamped();
    void scrollBarKeepsTextInView();
    void alternateScreenHasNoScrollBar();

    // input
    void keyRules_data();
    void keyRules();
    void specialKeys_data();
    void specialKeys();
    void bytesUnderBothNamings_data();
    void bytesUnderBothNamings();
    void sendingClearsSelectionAndScrollsDown();
    void mouseReportingAndShiftSelection();
    void dragSelection();
    void wordAndTripleClick_data();
    void wordAndTripleClick();
    void wheel_data();
    void wheel();
    void copyPasteAndSelectAll();
    void pasteCannotRunCommands_data();
    void pasteCannotRunCommands();

private:
    // Hands the bytes straight to the surface, as if the host had sent them, so no process or
    // connection is needed. The tests check the view right after the call, without returning to
    // the event loop.
    void feed(const QByteArray& bytes) { fView->surface()->dataFromHost(bytes); }
    void focus();
    // The middle of the cell keeps rounding from pushing the point into a neighbour: with a margin
    // of 4 and a width of 8, column 3 gives 32, between its edges 28 and 36. viewRow counts from
    // the top of the viewport, not from the start of the scrollback.
    QPointF cellCentre(int viewRow, int column) const
    {
        return QPointF(fView->margin() + (column + 0.5) * fView->cellWidth(),
                       fView->margin() + (viewRow + 0.5) * fView->cellHeight());
    }
    // Mouse events go to the viewport, the child widget that receives them in a scroll area.
    // sendEvent delivers at once, so the outcome can be checked as soon as this returns.
    void sendMouse(QEvent::Type type, const QPointF& at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {})
    {
        QMouseEvent event = mouse(type, at, button, modifiers);
        QCoreApplication::sendEvent(fView->viewport(), &event);
    }
    void sendWheel(int delta, Qt::KeyboardModifiers modifiers = {})
    {
        // The pointer is at cell (1, 1) for every wheel event, which is why the wheel reports in
        // the mouse test name column 2 and row 2, counted from 1.
        const QPointF at = cellCentre(1, 1);
        // Only the angle delta is set and the pixel delta stays empty, as with a plain mouse
        // wheel. In Qt's units one notch is 120.
        QWheelEvent event(at, fView->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(fView->viewport(), &event);
    }

    // Created by init() and destroyed by cleanup(), so it is valid only while a test runs.
    std::unique_ptr<TTerminalView> fView;
};

void TstTerminalView::init()
{
    fView = std::make_unique<TTerminalView>();
    // The naming is fixed here so that the tables mean the same on every platform: ControlModifier
    // is the Control key and MetaModifier is Super. bytesUnderBothNamings sets its own.
    fView->setKeyNaming(TKeyNaming::PhysicalKeys);
    fView->resize(fView->sizeHint());
    fView->show();
    // When a check fails in init(), Qt Test skips the test function, so no test runs against a
    // window that never appeared.
    QVERIFY(QTest::qWaitForWindowExposed(fView.get()));
    // The only widget of its window takes the focus when shown; tests
    // give it back where they need it.
    fView->clearFocus();
    // Sets the grid right away instead of leaving it to the delayed resize, so that tests start
    // from a settled size. The "hint" row of gridFromCellSize relies on this: it applies the size
    // again and expects no signal.
    fView->applyGridSize();
}

void TstTerminalView::cleanup()
{
    // Qt Test calls cleanup() after a failed test too, so the old window is gone before the next
    // init() shows one and waits for it.
    fView.reset();
}

// Needed by tests whose result depends on focus, since init() takes it away. A failing check in
// here returns only from this helper: the test is marked as failed, but its remaining lines still
// run.
void TstTerminalView::focus()
{
    // A widget has focus only while its window is active, so the window is activated first. Both
    // steps may finish later through the window system, hence the waiting checks.
    fView->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fView.get()));
    fView->setFocus();
    QTRY_VERIFY(fView->hasFocus());
}

// ---- painting

void TstTerminalView::fontIsTheEmbeddedOne()
{
    QCOMPARE(TTerminalView::embeddedFontFamily(), QStringLiteral("JetBrains Mono"));
    QCOMPARE(fView->regularFont().family(), QStringLiteral("JetBrains Mono"));
    QVERIFY(fView->cellWidth() > 0);
    // 80 by 24 is the result of sizeHint() followed by applyGridSize() in init(), so these two
    // lines check that the hint and the grid calculation agree about margin, cell size and scroll
    // bar.
    QCOMPARE(fView->surface()->columns(), 80);
    QCOMPARE(fView->surface()->rows(), 24);
}

void TstTerminalView::cells_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("column"); // of the cell looked at, row 0
    QTest::addColumn<uint>("fill");

    // A fill is looked at in the cell's corner, where no glyph reaches.
    QTest::newRow("default background") << QByteArray("a") << 0 << uint(kBlack);
    // The reset after the blank keeps the colour from leaking into whatever is written next.
    QTest::newRow("red background") << QByteArray("\033[41m \033[0m") << 0 << uint(0xcd3131);
    QTest::newRow("bright blue background") << QByteArray("\033[104m \033[0m") << 0 << uint(0x3b8eea);
    // Indexes from 16 on form a 6 by 6 by 6 colour cube: 196 - 16 = 180 = 5 * 36 + 0 * 6 + 0, so
    // red is at its highest level and green and blue are at zero.
    QTest::newRow("256-colour background") << QByteArray("\033[48;5;196m \033[0m") << 0 << uint(0xff0000);
    // The decimal parts 1, 2 and 250 are 0x01, 0x02 and 0xfa.
    QTest::newRow("true-colour background") << QByteArray("\033[48;2;1;2;250m \033[0m") << 0 << uint(0x0102fa);
    QTest::newRow("reverse: foreground fills") << QByteArray("\033[7m \033[0m") << 0 << uint(kWhite);
    // Green is the foreground here, so after the swap it fills the cell and the blue background
    // would become the ink.
    QTest::newRow("reverse of green on blue") << QByteArray("\033[32;44;7m \033[0m") << 0 << uint(0x0dbc79);
    // The three bytes are one character in UTF-8 that takes two columns. Its background has to
    // fill both, and the blank written after it lands in column 2, not 1, which the next two rows
    // check.
    QTest::newRow("double width: left half") << QByteArray("\033[42m\xe4\xb8\xad\033[0m") << 0 << uint(0x0dbc79);
    QTest::newRow("double width: right half") << QByteArray("\033[42m\xe4\xb8\xad\033[0m") << 1 << uint(0x0dbc79);
    QTest::newRow("after double width") << QByteArray("\033[42m\xe4\xb8\xad\033[0m ") << 2 << uint(kBlack);
}

void TstTerminalView::cells()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, column);
    QFETCH(uint, fill);
    feed("\033[?25l" + bytes); // no cursor over the cells
    const Picture picture(*fView);
    // The pixel one step in from the corner is compared with the narrow default tolerance. On
    // failure the colour that was found is printed in hexadecimal, the notation of the table.
    QVERIFY2(near(picture.at(0, column, 1, 1), fill),
             qPrintable(QString::number(picture.at(0, column, 1, 1), 16)));
}

void TstTerminalView::textInk()
{
    // Row 0: red X; row 1: underlined blank; row 2: struck blank; row 3:
    // reversed X (black ink on white); row 5: double underline.
    feed("\033[?25l\033[31mX\033[0m\r\n\033[4m \033[0m\r\n\033[9m \033[0m\r\n\033[7mX\033[0m\r\n"
         "\xe4\xb8\xad\r\n\033[21m \033[0m");
    // Row 4 holds a double-width character that no check below looks at; it puts the double
    // underline on row 5.
    const Picture picture(*fView);
    // The threshold is low on purpose of not tying the test to the shape of the glyph: a few
    // clearly red pixels show that ink was drawn.
    QVERIFY(picture.count(0, 0, 0xcd3131) > 3);
    // No white at all means that the glyph took the red foreground and not the default one.
    QCOMPARE(picture.count(0, 0, kWhite), 0);
    // The next cell has to stay free of red, so neither the glyph nor its colour runs over the
    // edge.
    QCOMPARE(picture.count(0, 1, 0xcd3131), 0);

    // Lines across the whole cell: underline just under the baseline,
    // strike-through at two thirds of the ascent.
    const int ascent = int(std::lround(QFontMetricsF(fView->regularFont()).ascent()));
    int underline = 0;
    // The fullest of three pixel rows counts, so a line that lands one row lower through rounding
    // still passes.
    for (int dy = ascent; dy <= ascent + 2; ++dy)
        underline = std::max(underline, picture.countInLine(1, 0, dy, kWhite));
    // One missing pixel is allowed at the cell's edge.
    QVERIFY(underline >= picture.cell(1, 0).width() - 1);
    // The underlined blank was followed by a reset, so the line must end with its own cell.
    QCOMPARE(picture.count(1, 1, kWhite), 0);
    int strike = 0;
    // The same search around the expected height: with an ascent of 15, 0.66 * 15 is 9.9, cut to
    // 9, so rows 8 to 10 are looked at.
    for (int dy = int(0.66 * ascent) - 1; dy <= int(0.66 * ascent) + 1; ++dy)
        strike = std::max(strike, picture.countInLine(2, 0, dy, kWhite));
    QVERIFY(strike >= picture.cell(2, 0).width() - 1);

    // In the reversed cell the roles change: black pixels are the glyph, and the corner checked
    // next has to be white.
    QVERIFY(picture.count(3, 0, kBlack) > 3);
    QVERIFY(near(picture.at(3, 0, 1, 1), kWhite));

    // Double underline: two lines.
    int lines = 0;
    // The search goes two pixel rows further down than the one for the single underline, which
    // leaves room for the second stroke.
    for (int dy = ascent; dy <= ascent + 4; ++dy)
        if (picture.countInLine(5, 0, dy, kWhite) >= picture.cell(5, 0).width() - 1)
            ++lines;
    QVERIFY(lines >= 2);
}

void TstTerminalView::cursorShapes_data()
{
    // The sequence "ESC [ n SP q" selects the cursor shape. The table uses the even numbers 2, 4
    // and 6, which are the steady forms of block, underline and bar, so blinking cannot change the
    // picture between runs.
    QTest::addColumn<QByteArray>("shape");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QList<QPoint>>("lit");  // pixels of the cell (dx, dy; -1: last) in the cursor colour
    QTest::addColumn<QList<QPoint>>("dark"); // and in the background

    // The first and the last pixel of the cell are both lit, so the block fills it from corner to
    // corner; there is no dark pixel to name.
    QTest::newRow("block") << QByteArray("\033[2 q") << true << QList<QPoint>{{1, 1}, {-1, -1}}
                           << QList<QPoint>{};
    // Pixels 0 and 1 are lit and pixel 4 is not, so the bar must be at least two pixels wide and
    // at most four.
    QTest::newRow("bar") << QByteArray("\033[6 q") << true << QList<QPoint>{{0, 5}, {1, 5}}
                         << QList<QPoint>{{4, 5}, {-1, 5}};
    QTest::newRow("underline") << QByteArray("\033[4 q") << true << QList<QPoint>{{3, -1}, {3, -2}}
                               << QList<QPoint>{{3, 2}};
    // Points on the top and left edges are lit and one inside is dark, which tells an outline from
    // a filled block.
    QTest::newRow("hollow without focus") << QByteArray("\033[2 q") << false << QList<QPoint>{{0, 0}, {3, 0}, {0, 5}}
                                          << QList<QPoint>{{3, 5}};
    // Without focus the chosen shape no longer matters: a real bar would leave (3, 0) dark, the
    // outline lights it.
    QTest::newRow("bar without focus is hollow") << QByteArray("\033[6 q") << false
                                                 << QList<QPoint>{{0, 0}, {3, 0}} << QList<QPoint>{{3, 5}};
}

void TstTerminalView::cursorShapes()
{
    QFETCH(QByteArray, shape);
    QFETCH(bool, focused);
    QFETCH(QList<QPoint>, lit);
    QFETCH(QList<QPoint>, dark);
    // init() has cleared the focus, so the rows without focus need no step of their own.
    if (focused)
        focus();
    // Cursor positions in the sequence count from 1, so 3;5 is row 2, column 4 for the picture.
    feed(shape + "\033[3;5H");
    // Checks the precondition first, so that a wrong focus shows up as such and not as a wrong
    // pixel.
    QCOMPARE(fView->hasFocus(), focused);
    const Picture picture(*fView);
    const QRect cell = picture.cell(2, 4);
    const auto pixel = [&](QPoint p) {
        // Negative offsets count from the far edge of the trimmed rectangle: with a width of 7, -1
        // becomes 6, its last pixel.
        const int x = p.x() < 0 ? cell.width() + p.x() : p.x();
        const int y = p.y() < 0 ? cell.height() + p.y() : p.y();
        return picture.at(2, 4, x, y);
    };
    for (const QPoint& p : lit)
        QVERIFY2(near(pixel(p), kWhite), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    for (const QPoint& p : dark)
        QVERIFY2(near(pixel(p), kBlack), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    // A cell two columns to the right stays black: the cursor does not spread past its own cell.
    QVERIFY(near(picture.at(2, 6, 1, 1), kBlack));
}

void TstTerminalView::cursorBlinks()
{
    // Shape 1 is the blinking block, the only kind in this file for which the timer is expected to
    // run.
    feed("\033[1 q");
    QVERIFY(!fView->blinkTimerActive()); // no focus: hollow and still
    focus();
    // Gaining focus alone has to start the timer; nothing was fed in between.
    QVERIFY(fView->blinkTimerActive());
    QVERIFY(near(Picture(*fView).at(0, 0, 2, 2), kWhite));
    // The phase is flipped by hand instead of waiting for the timer, so the test does not depend
    // on the blink interval.
    fView->toggleBlink();
    QVERIFY(!fView->blinkPhase());
    QVERIFY(near(Picture(*fView).at(0, 0, 2, 2), kBlack));
    // Output moves the cursor: it shows again.
    feed("x");
    // The phase was off after toggleBlink(), so only the output can have turned it on again.
    QVERIFY(fView->blinkPhase());
    // A steady cursor stops the timer.
    feed("\033[2 q");
    QVERIFY(!fView->blinkTimerActive());
}

void TstTerminalView::selectionPainted()
{
    feed("\033[?25lhello\r\nworld");
    fView->selectAll();
    QVERIFY(fView->hasSelection());
    // The expected colours come from the view's own palette, so the test holds under any system
    // theme.
    const QColor highlight = fView->palette().color(QPalette::Highlight);
    const QColor highlightText = fView->palette().color(QPalette::HighlightedText);
    const Picture picture(*fView);
    QVERIFY(near(picture.at(0, 0, 1, 1), highlight.rgb()));
    // Row 5 never received any text, so this checks that selectAll() covers the grid and not just
    // the written part.
    QVERIFY(near(picture.at(5, 70, 1, 1), highlight.rgb())); // blank cells too
    QVERIFY(picture.count(0, 0, highlightText.rgb()) > 3);
    // Only the first 11 characters are compared, 5 + 1 + 5 for the two words and the line break,
    // because the selection goes on over the empty rows below.
    QCOMPARE(fView->selectedText().left(11), QStringLiteral("hello\nworld"));
    fView->clearSelection();
    QVERIFY(near(Picture(*fView).at(0, 0, 1, 1), kBlack));
}

void TstTerminalView::bellTints()
{
    feed("\033[?25l\a");
    // The tint is temporary, so the picture below has to be taken before control returns to the
    // event loop, where the flash can end.
    QVERIFY(fView->bellFlashing());
    // White at alpha 48 over black.
    QVERIFY(near(Picture(*fView).at(3, 3, 1, 1), qRgb(48, 48, 48), 3));
    // Runs the event loop until the flash is over and fails if it does not end within the macro's
    // time limit.
    QTRY_VERIFY(!fView->bellFlashing());
    QVERIFY(near(Picture(*fView).at(3, 3, 1, 1), kBlack));
}

// ---- grid and scroll bar

void TstTerminalView::gridFromCellSize_data()
{
    // A width of 0 means that the size from init() is kept. The other rows give the viewport's
    // size without the scroll bar.
    QTest::addColumn<int>("width");  // of the viewport
    QTest::addColumn<int>("height");
    QTest::newRow("hint") << 0 << 0;
    QTest::newRow("100 wide") << 100 << 100;
    // Smaller than one cell in both directions, so the lower limits of 2 columns and 1 row decide.
    QTest::newRow("smaller than a cell") << 3 << 3;
    // With cells narrower than about 10 pixels this gives more than 2000 columns, so the upper
    // limit decides; the next row does the same for rows when cells are lower than about 20
    // pixels.
    QTest::newRow("20000 wide") << 20000 << 300;
    QTest::newRow("40000 tall") << 300 << 40000;
}

void TstTerminalView::gridFromCellSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    // The spy starts after init() has set the grid, so it sees only what this test causes.
    QSignalSpy grid(fView.get(), &TTerminalView::gridResized);
    if (width > 0) {
        const int bar = fView->verticalScrollBar()->sizeHint().width();
        // The scroll bar takes its width from the widget, so it is added here to leave the
        // viewport the width that the table asks for.
        fView->resize(width + bar, height);
        QTRY_COMPARE(fView->viewport()->width(), width);
    }
    // Called directly so that the test need not wait for the delayed resize.
    fView->applyGridSize();
    const QSize area = fView->viewport()->size();
    // The expected grid is calculated here independently of the view. A viewport of 100 with
    // margin 4 and a cell width of 8.4 gives 92 / 8.4 = 10.95, so 10 columns. At 3 pixels the
    // difference is negative and the clamp raises it to 2.
    const int columns =
        std::clamp(int(std::floor((area.width() - 2 * fView->margin()) / fView->cellWidth())), 2, 2000);
    // Margin and cell height are whole numbers, so integer division is enough. It cuts towards
    // zero, not down, but for a negative difference the clamp gives 1 either way.
    const int rows = std::clamp((area.height() - 2 * fView->margin()) / fView->cellHeight(), 1, 2000);
    QCOMPARE(fView->surface()->columns(), columns);
    QCOMPARE(fView->surface()->rows(), rows);
    if (width == 0) {
        QCOMPARE(columns, 80);
        QCOMPARE(rows, 24);
        // Applying the size again with the same grid must not emit the signal.
        QCOMPARE(grid.count(), 0);
    } else {
        // The last signal is compared, not the number of signals, because the resize itself may
        // already have caused one. Its arguments are columns, then rows.
        QCOMPARE(grid.last(), (QList<QVariant>{columns, rows}));
    }
}

void TstTerminalView::oneGridResizeForABurst()
{
    QSignalSpy grid(fView.get(), &TTerminalView::gridResized);
    const QSize start = fView->size();
    // All five sizes are set before the event loop runs again, so they fall within one delay; the
    // last one is 150 by 100 pixels larger than the start.
    for (int i = 1; i <= 5; ++i)
        fView->resize(start + QSize(i * 30, i * 20));
    // The signal has to arrive through the timer, so this waits for it.
    QTRY_COMPARE(grid.count(), 1);
    QCOMPARE(grid.first().at(0).toInt(), fView->surface()->columns());
    // A size that keeps the grid emits nothing.
    fView->resize(fView->size() + QSize(1, 1));
    // Twice the delay is enough for another resize to go through, and would also reveal a late
    // second signal from the burst.
    QTest::qWait(TTerminalView::GridResizeMs * 2);
    QCOMPARE(grid.count(), 1);
}

void TstTerminalView::fontSizeClamped()
{
    QSignalSpy grid(fView.get(), &TTerminalView::gridResized);
    const double width = fView->cellWidth();
    // Out-of-range sizes are limited, not refused: 50 becomes 40, and 3 further down becomes 6.
    fView->setFontPointSize(50);
    QCOMPARE(fView->fontPointSize(), 40);
    // From 11 to 40 points is a factor of about 3.6, so the cells must have been measured again
    // with the new font.
    QVERIFY(fView->cellWidth() > width * 3);
    QCOMPARE(grid.count(), 1); // at once, not through the timer
    fView->setFontPointSize(3);
    QCOMPARE(fView->fontPointSize(), 6);
    // Reset goes to the default of 11 and not to an earlier size; the single steps of zoomIn() and
    // zoomOut() are then checked from there.
    fView->zoomReset();
    QCOMPARE(fView->fontPointSize(), 11);
    fView->zoomIn();
    QCOMPARE(fView->fontPointSize(), 12);
    fView->zoomOut();
    QCOMPARE(fView->fontPointSize(), 11);
}

void TstTerminalView::scrollBarKeepsTextInView()
{
    QByteArray lines;
    // The first 23 line ends move the cursor down the 24 rows and the other 5077 push a line out.
    // That is more than the 5000 the scrollback keeps, so it is full and each further line drops
    // the oldest one.
    for (int i = 0; i < 5100; ++i)
        lines += "line " + QByteArray::number(i) + "\r\n";
    feed(lines);
    TTerminalSurface* surface = fView->surface();
    QScrollBar* bar = fView->verticalScrollBar();
    QCOMPARE(surface->scrollbackCount(), 5000);
    // The bar's value is the row at the top of the view, so its maximum equals the number of
    // scrollback lines.
    QCOMPARE(bar->maximum(), 5000);
    QCOMPARE(bar->value(), 5000);
    QVERIFY(fView->followsBottom());
    QVERIFY(bar->isEnabled());

    bar->setValue(bar->maximum() - 100);
    // Moving the bar away from the maximum is what stops the view from following the output.
    QVERIFY(!fView->followsBottom());
    const int top = fView->topRow();
    const QString shown = surface->text(top, 0, top, 20);
    // With a full scrollback each new line drops the oldest, so the same text gets a row number
    // one lower each time. The bar has to go down with it, here from 4900 to 4899, 4898 and 4897,
    // or the text would slide under the reader.
    for (int i = 0; i < 3; ++i) {
        feed("more\r\n");
        QCOMPARE(bar->value(), top - 1 - i);
        QCOMPARE(surface->text(fView->topRow(), 0, fView->topRow(), 20), shown);
    }
    // At the bottom the view follows new output.
    fView->scrollToBottom();
    feed("last\r\n");
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(fView->followsBottom());
}

void TstTerminalView::alternateScreenHasNoScrollBar()
{
    QByteArray lines;
    // 100 line ends on 24 rows leave 77 lines in the scrollback, so the bar has a range that can
    // disappear.
    for (int i = 0; i < 100; ++i)
        lines += "line\r\n";
    feed(lines);
    QScrollBar* bar = fView->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    // Mode 1049 switches to the alternate screen; the text is then written from the top left
    // corner of a cleared grid.
    feed("\033[?1049h\033[2J\033[Hfull screen");
    QVERIFY(fView->surface()->alternateScreen());
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 0);
    QVERIFY(!bar->isEnabled());
    // The scrollback still exists but cannot be reached: the view stays on the row after it, the
    // first one of the screen.
    QCOMPARE(fView->topRow(), fView->surface()->scrollbackCount());
    const int top = fView->topRow();
    // The end column is included, so 0 to 10 are the 11 characters of the text.
    QCOMPARE(fView->surface()->text(top, 0, top, 10), QStringLiteral("full screen"));
    feed("\033[?1049l");
    // Leaving the alternate screen brings the range back, with the view at the bottom.
    QVERIFY(bar->isEnabled());
    QCOMPARE(bar->value(), bar->maximum());
}

// ---- input

void TstTerminalView::keyRules_data()
{
    // Modifiers in macOS's names: Command = ControlModifier, Control =
    // MetaModifier, Option = AltModifier.
    QTest::addColumn<int>("key");
    // Modifiers and kinds are stored as int and converted back in keyRules().
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<uint>>("codePoints");
    QTest::addColumn<int>("vtermModifiers");

    using A = TTerminalKeyAction;
    const int cmd = Qt::ControlModifier, ctrl = Qt::MetaModifier, opt = Qt::AltModifier, shift = Qt::ShiftModifier;
    const QList<uint> none;
    QTest::newRow("Command+C copies") << int(Qt::Key_C) << cmd << "c" << int(A::Copy) << none << 0;
    QTest::newRow("Command+V pastes") << int(Qt::Key_V) << cmd << "v" << int(A::Paste) << none << 0;
    QTest::newRow("Command+= zooms in") << int(Qt::Key_Equal) << cmd << "=" << int(A::ZoomIn) << none << 0;
    // Both Key_Equal and Key_Plus have to zoom in, the second with Shift held, since plus and
    // equals often share a key.
    QTest::newRow("Command++ zooms in") << int(Qt::Key_Plus) << (cmd | shift) << "+" << int(A::ZoomIn) << none << 0;
    QTest::newRow("Command+- zooms out") << int(Qt::Key_Minus) << cmd << "-" << int(A::ZoomOut) << none << 0;
    QTest::newRow("Command+0 resets") << int(Qt::Key_0) << cmd << "0" << int(A::ZoomReset) << none << 0;
    // Ignore means that the terminal does not use the key, so it stays available to the window's
    // menus.
    QTest::newRow("Command+Q is the menus'") << int(Qt::Key_Q) << cmd << "q" << int(A::Ignore) << none << 0;
    QTest::newRow("Command+W is the menus'") << int(Qt::Key_W) << cmd << "w" << int(A::Ignore) << none << 0;
    QTest::newRow("plain letter") << int(Qt::Key_A) << 0 << "a" << int(A::Characters) << QList<uint>{'a'} << 0;
    // U+1F600 takes two UTF-16 units in a QString but has to come out as one code point.
    QTest::newRow("text of two code points") << int(Qt::Key_unknown) << 0 << "\u00e9\U0001F600" << int(A::Characters)
                                             << QList<uint>{0xe9, 0x1F600} << 0;
    // The control character in the text is not passed on. The action carries the plain lower-case
    // letter and the modifier, from which libvterm forms the byte.
    QTest::newRow("Control+C") << int(Qt::Key_C) << ctrl << "\x03" << int(A::Characters) << QList<uint>{'c'}
                               << int(VTERM_MOD_CTRL);
    // The text is empty, so the letter is taken from the key code. Compare the row with the euro
    // sign below, where the same two modifiers come with printable text.
    QTest::newRow("Control+Option+X") << int(Qt::Key_X) << (ctrl | opt) << "" << int(A::Characters)
                                      << QList<uint>{'x'} << int(VTERM_MOD_CTRL | VTERM_MOD_ALT);
    QTest::newRow("Control+space") << int(Qt::Key_Space) << ctrl << "" << int(A::Characters) << QList<uint>{' '}
                                   << int(VTERM_MOD_CTRL);
    QTest::newRow("Control+[") << int(Qt::Key_BracketLeft) << ctrl << "\x1b" << int(A::Characters)
                               << QList<uint>{'['} << int(VTERM_MOD_CTRL);
    QTest::newRow("Control+_") << int(Qt::Key_Underscore) << ctrl << "" << int(A::Characters) << QList<uint>{'_'}
                               << int(VTERM_MOD_CTRL);
    QTest::newRow("Control+5") << int(Qt::Key_5) << ctrl << "" << int(A::Characters) << QList<uint>{'5'}
                               << int(VTERM_MOD_CTRL);
    // Not every key has a control form: the semicolon is dropped even though the event has text.
    QTest::newRow("Control+semicolon ignored") << int(Qt::Key_Semicolon) << ctrl << ";" << int(A::Ignore) << none
                                               << 0;
    QTest::newRow("Option+F without text") << int(Qt::Key_F) << opt << "" << int(A::Characters) << QList<uint>{'f'}
                                           << int(VTERM_MOD_ALT);
    // Shift is used up by the capital letter and is not reported as a modifier again.
    QTest::newRow("Option+Shift+F without text") << int(Qt::Key_F) << (opt | shift) << "" << int(A::Characters)
                                                 << QList<uint>{'F'} << int(VTERM_MOD_ALT);
    // When Option has composed a character, that character is sent, not the key's letter, but Alt
    // is still reported.
    QTest::newRow("Option+F composing") << int(Qt::Key_F) << opt << "\u0192" << int(A::Characters)
                                        << QList<uint>{0x192} << int(VTERM_MOD_ALT);
    QTest::newRow("Option+period without text") << int(Qt::Key_Period) << opt << "" << int(A::Characters)
                                                << QList<uint>{'.'} << int(VTERM_MOD_ALT);
    // Unlike letters and the period, the space gets no replacement from its key code here.
    QTest::newRow("Option+space without text ignored") << int(Qt::Key_Space) << opt << "" << int(A::Ignore) << none
                                                      << 0;
    // Both modifiers together with printable text count as a way of typing that character, so it
    // goes out as text with no modifiers.
    QTest::newRow("Option+Control printable: text") << int(Qt::Key_E) << (opt | ctrl) << "\u20ac" << int(A::Text)
                                                    << none << 0;
    QTest::newRow("no text, no modifier") << int(Qt::Key_CapsLock) << 0 << "" << int(A::Ignore) << none << 0;
}

void TstTerminalView::keyRules()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QList<uint>, codePoints);
    QFETCH(int, vtermModifiers);
    // The rules are static functions of key, modifiers and text, so they are tested without
    // sending an event to the view.
    const TTerminalKeyAction action = TTerminalKeys::action(key, Qt::KeyboardModifiers(modifiers), text);
    QCOMPARE(int(action.kind), kind);
    // Code points and modifiers are compared only for this kind; for the others the table's values
    // are mere fillers.
    if (kind == TTerminalKeyAction::Characters) {
        QCOMPARE(QList<uint>(action.codePoints.begin(), action.codePoints.end()), codePoints);
        QCOMPARE(int(action.modifiers), vtermModifiers);
    }
    if (kind == TTerminalKeyAction::Text)
        QCOMPARE(action.text, text);
}

void TstTerminalView::specialKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("vtermKey"); // VTERM_KEY_NONE: not special
    QTest::addColumn<int>("vtermModifiers");

    // Qt sets this flag on keys of the numeric keypad, and on macOS on the arrow keys as well, so
    // it cannot by itself mean a keypad key.
    const int kp = Qt::KeypadModifier;
    QTest::newRow("F1") << int(Qt::Key_F1) << 0 << int(VTERM_KEY_FUNCTION(1)) << 0;
    // Checks a high function key together with a modifier, here Control under its macOS name.
    QTest::newRow("F35 with Control") << int(Qt::Key_F35) << int(Qt::MetaModifier) << int(VTERM_KEY_FUNCTION(35))
                                      << int(VTERM_MOD_CTRL);
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << int(VTERM_KEY_ESCAPE) << 0;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << int(VTERM_KEY_TAB) << 0;
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << int(VTERM_KEY_TAB)
                               << int(VTERM_MOD_SHIFT);
    // Backtab already implies Shift, so the modifier is reported even when the event lacks it.
    QTest::newRow("Backtab alone") << int(Qt::Key_Backtab) << 0 << int(VTERM_KEY_TAB) << int(VTERM_MOD_SHIFT);
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << int(VTERM_KEY_BACKSPACE) << 0;
    QTest::newRow("Return") << int(Qt::Key_Return) << 0 << int(VTERM_KEY_ENTER) << 0;
    // Return with the keypad flag and Enter without it both count as the keypad's Enter.
    QTest::newRow("Return on the keypad") << int(Qt::Key_Return) << kp << int(VTERM_KEY_KP_ENTER) << 0;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << 0 << int(VTERM_KEY_KP_ENTER) << 0;
    QTest::newRow("Insert") << int(Qt::Key_Insert) << 0 << int(VTERM_KEY_INS) << 0;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << int(VTERM_KEY_DEL) << 0;
    QTest::newRow("Home") << int(Qt::Key_Home) << 0 << int(VTERM_KEY_HOME) << 0;
    QTest::newRow("End") << int(Qt::Key_End) << 0 << int(VTERM_KEY_END) << 0;
    // The keypad flag must not turn an arrow into a keypad key or show up as a modifier.
    QTest::newRow("Left") << int(Qt::Key_Left) << kp << int(VTERM_KEY_LEFT) << 0;
    QTest::newRow("Up with Option") << int(Qt::Key_Up) << int(kp | Qt::AltModifier) << int(VTERM_KEY_UP)
                                    << int(VTERM_MOD_ALT);
    QTest::newRow("Right") << int(Qt::Key_Right) << 0 << int(VTERM_KEY_RIGHT) << 0;
    QTest::newRow("Down") << int(Qt::Key_Down) << 0 << int(VTERM_KEY_DOWN) << 0;
    QTest::newRow("PageUp") << int(Qt::Key_PageUp) << 0 << int(VTERM_KEY_PAGEUP) << 0;
    QTest::newRow("PageDown") << int(Qt::Key_PageDown) << 0 << int(VTERM_KEY_PAGEDOWN) << 0;
    QTest::newRow("keypad 0") << int(Qt::Key_0) << kp << int(VTERM_KEY_KP_0) << 0;
    QTest::newRow("keypad 9") << int(Qt::Key_9) << kp << int(VTERM_KEY_KP_9) << 0;
    QTest::newRow("keypad *") << int(Qt::Key_Asterisk) << kp << int(VTERM_KEY_KP_MULT) << 0;
    QTest::newRow("keypad +") << int(Qt::Key_Plus) << kp << int(VTERM_KEY_KP_PLUS) << 0;
    // Keypads in some layouts have a comma where others have a period; both give the same key.
    QTest::newRow("keypad comma") << int(Qt::Key_Comma) << kp << int(VTERM_KEY_KP_PERIOD) << 0;
    QTest::newRow("keypad period") << int(Qt::Key_Period) << kp << int(VTERM_KEY_KP_PERIOD) << 0;
    QTest::newRow("keypad -") << int(Qt::Key_Minus) << kp << int(VTERM_KEY_KP_MINUS) << 0;
    QTest::newRow("keypad /") << int(Qt::Key_Slash) << kp << int(VTERM_KEY_KP_DIVIDE) << 0;
    QTest::newRow("keypad =") << int(Qt::Key_Equal) << kp << int(VTERM_KEY_KP_EQUAL) << 0;
    // The same keys without the flag are ordinary text and must be left to the character rules.
    QTest::newRow("digit off the keypad") << int(Qt::Key_5) << 0 << int(VTERM_KEY_NONE) << 0;
    QTest::newRow("comma off the keypad") << int(Qt::Key_Comma) << 0 << int(VTERM_KEY_NONE) << 0;
}

void TstTerminalView::specialKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, vtermKey);
    QFETCH(int, vtermModifiers);
    VTermKey out = VTERM_KEY_NONE;
    const bool special = TTerminalKeys::specialKey(key, Qt::KeyboardModifiers(modifiers), out);
    // The table marks ordinary keys with VTERM_KEY_NONE, so the return value must be false for
    // exactly those rows.
    QCOMPARE(special, vtermKey != VTERM_KEY_NONE);
    if (!special)
        return;
    QCOMPARE(int(out), vtermKey);
    // action() has to reach the same decision even though the event has no text.
    const TTerminalKeyAction action = TTerminalKeys::action(key, Qt::KeyboardModifiers(modifiers), QString());
    QCOMPARE(int(action.kind), int(TTerminalKeyAction::SpecialKey));
    QCOMPARE(int(action.modifiers), vtermModifiers);
}

void TstTerminalView::bytesUnderBothNamings_data()
{
    // Key events as the platform delivers them, and the bytes for the Host.
    QTest::addColumn<int>("naming");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes"); // empty: nothing sent
    QTest::addColumn<bool>("accepted");

    const int physical = int(TKeyNaming::PhysicalKeys), mac = int(TKeyNaming::CommandAsControl);
    // The same key combination appears again further down under macOS naming, where it copies
    // instead.
    QTest::newRow("Linux: Control+C interrupts") << physical << int(Qt::Key_C) << int(Qt::ControlModifier)
                                                  << "\x03" << QByteArray("\x03") << true;
    QTest::newRow("Linux: Control+D") << physical << int(Qt::Key_D) << int(Qt::ControlModifier) << "\x04"
                                      << QByteArray("\x04") << true;
    // Nothing is sent but the event is accepted: the view used the key itself.
    QTest::newRow("Linux: Super+C copies") << physical << int(Qt::Key_C) << int(Qt::MetaModifier) << "c"
                                           << QByteArray() << true;
    // Not accepted, so Qt can pass the event on to the window.
    QTest::newRow("Linux: Super+Q is the menus'") << physical << int(Qt::Key_Q) << int(Qt::MetaModifier) << "q"
                                                  << QByteArray() << false;
    // Alt is sent as an ESC byte in front of the character.
    QTest::newRow("Linux: Alt+F") << physical << int(Qt::Key_F) << int(Qt::AltModifier) << "f" << QByteArray("\033f")
                                  << true;
    QTest::newRow("macOS: Control (meta) +C") << mac << int(Qt::Key_C) << int(Qt::MetaModifier) << "\x03"
                                              << QByteArray("\x03") << true;
    QTest::newRow("macOS: Command (control) +C copies") << mac << int(Qt::Key_C) << int(Qt::ControlModifier) << "c"
                                                        << QByteArray() << true;
    QTest::newRow("Up") << physical << int(Qt::Key_Up) << int(Qt::KeypadModifier) << "" << QByteArray("\033[A") << true;
    QTest::newRow("Shift+Tab") << physical << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << ""
                               << QByteArray("\033[Z") << true;
    QTest::newRow("F1") << physical << int(Qt::Key_F1) << 0 << "" << QByteArray("\033OP") << true;
    QTest::newRow("text") << physical << int(Qt::Key_A) << 0 << "a" << QByteArray("a") << true;
}

void TstTerminalView::bytesUnderBothNamings()
{
    QFETCH(int, naming);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    fView->setKeyNaming(TKeyNaming(naming));
    // Qt delivers key presses to the widget with focus, so the view is put in that state first.
    focus();
    QSignalSpy input(fView.get(), &TTerminalView::inputReady);
    // The event is built by hand because the table fixes key, modifiers and text separately,
    // including combinations that a simulated click on this platform would not produce.
    QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QCoreApplication::sendEvent(fView.get(), &event);
    QCOMPARE(event.isAccepted(), accepted);
    QByteArray sent;
    // The signals are joined, so the test does not depend on how many pieces the bytes arrive in.
    for (const QList<QVariant>& args : input)
        sent += args.first().toByteArray();
    QCOMPARE(sent, bytes);
    // Shortcuts: only Command's keys may reach the window's.
    QKeyEvent override(QEvent::ShortcutOverride, key, Qt::KeyboardModifiers(modifiers), text);
    // A new key event starts out accepted, so it is ignored first; otherwise the check below could
    // not tell whether the view had accepted it.
    override.ignore();
    QCoreApplication::sendEvent(fView.get(), &override);
    // The modifiers are brought into macOS naming, where Command is ControlModifier. Under
    // physical naming Super+C therefore counts as a Command key and is left to shortcuts, while
    // Control+C does not and must be claimed by the view, or a window shortcut could take it.
    const bool command = TPlatformKeys::commandAsControl(Qt::KeyboardModifiers(modifiers), TKeyNaming(naming))
                         & Qt::ControlModifier;
    QCOMPARE(override.isAccepted(), !command);
}

void TstTerminalView::sendingClearsSelectionAndScrollsDown()
{
    QByteArray lines;
    for (int i = 0; i < 100; ++i)
        lines += "line\r\n";
    feed(lines);
    // Row 10 of 77 scrollback lines: well away from the bottom, so following has stopped.
    fView->verticalScrollBar()->setValue(10);
    fView->selectAll();
    QSignalSpy input(fView.get(), &TTerminalView::inputReady);
    QTest::keyClick(fView.get(), Qt::Key_X);
    // The click consists of a press and a release, and only the press sends something.
    QCOMPARE(input.count(), 1);
    QVERIFY(!fView->hasSelection());
    QVERIFY(fView->followsBottom());
    QCOMPARE(fView->verticalScrollBar()->value(), fView->verticalScrollBar()->maximum());
    // A zoom key sends nothing and keeps the selection.
    fView->selectAll();
    // Under the naming set in init() MetaModifier is the Command key, so this is Command and
    // equals.
    QKeyEvent zoom(QEvent::KeyPress, Qt::Key_Equal, Qt::MetaModifier, QStringLiteral("="));
    QCoreApplication::sendEvent(fView.get(), &zoom);
    QCOMPARE(fView->fontPointSize(), 12);
    QVERIFY(fView->hasSelection());
    QCOMPARE(input.count(), 1);
}

void TstTerminalView::mouseReportingAndShiftSelection()
{
    // Mode 1002 reports presses, releases and motion with a button held; mode 1006 selects the SGR
    // form. The text comes first so that row 0 has something to select later.
    feed("hello world\r\n\033[?1002h\033[?1006h");
    QCOMPARE(fView->surface()->mouseMode(), int(VTERM_PROP_MOUSE_DRAG));
    QSignalSpy input(fView.get(), &TTerminalView::inputReady);
    // Returns everything sent since the last call and empties the spy, so each check sees only its
    // own step.
    const auto sent = [&input] {
        QByteArray bytes;
        for (const QList<QVariant>& args : input)
            bytes += args.first().toByteArray();
        input.clear();
        return bytes;
    };
    // Reported: press, drag, release, in SGR form (1-based column;row).
    sendMouse(QEvent::MouseButtonPress, cellCentre(0, 3), Qt::LeftButton);
    // Button 0 is the left one, and cell (0, 3) becomes column 4, row 1. A capital M ends a press.
    QCOMPARE(sent(), QByteArray("\033[<0;4;1M"));
    // Built by hand: a move changes no button, but the left one is held.
    QMouseEvent drag(QEvent::MouseMove, cellCentre(1, 5), cellCentre(1, 5), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(fView->viewport(), &drag);
    // Motion adds 32 to the button number, so 0 becomes 32.
    QCOMPARE(sent(), QByteArray("\033[<32;6;2M"));
    sendMouse(QEvent::MouseButtonRelease, cellCentre(1, 5), Qt::LeftButton);
    // The release keeps the button number and is marked by a small m.
    QCOMPARE(sent(), QByteArray("\033[<0;6;2m"));
    QVERIFY(!fView->hasSelection());
    // Motion without a button is not reported in drag mode.
    QMouseEvent hover(QEvent::MouseMove, cellCentre(2, 2), cellCentre(2, 2), Qt::NoButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(fView->viewport(), &hover);
    QCOMPARE(sent(), QByteArray());

    // Shift: local selection, nothing reported.
    sendMouse(QEvent::MouseButtonPress, cellCentre(0, 0), Qt::LeftButton, Qt::ShiftModifier);
    // Shift is held in the move and the release as well as in the press.
    QMouseEvent select(QEvent::MouseMove, cellCentre(0, 4), cellCentre(0, 4), Qt::NoButton, Qt::LeftButton,
                       Qt::ShiftModifier);
    QCoreApplication::sendEvent(fView->viewport(), &select);
    sendMouse(QEvent::MouseButtonRelease, cellCentre(0, 4), Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(sent(), QByteArray());
    QVERIFY(fView->hasSelection());
    // The cells at both ends belong to the selection, so columns 0 to 4 give five letters.
    QCOMPARE(fView->selectedText(), QStringLiteral("hello"));

    // A right click while reporting shows no menu: the event is taken.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, cellCentre(0, 0).toPoint(), QPoint(), {});
    QCoreApplication::sendEvent(fView->viewport(), &menu);
    QVERIFY(menu.isAccepted());
    // Being accepted does not prove that no menu opened, so that is checked separately.
    QVERIFY(!QApplication::activePopupWidget());

    // Wheel while reporting: buttons 4 and 5 at the pointer's cell.
    sendWheel(120);
    // Button 4 is coded as 64 and button 5 as 65. While reporting, one notch gives one report, not
    // the three lines it scrolls otherwise.
    QCOMPARE(sent(), QByteArray("\033[<64;2;2M"));
    sendWheel(-240);
    // Two notches in one event give two separate reports.
    QCOMPARE(sent(), QByteArray("\033[<65;2;2M\033[<65;2;2M"));
}

void TstTerminalView::dragSelection()
{
    feed("abcdef\r\nghijkl");
    // The drag runs backwards, from row 1 up to row 0, so the press is at the later end of the
    // selection.
    sendMouse(QEvent::MouseButtonPress, cellCentre(1, 2), Qt::LeftButton);
    QMouseEvent back(QEvent::MouseMove, cellCentre(0, 3), cellCentre(0, 3), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(fView->viewport(), &back);
    QVERIFY(fView->hasSelection());
    // The start is the earlier cell in reading order, not the one pressed. Its row counts from the
    // start of the scrollback, hence topRow().
    QCOMPARE(fView->selectionStart(), (TTerminalView::TCellPos{fView->topRow(), 3}));
    sendMouse(QEvent::MouseButtonRelease, cellCentre(0, 3), Qt::LeftButton);
    // From column 3 to the end of the first row is "def"; the second row goes up to the pressed
    // column 2, included, which is "ghi".
    QCOMPARE(fView->selectedText(), QStringLiteral("def\nghi"));

    // A drag that ends where it started leaves no selection.
    sendMouse(QEvent::MouseButtonPress, cellCentre(0, 1), Qt::LeftButton);
    // The press alone drops the old selection; a new one appears only once the pointer moves.
    QVERIFY(!fView->hasSelection());
    QMouseEvent away(QEvent::MouseMove, cellCentre(0, 4), cellCentre(0, 4), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(fView->viewport(), &away);
    QVERIFY(fView->hasSelection());
    // No move back to column 1 is sent first, so the view has to use the position of the release
    // itself.
    sendMouse(QEvent::MouseButtonRelease, cellCentre(0, 1), Qt::LeftButton);
    QVERIFY(!fView->hasSelection());
}

void TstTerminalView::wordAndTripleClick_data()
{
    QTest::addColumn<int>("column");   // double-clicked, row 0 of "x foo(bar) ab-c\xe4\xb8\xadd"
    QTest::addColumn<QString>("word"); // selected
    QTest::addColumn<int>("thirdDx");  // pixels of the third press from the double click (-1: none)
    QTest::addColumn<QString>("after");

    // By columns: x is at 0, foo at 2 to 4, the parenthesis at 5, bar at 6 to 8, the closing one
    // at 9, ab-c at 11 to 14, the wide character at 15 and 16 and d at 17.
    const QString line = QStringLiteral("x foo(bar) ab-c\u4e2dd");
    QTest::newRow("b of foo(bar)") << 6 << "bar" << -1 << QString();
    QTest::newRow("f of foo(bar)") << 3 << "foo" << -1 << QString();
    // A parenthesis is not part of a word and does not join its neighbours either.
    QTest::newRow("parenthesis alone") << 5 << "(" << -1 << QString();
    QTest::newRow("blank cell alone") << 1 << " " << -1 << QString();
    // Clicked on the d, the word runs back across the wide character and the hyphen, which counts
    // as part of a word.
    QTest::newRow("over a double-width character") << 17 << "ab-c\u4e2dd" << -1 << QString();
    // Column 16 is the second half of the wide character and holds no character of its own, yet
    // must find the same word.
    QTest::newRow("from its right half") << 16 << "ab-c\u4e2dd" << -1 << QString();
    // A third press 2 pixels away still belongs to the double click, one 4 pixels away no longer
    // does: the limit lies between the two.
    QTest::newRow("triple click: the row") << 6 << "bar" << 2 << line;
    QTest::newRow("triple click 4 px away: new press") << 6 << "bar" << 4 << QString();
}

void TstTerminalView::wordAndTripleClick()
{
    QFETCH(int, column);
    QFETCH(QString, word);
    QFETCH(int, thirdDx);
    QFETCH(QString, after);
    // The literal is split before the d because a hexadecimal escape takes in every hex digit that
    // follows, and d is one.
    feed("x foo(bar) ab-c\xe4\xb8\xad" "d");
    const QPointF at = cellCentre(0, column);
    sendMouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
    sendMouse(QEvent::MouseButtonRelease, at, Qt::LeftButton);
    // Qt delivers the second press of a double click as this event type, in place of a normal
    // press.
    sendMouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    sendMouse(QEvent::MouseButtonRelease, at, Qt::LeftButton);
    QVERIFY(fView->hasSelection());
    if (word == QLatin1String(" ")) {
        // The text of blank cells is empty: the one cell is the selection.
        QCOMPARE(fView->selectionStart().column, column);
        // Start and end are the same column because the end cell is part of the selection.
        QCOMPARE(fView->selectionEnd().column, column);
    } else {
        QCOMPARE(fView->selectedText(), word);
    }
    if (thirdDx < 0)
        return;
    // Qt has no event for a triple click: the third press arrives as an ordinary one, and the view
    // must recognise it itself.
    sendMouse(QEvent::MouseButtonPress, QPointF(at.x() + thirdDx, at.y()), Qt::LeftButton);
    if (after.isEmpty()) {
        QVERIFY(!fView->hasSelection()); // a new selection starts
    } else {
        QCOMPARE(fView->selectionStart().column, 0);
        // The selection covers the whole row up to the last column, not just the written part.
        QCOMPARE(fView->selectionEnd().column, fView->surface()->columns() - 1);
        // Trimmed, so blanks or a line break at the end of the row do not matter.
        QCOMPARE(fView->selectedText().trimmed(), after);
    }
    // Ends the press so that the view is not left in the middle of a drag.
    sendMouse(QEvent::MouseButtonRelease, QPointF(at.x() + thirdDx, at.y()), Qt::LeftButton);
}

void TstTerminalView::wheel_data()
{
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<int>("modifiers"); // as the platform delivers them (Linux)
    QTest::addColumn<bool>("alternate");
    QTest::addColumn<int>("scrolled");  // lines up the scroll bar moved
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("zoom");      // point-size change

    // Half a notch is only remembered. The next row adds another half, reaches 120 and scrolls
    // three lines.
    QTest::newRow("60 does nothing") << QList<int>{60} << 0 << false << 0 << QByteArray() << 0;
    QTest::newRow("60 and 60 scroll 3") << QList<int>{60, 60} << 0 << false << 3 << QByteArray() << 0;
    // The remainder goes 60, 0, 60 and never reaches a full notch, so the opposite direction must
    // be subtracted from it.
    QTest::newRow("60 and -60 nothing") << QList<int>{60, -60, 60} << 0 << false << 0 << QByteArray() << 0;
    // 240 / 120 = 2 notches of three lines each.
    QTest::newRow("two notches up") << QList<int>{240} << 0 << false << 6 << QByteArray() << 0;
    QTest::newRow("down at the bottom") << QList<int>{-120} << 0 << false << 0 << QByteArray() << 0;
    // The alternate screen has nothing to scroll back to, so each notch is sent to the program as
    // three arrow keys.
    QTest::newRow("alternate screen: three Up") << QList<int>{120} << 0 << true << 0
                                                << QByteArray("\033[A\033[A\033[A") << 0;
    QTest::newRow("alternate screen: three Down") << QList<int>{-120} << 0 << true << 0
                                                  << QByteArray("\033[B\033[B\033[B") << 0;
    // With the Command key each notch changes the font by one point, and neither scrolls nor sends
    // anything.
    QTest::newRow("Super zooms") << QList<int>{240} << int(Qt::MetaModifier) << false << 0 << QByteArray() << 2;
    QTest::newRow("Super zooms out") << QList<int>{-120} << int(Qt::MetaModifier) << false << 0 << QByteArray() << -1;
}

void TstTerminalView::wheel()
{
    QFETCH(QList<int>, deltas);
    QFETCH(int, modifiers);
    QFETCH(bool, alternate);
    QFETCH(int, scrolled);
    QFETCH(QByteArray, bytes);
    QFETCH(int, zoom);
    QByteArray lines;
    // Leaves 77 lines in the scrollback, enough room for the six lines that the largest row
    // scrolls.
    for (int i = 0; i < 100; ++i)
        lines += "line\r\n";
    feed(lines);
    if (alternate)
        feed("\033[?1049h");
    QScrollBar* bar = fView->verticalScrollBar();
    // The view is at the bottom here, so a positive difference below means scrolling up.
    const int start = bar->value();
    QSignalSpy input(fView.get(), &TTerminalView::inputReady);
    for (const int delta : deltas)
        sendWheel(delta, Qt::KeyboardModifiers(modifiers));
    QByteArray sent;
    for (const QList<QVariant>& args : input)
        sent += args.first().toByteArray();
    QCOMPARE(sent, bytes);
    QCOMPARE(fView->fontPointSize(), TTerminalView::DefaultPointSize + zoom);
    if (zoom == 0) // a new grid moves the bar too
        QCOMPARE(start - bar->value(), scrolled);
}

void TstTerminalView::copyPasteAndSelectAll()
{
    // Offscreen: the ordinary clipboard (the X selection buffer is tried
    // under Xvfb by tst_terminalclipboard).
    QClipboard* clipboard = QGuiApplication::clipboard();
    feed("one\r\ntwo");
    QSignalSpy input(fView.get(), &TTerminalView::inputReady);
    // The clipboard is shared by all tests of the process, so it is emptied first.
    clipboard->setText(QString());
    fView->pasteClipboard();
    QCOMPARE(input.count(), 0); // an empty clipboard sends nothing

    fView->selectAll();
    const TTerminalView::TCellPos end = fView->selectionEnd();
    // Rows count from the start of the scrollback, and the end is included. With no scrollback yet
    // and 24 rows the last one is 23.
    QCOMPARE(end.row, fView->surface()->scrollbackCount() + fView->surface()->rows() - 1);
    QCOMPARE(end.column, fView->surface()->columns() - 1);
    fView->copySelection();
    // Only the beginning is compared, since the selection also covers the empty rows.
    QVERIFY(clipboard->text().startsWith(QStringLiteral("one\ntwo")));

    clipboard->setText(QStringLiteral("ls\nexit"));
    fView->pasteClipboard();
    QCOMPARE(input.count(), 1);
    // The line feed becomes a carriage return, the byte that the Return key sends.
    QCOMPARE(input.first().first().toByteArray(), QByteArray("ls\rexit"));
    // Pasting drops the selection just as typing does.
    QVERIFY(!fView->hasSelection());

    // Mode 2004 is bracketed paste: the program wants to see where pasted text begins and ends.
    // The clipboard still holds the same text.
    feed("\033[?2004h");
    input.clear();
    fView->pasteClipboard();
    QCOMPARE(input.first().first().toByteArray(), QByteArray("\033[200~ls\rexit\033[201~"));
}

void TstTerminalView::pasteCannotRunCommands_data()
{
    QTest::addColumn<bool>("middleButton"); // else the Paste action
    QTest::addColumn<bool>("bracketed");    // the shell asked for bracketed paste
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QByteArray>("sent");   // empty: nothing is sent

    // The text carries an end marker of its own. Its ESC is dropped and the rest, "[201~", stays
    // as plain characters, so the only working end marker is the one the view adds.
    const QString endMarker = QStringLiteral("echo one\x1b[201~rm -rf ~\n");
    QTest::newRow("end marker inside a bracketed paste")
        << false << true << endMarker << QByteArray("\033[200~echo one[201~rm -rf ~\r\033[201~");
    QTest::newRow("end marker, middle button") << true << true << endMarker
                                               << QByteArray("\033[200~echo one[201~rm -rf ~\r\033[201~");
    // Escape characters are dropped even when the program has not asked for bracketed paste.
    QTest::newRow("start marker, unbracketed")
        << false << false << QStringLiteral("a\x1b[200~b") << QByteArray("a[200~b");
    // U+009B is the one-character form of "ESC [". It goes as a whole, so only "201~b" is left of
    // the sequence.
    QTest::newRow("C1 CSI as the end marker")
        << false << true << QStringLiteral("a\u009b201~b") << QByteArray("\033[200~a201~b\033[201~");
    // The length of 13 is given because the text contains a NUL, where the string would otherwise
    // end.
    QTest::newRow("control keys, NUL, DEL and C1")
        << false << false << QString::fromUtf16(u"x\u0003y\u0004\u0000z\u001a\u0008\u007f\u0007\u0085\u009f!", 13)
        << QByteArray("xyz!");
    // A carriage return and line feed pair becomes one carriage return, not two; single ones of
    // either kind also give one. The tab is the control character that passes unchanged.
    QTest::newRow("tab and line ends kept")
        << false << false << QStringLiteral("a\tb\r\nc\nd\re") << QByteArray("a\tb\rc\rd\re");
    // Covers characters of two, three and four bytes in UTF-8.
    QTest::newRow("other text kept") << false << false << QStringLiteral("über 😀 €") << QByteArray("über 😀 €");
    // With nothing left after filtering, not even an empty pair of paste markers is sent, although
    // bracketed paste is on.
    QTest::newRow("only controls: nothing") << false << true << QStringLiteral("\x1b\x03\x07")
                                            << QByteArray();
}

void TstTerminalView::pasteCannotRunCommands()
{
    QFETCH(bool, middleButton);
    QFETCH(bool, bracketed);
    QFETCH(QString, clipboard);
    QFETCH(QByteArray, sent);
    if (bracketed)
        feed("\033[?2004h");
    // Offscreen there is no selection buffer: the middle button pastes the
    // clipboard.
    QGuiApplication::clipboard()->setText(clipboard);
    QSignalSpy input(fView.get(), &TTerminalView::inputReady);
    if (middleButton) {
        // Press and release are both sent before the bytes are compared, so a paste on each of
        // them would show up as doubled text.
        sendMouse(QEvent::MouseButtonPress, cellCentre(1, 1), Qt::MiddleButton);
        sendMouse(QEvent::MouseButtonRelease, cellCentre(1, 1), Qt::MiddleButton);
    } else {
        fView->pasteClipboard();
    }
    QByteArray bytes;
    for (const QList<QVariant>& args : std::as_const(input))
        bytes += args.first().toByteArray();
    QCOMPARE(bytes, sent);
    // Typed, the same keys still reach the shell.
    input.clear();
    focus();
    // The filter belongs to pasting alone: ESC, which is dropped from pasted text, goes out when
    // its key is pressed.
    QTest::keyClick(fView.get(), Qt::Key_Escape);
    QCOMPARE(input.count(), 1);
    QCOMPARE(input.first().first().toByteArray(), QByteArray("\033"));
}

// Creates the QApplication that widgets need and runs the test class. The moc file has to be
// included after the class because its Q_OBJECT declaration is in this source file and not in a
// header.
QTEST_MAIN(TstTerminalView)
#include "tst_terminalview.moc"
