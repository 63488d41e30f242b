// The upload's handlers fed a Host's answers from memory. The first byte
// holds flags: bit 0 a Host that takes blocks in the binary envelope; bit 1
// an honest start (the harness confirms the target folder, so that the rest
// reaches the offers); bits 2-3 how questions are answered. Then records
// follow as in fuzz_ftp_download: a code byte, a 16-bit little-endian length
// and the payload.
//
// The upload only reads local files: whatever the Host answers, the source
// tree stays as it was and nothing appears beside it.
#include "filetransfer/ftplimits.h"
#include "filetransfer/ftpprotocol.h"
#include "filetransfer/ftptaskviewer.h"

#include "ftpfuzzsupport.h"
#include "fuzzcheck.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static FtpFuzzFolder folder;
    folder.reset();
    folder.makeSource();
    const uint8_t flags = data[0];
    FtpFuzzUi ui(flags >> 2);
    FtpFuzzTask task(FtpProtocol::TaskUpload, &ui, (flags & 1) ? 70910 : 70249);

    const QString src = folder.source();
    TMyFtpFileHeader selection;
    selection.i_k = TMyFtpFileHeader::KindRequestRoot;
    selection.fn = src;
    addFuzzItem(selection, QStringLiteral("{a}"), src + QStringLiteral("/a"), TMyFtpFileHeader::KindFile, 3000);
    addFuzzItem(selection, QStringLiteral("{e}"), src + QStringLiteral("/e"), TMyFtpFileHeader::KindFile, 0);
    addFuzzItem(selection, QStringLiteral("{d}"), src + QStringLiteral("/d"), TMyFtpFileHeader::KindFolder, 0);
    task.upload(&selection, QStringLiteral("/r/dst"));
    if (flags & 2) {
        TMyFtpMessageBase answer;
        answer.code = FtpProtocol::CodeUploadStart;
        answer.string_param = QStringLiteral("/r/dst/");
        QByteArray bytes;
        answer.serialize(bytes);
        task.processor(FtpProtocol::CodeUploadStart, bytes);
    }
    static const unsigned int kCodes[] = {80, 90, 100, 110, 120, 70, 30, 100};
    feedFuzzRecords(task, data + 1, size - 1, kCodes);

    check(folder.sourceUnchanged());
    check(folder.onlyTargetWritten());
    check(task.workListSize() <= TFtpLimits::maxItems());
    return 0;
}
