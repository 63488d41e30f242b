// Feeds arbitrary bytes to the announcements: as an announcement file
// (section names keep their case and are trimmed, keys are lower case, the
// "/n;" of a text becomes a line break) and as the list stored in the
// options, read both as its document and as its Base64 form. Reading never
// fails or crashes, and a list read back from what it wrote is the same
// list.
#include "fuzzcheck.h"
#include "admin/notificationmanager.h"

#include <cstdint>

namespace {

// Every field of every announcement, in list order.
QStringList fields(TMyNotificationManager& manager)
{
    TMyXmlLocker locker(&manager);
    QStringList out;
    for (const TMyNotificationManagerMessage* m : manager.messages()) {
        out << m->fId << m->title << m->text << m->url << QString::number(m->dismissed) << QString::number(m->lang_id)
            << QString::number(m->notification_kind) << QString::number(m->tag);
    }
    return out;
}

void checkRoundTrip(TMyNotificationManager& read)
{
    TMyNotificationManager back;
    back.unSerializeFromBase64(read.serializeToBase64());
    check(fields(back) == fields(read));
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
