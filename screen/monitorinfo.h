#pragma once

#include "core/xmlbase.h"

#include <QList>
#include <QString>

// One monitor of the Host's desktop, as the Host describes it in its
// monitor list ("monitor_info"). Rectangles are in the Host's desktop
// coordinates; bit 0 of the flags marks the primary monitor.
class TXmlMonitorInfo : public TMyXmlBase
{
public:
    static constexpr quint32 PrimaryFlag = 1;

    TXmlMonitorInfo();

    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;

    bool isPrimary() const { return (flags & PrimaryFlag) != 0; }

    qint64 monitor_handle = 0;
    QString device_name;
    qint32 rc_monitor_left = 0;
    qint32 rc_monitor_top = 0;
    qint32 rc_monitor_right = 0;
    qint32 rc_monitor_bottom = 0;
    qint32 rc_work_left = 0;
    qint32 rc_work_top = 0;
    qint32 rc_work_right = 0;
    qint32 rc_work_bottom = 0;
    quint32 flags = 0;
};

// The Host's monitors ("monitor_info_list"), written as one "monitor_info"
// element per monitor below "monitors". The list owns its records. Reading
// a document replaces the whole list.
class TXmlMonitorInfoList : public TMyXmlBase
{
public:
    TXmlMonitorInfoList();
    ~TXmlMonitorInfoList() override;

    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;

    // Under the record's lock: deletes every monitor and empties the list.
    void clearMonitorInfoList();

    QList<TXmlMonitorInfo*> fMonitors;
};
