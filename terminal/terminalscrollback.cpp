#include "terminalscrollback.h"

#include <algorithm>
#include <cstring>

TTerminalScrollback::TTerminalScrollback(int limit) : fLimit(std::max(1, limit))
{
}

qsizetype TTerminalScrollback::contentLength(const QList<VTermScreenCell>& cells)
{
    qsizetype length = cells.size();
    while (length > 0 && isEmptyCell(cells.at(length - 1)))
        --length;
    return length;
}

int TTerminalScrollback::trim()
{
    int dropped = 0;
    while (fLines.size() > size_t(fLimit)) {
        fLines.pop_front();
        ++dropped;
    }
    return dropped;
}

int TTerminalScrollback::push(const VTermScreenCell* cells, int columns, bool continuation)
{
    if (columns < 1)
        return 0;
    int dropped = 0;
    TTerminalScrollLine line;
    if (fLines.size() >= size_t(fLimit)) {
        // The oldest line goes, and its memory takes the newest.
        line = std::move(fLines.front());
        fLines.pop_front();
        dropped = 1;
    }
    line.cells.resize(columns);
    std::memcpy(static_cast<void*>(line.cells.data()), cells, sizeof(VTermScreenCell) * size_t(columns));
    line.continuation = continuation;
    fLines.push_back(std::move(line));
    return dropped + trim();
}

int TTerminalScrollback::pop(int columns, VTermScreenCell* out, const VTermColor& defaultFg,
                             const VTermColor& defaultBg, int& dropped)
{
    dropped = 0;
    if (fLines.empty() || columns < 1)
        return 0;

    // The newest logical line, joined again from its pieces: each piece
    // follows the content of the line above it.
    while (fLines.size() >= 2 && fLines.back().continuation) {
        TTerminalScrollLine taken = std::move(fLines.back());
        fLines.pop_back();
        QList<VTermScreenCell>& above = fLines.back().cells;
        above.resize(contentLength(above));
        above.append(taken.cells);
    }

    TTerminalScrollLine line = std::move(fLines.back());
    fLines.pop_back();
    qsizetype length = contentLength(line.cells);

    if (length > columns) {
        // Screen-wide pieces from the left; a piece never ends between the
        // two halves of a double-width character (unless the screen is one
        // column wide). The last piece is the row given back.
        qsizetype at = 0;
        while (at < length) {
            qsizetype n = std::min<qsizetype>(columns, length - at);
            if (n > 1 && at + n < line.cells.size() && isRightHalf(line.cells.at(at + n)))
                --n;
            TTerminalScrollLine piece;
            piece.cells = line.cells.mid(at, n);
            piece.continuation = at > 0;
            fLines.push_back(std::move(piece));
            at += n;
        }
        line = std::move(fLines.back());
        fLines.pop_back();
        length = line.cells.size();
        dropped = trim();
    }

    const qsizetype copied = std::min<qsizetype>(columns, length);
    if (copied > 0)
        std::memcpy(static_cast<void*>(out), line.cells.constData(), sizeof(VTermScreenCell) * size_t(copied));
    VTermScreenCell blank;
    std::memset(static_cast<void*>(&blank), 0, sizeof blank);
    blank.width = 1;
    blank.fg = defaultFg;
    blank.bg = defaultBg;
    for (qsizetype i = copied; i < columns; ++i)
        out[i] = blank;

    return line.continuation && !fLines.empty() ? 2 : 1;
}
