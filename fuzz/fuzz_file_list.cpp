// Arbitrary bytes as a clipboard file list (a Host's list, an answer). The
// first two bytes choose the entry limit (0..255) and whether the byte
// limit is the input's length or one less. Checks: the list never holds
// more than the limit, every entry has a safe last name and no negative
// size; what was read writes again and reads back as the same entries.
#include "fuzzcheck.h"
#include "clipboard/clipboardfiles.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int maxEntries = data[0];
    const QByteArray text(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    const int maxBytes = int(text.size()) - (data[1] & 1);

    TClipboardFileList list;
    const bool read = list.unSerialize(text, maxEntries, maxBytes);
    check(read == !list.entries.isEmpty());
    check(list.entries.size() <= maxEntries);
    if (!text.isEmpty() && text.size() > maxBytes)
        check(!read && list.truncated);
    for (const TClipboardFileEntry& entry : list.entries) {
        check(entry.size >= 0);
        check(TClipboardFileList::isSafeName(TClipboardFileList::entryName(entry.path)));
        check(!entry.path.contains(QLatin1Char('\t')) && !entry.path.contains(QLatin1Char('\n')));
    }

    const QByteArray written = list.serialize();
    TClipboardFileList again;
    check(again.unSerialize(written, maxEntries, int(written.size())) == read);
    check(again.entries == list.entries);
    check(!again.truncated);
    return 0;
}
