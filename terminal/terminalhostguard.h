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
// - Pieces. libvterm's text handler takes four bytes of stack for every
//   byte left in the write it reads from: the guard hands libvterm its
//   output in pieces of at most MaxPieceBytes, cut where libvterm's parser
//   keeps everything read so far (between characters, never inside a
//   string's unsaved text), and leaves out what a string (a window title,
//   a device control string) holds beyond MaxStringBytes. A write that
//   ends inside a string ends with a NUL, which makes libvterm keep the
//   string's text so far (it would forget it, and read the string's end
//   in the next write as all of it).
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
//   does not join; a reset does not end the row, as libvterm still joins
//   to the glyph before it. A few marks count two cells in libvterm's
//   tables (isWideMark()), and in one run of text it adds the widths of a
//   glyph's code points, building glyphs wider than the row: each such
//   mark is handed on after a NUL (which libvterm passes over), so that it
//   starts a run of its own and joins through libvterm's path for marks
//   that follow a glyph, which keeps the glyph's width.
// - The saved cursor. libvterm keeps the position ESC 7 saved across a
//   resize, and ESC 8 brings it back unchecked, off a screen that has
//   shrunk since: the guard follows every ESC 8 with a sequence that
//   changes nothing, after which libvterm puts the cursor back on the
//   screen.
// - Status requests (DCS $ q ... ST). libvterm answers a request it does
//   not know through a format that reads an integer as a string: the guard
//   hands libvterm only the requests it knows (m, r, s, SP q, " q) and
//   answers any other one itself, as libvterm means to, with DCS 0 $ r ST
//   (in 8-bit controls after S8C1T).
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
    // Where the guard's output goes.
    class Sink
    {
    public:
        virtual ~Sink() = default;
        // A piece for libvterm to read, at most MaxPieceBytes long.
        virtual void toTerminal(const char* bytes, qsizetype length) = 0;
        // The guard's own answer for the Host, after libvterm has read
        // every piece before it.
        virtual void toHost(const char* bytes, qsizetype length) = 0;
    };

    // Reads `length` bytes from the Host and hands `sink` what libvterm is
    // to read of them, and the guard's answers.
    void filter(const char* bytes, qsizetype length, Sink& sink);
    // The same, collected: the pieces one after another into `out`, the
    // answers into `answers` (left out when null).
    void filter(const char* bytes, qsizetype length, QByteArray& out, QByteArray* answers = nullptr);

    // Bytes of the terminal's own (escape sequences it sends itself, never
    // text), read as the Host's are so that the guard follows libvterm's
    // parser through them; a character the Host has under way keeps
    // waiting for its last bytes. Between writes only.
    void filterOwn(const char* bytes, qsizetype length, Sink& sink);

    // The terminal's width: a repetition writes at most this many
    // characters.
    void setColumns(int columns);

    // The terminal was reset outside the bytes read (as libvterm's state
    // reset does): nothing printed before is repeated after it, a character
    // still waiting for its last bytes is dropped, and no left margin is
    // set.
    void reset();

    // A character one cell wide is there to repeat.
    bool hasCharacterToRepeat() const { return fLast != 0; }

    // The first parameter of the last left and right margins (DECSLRM)
    // handed on since the last reset, 0 when none: libvterm keeps a left
    // margin it does not apply (without DECLRMM) across resizes, where the
    // screen may become narrower than it.
    int leftMarginParameter() const { return fLeftMargin; }

    // libvterm 0.1.4 prints the code point as a glyph of its own one cell
    // wide: in a block without double-width characters, and no mark,
    // format or control character, conjoining Hangul vowel or final
    // consonant, or surrogate. ASCII is left to the caller (below U+00A0
    // only the bytes 0x20 to 0x7E print, and those always take one cell).
    static bool isSingleCell(char32_t codePoint);

    // libvterm 0.1.4 may join the code point to the glyph before it: every
    // code point it joins is one of these.
    static bool mayJoin(char32_t codePoint);

    // libvterm 0.1.4 joins the code point to the glyph before it and counts
    // it two cells wide.
    static bool isWideMark(char32_t codePoint);

    // Separators (';' or ':') a CSI sequence may hold.
    static constexpr int MaxSeparators = 15;
    // Marks in a row handed on after a character.
    static constexpr int MaxJoining = 5;
    // The width a repetition is bounded by until setColumns() is called.
    static constexpr int DefaultColumns = 80;
    // The most libvterm is handed in one piece.
    static constexpr qsizetype MaxPieceBytes = 8192;
    // The most of a string's text handed on (a window title keeps far
    // fewer bytes).
    static constexpr int MaxStringBytes = 4096;

private:
    enum class Parse : quint8 {
        Normal,
        Escape,
        CsiLeader,
        CsiArgs,
        CsiIntermediate,
        String,
        StringEscape, // ESC inside a string: ST ends it, anything else a new escape
        // After ESC and BEL inside a string: libvterm's string was
        // cancelled, and the next byte is read as after the ESC (but for
        // the '\\' of ST, which is left out).
        AfterStringEscape,
        Dropped // the rest of a cancelled CSI sequence
    };

    // What becomes of a byte after a cancelled sequence: left out as part of
    // it (and the last of it), passed on (a control, which acts inside a
    // sequence as well), or read as usual (the sequence ended before it).
    enum class Dropping : quint8 { Drop, DropLast, Pass, Ended };

    // Where a device control string stands: its first text held back until
    // it shows whether it is a status request (Opening), a status request
    // held back whole (Request), one that libvterm does not know (Unknown,
    // its text left out), or another string (Other, handed on).
    enum class Control : quint8 { Opening, Request, Unknown, Other };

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
    // A byte of an escape sequence, at `at`.
    void escape(uchar c, qsizetype at, Writer& out);
    // The final byte of an escape sequence, at `at`.
    void escapeFinal(uchar c, qsizetype at, Writer& out);
    // A string opens with `c` (']' or 'P').
    void openString(uchar c);
    // A byte of a string's text, at `at`.
    void stringText(uchar c, qsizetype at, Writer& out);
    // The string ends with the byte at `at` (BEL, or the '\' of ST).
    void endString(qsizetype at, Writer& out);
    // The ESC held inside a string goes out before the byte at `at`.
    void releaseStringEscape(qsizetype at, Writer& out);
    // A character handed on.
    void handedOn(char32_t codePoint);
    Dropping dropping(uchar c);
    // Where the piece under way may be cut when the byte at `at` is next:
    // where libvterm keeps everything read before; -1 where it may not be.
    qsizetype cutPoint(qsizetype at) const;

    Parse fParse = Parse::Normal;
    int fColumns = DefaultColumns;
    // Of an escape sequence: its intermediate bytes, the first of them.
    int fIntermediates = 0;
    uchar fFirstIntermediate = 0;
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
    // Of a string: a device control string or not, its text handed on, text
    // handed on that libvterm has not yet kept (a control inside a string
    // makes it keep what came before), an ESC inside it held back.
    bool fControlString = false;
    int fStringBytes = 0;
    bool fStringUnkept = false;
    bool fStringEscapeHeld = false;
    // Of a device control string: where it stands, and its first text.
    Control fControl = Control::Other;
    char fRequest[5] = {};
    int fRequestLength = 0;
    // libvterm sends its answers in 8-bit controls (S8C1T).
    bool fEightBit = false;
    int fLeftMargin = 0;
    // The pieces' buffer, kept between writes.
    QByteArray fScratch;
};
