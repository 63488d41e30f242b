/*
 * Steps through raw document bytes from one tag to the next without parsing or checking them. Each
 * call of next() searches for '<' from fPos, skips comments, CDATA sections and processing
 * instructions, and records the offsets that the accessors report until the following call. Once
 * fUnsure is set, further calls keep returning Unsure.
 */
#include "xmlscan.h"

#include <cstring>
#include <string_view>

namespace {

bool isNameEnd(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '/' || c == '>';
}

} // namespace

TXmlTagScan::TXmlTagScan(QByteArrayView bytes)
    : fBytes(bytes), fUnsure(!bytes.isEmpty() && std::memchr(bytes.data(), '\0', size_t(bytes.size())))
{
}

// A token that never comes counts as reaching the end of the input, so the following next()
// returns End.
qsizetype TXmlTagScan::skipPast(qsizetype from, QByteArrayView token) const
{
    const std::string_view text(fBytes.data(), size_t(fBytes.size()));
    const size_t at = text.find(std::string_view(token.data(), size_t(token.size())), size_t(from));
    return at == std::string_view::npos ? fBytes.size() : qsizetype(at) + token.size();
}

TXmlTagScan::TKind TXmlTagScan::next()
{
    if (fUnsure)
        return Unsure;
    const char* const begin = fBytes.data();
    const qsizetype size = fBytes.size();
    for (;;) {
        const void* lt = fPos < size ? std::memchr(begin + fPos, '<', size_t(size - fPos)) : nullptr;
        // A '<' as the very last byte is no tag; this check also makes begin[p] below valid.
        if (!lt || static_cast<const char*>(lt) + 1 >= begin + size) {
            fPos = size;
            return End;
        }
        fTagStart = static_cast<const char*>(lt) - begin;
        qsizetype p = fTagStart + 1;
        const QByteArrayView rest = fBytes.sliced(p);
        if (begin[p] == '/') {
            fNameStart = p + 1;
            fNameSize = 0;
            while (fNameStart + fNameSize < size && !isNameEnd(begin[fNameStart + fNameSize]))
                ++fNameSize;
            fPos = skipPast(p, ">");
            return EndTag;
        }
        if (begin[p] == '?') {
            fPos = skipPast(p, "?>");
        } else if (rest.startsWith("!--")) {
            // Searching behind the opening "!--" keeps its dashes from being taken for part of the
            // closing "-->".
            fPos = skipPast(p + 3, "-->");
        } else if (rest.startsWith("![CDATA[")) {
            fPos = skipPast(p + 8, "]]>");
        } else if (begin[p] == '!') {
            fUnsure = true;
            return Unsure;
        } else {
            fNameStart = p;
            fNameSize = 0;
            while (fNameStart + fNameSize < size && !isNameEnd(begin[fNameStart + fNameSize]))
                ++fNameSize;
            char quote = 0;
            qsizetype q = p;
            // Looks for the '>' outside quotes. In <a b=">">x the one at offset 6 is quoted, the
            // one at 8 ends the tag and fPos becomes 9.
            for (; q < size; ++q) {
                const char c = begin[q];
                if (quote) {
                    if (c == quote)
                        quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    break;
                }
            }
            // A '/' counts only directly before the '>'; in <a b="x/"> the byte there is the
            // quote, so that is a StartTag.
            const bool empty = q < size && begin[q - 1] == '/';
            fPos = q < size ? q + 1 : size;
            return empty ? EmptyTag : StartTag;
        }
    }
}
