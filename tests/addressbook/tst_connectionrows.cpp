// Connection rows of the items tree: every column's text and the state icon
// by tables, the columns of the header before and after a reset, and the
// answers of the Internet-ID state check applied to the rows.

#include "abfixture.h"
#include "texttranslator.h"

#include "options/opts.h"
#include "admin/hosttargetversions.h"
#include "widgets/languagemanager.h"
#include "session/checkidstate.h"

#include <QDir>
#include <QHeaderView>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

using namespace ConnectionColumns;
using xvmtest::TAbFixture;

namespace {

// Sets the fields a table row names: "key=value;key=value".
void apply(TConnection& c, const QString& fields)
{
    // Empty parts are skipped, so an empty field string leaves the connection at its defaults, and
    // so does a trailing semicolon. A value cannot itself contain a semicolon, because the split
    // runs before the key is cut off.
    for (const QString& pair : fields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString key = pair.section(QLatin1Char('='), 0, 0);
        // Takes everything after the first equals sign, so "server=a=b" gives the value "a=b".
        const QString value = pair.section(QLatin1Char('='), 1);
        // Flags are true for exactly "1". "useId=0" therefore sets the flag to false explicitly,
        // while leaving the key out keeps the default of the connection.
        const bool on = value == QLatin1String("1");
        if (key == "caption") c.Caption = value;
        else if (key == "host") c.PeerHost = value;
        else if (key == "id") c.peer_id = value;
        else if (key == "useId") c.use_internet_id = on;
        else if (key == "custom") c.use_custom_inet_server = on;
        else if (key == "server") c.inet_server = value;
        else if (key == "loggedOn") c.fLoggedOn = on;
        else if (key == "online") c.fHostReached = on;
        else if (key == "logonRunning") c.fLogonRunning = on;
        else if (key == "ping") c.use_ping = on;
        else if (key == "sort") c.sort_order = value.toInt();
        else if (key == "auto") c.AutoLogin = on;
        else if (key == "ip") c.PeerIP = value;
        else if (key == "user") c.fSystemInformation.current_user_name = value;
        else if (key == "version") c.last_version = value.toInt();
        else if (key == "textVersion") c.last_text_version = value;
        else if (key == "beta") c.last_beta_version = value.toInt();
        else if (key == "comment") c.comment = value;
        else if (key == "os") {
            // The value is "client.major": "1.10" gives client_os 1 and os_version_major 10. The
            // object is created here alone, so a row without this key tests a connection that has
            // no OS information at all.
            c.last_os_info = std::make_unique<TMyOSInfo>();
            c.last_os_info->client_os = value.section(QLatin1Char('.'), 0, 0).toInt();
            c.last_os_info->os_version_major = value.section(QLatin1Char('.'), 1, 1).toInt();
        } else
            qFatal("unknown field %s", qPrintable(key));
    }
}

// A state check that answers without a server.
class TAnsweringCheck : public TCheckIDStateThread
{
public:
    // The prepared answer is parked in members of this class and reaches the result fields in
    // run(), the point at which a real check would fill them.
    TAnsweringCheck(TMyIdServer server, bool answered, std::map<QString, QString> states)
        : TCheckIDStateThread(server, true)
        , fAnswer(answered)
        , fAnswerStates(std::move(states))
    {
    }

protected:
    // Runs on the worker thread after start(). QThread emits finished() once this returns, so a
    // handler of that signal finds both result fields already filled.
    void run() override
    {
        fAnswered = fAnswer;
        fStates = fAnswerStates;
    }

private:
    bool fAnswer;
    std::map<QString, QString> fAnswerStates;
};

// Builds the description of the server a check is for. The address is passed on as given, so the
// caller chooses its letter case; internetIdStatesApplied() depends on that.
TCheckIDStateThread::TMyIdServer server(const QString& address, bool isDefault)
{
    TCheckIDStateThread::TMyIdServer s;
    s.fServerAddress = address;
    s.fIsDefaultServer = isDefault;
    return s;
}

} // namespace

// Qt Test calls a slot ending in _data first and then runs the slot of the same name once for each
// row it added. The test functions share no members, so what they change globally (translators,
// the options pointer) has to be undone by the function itself.
class TstConnectionRows : public QObject
{
    Q_OBJECT

private slots:
    void cellTexts_data();
    void cellTexts();
    void cellTextsTranslated_data();
    void cellTextsTranslated();
    void stateIcon_data();
    void stateIcon();
    void updateRequiredFollowsTheTargets();
    void headerColumns();
    void headerTitlesTranslated();
    void rowsRedrawnInPlace();
    void internetIdStatesApplied();
};

void TstConnectionRows::cellTexts_data()
{
    QTest::addColumn<QString>("fields");
    // Columns are stored as int and the enumerators are cast in each row, because Qt Test requires
    // the streamed value to have exactly the type declared for the column.
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");

    QTest::newRow("title") << "caption=Reception PC" << int(Title) << "Reception PC";
    QTest::newRow("host") << "host=pc7.office.lan" << int(Host) << "pc7.office.lan";
    QTest::newRow("internet id") << "id=123 456 789" << int(InternetId) << "123 456 789";
    // The server fields are filled on purpose: with useId off they must not influence the text,
    // which stays "Direct".
    QTest::newRow("type: direct") << "useId=0;custom=1;server=x" << int(ConnectionType) << "Direct";
    QTest::newRow("type: public") << "useId=1" << int(ConnectionType) << "Internet-ID: public";
    // The address is shown in the capitals the user typed. Matching it against a checked server
    // ignores case, which internetIdStatesApplied() covers.
    QTest::newRow("type: own server as typed")
        << "useId=1;custom=1;server=ID.Example.COM" << int(ConnectionType) << "Internet-ID: ID.Example.COM";
    QTest::newRow("status: logged on beats online") << "loggedOn=1;online=1" << int(Status) << "Logged on";
    QTest::newRow("status: online") << "online=1" << int(Status) << "Online";
    QTest::newRow("status: unknown") << "" << int(Status) << "Offline/Unknown";
    QTest::newRow("ping on") << "ping=1" << int(Ping) << "-";
    QTest::newRow("ping off") << "" << int(Ping) << "";
    // Sort order 0 is shown as an empty cell and not as "0"; 5 is shown as "5".
    QTest::newRow("sort order 0") << "sort=0" << int(SortOrder) << "";
    QTest::newRow("sort order 5") << "sort=5" << int(SortOrder) << "5";
    QTest::newRow("auto-logon") << "auto=1" << int(AutoLogon) << "+";
    QTest::newRow("no auto-logon") << "" << int(AutoLogon) << "";
    QTest::newRow("last ip") << "ip=192.0.2.7" << int(LastIp) << "192.0.2.7";
    QTest::newRow("user") << "user=OFFICE\\anna" << int(User) << "OFFICE\\anna";
    // With both values present the text version leads and the build follows in brackets: 70910 and
    // "14.3.1" give "14.3.1 (70910)". Without the text, the bare build number remains.
    QTest::newRow("version with text") << "version=70910;textVersion=14.3.1" << int(Version) << "14.3.1 (70910)";
    QTest::newRow("version without text") << "version=70910" << int(Version) << "70910";
    QTest::newRow("never logged on: version") << "" << int(Version) << "";
    // Without a known version the update column shows a dash, so it differs from both "Yes" and
    // "No", whereas the version, user and OS cells stay empty.
    QTest::newRow("never logged on: update") << "" << int(UpdateRequired) << "-";
    QTest::newRow("never logged on: user") << "" << int(User) << "";
    QTest::newRow("never logged on: os") << "" << int(Os) << "";
    // The row sets no OS, and the build is compared with the one the viewer expects: 70800 is
    // below it and needs an update, 70910 meets it, and 71000 is above it and needs none.
    QTest::newRow("older Host") << "version=70800" << int(UpdateRequired) << "Yes";
    QTest::newRow("current Host") << "version=70910" << int(UpdateRequired) << "No";
    // For equal builds the beta number decides: 70910 alone gives "No", but with beta -1 the Host
    // counts as older and the answer turns to "Yes".
    QTest::newRow("current build, older beta") << "version=70910;beta=-1" << int(UpdateRequired) << "Yes";
    QTest::newRow("newer Host") << "version=71000" << int(UpdateRequired) << "No";
    QTest::newRow("comment") << "comment=second floor" << int(Comment) << "second floor";
    QTest::newRow("os") << "os=1.10" << int(Os) << "Windows 10/11";
}

void TstConnectionRows::cellTexts()
{
    QFETCH(QString, fields);
    QFETCH(int, column);
    QFETCH(QString, text);
    // A new connection for each row, so fields the row does not name hold their defaults and
    // nothing carries over from the previous row.
    TConnection connection;
    apply(connection, fields);
    // All cells are computed and one is picked by its column number, so the enumerators must stay
    // in step with the order of the returned texts.
    QCOMPARE(ConnectionColumns::cellTexts(connection)[size_t(column)], text);
}

void TstConnectionRows::cellTextsTranslated_data()
{
    QTest::addColumn<QString>("fields");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::newRow("direct") << "useId=0" << int(ConnectionType) << "Direkt";
    QTest::newRow("public") << "useId=1" << int(ConnectionType) << "Internet-ID: öffentlich";
    // The catalogue turns "Internet-ID: %1" into "%1 (Internet-ID)", so the server moves to the
    // front. Code that glued the address onto a translated prefix would fail this row.
    QTest::newRow("own server") << "useId=1;custom=1;server=id.example.com" << int(ConnectionType)
                                << "id.example.com (Internet-ID)";
    QTest::newRow("logged on") << "loggedOn=1;online=1" << int(Status) << "Angemeldet";
    QTest::newRow("online") << "online=1" << int(Status) << "Erreichbar";
    QTest::newRow("unknown") << "" << int(Status) << "Offline/Unbekannt";
    QTest::newRow("update required") << "version=70800" << int(UpdateRequired) << "Ja";
}

void TstConnectionRows::cellTextsTranslated()
{
    // The cell values go through the language's catalogue, the server of a
    // connection type in the place the translation gives it.
    QFETCH(QString, fields);
    QFETCH(int, column);
    QFETCH(QString, text);
    // Declared before the scope guard below, so it is destroyed after the guard has uninstalled
    // it.
    xvmtest::TTextTranslator language;
    language.add("ConnectionColumns", "Direct", QStringLiteral("Direkt"));
    language.add("ConnectionColumns", "Internet-ID: public", QStringLiteral("Internet-ID: öffentlich"));
    language.add("ConnectionColumns", "Internet-ID: %1", QStringLiteral("%1 (Internet-ID)"));
    language.add("ConnectionColumns", "Logged on", QStringLiteral("Angemeldet"));
    language.add("ConnectionColumns", "Online", QStringLiteral("Erreichbar"));
    language.add("ConnectionColumns", "Offline/Unknown", QStringLiteral("Offline/Unbekannt"));
    // Translations are looked up by context and source text together. This word is filed under
    // another context than the rest, so adding it under "ConnectionColumns" would leave the update
    // cell in English.
    language.add("TAddressBookUiController", "Yes", QStringLiteral("Ja"));
    QVERIFY(QCoreApplication::installTranslator(&language));
    // A failing QCOMPARE returns from the function at once. The guard still removes the translator
    // then, so later tests that expect English texts are not disturbed.
    const auto remove = qScopeGuard([&] { QCoreApplication::removeTranslator(&language); });
    TConnection connection;
    apply(connection, fields);
    QCOMPARE(ConnectionColumns::cellTexts(connection)[size_t(column)], text);
}

void TstConnectionRows::stateIcon_data()
{
    QTest::addColumn<QString>("fields");
    QTest::addColumn<int>("icon");
    // All three flags are set, so the row fixes the order of precedence: a running logon comes
    // before logged on, and the next row shows logged on coming before online.
    QTest::newRow("logon running beats everything")
        << "logonRunning=1;loggedOn=1;online=1" << int(TIconLib::IconSandClock);
    QTest::newRow("logged on") << "loggedOn=1;online=1" << int(TIconLib::IconOnline);
    QTest::newRow("online") << "online=1" << int(TIconLib::IconAvailable);
    QTest::newRow("offline") << "" << int(TIconLib::IconOffline);
}

// Checks the choice of icon twice: first as a plain function of the connection, then through the
// tree, where the drawn item must carry the matching library icon.
void TstConnectionRows::stateIcon()
{
    QFETCH(QString, fields);
    QFETCH(int, icon);
    TConnection connection;
    apply(connection, fields);
    QCOMPARE(int(ConnectionColumns::stateIcon(connection)), icon);

    // The row's column-0 item carries the library's icon.
    TAbFixture f;
    // The connection is put in the book and given its state before start(), so the icon has to be
    // right from the first drawing, without a later update.
    f.build.book("b", "Book");
    TConnection* shown = f.build.connection("b", nullptr, "pc");
    apply(*shown, fields);
    f.start();
    // QIcon has no equality operator. Copies of one icon share a cache key, so equal keys show
    // that the item holds the library's icon.
    QCOMPARE(f.itemItem(shown)->icon().cacheKey(),
             GlobalViewer::IconLib->getIcon(TIconLib::IconName(icon)).cacheKey());
}

void TstConnectionRows::updateRequiredFollowsTheTargets()
{
    // Targets per Host OS from the options; Windows and unknown share one.
    TOpts opts(QDir::temp().filePath("xvm-unused-config.xml"));
    // The column reads its targets through this global pointer, so it must be set before the first
    // cellTexts() call below.
    GlobalViewer::Opt = &opts;
    // The two targets lie on either side of build 70910: it is below 71000, so a Windows Host
    // needs an update, and above 70500, so a Linux Host does not.
    opts.host_target_windows = 71000;
    opts.host_target_linux = 70500;
    TConnection windows;
    apply(windows, "version=70910;os=1.10");
    // No OS information is set here, so the Windows target of 71000 applies and the same build
    // 70910 also gives "Yes".
    TConnection unknown;
    apply(unknown, "version=70910");
    TConnection linuxHost;
    apply(linuxHost, "version=70910;os=4.0");
    TConnection mac;
    apply(mac, "version=70900;os=5.14");
    TConnection android;
    apply(android, "version=70900;os=3.0");
    QCOMPARE(ConnectionColumns::cellTexts(windows)[UpdateRequired], QStringLiteral("Yes"));
    QCOMPARE(ConnectionColumns::cellTexts(unknown)[UpdateRequired], QStringLiteral("Yes"));
    QCOMPARE(ConnectionColumns::cellTexts(linuxHost)[UpdateRequired], QStringLiteral("No"));
    // No macOS target: this viewer's build counts.
    QCOMPARE(ConnectionColumns::cellTexts(mac)[UpdateRequired], QStringLiteral("Yes"));
    // No target was set for this OS either, so 70900 is measured against the viewer's build, as
    // for macOS.
    QCOMPARE(ConnectionColumns::cellTexts(android)[UpdateRequired], QStringLiteral("Yes"));
    // The first two numbers repeat the stored targets and 0 brings no macOS target, so nothing
    // changes and the call reports false.
    QVERIFY(THostTargetVersions::update(71000, 70500, 0) == false);
    // Now 70800 is new for macOS. The call reports the change, stores the number and marks the
    // options as waiting to be saved.
    QVERIFY(THostTargetVersions::update(71000, 70500, 70800));
    QCOMPARE(opts.host_target_mac, 70800);
    QVERIFY(opts.fSavePending);
    // The options object lives on this function's stack while the pointer is global, so it is
    // cleared before the object goes out of scope.
    GlobalViewer::Opt = nullptr;
}

namespace {

// Every shown column is at least its default width and shows its whole title
// and each of its fixed cell texts, in the language installed.
void checkColumnsFit(QTreeView& items)
{
    QHeaderView* header = items.header();
    for (int column = 0; column < Count; ++column) {
        // A hidden section reports size 0 and would fail the width checks, although nobody sees
        // it.
        if (header->isSectionHidden(column))
            continue;
        const int width = header->sectionSize(column);
        QVERIFY2(width >= columnInfos()[size_t(column)].width, qPrintable(title(column)));
        // Titles are measured with the header's font and cell texts with the view's font, since
        // the two may differ. The cell comparison is strict, so a text exactly as wide as its
        // column does not pass.
        QVERIFY2(width >= header->fontMetrics().horizontalAdvance(title(column)), qPrintable(title(column)));
        for (const QString& text : fixedCellTexts(column))
            QVERIFY2(width > items.fontMetrics().horizontalAdvance(text), qPrintable(text));
    }
}

} // namespace

void TstConnectionRows::headerColumns()
{
    TAbFixture f;
    f.build.book("b", "Book");
    f.start();
    QHeaderView* header = f.items.header();
    // Run once on the new header and once after the reset, so both states are held to the same
    // expectations. A failed check leaves just the lambda; the test is still recorded as failed.
    const auto check = [&] {
        QCOMPARE(f.controller->itemsModel().columnCount(), Count);
        QStringList titles;
        for (int column = 0; column < Count; ++column) {
            // Titles are collected by logical column, so the expected list follows the enumerators
            // even where the columns appear on screen in another order.
            titles.append(f.controller->itemsModel().headerData(column, Qt::Horizontal).toString());
            QCOMPARE(header->isSectionHidden(column), !columnInfos()[size_t(column)].shown);
        }
        checkColumnsFit(f.items);
        // Wide enough already: the default width.
        QCOMPARE(header->sectionSize(Title), columnInfos()[Title].width);
        // Checking the exact width, and not just a minimum, shows that columns are not widened
        // when their texts fit already.
        QCOMPARE(header->sectionSize(User), columnInfos()[User].width);
        QCOMPARE(titles, (QStringList{"Title", "IP address/DNS", "Internet-ID", "Connection type", "Status", "Ping",
                                      "Sort order", "Auto-logon", "Last IP", "User", "Version", "Update required",
                                      "Comment", "OS"}));
        // OS is the last logical column but is displayed directly after Version, so logical and
        // visual positions differ from the start.
        QCOMPARE(header->visualIndex(Os), header->visualIndex(Version) + 1);
        QVERIFY(header->isSortIndicatorShown() && header->sectionsClickable());
        QCOMPARE(f.controller->groupsModel().headerData(0, Qt::Horizontal).toString(), QStringLiteral("Title"));
    };
    check();
    QCOMPARE(columnInfos()[Title].width, 180);
    QCOMPARE(columnInfos()[Ping].width, 40);

    // The person changes the columns; the reset brings the defaults back.
    header->setSectionHidden(Ping, false);
    // Together with showing Ping and moving OS, this changes visibility in both directions and the
    // order, so a reset that restored just one of them would fail the second check.
    header->setSectionHidden(Comment, true);
    // moveSection() takes visual positions, so the logical column has to be converted first.
    header->moveSection(header->visualIndex(Os), 0);
    // Clearing a standard item model drops its columns and header titles along with the rows. The
    // header must therefore be set up again before the tree is filled.
    f.controller->itemsModel().clear();
    f.controller->initItemsTreeHeader();
    f.controller->syncItemsTree();
    check();
}

void TstConnectionRows::headerTitlesTranslated()
{
    // The program's own German catalogue, as the program installs it.
    QTranslator german;
    // Installed before the fixture starts, so the header is built with German titles and the
    // column widths are worked out for them.
    QVERIFY(TLanguageManager::loadAndInstall(german, QStringLiteral("viewer"), QStringLiteral("de")));
    TAbFixture f;
    f.build.book("b", "Book");
    f.start();
    const auto header = [&](int column) {
        return f.controller->itemsModel().headerData(column, Qt::Horizontal).toString();
    };
    QCOMPARE(header(Host), QStringLiteral("IP-Adresse/DNS"));
    QCOMPARE(header(ConnectionType), QStringLiteral("Verbindungsart"));
    QCOMPARE(header(Os), QStringLiteral("Betriebssystem"));
    // This title reads the same in both languages.
    QCOMPARE(header(InternetId), QStringLiteral("Internet-ID"));
    checkColumnsFit(f.items);

    QVERIFY(QCoreApplication::removeTranslator(&german));
    // title() translates at the time of the call, so it returns English as soon as the catalogue
    // is removed, without rebuilding any header.
    QCOMPARE(title(Os), QStringLiteral("OS"));
}

void TstConnectionRows::rowsRedrawnInPlace()
{
    // Redrawing writes the cells of the same row; rows of connections the
    // items tree does not show are passed over.
    TAbFixture f;
    f.build.book("b", "Book");
    TGroup* elsewhere = f.build.group("b", nullptr, "Elsewhere");
    TConnection* shown = f.build.connection("b", nullptr, "pc");
    // Sits in a subgroup that is not the one displayed, so it has no row in the items tree.
    TConnection* hidden = f.build.connection("b", elsewhere, "other");
    f.start();
    // The item pointer is kept to prove identity later: a row that was removed and rebuilt would
    // have a different item.
    QStandardItem* row = f.itemItem(shown);
    // The spies are created after start(), so the rows inserted by the first filling are not
    // counted.
    QSignalSpy inserted(&f.controller->itemsModel(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&f.controller->itemsModel(), &QAbstractItemModel::rowsRemoved);
    shown->fLoggedOn = true;
    shown->last_version = 70910;
    hidden->fLoggedOn = true;
    QList<TConnection*> both{shown, hidden};
    f.controller->updateConnectionItems(both);
    QCOMPARE(f.itemItem(shown), row);
    QCOMPARE(f.itemIndex(shown).siblingAtColumn(Status).data(Qt::EditRole).toString(), QStringLiteral("Logged on"));
    QCOMPARE(f.itemIndex(shown).siblingAtColumn(Version).data().toString(), QStringLiteral("70910"));
    // The update call must not create a row for the connection that is not displayed.
    QVERIFY(!f.itemIndex(hidden).isValid());
    QVERIFY(inserted.isEmpty() && removed.isEmpty());

    // A row of fewer than fourteen items is left alone.
    QList<QStandardItem*> shortRow{row};
    // The new caption makes an unwanted write visible: if the one-item row were accepted, its text
    // would change from "pc" to "renamed".
    shown->Caption = "renamed";
    f.controller->updateTreeItemData(shortRow, *shown);
    QCOMPARE(row->text(), QStringLiteral("pc"));
}

void TstConnectionRows::internetIdStatesApplied()
{
    TAbFixture f;
    f.build.book("b", "Book");
    // Creates a connection in the book and applies its fields at once, so the state is in place
    // when start() draws the rows.
    const auto make = [&](const char* caption, const char* fields) {
        TConnection* c = f.build.connection("b", nullptr, caption);
        apply(*c, fields);
        return c;
    };
    // The ID is stored with blanks while the answer uses "111111111", so this connection comes
    // online only if the blanks are ignored in the lookup.
    TConnection* goesOnline = make("public 1", "useId=1;id=111 111 111");
    TConnection* goesOffline = make("public 2", "useId=1;id=222222222;online=1");
    TConnection* notAnswered = make("public 3", "useId=1;id=333333333;online=1");
    TConnection* emptyState = make("public 4", "useId=1;id=444444444;online=1");
    // This connection and the next get answers that contradict their state, "0" while logged on
    // and "1" while a logon runs, to show that both are left out of the update.
    TConnection* loggedOn = make("logged on", "useId=1;id=555555555;loggedOn=1;online=1");
    TConnection* loggingOn = make("logging on", "useId=1;id=666666666;logonRunning=1");
    TConnection* ownServer = make("own server", "useId=1;custom=1;server=ID.Example.COM;id=777777777");
    // Has an ID, and the answer even contains it, but use of the Internet-ID is off, so the state
    // must not be applied.
    TConnection* direct = make("direct", "id=888888888");
    f.start();
    const auto status = [&](TConnection* c) {
        return f.itemIndex(c).siblingAtColumn(Status).data(Qt::EditRole).toString();
    };
    const auto icon = [&](TConnection* c) { return f.itemItem(c)->icon().cacheKey(); };
    const qint64 offlineIcon = GlobalViewer::IconLib->getIcon(TIconLib::IconOffline).cacheKey();
    const qint64 availableIcon = GlobalViewer::IconLib->getIcon(TIconLib::IconAvailable).cacheKey();

    const auto run = [&](TCheckIDStateThread* thread) {
        // A QPointer becomes null when its object is destroyed, which lets the test wait for the
        // thread object's release without touching freed memory.
        QPointer<TCheckIDStateThread> alive(thread);
        // Connected before start(), because a short run could otherwise finish before anyone
        // listens. The signal comes from the worker thread, so the handler is queued and runs
        // while QTRY_VERIFY processes events.
        connect(thread, SIGNAL(finished()), f.controller.get(), SLOT(checkIdStateThreadFinishedHandler()));
        thread->start();
        // Released in every case.
        QTRY_VERIFY(alive.isNull());
    };
    // The keys are the IDs without blanks. 333333333 is left out and 444444444 has an empty state,
    // two different ways of not getting an answer.
    const std::map<QString, QString> answer{{"111111111", "1"}, {"222222222", "0"}, {"444444444", ""},
                                            {"555555555", "0"}, {"666666666", "1"}, {"777777777", "1"},
                                            {"888888888", "1"}};

    // A failed check changes nothing.
    run(new TAnsweringCheck(server("id.default", true), false, answer));
    // The states passed in are the same as in the next run and only the answered flag differs, so
    // unchanged rows show that the flag is checked first.
    QCOMPARE(status(goesOnline), QStringLiteral("Offline/Unknown"));
    QCOMPARE(status(goesOffline), QStringLiteral("Online"));

    // The default server's answer serves its own connections only.
    run(new TAnsweringCheck(server("id.default", true), true, answer));
    QCOMPARE(status(goesOnline), QStringLiteral("Online"));
    QCOMPARE(icon(goesOnline), availableIcon);
    QCOMPARE(status(goesOffline), QStringLiteral("Offline/Unknown"));
    QCOMPARE(icon(goesOffline), offlineIcon);
    // A missing entry and an empty one both mean "no news": the rows keep "Online" and are not set
    // to offline.
    QCOMPARE(status(notAnswered), QStringLiteral("Online"));
    QCOMPARE(status(emptyState), QStringLiteral("Online"));
    QCOMPARE(status(loggedOn), QStringLiteral("Logged on"));
    // The status text alone would hide a change here, because logged on takes precedence over
    // online. The flag itself is therefore checked too.
    QVERIFY(loggedOn->fHostReached);
    QVERIFY(!loggingOn->fHostReached);
    // Its ID is in the answer with "1", but the answer came from the default server and this
    // connection uses its own.
    QVERIFY(!ownServer->fHostReached);
    QVERIFY(!direct->fHostReached);

    // An own server named in capitals takes the state from its thread,
    // which the check names in lower case.
    run(new TAnsweringCheck(server("id.example.com", false), true, answer));
    QCOMPARE(status(ownServer), QStringLiteral("Online"));

    // Any other sender is ignored.
    QMetaObject::invokeMethod(f.controller.get(), "checkIdStateThreadFinishedHandler");
}

// Creates a full QApplication, which the tree view, the fonts and the icons need.
QTEST_MAIN(TstConnectionRows)
#include "tst_connectionrows.moc"
