// What the connection-properties dialog writes, without its form: the three
// ways of opening it, OK that changes nothing but still posts, message 530
// once per synchronised book (captured at the server client's account),
// the Internet-ID server and proxy taken over only once their dialogs were
// accepted, the default connection stored (and restored), an edited
// connection stored as the default without its credentials, and connections
// that went away while the dialog was open.

#include "settings/connectionproperties.h"

#include "../session/managerfixture.h"

#include "options/opts.h"
#include "tempconfigdir.h"
#include "xmlcanon.h"

#include <QSignalSpy>
#include <QTest>

using xvmtest::TFakeServerContext;
using xvmtest::TTreeBuilder;

namespace {

// init() gives this account the books kShared and kOther. kLocal belongs to no account, so its
// connections must not lead to a message.
const QString kAccount = QStringLiteral("{0a0a0a0a-0000-4000-8000-000000000001}");
const QString kShared = QStringLiteral("{b0000000-0000-4000-8000-0000000000b1}");
const QString kOther = QStringLiteral("{b0000000-0000-4000-8000-0000000000b2}");
const QString kLocal = QStringLiteral("{b0000000-0000-4000-8000-0000000000b3}");

// Serves as a snapshot to compare a connection before and after an edit. The attributes are sorted
// so that a different order in the XML does not count as a difference.
QByteArray document(TConnection& c)
{
    QByteArray bytes;
    c.serialize(bytes);
    return xvmtest::sortAttributes(bytes);
}

// The captions of the connections of each 530 message: "book: A, B".
QStringList posted(std::vector<std::unique_ptr<TMyMessage>> messages)
{
    // Takes over the messages and turns each into a line such as "530 {book id}: A, C". The order
    // of the messages, and of the connections in each, is kept, so the tests can check both.
    QStringList out;
    for (const auto& m : messages) {
        TMyABEntity book;
        book.unSerialize(m->data);
        QStringList captions;
        for (const TMyABConnectionEntity* c : std::as_const(book.fConnections))
            captions.append(c->caption);
        out.append(QString::number(m->code) + QLatin1Char(' ') + book.fId + QStringLiteral(": ") +
                   captions.join(QStringLiteral(", ")));
    }
    return out;
}

// The default connection the options hold.
std::unique_ptr<TConnection> storedDefault(TOpts& opts)
{
    // Reads the options' serialised bytes into a fresh record, so a test sees what a later reader
    // would get and not an object the dialog still holds.
    auto c = std::make_unique<TConnection>();
    c->unSerialize(opts.default_connection);
    return c;
}

} // namespace

class TstConnectionProperties : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first init(), so the key is there for the tests that store and read
    // back passwords.
    void initTestCase() { xvmtest::initStoredPasswordKey(); }
    void init();
    void cleanup();

    void modesAndTitles_data();
    void modesAndTitles();
    void okAtOnceChangesNothingButPosts();
    void multiEditWritesEveryListedConnection();
    void multiEditIdServerKeepsEachConnectionsMode();
    void settingsCopiesOnlyOnceAccepted();
    void summaries();
    void defaultModeStoresTheDefault();
    void restoreDefaults();
    void setAsDefaultWithoutCredentials();
    void connectionGoneWhileOpen();
    void connectionOfTheCaller();

private:
    // Adds a connection at the top level of the book; the null pointer stands for no group. The
    // record stays with the manager and callers do not delete it.
    TConnection* connection(const QString& book, const QString& caption)
    {
        return TTreeBuilder(*fManager).connection(book, nullptr, caption);
    }

    std::unique_ptr<xvmtest::TempConfigDir> fDir;
    std::unique_ptr<TOpts> fOpts;
    std::unique_ptr<TConnectionManager> fManager;
    std::unique_ptr<TFakeServerContext> fServer;
};

void TstConnectionProperties::init()
{
    // A fresh set for each test. The order follows the dependencies: the options file lies in the
    // directory, the manager gets a plain pointer to the options, and the server context refers to
    // the manager.
    fDir = std::make_unique<xvmtest::TempConfigDir>();
    fOpts = std::make_unique<TOpts>(fDir->filePath(QStringLiteral("config.xml")));
    fManager = std::make_unique<TConnectionManager>();
    fManager->setOptions(fOpts.get());
    fServer = std::make_unique<TFakeServerContext>(*fManager);
    fServer->addAccount(kAccount, {kShared, kOther});
    TTreeBuilder tree(*fManager);
    tree.book(kShared, QStringLiteral("Shared"), true, kAccount);
    tree.book(kOther, QStringLiteral("Other"), true, kAccount);
    // Without the synchronisation flag and account given to the other two, this is the local book.
    tree.book(kLocal, QStringLiteral("Local"));
}

void TstConnectionProperties::cleanup()
{
    // The reverse order of init(): each object goes before the one it refers to, so the manager is
    // never left with a pointer to freed options.
    fServer.reset();
    fManager.reset();
    fOpts.reset();
    fDir.reset();
}

// The row's count decides what the dialog is given: -1 becomes a null pointer and 0 an empty list.
// The two are different cases, the default connection and a multi-edit of nothing.
void TstConnectionProperties::modesAndTitles_data()
{
    QTest::addColumn<int>("connections"); // -1: none given
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("setAsDefault");
    QTest::addColumn<bool>("restoreDefaults");

    using M = TConnectionPropertiesEdit::TMode;
    QTest::newRow("default") << -1 << int(M::DefaultMode) << "Default connection properties" << false << true;
    QTest::newRow("one") << 1 << int(M::SingleEdit) << "Properties: PC 0" << true << false;
    QTest::newRow("two") << 2 << int(M::MultiEdit) << "Properties: selected connections - 2" << false << false;
    QTest::newRow("empty list") << 0 << int(M::MultiEdit) << "Properties: selected connections - 0" << false
                                << false;
}

void TstConnectionProperties::modesAndTitles()
{
    QFETCH(int, connections);
    QList<TConnection*> list;
    // For -1 and 0 the loop does not run, so no connection is made.
    for (int i = 0; i < connections; ++i)
        list.append(connection(kLocal, QStringLiteral("PC %1").arg(i)));
    // The edit gets the list by pointer, so the list has to live as long as the edit.
    TConnectionPropertiesEdit edit(connections < 0 ? nullptr : &list, *fManager, *fOpts);
    QTEST(int(edit.mode()), "mode");
    QTEST(edit.title(), "title");
    QTEST(edit.offersSetAsDefault(), "setAsDefault");
    QTEST(edit.offersRestoreDefaults(), "restoreDefaults");
    // A single connection opens on page 0; the default connection and a multi-edit start with page
    // 1.
    QCOMPARE(edit.pages().first(), edit.mode() == TConnectionPropertiesEdit::TMode::SingleEdit ? 0 : 1);

    // An empty list writes and posts nothing.
    edit.save(edit.load(), false);
    if (connections == 0)
        QVERIFY(fServer->takeMessages(kAccount).empty());
}

void TstConnectionProperties::okAtOnceChangesNothingButPosts()
{
    // B stands between A and C on purpose: the two connections of the shared book are not
    // neighbours, and still have to end up in one message.
    QList<TConnection*> list{connection(kShared, "A"), connection(kOther, "B"), connection(kShared, "C"),
                             connection(kLocal, "D")};
    // Each connection gets a value the others lack. If OK wrote one common value to the whole
    // list, at least one of the documents compared below would change.
    list[0]->Port = 6001;
    list[1]->fps = 30;
    list[1]->Flags = 8;
    list[2]->setPassword(QStringLiteral("kept"));
    list[2]->SavePass = true;
    list[3]->use_internet_id = true;
    QList<QByteArray> before;
    for (TConnection* c : list)
        before.append(document(*c));

    // Created after the connections were added, so what it counts comes from the edit.
    QSignalSpy changed(fManager.get(), &TConnectionManager::itemsChanged);
    TConnectionPropertiesEdit edit(&list, *fManager, *fOpts);
    TPropertyValues values = edit.load();
    // The number is changed but the modified mark stays unset, and in a multi-edit an unmarked
    // value must not be written. B's limit of 30 would show it if it were.
    values["cbFpsLimit"].number = 14; // what the form shows, never marked
    edit.save(values, false);

    for (int i = 0; i < list.size(); ++i)
        QCOMPARE(document(*list[i]), before[i]);
    // Read back through the accessor as well, so the password is shown to be still usable and not
    // just stored unchanged.
    QCOMPARE(list[2]->password(), QStringLiteral("kept"));
    // Each synchronised book once, with its connections in list order; the
    // local book is not posted.
    QCOMPARE(posted(fServer->takeMessages(kAccount)),
             (QStringList{"530 " + kShared + ": A, C", "530 " + kOther + ": B"}));
    // Written through the manager: announced.
    QVERIFY(!changed.isEmpty());
    // The second argument of save() was false, so the default connection, empty from the start,
    // stays empty.
    QVERIFY(fOpts->default_connection.isEmpty());
}

void TstConnectionProperties::multiEditWritesEveryListedConnection()
{
    QList<TConnection*> list{connection(kShared, "A"), connection(kLocal, "B")};
    list[0]->comment = QStringLiteral("old A");
    list[1]->use_ip_v_6 = true;
    TConnectionPropertiesEdit edit(&list, *fManager, *fOpts);
    TPropertyValues values = edit.load();
    // The four parts are text, check state, number and the modified mark. The mark makes save()
    // write the value to both connections.
    values["leComment"] = {QStringLiteral("rack 4"), Qt::Unchecked, 0, true};
    // Clearing a box has to be marked too. B starts with the option on, so this shows that an
    // unchecked state is written and not taken for "no change".
    values["cbUseIPv6"].check = Qt::Unchecked;
    values["cbUseIPv6"].modified = true;
    edit.save(values, false);
    for (TConnection* c : list) {
        QCOMPARE(c->comment, QStringLiteral("rack 4"));
        QCOMPARE(c->use_ip_v_6, false);
        // The port was not marked, so both keep the value they were created with.
        QCOMPARE(c->Port, 5650);
    }
    // B was written as well, but it sits in the local book, so one message for the shared book is
    // all that is posted.
    QCOMPARE(posted(fServer->takeMessages(kAccount)), QStringList{"530 " + kShared + ": A"});
}

void TstConnectionProperties::multiEditIdServerKeepsEachConnectionsMode()
{
    // The default connection, which the multi-edit dialog reads its
    // Internet-ID copy from, uses an Internet ID.
    TConnection defaults;
    defaults.use_internet_id = true;
    // Stored before the edit is created, because load() takes its Internet-ID copy from here.
    defaults.serialize(fOpts->default_connection);

    TConnection* direct = connection(kShared, "Direct");
    direct->PeerHost = QStringLiteral("10.0.0.5");
    TConnection* viaId = connection(kShared, "Via ID");
    viaId->use_internet_id = true;
    viaId->peer_id = QStringLiteral("123-456-789");
    QList<TConnection*> list{direct, viaId};

    TConnectionPropertiesEdit edit(&list, *fManager, *fOpts);
    TPropertyValues values = edit.load();
    // Secures the point of the test: the copy says "use an Internet ID", so if save() wrote that
    // field as well, the direct connection would be switched over.
    QVERIFY(edit.idSettings().use_inet_connection);
    TInternetIdSettings chosen;
    // Starting from the edit's own copy carries use_inet_connection over as true, as a dialog
    // opened on that copy would return it.
    chosen.assign(edit.idSettings());
    chosen.use_custom_inet_server = true;
    chosen.inet_server = QStringLiteral("id.example.lan");
    chosen.inet_id_port = 6000;
    chosen.use_inet_id_ipv6 = true;
    chosen.inet_id_use_pin = true;
    chosen.inet_id_pin = QStringLiteral("4711");
    // Accepting is what makes save() write the settings; changing a copy is not enough.
    edit.acceptIdSettings(chosen);
    edit.save(values, false);

    for (TConnection* c : list) {
        QVERIFY(c->use_custom_inet_server);
        QCOMPARE(c->inet_server, QStringLiteral("id.example.lan"));
        QCOMPARE(c->inet_id_port, 6000);
        QVERIFY(c->use_inet_id_ip_v_6);
        QVERIFY(c->inet_id_use_pin);
        QCOMPARE(c->inet_id_pin, QStringLiteral("4711"));
    }
    // Each keeps its own way of connecting and its own address.
    QVERIFY(!direct->use_internet_id);
    QCOMPARE(direct->PeerHost, QStringLiteral("10.0.0.5"));
    QVERIFY(viaId->use_internet_id);
    QCOMPARE(viaId->peer_id, QStringLiteral("123-456-789"));
}

void TstConnectionProperties::settingsCopiesOnlyOnceAccepted()
{
    TConnection* a = connection(kLocal, "A");
    TConnection* b = connection(kLocal, "B");
    TProxySettings own;
    own.use_proxy = true;
    own.host = QStringLiteral("own.proxy");
    // The proxy settings are kept as one encoded string. A has its own and B has none, so a common
    // value written to both would show in either.
    a->proxy_settings_new = own.serializeToBase64();
    b->use_custom_inet_server = true;
    b->inet_server = QStringLiteral("own.id");
    QList<TConnection*> list{a, b};
    const QString aProxy = a->proxy_settings_new;

    {
        // Neither dialog accepted: every connection keeps its own.
        TConnectionPropertiesEdit edit(&list, *fManager, *fOpts);
        TPropertyValues values = edit.load();
        // Changes the edit's copy directly without accepting it. The save below must pay no
        // attention to it, so B's proxy string stays empty.
        edit.proxySettings().use_proxy = true; // a copy a rejected dialog left alone
        edit.save(values, false);
        QCOMPARE(a->proxy_settings_new, aProxy);
        QVERIFY(b->proxy_settings_new.isEmpty());
        QCOMPARE(b->inet_server, QStringLiteral("own.id"));
    }
    {
        TConnectionPropertiesEdit edit(&list, *fManager, *fOpts);
        TPropertyValues values = edit.load();
        TProxySettings chosen;
        chosen.use_proxy = true;
        chosen.proxy_type = TProxySettings::Socks5;
        chosen.host = QStringLiteral("socks.lan");
        chosen.port = 1080;
        edit.acceptProxySettings(chosen);
        // The two sub-dialogs are tracked separately: accepting the proxy does not mark the
        // Internet-ID settings as changed.
        QVERIFY(edit.proxySettingsChanged());
        QVERIFY(!edit.idSettingsChanged());
        edit.save(values, false);
        for (TConnection* c : list) {
            TProxySettings p;
            // The string is decoded and compared field by field, so the test does not depend on
            // how the settings are encoded.
            QVERIFY(p.loadFromBase64(c->proxy_settings_new));
            QCOMPARE(p.host, QStringLiteral("socks.lan"));
            QCOMPARE(p.proxy_type, qint32(TProxySettings::Socks5));
        }
        // B's own server has to survive, although the proxy settings were written to the same
        // connection in the same save.
        QCOMPARE(b->inet_server, QStringLiteral("own.id"));
    }
}

void TstConnectionProperties::summaries()
{
    TConnection* c = connection(kLocal, "A");
    QList<TConnection*> list{c};
    TConnectionPropertiesEdit edit(&list, *fManager, *fOpts);
    // Called for what it sets up in the edit; the returned values are not needed here.
    edit.load();
    QCOMPARE(edit.idServerSummary(), QStringLiteral("Internet-ID Server: default"));
    QCOMPARE(edit.proxySummary(), QStringLiteral("none"));
    TInternetIdSettings id;
    id.use_custom_inet_server = true;
    id.inet_server = QStringLiteral("id.example.lan");
    id.inet_id_port = 443;
    edit.acceptIdSettings(id);
    TProxySettings proxy;
    proxy.use_proxy = true;
    proxy.host = QStringLiteral("proxy.lan");
    proxy.port = 3128;
    edit.acceptProxySettings(proxy);
    // The summaries follow the accepted settings at once, before anything is saved, with the port
    // in brackets.
    QCOMPARE(edit.idServerSummary(), QStringLiteral("Internet-ID Server: id.example.lan [443]"));
    QCOMPARE(edit.proxySummary(), QStringLiteral("proxy.lan [3128]"));
}

void TstConnectionProperties::defaultModeStoresTheDefault()
{
    TConnection defaults;
    defaults.Port = 7000;
    defaults.comment = QStringLiteral("from the defaults");
    defaults.serialize(fOpts->default_connection);
    TConnection* listed = connection(kShared, "A");
    const QByteArray listedBefore = document(*listed);

    TConnectionPropertiesEdit edit(nullptr, *fManager, *fOpts);
    // Without a list the values come from the stored default. There is no caption among them, as
    // the check below shows.
    TPropertyValues values = edit.load();
    QCOMPARE(values.value("sbHostPort").number, 7000);
    QCOMPARE(values.value("leComment").text, QStringLiteral("from the defaults"));
    QVERIFY(!values.contains("leCaption"));
    // No modified mark is set on these three values. In this mode save() writes them all the same,
    // unlike in a multi-edit.
    values["leComment"].text = QStringLiteral("new default");
    values["cbEnableFpsLimit"].check = Qt::Checked;
    // This number is not the limit itself: 9 is stored as 10 frames per second, as checked below.
    values["cbFpsLimit"].number = 9;
    // Cleared first, so that finding it set afterwards proves that save() set it.
    fOpts->fSavePending = false;
    edit.save(values, false);

    auto stored = storedDefault(*fOpts);
    QCOMPARE(stored->comment, QStringLiteral("new default"));
    QCOMPARE(stored->Port, 7000);
    QCOMPARE(stored->fps, 10);
    // Marked for the options' timer, not written here.
    QVERIFY(fOpts->fSavePending);
    QVERIFY(!QFile::exists(fOpts->fFileName));
    // Nothing listed changed, nothing posted.
    QCOMPARE(document(*listed), listedBefore);
    QVERIFY(fServer->takeMessages(kAccount).empty());

    // A connection made afterwards starts from it.
    TConnection made;
    // The manager reads the default from the options given to it in init(), so the new text must
    // arrive without any reloading.
    fManager->resetConnectionOptions(made);
    QCOMPARE(made.comment, QStringLiteral("new default"));
}

void TstConnectionProperties::restoreDefaults()
{
    // The default is filled with values that differ from the built-in ones, so each check after
    // restoring can tell the two apart.
    TConnection defaults;
    defaults.ColorDepth = 2;
    defaults.codec_type = 1;
    TProxySettings proxy;
    proxy.use_proxy = true;
    proxy.host = QStringLiteral("old.proxy");
    defaults.proxy_settings_new = proxy.serializeToBase64();
    defaults.serialize(fOpts->default_connection);
    // A copy of the bytes, to show later that restoring without saving wrote nothing.
    const QByteArray before = fOpts->default_connection;

    {
        // Restored, then cancelled: the stored default stays.
        TConnectionPropertiesEdit edit(nullptr, *fManager, *fOpts);
        edit.load();
        // No port was set above, so 8080 is what a new TProxySettings starts with.
        QCOMPARE(edit.proxySummary(), QStringLiteral("old.proxy [8080]"));
        const TPropertyValues values = edit.restoreDefaults();
        // These are the form's values, not the stored ones: list entry 1 corresponds to the colour
        // depth of 5 and the classic button to codec type 0, as the save further down shows.
        QCOMPARE(values.value("cbColorFormat").number, 1);
        QCOMPARE(values.value("rbCodecClassic").check, Qt::Checked);
    }
    QCOMPARE(fOpts->default_connection, before);

    // A second edit starts again from the stored default, which still has the old proxy, so this
    // run restores from the same state and then saves.
    TConnectionPropertiesEdit edit(nullptr, *fManager, *fOpts);
    edit.load();
    TInternetIdSettings id;
    id.use_custom_inet_server = true;
    id.inet_server = QStringLiteral("id.lan");
    // Accepted before restoring, so that this custom server would reach the stored default if
    // restoreDefaults() did not drop it.
    edit.acceptIdSettings(id);
    // Restore Defaults discards what the sub-dialogs gave before it.
    const TPropertyValues values = edit.restoreDefaults();
    QCOMPARE(edit.proxySummary(), QStringLiteral("none"));
    QCOMPARE(edit.idServerSummary(), QStringLiteral("Internet-ID Server: default"));
    edit.save(values, false);
    auto stored = storedDefault(*fOpts);
    QCOMPARE(int(stored->ColorDepth), 5);
    QCOMPARE(stored->codec_type, 0);
    TProxySettings storedProxy;
    storedProxy.loadFromBase64(stored->proxy_settings_new);
    // The old proxy was part of the stored default, so restoring has to replace that too and not
    // just the fields of the form.
    QVERIFY(!storedProxy.use_proxy);
    QVERIFY(!stored->use_custom_inet_server);
}

void TstConnectionProperties::setAsDefaultWithoutCredentials()
{
    TConnection* pc = connection(kShared, "Accounting");
    // Settings that should reach the default are mixed with passwords, user name, certificate,
    // addresses and data about the last Host, each given a value so that a field left uncleared
    // shows up.
    pc->PeerHost = QStringLiteral("10.0.0.9");
    pc->Port = 6001;
    pc->comment = QStringLiteral("rack 2");
    pc->SavePass = true;
    pc->setPassword(QStringLiteral("Host secret"));
    pc->my_user_name = QStringLiteral("admin");
    pc->my_user_save_password = true;
    pc->setMyUserPassword(QStringLiteral("user secret"));
    pc->certificate = "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n";
    pc->mac = QStringLiteral("00-1A-2B-3C-4D-5E");
    pc->PeerIP = QStringLiteral("10.0.0.9");
    pc->last_version = 70910;
    pc->last_text_version = QStringLiteral("7.9.10");
    pc->last_os_info->client_os = 4;
    QList<TConnection*> list{pc};

    TConnectionPropertiesEdit edit(&list, *fManager, *fOpts);
    // The values go back unchanged; true asks for the connection to be stored as the default as
    // well.
    edit.save(edit.load(), true);

    // The edited connection keeps everything.
    QCOMPARE(pc->password(), QStringLiteral("Host secret"));
    QCOMPARE(pc->myUserPassword(), QStringLiteral("user secret"));
    QCOMPARE(pc->my_user_name, QStringLiteral("admin"));

    // The default has its settings and nothing of its Host's.
    const QString text = QString::fromUtf8(fOpts->default_connection);
    // The search finds the words in clear text anywhere in the document. An encrypted password
    // would escape it, which is why the password fields are also checked one by one below.
    for (const char* secret : {"Host secret", "user secret", "admin"})
        QVERIFY2(!text.contains(QLatin1String(secret)), secret);
    auto stored = storedDefault(*fOpts);
    QCOMPARE(stored->Port, 6001);
    QCOMPARE(stored->comment, QStringLiteral("rack 2"));
    // Whether to save the password is a setting and stays on, although the password itself is
    // gone.
    QVERIFY(stored->SavePass);
    QVERIFY(stored->pwd_v2.isEmpty());
    QVERIFY(stored->my_user_name.isEmpty());
    QVERIFY(stored->my_user_password_v2.isEmpty());
    QVERIFY(stored->certificate.isEmpty());
    QVERIFY(stored->mac.isEmpty());
    QVERIFY(stored->PeerIP.isEmpty());
    QCOMPARE(stored->last_version, 0);
    QVERIFY(stored->last_text_version.isEmpty());
    QCOMPARE(stored->last_os_info->client_os, 0);
    QVERIFY(fOpts->fSavePending);

    // A connection made afterwards gets the settings, keeps its own ids and
    // book, and offers no credentials.
    TConnection* added = TTreeBuilder::newConnection(kLocal, nullptr, QStringLiteral("New"));
    const QString runtimeId = added->fRuntimeId;
    const QString internalId = added->fInternalId;
    // Overwrites the options from the stored default. The two ids were noted before, because they
    // must not be replaced by those of the default.
    fManager->resetConnectionOptions(*added);
    QCOMPARE(added->Port, 6001);
    QCOMPARE(added->fRuntimeId, runtimeId);
    QCOMPARE(added->fInternalId, internalId);
    QCOMPARE(added->ab_id, kLocal);
    QVERIFY(added->password().isEmpty());
    QVERIFY(added->myUserPassword().isEmpty());
    QVERIFY(added->my_user_name.isEmpty());
    delete added;
}

void TstConnectionProperties::connectionGoneWhileOpen()
{
    TConnection* kept = connection(kShared, "Kept");
    TConnection* gone = connection(kShared, "Gone");
    QList<TConnection*> list{kept, gone};
    TConnectionPropertiesEdit edit(&list, *fManager, *fOpts);
    TPropertyValues values = edit.load();
    // Marked as modified, so it would be written to both connections if both were still there.
    values["leComment"] = {QStringLiteral("new"), Qt::Unchecked, 0, true};

    // The book lost it while the dialog was open (the record is parked in
    // the manager's removed list, still readable).
    QVERIFY(fManager->deleteConnection(gone->fRuntimeId));
    // Discards what the deletion itself posted, so that the messages read below come from the
    // save.
    fServer->takeMessages(kAccount);
    edit.save(values, false);
    QCOMPARE(kept->comment, QStringLiteral("new"));
    QVERIFY(gone->comment.isEmpty());
    // The message must not name the deleted connection either, or it would be sent as if it still
    // belonged to the book.
    QCOMPARE(posted(fServer->takeMessages(kAccount)), QStringList{"530 " + kShared + ": Kept"});
}

void TstConnectionProperties::connectionOfTheCaller()
{
    // A record no book lists is written as it is.
    TConnection own;
    // A list of one means a single edit, so the caption is among the values, which a default edit
    // leaves out.
    own.Caption = QStringLiteral("Own");
    QList<TConnection*> list{&own};
    TConnectionPropertiesEdit edit(&list, *fManager, *fOpts);
    TPropertyValues values = edit.load();
    QCOMPARE(values.value("leCaption").text, QStringLiteral("Own"));
    // Neither this nor the sort order is marked as modified; a single edit writes them regardless.
    values["leCaption"].text = QStringLiteral("Renamed");
    values["sbSortOrder"].number = 3;
    edit.save(values, false);
    QCOMPARE(own.Caption, QStringLiteral("Renamed"));
    QCOMPARE(own.sort_order, 3);
    // The record belongs to no synchronised book, so there is nothing to post.
    QVERIFY(fServer->takeMessages(kAccount).empty());
}

QTEST_GUILESS_MAIN(TstConnectionProperties)
#include "tst_connectionproperties.moc"
