// The announcement synchronisation fed the endpoint's files from memory:
// the index and the English and German language files. The first byte
// holds flags: bit 0 a German-speaking person (else English), bits 1-3 make
// the index, the English or the German file fail to download. Then up to
// six files follow, each behind a 16-bit little-endian length: the index
// and the two language files of a first synchronisation, and those of a
// second one (missing ones are empty). The list starts with three stored
// announcements, one of them dismissed.
//
// Must hold after each synchronisation: it reports a change exactly when
// the list changed; only the index and the person's language files are
// asked for, each at most once; every announcement's id is unique and named
// by the index, its language is English or the person's, and one that stays
// keeps its dismissal; the stored form reads back as the same list; and a
// synchronisation with the same files again changes nothing.
#include "announcementfields.h"
#include "fuzzcheck.h"
#include "quietmessages.h"

#include "admin/notificationmanager.h"
#include "admin/updateendpoints.h"

#include <QHash>
#include <QSet>
#include <QtEndian>

#include <cstdint>

namespace {

constexpr int kGerman = 1031;

struct Files
{
    QByteArray index;
    QByteArray english;
    QByteArray german;
};

QHash<QString, bool> dismissals(TMyNotificationManager& manager)
{
    TMyXmlLocker locker(&manager);
    QHash<QString, bool> out;
    for (const TMyNotificationManagerMessage* m : manager.messages())
        out.insert(m->fId, m->dismissed);
    return out;
}

// One synchronisation over `files`, with its checks.
void syncOnce(TMyNotificationManager& manager, const Files& files, uint8_t flags)
{
    const int user = (flags & 1) ? kGerman : TMyNotificationManager::EnglishLcid;
    const QString base = TUpdateEndpoints::current().announcements.toString();
    QHash<QString, int> asked;
    manager.setFetch([&](const QString& url, QByteArray& body) {
        body.clear();
        ++asked[url];
        check(asked.value(url) == 1);
        if (url == base + QStringLiteral("_messages.ini")) {
            body = files.index;
            return !(flags & 2);
        }
        if (url == base + QStringLiteral("1033.ini")) {
            body = files.english;
            return !(flags & 4);
        }
        check(url == base + QStringLiteral("1031.ini") && user == kGerman);
        body = files.german;
        return !(flags & 8);
    });

    const QStringList before = announcementFields(manager);
    const QHash<QString, bool> dismissedBefore = dismissals(manager);
    const bool changed = manager.downloadFromCloudAndSync(user);
    const QStringList after = announcementFields(manager);
    check(changed == (before != after));

    const TIniFile::TSections index = TMyNotificationManager::parseIni(files.index);
    QSet<QString> ids;
    {
        TMyXmlLocker locker(&manager);
        for (const TMyNotificationManagerMessage* m : manager.messages()) {
            check(!ids.contains(m->fId));
            ids.insert(m->fId);
            if (!(flags & 2) && !files.index.isEmpty())
                check(index.contains(m->fId));
            check(m->lang_id == TMyNotificationManager::EnglishLcid || m->lang_id == user ||
                  dismissedBefore.contains(m->fId));
            check(m->dismissed == dismissedBefore.value(m->fId, false));
        }
    }
    TMyNotificationManager stored;
    stored.unSerializeFromBase64(manager.serializeToBase64());
    check(announcementFields(stored) == after);

    asked.clear();
    check(!manager.downloadFromCloudAndSync(user));
    check(announcementFields(manager) == after);
    manager.setFetch({});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    quietQtMessages();
    if (size < 1)
        return 0;
    const uint8_t flags = data[0];
    QList<QByteArray> parts;
    size_t at = 1;
    while (parts.size() < 6) {
        if (at + 2 > size) {
            parts.append(QByteArray());
            continue;
        }
        const size_t length = qFromLittleEndian<quint16>(data + at);
        at += 2;
        const size_t take = std::min(length, size - at);
        parts.append(QByteArray(reinterpret_cast<const char*>(data + at), qsizetype(take)));
        at += take;
    }

    TMyNotificationManager manager;
    {
        const char stored[] = "<my_notification_manager version=\"70910\"><messages>"
                              "<my_notification_manager_message id=\"a\"><title>A</title><dismissed>true</dismissed>"
                              "<lang_id>1033</lang_id><tag>5</tag></my_notification_manager_message>"
                              "<my_notification_manager_message id=\"b\"><title>B</title>"
                              "<lang_id>1031</lang_id><tag>6</tag></my_notification_manager_message>"
                              "<my_notification_manager_message id=\"gone\"><title>Gone</title>"
                              "<lang_id>1033</lang_id><tag>7</tag></my_notification_manager_message>"
                              "</messages></my_notification_manager>";
        manager.unSerialize(QByteArray(stored));
        check(announcementFields(manager).size() == 3 * 8);
    }
    syncOnce(manager, Files{parts.at(0), parts.at(1), parts.at(2)}, flags);
    if (!parts.at(3).isEmpty())
        syncOnce(manager, Files{parts.at(3), parts.at(4), parts.at(5)}, flags);
    return 0;
}
