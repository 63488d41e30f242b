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
// U+FFFD, in place of what does not decode.
constexpr char32_t kReplacement = 0xFFFD;
constexpr char kReplacementBytes[] = {char(0xEF), char(0xBF), char(0xBD)};

// A first argument above any row's width is as good as any larger one.
constexpr int kArgumentBound = 1 << 16;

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

// The bytes of one write on their way out: runs that pass unchanged are
// copied whole, up to the next byte the guard replaces or leaves out.
class TTerminalHostGuard::Writer
{
public:
    Writer(const char* bytes, QByteArray& out) : fBytes(bytes), fOut(out) {}

    // The bytes read since the last call up to `end` go out as they are.
    void passTo(qsizetype end)
    {
        if (end > fFrom)
            fOut.append(fBytes + fFrom, end - fFrom);
        fFrom = end;
    }
    // The bytes from the last call up to `end` are left out.
    void skipTo(qsizetype end) { fFrom = end; }
    // The bytes up to `at` go out, then `data` in place of those up to `end`.
    void replace(qsizetype at, qsizetype end, const char* data, qsizetype length)
    {
        passTo(at);
        if (length > 0)
            fOut.append(data, length);
        fFrom = end;
    }
    void append(const char* data, qsizetype length) { fOut.append(data, length); }

private:
    const char* fBytes;
    QByteArray& fOut;
    qsizetype fFrom = 0;
};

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

void TTerminalHostGuard::filterOwn(const char* bytes, qsizetype length, QByteArray& out)
{
    const int remaining = fRemaining;
    fRemaining = 0;
    filter(bytes, length, out);
    fRemaining = remaining;
}

void TTerminalHostGuard::setColumns(int columns)
{
    fColumns = std::max(1, columns);
}

void TTerminalHostGuard::reset()
{
    fLast = 0;
    fJoining = 0;
    fRemaining = 0;
    fLeadAt = -1;
    fHeldLength = 0;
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
    if (fLeadAt >= 0) {
        // The character's bytes are in this write, still to go out.
        if (replace)
            out.replace(fLeadAt, at + 1, kReplacementBytes, sizeof kReplacementBytes);
        else if (drop)
            out.replace(fLeadAt, at + 1, nullptr, 0);
    } else if (replace) {
        out.append(kReplacementBytes, sizeof kReplacementBytes);
    } else if (!drop) {
        out.append(fHeld, fHeldLength);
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
        // No repetition reaches libvterm; a plain one is written out here.
        out.replace(at, at + 1, kCancel, sizeof kCancel);
        if (fCsiLeader || fCsiIntermediate || fLast == 0)
            return;
        char bytes[4];
        const int length = encodeUtf8(fLast, bytes);
        const int count = std::clamp(fFirstArgument, 1, fColumns);
        for (int i = 0; i < count; ++i)
            out.append(bytes, length);
        fJoining = 0;
        return;
    }
    // A soft reset (DECSTR).
    if (c == 'p' && fCsiBang)
        fLast = 0;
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

void TTerminalHostGuard::filter(const char* bytes, qsizetype length, QByteArray& out)
{
    Writer writer(bytes, out);
    for (qsizetype i = 0; i < length; ++i) {
        const uchar c = uchar(bytes[i]);

        if (fParse == Parse::Normal && fRemaining == 0 && c >= 0x20 && c < kDel) {
            // A run of printable ASCII goes out as it is.
            qsizetype end = i + 1;
            while (end < length && uchar(bytes[end]) >= 0x20 && uchar(bytes[end]) < kDel)
                ++end;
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

        if (c < 0x20 || c == kDel) {
            // Not text: a character under way is cut short.
            if (fRemaining > 0)
                cutShort(i, writer);
            // Bytes that act wherever they stand, as libvterm's parser takes
            // them before anything else.
            if (c == 0x00 || c == kDel)
                continue;
            if (c == kCan || c == kSub) {
                fParse = Parse::Normal;
                continue;
            }
            if (c == kEsc) {
                fIntermediates = 0;
                fParse = fParse == Parse::String ? Parse::StringEscape : Parse::Escape;
                continue;
            }
            if (c == kBel && fParse == Parse::String)
                fParse = Parse::Normal;
            // Any other control acts and leaves a sequence as it was.
            continue;
        }

        switch (fParse) {
        case Parse::StringEscape:
            if (c == '\\') {
                fParse = Parse::Normal;
                continue;
            }
            // Anything else ends the string and starts an escape sequence.
            fParse = Parse::Escape;
            [[fallthrough]];
        case Parse::Escape:
            // libvterm opens a CSI sequence or a string after intermediate
            // bytes as well.
            if (c == '[') {
                fParse = Parse::CsiLeader;
                fSeparators = 0;
                fCsiLeader = false;
                fCsiIntermediate = false;
                fCsiBang = false;
                fFirstArgument = 0;
            } else if (c == 'P' || c == ']') {
                fParse = Parse::String;
            } else if (c >= 0x20 && c <= 0x2F) {
                ++fIntermediates;
            } else if (c >= 0x30 && c <= 0x7E) {
                // A full reset (RIS): what was printed before is not
                // repeated after it.
                if (fIntermediates == 0 && c == 'c')
                    fLast = 0;
                fParse = Parse::Normal;
            }
            // Bytes from 0x80 up are passed over inside an escape sequence.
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
    writer.passTo(length);
}
