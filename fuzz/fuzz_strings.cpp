// Feeds arbitrary bytes to the string-list reader and the Base64 reader, and
// checks that what they produce survives the matching writers unchanged.
#include "fuzzcheck.h"
#include "core/commonutils.h"
#include "core/hashutils.h"

#include <cstdint>
#include <cstdlib>

namespace {

void stringList(const QByteArray& input)
{
    const QList<QString> list = TCommonUtils::parseStringListUtf16(input);
    const QByteArray written = TCommonUtils::saveTextAsStringListUtf16(list);
    check(list.isEmpty() == written.isEmpty());
    check(TCommonUtils::parseStringListUtf16(written) == list);

    // Texts for Hosts built from what a peer sent must not trip either.
    TCommonUtils::stringsToDelphiCommaText(list);
    for (const QString& item : list) {
        const QString decorated = TCommonUtils::decorateInternetId(item);
        check(TCommonUtils::isStringInternetId(decorated) == TCommonUtils::isStringInternetId(item));
        check(TCommonUtils::normalizeInternetId(decorated) == TCommonUtils::normalizeInternetId(item));
        check(TCommonUtils::utf16ByteArrayToString(TCommonUtils::stringToUtf16ByteArray(item)) == item);
    }
}

void base64(const QByteArray& input)
{
    const QString text = QString::fromUtf8(input);
    const QByteArray data = THashUtils::Base64ToData(text);
    // Each kept character carries six bits.
    check(data.size() <= text.toUtf8().size() * 3 / 4);
    const QString canonical = THashUtils::DataToBase64(data);
    check(THashUtils::Base64ToData(canonical) == data);
    check(THashUtils::DataToBase64(THashUtils::Base64ToData(canonical)) == canonical);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    stringList(input);
    base64(input);
    return 0;
}
