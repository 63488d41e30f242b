#pragma once
// Every field of every announcement in a list, in list order: what the
// announcement targets compare between two readings of the same list.

#include "admin/notificationmanager.h"
#include "core/xmlbase.h"

#include <QStringList>

inline QStringList announcementFields(TMyNotificationManager& manager)
{
    TMyXmlLocker locker(&manager);
    QStringList out;
    for (const TMyNotificationManagerMessage* m : manager.messages()) {
        out << m->fId << m->title << m->text << m->url << QString::number(m->dismissed) << QString::number(m->lang_id)
            << QString::number(m->notification_kind) << QString::number(m->tag);
    }
    return out;
}
