#include "terminalhostguard.h"

#include <QChar>

#include <algorithm>

namespace {

constexpr uchar kBel = 0x07;
constexpr uchar kCan = 0x18;
constexpr uchar kSub = 0x1A;
constexpr uchar kEsc = 0x1B;
constexpr uchar kDel = 0x7F;

// Cancels the sequence in progress and prints nothing.
constexpr char kCancel[] = {char(kCan)};
// Passed over by libvterm: it ends a run of text, and inside a string it
// makes libvterm keep the text so far.
constexpr char kNul[] = {0};
constexpr char kEscape[] = {char(kEsc)};
// Cancels a string and rings the bell.
constexpr char kCancelAndBell[] = {char(kCan), char(kBel)};
// U+FFFD, in place of what does not decode.
constexpr char32_t kReplacement = 0xFFFD;
constexpr char kReplacementBytes[] = {char(0xEF), char(0xBF), char(0xBD)};

// A first argument above any row's width is as good as any larger one.
constexpr int kArgumentBound = 1 << 16;

// A piece is cut at the first place it may be once it holds this much; a
// string's text may follow before the next such place.
constexpr qsizetype kCutAt = TTerminalHostGuard::MaxPieceBytes - TTerminalHostGuard::MaxStringBytes - 64;
static_assert(kCutAt > 0);

// After ESC 8: a sequence libvterm takes and that changes nothing, at
// whose end it puts the cursor back on the screen.
constexpr char kKeepCursorOnScreen[] = {char(kEsc), '[', '?', 'h'};

// The answer to a status request the terminal does not know.
constexpr char kUnknownRequest[] = {char(kEsc), 'P', '0', '$', 'r', char(kEsc), '\\'};
constexpr char kUnknownRequest8Bit[] = {char(0x90), '0', '$', 'r', char(0x9C)};

int encodeUtf8(char32_t codePoint, char* into)
{
    if (codePoint < 0x80) {
        into[0] = char(codePoint);
        return 1;
    }
    if (codePoint < 0x800) {
        into[0] = char(0xC0 | (codePoint >> 6));
        into[1] = char(0x80 | (codePoint & 0x3F));
        return 2;
    }
    if (codePoint < 0x10000) {
        into[0] = char(0xE0 | (codePoint >> 12));
        into[1] = char(0x80 | ((codePoint >> 6) & 0x3F));
        into[2] = char(0x80 | (codePoint & 0x3F));
        return 3;
    }
    into[0] = char(0xF0 | (codePoint >> 18));
    into[1] = char(0x80 | ((codePoint >> 12) & 0x3F));
    into[2] = char(0x80 | ((codePoint >> 6) & 0x3F));
    into[3] = char(0x80 | (codePoint & 0x3F));
    return 4;
}

} // namespace

// The bytes of one write on their way out, a piece at a time: runs that
// pass unchanged go out as they stand, and the piece under way is kept in
// the scratch buffer only once something in it was replaced or left out.
// Positions are those of the bytes read.
class TTerminalHostGuard::Writer
{
public:
    Writer(const char* bytes, Sink& sink, QByteArray& scratch) : fBytes(bytes), fSink(sink), fScratch(scratch)
    {
        fScratch.resize(0);
    }

    // Bytes of the piece under way when the byte at `at` is next.
    qsizetype pendingAt(qsizetype at) const { return fScratch.size() + (at - fFrom); }
    // The bytes before `at` go out, then `data` in place of those up to
    // `end`.
    void replace(qsizetype at, qsizetype end, const char* data, qsizetype length)
    {
        keepTo(at);
        if (length > 0)
            fScratch.append(data, length);
        fFrom = end;
    }
    // `data` goes out before the byte at `at`.
    void insert(qsizetype at, const char* data, qsizetype length) { replace(at, at, data, length); }
    // The piece, up to the byte at `at`, goes to libvterm.
    void cut(qsizetype at)
    {
        if (fScratch.isEmpty()) {
            if (at > fFrom)
                fSink.toTerminal(fBytes + fFrom, at - fFrom);
        } else {
            keepTo(at);
            fSink.toTerminal(fScratch.constData(), fScratch.size());
            fScratch.resize(0);
        }
        fFrom = at;
    }
    // An answer for the Host, after libvterm has read the bytes before `at`.
    void answer(qsizetype at, const char* data, qsizetype length)
    {
        cut(at);
        fSink.toHost(data, length);
    }

private:
    void keepTo(qsizetype at)
    {
        if (at > fFrom)
            fScratch.append(fBytes + fFrom, at - fFrom);
        fFrom = at;
    }

    const char* fBytes;
    Sink& fSink;
    QByteArray& fScratch;
    qsizetype fFrom = 0;
};

namespace {

// Collects what a guard hands on.
class Collect : public TTerminalHostGuard::Sink
{
public:
    Collect(QByteArray& out, QByteArray* answers) : fOut(out), fAnswers(answers) {}
    void toTerminal(const char* bytes, qsizetype length) override { fOut.append(bytes, length); }
    void toHost(const char* bytes, qsizetype length) override
    {
        if (fAnswers)
            fAnswers->append(bytes, length);
    }

private:
    QByteArray& fOut;
    QByteArray* fAnswers;
};

} // namespace

bool TTerminalHostGuard::isSingleCell(char32_t codePoint)
{
    // Blocks without double-width characters in libvterm's tables (which
    // take Hangul initial consonants, CJK, Hangul syllables, compatibility
    // and full-width forms, and the emoji among the technical symbols,
    // miscellaneous symbols and dingbats as two cells), and nothing beyond
    // the Basic Multilingual Plane.
    static constexpr struct
    {
        char32_t first;
        char32_t last;
    } kSingleBlocks[] = {{0x00A0, 0x10FF}, {0x1200, 0x22FF}, {0x2400, 0x25FC}, {0x2800, 0x2AFF},
                         {0x2C00, 0x2E7F}, {0xA4D0, 0xA95F}, {0xA980, 0xABFF}, {0xE000, 0xF8FF},
                         {0xFB00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xFE70, 0xFEFF}, {0xFF61, 0xFFDF},
                         {0xFFE8, 0xFFFD}};
    bool inBlock = false;
    for (const auto& block : kSingleBlocks)
        inBlock = inBlock || (codePoint >= block.first && codePoint <= block.last);
    if (!inBlock)
        return false;
    // Conjoining Hangul vowels and final consonants join the syllable
    // before them, and so does an Arabic sign that was an enclosing mark
    // when libvterm's table was made.
    if ((codePoint >= 0x1160 && codePoint <= 0x11FF) || codePoint == 0x06DE)
        return false;
    switch (QChar::category(codePoint)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
        return false;
    default:
        return true;
    }
}

bool TTerminalHostGuard::mayJoin(char32_t codePoint)
{
    switch (QChar::category(codePoint)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
        return true;
    default:
        break;
    }
    // libvterm's table also joins the conjoining Hangul vowels and final
    // consonants, and three signs that were marks of no width when it was
    // made: an Arabic sign, a Hanunoo sign and two Hangul tone marks.
    return (codePoint >= 0x1160 && codePoint <= 0x11FF) || codePoint == 0x06DE || codePoint == 0x1734
        || codePoint == 0x302E || codePoint == 0x302F;
}

bool TTerminalHostGuard::isWideMark(char32_t codePoint)
{
    // Ideographic and Hangul tone marks, and the kana voicing marks.
    return (codePoint >= 0x302A && codePoint <= 0x302F) || codePoint == 0x3099 || codePoint == 0x309A;
}

void TTerminalHostGuard::filterOwn(const char* bytes, qsizetype length, Sink& sink)
{
    const int remaining = fRemaining;
    fRemaining = 0;
    filter(bytes, length, sink);
    fRemaining = remaining;
}

void TTerminalHostGuard::setColumns(int columns)
{
    fColumns = std::max(1, columns);
}

void TTerminalHostGuard::reset()
{
    // The marks joined so far still count: libvterm joins the next ones to
    // the same glyph.
    fLast = 0;
    fRemaining = 0;
    fLeadAt = -1;
    fHeldLength = 0;
    fEightBit = false;
    fLeftMargin = 0;
}

void TTerminalHostGuard::handedOn(char32_t codePoint)
{
    if (mayJoin(codePoint)) {
        ++fJoining;
        fLast = 0;
        return;
    }
    fJoining = 0;
    const bool single = codePoint < 0x80 ? codePoint >= 0x20 && codePoint < kDel : isSingleCell(codePoint);
    fLast = single ? codePoint : 0;
}

qsizetype TTerminalHostGuard::cutPoint(qsizetype at) const
{
    // Inside a string, only where libvterm has kept its text so far.
    if (fParse == Parse::String || fParse == Parse::StringEscape)
        return fStringUnkept ? -1 : at;
    // Before a character under way whose first bytes are in this write;
    // one begun in an earlier write is held back whole.
    if (fRemaining > 0 && fLeadAt >= 0)
        return fLeadAt;
    return at;
}

void TTerminalHostGuard::cutShort(qsizetype at, Writer& out)
{
    // What came of the character so far was never handed on; U+FFFD goes
    // in its place, before the byte that cut it.
    out.replace(fLeadAt >= 0 ? fLeadAt : at, at, kReplacementBytes, sizeof kReplacementBytes);
    fRemaining = 0;
    fLeadAt = -1;
    fHeldLength = 0;
    handedOn(kReplacement);
}

void TTerminalHostGuard::complete(qsizetype at, Writer& out)
{
    const char32_t codePoint = fCodePoint;
    // A C1 control as a character would print with width -1; libvterm
    // takes the noncharacters for U+FFFD itself.
    const bool replace = (codePoint >= 0x80 && codePoint < 0xA0) || codePoint == 0xFFFE || codePoint == 0xFFFF;
    const bool drop = !replace && fJoining >= MaxJoining && mayJoin(codePoint);
    // A mark libvterm counts two cells wide starts a run of text of its own.
    const bool ownRun = !replace && !drop && isWideMark(codePoint);
    if (fLeadAt >= 0) {
        // The character's bytes are in this write, still to go out.
        if (replace)
            out.replace(fLeadAt, at + 1, kReplacementBytes, sizeof kReplacementBytes);
        else if (drop)
            out.replace(fLeadAt, at + 1, nullptr, 0);
        else if (ownRun)
            out.insert(fLeadAt, kNul, sizeof kNul);
    } else if (replace) {
        out.insert(at + 1, kReplacementBytes, sizeof kReplacementBytes);
    } else if (!drop) {
        if (ownRun)
            out.insert(at + 1, kNul, sizeof kNul);
        out.insert(at + 1, fHeld, fHeldLength);
    }
    fLeadAt = -1;
    fHeldLength = 0;
    if (!drop)
        handedOn(replace ? kReplacement : codePoint);
}

void TTerminalHostGuard::text(uchar c, qsizetype at, Writer& out)
{
    if (fRemaining > 0) {
        if (c >= fNextLow && c <= fNextHigh) {
            if (fLeadAt < 0) {
                // The character began in an earlier write: its bytes wait
                // here until it is whole.
                out.replace(at, at + 1, nullptr, 0);
                fHeld[fHeldLength++] = char(c);
            }
            fCodePoint = fCodePoint << 6 | (c & 0x3F);
            fNextLow = 0x80;
            fNextHigh = 0xBF;
            if (--fRemaining == 0)
                complete(at, out);
            return;
        }
        cutShort(at, out);
    }
    if (c < 0x80) {
        handedOn(c);
        return;
    }
    if (c < 0xC2 || c > 0xF4) {
        // A continuation byte with nothing to continue, or a byte no
        // well-formed character starts with (overlong, beyond U+10FFFF).
        out.replace(at, at + 1, kReplacementBytes, sizeof kReplacementBytes);
        handedOn(kReplacement);
        return;
    }
    fLeadAt = at;
    fHeldLength = 0;
    fNextLow = 0x80;
    fNextHigh = 0xBF;
    if (c < 0xE0) {
        fRemaining = 1;
        fCodePoint = c & 0x1F;
    } else if (c < 0xF0) {
        // No overlong form, no surrogate.
        fRemaining = 2;
        fCodePoint = c & 0x0F;
        if (c == 0xE0)
            fNextLow = 0xA0;
        else if (c == 0xED)
            fNextHigh = 0x9F;
    } else {
        // No overlong form, nothing beyond U+10FFFF.
        fRemaining = 3;
        fCodePoint = c & 0x07;
        if (c == 0xF0)
            fNextLow = 0x90;
        else if (c == 0xF4)
            fNextHigh = 0x8F;
    }
}

void TTerminalHostGuard::csiFinal(uchar c, qsizetype at, Writer& out)
{
    if (c == 'b') {
        // No repetition reaches libvterm; a plain one is written out here,
        // in pieces.
        out.replace(at, at + 1, kCancel, sizeof kCancel);
        if (fCsiLeader || fCsiIntermediate || fLast == 0)
            return;
        char bytes[4];
        const int length = encodeUtf8(fLast, bytes);
        const int count = std::clamp(fFirstArgument, 1, fColumns);
        for (int i = 0; i < count; ++i) {
            out.insert(at + 1, bytes, length);
            if (out.pendingAt(at + 1) >= kCutAt)
                out.cut(at + 1);
        }
        fJoining = 0;
        return;
    }
    // A soft reset (DECSTR).
    if (c == 'p' && fCsiBang)
        fLast = 0;
    // Left and right margins (DECSLRM, which libvterm reads without DECLRMM
    // as well).
    if (c == 's' && !fCsiLeader && !fCsiIntermediate)
        fLeftMargin = fFirstArgument;
}

void TTerminalHostGuard::escapeFinal(uchar c, qsizetype at, Writer& out)
{
    if (fIntermediates == 0) {
        if (c == 'c') {
            // A full reset (RIS): what was printed before is not repeated
            // after it; 7-bit controls, no margins.
            fLast = 0;
            fEightBit = false;
            fLeftMargin = 0;
        } else if (c == '8') {
            // The cursor restored (DECRC) may lie off a screen that shrank
            // after it was saved.
            out.insert(at + 1, kKeepCursorOnScreen, sizeof kKeepCursorOnScreen);
        }
    } else if (fIntermediates == 1 && fFirstIntermediate == ' ') {
        // S7C1T, S8C1T: the controls of libvterm's answers.
        if (c == 'F')
            fEightBit = false;
        else if (c == 'G')
            fEightBit = true;
    }
}

void TTerminalHostGuard::openString(uchar c)
{
    fParse = Parse::String;
    fControlString = c == 'P';
    fControl = fControlString ? Control::Opening : Control::Other;
    fRequestLength = 0;
    fStringBytes = 0;
    fStringUnkept = false;
    fStringEscapeHeld = false;
}

void TTerminalHostGuard::stringText(uchar c, qsizetype at, Writer& out)
{
    if (fControl != Control::Other) {
        // The text of a device control string that may be a status request
        // is held back until it shows whether it is one libvterm knows.
        out.replace(at, at + 1, nullptr, 0);
        if (fControl == Control::Unknown)
            return;
        fRequest[fRequestLength++] = char(c);
        if (fControl == Control::Opening) {
            if (fRequestLength == 2 && c == 'q') {
                fControl = Control::Request;
                return;
            }
            if (fRequestLength == 1 && c == '$')
                return;
            // Not a status request: its text goes on.
            out.insert(at + 1, fRequest, fRequestLength);
            fStringBytes = fRequestLength;
            fStringUnkept = true;
            fControl = Control::Other;
            return;
        }
        // "$q" and at most two bytes name every request libvterm knows.
        if (fRequestLength > 4)
            fControl = Control::Unknown;
        return;
    }
    if (fStringBytes >= MaxStringBytes) {
        out.replace(at, at + 1, nullptr, 0);
        return;
    }
    ++fStringBytes;
    fStringUnkept = true;
}

void TTerminalHostGuard::releaseStringEscape(qsizetype at, Writer& out)
{
    out.insert(at, kEscape, sizeof kEscape);
    fStringEscapeHeld = false;
}

void TTerminalHostGuard::endString(qsizetype at, Writer& out)
{
    if (fControl == Control::Opening) {
        out.insert(at, fRequest, fRequestLength);
    } else if (fControl == Control::Request) {
        const QByteArray request(fRequest + 2, fRequestLength - 2);
        if (request == "m" || request == "r" || request == "s" || request == " q" || request == "\"q")
            out.insert(at, fRequest, fRequestLength);
        else
            fControl = Control::Unknown;
    }
    if (fStringEscapeHeld)
        releaseStringEscape(at, out);
    fParse = Parse::Normal;
    if (fControl == Control::Unknown) {
        // libvterm reads an empty string, and the Host gets the answer
        // libvterm means to give.
        if (fEightBit)
            out.answer(at + 1, kUnknownRequest8Bit, sizeof kUnknownRequest8Bit);
        else
            out.answer(at + 1, kUnknownRequest, sizeof kUnknownRequest);
    }
    fControl = Control::Other;
}

TTerminalHostGuard::Dropping TTerminalHostGuard::dropping(uchar c)
{
    if (c == kCan || c == kSub || c == kEsc)
        return Dropping::Ended;
    if (c == 0x00 || c == kDel)
        return Dropping::Drop;
    if (c < 0x20)
        return Dropping::Pass;
    if (c <= 0x2F) {
        fDroppedIntermediate = true;
        return Dropping::Drop;
    }
    if (c <= 0x3F && !fDroppedIntermediate)
        return Dropping::Drop;
    // A final byte, or one that makes the sequence invalid: either way the
    // sequence takes it and ends.
    return Dropping::DropLast;
}

void TTerminalHostGuard::filter(const char* bytes, qsizetype length, QByteArray& out, QByteArray* answers)
{
    Collect collect(out, answers);
    filter(bytes, length, collect);
}

void TTerminalHostGuard::filter(const char* bytes, qsizetype length, Sink& sink)
{
    Writer writer(bytes, sink, fScratch);
    for (qsizetype i = 0; i < length; ++i) {
        if (writer.pendingAt(i) >= kCutAt) {
            const qsizetype at = cutPoint(i);
            if (at >= 0)
                writer.cut(at);
        }
        const uchar c = uchar(bytes[i]);

        if (fParse == Parse::Normal && fRemaining == 0 && c >= 0x20 && c < kDel) {
            // A run of printable ASCII goes out as it is, cut where the
            // piece is full.
            qsizetype end = i + 1;
            while (end < length && uchar(bytes[end]) >= 0x20 && uchar(bytes[end]) < kDel)
                ++end;
            for (qsizetype at = i;;) {
                const qsizetype room = kCutAt - writer.pendingAt(at);
                if (room <= 0) {
                    writer.cut(at);
                    continue;
                }
                if (end - at <= room)
                    break;
                at += room;
                writer.cut(at);
            }
            handedOn(uchar(bytes[end - 1]));
            i = end - 1;
            continue;
        }

        if (fParse == Parse::Dropped) {
            // The rest of a cancelled sequence is left out; controls inside
            // it still act.
            const Dropping what = dropping(c);
            if (what == Dropping::Drop || what == Dropping::DropLast) {
                writer.replace(i, i + 1, nullptr, 0);
                if (what == Dropping::DropLast)
                    fParse = Parse::Normal;
                continue;
            }
            if (what == Dropping::Pass)
                continue;
            fParse = Parse::Normal;
        }

        const bool inString = fParse == Parse::String || fParse == Parse::StringEscape;
        if (c < 0x20 || c == kDel) {
            // Not text: a character under way is cut short.
            if (fRemaining > 0)
                cutShort(i, writer);
            if (c == kCan || c == kSub) {
                // Ends any sequence; an ESC held inside a string goes with it.
                fStringEscapeHeld = false;
                fParse = Parse::Normal;
                continue;
            }
            if (c == kEsc) {
                fIntermediates = 0;
                if (fParse == Parse::String) {
                    // Held back until the byte after it: an ESC libvterm
                    // reads inside a string is never the last byte of a
                    // piece or a write.
                    writer.replace(i, i + 1, nullptr, 0);
                    fStringEscapeHeld = true;
                    fParse = Parse::StringEscape;
                } else {
                    if (fStringEscapeHeld)
                        releaseStringEscape(i, writer);
                    fParse = Parse::Escape;
                }
                continue;
            }
            if (c == kBel && fParse == Parse::String) {
                endString(i, writer);
                continue;
            }
            if (c == kBel && fParse == Parse::StringEscape) {
                // libvterm would ring the bell and stay inside the string
                // after its ESC, where an ST in a later write would end it
                // with a negative length: the string is cancelled, the bell
                // rings, and the next byte is read as after the ESC.
                writer.replace(i, i + 1, kCancelAndBell, sizeof kCancelAndBell);
                fStringEscapeHeld = false;
                fControl = Control::Other;
                fParse = Parse::AfterStringEscape;
                continue;
            }
            // Any other control (and NUL and DEL, which libvterm passes
            // over) acts and leaves a sequence as it was; inside a string,
            // libvterm keeps the text before it.
            if (inString)
                fStringUnkept = false;
            continue;
        }

        switch (fParse) {
        case Parse::StringEscape:
            if (c == '\\') {
                endString(i, writer);
                continue;
            }
            // Anything else ends the string and starts an escape sequence.
            releaseStringEscape(i, writer);
            fControl = Control::Other;
            fParse = Parse::Escape;
            escape(c, i, writer);
            continue;
        case Parse::AfterStringEscape:
            if (c == '\\') {
                writer.replace(i, i + 1, nullptr, 0);
                fParse = Parse::Normal;
                continue;
            }
            releaseStringEscape(i, writer);
            fParse = Parse::Escape;
            escape(c, i, writer);
            continue;
        case Parse::Escape:
            escape(c, i, writer);
            continue;
        case Parse::CsiLeader:
            if (c >= 0x3C && c <= 0x3F) {
                fCsiLeader = true;
                continue;
            }
            fParse = Parse::CsiArgs;
            [[fallthrough]];
        case Parse::CsiArgs:
            if (c >= '0' && c <= '9') {
                if (fSeparators == 0)
                    fFirstArgument = std::min(fFirstArgument * 10 + (c - '0'), kArgumentBound);
                continue;
            }
            if (c == ';' || c == ':') {
                if (++fSeparators > MaxSeparators) {
                    writer.replace(i, i + 1, kCancel, sizeof kCancel);
                    fParse = Parse::Dropped;
                    fDroppedIntermediate = false;
                }
                continue;
            }
            fParse = Parse::CsiIntermediate;
            [[fallthrough]];
        case Parse::CsiIntermediate:
            if (c >= 0x20 && c <= 0x2F) {
                fCsiIntermediate = true;
                fCsiBang = fCsiBang || c == '!';
                continue;
            }
            fParse = Parse::Normal;
            if (c >= 0x40 && c <= 0x7E)
                csiFinal(c, i, writer);
            // Any other byte makes the sequence invalid and ends it.
            continue;
        case Parse::String:
            stringText(c, i, writer);
            continue;
        case Parse::Dropped:
        case Parse::Normal:
            break;
        }
        text(c, i, writer);
    }

    if (fRemaining > 0 && fLeadAt >= 0) {
        // A character cut by the end of the write waits for the next one.
        fHeldLength = int(length - fLeadAt);
        std::copy(bytes + fLeadAt, bytes + length, fHeld);
        writer.replace(fLeadAt, length, nullptr, 0);
        fLeadAt = -1;
    }
    if ((fParse == Parse::String || fParse == Parse::StringEscape) && fStringUnkept) {
        // libvterm forgets a string's text it has not kept when a write
        // ends, and would end the string with only the next write's text
        // (which may then read as a status request): a NUL makes it keep
        // what came so far.
        writer.insert(length, kNul, sizeof kNul);
        fStringUnkept = false;
    }
    writer.cut(length);
}

void TTerminalHostGuard::escape(uchar c, qsizetype at, Writer& out)
{
    // libvterm opens a CSI sequence or a string after intermediate bytes as
    // well.
    if (c == '[') {
        fParse = Parse::CsiLeader;
        fSeparators = 0;
        fCsiLeader = false;
        fCsiIntermediate = false;
        fCsiBang = false;
        fFirstArgument = 0;
    } else if (c == 'P' || c == ']') {
        openString(c);
    } else if (c >= 0x20 && c <= 0x2F) {
        if (fIntermediates++ == 0)
            fFirstIntermediate = c;
    } else if (c >= 0x30 && c <= 0x7E) {
        escapeFinal(c, at, out);
        fParse = Parse::Normal;
    }
    // Bytes from 0x80 up are passed over inside an escape sequence.
}
