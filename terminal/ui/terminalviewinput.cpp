// The terminal view's input side: keys, composed text, mouse, wheel,
// selection, clipboard and the context menu.

#include "terminalkeys.h"
#include "terminalview.h"

#include "terminal/terminalpaste.h"
#include "terminal/terminalscrollback.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// Wheel angles come in eighths of a degree, so 120 is the usual 15-degree notch.
constexpr int WheelStep = 120;
constexpr int LinesPerWheelStep = 3;
// Manhattan distance in pixels between the double click and the press that follows it.
constexpr int TripleClickDistance = 3;

// Ends a word for double-click selection. Characters not listed, such as '/', '.', '-', ':' and
// '=', belong to words, so a double click takes a whole path or address.
bool isWordSeparator(QChar c)
{
    if (c.isSpace())
        return true;
    switch (c.unicode()) {
    case u'(': case u')': case u'[': case u']': case u'{': case u'}': case u'<': case u'>':
    case u'\'': case u'"': case u'`': case u',': case u';': case u'|': case u'&':
        return true;
    default:
        return false;
    }
}

// Gives the button number that the surface expects; 0 marks a button that sendMouseButton drops.
// wheelEvent uses 4 and 5 directly.
int vtermButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::MiddleButton: return 2;
    case Qt::RightButton: return 3;
    default: return 0;
    }
}

} // namespace

Qt::KeyboardModifiers TTerminalView::roles(Qt::KeyboardModifiers modifiers) const
{
    return TPlatformKeys::commandAsControl(modifiers, fKeyNaming);
}

bool TTerminalView::event(QEvent* event)
{
    // Accepting a ShortcutOverride makes Qt deliver the key as an ordinary key press instead of
    // firing a matching shortcut. Keys without Command (ControlModifier after roles) are claimed
    // this way, while those with Command go on to the base class and stay available to the menus.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!(roles(key->modifiers()) & Qt::ControlModifier)) {
            event->accept();
            return true;
        }
    } else if (event->type() == QEvent::KeyPress) {
        // Tab belongs to the shell, not to the focus chain.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            // The base class would try to move the focus before calling the key handler, so the
            // handler is called directly and the base class never sees the key.
            keyPressEvent(key);
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

bool TTerminalView::mapSpecialKey(const QKeyEvent* event, VTermKey& key) const
{
    return TTerminalKeys::specialKey(event->key(), roles(event->modifiers()), key);
}

void TTerminalView::prepareToSend()
{
    scrollToBottom();
    clearSelection();
}

void TTerminalView::keyPressEvent(QKeyEvent* event)
{
    const TTerminalKeyAction action = TTerminalKeys::action(event->key(), roles(event->modifiers()), event->text());
    // The selection is cleared only when the action says it sends to the host, because
    // copySelection below needs it intact.
    if (action.sendsToHost())
        prepareToSend();
    switch (action.kind) {
    // An ignored key propagates to the parent widget; returning here keeps it from the accept() at
    // the end.
    case TTerminalKeyAction::Ignore:
        event->ignore();
        return;
    case TTerminalKeyAction::Copy:
        copySelection();
        break;
    case TTerminalKeyAction::Paste:
        pasteClipboard();
        break;
    case TTerminalKeyAction::ZoomIn:
        zoomIn();
        break;
    case TTerminalKeyAction::ZoomOut:
        zoomOut();
        break;
    case TTerminalKeyAction::ZoomReset:
        zoomReset();
        break;
    case TTerminalKeyAction::SpecialKey:
        fSurface->keyPress(action.key, action.modifiers);
        break;
    case TTerminalKeyAction::Text:
        fSurface->sendText(action.text);
        break;
    case TTerminalKeyAction::Characters:
        for (const unsigned int codePoint : action.codePoints)
            fSurface->keyUnichar(codePoint, action.modifiers);
        break;
    }
    event->accept();
}

void TTerminalView::inputMethodEvent(QInputMethodEvent* event)
{
    // Only committed text reaches the shell. An event that carries just text still being composed
    // is accepted without effect, so the scroll position and the selection stay as they are
    // meanwhile.
    if (!event->commitString().isEmpty()) {
        prepareToSend();
        fSurface->sendText(event->commitString());
    }
    event->accept();
}

QVariant TTerminalView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
        return cursorRect();
    case Qt::ImFont:
        return fFonts[0];
    case Qt::ImHints:
        // Automatic capitals or predicted words would alter commands as they are typed.
        return int(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

// ---- the mouse

bool TTerminalView::reportsMouse(Qt::KeyboardModifiers modifiers) const
{
    // The program in the terminal gets the mouse only if it has asked for it. Holding Shift
    // overrides that, so the user can still select text, paste with the middle button or open the
    // context menu.
    return fSurface->mouseMode() != 0 && !(modifiers & Qt::ShiftModifier);
}

// Turns a viewport position into a combined cell. With a margin of 4, cells of 8 by 16 and top row
// 100, the point (25, 40) gives column 21 / 8 = 2 and view row 36 / 16 = 2, hence row 102. Points
// outside the grid are clamped to the nearest edge cell, so a drag that leaves the widget still
// yields a valid cell.
TTerminalView::TCellPos TTerminalView::cellAt(const QPointF& position) const
{
    const int x = int(std::lround(position.x()));
    const int y = int(std::lround(position.y()));
    const int rows = visibleRows();
    const int viewRow = std::clamp((y - fMargin) / fCellHeight, 0, rows - 1);
    TCellPos cell;
    cell.row = std::clamp(topRow() + viewRow, 0, fSurface->scrollbackCount() + rows - 1);
    cell.column = std::clamp(int(std::floor((x - fMargin) / fCellWidth)), 0, fSurface->columns() - 1);
    return cell;
}

// Mouse reports count rows from the top of the screen, without the scrollback. With 100 scrollback
// rows, combined row 102 becomes 2; a row inside the scrollback becomes 0.
int TTerminalView::screenRow(const TCellPos& cell) const
{
    return std::clamp(cell.row - fSurface->scrollbackCount(), 0, visibleRows() - 1);
}

void TTerminalView::sendMouseButton(const QMouseEvent* event, bool pressed)
{
    const int button = vtermButton(event->button());
    if (button == 0)
        return;
    const TCellPos cell = cellAt(event->position());
    const VTermModifier modifiers = TTerminalKeys::vtermModifiers(roles(event->modifiers()));
    // mouseButton takes no position, so the pointer's cell has to be set by mouseMove first.
    fSurface->mouseMove(screenRow(cell), cell.column, modifiers);
    fSurface->mouseButton(button, pressed, modifiers);
}

void TTerminalView::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (reportsMouse(roles(event->modifiers()))) {
        // Remembers which presses were reported, so that mouseReleaseEvent can pair each release
        // with its press even if Shift changes in between.
        fReportedButtons |= int(event->button());
        sendMouseButton(event, true);
        event->accept();
        return;
    }
    if (event->button() == Qt::MiddleButton) {
        // Without a selection buffer the middle button pastes the ordinary clipboard.
        const QClipboard* clipboard = QGuiApplication::clipboard();
        // The selection stays.
        pasteText(clipboard->supportsSelection() ? clipboard->text(QClipboard::Selection) : clipboard->text(),
                  false);
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    // Qt delivers the third click as a plain press, so it is recognised by the time and place that
    // mouseDoubleClickEvent recorded. A shift of 2 right and 1 down gives 3 and still counts; 2
    // and 2 gives 4 and does not.
    if (fTripleClickTimer.isValid() && fTripleClickTimer.elapsed() < QApplication::doubleClickInterval()
        && (at - fLastDoubleClick).manhattanLength() <= TripleClickDistance) {
        // One double click allows one line selection; the next plain press starts a drag again.
        fTripleClickTimer.invalidate();
        const TCellPos cell = cellAt(event->position());
        fSelectionStart = TCellPos{cell.row, 0};
        fSelectionEnd = TCellPos{cell.row, fSurface->columns() - 1};
        fHasSelection = true;
        fSelecting = false;
        publishPrimarySelection();
    } else {
        // The press only sets the anchor. Nothing is selected until the pointer reaches another
        // cell.
        fHasSelection = false;
        fAnchor = cellAt(event->position());
        fSelecting = true;
    }
    viewport()->update();
    event->accept();
}

// Stores the two ends in reading order, both inclusive, whichever way the drag went: anchor (row
// 5, column 10) and other (row 3, column 20) give a start of (3, 20) and an end of (5, 10).
// Dragging back to the anchor cell removes the selection.
void TTerminalView::setSelectionFrom(const TCellPos& anchor, const TCellPos& other)
{
    if (anchor == other) {
        fHasSelection = false;
        return;
    }
    const bool anchorFirst = anchor.row < other.row || (anchor.row == other.row && anchor.column < other.column);
    fSelectionStart = anchorFirst ? anchor : other;
    fSelectionEnd = anchorFirst ? other : anchor;
    fHasSelection = true;
}

void TTerminalView::mouseMoveEvent(QMouseEvent* event)
{
    const Qt::KeyboardModifiers modifiers = roles(event->modifiers());
    if (reportsMouse(modifiers)) {
        const int mode = fSurface->mouseMode();
        // MOVE mode wants all motion, DRAG mode only motion with a button held. In other modes the
        // event is still accepted below, so it cannot extend a selection.
        if (mode == VTERM_PROP_MOUSE_MOVE || (mode == VTERM_PROP_MOUSE_DRAG && event->buttons() != Qt::NoButton)) {
            const TCellPos cell = cellAt(event->position());
            fSurface->mouseMove(screenRow(cell), cell.column, TTerminalKeys::vtermModifiers(modifiers));
        }
        event->accept();
        return;
    }
    // The button alone is not enough: after a double or triple click it may still be down, and
    // fSelecting is false then so that a small movement does not replace the word or line.
    if (fSelecting && (event->buttons() & Qt::LeftButton)) {
        setSelectionFrom(fAnchor, cellAt(event->position()));
        viewport()->update();
        event->accept();
        return;
    }
    QAbstractScrollArea::mouseMoveEvent(event);
}

void TTerminalView::mouseReleaseEvent(QMouseEvent* event)
{
    // Decided by the recorded press, not by reportsMouse, so a Shift pressed meanwhile does not
    // leave the program with a button stuck down.
    if (fReportedButtons & int(event->button())) {
        fReportedButtons &= ~int(event->button());
        // The program may have turned mouse reporting off while the button was held; the release
        // is then swallowed without being sent.
        if (fSurface->mouseMode() != 0)
            sendMouseButton(event, false);
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton && fSelecting) {
        fSelecting = false;
        setSelectionFrom(fAnchor, cellAt(event->position()));
        publishPrimarySelection();
        viewport()->update();
        event->accept();
        return;
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void TTerminalView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (reportsMouse(roles(event->modifiers()))) {
        // Qt sends this event in place of the second press, so it is reported as a press;
        // otherwise the program would get a release without one.
        fReportedButtons |= int(event->button());
        sendMouseButton(event, true);
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    fSelecting = false;
    selectWordAt(cellAt(event->position()));
    fTripleClickTimer.start();
    fLastDoubleClick = event->position().toPoint();
    publishPrimarySelection();
    event->accept();
}

// Grows from the cell to both sides within its row. In "ls /tmp/a.txt;" a double click on the m in
// column 5 selects columns 3 to 12, stopping at the space and the semicolon. On a separator or an
// empty cell only that cell is selected.
void TTerminalView::selectWordAt(const TCellPos& at)
{
    const int lastRow = fSurface->scrollbackCount() + visibleRows() - 1;
    const int columns = fSurface->columns();
    const TCellPos cell{std::clamp(at.row, 0, lastRow), std::clamp(at.column, 0, columns - 1)};
    const auto isWordCell = [this, &cell](int column) {
        VTermScreenCell content;
        if (!fSurface->cell(cell.row, column, content))
            return false;
        // The second cell of a wide character counts as part of the word, so the scan does not
        // stop in the middle of one.
        if (TTerminalScrollback::isRightHalf(content))
            return true;
        const QString text = TTerminalSurface::cellText(content);
        return !text.isEmpty() && !isWordSeparator(text.at(0));
    };
    fSelectionStart = cell;
    fSelectionEnd = cell;
    if (isWordCell(cell.column)) {
        while (fSelectionStart.column > 0 && isWordCell(fSelectionStart.column - 1))
            --fSelectionStart.column;
        while (fSelectionEnd.column < columns - 1 && isWordCell(fSelectionEnd.column + 1))
            ++fSelectionEnd.column;
    }
    fHasSelection = true;
    fSelecting = false;
    viewport()->update();
}

void TTerminalView::publishPrimarySelection()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection())
        return;
    const QString text = selectedText();
    // A plain click ends with no selection and so leaves the buffer as it was, ready for the
    // middle button.
    if (!text.isEmpty())
        clipboard->setText(text, QClipboard::Selection);
}

// ---- selection and clipboard

QString TTerminalView::selectedText() const
{
    if (!fHasSelection)
        return QString();
    return fSurface->text(fSelectionStart.row, fSelectionStart.column, fSelectionEnd.row, fSelectionEnd.column);
}

void TTerminalView::copySelection()
{
    const QString text = selectedText();
    // Copying without a selection must not wipe what the clipboard holds.
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void TTerminalView::pasteText(const QString& text, bool clearsSelection)
{
    const QString clean = TTerminalPaste::clean(text);
    // Checked before anything else happens, so a paste with nothing to send neither scrolls nor
    // clears the selection.
    if (clean.isEmpty())
        return;
    if (clearsSelection)
        prepareToSend();
    else
        scrollToBottom();
    fSurface->paste(clean);
}

void TTerminalView::pasteClipboard()
{
    pasteText(QGuiApplication::clipboard()->text());
}

void TTerminalView::selectAll()
{
    fSelectionStart = TCellPos{0, 0};
    // The end is inclusive: 100 scrollback rows and a screen of 24 by 80 give row 123, column 79.
    fSelectionEnd = TCellPos{fSurface->scrollbackCount() + visibleRows() - 1, fSurface->columns() - 1};
    fHasSelection = true;
    fSelecting = false;
    viewport()->update();
}

void TTerminalView::clearSelection()
{
    // prepareToSend comes here for typed input, so the repaint is skipped when there is nothing to
    // clear.
    if (!fHasSelection && !fSelecting)
        return;
    fHasSelection = false;
    fSelecting = false;
    viewport()->update();
}

// ---- wheel and context menu

void TTerminalView::wheelEvent(QWheelEvent* event)
{
    event->accept();
    // Touchpads and fine wheels send small angles, which add up until they make a step. Three
    // events of 50 reach 150: one step is taken and 30 is kept for the next event. Division
    // truncates toward zero, so the same holds downwards: -130 gives -1 step and keeps -10.
    fWheelRemainder += event->angleDelta().y();
    if (std::abs(fWheelRemainder) < WheelStep)
        return;
    const int steps = fWheelRemainder / WheelStep;
    fWheelRemainder -= steps * WheelStep;
    const Qt::KeyboardModifiers modifiers = roles(event->modifiers());
    // Tested before mouse reporting, so zooming also works while a program has the mouse.
    if (modifiers & Qt::ControlModifier) {
        setFontPointSize(fPointSize + steps);
        return;
    }
    if (!reportsMouse(modifiers)) {
        // On the alternate screen the wheel is turned into arrow keys, three per step, so that
        // programs which don't ask for the mouse can still scroll.
        if (fSurface->alternateScreen()) {
            const VTermKey key = steps > 0 ? VTERM_KEY_UP : VTERM_KEY_DOWN;
            for (int i = 0; i < std::abs(steps) * LinesPerWheelStep; ++i)
                fSurface->keyPress(key, VTERM_MOD_NONE);
        } else {
            QScrollBar* bar = verticalScrollBar();
            // Turning the wheel up gives positive steps and lowers the bar's value, towards older
            // rows; the bar keeps the value within its range.
            bar->setValue(bar->value() - steps * LinesPerWheelStep);
        }
        return;
    }
    const TCellPos cell = cellAt(event->position());
    const VTermModifier vtermModifiers =
        VTermModifier(TTerminalKeys::vtermModifiers(modifiers) & ~VTERM_MOD_SHIFT);
    // Terminal mouse reports treat the wheel as button 4 for up and 5 for down. Only presses are
    // sent, since a wheel step has no release.
    const int button = steps > 0 ? 4 : 5;
    for (int i = 0; i < std::abs(steps); ++i) {
        fSurface->mouseMove(screenRow(cell), cell.column, vtermModifiers);
        fSurface->mouseButton(button, true, vtermModifiers);
    }
}

void TTerminalView::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    // The right button already went to the program as a press; Shift brings up the menu instead.
    if (reportsMouse(roles(event->modifiers())))
        return;
    QMenu menu(this);
    QAction* copy = menu.addAction(tr("Copy"));
    copy->setEnabled(fHasSelection);
    QAction* paste = menu.addAction(tr("Paste"));
    menu.addSeparator();
    QAction* all = menu.addAction(tr("Select All"));
    // Returns null when the menu is dismissed, which matches none of the actions below.
    QAction* chosen = menu.exec(event->globalPos());
    if (chosen == copy)
        copySelection();
    else if (chosen == paste)
        pasteClipboard();
    else if (chosen == all)
        selectAll();
}
