// The records and wire structures of the screen channel: monitor lists,
// terminal-session lists, the session configuration, the frame-record
// header, the input event and the features decided by the two versions.

#include "screen/monitorinfo.h"
#include "screen/screenprotocol.h"
#include "screen/terminalsession.h"

#include "core/version.h"
#include "testdata.h"

#include <QtTest>

using xvmtest::hex;

// Each function with a _data partner runs once per row of that table. The round trips write a
// filled record and read it back into a new object; the document tests feed hand-written XML to
// the readers.
class TstScreenRecords : public QObject
{
    Q_OBJECT

private slots:
    void monitorListRoundTrip();
    void monitorListDocuments_data();
    void monitorListDocuments();
    void monitorListReadReplaces();
    void terminalSessionsRoundTrip();
    void terminalSessionDocuments_data();
    void terminalSessionDocuments();
    void configRoundTripAndDefaults();
    void sendRecordLayout();
    void inputEventLayout();
    void features_data();
    void features();
};

namespace {

// The inner text goes in unescaped, so a row can pass nested elements or bad values as they are.
// The first literal is made a QByteArray because two char pointers cannot be added. With root "r"
// and no inner text the result is <?xml version='1.0'?><r version='70910'></r>.
QByteArray wrap(const char* root, const QByteArray& inner)
{
    return QByteArray("<?xml version='1.0'?><") + root + " version='70910'>" + inner + "</" + root + ">";
}

} // namespace

void TstScreenRecords::monitorListRoundTrip()
{
    TXmlMonitorInfoList list;
    auto* a = new TXmlMonitorInfo();
    // Needs 37 bits, so a handle cut to 32 bits on the way would not compare equal.
    a->monitor_handle = 0x1234567890LL;
    // The angle brackets, ampersand and quotes have a meaning in XML and must come back unchanged,
    // which they do only if they are escaped on writing.
    a->device_name = QStringLiteral("\\\\.\\DISPLAY1 <main> & \"more\"");
    // A monitor to the left of the origin has negative coordinates, so the edges must keep their
    // sign.
    a->rc_monitor_left = -1920;
    a->rc_monitor_top = 0;
    a->rc_monitor_right = 0;
    a->rc_monitor_bottom = 1080;
    a->rc_work_left = -1920;
    a->rc_work_top = 0;
    a->rc_work_right = 0;
    a->rc_work_bottom = 1040;
    a->flags = 0;
    // The handle, the left and top edges and the work area are not set here and keep the values of
    // a new record.
    auto* b = new TXmlMonitorInfo();
    b->device_name = QStringLiteral("DISPLAY2");
    b->rc_monitor_right = 2560;
    b->rc_monitor_bottom = 1440;
    // All 32 bits set: read through a signed int this would be out of range. It also makes the
    // monitor primary, while the 0 above does not.
    b->flags = 0xffffffffu;
    list.fMonitors = {a, b};

    QByteArray doc;
    QVERIFY(list.serialize(doc));
    TXmlMonitorInfoList read;
    read.unSerialize(doc);
    // The count is compared first because the lines below index both entries.
    QCOMPARE(read.fMonitors.size(), 2);
    const TXmlMonitorInfo* r = read.fMonitors[0];
    QCOMPARE(r->monitor_handle, a->monitor_handle);
    QCOMPARE(r->device_name, a->device_name);
    QCOMPARE(r->rc_monitor_left, -1920);
    QCOMPARE(r->rc_monitor_bottom, 1080);
    QCOMPARE(r->rc_work_bottom, 1040);
    QVERIFY(!r->isPrimary());
    QCOMPARE(read.fMonitors[1]->device_name, QStringLiteral("DISPLAY2"));
    QCOMPARE(read.fMonitors[1]->rc_monitor_right, 2560);
    QCOMPARE(read.fMonitors[1]->flags, 0xffffffffu);
    QVERIFY(read.fMonitors[1]->isPrimary());
}

void TstScreenRecords::monitorListDocuments_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<bool>("firstPrimary");

    // A monitor_info directly under the root is not counted; it has to be inside a monitors
    // element.
    QTest::newRow("no monitors element") << wrap("monitor_info_list", "<monitor_info><flags>1</flags></monitor_info>")
                                         << 0 << QString() << false;
    // Unknown elements before and after the record neither end the list nor add an entry.
    QTest::newRow("other elements skipped")
        << wrap("monitor_info_list", "<monitors><screen/><monitor_info><device_name>A</device_name>"
                                     "<flags>1</flags></monitor_info><x>1</x></monitors>")
        << 1 << "A" << true;
    // An empty record still counts as a monitor, with an empty name and not primary.
    QTest::newRow("missing name and flags") << wrap("monitor_info_list", "<monitors><monitor_info/></monitors>")
                                            << 1 << QString() << false;
    // Flags that are not a number do not drop the record; it is kept and is not primary.
    QTest::newRow("unreadable flags") << wrap("monitor_info_list",
                                              "<monitors><monitor_info><flags>one</flags></monitor_info></monitors>")
                                      << 1 << QString() << false;
    QTest::newRow("not XML") << QByteArray("\x01\x02<monitors>") << 0 << QString() << false;
    QTest::newRow("empty") << QByteArray() << 0 << QString() << false;
    // All 5000 elements are closed, so the nesting depth is the only unusual thing. The reader
    // must come back with an empty list instead of running out of stack.
    QByteArray deep = wrap("monitor_info_list", QByteArray("<a>").repeated(5000) + QByteArray("</a>").repeated(5000));
    QTest::newRow("too deep") << deep << 0 << QString() << false;
}

void TstScreenRecords::monitorListDocuments()
{
    QFETCH(QByteArray, document);
    QFETCH(int, count);
    QFETCH(QString, firstName);
    QFETCH(bool, firstPrimary);

    TXmlMonitorInfoList list;
    list.unSerialize(document);
    QCOMPARE(list.fMonitors.size(), count);
    // With a count of 0 there is no first entry, and the row's name and primary values are
    // placeholders.
    if (count > 0) {
        QCOMPARE(list.fMonitors[0]->device_name, firstName);
        QCOMPARE(list.fMonitors[0]->isPrimary(), firstPrimary);
    }
}

void TstScreenRecords::monitorListReadReplaces()
{
    TXmlMonitorInfoList list;
    const QByteArray two = wrap("monitor_info_list", "<monitors><monitor_info><device_name>A</device_name>"
                                                     "</monitor_info><monitor_info/></monitors>");
    list.unSerialize(two);
    // Reading into a list that is already filled must give 2 entries, not 4.
    list.unSerialize(two);
    QCOMPARE(list.fMonitors.size(), 2);
    // A document without a monitors element also clears what was read before, so an old list does
    // not survive it.
    list.unSerialize(wrap("monitor_info_list", ""));
    QVERIFY(list.fMonitors.isEmpty());
}

void TstScreenRecords::terminalSessionsRoundTrip()
{
    TXmlTerminalSessionList list;
    // The first session has a 47-bit id and no user name, the second a negative id, a non-ASCII
    // name and the active flag. Between them they cover both ends of each field.
    for (int i = 0; i < 2; ++i) {
        auto* s = new TXmlTerminalSession();
        s->session_id = i ? -5 : 0x7fffffffffffLL;
        s->protocol_type = i + 1;
        s->win_station_name = QStringLiteral("Console %1").arg(i);
        s->user_name = i ? QStringLiteral("Ånna") : QString();
        s->is_current_session_active = i == 1;
        list.fSessions.append(s);
    }
    QByteArray doc;
    QVERIFY(list.serialize(doc));
    TXmlTerminalSessionList read;
    read.unSerialize(doc);
    // The second read replaces the first, as for the monitor list; otherwise there would be 4
    // sessions.
    read.unSerialize(doc);
    QCOMPARE(read.fSessions.size(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(read.fSessions[i]->session_id, list.fSessions[i]->session_id);
        QCOMPARE(read.fSessions[i]->protocol_type, list.fSessions[i]->protocol_type);
        QCOMPARE(read.fSessions[i]->win_station_name, list.fSessions[i]->win_station_name);
        // A null and an empty QString compare equal, so the missing name of the first session may
        // come back as either.
        QCOMPARE(read.fSessions[i]->user_name, list.fSessions[i]->user_name);
        QCOMPARE(read.fSessions[i]->is_current_session_active, list.fSessions[i]->is_current_session_active);
    }
}

void TstScreenRecords::terminalSessionDocuments_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("firstActive");

    const QByteArray one = "<terminal_session><user_name>u</user_name>"
                           "<is_current_session_active>true</is_current_session_active></terminal_session>";
    // The session is well formed but directly under the root, so it is not picked up.
    QTest::newRow("outside sessions") << wrap("terminal_session_list", one) << 0 << false;
    // Only the first sessions element is read. Merging both would give 3 sessions, and letting the
    // last one win would give 2.
    QTest::newRow("second sessions element ignored")
        << wrap("terminal_session_list", "<sessions>" + one + "</sessions><sessions>" + one + one + "</sessions>")
        << 1 << true;
    // The session is kept, but the text "1" does not count as true; the row above uses "true" and
    // does.
    QTest::newRow("digit for bool") << wrap("terminal_session_list",
                                            "<sessions><terminal_session><is_current_session_active>1"
                                            "</is_current_session_active></terminal_session></sessions>")
                                    << 1 << false;
    QTest::newRow("empty sessions") << wrap("terminal_session_list", "<sessions/>") << 0 << false;
    QTest::newRow("not XML") << QByteArray("<<<") << 0 << false;
}

void TstScreenRecords::terminalSessionDocuments()
{
    QFETCH(QByteArray, document);
    QFETCH(int, count);
    QFETCH(bool, firstActive);

    TXmlTerminalSessionList list;
    list.unSerialize(document);
    QCOMPARE(list.fSessions.size(), count);
    if (count > 0)
        QCOMPARE(list.fSessions[0]->is_current_session_active, firstActive);
}

void TstScreenRecords::configRoundTripAndDefaults()
{
    base::TXmlRspConfigMsg config;
    config.pixel_format = 24;
    config.cpu_usage = 1;
    config.fps = 25;
    // The top bit is set, so the value survives only if it is written and read as unsigned.
    config.flags = 0x80000001u;
    config.use_caching = false;
    config.need_cursor_image = true;
    // The two session ids get different values, one of them negative, so that swapping them or
    // losing the sign shows.
    config.terminal_session_id = -1;
    config.const_terminal_session_id = 3;
    config.screen_width = 3840;
    config.screen_height = 2160;
    config.codec_type = 1;
    config.codec_quality = 90;
    QByteArray doc;
    QVERIFY(config.serialize(doc));
    // The closing bracket is left out of the search because attributes may follow the element
    // name.
    QVERIFY(doc.contains("<rsp_config_msg"));
    // The elements in their fixed order.
    QVERIFY(doc.indexOf("<pixel_format>") < doc.indexOf("<cpu_usage>"));
    QVERIFY(doc.indexOf("<screen_height>") < doc.indexOf("<codec_type>"));

    base::TXmlRspConfigMsg read;
    read.unSerialize(doc);
    QCOMPARE(read.pixel_format, quint8(24));
    QCOMPARE(read.flags, 0x80000001u);
    QCOMPARE(read.need_cursor_image, true);
    QCOMPARE(read.terminal_session_id, qint64(-1));
    QCOMPARE(read.const_terminal_session_id, qint64(3));
    QCOMPARE(read.screen_width, 3840u);
    QCOMPARE(read.screen_height, 2160u);
    QCOMPARE(read.codec_quality, 90u);

    // Hostile documents leave every field at its default.
    for (const QByteArray& bad : {QByteArray("garbage"), QByteArray("<rsp_config_msg><screen_width>"),
                                  wrap("rsp_config_msg", "<screen_width>-5</screen_width><fps>x</fps>")}) {
        // A new object for each document, so the zeros below are real defaults and not left from
        // an earlier one. The three documents are plain text, one cut off inside an element, and
        // one whose values do not parse: -5 for an unsigned width and a letter for the frame rate.
        base::TXmlRspConfigMsg hostile;
        hostile.unSerialize(bad);
        QCOMPARE(hostile.screen_width, 0u);
        QCOMPARE(hostile.screen_height, 0u);
        QCOMPARE(hostile.fps, 0);
        QCOMPARE(hostile.need_cursor_image, false);
    }
}

void TstScreenRecords::sendRecordLayout()
{
    // All numbers are little-endian: length is at offset 4, the four edges at 8 to 23, width at
    // 24, height at 26, cursorSize at 28 and kind at 34. The bytes 00 04 give 0x0400 = 1024, and
    // the whole header takes 36 bytes.
    const QByteArray bytes = hex("01000000 10000000 0a000000 14000000 1e000000 28000000"
                                 "0004 0003 05000000 ffff 0e 07");
    QCOMPARE(bytes.size(), base::TSendRecord::Size);
    const base::TSendRecord r = base::TSendRecord::fromBytes(bytes.constData(), bytes.size());
    QCOMPARE(r.length, 16);
    QCOMPARE(r.rect.left, 10);
    QCOMPARE(r.rect.top, 20);
    QCOMPARE(r.rect.right, 30);
    QCOMPARE(r.rect.bottom, 40);
    QCOMPARE(r.width, quint16(1024));
    QCOMPARE(r.height, quint16(768));
    QCOMPARE(r.cursorSize, 5);
    QCOMPARE(r.kind, quint8(14));
    QVERIFY(r.isImage());
    QVERIFY(!r.isBitmap());
    // Writing the record back also covers the bytes that no comparison above names: the first
    // four, the ffff and the final 07.
    QCOMPARE(r.toBytes(), bytes);
    // The same fields serve as points in other uses of the record: width and height as the source,
    // left and top as the hot spot, right and bottom as the cursor position.
    QCOMPARE(r.source(), QPoint(1024, 768));
    QCOMPARE(r.hotSpot(), QPoint(10, 20));
    QCOMPARE(r.cursorPosition(), QPoint(30, 40));

    // A short header reads the missing bytes as 0.
    const base::TSendRecord shortRecord = base::TSendRecord::fromBytes(bytes.constData(), 10);
    // The 10 bytes hold the full length but only the first two of left. These are the low bytes 0a
    // 00, so filling the rest with 0 still gives 10; top and kind lie wholly beyond the end.
    QCOMPARE(shortRecord.length, 16);
    QCOMPARE(shortRecord.rect.left, 10);
    QCOMPARE(shortRecord.rect.top, 0);
    QCOMPARE(shortRecord.kind, quint8(0));

    // The right and bottom edges are exclusive here too, so the last pixel is one less than each.
    QCOMPARE((base::TVclRect{0, 0, 1024, 768}.toQRect()), QRect(0, 0, 1024, 768));
    QCOMPARE((base::TVclRect{0, 0, 1024, 768}.toQRect().bottomRight()), QPoint(1023, 767));
}

void TstScreenRecords::inputEventLayout()
{
    QByteArray block;
    // Each event takes 20 bytes, five little-endian 32-bit integers in the order kind, code, x, y,
    // value. appendTo adds to the end, so several events can share one block.
    base::TMyInputEvent{14, 0, 0, 0, 1}.appendTo(block);
    // 65535 must stay ffff0000 and not turn into -1, whose bytes are ffffffff. 0x01020304 has four
    // different bytes and so shows their order.
    base::TMyInputEvent{2, -1, 65535, 0x01020304, -2}.appendTo(block);
    QCOMPARE(block, hex("0e000000 00000000 00000000 00000000 01000000"
                        "02000000 ffffffff ffff0000 04030201 feffffff"));
    // fromBytes reads from the given address, so 20 skips the first event.
    const base::TMyInputEvent e = base::TMyInputEvent::fromBytes(block.constData() + 20);
    QCOMPARE(e.kind, 2);
    QCOMPARE(e.code, -1);
    QCOMPARE(e.x, 65535);
    QCOMPARE(e.y, 0x01020304);
    QCOMPARE(e.value, -2);
}

void TstScreenRecords::features_data()
{
    QTest::addColumn<int>("hostVersion");
    QTest::addColumn<int>("hostOs");
    QTest::addColumn<int>("hostOsMajor");
    QTest::addColumn<int>("hostOsMinor");
    QTest::addColumn<bool>("zstd");
    QTest::addColumn<bool>("vpx");

    QTest::newRow("current Linux Host") << 70910 << 4 << 6 << 1 << true << true;
    // 70270 is the lowest host version that gets both features; the next row, one lower, gets
    // neither.
    QTest::newRow("first version with both") << 70270 << 4 << 6 << 1 << true << true;
    QTest::newRow("just before") << 70269 << 4 << 6 << 1 << false << false;
    // Without an OS version zstd is off but vpx stays on. The next row shows that for a Windows
    // host both are off.
    QTest::newRow("OS version unknown") << 70910 << 4 << 0 << 0 << false << true;
    QTest::newRow("Windows without OS version") << 70910 << 1 << 0 << 0 << false << false;
    // The host version is new enough, so here the OS version 5.1 alone turns both features off;
    // 10.0 in the next row allows them.
    QTest::newRow("Windows XP") << 70910 << 1 << 5 << 1 << false << false;
    QTest::newRow("Windows 10") << 70910 << 1 << 10 << 0 << true << true;
}

void TstScreenRecords::features()
{
    QFETCH(int, hostVersion);
    QFETCH(int, hostOs);
    QFETCH(int, hostOsMajor);
    QFETCH(int, hostOsMinor);
    QFETCH(bool, zstd);
    QFETCH(bool, vpx);

    TVersion viewer;
    // The viewer meets the conditions by itself, so in the first decision the result depends on
    // the row's host values only.
    viewer.version = 70910;
    viewer.fOsInfo->client_os = 5;
    viewer.fOsInfo->os_version_major = 14;
    TVersion host;
    host.version = hostVersion;
    host.fOsInfo->client_os = hostOs;
    host.fOsInfo->os_version_major = hostOsMajor;
    host.fOsInfo->os_version_minor = hostOsMinor;
    const TScreenFeatures f = TScreenFeatures::decide(viewer, host);
    QCOMPARE(f.zstd, zstd);
    QCOMPARE(f.vpx, vpx);

    // Either side without the feature turns it off.
    viewer.version = 70000;
    const TScreenFeatures old = TScreenFeatures::decide(viewer, host);
    QVERIFY(!old.zstd);
    QVERIFY(!old.vpx);
}

QTEST_GUILESS_MAIN(TstScreenRecords)
#include "tst_screenrecords.moc"
