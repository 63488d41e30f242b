// Arbitrary bytes as the stored bookmark list ("ftp_bookmarks"). The reader
// must take any input without crashing or allocating far beyond the input,
// and what it read must come back unchanged through its own stored form.
#include "filetransfer/ftpbookmarks.h"

#include "fuzzcheck.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<TFtpBookmark> bookmarks = TFtpBookmarks::decode(input);
    // Each bookmark costs at least its two lengths.
    check(bookmarks.size() <= qsizetype(size / 8));
    const QByteArray stored = TFtpBookmarks::encode(bookmarks);
    check(TFtpBookmarks::decode(stored) == bookmarks);
    // The bookmarks read are the input's bytes after the count, unchanged.
    if (!bookmarks.isEmpty())
        check(stored.mid(4) == input.mid(4, stored.size() - 4));
    return 0;
}
