#include "terminalsurface.h"

#include <QStringList>

#include <algorithm>
#include <cstring>

namespace {

constexpr char kEsc = 0x1B;
// The erase of the scrollback.
constexpr char kEraseScrollback[] = "\x1b[3J";
constexpr qsizetype kEraseScrollbackLength = 4;

VTermColor defaultColor(QRgb rgb, bool foreground)
{
    VTermColor color;
    vterm_color_rgb(&color, uint8_t(qRed(rgb)), uint8_t(qGreen(rgb)), uint8_t(qBlue(rgb)));
    color.type |= foreground ? VTERM_COLOR_DEFAULT_FG : VTERM_COLOR_DEFAULT_BG;
    return color;
}

// Bytes of `text` up to `max`, without a UTF-8 sequence that the cut left
// unfinished.
QByteArray cutUtf8(const char* text, size_t max)
{
    const size_t length = strnlen(text, max);
    if (length < max)
        return QByteArray(text, qsizetype(length));
    size_t end = length;
    size_t start = end;
    while (start > 0 && (uchar(text[start - 1]) & 0xC0) == 0x80 && end - start < 3)
        --start;
    if (start > 0) {
        const uchar lead = uchar(text[start - 1]);
        const size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (need > 1 && end - (start - 1) < need)
            end = start - 1;
    }
    return QByteArray(text, qsizetype(end));
}

// The two numbers libvterm answers a status request (DECRQSS) for
// `final` with: "1$r" FIRST ";" SECOND final.
bool statusAnswer(const QByteArray& answers, char final, int& first, int& second)
{
    static const QByteArray kValid = "1$r";
    for (qsizetype at = answers.indexOf(kValid); at >= 0; at = answers.indexOf(kValid, at + 1)) {
        const qsizetype end = answers.indexOf(final, at + kValid.size());
        if (end < 0)
            continue;
        const QList<QByteArray> numbers = answers.mid(at + kValid.size(), end - at - kValid.size()).split(';');
        bool firstOk = false;
        bool secondOk = false;
        if (numbers.size() == 2) {
            first = numbers.at(0).toInt(&firstOk);
            second = numbers.at(1).toInt(&secondOk);
        }
        if (firstOk && secondOk)
            return true;
    }
    return false;
}

// Whether libvterm answers a mode request (DECRQM) for private mode `mode`
// with "set": "?" MODE ";" 1 "$y".
bool modeSet(const QByteArray& answers, int mode)
{
    return answers.contains("?" + QByteArray::number(mode) + ";1$y");
}

} // namespace

// What the host guard hands on: pieces to libvterm, its own answers to the
// Host's output.
class TTerminalSurface::GuardSink : public TTerminalHostGuard::Sink
{
public:
    explicit GuardSink(TTerminalSurface& surface) : fSurface(surface) {}
    void toTerminal(const char* bytes, qsizetype length) override { fSurface.writeToTerminal(bytes, length); }
    void toHost(const char* bytes, qsizetype length) override { fSurface.fOutput.append(bytes, length); }

private:
    TTerminalSurface& fSurface;
};

TTerminalSurface::TTerminalSurface(int rows, int columns, QObject* parent)
    : QObject(parent), fRows(std::max(1, rows)), fColumns(std::max(2, columns))
{
    fTerm = vterm_new(fRows, fColumns);
    vterm_set_utf8(fTerm, 1);
    vterm_output_set_callback(fTerm, &TTerminalSurface::cbOutput, this);
    fState = vterm_obtain_state(fTerm);
    fScreen = vterm_obtain_screen(fTerm);
    fHostGuard.setColumns(fColumns);

    // One table for every surface; the rectangle-move callback stays empty,
    // so that moved cells arrive as damage.
    static const VTermScreenCallbacks callbacks = [] {
        VTermScreenCallbacks c;
        std::memset(&c, 0, sizeof c);
        c.damage = &TTerminalSurface::cbDamage;
        c.movecursor = &TTerminalSurface::cbMoveCursor;
        c.settermprop = &TTerminalSurface::cbSetTermProp;
        c.bell = &TTerminalSurface::cbBell;
        c.resize = &TTerminalSurface::cbResize;
        c.sb_pushline = &TTerminalSurface::cbPushLine;
        c.sb_popline = &TTerminalSurface::cbPopLine;
        return c;
    }();
    vterm_screen_set_callbacks(fScreen, &callbacks, this);
    vterm_screen_set_damage_merge(fScreen, VTERM_DAMAGE_SCROLL);
    vterm_screen_enable_altscreen(fScreen, 1);
    applyDefaultColors();

    damageAll();
    vterm_screen_reset(fScreen, 1);
}

TTerminalSurface::~TTerminalSurface()
{
    vterm_free(fTerm);
}

void TTerminalSurface::applyDefaultColors()
{
    const VTermColor foreground = defaultColor(fDefaultForeground, true);
    const VTermColor background = defaultColor(fDefaultBackground, false);
    vterm_state_set_default_colors(fState, &foreground, &background);
}

// ---- libvterm's callbacks

int TTerminalSurface::cbDamage(VTermRect rect, void* user)
{
    auto* self = static_cast<TTerminalSurface*>(user);
    if (rect.end_row <= rect.start_row || rect.end_col <= rect.start_col)
        return 1;
    const QRect cells(QPoint(rect.start_col, rect.start_row), QPoint(rect.end_col - 1, rect.end_row - 1));
    self->fPendingDamage = self->fPendingDamage.isNull() ? cells : self->fPendingDamage.united(cells);
    return 1;
}

int TTerminalSurface::cbMoveCursor(VTermPos pos, VTermPos oldPos, int visible, void* user)
{
    Q_UNUSED(oldPos);
    Q_UNUSED(visible);
    auto* self = static_cast<TTerminalSurface*>(user);
    self->fCursor = pos;
    self->fCursorMoved = true;
    return 1;
}

int TTerminalSurface::cbSetTermProp(VTermProp prop, VTermValue* value, void* user)
{
    auto* self = static_cast<TTerminalSurface*>(user);
    switch (prop) {
    case VTERM_PROP_CURSORVISIBLE:
        self->fCursorVisible = value->boolean;
        break;
    case VTERM_PROP_CURSORBLINK:
        self->fCursorBlink = value->boolean;
        break;
    case VTERM_PROP_ALTSCREEN:
        self->fAlternateScreen = value->boolean;
        break;
    case VTERM_PROP_CURSORSHAPE:
        self->fCursorShape = value->number;
        break;
    case VTERM_PROP_MOUSE:
        self->fMouseMode = value->number;
        break;
    case VTERM_PROP_TITLE:
        // libvterm hands the title over whole; only its first bytes count.
        self->fTitle = QString::fromUtf8(cutUtf8(value->string ? value->string : "", MaxTitleBytes));
        break;
    default:
        // The icon name, reverse video and the rest are declined.
        return 0;
    }
    emit self->propertiesChanged();
    return 1;
}

int TTerminalSurface::cbBell(void* user)
{
    emit static_cast<TTerminalSurface*>(user)->bell();
    return 1;
}

int TTerminalSurface::cbResize(int rows, int columns, void* user)
{
    auto* self = static_cast<TTerminalSurface*>(user);
    self->fRows = rows;
    self->fColumns = columns;
    self->fHostGuard.setColumns(columns);
    return 1;
}

int TTerminalSurface::cbPushLine(int columns, const VTermScreenCell* cells, void* user)
{
    auto* self = static_cast<TTerminalSurface*>(user);
    if ((self->fResizing && self->windowsHost) || columns <= 0)
        return 0;
    // libvterm 0.1.4 does not say whether a line continues the one above.
    const int dropped = self->fScrollback.push(cells, columns, false);
    emit self->scrollbackChanged(dropped);
    return 1;
}

int TTerminalSurface::cbPopLine(int columns, VTermScreenCell* cells, void* user)
{
    auto* self = static_cast<TTerminalSurface*>(user);
    VTermColor foreground;
    VTermColor background;
    vterm_state_get_default_colors(self->fState, &foreground, &background);
    int dropped = 0;
    const int answer = self->fScrollback.pop(columns, cells, foreground, background, dropped);
    if (answer != 0)
        emit self->scrollbackChanged(dropped);
    return answer;
}

void TTerminalSurface::cbOutput(const char* bytes, size_t length, void* user)
{
    static_cast<TTerminalSurface*>(user)->fOutput.append(bytes, qsizetype(length));
}

// ---- batches

void TTerminalSurface::clearScrollback()
{
    fScrollback.clear();
    emit scrollbackChanged(0);
}

void TTerminalSurface::write(const char* bytes, qsizetype length)
{
    // Output libvterm would not come back from or would overrun on never
    // reaches it (TTerminalHostGuard).
    GuardSink sink(*this);
    fHostGuard.filter(bytes, length, sink);
}

void TTerminalSurface::writeOwn(const QByteArray& bytes)
{
    GuardSink sink(*this);
    fHostGuard.filterOwn(bytes.constData(), bytes.size(), sink);
}

void TTerminalSurface::writeToTerminal(const char* bytes, qsizetype length)
{
    while (length > 0) {
        const size_t taken = vterm_input_write(fTerm, bytes, size_t(length));
        if (taken == 0)
            break;
        bytes += taken;
        length -= qsizetype(taken);
    }
}

void TTerminalSurface::feed(const char* bytes, qsizetype length)
{
    for (;;) {
        const void* hit = memmem(bytes, size_t(length), kEraseScrollback, kEraseScrollbackLength);
        if (!hit)
            break;
        const qsizetype through = static_cast<const char*>(hit) - bytes + kEraseScrollbackLength;
        write(bytes, through);
        clearScrollback();
        bytes += through;
        length -= through;
    }
    write(bytes, length);
}

qsizetype TTerminalSurface::unfinishedTail(const char* bytes, qsizetype length)
{
    const void* found = memrchr(bytes, kEsc, size_t(length));
    if (!found)
        return 0;
    const qsizetype at = static_cast<const char*>(found) - bytes;
    const qsizetype rest = length - at;
    if (rest == 1)
        return 1;
    const char kind = bytes[at + 1];
    if (kind == ']') {
        // An operating-system command (the window title) ends with BEL, or
        // is cancelled by CAN or SUB; an ESC after it would be later.
        for (qsizetype i = at + 2; i < length; ++i) {
            const char c = bytes[i];
            if (c == 0x07 || c == 0x18 || c == 0x1A)
                return 0;
        }
        return rest <= MaxHeldStringBytes ? rest : 0;
    }
    if (kind == '[') {
        // A control sequence ends with its final byte, or is cancelled.
        for (qsizetype i = at + 2; i < length; ++i) {
            const uchar c = uchar(bytes[i]);
            if ((c >= 0x40 && c <= 0x7E) || c == 0x18 || c == 0x1A)
                return 0;
        }
        return rest <= MaxHeldControlBytes ? rest : 0;
    }
    return 0;
}

void TTerminalSurface::dataFromHost(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    QByteArray joined;
    const char* data = bytes.constData();
    qsizetype length = bytes.size();
    if (!fHeld.isEmpty()) {
        joined = std::move(fHeld);
        fHeld = QByteArray();
        joined.append(bytes);
        data = joined.constData();
        length = joined.size();
    }
    const qsizetype held = unfinishedTail(data, length);
    if (held > 0) {
        fHeld = QByteArray(data + length - held, held);
        length -= held;
    }
    if (length > 0) {
        feed(data, length);
        flushDamage();
    }
    finishOperation();
}

void TTerminalSurface::resetModes()
{
    // What an ended session left unfinished is not part of the next one.
    fHeld.clear();
    fHostGuard.reset();
    QByteArray reset;
    if (fAlternateScreen)
        reset += "\x1b[?1049l";
    reset += "\x1b[?1000l\x1b[?1002l\x1b[?1003l\x1b[?1006l\x1b[?1004l\x1b[?2004l\x1b[!p";
    write(reset.constData(), reset.size());
    // libvterm 0.1.4 passes over the soft reset (CSI ! p) without doing it;
    // its state's own soft reset does what the sequence asks. The next
    // session repeats nothing this one printed.
    vterm_state_reset(fState, 0);
    fHostGuard.reset();
    flushDamage();
    finishOperation();
}

void TTerminalSurface::flushDamage()
{
    vterm_screen_flush_damage(fScreen);
    if (!fPendingDamage.isNull()) {
        const QRect damage = fPendingDamage;
        fPendingDamage = QRect();
        emit damaged(damage);
    }
}

void TTerminalSurface::damageAll()
{
    fPendingDamage = QRect();
    emit damaged(QRect(0, 0, fColumns, fRows));
}

void TTerminalSurface::finishOperation()
{
    // libvterm reports a restored cursor (DECRC, or leaving the alternate
    // screen) before it bounds it to the screen, and may not report the
    // bounded position: the cursor is where its state says.
    VTermPos at;
    vterm_state_get_cursorpos(fState, &at);
    if (at.row != fCursor.row || at.col != fCursor.col) {
        fCursor = at;
        fCursorMoved = true;
    }
    if (fCursorMoved) {
        fCursorMoved = false;
        emit cursorMoved();
    }
    if (!fOutput.isEmpty()) {
        const QByteArray output = std::move(fOutput);
        fOutput = QByteArray();
        emit outputReady(output);
    }
}

void TTerminalSurface::resize(int rows, int columns)
{
    rows = std::max(1, rows);
    columns = std::max(2, columns);
    if (rows == fRows && columns == fColumns)
        return;
    // libvterm reports the new size (cbResize) before it returns.
    const bool narrower = columns < fColumns;
    fResizing = true;
    vterm_set_size(fTerm, rows, columns);
    fResizing = false;
    fRows = rows;
    fColumns = columns;
    fHostGuard.setColumns(fColumns);
    boundStateAfterResize(narrower);
    vterm_screen_flush_damage(fScreen);
    damageAll();
    emit scrollbackChanged(0);
    finishOperation();
}

void TTerminalSurface::boundStateAfterResize(bool narrower)
{
    // libvterm 0.1.4 bounds the bottom and right margins to the new size,
    // not the top or the left one: a region whose top lies at or below the
    // new last row would scroll by a negative height. Its answers tell
    // where they stand (for the left and right margins, only while DECLRMM
    // applies them); they are the surface's, not the Host's. The cursor is
    // read first: a mode request ends by bounding it to the region.
    VTermPos at;
    vterm_state_get_cursorpos(fState, &at);
    const qsizetype before = fOutput.size();
    writeOwn("\x1bP$qr\x1b\\\x1bP$qs\x1b\\\x1b[?6$p\x1b[?69$p");
    const QByteArray answers = fOutput.mid(before);
    fOutput.truncate(before);
    int top = 1;
    int bottom = fRows;
    int left = 1;
    int right = fColumns;
    const bool known = statusAnswer(answers, 'r', top, bottom) && statusAnswer(answers, 's', left, right);
    const bool origin = modeSet(answers, 6);
    const bool margins = modeSet(answers, 69);
    const bool resetRows = known && bottom < top;
    // A left margin libvterm does not apply yet is kept for when DECLRMM
    // comes: one at or beyond a narrower screen's edge goes.
    const bool resetColumns = known
        && (margins ? right < left : narrower && fHostGuard.leftMarginParameter() > fColumns);

    // A screen that loses rows pushes the lines below the cursor off its
    // top, and libvterm moves the cursor up with them, past the first row
    // when it stood higher than they did: it goes to the first row.
    if (!resetRows && !resetColumns && at.row >= 0)
        return;
    QByteArray own;
    if (resetRows)
        own += "\x1b[r";
    if (resetColumns)
        own += "\x1b[s";
    // Setting a region takes the cursor home; it goes back, counted from
    // the region's corner in origin mode.
    const int row = std::max(at.row, 0);
    const int rowBase = origin && !resetRows ? top - 1 : 0;
    const int columnBase = origin && margins && !resetColumns ? left - 1 : 0;
    own += "\x1b[" + QByteArray::number(std::max(1, row - rowBase + 1)) + ";"
        + QByteArray::number(std::max(1, at.col - columnBase + 1)) + "H";
    writeOwn(own);
}

// ---- input

void TTerminalSurface::keyPress(VTermKey key, VTermModifier modifiers)
{
    vterm_keyboard_key(fTerm, key, modifiers);
    finishOperation();
}

void TTerminalSurface::keyUnichar(unsigned int codePoint, VTermModifier modifiers)
{
    vterm_keyboard_unichar(fTerm, codePoint, modifiers);
    finishOperation();
}

void TTerminalSurface::sendText(const QString& text)
{
    for (const char32_t codePoint : text.toUcs4())
        vterm_keyboard_unichar(fTerm, codePoint, VTERM_MOD_NONE);
    finishOperation();
}

void TTerminalSurface::paste(const QString& text)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    lines.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    vterm_keyboard_start_paste(fTerm);
    for (const char32_t codePoint : lines.toUcs4())
        vterm_keyboard_unichar(fTerm, codePoint, VTERM_MOD_NONE);
    vterm_keyboard_end_paste(fTerm);
    finishOperation();
}

void TTerminalSurface::mouseMove(int row, int column, VTermModifier modifiers)
{
    vterm_mouse_move(fTerm, row, column, modifiers);
    finishOperation();
}

void TTerminalSurface::mouseButton(int button, bool pressed, VTermModifier modifiers)
{
    // libvterm 0.1.4 reports buttons whatever the mouse mode; it still
    // learns which buttons are down, but without a mode nothing goes out.
    const qsizetype before = fOutput.size();
    vterm_mouse_button(fTerm, button, pressed, modifiers);
    if (fMouseMode == VTERM_PROP_MOUSE_NONE)
        fOutput.truncate(before);
    finishOperation();
}

void TTerminalSurface::focusIn()
{
    finishOperation();
}

void TTerminalSurface::focusOut()
{
    finishOperation();
}

// ---- the picture

bool TTerminalSurface::cell(int row, int column, VTermScreenCell& out) const
{
    if (row < 0 || column < 0)
        return false;
    const int stored = fScrollback.count();
    if (row < stored) {
        const TScrollLine& line = fScrollback.line(row);
        if (column >= line.cells.size())
            return false;
        out = line.cells.at(column);
        return true;
    }
    const int screenRow = row - stored;
    if (screenRow < fRows && column < fColumns)
        return vterm_screen_get_cell(fScreen, VTermPos{screenRow, column}, &out) != 0;
    return false;
}

QString TTerminalSurface::cellText(const VTermScreenCell& cell)
{
    QString text;
    if (TTerminalScrollback::isEmptyCell(cell) || TTerminalScrollback::isRightHalf(cell))
        return text;
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
        const char32_t codePoint = cell.chars[i];
        if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            text.append(QChar::ReplacementCharacter);
        else
            text.append(QString::fromUcs4(&codePoint, 1));
    }
    return text;
}

QString TTerminalSurface::text(int startRow, int startColumn, int endRow, int endColumn) const
{
    const int lastRow = std::min(endRow, fScrollback.count() + fRows - 1);
    const int firstRow = std::max(startRow, 0);
    if (firstRow > lastRow)
        return QString();
    QStringList rows;
    VTermScreenCell current;
    for (int row = firstRow; row <= lastRow; ++row) {
        QString line;
        const int from = row == startRow ? std::max(startColumn, 0) : 0;
        if (!(row == endRow && endColumn < from)) {
            for (int column = from; cell(row, column, current); ++column) {
                if (row == endRow && column > endColumn)
                    break;
                if (TTerminalScrollback::isRightHalf(current))
                    continue;
                if (TTerminalScrollback::isEmptyCell(current))
                    line.append(QLatin1Char(' '));
                else
                    line.append(cellText(current));
            }
        }
        qsizetype end = line.size();
        while (end > 0 && line.at(end - 1) == QLatin1Char(' '))
            --end;
        line.truncate(end);
        rows.append(line);
    }
    return rows.join(QLatin1Char('\n'));
}

QRgb TTerminalSurface::toRgb(VTermColor color) const
{
    if (VTERM_COLOR_IS_DEFAULT_FG(&color))
        return fDefaultForeground;
    if (VTERM_COLOR_IS_DEFAULT_BG(&color))
        return fDefaultBackground;
    vterm_screen_convert_color_to_rgb(fScreen, &color);
    return qRgb(color.rgb.red, color.rgb.green, color.rgb.blue);
}

// ---- colours

void TTerminalSurface::setPaletteColor(int index, unsigned int rgb)
{
    if (index < 0 || index > 255)
        return;
    VTermColor color;
    vterm_color_rgb(&color, uint8_t(qRed(rgb)), uint8_t(qGreen(rgb)), uint8_t(qBlue(rgb)));
    vterm_state_set_palette_color(fState, index, &color);
}

void TTerminalSurface::setDefaultColors(unsigned int foreground, unsigned int background)
{
    fDefaultForeground = qRgb(qRed(foreground), qGreen(foreground), qBlue(foreground));
    fDefaultBackground = qRgb(qRed(background), qGreen(background), qBlue(background));
    applyDefaultColors();
    damageAll();
}
