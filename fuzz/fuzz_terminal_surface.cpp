// Terminal output from a Host into the surface, with resizes, window titles
// and the input a view sends, in any order.
// Input: operations on a screen of 24 x 80 until the input ends, each an
// operation byte followed by its values (cut short at the input's end
// reading as 0):
//   0-3  Host bytes: a length byte, then that many bytes
//   4    a window title: a length (16 bits) and the title's bytes, sent in up
//        to four pieces (one more byte)
//   5    resize: rows (up to 64) and columns (up to 255), one byte each
//   6    reset the modes
//   7    Windows Host on or off
//   8    keys, text, paste and mouse: one byte picks, one more is the value
//   9    read the picture: a combined row (16 bits) and a column, and
//        the text of a range around them
//   10   a large write, up to a whole slice of the terminal channel: a
//        length (16 bits), a length byte and that many bytes, repeated to
//        the first length (two slices' worth in all: a slice of
//        repetitions prints a million characters, which takes a while
//        under the sanitizers)
// Checks, after every operation: the cursor is on the screen; the
// scrollback never holds more than its limit; the title keeps at most its
// bound of the Host's bytes (each byte decodes to at most one UTF-16 unit;
// a byte that does not decode becomes U+FFFD, three bytes in UTF-8 again);
// the size is what was asked for (clamped); each operation hands out
// output at most once. By the fuzzer's time-out, every write returns.
#include "fuzzcheck.h"
#include "fuzzreader.h"
#include "terminal/terminalsurface.h"

#include <QByteArray>
#include <QObject>

#include <algorithm>
#include <cstdint>


extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzReader in(data, size);
    TTerminalSurface surface(24, 80);
    int outputs = 0;
    QObject::connect(&surface, &TTerminalSurface::outputReady, [&outputs](const QByteArray&) { ++outputs; });
    int rows = 24;
    int columns = 80;
    int largeBudget = 2 * 65536;
    while (!in.atEnd()) {
        outputs = 0;
        const uint8_t op = in.take<uint8_t>() % 11;
        switch (op) {
        case 0:
        case 1:
        case 2:
        case 3:
            surface.dataFromHost(in.bytes(in.take<uint8_t>()));
            break;
        case 4: {
            const size_t length = in.take<quint16>();
            const QByteArray title = "\x1b]2;" + in.bytes(length) + "\x07";
            const int pieces = 1 + in.take<uint8_t>() % 4;
            const qsizetype step = std::max<qsizetype>(1, title.size() / pieces);
            for (qsizetype at = 0; at < title.size(); at += step) {
                outputs = 0;
                surface.dataFromHost(title.mid(at, step));
                check(outputs <= 1);
            }
            break;
        }
        case 5:
            rows = std::max(1, int(in.take<uint8_t>() % 65));
            columns = std::max(2, int(in.take<uint8_t>()));
            surface.resize(rows, columns);
            break;
        case 6:
            surface.resetModes();
            break;
        case 7:
            surface.windowsHost = in.take<uint8_t>() & 1;
            break;
        case 8: {
            const uint8_t pick = in.take<uint8_t>();
            const uint8_t value = in.take<uint8_t>();
            const auto modifiers = VTermModifier(value & VTERM_ALL_MODS_MASK);
            switch (pick % 6) {
            case 0:
                surface.keyPress(VTermKey(value % VTERM_KEY_MAX), modifiers);
                break;
            case 1:
                surface.keyUnichar(0x20 + value, modifiers);
                break;
            case 2:
                surface.sendText(QString::fromUtf8(in.bytes(value % 16)));
                break;
            case 3:
                surface.paste(QString::fromUtf8(in.bytes(value)));
                break;
            case 4:
                surface.mouseMove(value % 70, in.take<uint8_t>() % 250, modifiers);
                break;
            default:
                surface.mouseButton(1 + value % 5, value & 0x80, modifiers);
                break;
            }
            break;
        }
        case 10:
            surface.dataFromHost(in.repeatedBytes(largeBudget));
            break;
        default: {
            const int row = in.take<quint16>() % 6000;
            const int column = in.take<uint8_t>();
            VTermScreenCell cell;
            if (surface.cell(row, column, cell)) {
                TTerminalSurface::cellText(cell);
                surface.toRgb(cell.fg);
                surface.toRgb(cell.bg);
            }
            surface.text(row - 3, column - 2, row + 2, column + 5);
            break;
        }
        }
        check(outputs <= 1);
        check(surface.scrollbackCount() <= TTerminalSurface::ScrollbackLimit);
        check(surface.title().size() <= TTerminalSurface::MaxTitleBytes);
        check(surface.rows() == rows && surface.columns() == columns);
        const VTermPos cursor = surface.cursorPosition();
        check(cursor.row >= 0 && cursor.row < rows && cursor.col >= 0 && cursor.col < columns);
    }
    return 0;
}
