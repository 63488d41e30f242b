// The connection-properties pages without a form: every field shown and
// written back by its page's table, the stored values the pages cannot show
// kept, the passwords' order, which widgets multi-edit writes, and which
// pages each way of opening the dialog reaches.

#include "settings/propertypages.h"

#include "addressbook/connection.h"
#include "core/encryption.h"
#include "core/globalconst.h"

#include <QDomDocument>
#include <QTest>

namespace {

using TMode = TPropertyPages::TMode;

// Creates the simple-encryption key only while its handle is still 0, so a second call changes
// nothing. Connections are given passwords and serialized in the tests below, so this has to run
// before them.
void initKey()
{
    if (TMyEncryption::simpleEncKeyHandle() == 0)
        TMyEncryption::initSimpleEncryption(GlobalConst::SimpleCryptKey);
}

// A connection read from a record holding only these elements.
std::unique_ptr<TConnection> fromElements(const QString& elements)
{
    // The elements are pasted into the root as they are, so a row must supply well-formed XML with
    // its special characters already escaped. An empty string gives a record with no elements,
    // which is how the "direct" row reaches a connection's defaults.
    auto c = std::make_unique<TConnection>();
    c->unSerialize(("<connection>" + elements + "</connection>").toUtf8());
    return c;
}

// The text of one element of the connection's stored form.
QString stored(TConnection& c, const QString& element)
{
    // Goes through serialize() instead of reading a member, so a test sees what would really be
    // stored. Only direct children of the root are searched. A missing element and an empty one
    // both come back as an empty string.
    QByteArray bytes;
    c.serialize(bytes);
    QDomDocument doc;
    doc.setContent(bytes);
    return doc.documentElement().firstChildElement(element).text();
}

// What a widget shows, in one word: a text, "checked"/"partial"/"unchecked",
// or a number (item, id, value).
QString shown(const TPropertyValues& values, const QString& widget)
{
    // value() gives a default-made entry for a widget that is not in the map, so this function
    // cannot reveal a missing one. loadAndSave() checks for that with contains().
    const TPropertyValue v = values.value(widget);
    // The widget's kind decides which member of the value counts: text for line edits, check for
    // boxes and radio buttons, number for the rest. For combo boxes and button groups, a number of
    // -1 means that nothing is selected.
    switch (TPropertyPages::kind(widget)) {
    case TPropertyWidgetKind::LineEdit: return v.text;
    case TPropertyWidgetKind::CheckBox:
    case TPropertyWidgetKind::RadioButton:
        return v.check == Qt::Checked ? QStringLiteral("checked")
               : v.check == Qt::PartiallyChecked ? QStringLiteral("partial")
                                                  : QStringLiteral("unchecked");
    default: return QString::number(v.number);
    }
}

} // namespace

// Qt Test finds the tests through the private slots and runs each one once per row of the slot of
// the same name ending in _data. A new test needs both names to match, and its rows must stream
// their values in the order and types of the columns.
class TstPropertyPages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once, before the first test function, so the key exists for all the
    // rows.
    void initTestCase() { initKey(); }
    void loadAndSave_data();
    void loadAndSave();
    void changedWidgets_data();
    void changedWidgets();
    void passwordsKeptOrEmptied_data();
    void passwordsKeptOrEmptied();
    void multiEditWritesMarkedOnly_data();
    void multiEditWritesMarkedOnly();
    void undeterminedState();
    void pagesPerMode_data();
    void pagesPerMode();
};

// Each row reads a record, looks at one widget, then saves without an edit and looks at one
// element. Where "saved" differs from the stored value, merely opening and accepting the pages
// normalizes that value; where an unshowable value comes back the same, the save has to leave it
// alone.
void TstPropertyPages::loadAndSave_data()
{
    QTest::addColumn<QString>("elements"); // the stored record
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("saved"); // the element after an unchanged save

    // General (one connection only)
    QTest::newRow("Caption") << "<Caption>Front desk</Caption>" << "leCaption" << "Front desk" << "Caption"
                             << "Front desk";
    // With no elements at all the direct button is the checked one, and the save writes an
    // explicit false.
    QTest::newRow("direct") << "" << "rbDirectConnection" << "checked" << "use_internet_id" << "false";
    QTest::newRow("Internet ID") << "<use_internet_id>true</use_internet_id>" << "rbInternetConnection" << "checked"
                                 << "use_internet_id" << "true";
    QTest::newRow("PeerHost") << "<PeerHost>10.0.0.5</PeerHost>" << "leIpAddress" << "10.0.0.5" << "PeerHost"
                              << "10.0.0.5";
    QTest::newRow("peer_id") << "<peer_id>123-456-789</peer_id>" << "leId" << "123-456-789" << "peer_id"
                             << "123-456-789";
    // Security
    QTest::newRow("user name") << "<my_user_name>admin</my_user_name>" << "leUsrPwdUsername" << "admin"
                               << "my_user_name" << "admin";
    QTest::newRow("SavePass") << "<SavePass>true</SavePass>" << "cbSaveSinglePassword" << "checked" << "SavePass"
                              << "true";
    QTest::newRow("user SavePass") << "<my_user_save_password>true</my_user_save_password>" << "cbSaveUsrPwdPass"
                                   << "checked" << "my_user_save_password" << "true";
    // Authentication: items 0 to 4, "Windows security" (3) shown and kept
    QTest::newRow("auth 2") << "<priority_auth_kind>2</priority_auth_kind>" << "cbAuthMethod" << "2"
                            << "priority_auth_kind" << "2";
    QTest::newRow("auth 3 Windows") << "<priority_auth_kind>3</priority_auth_kind>" << "cbAuthMethod" << "3"
                                    << "priority_auth_kind" << "3";
    QTest::newRow("auth 4") << "<priority_auth_kind>4</priority_auth_kind>" << "cbAuthMethod" << "4"
                            << "priority_auth_kind" << "4";
    // A kind outside 0 to 4 is not kept: 7 and -1 both show item 0, and the unchanged save
    // replaces them with 0. The cursor and keyboard groups further down treat such values the
    // other way and preserve them.
    QTest::newRow("auth 7 is Auto") << "<priority_auth_kind>7</priority_auth_kind>" << "cbAuthMethod" << "0"
                                    << "priority_auth_kind" << "0";
    QTest::newRow("auth -1 is Auto") << "<priority_auth_kind>-1</priority_auth_kind>" << "cbAuthMethod" << "0"
                                     << "priority_auth_kind" << "0";
    QTest::newRow("AutoLogin") << "<AutoLogin>true</AutoLogin>" << "cbAutoLogon" << "checked" << "AutoLogin"
                               << "true";
    QTest::newRow("auto_status_check") << "<auto_status_check>true</auto_status_check>" << "cbAutoCheckOnlineStatus"
                                       << "checked" << "auto_status_check" << "true";
    // Network
    QTest::newRow("Port") << "<Port>6001</Port>" << "sbHostPort" << "6001" << "Port" << "6001";
    QTest::newRow("IPv6") << "<use_ip_v_6>true</use_ip_v_6>" << "cbUseIPv6" << "checked" << "use_ip_v_6" << "true";
    // Remote screen mode: view modes 1 to 4 are ids 0 to 3
    QTest::newRow("RenderMode 0 is Normal") << "<RenderMode>0</RenderMode>" << "fViewModeGroup" << "0"
                                            << "RenderMode" << "1";
    // The group id is the stored mode less one, and saving adds the one back: 2 shows id 1 and is
    // written as 2.
    QTest::newRow("RenderMode 2 Stretch") << "<RenderMode>2</RenderMode>" << "fViewModeGroup" << "1" << "RenderMode"
                                          << "2";
    QTest::newRow("RenderMode 3 Fullscreen") << "<RenderMode>3</RenderMode>" << "fViewModeGroup" << "2"
                                             << "RenderMode" << "3";
    QTest::newRow("RenderMode 4") << "<RenderMode>4</RenderMode>" << "fViewModeGroup" << "3" << "RenderMode" << "4";
    // Modes outside 1 to 4 fall back to id 0, so 9 is rewritten as 1 by a save in which nothing
    // was changed, just like 0 above.
    QTest::newRow("RenderMode 9 is Normal") << "<RenderMode>9</RenderMode>" << "fViewModeGroup" << "0"
                                            << "RenderMode" << "1";
    QTest::newRow("AdvMouseSroll off") << "<AdvMouseSroll>false</AdvMouseSroll>" << "cbAdvMouseScroll"
                                       << "unchecked" << "AdvMouseSroll" << "false";
    QTest::newRow("ConstProportions off") << "<ConstProportions>false</ConstProportions>" << "cbConstProportions"
                                          << "unchecked" << "ConstProportions" << "false";
    // Codec
    QTest::newRow("codec 1 Nextgen") << "<codec_type>1</codec_type>" << "rbCodecNextgen" << "checked"
                                     << "codec_type" << "1";
    QTest::newRow("codec 0 Classic") << "<codec_type>0</codec_type>" << "rbCodecClassic" << "checked"
                                     << "codec_type" << "0";
    // An unknown codec checks neither button, which takes two rows to show because a row looks at
    // one widget. The save then writes 0, since Nextgen is not checked, so the 2 is lost.
    QTest::newRow("codec 2 neither") << "<codec_type>2</codec_type>" << "rbCodecNextgen" << "unchecked"
                                     << "codec_type" << "0";
    QTest::newRow("codec 2 not Classic") << "<codec_type>2</codec_type>" << "rbCodecClassic" << "unchecked"
                                         << "codec_type" << "0";
    QTest::newRow("quality 3") << "<codec_quality>3</codec_quality>" << "cbQuality" << "3" << "codec_quality"
                               << "3";
    // An unknown quality falls back to item 0 and is stored as 0.
    QTest::newRow("quality 9 is Auto") << "<codec_quality>9</codec_quality>" << "cbQuality" << "0"
                                       << "codec_quality" << "0";
    // The combo items do not follow the stored numbers: items 0, 1, 2, 3 and 4 stand for depths 6,
    // 5, 3, 2 and 1. Depths without an item (0, 4 and 77 here) show item 0 and are therefore saved
    // as 6.
    QTest::newRow("ColorDepth 0") << "<ColorDepth>0</ColorDepth>" << "cbColorFormat" << "0" << "ColorDepth" << "6";
    QTest::newRow("ColorDepth 1") << "<ColorDepth>1</ColorDepth>" << "cbColorFormat" << "4" << "ColorDepth" << "1";
    QTest::newRow("ColorDepth 2") << "<ColorDepth>2</ColorDepth>" << "cbColorFormat" << "3" << "ColorDepth" << "2";
    QTest::newRow("ColorDepth 3") << "<ColorDepth>3</ColorDepth>" << "cbColorFormat" << "2" << "ColorDepth" << "3";
    QTest::newRow("ColorDepth 4") << "<ColorDepth>4</ColorDepth>" << "cbColorFormat" << "0" << "ColorDepth" << "6";
    QTest::newRow("ColorDepth 5") << "<ColorDepth>5</ColorDepth>" << "cbColorFormat" << "1" << "ColorDepth" << "5";
    QTest::newRow("ColorDepth 6") << "<ColorDepth>6</ColorDepth>" << "cbColorFormat" << "0" << "ColorDepth" << "6";
    QTest::newRow("ColorDepth 77") << "<ColorDepth>77</ColorDepth>" << "cbColorFormat" << "0" << "ColorDepth"
                                   << "6";
    // One element feeds two widgets: the box says whether there is a limit, the combo says which.
    // Here 0 means no limit, so the box is clear and the combo has no item.
    QTest::newRow("fps 0") << "<fps>0</fps>" << "cbEnableFpsLimit" << "unchecked" << "fps" << "0";
    QTest::newRow("fps 0 no item") << "<fps>0</fps>" << "cbFpsLimit" << "-1" << "fps" << "0";
    // The item index is the limit less one, so 15 shows item 14 and is saved as 14 + 1.
    QTest::newRow("fps 15") << "<fps>15</fps>" << "cbFpsLimit" << "14" << "fps" << "15";
    QTest::newRow("fps 25") << "<fps>25</fps>" << "cbEnableFpsLimit" << "checked" << "fps" << "25";
    // 30 has no item, so the combo shows -1, yet the save must not turn that into a number: the
    // stored 30 survives as long as the box stays checked.
    QTest::newRow("fps 30 kept") << "<fps>30</fps>" << "cbFpsLimit" << "-1" << "fps" << "30";
    // Additional: each box owns its bit; bit 8 and the bits above 64 stay
    QTest::newRow("Flags 8 kept") << "<Flags>8</Flags>" << "cbBlankScreen" << "unchecked" << "Flags" << "8";
    // These rows check one box at a time against its own bit. Together the boxes cover 1, 2, 4,
    // 16, 32 and 64, which add up to 119; a save may touch only those bits.
    QTest::newRow("Flags 1") << "<Flags>1</Flags>" << "cbBlankScreen" << "checked" << "Flags" << "1";
    QTest::newRow("Flags 2") << "<Flags>2</Flags>" << "cbLockControl" << "checked" << "Flags" << "2";
    QTest::newRow("Flags 4") << "<Flags>4</Flags>" << "cbCaptureAlpha" << "checked" << "Flags" << "4";
    QTest::newRow("Flags 16") << "<Flags>16</Flags>" << "cbDisableAero" << "checked" << "Flags" << "16";
    QTest::newRow("Flags 32") << "<Flags>32</Flags>" << "cbRemoveWallpaper" << "checked" << "Flags" << "32";
    QTest::newRow("Flags 64") << "<Flags>64</Flags>" << "cbLockOnDisconnect" << "checked" << "Flags" << "64";
    // All 32 bits are set, so the value has to pass through load and save as an unsigned number; a
    // signed 32-bit reading could not hold it.
    QTest::newRow("Flags all kept") << "<Flags>4294967295</Flags>" << "cbLockOnDisconnect" << "checked" << "Flags"
                                    << "4294967295";
    // 2147483784 is 2147483648 + 128 + 8: the top bit and two more that no box owns. All boxes are
    // clear, and the save still has to return the same number.
    QTest::newRow("Flags high bits kept") << "<Flags>2147483784</Flags>" << "cbBlankScreen" << "unchecked"
                                          << "Flags" << "2147483784";
    QTest::newRow("logoff") << "<logoff_on_disconnect>true</logoff_on_disconnect>" << "cbLogoffDisconnect"
                            << "checked" << "logoff_on_disconnect" << "true";
    QTest::newRow("comment") << "<comment>rack 4</comment>" << "leComment" << "rack 4" << "comment" << "rack 4";
    QTest::newRow("sort_order") << "<sort_order>16777215</sort_order>" << "sbSortOrder" << "16777215"
                                << "sort_order" << "16777215";
    // Cursor and keyboard: a stored value outside the ids checks nothing
    // and is kept
    QTest::newRow("local cursor 2") << "<LocalCursorMode>2</LocalCursorMode>" << "fLocalCursorGroup" << "2"
                                    << "LocalCursorMode" << "2";
    // The group shows -1 for 5, but the element stays 5. Saving a group without a checked button
    // therefore means "leave the field", not "write -1".
    QTest::newRow("local cursor 5 kept") << "<LocalCursorMode>5</LocalCursorMode>" << "fLocalCursorGroup" << "-1"
                                         << "LocalCursorMode" << "5";
    QTest::newRow("remote cursor 1") << "<RemoteCursorMode>1</RemoteCursorMode>" << "fRemoteCursorGroup" << "1"
                                     << "RemoteCursorMode" << "1";
    // The stored value is negative but is not -1, so this row would catch a save that wrote the
    // group's -1 back over it.
    QTest::newRow("remote cursor -3 kept") << "<RemoteCursorMode>-3</RemoteCursorMode>" << "fRemoteCursorGroup"
                                           << "-1" << "RemoteCursorMode" << "-3";
    QTest::newRow("keyboard 1") << "<keyboard_input_model>1</keyboard_input_model>" << "fKeyboardGroup" << "1"
                                << "keyboard_input_model" << "1";
    QTest::newRow("keyboard 2 kept") << "<keyboard_input_model>2</keyboard_input_model>" << "fKeyboardGroup" << "-1"
                                     << "keyboard_input_model" << "2";
}

// The "shows" and "saved" columns are not fetched here because QTEST reads the expected value from
// the named column itself.
void TstPropertyPages::loadAndSave()
{
    QFETCH(QString, elements);
    QFETCH(QString, widget);
    QFETCH(QString, element);
    auto c = fromElements(elements);
    TPropertyValues values;
    TPropertyPages::load(*c, values, true);
    QTEST(shown(values, widget), "shows");
    // Every widget of every page has a value.
    for (const QString& w : TPropertyPages::widgets())
        QVERIFY2(values.contains(w), qPrintable(w));

    // Nothing is edited between load and save, so the element read next shows the plain round trip
    // of the stored value.
    TPropertyPages::save(values, *c, true, true);
    QTEST(stored(*c, element), "saved");
}

// Each row loads a record, changes one widget's value and saves. The other widgets keep what
// load() gave them, including a partner radio button that a real form would have switched off.
void TstPropertyPages::changedWidgets_data()
{
    QTest::addColumn<QString>("elements");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("set"); // a text, "checked"/"unchecked" or a number
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("saved");

    QTest::newRow("limit turned off writes 0") << "<fps>30</fps>" << "cbEnableFpsLimit" << "unchecked" << "fps"
                                               << "0";
    // Clearing the box wins over the combo: item 14 is still selected after loading 15, and 0 is
    // written all the same.
    QTest::newRow("limit 15 turned off") << "<fps>15</fps>" << "cbEnableFpsLimit" << "unchecked" << "fps" << "0";
    // Checking the box alone does not invent a limit. The combo still has no item, so the stored 0
    // stays.
    QTest::newRow("limit on, no item") << "<fps>0</fps>" << "cbEnableFpsLimit" << "checked" << "fps" << "0";
    // 12 loads with the box checked, so the new item counts: item 4 gives 4 + 1 = 5.
    QTest::newRow("limit item 5") << "<fps>12</fps>" << "cbFpsLimit" << "4" << "fps" << "5";
    // The box sets its own bit beside the one already stored: 8 + 1 = 9.
    QTest::newRow("blank screen beside bit 8") << "<Flags>8</Flags>" << "cbBlankScreen" << "checked" << "Flags"
                                               << "9";
    // Only the box's own bit goes: 255 - 32 = 223. Bits 8 and 128, which no box shows, remain.
    QTest::newRow("wallpaper cleared") << "<Flags>255</Flags>" << "cbRemoveWallpaper" << "unchecked" << "Flags"
                                       << "223";
    // The Nextgen button alone decides the codec. Here neither button is checked and 0 is written;
    // in the next row both are checked, because Classic keeps its state from the load, and 1 is
    // written.
    QTest::newRow("Nextgen left") << "<codec_type>1</codec_type>" << "rbCodecNextgen" << "unchecked"
                                  << "codec_type" << "0";
    QTest::newRow("Nextgen chosen") << "<codec_type>0</codec_type>" << "rbCodecNextgen" << "checked"
                                    << "codec_type" << "1";
    QTest::newRow("color item 4") << "<ColorDepth>6</ColorDepth>" << "cbColorFormat" << "4" << "ColorDepth" << "1";
    // No selected item leaves the stored colour depth as it was. The authentication and view mode
    // rows below follow the same rule.
    QTest::newRow("color none kept") << "<ColorDepth>3</ColorDepth>" << "cbColorFormat" << "-1" << "ColorDepth"
                                     << "3";
    // Quality is the exception: no selected item is written as 0 instead of keeping the stored 2.
    QTest::newRow("quality none is Auto") << "<codec_quality>2</codec_quality>" << "cbQuality" << "-1"
                                          << "codec_quality" << "0";
    QTest::newRow("auth none kept") << "<priority_auth_kind>2</priority_auth_kind>" << "cbAuthMethod" << "-1"
                                    << "priority_auth_kind" << "2";
    QTest::newRow("view none kept") << "<RenderMode>2</RenderMode>" << "fViewModeGroup" << "-1" << "RenderMode"
                                    << "2";
    // The direct button is still checked from the load, so this also shows that the Internet-ID
    // button decides the field.
    QTest::newRow("Internet-ID chosen") << "" << "rbInternetConnection" << "checked" << "use_internet_id" << "true";
}

void TstPropertyPages::changedWidgets()
{
    QFETCH(QString, elements);
    QFETCH(QString, widget);
    QFETCH(QString, set);
    QFETCH(QString, element);
    auto c = fromElements(elements);
    TPropertyValues values;
    TPropertyPages::load(*c, values, true);
    TPropertyValue& v = values[widget];
    if (set == QLatin1String("checked") || set == QLatin1String("unchecked"))
        v.check = set == QLatin1String("checked") ? Qt::Checked : Qt::Unchecked;
    else
        v.number = set.toInt();
    // The test sets no modified mark on the changed widget. With true as the third argument the
    // save writes it regardless; the multi-edit test passes false, and there the marks decide.
    TPropertyPages::save(values, *c, true, true);
    QTEST(stored(*c, element), "saved");
}

void TstPropertyPages::passwordsKeptOrEmptied_data()
{
    QTest::addColumn<bool>("keep");
    QTest::newRow("kept") << true;
    QTest::newRow("not kept: emptied") << false;
}

// Both passwords are loaded, replaced by new text and saved with their boxes on or off. In the
// "not kept" row the text is still filled in, so a cleared box must beat the typed password and
// must also remove the old one. A null QString compares equal to an empty one, so either form of
// "emptied" passes.
void TstPropertyPages::passwordsKeptOrEmptied()
{
    QFETCH(bool, keep);
    TConnection c;
    c.setPassword(QStringLiteral("old"));
    c.setMyUserPassword(QStringLiteral("old user"));
    TPropertyValues values;
    TPropertyPages::load(c, values, false);
    QCOMPARE(values.value("leSinglePassword").text, QStringLiteral("old"));
    QCOMPARE(values.value("leUsrPwdPassword").text, QStringLiteral("old user"));
    values["leSinglePassword"].text = QStringLiteral("Host secret");
    values["leUsrPwdPassword"].text = QStringLiteral("user secret");
    values["cbSaveSinglePassword"].check = keep ? Qt::Checked : Qt::Unchecked;
    values["cbSaveUsrPwdPass"].check = keep ? Qt::Checked : Qt::Unchecked;
    TPropertyPages::save(values, c, true, false);
    QCOMPARE(c.SavePass, keep);
    QCOMPARE(c.my_user_save_password, keep);
    QCOMPARE(c.password(), keep ? QStringLiteral("Host secret") : QString());
    QCOMPARE(c.myUserPassword(), keep ? QStringLiteral("user secret") : QString());
}

// The columns keep the marks apart from the changed value, so a row can change a widget without
// marking it, or mark one and expect several elements to change.
void TstPropertyPages::multiEditWritesMarkedOnly_data()
{
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<QString>("widget"); // changed to `value`
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("written"); // element=text afterwards; every other element unchanged

    QTest::newRow("nothing marked") << QStringList{} << "" << "" << QStringList{};
    QTest::newRow("comment typed") << QStringList{"leComment"} << "leComment" << "new" << QStringList{"comment=new"};
    // The mark, not the text, says that the user touched the field: an empty text that is marked
    // erases the stored "old", while an unmarked empty text leaves it.
    QTest::newRow("comment typed and erased") << QStringList{"leComment"} << "leComment" << ""
                                              << QStringList{"comment="};
    // The record already holds true, so it is the next row, ending unchecked, that shows the
    // stored value being overwritten.
    QTest::newRow("IPv6 clicked once") << QStringList{"cbUseIPv6"} << "cbUseIPv6" << "checked"
                                       << QStringList{"use_ip_v_6=true"};
    QTest::newRow("IPv6 clicked twice") << QStringList{"cbUseIPv6"} << "cbUseIPv6" << "unchecked"
                                        << QStringList{"use_ip_v_6=false"};
    // Changing the item is not enough while the box is unmarked: the record's limit of 30 stays.
    QTest::newRow("FPS item without the box") << QStringList{} << "cbFpsLimit" << "3" << QStringList{};
    // Only the box is marked, yet the combo's number is used with it: item 14, preset in the test,
    // becomes 14 + 1 = 15 and replaces the 30.
    QTest::newRow("FPS box on") << QStringList{"cbEnableFpsLimit"} << "cbEnableFpsLimit" << "checked"
                                << QStringList{"fps=15"};
    QTest::newRow("FPS box off") << QStringList{"cbEnableFpsLimit"} << "cbEnableFpsLimit" << "unchecked"
                                 << QStringList{"fps=0"};
    QTest::newRow("port") << QStringList{"sbHostPort"} << "sbHostPort" << "5650" << QStringList{"Port=5650"};
    // Marking Classic is enough to write the shared codec field, although Nextgen itself is
    // unmarked and unchecked.
    QTest::newRow("Classic clicked") << QStringList{"rbCodecClassic"} << "rbCodecClassic" << "checked"
                                     << QStringList{"codec_type=0"};
    // The record holds 8 and this box owns 4, so the result is 12. The other boxes are
    // undetermined and unmarked, and their bits stay as stored.
    QTest::newRow("one Flags bit") << QStringList{"cbCaptureAlpha"} << "cbCaptureAlpha" << "checked"
                                   << QStringList{"Flags=12"};
    QTest::newRow("view mode") << QStringList{"fViewModeGroup"} << "fViewModeGroup" << "1"
                               << QStringList{"RenderMode=2"};
    // One widget changes two elements: the flag turns false and the stored password is emptied
    // with it. The user name's password settings are not touched.
    QTest::newRow("password box off") << QStringList{"cbSaveSinglePassword"} << "cbSaveSinglePassword"
                                      << "unchecked" << QStringList{"SavePass=false", "pwd_v2="};
}

void TstPropertyPages::multiEditWritesMarkedOnly()
{
    QFETCH(QStringList, marked);
    QFETCH(QString, widget);
    QFETCH(QString, value);
    QFETCH(QStringList, written);
    // A connection unlike the defaults in the fields the pages show.
    auto c = fromElements(
        "<Caption>PC</Caption><PeerHost>pc</PeerHost><Port>6000</Port><use_ip_v_6>true</use_ip_v_6>"
        "<RenderMode>3</RenderMode><ColorDepth>2</ColorDepth><fps>30</fps><Flags>8</Flags>"
        "<ConstProportions>false</ConstProportions><sort_order>4</sort_order><comment>old</comment>"
        "<LocalCursorMode>2</LocalCursorMode><RemoteCursorMode>1</RemoteCursorMode>"
        "<keyboard_input_model>1</keyboard_input_model><codec_type>1</codec_type><codec_quality>2</codec_quality>"
        "<AutoLogin>true</AutoLogin><priority_auth_kind>2</priority_auth_kind><SavePass>true</SavePass>"
        "<my_user_name>u</my_user_name><my_user_save_password>true</my_user_save_password>");
    // Gives the record a stored password, so that the "password box off" row has something to
    // empty and the other rows can show that it survives.
    c->setPassword(QStringLiteral("pw"));
    // Flattens the whole stored form into tag and text, so the final comparison also catches a
    // change in an element that no row names. It serializes the connection afresh on each call,
    // and so relies on an unchanged password being stored as the same text both times.
    const auto fields = [&] {
        QByteArray bytes;
        c->serialize(bytes);
        QDomDocument doc;
        doc.setContent(bytes);
        QHash<QString, QString> all;
        for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            all.insert(e.tagName(), e.text());
        return all;
    };
    // Must be taken before the save: it is the untouched record, on which the row's own changes
    // are then laid.
    QHash<QString, QString> expected = fields();
    // The first part is the tag, and the second runs from the first equals sign to the end, so a
    // value may itself contain one. "comment=" yields an empty text, which is the expected result
    // of erasing.
    for (const QString& w : std::as_const(written))
        expected.insert(w.section(QLatin1Char('='), 0, 0), w.section(QLatin1Char('='), 1));

    // Multi-edit starts from the undetermined state and not from load(), so the values hold
    // nothing of this connection. Any unmarked widget that the save wrote would show up as a
    // difference.
    TPropertyValues values = TPropertyPages::undetermined();
    // undetermined() has no entry for this combo, so the index operator adds one here. It is set
    // before the row's own change, which may replace it.
    values["cbFpsLimit"].number = 14; // the form's "15"
    // The "nothing marked" row names no widget; without this test an entry with an empty name
    // would be added to the map.
    if (!widget.isEmpty()) {
        TPropertyValue& v = values[widget];
        if (value == QLatin1String("checked") || value == QLatin1String("unchecked"))
            v.check = value == QLatin1String("checked") ? Qt::Checked : Qt::Unchecked;
        else if (TPropertyPages::kind(widget) == TPropertyWidgetKind::LineEdit)
            v.text = value;
        else
            v.number = value.toInt();
    }
    // Marks are set after the value and independently of it, as the rows need.
    for (const QString& m : std::as_const(marked))
        values[m].modified = true;
    TPropertyPages::save(values, *c, false, false);
    QCOMPARE(fields(), expected);
}

// Pins down what multi-edit shows before anyone touches it. The entries have to be exactly the
// widget list without the names removed below, and each of them has to start unmarked.
void TstPropertyPages::undeterminedState()
{
    const TPropertyValues values = TPropertyPages::undetermined();
    // Starts from the full list and takes names away, so a widget added to a page is expected here
    // without further work. removeOne() returns false for an unknown name, which makes a renamed
    // widget fail the test.
    QStringList expected = TPropertyPages::widgets();
    // The General page and the FPS items have no undetermined state.
    for (const char* w : {"leCaption", "rbDirectConnection", "rbInternetConnection", "leIpAddress", "leId",
                          "cbFpsLimit"})
        QVERIFY(expected.removeOne(QString::fromLatin1(w)));
    // Both lists are sorted because only their contents matter, not the order of the map or of the
    // pages.
    QStringList listed = values.keys();
    listed.sort();
    expected.sort();
    QCOMPARE(listed, expected);
    // Check boxes start partially checked, which keeps "not touched" apart from on and off. Radio
    // buttons start unchecked, and combo boxes and groups start at -1.
    QCOMPARE(values.value("cbUseIPv6").check, Qt::PartiallyChecked);
    QCOMPARE(values.value("cbSaveSinglePassword").check, Qt::PartiallyChecked);
    QCOMPARE(values.value("rbCodecNextgen").check, Qt::Unchecked);
    QCOMPARE(values.value("cbColorFormat").number, -1);
    QCOMPARE(values.value("fKeyboardGroup").number, -1);
    // A number field shows a number even when undetermined, so 5650 here is no sign of a choice.
    // Only the modified mark, which is false for each entry as checked below, keeps it from being
    // written.
    QCOMPARE(values.value("sbHostPort").number, 5650);
    QCOMPARE(values.value("sbSortOrder").number, 0);
    QVERIFY(values.value("leComment").text.isEmpty());
    for (const TPropertyValue& v : values)
        QVERIFY(!v.modified);
}

// The numbers are page indexes in the order of the names listed in pagesPerMode(). Single edit
// lacks page 3, the Internet-ID page; the other two modes have it but lack page 0, General.
// Multi-edit and the default mode reach the same pages.
void TstPropertyPages::pagesPerMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("pages");
    QTest::newRow("single edit") << int(TMode::SingleEdit) << QList<int>{0, 1, 2, 4, 5, 6, 7, 8, 9};
    QTest::newRow("multi-edit") << int(TMode::MultiEdit) << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("default mode") << int(TMode::DefaultMode) << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9};
}

void TstPropertyPages::pagesPerMode()
{
    QFETCH(int, mode);
    QTEST(TPropertyPages::reachablePages(TMode(mode)), "pages");
    // Checked before the loop, since a failed comparison ends the function and the loop asks for
    // indexes 0 to 9.
    QCOMPARE(TPropertyPages::pages().size(), 10);
    // Both lists are in page index order, so moving a page means moving its entry in each of them
    // and adjusting the rows above. The object names are compared literally, including the
    // spelling "pageInternedId", and the leading blank belongs to each navigation text.
    const QStringList names{"pageGeneral", "pageSecurity", "pageAuthorization", "pageInternedId", "pageNetwork",
                            "pageRmScrMode", "pageQuality", "pageAdditional", "pageCursor", "pageKeyboard"};
    const QStringList texts{" General", " Security", " Authentication", " Internet-ID", " Network",
                            " Remote screen mode", " Codec", " Additional properties", " Cursor", " Keyboard"};
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(TPropertyPages::page(i).index, i);
        QCOMPARE(TPropertyPages::page(i).objectName, names.at(i));
        QCOMPARE(TPropertyPages::navigationText(i), texts.at(i));
    }
}

// Runs the tests with a core application and no GUI, so nothing here may create a widget; the
// pages are tested purely through their tables and values. The moc include after it is needed
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TstPropertyPages)
#include "tst_propertypages.moc"
