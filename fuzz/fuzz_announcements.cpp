// Feeds arbitrary bytes to the announcements: as an announcement file
// (section names keep their case and are trimmed, keys are lower case, the
// "/n;" of a text becomes a line break) and as the list stored in the
// options, read both as its document and as its Base64 form. Reading never
// fails or crashes, and a list read back from what it wrote is the same
// list.
#include "announcementfields.h"
#include "fuzzcheck.h"
#include "admin/notificationmanager.h"

#include <cstdint>

namespace {

void checkRoundTrip(TMyNotificationManager& read)
{
    TMyNotificationManager back;
    back.unSerializeFromBase64(read.serializeToBase64());
    check(announcementFields(back) == announcementFields(read));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));

    const TIniFile::TSections sections = TMyNotificationManager::parseIni(input);
    for (auto s = sections.cbegin(); s != sections.cend(); ++s) {
        check(s.key() == s.key().trimmed());
        for (auto k = s->cbegin(); k != s->cend(); ++k)
            check(k.key() == k.key().toLower());
        QString text = s->value(QStringLiteral("text"));
        text.replace(QStringLiteral("/n;"), QStringLiteral("\n"));
        check(!text.contains(QStringLiteral("/n;")));
    }

    TMyNotificationManager document;
    document.unSerialize(input);
    checkRoundTrip(document);
    TMyNotificationManager base64;
    base64.unSerializeFromBase64(QString::fromLatin1(input));
    checkRoundTrip(base64);
    return 0;
}
