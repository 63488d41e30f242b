// Host output through the terminal's guard into libvterm, the terminal
// surface's own, on screens from 1 x 2 to 64 x 255, checked after every
// operation:
// - the cursor stays inside the screen (a glyph of negative width, one
//   written beyond the row, a screen losing rows below it or a saved
//   cursor restored after the screen shrank would take it out, and the
//   next erase would write outside libvterm's memory);
// - what the guard hands on, read by a parser of its own, comes in pieces
//   of at most MaxPieceBytes and holds no repetition (CSI Ps b), no status
//   request libvterm does not know, and no text that is not whole,
//   well-formed UTF-8 without C1 controls;
// and, by the fuzzer's time-out, every write returns.
// Input: the screen's rows and columns (a byte each), then operations until
// the input ends, each an operation byte followed by its values (cut short
// at the input's end reading as 0):
//   0-4  Host bytes: a length byte, then that many bytes
//   5    a large write, up to a whole slice of the terminal channel: a
//        length (16 bits), a length byte and that many bytes, repeated
//        to the first length (two slices' worth in all: a slice of
//        repetitions prints millions of characters on a wide screen,
//        which takes a while under the sanitizers)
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
            c.dcs = &HandedOnCheck::onDcs;
            return c;
        }();
        vterm_parser_set_callbacks(fTerm, &callbacks, nullptr);
    }
    ~HandedOnCheck() { vterm_free(fTerm); }
    void read(const char* bytes, qsizetype length) { vterm_input_write(fTerm, bytes, size_t(length)); }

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
    static int onDcs(const char* command, size_t length, void*)
    {
        const QByteArray text(command, qsizetype(length));
        if (text.startsWith("$q")) {
            const QByteArray request = text.mid(2);
            check(request == "m" || request == "r" || request == "s" || request == " q" || request == "\"q");
        }
        return 1;
    }

    VTerm* fTerm = nullptr;
};

// What the guard hands on, checked piece by piece.
class CheckedSink : public TTerminalHostGuard::Sink
{
public:
    void toTerminal(const char* bytes, qsizetype length) override
    {
        check(length > 0 && length <= TTerminalHostGuard::MaxPieceBytes);
        fCheck.read(bytes, length);
    }
    void toHost(const char* bytes, qsizetype length) override
    {
        const QByteArray answer(bytes, length);
        check(answer == "\x1bP0$r\x1b\\" || answer == "\x90" "0$r\x9c");
    }

private:
    HandedOnCheck fCheck;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzReader in(data, size);
    int rows = 1 + in.take<uint8_t>() % 64;
    int columns = 2 + in.take<uint8_t>() % 254;
    TTerminalSurface surface(rows, columns);
    // A guard of its own, fed the same bytes, whose output the check reads.
    TTerminalHostGuard guard;
    guard.setColumns(columns);
    CheckedSink handedOn;
    int largeBudget = 2 * 65536;
    const auto cursorOnScreen = [&] {
        const VTermPos cursor = surface.cursorPosition();
        check(cursor.row >= 0 && cursor.row < rows && cursor.col >= 0 && cursor.col < columns);
    };
    const auto write = [&](const QByteArray& bytes) {
        surface.dataFromHost(bytes);
        guard.filter(bytes.constData(), bytes.size(), handedOn);
    };

    while (!in.atEnd()) {
        const uint8_t op = in.take<uint8_t>() % 8;
        if (op < 5) {
            write(in.bytes(in.take<uint8_t>()));
        } else if (op == 5) {
            write(in.repeatedBytes(largeBudget));
        } else if (op == 6) {
            rows = 1 + in.take<uint8_t>() % 64;
            columns = 2 + in.take<uint8_t>() % 254;
            surface.resize(rows, columns);
            guard.setColumns(columns);
        } else {
            surface.resetModes();
            guard.reset();
            static const QByteArray reset = "\x1b[?1000l\x1b[?2004l\x1b[!p";
            guard.filter(reset.constData(), reset.size(), handedOn);
            guard.reset();
        }
        cursorOnScreen();
    }
    return 0;
}
