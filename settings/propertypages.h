#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <Qt>

#include <functional>

class TConnection;

// What one editing widget of the connection-properties pages shows, without
// the widget: the dialog copies it to and from its widgets by object name,
// so the rules below are tested without a form.
struct TPropertyValue
{
    QString text;                         // line edits
    Qt::CheckState check = Qt::Unchecked; // check boxes and radio buttons
    // Spin boxes: the value. Combo boxes: the current item and button
    // groups: the checked id, -1 for none.
    int number = 0;
    // Multi-edit: the person changed the widget (its "modified" marker).
    bool modified = false;

    // A partially checked box (a multi-edit box nobody clicked) counts as
    // checked.
    bool isChecked() const { return check != Qt::Unchecked; }
};

// The values of the editing widgets, by the widgets' object names.
using TPropertyValues = QHash<QString, TPropertyValue>;

// How the widgets a field is shown in turn into a setting and back.
enum class TPropertyWidgetKind { LineEdit, CheckBox, RadioButton, ComboBox, SpinBox, ButtonGroup };

// One setting of a connection and the widgets of a page that show it.
struct TPropertyField
{
    // The connection's element(s) it reads and writes.
    QString field;
    // The widgets it is shown in, with their kinds.
    QList<QPair<QString, TPropertyWidgetKind>> widgets;
    // Multi-edit: the field is written only when one of these widgets
    // carries the marker.
    QStringList markers;
    // Shows the connection's setting in the widgets' values.
    std::function<void(TConnection&, TPropertyValues&)> load;
    // Writes the widgets' values into the connection; some values leave the
    // setting as it is (no current item, no checked button). The caller
    // holds the connection's lock.
    std::function<void(const TPropertyValues&, TConnection&)> save;
};

// One page of the connection-properties dialog: where the navigation list
// offers it, and its fields in the order they are written.
struct TPropertyPage
{
    int index = 0;
    QString objectName;     // "pageGeneral"
    const char* navigation; // its item's text before translation (" General")
    bool inSingleEdit = true;
    bool inMultiEdit = true;
    bool inDefaultMode = true;
    QList<TPropertyField> fields;
};

// The ten pages of the connection properties: one table per page of how
// every field is shown and written, which pages each way of opening the
// dialog reaches, and the state the widgets start in when several
// connections are edited at once. Plain data; any thread.
class TPropertyPages
{
public:
    enum TPage {
        General = 0,
        Security,
        Authorization,
        InternetId,
        Network,
        RemoteScreenMode,
        Quality,
        Additional,
        Cursor,
        Keyboard,
        PageCount
    };
    // How the dialog was opened.
    enum class TMode { SingleEdit, MultiEdit, DefaultMode };

    // The item data role of the navigation items that holds the page index.
    static constexpr int PageRole = Qt::UserRole + 10;

    static const QList<TPropertyPage>& pages();
    static const TPropertyPage& page(int index);
    // The pages the navigation list offers, in order; the first is shown
    // first.
    static QList<int> reachablePages(TMode mode);
    // The navigation text of a page, translated.
    static QString navigationText(int index);

    // Every widget a field of the pages is shown in, in page order.
    static QStringList widgets();
    static TPropertyWidgetKind kind(const QString& widget);

    // Loads every field of the pages into the values; the General page's
    // only when `withGeneral` (one connection edited).
    static void load(TConnection& connection, TPropertyValues& values, bool withGeneral);
    // Writes the fields into the connection: every field when `writeAll`
    // (one connection, or the defaults), otherwise only those whose
    // markers are set. The General page's only when `withGeneral`. Takes
    // the connection's lock.
    static void save(const TPropertyValues& values, TConnection& connection, bool writeAll, bool withGeneral);

    // Multi-edit: the state every editing widget starts in (empty line
    // edits, partially checked boxes, no current item, no checked button,
    // the spin boxes' first values). The widgets with no marker of their
    // own (the FPS items, the General page) are not listed.
    static TPropertyValues undetermined();

    // The ColorDepth item of a stored value and back; -1 / unchanged.
    static int colorFormatItem(int colorDepth);
    static int colorDepthOfItem(int item);
};
