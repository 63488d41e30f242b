/*
 * Converts one monitor's fields, and a list of such monitors, to and from XML nodes. Writing and
 * reading are separate lists of element names that must agree, as nothing else ties a field to its
 * element. The list holds raw pointers, so emptying it, reloading it and destroying it all go
 * through the one method that deletes the records.
 */
#include "monitorinfo.h"

namespace {
// Shared by saving and loading, so the two cannot drift apart.
const QString kMonitors = QStringLiteral("monitors");
} // namespace

TXmlMonitorInfo::TXmlMonitorInfo()
{
    XmlRootName = QStringLiteral("monitor_info");
}

void TXmlMonitorInfo::serializeToNode(QDomElement& node)
{
    writeInt64NodeValue(node, QStringLiteral("monitor_handle"), monitor_handle);
    writeStringNodeValue(node, QStringLiteral("device_name"), device_name);
    writeInt32NodeValue(node, QStringLiteral("rc_monitor_left"), rc_monitor_left);
    writeInt32NodeValue(node, QStringLiteral("rc_monitor_top"), rc_monitor_top);
    writeInt32NodeValue(node, QStringLiteral("rc_monitor_right"), rc_monitor_right);
    writeInt32NodeValue(node, QStringLiteral("rc_monitor_bottom"), rc_monitor_bottom);
    writeInt32NodeValue(node, QStringLiteral("rc_work_left"), rc_work_left);
    writeInt32NodeValue(node, QStringLiteral("rc_work_top"), rc_work_top);
    writeInt32NodeValue(node, QStringLiteral("rc_work_right"), rc_work_right);
    writeInt32NodeValue(node, QStringLiteral("rc_work_bottom"), rc_work_bottom);
    writeUInt32NodeValue(node, QStringLiteral("flags"), flags);
}

void TXmlMonitorInfo::unSerializeFromNode(QDomElement& node)
{
    // Each read passes as its last argument the value the field is initialised with, 0 or an empty
    // string.
    monitor_handle = readInt64NodeValue(node, QStringLiteral("monitor_handle"), 0);
    device_name = readStringNodeValue(node, QStringLiteral("device_name"), QString());
    rc_monitor_left = readInt32NodeValue(node, QStringLiteral("rc_monitor_left"), 0);
    rc_monitor_top = readInt32NodeValue(node, QStringLiteral("rc_monitor_top"), 0);
    rc_monitor_right = readInt32NodeValue(node, QStringLiteral("rc_monitor_right"), 0);
    rc_monitor_bottom = readInt32NodeValue(node, QStringLiteral("rc_monitor_bottom"), 0);
    rc_work_left = readInt32NodeValue(node, QStringLiteral("rc_work_left"), 0);
    rc_work_top = readInt32NodeValue(node, QStringLiteral("rc_work_top"), 0);
    rc_work_right = readInt32NodeValue(node, QStringLiteral("rc_work_right"), 0);
    rc_work_bottom = readInt32NodeValue(node, QStringLiteral("rc_work_bottom"), 0);
    flags = readUInt32NodeValue(node, QStringLiteral("flags"), 0);
}

TXmlMonitorInfoList::TXmlMonitorInfoList()
{
    XmlRootName = QStringLiteral("monitor_info_list");
}

TXmlMonitorInfoList::~TXmlMonitorInfoList()
{
    // QList would drop only the pointers; the monitors themselves have to be deleted here.
    clearMonitorInfoList();
}

void TXmlMonitorInfoList::serializeToNode(QDomElement& node)
{
    saveList(kMonitors, fMonitors, node);
}

void TXmlMonitorInfoList::unSerializeFromNode(QDomElement& node)
{
    // The old monitors go first, so that loading does not add to them. This call takes and
    // releases the lock itself before the locker below takes it for loading: emptying and filling
    // are two separate holds.
    clearMonitorInfoList();
    TMyXmlLocker locker(this);
    loadList(kMonitors, fMonitors, node);
}

void TXmlMonitorInfoList::clearMonitorInfoList()
{
    TMyXmlLocker locker(this);
    // qDeleteAll leaves the dangling pointers in the list, so it is cleared under the same hold of
    // the lock.
    qDeleteAll(fMonitors);
    fMonitors.clear();
}
