#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// Keeps the Host output that libvterm 0.1.4 cannot take away from it: output
// on which it would never return, or would write outside its memory.
//
// - A repetition (REP, CSI Ps b) repeats the last glyph printed by stepping
//   the cursor by that glyph's width up to the row's end. Before the first
//   glyph, and after one of no width (a combining mark that had no
//   character to join), the step is 0 and the loop never ends, so a Host's
//   first bytes could freeze the GUI thread; after a double-width glyph the
//   last step puts half of it beyond the row. A repetition goes through
//   only where the guard is sure that the glyph to repeat is one cell wide:
//   a printable ASCII character, or a complete UTF-8 character that
//   isSingleCell() accepts, whose bytes came in one uninterrupted run (no
//   escape, control or end of a write between them). Anything less sure
//   leaves nothing to repeat, and so does a reset (ESC c, and reset() for
//   the resets the surface does itself). Bytes that do not decode print a
//   replacement character, so they change nothing. Any other CSI sequence
//   with the final byte 'b' (a private marker, intermediate bytes) is no
//   repetition and does nothing there; while there is nothing to repeat it
//   is cancelled as well.
// - A C1 control written as a UTF-8 character (U+0080 to U+009F) prints as a
//   glyph of width -1: the cursor steps back, off the screen at the line's
//   start, and the next erase there writes outside the screen. The guard
//   sends U+FFFD in its place.
// - A CSI sequence with 16 or more separators (';' or ':') overflows the
//   table of 16 arguments. The guard cancels the sequence at its 16th
//   separator and drops the rest of it.
// A sequence is cancelled by CAN, which ends it in libvterm and prints
// nothing.
//
// The guard reads every byte before libvterm does, as libvterm's parser
// reads it: escape, control and string sequences, text runs and their UTF-8
// decoding, which carry over from one write to the next.
//
// Plain and single-threaded: one guard per terminal, fed in the order the
// terminal is.
class TTerminalHostGuard
{
public:
    // What to do with the bytes scanned: pass the first `pass` bytes as they
    // are, then `replacement`, then leave out `skip` bytes; the guard has
    // read all of these. Scan the rest after them.
    struct Step
    {
        qsizetype pass = 0;
        QByteArrayView replacement;
        qsizetype skip = 0;
    };

    // Reads bytes about to go to the terminal, up to the first that must
    // not go as they are (all of them when none).
    Step scan(const char* bytes, qsizetype length);

    // The terminal was reset outside the bytes scanned: nothing printed
    // before is repeated after it.
    void reset();

    // A glyph one cell wide is there to repeat.
    bool hasGlyph() const { return fGlyph; }

    // libvterm 0.1.4 prints the code point as a glyph of its own one cell
    // wide: in a block without double-width characters, and no combining
    // mark, format or control character, conjoining Hangul vowel or final
    // consonant, or surrogate. ASCII is left to the caller (below U+00A0
    // only the bytes 0x20 to 0x7E print, and those always take one cell).
    static bool isSingleCell(char32_t codePoint);

    // Separators (';' or ':') a CSI sequence may hold.
    static constexpr int MaxSeparators = 15;

private:
    enum class Parse : quint8 {
        Normal,
        Escape,
        CsiLeader,
        CsiArgs,
        CsiIntermediate,
        String,
        StringEscape, // ESC inside a string: ST ends it, anything else a new escape
        Dropped       // the rest of a cancelled CSI sequence
    };
    enum class Run : quint8 { None, Ascii, Utf8 };

    // What becomes of a byte after a cancelled sequence: left out as part of
    // it (and the last of it), passed on (a control, which acts inside a
    // sequence as well), or read as usual (the sequence ended before it).
    enum class Dropping : quint8 { Drop, DropLast, Pass, Ended };

    // A byte that is not text: the run ends and a character whose bytes it
    // interrupts is no longer sure.
    void endRun();
    // A text byte at `at` in the bytes scanned; false when it completes a C1
    // control.
    bool text(uchar c, qsizetype at);
    Dropping dropping(uchar c);

    Parse fParse = Parse::Normal;
    int fIntermediates = 0; // of an escape sequence
    int fSeparators = 0;    // of a CSI sequence
    bool fDroppedIntermediate = false; // of a cancelled CSI sequence
    bool fCsiBang = false;  // a CSI sequence with the intermediate '!'
    Run fRun = Run::None;
    bool fGlyph = false;
    // UTF-8 decoding: continuation bytes still to come, the code point so
    // far, whether its bytes came in one run so far, and where its first
    // byte stands in the bytes of this scan (-1: an earlier scan).
    int fRemaining = 0;
    char32_t fCodePoint = 0;
    bool fUnbroken = false;
    qsizetype fLeadAt = -1;
};
