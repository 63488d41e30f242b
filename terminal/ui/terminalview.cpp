/*
 * Shows a terminal surface in a scroll area and paints it cell by cell. Bytes from the Host go
 * into the surface, whose signals come back as repaints, scroll-bar updates and a shift of the
 * selection. Rows are counted from the oldest stored scrollback row, with the live screen after
 * them; topRow() gives the row at the window's first line, and painting, cursor and damage all go
 * through it. Font metrics give the cell size, which together with the viewport gives the grid, so
 * a font change needs a new grid.
 */
#include "terminalview.h"

#include "terminal/terminalscrollback.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Bits, not a plain list: Bold | Italic is 3, so the four combinations index fFonts and fFaces
// directly.
constexpr int Regular = 0;
constexpr int Bold = 1;
constexpr int Italic = 2;

// The sixteen colours of the terminal's palette, dark scheme.
constexpr std::array<QRgb, 16> kDarkPalette = {
    0x000000, 0xcd3131, 0x0dbc79, 0xe5e510, 0x2472c8, 0xbc3fbc, 0x11a8cd, 0xe5e5e5,
    0x666666, 0xf14c4c, 0x23d18b, 0xf5f543, 0x3b8eea, 0xd670d6, 0x29b8db, 0xffffff,
};
// The light scheme (colour-scheme value 2).
constexpr std::array<QRgb, 16> kLightPalette = {
    0x000000, 0xcd3131, 0x00bc00, 0x949800, 0x0451a5, 0xbc05bc, 0x0598bc, 0x555555,
    0x666666, 0xcd3131, 0x14ce14, 0xb5ba00, 0x0451a5, 0xbc05bc, 0x0598bc, 0xa5a5a5,
};

// One cell of a row as painting needs it.
struct TPaintCell
{
    double x;
    double width;
    QRgb fill;
    QRgb ink;
    bool filled;
    int face;
    int underline;
    bool strike;
    quint32 glyph;      // of the face, for a character the face has; else 0
    int text;           // else the index of its characters among the row's texts; -1: nothing to draw
};

} // namespace

QString TTerminalView::embeddedFontFamily()
{
    static const QString family = [] {
        QString found;
        for (const char* file : {":/fonts/JetBrainsMono-Regular.ttf", ":/fonts/JetBrainsMono-Bold.ttf",
                                 ":/fonts/JetBrainsMono-Italic.ttf", ":/fonts/JetBrainsMono-BoldItalic.ttf"}) {
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
            // The file is registered before this test, so the remaining faces are still loaded
            // once the first one has given the family name.
            if (id < 0 || !found.isEmpty())
                continue;
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty())
                found = families.first();
        }
        return found;
    }();
    return family;
}

// Gives the glyph index in this face, or 0 when the character has to be drawn as text instead.
// ASCII comes from the table setupFonts() fills; others are looked up once and remembered, the
// misses too. With 4096 entries stored, further characters are looked up on each call.
quint32 TTerminalView::TFace::glyph(char32_t codePoint)
{
    if (codePoint < 128)
        return ascii[codePoint];
    const auto known = others.constFind(codePoint);
    if (known != others.constEnd())
        return *known;
    quint32 index = 0;
    if (raw.isValid() && raw.supportsCharacter(uint(codePoint))) {
        const QList<quint32> indexes = raw.glyphIndexesForString(QString::fromUcs4(&codePoint, 1));
        // A character that takes several glyphs can't be placed as one and stays 0.
        if (indexes.size() == 1)
            index = indexes.first();
    }
    // Bounded: a Host can send any number of different characters.
    if (others.size() < 4096)
        others.insert(codePoint, index);
    return index;
}

TTerminalView::TTerminalView(QWidget* parent)
    : QAbstractScrollArea(parent)
    , fSurface(new TTerminalSurface(24, 80, this))
    , fKeyNaming(TPlatformKeys::platformNaming())
{
    // The remote text grid keeps its columns left to right, also when the
    // windows are laid out right to left.
    setLayoutDirection(Qt::LeftToRight);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, true);
    setFrameShape(QFrame::NoFrame);
    // Always shown, so the bar coming or going can't change the viewport's width and with it the
    // number of columns.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Promises Qt that each paint covers its whole area; paintEvent() keeps this by filling the
    // background first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent, true);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setMouseTracking(true);

    // Each resize restarts this timer, so a window being dragged changes the grid once the size
    // has been still for GridResizeMs.
    fGridTimer.setSingleShot(true);
    fGridTimer.setInterval(GridResizeMs);
    connect(&fGridTimer, &QTimer::timeout, this, &TTerminalView::applyGridSize);
    fBlinkTimer.setInterval(BlinkMs);
    connect(&fBlinkTimer, &QTimer::timeout, this, &TTerminalView::toggleBlink);
    fBellTimer.setSingleShot(true);
    fBellTimer.setInterval(BellMs);
    connect(&fBellTimer, &QTimer::timeout, this, [this] {
        fBellFlash = false;
        viewport()->update();
    });

    // Direct connections run the handlers inside the surface's emit, so the selection and the
    // scroll bar are corrected before the surface goes on.
    connect(fSurface, &TTerminalSurface::damaged, this, &TTerminalView::onDamaged, Qt::DirectConnection);
    connect(fSurface, &TTerminalSurface::scrollbackChanged, this, &TTerminalView::onScrollbackChanged,
            Qt::DirectConnection);
    connect(fSurface, &TTerminalSurface::cursorMoved, this, &TTerminalView::onCursorMoved, Qt::DirectConnection);
    connect(fSurface, &TTerminalSurface::propertiesChanged, this, &TTerminalView::onPropertiesChanged,
            Qt::DirectConnection);
    connect(fSurface, &TTerminalSurface::bell, this, &TTerminalView::onBell, Qt::DirectConnection);
    connect(fSurface, &TTerminalSurface::outputReady, this, &TTerminalView::inputReady, Qt::DirectConnection);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TTerminalView::onScrollValueChanged,
            Qt::DirectConnection);

    setupFonts();
    applyTheme();
    updateScrollBar(0);
}

TTerminalView::~TTerminalView() = default;

// ---- fonts and colours

void TTerminalView::setupFonts()
{
    QString family = embeddedFontFamily();
    // A program built without the font files: the same font installed on
    // this computer, when it is.
    static const bool installed = QFontDatabase::hasFamily(QStringLiteral("JetBrains Mono"));
    if (family.isEmpty() && installed)
        family = QStringLiteral("JetBrains Mono");
    QFont base = family.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QFont(family);
    base.setPointSize(fPointSize);
    base.setFixedPitch(true);
    base.setStyleHint(QFont::Monospace);
    fFonts[Regular] = base;
    fFonts[Bold] = base;
    fFonts[Bold].setWeight(QFont::Bold);
    fFonts[Italic] = base;
    fFonts[Italic].setItalic(true);
    fFonts[Bold | Italic] = fFonts[Bold];
    fFonts[Bold | Italic].setItalic(true);
    for (int i = 0; i < 4; ++i) {
        TFace& face = fFaces[i];
        face.raw = QRawFont::fromFont(fFonts[i]);
        // Glyph indexes belong to the font they were taken from, so both caches start afresh with
        // the new raw font.
        face.others.clear();
        face.ascii.fill(0);
        if (!face.raw.isValid())
            continue;
        QString printable;
        for (char c = 0x21; c < 0x7f; ++c)
            printable.append(QLatin1Char(c));
        const QList<quint32> indexes = face.raw.glyphIndexesForString(printable);
        // Only one glyph per character lets the position stand for the character: 'A' (0x41) is at
        // 0x41 - 0x21 = 32.
        if (indexes.size() == printable.size())
            for (int c = 0x21; c < 0x7f; ++c)
                face.ascii[c] = indexes.at(c - 0x21);
    }
    updateMetrics();
}

void TTerminalView::updateMetrics()
{
    const QFontMetricsF metrics(fFonts[Regular]);
    const double advance = metrics.horizontalAdvance(QLatin1Char('M'));
    // The width stays fractional, while the height is rounded up to whole pixels. Neither may be
    // 0, as applyGridSize() divides by both.
    fCellWidth = advance > 0 ? advance : 8.0;
    fCellHeight = std::max(1, int(std::ceil(metrics.height())));
    fAscent = int(std::lround(metrics.ascent()));
}

void TTerminalView::setFontPointSize(int size)
{
    size = std::clamp(size, MinPointSize, MaxPointSize);
    if (size == fPointSize)
        return;
    fPointSize = size;
    setupFonts();
    applyGridSize();
    viewport()->update();
}

void TTerminalView::applyTheme()
{
    // Any value but 2, 0 included, gives the dark colours.
    const bool light = fColorScheme == 2;
    const std::array<QRgb, 16>& palette = light ? kLightPalette : kDarkPalette;
    for (int i = 0; i < 16; ++i)
        fSurface->setPaletteColor(i, palette[i]);
    if (light)
        fSurface->setDefaultColors(0x1f1f1f, 0xffffff);
    else
        fSurface->setDefaultColors(0xffffff, 0x000000);
    viewport()->update();
}

void TTerminalView::changeEvent(QEvent* event)
{
    if (fColorScheme == 0
        && (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange
            || event->type() == QEvent::ThemeChange))
        applyTheme();
    QAbstractScrollArea::changeEvent(event);
}

// ---- grid and scroll bar

int TTerminalView::visibleRows() const
{
    return fSurface->rows();
}

int TTerminalView::topRow() const
{
    // On the alternate screen the bar is fixed at 0 and says nothing about the position, so the
    // first screen row is taken from the count.
    if (fSurface->alternateScreen())
        return fSurface->scrollbackCount();
    return verticalScrollBar()->value();
}

void TTerminalView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    fGridTimer.start();
}

void TTerminalView::applyGridSize()
{
    const QSize area = viewport()->size();
    // Example with a margin of 4 and cells of 8 by 17: a viewport of 650 by 430 gives 642 / 8 = 80
    // columns and 422 / 17 = 24 rows. A viewport smaller than its margins is raised to 2 columns
    // and 1 row.
    const int columns = std::clamp(int(std::floor((area.width() - 2 * fMargin) / fCellWidth)), 2, MaxGridSide);
    const int rows = std::clamp((area.height() - 2 * fMargin) / fCellHeight, 1, MaxGridSide);
    if (columns == fSurface->columns() && rows == fSurface->rows())
        return;
    fSurface->resize(rows, columns);
    updateScrollBar(0);
    emit gridResized(columns, rows);
    viewport()->update();
}

QSize TTerminalView::sizeHint() const
{
    const int bar = verticalScrollBar()->sizeHint().width();
    return QSize(int(std::ceil(fCellWidth * 80)) + 2 * fMargin + bar, fCellHeight * 24 + 2 * fMargin);
}

QSize TTerminalView::minimumSizeHint() const
{
    const int bar = verticalScrollBar()->sizeHint().width();
    return QSize(int(std::ceil(fCellWidth * 20)) + 2 * fMargin + bar, fCellHeight * 5 + 2 * fMargin);
}

// Fits the bar to the stored rows; dropped is the number of rows removed from the oldest end. A
// view at the bottom stays there; otherwise its value falls with the dropped rows so that the same
// text stays in view: 400 with 10 dropped becomes 390. The bar's signals are blocked, so the
// callers have to see to the repaint.
void TTerminalView::updateScrollBar(int dropped)
{
    QScrollBar* bar = verticalScrollBar();
    const int maximum = fSurface->alternateScreen() ? 0 : fSurface->scrollbackCount();
    const int old = bar->value();
    const int value = fFollowBottom ? maximum : std::clamp(old - dropped, 0, maximum);
    {
        // The view sets its own state below; the bar's signals would
        // announce the steps in between.
        const QSignalBlocker blocker(bar);
        bar->setRange(0, maximum);
        bar->setPageStep(fSurface->rows());
        bar->setSingleStep(1);
        bar->setValue(value);
    }
    // With a maximum of 0, as on the alternate screen, this turns true, so the return to the main
    // screen shows the bottom.
    fFollowBottom = bar->value() == maximum;
    bar->setEnabled(maximum > 0);
}

void TTerminalView::scrollToBottom()
{
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    // setValue() emits nothing when the bar is already there, so the flag is set here as well.
    fFollowBottom = true;
}

void TTerminalView::onScrollValueChanged(int aValue)
{
    fFollowBottom = aValue >= verticalScrollBar()->maximum();
    viewport()->update();
}

void TTerminalView::scrollContentsBy(int, int)
{
    viewport()->update();
}

// ---- the surface's news

void TTerminalView::feedFromHost(const QByteArray& aBytes)
{
    fSurface->dataFromHost(aBytes);
}

void TTerminalView::onDamaged(const QRect& aCells)
{
    const int stored = fSurface->scrollbackCount();
    const int top = topRow();
    const int first = std::max(0, stored + aCells.top() - top);
    const int last = std::min(visibleRows() - 1, stored + aCells.bottom() - top);
    if (first > last)
        return;
    viewport()->update(0, fMargin + first * fCellHeight, viewport()->width(), (last - first + 1) * fCellHeight);
}

void TTerminalView::onScrollbackChanged(int aDropped)
{
    updateScrollBar(aDropped);
    if (aDropped > 0 && fHasSelection) {
        // Selection rows count from the oldest stored row, so they move with a drop. Rows 5 to 20
        // with 8 dropped become -3 to 12, and the start is cut to row 0, column 0; a selection
        // that lay wholly in the dropped rows is cleared.
        fSelectionStart.row -= aDropped;
        fSelectionEnd.row -= aDropped;
        if (fSelectionEnd.row < 0) {
            fHasSelection = false;
            fSelecting = false;
        } else if (fSelectionStart.row < 0) {
            fSelectionStart = TCellPos{0, 0};
        }
    }
    // The anchor of a drag under way moves too, even when nothing is selected yet.
    if (aDropped > 0 && fSelecting)
        fAnchor.row = std::max(0, fAnchor.row - aDropped);
    viewport()->update();
}

void TTerminalView::updateBlinkTimer()
{
    // start() also restarts a running timer, so each cursor move gives a full interval before the
    // next toggle.
    if (hasFocus() && fSurface->cursorVisible() && fSurface->cursorBlink())
        fBlinkTimer.start();
    else
        fBlinkTimer.stop();
}

void TTerminalView::onCursorMoved()
{
    fBlinkPhase = true;
    updateBlinkTimer();
    viewport()->update();
}

void TTerminalView::onPropertiesChanged()
{
    // A switch to or from the alternate screen changes the bar's range.
    updateScrollBar(0);
    fBlinkPhase = true;
    updateBlinkTimer();
    const QString title = fSurface->title();
    if (title != fLastTitle) {
        fLastTitle = title;
        emit titleChanged(title);
    }
    viewport()->update();
}

void TTerminalView::onBell()
{
    QApplication::beep();
    fBellFlash = true;
    fBellTimer.start();
    viewport()->update();
}

void TTerminalView::toggleBlink()
{
    fBlinkPhase = !fBlinkPhase;
    repaintCursor();
}

void TTerminalView::repaintCursor()
{
    const QRect rect = cursorRect();
    if (rect.isValid())
        viewport()->update(rect.adjusted(-1, -1, 1, 1));
}

QRectF TTerminalView::cellRect(int viewRow, int column, int cells) const
{
    return QRectF(fMargin + column * fCellWidth, fMargin + viewRow * fCellHeight, fCellWidth * cells, fCellHeight);
}

QRect TTerminalView::cursorRect() const
{
    const VTermPos cursor = fSurface->cursorPosition();
    const int viewRow = fSurface->scrollbackCount() + cursor.row - topRow();
    if (viewRow < 0 || viewRow >= visibleRows() || cursor.col < 0 || cursor.col >= fSurface->columns())
        return QRect();
    return cellRect(viewRow, cursor.col, 1).toAlignedRect();
}

void TTerminalView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    fSurface->focusIn();
    fBlinkPhase = true;
    updateBlinkTimer();
    viewport()->update();
}

void TTerminalView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    fSurface->focusOut();
    fBlinkTimer.stop();
    fBlinkPhase = true;
    viewport()->update();
}

// ---- painting

bool TTerminalView::isSelected(int row, int column) const
{
    if (!fHasSelection)
        return false;
    // Order as in reading: row first, then column. Both ends belong to the selection, and the
    // start may not lie after the end: from (5, 70) to (6, 3), the cells (5, 79) and (6, 0) are
    // in, (6, 4) is not.
    const auto before = [](int r1, int c1, int r2, int c2) { return r1 < r2 || (r1 == r2 && c1 < c2); };
    return !before(row, column, fSelectionStart.row, fSelectionStart.column)
           && !before(fSelectionEnd.row, fSelectionEnd.column, row, column);
}

void TTerminalView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QRect area = event->rect();
    painter.fillRect(area, QColor(fSurface->defaultBackground()));
    // Only the lines the area touches are painted. Rounding towards zero and the limits keep a
    // strip in the margin from giving a line outside the window.
    const int first = std::max(0, (area.top() - fMargin) / fCellHeight);
    const int last = std::min(visibleRows() - 1, (area.bottom() - fMargin) / fCellHeight);
    const QColor highlight = palette().color(QPalette::Highlight);
    const QColor highlightText = palette().color(QPalette::HighlightedText);
    for (int i = first; i <= last; ++i)
        paintRow(painter, i, highlight, highlightText);
    paintCursor(painter);
    if (fBellFlash) {
        QColor tint = QColor(fSurface->defaultForeground());
        tint.setAlpha(BellAlpha);
        painter.fillRect(viewport()->rect(), tint);
    }
}

// Works in passes over the row: collect the cells, then draw fills, glyph runs, single texts and
// lines. The fills come before the characters, so a fill can't cut off a glyph that reaches into
// the next cell.
void TTerminalView::paintRow(QPainter& painter, int viewRow, const QColor& highlight, const QColor& highlightText)
{
    const int row = topRow() + viewRow;
    const double y = fMargin + viewRow * fCellHeight;
    const QRgb background = fSurface->defaultBackground();
    const int columns = fSurface->columns();

    thread_local std::vector<TPaintCell> cells;
    thread_local std::vector<QString> texts; // characters of cells drawn one by one
    cells.clear();
    texts.clear();
    VTermScreenCell cell;
    for (int c = 0; c < columns; ++c) {
        if (!fSurface->cell(row, c, cell))
            break;
        if (TTerminalScrollback::isRightHalf(cell))
            continue;
        TPaintCell p;
        p.x = fMargin + c * fCellWidth;
        p.width = fCellWidth * (cell.width == 2 ? 2 : 1);
        const QRgb foreground = fSurface->toRgb(cell.fg);
        const QRgb back = fSurface->toRgb(cell.bg);
        p.fill = cell.attrs.reverse ? foreground : back;
        p.ink = cell.attrs.reverse ? back : foreground;
        // Selection wins over the cell's own colours, reverse included, and is filled even if its
        // colour equals the background.
        if (isSelected(row, c)) {
            p.fill = highlight.rgb();
            p.ink = highlightText.rgb();
            p.filled = true;
        } else {
            p.filled = p.fill != background;
        }
        p.face = (cell.attrs.bold ? Bold : 0) | (cell.attrs.italic ? Italic : 0);
        p.underline = cell.attrs.underline;
        p.strike = cell.attrs.strike;
        p.glyph = 0;
        p.text = -1;
        const char32_t first = cell.chars[0];
        if (first != 0 && first != ' ') {
            // Only a cell with a single code point can use a glyph index; a letter with a
            // combining accent has a second one and goes to the texts.
            if (cell.chars[1] == 0)
                p.glyph = fFaces[p.face].glyph(first);
            if (p.glyph == 0) {
                p.text = int(texts.size());
                texts.push_back(TTerminalSurface::cellText(cell));
            }
        }
        cells.push_back(p);
    }

    // Fills, adjacent cells of one colour at once.
    for (size_t i = 0; i < cells.size();) {
        if (!cells[i].filled) {
            ++i;
            continue;
        }
        size_t j = i + 1;
        while (j < cells.size() && cells[j].filled && cells[j].fill == cells[i].fill)
            ++j;
        const TPaintCell& end = cells[j - 1];
        // One rectangle per run: three cells of 8.4 make one of 25.2, with no seam at the
        // fractional edges between them.
        painter.fillRect(QRectF(cells[i].x, y, end.x + end.width - cells[i].x, fCellHeight), QColor(cells[i].fill));
        i = j;
    }

    // Characters: those the font has as glyph runs of one face and colour,
    // each glyph at its cell; the rest (several characters in one cell, a
    // character the font lacks) one by one, with the font's fallback.
    const double baseline = y + fAscent;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    int runFace = -1;
    QRgb runInk = 0;
    const auto flush = [&] {
        // Also covers the first call, when runFace is still -1 and must not index fFaces.
        if (glyphs.isEmpty())
            return;
        QGlyphRun run;
        run.setRawFont(fFaces[runFace].raw);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        painter.setPen(QColor(runInk));
        painter.drawGlyphRun(QPointF(0, 0), run);
        glyphs.clear();
        positions.clear();
    };
    for (const TPaintCell& p : cells) {
        if (p.glyph == 0)
            continue;
        if (p.face != runFace || p.ink != runInk) {
            flush();
            runFace = p.face;
            runInk = p.ink;
        }
        glyphs.append(p.glyph);
        // Each glyph gets the x of its own cell, so the font's advances can't add up to a drift
        // from the grid.
        positions.append(QPointF(p.x, baseline));
    }
    flush();
    for (const TPaintCell& p : cells) {
        if (p.text < 0 || texts[size_t(p.text)].isEmpty())
            continue;
        painter.setFont(fFonts[p.face]);
        painter.setPen(QColor(p.ink));
        painter.drawText(QPointF(p.x, baseline), texts[size_t(p.text)]);
    }

    // Lines: underline (a second one for the double underline) and strike.
    for (const TPaintCell& p : cells) {
        if (p.underline == 0 && !p.strike)
            continue;
        // One pixel high strips centred on the lines' heights: a line drawn
        // to the cell's right edge would also paint the next cell's first
        // pixel.
        const QColor ink(p.ink);
        if (p.underline != 0) {
            painter.fillRect(QRectF(p.x, y + fAscent + 1, p.width, 1), ink);
            // Offsets 1 and 3 leave one free pixel between the two lines. Other underline styles
            // are drawn as a single line.
            if (p.underline == VTERM_UNDERLINE_DOUBLE)
                painter.fillRect(QRectF(p.x, y + fAscent + 3, p.width, 1), ink);
        }
        if (p.strike)
            painter.fillRect(QRectF(p.x, y + 0.66 * fAscent - 0.5, p.width, 1), ink);
    }
}

void TTerminalView::paintCursor(QPainter& painter)
{
    if (!fSurface->cursorVisible())
        return;
    const QRect place = cursorRect();
    if (place.isNull())
        return;
    const bool focused = hasFocus();
    if (focused && fSurface->cursorBlink() && !fBlinkPhase)
        return;
    const VTermPos cursor = fSurface->cursorPosition();
    const int row = fSurface->scrollbackCount() + cursor.row;
    VTermScreenCell cell;
    const bool known = fSurface->cell(row, cursor.col, cell);
    const int viewRow = row - topRow();
    const QRectF rect = cellRect(viewRow, cursor.col, known && cell.width == 2 ? 2 : 1);
    const QColor color(fSurface->defaultForeground());
    if (!focused) {
        painter.setPen(QPen(color, 1));
        painter.setBrush(Qt::NoBrush);
        // The half-pixel inset puts the one-pixel pen on the middle of the pixels and keeps the
        // outline inside the cell.
        painter.drawRect(QRectF(rect.x() + 0.5, rect.y() + 0.5, rect.width() - 1, rect.height() - 1));
        return;
    }
    switch (fSurface->cursorShape()) {
    case VTERM_PROP_CURSORSHAPE_BAR_LEFT:
        painter.fillRect(QRectF(rect.x(), rect.y(), 2, rect.height()), color);
        break;
    case VTERM_PROP_CURSORSHAPE_UNDERLINE:
        painter.fillRect(QRectF(rect.x(), rect.bottom() - 2, rect.width(), 2), color);
        break;
    default: {
        // The block hides the character painted by paintRow(), so it is drawn again in the
        // background colour. The cell's attributes are read only with a non-empty text, which
        // needs known to be true.
        painter.fillRect(rect, color);
        const QString characters = known ? TTerminalSurface::cellText(cell) : QString();
        if (!characters.isEmpty() && characters != QLatin1String(" ")) {
            painter.setFont(fFonts[(cell.attrs.bold ? Bold : 0) | (cell.attrs.italic ? Italic : 0)]);
            painter.setPen(QColor(fSurface->defaultBackground()));
            painter.drawText(QPointF(rect.x(), rect.y() + fAscent), characters);
        }
        break;
    }
    }
}
