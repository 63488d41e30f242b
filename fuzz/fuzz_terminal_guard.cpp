// Host output through the terminal's guard into libvterm, the terminal
// surface's own, on a small screen, checked after every operation:
// - the cursor stays inside the screen (a glyph of negative width, one
//   written beyond the row, or a screen losing rows below it would take it
//   out, and the next erase would write outside libvterm's memory);
// - what the guard hands on, read by a parser of its own, holds no
//   repetition (CSI Ps b) and no text that is not whole, well-formed UTF-8
//   without C1 controls;
// and, by the fuzzer's time-out, every write returns.
// Input: the screen's rows and columns (a byte each), then operations until
// the input ends, each an operation byte followed by its values (cut short
// at the input's end reading as 0):
//   0-5  Host bytes: a length byte, then that many bytes
//   6    resize: rows and columns (a byte each)
//   7    reset the modes, as the terminal window does between sessions
#include "fuzzcheck.h"
#include "fuzzreader.h"
#include "terminal/terminalhostguard.h"
#include "terminal/terminalsurface.h"

#include <vterm.h>

#include <QByteArray>

#include <cstdint>
#include <cstring>

namespace {

// A run of text ends where libvterm's text decoders stop: at a control.
bool endsText(uchar c)
{
    return c < 0x20 || c == 0x7F;
}

// Whole, well-formed UTF-8 without C1 controls or the noncharacters
// libvterm takes for U+FFFD.
bool wellFormed(const char* bytes, size_t length)
{
    size_t i = 0;
    while (i < length) {
        const uchar c = uchar(bytes[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int more = 0;
        char32_t codePoint = 0;
        char32_t least = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
            codePoint = c & 0x1F;
            least = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            codePoint = c & 0x0F;
            least = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            codePoint = c & 0x07;
            least = 0x10000;
        } else {
            return false;
        }
        if (i + size_t(more) >= length)
            return false;
        for (int k = 1; k <= more; ++k) {
            const uchar next = uchar(bytes[i + size_t(k)]);
            if ((next & 0xC0) != 0x80)
                return false;
            codePoint = codePoint << 6 | (next & 0x3F);
        }
        if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)
            || (codePoint >= 0x80 && codePoint < 0xA0) || codePoint == 0xFFFE || codePoint == 0xFFFF)
            return false;
        i += size_t(more) + 1;
    }
    return true;
}

// A parser of its own that reads what libvterm is handed.
class HandedOnCheck
{
public:
    HandedOnCheck()
    {
        fTerm = vterm_new(2, 2);
        vterm_set_utf8(fTerm, 1);
        static const VTermParserCallbacks callbacks = [] {
            VTermParserCallbacks c;
            std::memset(&c, 0, sizeof c);
            c.text = &HandedOnCheck::onText;
            c.csi = &HandedOnCheck::onCsi;
            return c;
        }();
        vterm_parser_set_callbacks(fTerm, &callbacks, nullptr);
    }
    ~HandedOnCheck() { vterm_free(fTerm); }
    void read(const QByteArray& bytes) { vterm_input_write(fTerm, bytes.constData(), size_t(bytes.size())); }

private:
    static int onText(const char* bytes, size_t length, void*)
    {
        size_t run = 0;
        while (run < length && !endsText(uchar(bytes[run])))
            ++run;
        check(wellFormed(bytes, run));
        return int(run);
    }
    static int onCsi(const char* leader, const long[], int, const char* intermediates, char command, void*)
    {
        check(command != 'b');
        (void)leader;
        (void)intermediates;
        return 1;
    }

    VTerm* fTerm = nullptr;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzReader in(data, size);
    int rows = 1 + in.take<uint8_t>() % 6;
    int columns = 2 + in.take<uint8_t>() % 31;
    TTerminalSurface surface(rows, columns);
    // A guard of its own, fed the same bytes, whose output the check reads.
    TTerminalHostGuard guard;
    guard.setColumns(columns);
    HandedOnCheck handedOn;
    QByteArray out;
    const auto cursorOnScreen = [&] {
        const VTermPos cursor = surface.cursorPosition();
        check(cursor.row >= 0 && cursor.row < rows && cursor.col >= 0 && cursor.col < columns);
    };

    while (!in.atEnd()) {
        const uint8_t op = in.take<uint8_t>() % 8;
        if (op < 6) {
            const QByteArray bytes = in.bytes(in.take<uint8_t>());
            surface.dataFromHost(bytes);
            out.resize(0);
            guard.filter(bytes.constData(), bytes.size(), out);
            handedOn.read(out);
        } else if (op == 6) {
            rows = 1 + in.take<uint8_t>() % 6;
            columns = 2 + in.take<uint8_t>() % 31;
            surface.resize(rows, columns);
            guard.setColumns(columns);
        } else {
            surface.resetModes();
            guard.reset();
            static const QByteArray reset = "\x1b[?1000l\x1b[?2004l\x1b[!p";
            out.resize(0);
            guard.filter(reset.constData(), reset.size(), out);
            handedOn.read(out);
            guard.reset();
        }
        cursorOnScreen();
    }
    return 0;
}
