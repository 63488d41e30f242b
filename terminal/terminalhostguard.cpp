#include "terminalhostguard.h"

#include <QChar>

namespace {

constexpr uchar kBel = 0x07;
constexpr uchar kCan = 0x18;
constexpr uchar kSub = 0x1A;
constexpr uchar kEsc = 0x1B;
constexpr uchar kDel = 0x7F;

// Cancels the sequence in progress and prints nothing.
constexpr char kCancel[] = {char(kCan)};
// U+FFFD, in place of a C1 control written as a character.
constexpr char kReplacementCharacter[] = {char(0xEF), char(0xBF), char(0xBD)};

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

void TTerminalHostGuard::reset()
{
    fGlyph = false;
}

void TTerminalHostGuard::endRun()
{
    // libvterm's decoder keeps a character that an escape, a control or the
    // end of a write cut short waiting for more bytes; what they make of it
    // is not known for sure.
    if (fRemaining > 0) {
        fUnbroken = false;
        fLeadAt = -1;
        if (fRun == Run::Utf8)
            fGlyph = false;
    }
    fRun = Run::None;
}

bool TTerminalHostGuard::text(uchar c, qsizetype at)
{
    // libvterm decodes a run that starts with ASCII through the character
    // set in use (ASCII, line drawing, UK), up to the first byte above
    // 0x7F, and a run that starts above it as UTF-8 to its end, ASCII
    // included. Only the UTF-8 decoder keeps a character waiting for more
    // bytes, across runs and writes.
    if (c < 0x80 && fRun != Run::Utf8) {
        fRun = Run::Ascii;
        fGlyph = true;
        return true;
    }
    fRun = Run::Utf8;
    if (c < 0x80) {
        // A character still waiting for its continuation bytes becomes
        // U+FFFD; this one prints anyway.
        fRemaining = 0;
        fGlyph = true;
        return true;
    }
    if (c < 0xC0) {
        // A continuation byte with nothing to continue prints U+FFFD.
        if (fRemaining == 0) {
            fGlyph = true;
            return true;
        }
        fCodePoint = fCodePoint << 6 | (c & 0x3F);
        if (--fRemaining > 0)
            return true;
        if (fCodePoint >= 0x80 && fCodePoint < 0xA0) {
            // U+FFFD goes in its place.
            fGlyph = true;
            return false;
        }
        fGlyph = fUnbroken && isSingleCell(fCodePoint);
        return true;
    }
    int length = 0;
    if (c < 0xE0) {
        length = 2;
        fCodePoint = c & 0x1F;
    } else if (c < 0xF0) {
        length = 3;
        fCodePoint = c & 0x0F;
    } else if (c < 0xF8) {
        length = 4;
        fCodePoint = c & 0x07;
    } else if (c < 0xFC) {
        length = 5;
        fCodePoint = c & 0x03;
    } else if (c < 0xFE) {
        length = 6;
        fCodePoint = c & 0x01;
    } else {
        // 0xFE and 0xFF print U+FFFD; a character they interrupt is not
        // sure.
        fGlyph = true;
        fUnbroken = false;
        fLeadAt = -1;
        return true;
    }
    // A character still waiting becomes U+FFFD, which prints.
    if (fRemaining > 0)
        fGlyph = true;
    fRemaining = length - 1;
    fUnbroken = true;
    fLeadAt = at;
    return true;
}

TTerminalHostGuard::Dropping TTerminalHostGuard::dropping(uchar c)
{
    if (c == kCan || c == kSub || c == kEsc)
        return Dropping::Ended;
    if (c == 0x00 || c == kDel)
        return Dropping::Drop;
    if (c < 0x20)
        return Dropping::Pass;
    if (c >= 0x20 && c <= 0x2F) {
        fDroppedIntermediate = true;
        return Dropping::Drop;
    }
    if (c >= 0x30 && c <= 0x3F && !fDroppedIntermediate)
        return Dropping::Drop;
    // A final byte, or one that makes the sequence invalid: either way the
    // sequence takes it and ends.
    return Dropping::DropLast;
}

TTerminalHostGuard::Step TTerminalHostGuard::scan(const char* bytes, qsizetype length)
{
    fLeadAt = -1;
    if (fParse == Parse::Dropped) {
        // The rest of a cancelled sequence is left out; controls inside it
        // still act.
        qsizetype i = 0;
        for (; i < length; ++i) {
            const Dropping what = dropping(uchar(bytes[i]));
            if (what == Dropping::Ended) {
                fParse = Parse::Normal;
                break;
            }
            if (what == Dropping::Pass)
                return i > 0 ? Step{0, {}, i} : Step{1, {}, 0};
            if (what == Dropping::DropLast) {
                fParse = Parse::Normal;
                ++i;
                break;
            }
        }
        if (i > 0)
            return Step{0, {}, i};
    }

    for (qsizetype i = 0; i < length; ++i) {
        const uchar c = uchar(bytes[i]);

        // Bytes that act wherever they stand, as libvterm's parser takes
        // them before anything else.
        if (c == 0x00 || c == kDel) {
            endRun();
            continue;
        }
        if (c == kCan || c == kSub) {
            fParse = Parse::Normal;
            endRun();
            continue;
        }
        if (c == kEsc) {
            fIntermediates = 0;
            fParse = fParse == Parse::String ? Parse::StringEscape : Parse::Escape;
            endRun();
            continue;
        }
        if (c == kBel && fParse == Parse::String) {
            fParse = Parse::Normal;
            continue;
        }
        if (c < 0x20) {
            // A control acts and leaves any sequence as it was.
            endRun();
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
            if (c == '[') {
                fParse = Parse::CsiLeader;
                fSeparators = 0;
            } else if (c == 'P' || c == ']') {
                fParse = Parse::String;
            } else if (c >= 0x20 && c <= 0x2F) {
                ++fIntermediates;
            } else if (c >= 0x30 && c <= 0x7E) {
                // A full reset (RIS): what was printed before is not
                // repeated after it.
                if (fIntermediates == 0 && c == 'c')
                    fGlyph = false;
                fParse = Parse::Normal;
            }
            // Other bytes are passed over inside an escape sequence.
            continue;
        case Parse::CsiLeader:
            if (c >= 0x3C && c <= 0x3F)
                continue;
            fParse = Parse::CsiArgs;
            [[fallthrough]];
        case Parse::CsiArgs:
            if (c >= '0' && c <= '9')
                continue;
            if (c == ';' || c == ':') {
                if (++fSeparators > MaxSeparators) {
                    fParse = Parse::Dropped;
                    fDroppedIntermediate = false;
                    endRun();
                    return Step{i, QByteArrayView(kCancel, 1), 1};
                }
                continue;
            }
            fParse = Parse::CsiIntermediate;
            fCsiBang = false;
            [[fallthrough]];
        case Parse::CsiIntermediate:
            if (c >= 0x20 && c <= 0x2F) {
                fCsiBang = fCsiBang || c == '!';
                continue;
            }
            fParse = Parse::Normal;
            if (c >= 0x40 && c <= 0x7E) {
                if (c == 'b' && !fGlyph) {
                    endRun();
                    return Step{i, QByteArrayView(kCancel, 1), 1};
                }
                // A soft reset (DECSTR).
                if (c == 'p' && fCsiBang)
                    fGlyph = false;
            }
            // Any other byte makes the sequence invalid; it is dropped.
            continue;
        case Parse::String:
            continue;
        case Parse::Dropped:
        case Parse::Normal:
            break;
        }

        if (!text(c, i)) {
            // A C1 control completed: U+FFFD in its place, for all of its
            // bytes where they are still to go.
            const qsizetype from = fLeadAt >= 0 ? fLeadAt : i;
            fRemaining = 0;
            fLeadAt = -1;
            endRun();
            return Step{from, QByteArrayView(kReplacementCharacter, 3), i - from + 1};
        }
    }
    endRun();
    return Step{length, {}, 0};
}
