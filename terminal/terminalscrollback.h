#pragma once

#include <vterm.h>

#include <QList>

#include <deque>

// One line of a terminal's scrollback: its cells as the emulator gave them,
// one per column of the screen width at the time it was stored, and
// whether it continues the line above it (the rest of a wrapped line).
struct TTerminalScrollLine
{
    QList<VTermScreenCell> cells;
    bool continuation = false;
};

// The lines that scrolled off the top of a terminal's screen, oldest first,
// at most `limit` of them. Pushing is what the emulator does when a line
// leaves the screen; popping is what it does when the screen grows taller
// and wants a line back, perhaps at another width: a wrapped line is first
// joined again from its stored pieces, then, when it is wider than the
// screen, split into screen-wide pieces of which the last comes back.
// Plain data, no signals; one thread.
class TTerminalScrollback
{
public:
    static constexpr int DefaultLimit = 5000;
    // First code point of the right half of a double-width character.
    static constexpr uint32_t RightHalf = 0xFFFFFFFFu;

    explicit TTerminalScrollback(int limit = DefaultLimit);

    int count() const { return int(fLines.size()); }
    int limit() const { return fLimit; }
    bool isEmpty() const { return fLines.empty(); }
    // 0 is the oldest line.
    const TTerminalScrollLine& line(int index) const { return fLines[size_t(index)]; }

    // Stores `columns` cells as the newest line (nothing for columns < 1)
    // and drops the oldest lines beyond the limit; returns how many were
    // dropped.
    int push(const VTermScreenCell* cells, int columns, bool continuation);

    // Fills `out` with `columns` cells of the newest logical line (blank
    // cells in the given default colours after its content). Answers 0 when
    // nothing was popped (no line, or columns < 1), 2 when the row given
    // back continues a row above it that is still stored, else 1. A split
    // that leaves more lines than the limit drops the oldest; `dropped`
    // receives how many (always set).
    int pop(int columns, VTermScreenCell* out, const VTermColor& defaultFg, const VTermColor& defaultBg,
            int& dropped);

    void clear() { fLines.clear(); }

    static bool isEmptyCell(const VTermScreenCell& cell) { return cell.chars[0] == 0; }
    static bool isRightHalf(const VTermScreenCell& cell) { return cell.chars[0] == RightHalf; }
    // Cells up to and including the last one that is not empty.
    static qsizetype contentLength(const QList<VTermScreenCell>& cells);

private:
    int trim();

    std::deque<TTerminalScrollLine> fLines;
    const int fLimit;
};
