// Arbitrary bytes as a Host's clipboard content document. Checks: the
// record reads any input, as the XML reader alone reads the whole document
// (the record takes its items' data straight from the bytes where it can);
// what it read writes again and reads back as the same items (same count,
// same bytes, same format names).
#include "fuzzcheck.h"
#include "clipboard/clipboarddata.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    TClipboardDataXml record;
    record.unSerialize(input);
    check(record.isEmpty() == record.dataItems().isEmpty());
    TClipboardDataXml whole;
    whole.TMyXmlBase::unSerialize(input);
    check(whole.dataItems().size() == record.dataItems().size());
    for (qsizetype i = 0; i < record.dataItems().size(); ++i) {
        check(whole.dataItems().at(i)->data == record.dataItems().at(i)->data);
        check(whole.dataItems().at(i)->format == record.dataItems().at(i)->format);
    }

    QByteArray written;
    check(record.serialize(written));
    TClipboardDataXml again;
    again.unSerialize(written);
    check(again.dataItems().size() == record.dataItems().size());
    for (qsizetype i = 0; i < record.dataItems().size(); ++i) {
        check(again.dataItems().at(i)->data == record.dataItems().at(i)->data);
        check(again.dataItems().at(i)->format == TMyXmlBase::xmlSafeText(record.dataItems().at(i)->format));
    }
    return 0;
}
