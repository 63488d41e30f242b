/*
 * Keeps one table of setting pages, built on first use, and walks it to copy settings between a
 * TConnection and a map of widget values keyed by object name. The builders at the top give each
 * field its widgets, the markers that let it be written and two closures, one per direction.
 * load() and save() lock the connection around the whole walk and run the closures in table order,
 * which matters where two fields touch the same password. undetermined() supplies the start values
 * for editing several connections at once.
 */
#include "propertypages.h"

#include "addressbook/connection.h"
#include "core/xmlbase.h"

#include <QCoreApplication>

#include <iterator>

namespace {

using K = TPropertyWidgetKind;

Qt::CheckState checkState(bool checked)
{
    return checked ? Qt::Checked : Qt::Unchecked;
}

// A field shown in one widget, written when that widget carries the marker.
TPropertyField field(const QString& widget, K kind, const QString& element,
                     std::function<void(TConnection&, TPropertyValue&)> load,
                     std::function<void(const TPropertyValue&, TConnection&)> save)
{
    TPropertyField f;
    f.field = element;
    f.widgets = {{widget, kind}};
    f.markers = {widget};
    f.load = [widget, load](TConnection& c, TPropertyValues& values) { load(c, values[widget]); };
    // value() returns a default TPropertyValue for a widget absent from the map: empty text,
    // unchecked, number 0. A field that is to be written therefore needs its widget in the map, or
    // those defaults are stored.
    f.save = [widget, save](const TPropertyValues& values, TConnection& c) { save(values.value(widget), c); };
    return f;
}

TPropertyField textField(const QString& widget, const QString& element, QString TConnection::*member)
{
    return field(
        widget, K::LineEdit, element, [member](TConnection& c, TPropertyValue& v) { v.text = c.*member; },
        [member](const TPropertyValue& v, TConnection& c) { c.*member = v.text; });
}

TPropertyField checkField(const QString& widget, const QString& element, bool TConnection::*member)
{
    return field(
        widget, K::CheckBox, element, [member](TConnection& c, TPropertyValue& v) { v.check = checkState(c.*member); },
        [member](const TPropertyValue& v, TConnection& c) { c.*member = v.isChecked(); });
}

// A check box that owns one bit of "Flags"; the other bits stay as they are.
TPropertyField flagField(const QString& widget, quint32 bit)
{
    return field(
        widget, K::CheckBox, QStringLiteral("Flags bit %1").arg(bit),
        [bit](TConnection& c, TPropertyValue& v) { v.check = checkState(c.Flags & bit); },
        [bit](const TPropertyValue& v, TConnection& c) {
            // Changes one bit of a shared word: with Flags 19 (16 + 2 + 1), unchecking the box of
            // bit 16 leaves 3, and checking the box of bit 4 gives 23. Assigning the bit alone
            // would wipe out the settings of the other boxes.
            if (v.isChecked())
                c.Flags |= bit;
            else
                c.Flags &= ~bit;
        });
}

// A spin box has no empty state, so this saver has no value that means "leave as is": the number
// shown is stored once the field is written. No range is checked here.
TPropertyField spinField(const QString& widget, const QString& element, qint32 TConnection::*member)
{
    return field(
        widget, K::SpinBox, element, [member](TConnection& c, TPropertyValue& v) { v.number = c.*member; },
        [member](const TPropertyValue& v, TConnection& c) { c.*member = v.number; });
}

// A button group whose ids are the stored values 0 .. count-1: another value
// checks no button, and with no button checked the value stays.
TPropertyField groupField(const QString& widget, const QString& element, qint32 TConnection::*member, int count)
{
    return field(
        widget, K::ButtonGroup, element,
        [member, count](TConnection& c, TPropertyValue& v) {
            const qint32 value = c.*member;
            // With count 3 a stored 5 becomes -1, and the saver below skips -1, so even a full
            // save leaves the 5 in the connection.
            v.number = value >= 0 && value < count ? value : -1;
        },
        [member](const TPropertyValue& v, TConnection& c) {
            // Only the lower bound is tested: the ids assigned to the buttons must themselves stay
            // below count.
            if (v.number >= 0)
                c.*member = v.number;
        });
}

// ---- the pages

QList<TPropertyField> generalFields()
{
    TPropertyField kind;
    kind.field = QStringLiteral("use_internet_id");
    kind.widgets = {{QStringLiteral("rbDirectConnection"), K::RadioButton},
                    {QStringLiteral("rbInternetConnection"), K::RadioButton}};
    kind.markers = {QStringLiteral("rbDirectConnection"), QStringLiteral("rbInternetConnection")};
    kind.load = [](TConnection& c, TPropertyValues& values) {
        values[QStringLiteral("rbDirectConnection")].check = checkState(!c.use_internet_id);
        values[QStringLiteral("rbInternetConnection")].check = checkState(c.use_internet_id);
    };
    kind.save = [](const TPropertyValues& values, TConnection& c) {
        // Reading one button is enough because the two are opposites; if neither is checked the
        // result is false, the direct connection.
        c.use_internet_id = values.value(QStringLiteral("rbInternetConnection")).isChecked();
    };
    return {
        textField(QStringLiteral("leCaption"), QStringLiteral("Caption"), &TConnection::Caption),
        kind,
        textField(QStringLiteral("leIpAddress"), QStringLiteral("PeerHost"), &TConnection::PeerHost),
        textField(QStringLiteral("leId"), QStringLiteral("peer_id"), &TConnection::peer_id),
    };
}

// Field order is part of the logic, since save() runs the fields from top to bottom. Typing abc
// with the save box unchecked first stores abc, then the box's saver empties it; with the two
// swapped, abc would survive. When only the box is marked in a multi-edit, the password edit is
// skipped: a checked box then leaves the connection's own password, an unchecked one clears it.
QList<TPropertyField> securityFields()
{
    // Each password is set from its edit first; a box left unchecked then
    // empties it, so a password that is not to be kept is not kept.
    return {
        field(
            QStringLiteral("leSinglePassword"), K::LineEdit, QStringLiteral("pwd_v2"),
            [](TConnection& c, TPropertyValue& v) { v.text = c.password(); },
            [](const TPropertyValue& v, TConnection& c) { c.setPassword(v.text); }),
        field(
            QStringLiteral("cbSaveSinglePassword"), K::CheckBox, QStringLiteral("SavePass"),
            [](TConnection& c, TPropertyValue& v) { v.check = checkState(c.SavePass); },
            [](const TPropertyValue& v, TConnection& c) {
                c.SavePass = v.isChecked();
                if (!c.SavePass)
                    c.setPassword(QString());
            }),
        textField(QStringLiteral("leUsrPwdUsername"), QStringLiteral("my_user_name"), &TConnection::my_user_name),
        field(
            QStringLiteral("leUsrPwdPassword"), K::LineEdit, QStringLiteral("my_user_password_v2"),
            [](TConnection& c, TPropertyValue& v) { v.text = c.myUserPassword(); },
            [](const TPropertyValue& v, TConnection& c) { c.setMyUserPassword(v.text); }),
        field(
            QStringLiteral("cbSaveUsrPwdPass"), K::CheckBox, QStringLiteral("my_user_save_password"),
            [](TConnection& c, TPropertyValue& v) { v.check = checkState(c.my_user_save_password); },
            [](const TPropertyValue& v, TConnection& c) {
                c.my_user_save_password = v.isChecked();
                if (!c.my_user_save_password)
                    c.setMyUserPassword(QString());
            }),
    };
}

QList<TPropertyField> authorizationFields()
{
    return {
        // Items 0 to 4; another stored value shows "Auto". Item 3, "Windows
        // security", cannot be chosen but shows a stored 3.
        field(
            QStringLiteral("cbAuthMethod"), K::ComboBox, QStringLiteral("priority_auth_kind"),
            [](TConnection& c, TPropertyValue& v) {
                // Unlike in groupField(), the fallback is a real item: a stored 7 shows item 0,
                // and a full save then stores 0.
                v.number = c.priority_auth_kind >= 0 && c.priority_auth_kind <= 4 ? c.priority_auth_kind : 0;
            },
            [](const TPropertyValue& v, TConnection& c) {
                if (v.number >= 0)
                    c.priority_auth_kind = v.number;
            }),
        checkField(QStringLiteral("cbAutoLogon"), QStringLiteral("AutoLogin"), &TConnection::AutoLogin),
        checkField(QStringLiteral("cbAutoCheckOnlineStatus"), QStringLiteral("auto_status_check"),
                   &TConnection::auto_status_check),
    };
}

QList<TPropertyField> networkFields()
{
    return {
        spinField(QStringLiteral("sbHostPort"), QStringLiteral("Port"), &TConnection::Port),
        checkField(QStringLiteral("cbUseIPv6"), QStringLiteral("use_ip_v_6"), &TConnection::use_ip_v_6),
    };
}

QList<TPropertyField> remoteScreenModeFields()
{
    return {
        // Ids 0 to 3 are the view modes 1 to 4; another stored value shows
        // "Normal".
        field(
            QStringLiteral("fViewModeGroup"), K::ButtonGroup, QStringLiteral("RenderMode"),
            [](TConnection& c, TPropertyValue& v) {
                // Mode 1 needs no test of its own because it shares id 0 with the fallback; modes
                // 2, 3 and 4 give ids 1, 2 and 3.
                v.number = c.RenderMode >= 2 && c.RenderMode <= 4 ? c.RenderMode - 1 : 0;
            },
            [](const TPropertyValue& v, TConnection& c) {
                // The inverse shift: id 2 stores mode 3. The bounds keep the result within 1 to 4,
                // and -1, no button checked, changes nothing.
                if (v.number >= 0 && v.number <= 3)
                    c.RenderMode = v.number + 1;
            }),
        checkField(QStringLiteral("cbAdvMouseScroll"), QStringLiteral("AdvMouseSroll"), &TConnection::AdvMouseSroll),
        checkField(QStringLiteral("cbConstProportions"), QStringLiteral("ConstProportions"),
                   &TConnection::ConstProportions),
    };
}

QList<TPropertyField> qualityFields()
{
    const QString nextgen = QStringLiteral("rbCodecNextgen");
    const QString classic = QStringLiteral("rbCodecClassic");
    TPropertyField codec;
    codec.field = QStringLiteral("codec_type");
    codec.widgets = {{nextgen, K::RadioButton}, {classic, K::RadioButton}};
    codec.markers = {nextgen, classic};
    codec.load = [nextgen, classic](TConnection& c, TPropertyValues& values) {
        // Each button compares with its own value, so a codec_type other than 0 or 1 checks
        // neither, and the saver below then stores 0.
        values[nextgen].check = checkState(c.codec_type == 1);
        values[classic].check = checkState(c.codec_type == 0);
    };
    codec.save = [nextgen](const TPropertyValues& values, TConnection& c) {
        c.codec_type = values.value(nextgen).isChecked() ? 1 : 0;
    };

    // "Enable FPS limit" and the limit's item together: written when the
    // box carries the marker. An unchecked box means no limit; a checked
    // one with no item current (a stored limit the list lacks) keeps it.
    const QString enable = QStringLiteral("cbEnableFpsLimit");
    const QString limit = QStringLiteral("cbFpsLimit");
    TPropertyField fps;
    fps.field = QStringLiteral("fps");
    fps.widgets = {{enable, K::CheckBox}, {limit, K::ComboBox}};
    fps.markers = {enable};
    fps.load = [enable, limit](TConnection& c, TPropertyValues& values) {
        // An item's limit is one above its position: 15 is item 14. A stored 0 gives an unchecked
        // box and no item; a stored 30 gives a checked box and no item.
        values[enable].check = checkState(c.fps > 0);
        values[limit].number = c.fps >= 1 && c.fps <= 25 ? c.fps - 1 : -1;
    };
    fps.save = [enable, limit](const TPropertyValues& values, TConnection& c) {
        // The box is tested first, so an unchecked one stores 0 whatever item the list shows. With
        // 30 stored and nothing picked, the item is -1 and neither branch assigns, which preserves
        // the 30; picking item 9 stores 10.
        if (!values.value(enable).isChecked())
            c.fps = 0;
        else if (const int item = values.value(limit).number; item >= 0)
            c.fps = item + 1;
    };

    return {
        codec,
        field(
            QStringLiteral("cbQuality"), K::ComboBox, QStringLiteral("codec_quality"),
            [](TConnection& c, TPropertyValue& v) {
                v.number = c.codec_quality >= 1 && c.codec_quality <= 3 ? int(c.codec_quality) : 0;
            },
            [](const TPropertyValue& v, TConnection& c) {
                // There is no keep-as-is case here: no current item (-1) stores 0 just as item 0
                // does, so in a multi-edit only the missing marker protects the setting.
                c.codec_quality = v.number >= 1 && v.number <= 3 ? quint32(v.number) : 0;
            }),
        field(
            QStringLiteral("cbColorFormat"), K::ComboBox, QStringLiteral("ColorDepth"),
            [](TConnection& c, TPropertyValue& v) { v.number = TPropertyPages::colorFormatItem(c.ColorDepth); },
            [](const TPropertyValue& v, TConnection& c) {
                // With no current item colorDepthOfItem() answers -1, and the stored depth stays.
                if (const int depth = TPropertyPages::colorDepthOfItem(v.number); depth > 0)
                    c.ColorDepth = TVclPixelFormat(depth);
            }),
        fps,
    };
}

// The six boxes own the bits 1, 2, 4, 16, 32 and 64, together 119. Starting from Flags 136 (128 +
// 8), checking all six gives 255 and unchecking them gives 136 again. No two boxes share a bit, so
// their order does not affect the result.
QList<TPropertyField> additionalFields()
{
    // Each box owns one bit of "Flags"; bit 8 and the bits above 64 belong
    // to other settings and are never changed here.
    return {
        flagField(QStringLiteral("cbBlankScreen"), 1),
        flagField(QStringLiteral("cbLockControl"), 2),
        flagField(QStringLiteral("cbDisableAero"), 16),
        flagField(QStringLiteral("cbRemoveWallpaper"), 32),
        flagField(QStringLiteral("cbCaptureAlpha"), 4),
        flagField(QStringLiteral("cbLockOnDisconnect"), 64),
        checkField(QStringLiteral("cbLogoffDisconnect"), QStringLiteral("logoff_on_disconnect"),
                   &TConnection::logoff_on_disconnect),
        textField(QStringLiteral("leComment"), QStringLiteral("comment"), &TConnection::comment),
        spinField(QStringLiteral("sbSortOrder"), QStringLiteral("sort_order"), &TConnection::sort_order),
    };
}

// The count has to match the number of buttons the dialog puts in the group of that name, three
// for both here; a smaller one would show no button for a valid last value.
QList<TPropertyField> cursorFields()
{
    return {
        groupField(QStringLiteral("fLocalCursorGroup"), QStringLiteral("LocalCursorMode"),
                   &TConnection::LocalCursorMode, 3),
        groupField(QStringLiteral("fRemoteCursorGroup"), QStringLiteral("RemoteCursorMode"),
                   &TConnection::RemoteCursorMode, 3),
    };
}

QList<TPropertyField> keyboardFields()
{
    return {
        groupField(QStringLiteral("fKeyboardGroup"), QStringLiteral("keyboard_input_model"),
                   &TConnection::keyboard_input_model, 2),
    };
}

TPropertyPage makePage(int index, const char* name, const char* navigation, bool single, bool multi, bool defaults,
                       QList<TPropertyField> fields)
{
    TPropertyPage p;
    p.index = index;
    p.objectName = QString::fromLatin1(name);
    // Only the pointer is kept, so the text must outlive the page table; the callers pass string
    // literals, which do.
    p.navigation = navigation;
    p.inSingleEdit = single;
    p.inMultiEdit = multi;
    p.inDefaultMode = defaults;
    p.fields = std::move(fields);
    return p;
}

QList<TPropertyPage> buildPages()
{
    using P = TPropertyPages;
    // A page's place in this list must equal its TPage value, because page() uses the index as a
    // list position. The three flags stand for single edit, multi-edit and default mode: General
    // is offered only in the first, InternetId only in the other two. InternetId has no fields, so
    // load() and save() do nothing for it.
    return {
        makePage(P::General, "pageGeneral", QT_TRANSLATE_NOOP("TConnectionPropertiesForm", " General"), true, false,
                 false, generalFields()),
        makePage(P::Security, "pageSecurity", QT_TRANSLATE_NOOP("TConnectionPropertiesForm", " Security"), true,
                 true, true, securityFields()),
        makePage(P::Authorization, "pageAuthorization",
                 QT_TRANSLATE_NOOP("TConnectionPropertiesForm", " Authentication"), true, true, true,
                 authorizationFields()),
        makePage(P::InternetId, "pageInternedId", QT_TRANSLATE_NOOP("TConnectionPropertiesForm", " Internet-ID"),
                 false, true, true, {}),
        makePage(P::Network, "pageNetwork", QT_TRANSLATE_NOOP("TConnectionPropertiesForm", " Network"), true, true,
                 true, networkFields()),
        makePage(P::RemoteScreenMode, "pageRmScrMode",
                 QT_TRANSLATE_NOOP("TConnectionPropertiesForm", " Remote screen mode"), true, true, true,
                 remoteScreenModeFields()),
        makePage(P::Quality, "pageQuality", QT_TRANSLATE_NOOP("TConnectionPropertiesForm", " Codec"), true, true,
                 true, qualityFields()),
        makePage(P::Additional, "pageAdditional",
                 QT_TRANSLATE_NOOP("TConnectionPropertiesForm", " Additional properties"), true, true, true,
                 additionalFields()),
        makePage(P::Cursor, "pageCursor", QT_TRANSLATE_NOOP("TConnectionPropertiesForm", " Cursor"), true, true,
                 true, cursorFields()),
        makePage(P::Keyboard, "pageKeyboard", QT_TRANSLATE_NOOP("TConnectionPropertiesForm", " Keyboard"), true,
                 true, true, keyboardFields()),
    };
}

} // namespace

const QList<TPropertyPage>& TPropertyPages::pages()
{
    // Built on the first call and kept until the program ends, so returned references stay valid.
    // C++ guarantees a single construction even when several threads call at once.
    static const QList<TPropertyPage> all = buildPages();
    return all;
}

const TPropertyPage& TPropertyPages::page(int index)
{
    // The index must be 0 to PageCount - 1: at() checks it only by an assertion, which release
    // builds usually omit.
    return pages().at(index);
}

QList<int> TPropertyPages::reachablePages(TMode mode)
{
    QList<int> reachable;
    for (const TPropertyPage& p : pages()) {
        const bool in = mode == TMode::SingleEdit  ? p.inSingleEdit
                        : mode == TMode::MultiEdit ? p.inMultiEdit
                                                   : p.inDefaultMode;
        if (in)
            reachable.append(p.index);
    }
    return reachable;
}

QString TPropertyPages::navigationText(int index)
{
    // The table holds source texts that QT_TRANSLATE_NOOP merely marks; the lookup happens here on
    // each call, so a translator installed later takes effect. Context and text, leading space
    // included, form the key and must match the marking in buildPages().
    return QCoreApplication::translate("TConnectionPropertiesForm", page(index).navigation);
}

QStringList TPropertyPages::widgets()
{
    QStringList names;
    for (const TPropertyPage& p : pages())
        for (const TPropertyField& f : p.fields)
            for (const auto& w : f.widgets)
                names.append(w.first);
    return names;
}

TPropertyWidgetKind TPropertyPages::kind(const QString& widget)
{
    for (const TPropertyPage& p : pages())
        for (const TPropertyField& f : p.fields)
            for (const auto& w : f.widgets)
                if (w.first == widget)
                    return w.second;
    return TPropertyWidgetKind::LineEdit;
}

// Fills values without clearing it, so entries that no field loads survive. Without withGeneral,
// the General page's entries stay as they were.
void TPropertyPages::load(TConnection& connection, TPropertyValues& values, bool withGeneral)
{
    TMyXmlLocker locker(&connection);
    for (const TPropertyPage& p : pages()) {
        if (p.index == General && !withGeneral)
            continue;
        for (const TPropertyField& f : p.fields)
            f.load(connection, values);
    }
}

void TPropertyPages::save(const TPropertyValues& values, TConnection& connection, bool writeAll, bool withGeneral)
{
    TMyXmlLocker locker(&connection);
    for (const TPropertyPage& p : pages()) {
        if (p.index == General && !withGeneral)
            continue;
        for (const TPropertyField& f : p.fields) {
            // One marked widget is enough for its field. A marker absent from the map reads as
            // unmodified, so with writeAll false its field is not written.
            bool write = writeAll;
            for (const QString& marker : f.markers)
                write = write || values.value(marker).modified;
            if (write)
                f.save(values, connection);
        }
    }
}

// The dialog attaches its change handlers to the widgets listed here, so a widget left out also
// never gets a marker.
TPropertyValues TPropertyPages::undetermined()
{
    TPropertyValues values;
    for (const TPropertyPage& p : pages()) {
        if (p.index == General)
            continue;
        for (const TPropertyField& f : p.fields) {
            for (const auto& [widget, kind] : f.widgets) {
                // The limit's items have no marker: "15" stays current.
                if (widget == QLatin1String("cbFpsLimit"))
                    continue;
                TPropertyValue& v = values[widget];
                switch (kind) {
                case K::LineEdit: v.text.clear(); break;
                // isChecked() would read this state as true; it is the missing marker that keeps
                // an untouched box from being written.
                case K::CheckBox: v.check = Qt::PartiallyChecked; break;
                case K::RadioButton: v.check = Qt::Unchecked; break;
                case K::ComboBox:
                case K::ButtonGroup: v.number = -1; break;
                case K::SpinBox:
                    // A spin box must show some number: the port starts at the default port, and
                    // the sort order, the only other spin box, at 0.
                    v.number = widget == QLatin1String("sbHostPort") ? TConnection::DefaultPort : 0;
                    break;
                }
            }
        }
    }
    return values;
}

// Together with colorDepthOfItem() this gives 1, 2, 3, 5 and 6 back unchanged. A depth of 4 shows
// item 0 and comes back as 6 when that item is saved.
int TPropertyPages::colorFormatItem(int colorDepth)
{
    switch (colorDepth) {
    case 1: return 4;
    case 2: return 3;
    case 3: return 2;
    case 5: return 1;
    default: return 0; // 4, 6 and every other value: 24 bits
    }
}

int TPropertyPages::colorDepthOfItem(int item)
{
    // The position is the item number, so the order must mirror the switch in colorFormatItem():
    // item 1 gives 5, and 5 leads back to item 1. Items -1 and 5 lie outside the table and give
    // -1.
    static const int depths[] = {6, 5, 3, 2, 1};
    return item >= 0 && item < int(std::size(depths)) ? depths[item] : -1;
}
