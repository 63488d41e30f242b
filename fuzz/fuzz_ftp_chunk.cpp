// Arbitrary bytes as a file chunk from a Host: the compressed document,
// alone or in the binary envelope, read as the download reads a block reply
// (in the envelope form first when the Host uses it, then as a document).
// Nothing may crash or expand past the shared decompressor's cap, and what
// was read must come back unchanged through its own form.
#include "core/compression.h"
#include "filetransfer/ftprecords.h"

#include "fuzzcheck.h"

#include <cstdint>

namespace {

bool sameChunk(const TMyFtpMessageFile& a, const TMyFtpMessageFile& b)
{
    return a.code == b.code && a.string_param == b.string_param && a.string_param_2 == b.string_param_2 &&
           a.string_param_3 == b.string_param_3 && a.int_param == b.int_param && a.int_32_param == b.int_32_param &&
           a.data == b.data && a.size == b.size && a.position == b.position && a.file_id == b.file_id &&
           a.hash == b.hash && a.file_name == b.file_name && a.error == b.error && a.fAttachment == b.fAttachment;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool capped = [] {
        TDecompressionLimit::setMaxOutputSize(16 * 1024 * 1024);
        return true;
    }();
    (void)capped;
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));

    TMyFtpMessageFile chunk;
    chunk.fBinaryEnvelope = true;
    if (!chunk.unSerialize(input)) {
        TMyFtpMessageFile plain;
        plain.unSerialize(input);
        chunk.assign(plain);
    }
    check(chunk.data.size() <= TDecompressionLimit::maxOutputSize());

    QByteArray bytes;
    check(chunk.serialize(bytes));
    TMyFtpMessageFile again;
    check(again.unSerialize(bytes));
    check(again.fBinaryEnvelope == chunk.fBinaryEnvelope);
    QByteArray bytes2;
    check(again.serialize(bytes2));
    TMyFtpMessageFile third;
    third.unSerialize(bytes2);
    check(sameChunk(again, third));
    return 0;
}
