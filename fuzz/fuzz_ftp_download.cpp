// The download's handlers fed a Host's answers from memory. The first byte
// holds flags: bit 0 a Host that sends blocks in the binary envelope; bit 1
// an honest start (the harness answers the item list and the totals from
// its own selection, so that the rest reaches the block handling); bits 2-3
// how questions are answered (Replace all, Skip all, Retry a few times,
// Cancel). Then records follow: a code byte (see kCodes), a 16-bit
// little-endian length and that many payload bytes, each handed to the task
// as a received message until the task ends.
//
// Whatever the Host names, nothing may be written outside the target
// folder, and the work list stays within its bound.
#include "filetransfer/ftplimits.h"
#include "filetransfer/ftpprotocol.h"
#include "filetransfer/ftptaskviewer.h"

#include "ftpfuzzsupport.h"
#include "fuzzcheck.h"

#include <QDir>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static FtpFuzzFolder folder;
    folder.reset();
    const uint8_t flags = data[0];
    FtpFuzzUi ui(flags >> 2);
    FtpFuzzTask task(FtpProtocol::TaskDownload, &ui, (flags & 1) ? 70910 : 70249);

    TMyFtpFileHeader selection;
    selection.i_k = TMyFtpFileHeader::KindRequestRoot;
    selection.fn = QStringLiteral("/r/src");
    addFuzzItem(selection, QStringLiteral("{f}"), QStringLiteral("/r/src/a"), TMyFtpFileHeader::KindFile, 3000);
    addFuzzItem(selection, QStringLiteral("{e}"), QStringLiteral("/r/src/e"), TMyFtpFileHeader::KindFile, 0);
    addFuzzItem(selection, QStringLiteral("{d}"), QStringLiteral("/r/src/d"), TMyFtpFileHeader::KindFolder, 0);
    task.download(&selection, folder.target());
    if (flags & 2) {
        TMyFtpMessageBase list;
        list.code = FtpProtocol::CodeDownloadStart;
        selection.serialize(list.data);
        QByteArray bytes;
        list.serialize(bytes);
        task.processor(FtpProtocol::CodeDownloadStart, bytes);
        TMyFtpMessageSummary totals;
        totals.code = FtpProtocol::CodeSummary;
        totals.size = 3000;
        totals.file_count = 2;
        totals.dir_count = 1;
        totals.serialize(bytes);
        task.processor(FtpProtocol::CodeSummary, bytes);
    }
    static const unsigned int kCodes[] = {160, 50, 40, 60, 70, 10, 30, 60};
    feedFuzzRecords(task, data + 1, size - 1, kCodes);

    check(folder.onlyTargetWritten());
    check(task.workListSize() <= TFtpLimits::maxItems());
    return 0;
}
