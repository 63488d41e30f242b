// The rules of the Host upgrade wizard's hosts page by table: which Hosts
// the two filters list (Agents and Hosts on other systems never), how the
// first fill turns the filters on for a preselection, which rows are
// checked on a first fill with and without a selection and on refills, and
// what the rows show. And the page the wizard opens on and what it does
// when the job changes, by the job's flags.

#include "admin/upgradehostlist.h"
#include "admin/upgradewizardrules.h"

#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "core/version.h"
#include "session/connectionmanager.h"

#include "managerfixture.h"

#include <QTest>

#include <memory>

using Filter = TUpgradeHostList::TFilter;
using Note = TUpgradeHostList::TNote;
using Page = TUpgradeWizardRules::TPage;
using After = TUpgradeWizardRules::TAfterChange;

// The page tables keep these enums in data columns, and Qt Test can store and fetch a column's
// type only when the meta type system knows it. The declarations have to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Page)
Q_DECLARE_METATYPE(After)

namespace {

constexpr int kTarget = 70920;

// One Host of the fixture as plain data; init() turns it into a connection. Adding a row changes
// the expected lists of several tests below.
struct HostSpec
{
    // Also the key in fHosts, so two specs must not share a caption: the later one would replace
    // the earlier in the map.
    const char* caption;
    // 0 stands for no recorded version. Such a Host is not taken as up to date, so it is listed
    // with both filters off.
    qint32 lastVersion;
    bool reached;
    // With 0, 1 or no record the Host can be listed; 3, 4 and 5 keep it off the list whatever the
    // filters say.
    int os; // -1: no OS recorded
    bool agent;
};

// Windows or unknown systems unless said otherwise.
const HostSpec kHosts[] = {
    {"Old online", 70900, true, 1, false},
    {"Current online", 70920, true, -1, false},
    {"Unknown online", 0, true, -1, false},
    {"Old offline", 70900, false, 0, false},
    {"Current offline", 70920, false, 1, false},
    {"Agent", 70900, true, 1, true},
    {"Linux", 70900, true, 4, false},
    {"macOS", 70900, true, 5, false},
    {"Android", 70900, false, 3, false},
};

} // namespace

// Qt Test runs init() and cleanup() around every data row, but calls a _data function before the
// first init() of its test. The tables therefore name Hosts by caption, and the test bodies look
// up the connections.
class TstUpgradeHostList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listed_data();
    void listed();
    void firstFill_data();
    void firstFill();
    void refillKeepsOnlyListedMarks();
    void rowTexts();
    void addressText_data();
    void addressText();
    void pageOnOpen_data();
    void pageOnOpen();
    void afterJobChange_data();
    void afterJobChange();

private:
    QStringList captions(const QList<TUpgradeHostList::TRow>& rows) const;
    QList<TConnection*> byCaptions(const QStringList& list) const;

    // Built anew for every data row, so a test may change a connection without touching the next
    // row.
    std::unique_ptr<TConnectionManager> fManager;
    QMap<QString, TConnection*> fHosts;
};

// Builds the address book from kHosts in its order, which rowTexts() relies on. A failed check in
// here makes Qt Test skip the test body.
void TstUpgradeHostList::init()
{
    fManager = std::make_unique<TConnectionManager>();
    xvmtest::TTreeBuilder tree(*fManager);
    tree.book(QStringLiteral("book"), QStringLiteral("Office"));
    TGroup* floor = tree.group(QStringLiteral("book"), nullptr, QStringLiteral("Floor 2"));
    // The map still holds raw pointers from the previous row, whose manager cleanup() has dropped,
    // so it is emptied before the new ones go in.
    fHosts.clear();
    for (const HostSpec& spec : kHosts) {
        TConnection* c = tree.connection(QStringLiteral("book"), floor, QString::fromUtf8(spec.caption));
        QVERIFY(c);
        c->PeerHost = QStringLiteral("10.0.0.7");
        c->last_version = spec.lastVersion;
        c->fHostReached = spec.reached;
        // Without an OS the record stays null, which is the case rowTexts() expects to show as an
        // empty text.
        if (spec.os >= 0) {
            c->last_os_info = std::make_unique<TMyOSInfo>();
            c->last_os_info->client_os = spec.os;
        }
        if (spec.agent) {
            // An existing version record is kept and only marked; a new one is made only where
            // there is none.
            if (!c->fHostVersion)
                c->fHostVersion = std::make_unique<TVersion>();
            // The Agent flag is set together with the mark that the record was filled. In the
            // job's tests a flag without that mark does not make a connection an Agent at the
            // start.
            c->fHostVersion->fFilled = true;
            c->fHostVersion->is_agent = true;
        }
        fHosts.insert(c->Caption, c);
    }
}

void TstUpgradeHostList::cleanup()
{
    fManager.reset();
}

// Sorted, so that a comparison ignores the order of the rows. Expected lists have to be written in
// sorted order too.
QStringList TstUpgradeHostList::captions(const QList<TUpgradeHostList::TRow>& rows) const
{
    QStringList out;
    for (const TUpgradeHostList::TRow& row : rows)
        out.append(row.caption);
    out.sort();
    return out;
}

// A caption that is not in fHosts yields a null pointer in the result, which firstFill() would
// dereference; table entries must match kHosts exactly.
QList<TConnection*> TstUpgradeHostList::byCaptions(const QStringList& list) const
{
    QList<TConnection*> out;
    for (const QString& caption : list)
        out.append(fHosts.value(caption));
    return out;
}

// Current online needs the first filter, Old offline the second, and Current offline both at once.
// The Agent, Linux, macOS and Android Hosts are in no row.
void TstUpgradeHostList::listed_data()
{
    QTest::addColumn<bool>("upToDate");
    QTest::addColumn<bool>("offline");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("neither") << false << false << QStringList{"Old online", "Unknown online"};
    QTest::newRow("up to date") << true << false << QStringList{"Current online", "Old online", "Unknown online"};
    QTest::newRow("offline") << false << true << QStringList{"Old offline", "Old online", "Unknown online"};
    QTest::newRow("both") << true << true
                          << QStringList{"Current offline", "Current online", "Old offline", "Old online",
                                         "Unknown online"};
}

// Checks the same rule by two ways: the rows built for the whole manager, and isListed() asked for
// one connection at a time, including the four that must be refused.
void TstUpgradeHostList::listed()
{
    QFETCH(bool, upToDate);
    QFETCH(bool, offline);
    QFETCH(QStringList, listed);
    Filter filter;
    filter.showUpToDate = upToDate;
    filter.showOffline = offline;
    const auto rows = TUpgradeHostList::rows(*fManager, kTarget, filter, {});
    QCOMPARE(captions(rows), listed);
    for (TConnection* c : fHosts)
        QCOMPARE(TUpgradeHostList::isListed(*c, kTarget, filter), listed.contains(c->Caption));
}

void TstUpgradeHostList::firstFill_data()
{
    QTest::addColumn<QStringList>("selection"); // empty: opened without one
    QTest::addColumn<bool>("upToDate");
    QTest::addColumn<bool>("offline");
    QTest::addColumn<QStringList>("checked");
    // Unknown online is listed here as well but stays unchecked: with no selection a Host needs a
    // known, lower build to be checked.
    QTest::newRow("no selection: the outdated ones") << QStringList() << false << false << QStringList{"Old online"};
    // Old offline turns on the offline filter and Current online the other one. Current offline
    // then becomes visible too, but stays unchecked because it was not selected.
    QTest::newRow("an offline and an up-to-date Host")
        << QStringList{"Old offline", "Current online"} << true << true
        << QStringList{"Current online", "Old offline"};
    QTest::newRow("an outdated online Host") << QStringList{"Old online"} << false << false
                                             << QStringList{"Old online"};
    // An unknown version does not turn on the up-to-date filter. Unlike in the first row, the Host
    // is checked, because it was selected.
    QTest::newRow("version unknown, offline") << QStringList{"Unknown online", "Old offline"} << false << true
                                              << QStringList{"Old offline", "Unknown online"};
    // Not listed, so not upgradable from here.
    QTest::newRow("an Agent and other systems") << QStringList{"Agent", "Linux", "macOS"} << false << false
                                                << QStringList();
    // The offline filter goes on for this selected Host although no filter can list it, so nothing
    // ends up checked.
    QTest::newRow("an offline Android Host") << QStringList{"Android"} << false << true << QStringList();
}

// Follows the order of a first fill: the selection sets the filter, the filter decides the rows,
// and the checks mark them. Building the rows before the filter is set would miss the selected
// Hosts it hides.
void TstUpgradeHostList::firstFill()
{
    QFETCH(QStringList, selection);
    QFETCH(bool, upToDate);
    QFETCH(bool, offline);
    QFETCH(QStringList, checked);
    Filter filter;
    TUpgradeHostList::firstFillFilter(byCaptions(selection), kTarget, filter);
    QCOMPARE(filter.showUpToDate, upToDate);
    QCOMPARE(filter.showOffline, offline);
    TUpgradeHostList::TChecks checks;
    // Opening without a selection has its own flag, which asks for the outdated Hosts to be
    // checked; the preselection set is then empty.
    checks.openedWithoutSelection = selection.isEmpty();
    for (TConnection* c : byCaptions(selection))
        checks.preselection.insert(c->fRuntimeId);
    QStringList marked;
    for (const TUpgradeHostList::TRow& row : TUpgradeHostList::rows(*fManager, kTarget, filter, checks)) {
        if (row.checked)
            marked.append(row.caption);
    }
    marked.sort();
    QCOMPARE(marked, checked);
}

void TstUpgradeHostList::refillKeepsOnlyListedMarks()
{
    // Both filters on, two rows checked; offline off drops one of them from
    // the list and from the marks; offline on again brings it back unchecked.
    Filter filter{true, true};
    TUpgradeHostList::TChecks checks;
    // From here on checkedBefore decides the marks, not a preselection or the version.
    checks.refill = true;
    checks.checkedBefore = {fHosts.value("Old offline")->fRuntimeId, fHosts.value("Current online")->fRuntimeId};
    // Collects the ids of the checked rows, in the form checkedBefore takes, so that one fill's
    // result can be fed to the next.
    const auto markedOf = [](const QList<TUpgradeHostList::TRow>& rows) {
        QSet<QString> ids;
        for (const auto& row : rows)
            if (row.checked)
                ids.insert(row.connectionId);
        return ids;
    };
    filter.showOffline = false;
    const auto first = TUpgradeHostList::rows(*fManager, kTarget, filter, checks);
    // The marks are read back from the rows just built. Old offline is not among them, so its id
    // is lost here; keeping the old set would carry the id into the next fill.
    checks.checkedBefore = markedOf(first);
    QCOMPARE(checks.checkedBefore, QSet<QString>{fHosts.value("Current online")->fRuntimeId});
    filter.showOffline = true;
    const auto second = TUpgradeHostList::rows(*fManager, kTarget, filter, checks);
    // The row has to be back in the list, or the comparison after it would pass merely because the
    // Host is missing.
    QVERIFY(captions(second).contains("Old offline"));
    QCOMPARE(markedOf(second), QSet<QString>{fHosts.value("Current online")->fRuntimeId});
}

// Both filters are on so that every listable Host gives a row; the fields are then looked up by
// caption and the order is checked on the unsorted list.
void TstUpgradeHostList::rowTexts()
{
    fHosts.value("Current online")->last_text_version = QStringLiteral("7.9.2.0 beta");
    const auto rows = TUpgradeHostList::rows(*fManager, kTarget, Filter{true, true}, {});
    QMap<QString, TUpgradeHostList::TRow> byCaption;
    for (const auto& row : rows)
        byCaption.insert(row.caption, row);
    const TUpgradeHostList::TRow old = byCaption.value("Old online");
    QCOMPARE(old.connectionId, fHosts.value("Old online")->fRuntimeId);
    QCOMPARE(old.path, fManager->connectionGroupPath(*fHosts.value("Old online")));
    QVERIFY(old.path.endsWith(QStringLiteral("Floor 2")));
    QCOMPARE(old.address, QStringLiteral("10.0.0.7"));
    QCOMPARE(old.os, fHosts.value("Old online")->last_os_info->displayName());
    QCOMPARE(old.version, QStringLiteral("7.9.0.0"));
    QVERIFY(old.reached);
    QCOMPARE(old.note, Note::Outdated);
    QCOMPARE(byCaption.value("Current online").os, QString());
    QCOMPARE(byCaption.value("Current online").version, QStringLiteral("7.9.2.0 beta"));
    QCOMPARE(byCaption.value("Current online").note, Note::UpToDate);
    QCOMPARE(byCaption.value("Unknown online").note, Note::Unknown);
    QVERIFY(!byCaption.value("Old offline").reached);
    // The manager's order.
    QStringList order;
    for (const auto& row : rows)
        order.append(row.caption);
    // The order of kHosts without the four Hosts that cannot be listed. captions() is of no use
    // here, as it sorts.
    QCOMPARE(order, (QStringList{"Old online", "Current online", "Unknown online", "Old offline", "Current offline"}));
}

void TstUpgradeHostList::addressText_data()
{
    QTest::addColumn<bool>("internetId");
    QTest::addColumn<bool>("customServer");
    QTest::addColumn<QString>("text");
    // The own server is switched on but must not show, since it matters only for an Internet-ID.
    QTest::newRow("direct") << false << true << "pc7.example.lan";
    QTest::newRow("Internet-ID") << true << false << "123-456-789";
    QTest::newRow("Internet-ID, own server") << true << true << "123-456-789 [id.example.lan:5655]";
}

// The connection stands alone, without a manager. All address fields are filled in each row, so
// the two flags alone decide what is shown.
void TstUpgradeHostList::addressText()
{
    QFETCH(bool, internetId);
    QFETCH(bool, customServer);
    QFETCH(QString, text);
    TConnection c;
    c.PeerHost = QStringLiteral("pc7.example.lan");
    c.use_internet_id = internetId;
    c.peer_id = QStringLiteral("123-456-789");
    c.use_custom_inet_server = customServer;
    c.inet_server = QStringLiteral("id.example.lan:5655");
    QCOMPARE(TUpgradeHostList::addressText(c), text);
}

// A running job wins over everything else. A finished one leads to the report until that has been
// shown, after which the wizard opens on the hosts page again.
void TstUpgradeHostList::pageOnOpen_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<bool>("reportShown");
    QTest::addColumn<Page>("page");
    QTest::newRow("never started") << false << false << false << Page::HostsPage;
    QTest::newRow("running") << true << false << false << Page::ProgressPage;
    // A retry runs after a report that was seen.
    QTest::newRow("running, last report seen") << true << false << true << Page::ProgressPage;
    QTest::newRow("finished unseen") << false << true << false << Page::ReportPage;
    QTest::newRow("finished and seen") << false << true << true << Page::HostsPage;
}

void TstUpgradeHostList::pageOnOpen()
{
    QFETCH(bool, running);
    QFETCH(bool, finished);
    QFETCH(bool, reportShown);
    QFETCH(Page, page);
    QCOMPARE(TUpgradeWizardRules::pageOnOpen(running, finished, reportShown), page);
}

// Only the progress page reacts to the job: it refreshes while the job runs and gives way to the
// report once it has finished. With neither flag set it stays as it is.
void TstUpgradeHostList::afterJobChange_data()
{
    QTest::addColumn<Page>("shown");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<After>("after");
    QTest::newRow("progress, running") << Page::ProgressPage << true << false << After::Refresh;
    QTest::newRow("progress, ended") << Page::ProgressPage << false << true << After::ShowReport;
    QTest::newRow("progress, neither") << Page::ProgressPage << false << false << After::Nothing;
    QTest::newRow("hosts, ended") << Page::HostsPage << false << true << After::Nothing;
    QTest::newRow("hosts, running") << Page::HostsPage << true << false << After::Nothing;
    QTest::newRow("report, running") << Page::ReportPage << true << false << After::Nothing;
}

void TstUpgradeHostList::afterJobChange()
{
    QFETCH(Page, shown);
    QFETCH(bool, running);
    QFETCH(bool, finished);
    QFETCH(After, after);
    QCOMPARE(TUpgradeWizardRules::afterJobChange(shown, running, finished), after);
}

// Runs with a core application and no GUI, which is enough because the rules under test are static
// functions that need no widgets.
QTEST_GUILESS_MAIN(TstUpgradeHostList)
#include "tst_upgradehostlist.moc"
