#pragma once

#include <QByteArray>
#include <QtGlobal>

// Stands between the Host's output and libvterm 0.1.4, and hands libvterm
// only what it reads as meant: output on which it would never return, or
// would write outside its memory, never reaches it.
//
// The guard reads the bytes as libvterm's parser does (escape, control and
// string sequences, which carry over from one write to the next) and owns
// the rest:
// - Text. libvterm decodes text with several decoders (one for a run that
//   starts below 0x80, one for a run that starts above, others after a
//   single shift), each able to keep a character half decoded; a character
//   cut in one could be finished by bytes meant for another. The guard
//   decodes the Host's UTF-8 itself and hands on only complete, well-formed
//   characters, so that every decoder of libvterm is idle between them. A
//   sequence that is invalid, or cut short by a byte that cannot continue
//   it, becomes U+FFFD at once; one cut by the end of a write waits for the
//   next write. A C1 control written as a character (U+0080 to U+009F),
//   which libvterm would print as a glyph of width -1 and so step the
//   cursor off the screen, and the noncharacters U+FFFE and U+FFFF become
//   U+FFFD as well.
// - Repetition (REP, CSI Ps b). libvterm repeats the last glyph it printed
//   by stepping the cursor by that glyph's width: after nothing, after a
//   mark of no width it loops for ever, after a double-width glyph it
//   writes beyond the row. No sequence CSI ... b reaches it: the guard
//   cancels each one and, for a plain repetition, writes the last character
//   it handed on again, Ps times (at least once, at most the row's width),
//   when that character is printable and one cell wide (isSingleCell()),
//   and nothing otherwise. A reset (ESC c, CSI ! p, reset()) leaves nothing
//   to repeat.
// - Marks. libvterm joins a mark of no width to the cell before it for as
//   long as the cursor stays, walking all the marks joined so far each
//   time: a Host writing marks one at a time could keep it busy for
//   minutes. A cell holds six code points; after MaxJoining marks
//   (mayJoin()) in a row, further ones are left out until a character that
//   does not join.
// - Separators. A CSI sequence with 16 or more separators (';' or ':')
//   overflows libvterm's table of 16 arguments: the guard cancels the
//   sequence at its 16th separator and leaves out the rest of it.
// A sequence is cancelled by CAN, which ends it in libvterm and prints
// nothing.
//
// Plain and single-threaded: one guard per terminal, fed in the order the
// terminal is.
class TTerminalHostGuard
{
public:
    // Reads `length` bytes from the Host and appends to `out` what libvterm
    // is to read of them.
    void filter(const char* bytes, qsizetype length, QByteArray& out);

    // Bytes of the terminal's own (escape sequences it sends itself, never
    // text), read as the Host's are so that the guard follows libvterm's
    // parser through them; a character the Host has under way keeps
    // waiting for its last bytes. Between writes only.
    void filterOwn(const char* bytes, qsizetype length, QByteArray& out);

    // The terminal's width: a repetition writes at most this many
    // characters.
    void setColumns(int columns);

    // The terminal was reset outside the bytes read: nothing printed before
    // is repeated after it, and a character still waiting for its last
    // bytes is dropped.
    void reset();

    // A character one cell wide is there to repeat.
    bool hasCharacterToRepeat() const { return fLast != 0; }

    // libvterm 0.1.4 prints the code point as a glyph of its own one cell
    // wide: in a block without double-width characters, and no mark,
    // format or control character, conjoining Hangul vowel or final
    // consonant, or surrogate. ASCII is left to the caller (below U+00A0
    // only the bytes 0x20 to 0x7E print, and those always take one cell).
    static bool isSingleCell(char32_t codePoint);

    // libvterm 0.1.4 may join the code point to the glyph before it: every
    // code point it joins is one of these.
    static bool mayJoin(char32_t codePoint);

    // Separators (';' or ':') a CSI sequence may hold.
    static constexpr int MaxSeparators = 15;
    // Marks in a row handed on after a character.
    static constexpr int MaxJoining = 5;
    // The width a repetition is bounded by until setColumns() is called.
    static constexpr int DefaultColumns = 80;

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

    // What becomes of a byte after a cancelled sequence: left out as part of
    // it (and the last of it), passed on (a control, which acts inside a
    // sequence as well), or read as usual (the sequence ended before it).
    enum class Dropping : quint8 { Drop, DropLast, Pass, Ended };

    class Writer;

    // A text byte (0x20 and above, not DEL) while no sequence runs.
    void text(uchar c, qsizetype at, Writer& out);
    // The character under way was cut short by the byte at `at`: U+FFFD
    // in its place.
    void cutShort(qsizetype at, Writer& out);
    // A character decoded whole, its last byte at `at`.
    void complete(qsizetype at, Writer& out);
    // The final byte of a CSI sequence, at `at`.
    void csiFinal(uchar c, qsizetype at, Writer& out);
    // A character handed on.
    void handedOn(char32_t codePoint);
    Dropping dropping(uchar c);

    Parse fParse = Parse::Normal;
    int fColumns = DefaultColumns;
    int fIntermediates = 0; // of an escape sequence
    // Of a CSI sequence: separators, leader and intermediate bytes, the
    // intermediate '!', and the first argument (kept below a bound).
    int fSeparators = 0;
    bool fCsiLeader = false;
    bool fCsiIntermediate = false;
    bool fCsiBang = false;
    int fFirstArgument = 0;
    bool fDroppedIntermediate = false; // of a cancelled CSI sequence
    // The last character handed on, when it may be repeated (0: none), and
    // the marks handed on after the last character that does not join.
    char32_t fLast = 0;
    int fJoining = 0;
    // UTF-8 decoding: continuation bytes still to come, the range the next
    // one must lie in, the code point so far, where its first byte stands
    // in this write (-1: in an earlier write, its bytes kept in fHeld).
    int fRemaining = 0;
    uchar fNextLow = 0x80;
    uchar fNextHigh = 0xBF;
    char32_t fCodePoint = 0;
    qsizetype fLeadAt = -1;
    char fHeld[4] = {};
    int fHeldLength = 0;
};
