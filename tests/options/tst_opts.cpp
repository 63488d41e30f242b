// The options file: every element with its default, the written order, the
// fall-back to the backup copy, deferred saving, the dated backup before a
// write, and elements of other parts of the program kept through a save.

#include "options/opts.h"
#include "core/viewerbackup.h"
#include "syncserver/syncserverconnect.h"

#include "tempconfigdir.h"
#include "testdata.h"

#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QTest>

namespace {

// An element as text that does not depend on attribute order or indentation.
QString canonical(const QDomNode& node)
{
    // Trimming drops the indentation around a text, and CDATA gives the same form as plain text.
    if (node.isText() || node.isCDATASection())
        return QStringLiteral("\"") + node.nodeValue().trimmed() + QStringLiteral("\"");
    // The text of a comment is compared exactly, with its blanks.
    if (node.isComment())
        return QStringLiteral("<!--") + node.nodeValue() + QStringLiteral("-->");
    // A null node also ends here, so a missing element gives an empty string while an empty one
    // still gives its tag.
    if (!node.isElement())
        return {};
    const QDomElement e = node.toElement();
    QStringList attributes;
    const QDomNamedNodeMap map = e.attributes();
    for (int i = 0; i < map.count(); ++i)
        attributes.append(map.item(i).nodeName() + QLatin1Char('=') + map.item(i).nodeValue());
    // The attribute map promises no order, so sorting makes the text comparable.
    attributes.sort();
    // An element <item id="a"/> becomes "<item id=a></>". Children follow in document order, so a
    // changed order of elements still counts as a difference.
    QString out = QLatin1Char('<') + e.tagName() + QLatin1Char(' ') + attributes.join(QLatin1Char(' ')) + QLatin1Char('>');
    for (QDomNode child = e.firstChild(); !child.isNull(); child = child.nextSibling())
        out += canonical(child);
    return out + QStringLiteral("</>");
}

// The caller supplies the document and keeps it alive while it works with the returned element.
QDomElement rootOf(const QByteArray& bytes, QDomDocument& doc)
{
    doc.setContent(bytes, false);
    return doc.documentElement();
}

// Skips text and comments between the elements and keeps order and repeats, so comparing the list
// also finds a misplaced or doubled element.
QStringList childNames(const QDomElement& root)
{
    QStringList names;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names.append(e.tagName());
    return names;
}

// The elements in the order save() writes them. Tests compare the whole list, so a new option has
// to be added here at the position where it is written.
const QStringList kListedOrder{
    "address_book_list", "state_main_window", "geometry_main_window", "state_items_header", "default_connection",
    "last_xml_group_id", "last_address_book_id", "checked_mode", "skipped_ab_list", "ftp_form_geometry",
    "ftp_header_left", "ftp_header_right", "ftp_bookmarks", "terminal_form_geometry", "terminal_shell",
    "terminal_user_context", "terminal_font_size", "update_kind", "update_last", "host_target_windows",
    "host_target_linux", "host_target_mac", "notifications_disable_auto_retrieve", "notifications", "language",
    "theme", "log_enabled", "log_errors", "log_store_to_disk", "backup_address_book", "backup_address_book_dir",
};

// Elements the options do not list, as an address-book server client and a
// later version of the program would write them, between listed ones.
const QByteArray kForeignDocument = R"(<?xml version='1.0'?>
<options version="70910">
 <future_panel mode="wide" z="1"><width>640</width><!-- kept as it is --><items><item id="a"/><item id="b">x &amp; y</item></items></future_panel>
 <theme>dark</theme>
 <server_connect_context>
  <xvm_servers>
   <server_connect id="{0a4cfd57-54aa-4d33-a0f0-7c4bd8c1a6b1}"><caption>Head office</caption><host>127.0.0.1</host><port>5655</port></server_connect>
  </xvm_servers>
  <logon_user_name>ops</logon_user_name>
  <logon_password>AAAAAA==</logon_password>
  <selected_connect_id>{0a4cfd57-54aa-4d33-a0f0-7c4bd8c1a6b1}</selected_connect_id>
  <auto_sign_in>true</auto_sign_in>
 </server_connect_context>
 <update_kind>3</update_kind>
 <empty_marker/>
</options>
)";

} // namespace

// init() gives each test, and each data row, its own directory and file name, so no test sees a
// file another one wrote.
class TstOpts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void defaultsAndFallback_data();
    void defaultsAndFallback();
    void everyElementRoundTrips();
    void unknownElementsSurviveASave();
    void keptRecords();
    void deferredSave();
    void backupBeforeWrite_data();
    void backupBeforeWrite();
    void addressBookOptions();

private:
    std::unique_ptr<xvmtest::TempConfigDir> fDir;
    // Path of the options file inside fDir. It is only a name at first; a test that needs a file
    // on disk writes it or saves to it.
    QString fFile;
};

void TstOpts::init()
{
    fDir = std::make_unique<xvmtest::TempConfigDir>();
    QVERIFY(fDir->isValid());
    fFile = fDir->filePath(TOpts::OptionsFileName);
    // Turns the dated backups off, so that only the test about them deals with archives. The
    // setting belongs to the class and not to an object, so it would otherwise carry over from one
    // test to the next.
    TViewerBackup::configure(false, QString(), fDir->path());
}

void TstOpts::cleanup()
{
    // Done before the directory object goes, so the backup settings no longer name its path.
    TViewerBackup::configure(false, QString(), QString());
    fDir.reset();
}

void TstOpts::defaultsAndFallback_data()
{
    // Empty bytes in this column or the next mean that the file is not created at all.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("backup");
    QTest::addColumn<QString>("theme");
    QTest::addColumn<int>("updateKind");
    QTest::addColumn<qint64>("updateLast");
    QTest::addColumn<int>("checkedMode");

    const QByteArray rootOnly = "<?xml version='1.0'?><options version='70910'/>";
    // Theme, update kind and checked mode differ from the defaults, so a row that expects them
    // shows that this text was really read.
    const QByteArray good = "<options><theme>light</theme><update_kind>3</update_kind><update_last>0</update_last>"
                            "<checked_mode>4</checked_mode></options>";
    // These are the defaults: no theme, update kind 1, last update 0, checked mode 0.
    QTest::newRow("missing, no backup") << QByteArray() << QByteArray() << QString() << 1 << qint64(0) << 0;
    QTest::newRow("root element only") << rootOnly << QByteArray() << QString() << 1 << qint64(0) << 0;
    // Cut off inside the theme element. The expected theme is empty, so the partial "da" must not
    // get through.
    QTest::newRow("corrupt, no backup") << QByteArray("<options><theme>da") << QByteArray() << QString() << 1
                                        << qint64(0) << 0;
    // The length is given because the data begins with a zero byte, where a plain C string would
    // end: two escaped bytes and seven letters make 9.
    QTest::newRow("corrupt, valid backup") << QByteArray("\x00\x01garbage", 9) << good << "light" << 3 << qint64(0)
                                           << 4;
    QTest::newRow("missing, valid backup") << QByteArray() << good << "light" << 3 << qint64(0) << 4;
    // The same text as in the backup rows, now as the main file; without a backup no warning is
    // announced.
    QTest::newRow("values kept unchecked") << good << QByteArray() << "light" << 3 << qint64(0) << 4;
    // Neither "x" nor "1e9" is taken as a number, so the defaults 1 and 0 are expected. "yes" is
    // not taken as a boolean either, and log_errors keeps its default of true, which the test
    // checks for all rows.
    QTest::newRow("unreadable numbers read as default")
        << QByteArray("<options><update_kind>x</update_kind><update_last>1e9</update_last><log_errors>yes</log_errors>"
                      "</options>")
        << QByteArray() << QString() << 1 << qint64(0) << 0;
}

void TstOpts::defaultsAndFallback()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, backup);
    // The guards leave the file missing in the rows with empty bytes, instead of creating one of
    // zero length.
    if (!file.isEmpty())
        QVERIFY(xvmtest::writeFileBytes(fFile, file));
    if (!backup.isEmpty())
        QVERIFY(xvmtest::writeFileBytes(fFile + ".bak", backup));
    // In the rows with a backup the main file is missing or corrupt, so load() has to warn. An
    // announced message that does not come fails the test, so this checks the warning as well as
    // hiding it.
    if (!backup.isEmpty())
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable("TOptBase: options file is missing or corrupt, restored from backup: \"" +
                                        fFile + "\""));

    TOpts opts;
    opts.fFileName = fFile;
    // Loading succeeds in all rows, even with neither a usable file nor a backup; the options then
    // hold their defaults.
    QVERIFY(opts.load());
    QTEST(opts.theme, "theme");
    // Cast to int because QTEST compares with a column of exactly that type.
    QTEST(int(opts.update_kind), "updateKind");
    QTEST(opts.update_last, "updateLast");
    QTEST(int(opts.checked_mode), "checkedMode");
    // The rest keep their defaults in every row.
    QVERIFY(opts.log_errors);
    // This option and log_errors are on by default, the other switches below are off.
    QVERIFY(opts.backup_address_book);
    QVERIFY(!opts.log_enabled);
    QVERIFY(!opts.log_store_to_disk);
    QVERIFY(!opts.notifications_disable_auto_retrieve);
    QCOMPARE(opts.terminal_font_size, 0);
    QCOMPARE(opts.terminal_user_context, 0);
    QCOMPARE(opts.host_target_windows + opts.host_target_linux + opts.host_target_mac, 0);
    QVERIFY(opts.address_book_list.fBooks.isEmpty());
    QVERIFY(opts.state_main_window.isEmpty() && opts.geometry_main_window.isEmpty());
    QVERIFY(opts.language.isEmpty() && opts.notifications.isEmpty() && opts.backup_address_book_dir.isEmpty());
    // None of the rows holds an element the options do not know, and the damaged ones must not
    // leave any behind.
    QVERIFY(opts.keptElementNames().isEmpty());
}

void TstOpts::everyElementRoundTrips()
{
    TOpts opts(fFile);
    auto* book = new TAddressBook();
    book->id = QStringLiteral("{5e2a0c1e-1111-4e4e-9b9b-000000000001}");
    book->caption = QStringLiteral("Branch offices");
    book->file_name = fDir->filePath(QStringLiteral("address_books/branches.xml"));
    book->active = true;
    opts.address_book_list.fBooks.append(book);
    // Holds a zero byte and 0xFF, which cannot stand in XML text as they are, so the data has to
    // be encoded on the way out. The length of 8 is needed because of the leading zero byte.
    opts.state_main_window = QByteArray("\x00\xff state", 8);
    opts.geometry_main_window = "geometry";
    opts.state_items_header = "header";
    opts.default_connection = "<connection/>";
    opts.last_xml_group_id = QStringLiteral("g-1");
    opts.last_address_book_id = QStringLiteral("general");
    // The values from here on differ from the defaults, so an element that was not written or not
    // read shows up as a difference.
    opts.checked_mode = 13;
    opts.skipped_ab_list = QStringLiteral("a;b");
    opts.ftp_form_geometry = "ftp";
    opts.ftp_header_left = "left";
    opts.ftp_header_right = "right";
    opts.ftp_bookmarks = "marks";
    opts.terminal_form_geometry = "term";
    opts.terminal_shell = QStringLiteral("/bin/zsh");
    opts.terminal_user_context = 2;
    opts.terminal_font_size = 14;
    opts.update_kind = 0;
    // Larger than 32 bits can hold, so a narrower type anywhere on the way would change it.
    opts.update_last = 1767225600123LL;
    opts.host_target_windows = 70900;
    opts.host_target_linux = 70901;
    opts.host_target_mac = 70902;
    opts.notifications_disable_auto_retrieve = true;
    opts.notifications = QStringLiteral("PG5vdGlmaWNhdGlvbnMvPg==");
    opts.language = QStringLiteral("pt_BR");
    opts.theme = QStringLiteral("dark");
    opts.log_enabled = true;
    // On by default, so false is the value that proves it was stored; backup_address_book below is
    // the same case.
    opts.log_errors = false;
    opts.log_store_to_disk = true;
    opts.backup_address_book = false;
    opts.backup_address_book_dir = QStringLiteral("/srv/backup dir");
    // Passing true writes the file at once, which the direct read of its bytes below relies on.
    QVERIFY(opts.save(true));

    QDomDocument doc;
    const QDomElement root = rootOf(xvmtest::readFileBytes(fFile), doc);
    QCOMPARE(root.tagName(), QStringLiteral("options"));
    QCOMPARE(root.attribute(QStringLiteral("version")), QStringLiteral("70910"));
    // Checks names, order and completeness in one comparison.
    QCOMPARE(childNames(root), kListedOrder);

    // A second object that knows only the file name, so the values compared below can only have
    // come from disk.
    TOpts back(fFile);
    QVERIFY(back.load());
    QCOMPARE(back.address_book_list.fBooks.size(), 1);
    // Compared with the book that was added above, so that object must still exist here.
    QCOMPARE(back.address_book_list.fBooks[0]->caption, book->caption);
    QCOMPARE(back.address_book_list.fBooks[0]->file_name, book->file_name);
    QCOMPARE(back.state_main_window, opts.state_main_window);
    QCOMPARE(back.geometry_main_window, opts.geometry_main_window);
    QCOMPARE(back.state_items_header, opts.state_items_header);
    QCOMPARE(back.default_connection, opts.default_connection);
    QCOMPARE(back.last_xml_group_id, opts.last_xml_group_id);
    QCOMPARE(back.last_address_book_id, opts.last_address_book_id);
    QCOMPARE(back.checked_mode, opts.checked_mode);
    QCOMPARE(back.skipped_ab_list, opts.skipped_ab_list);
    QCOMPARE(back.ftp_form_geometry, opts.ftp_form_geometry);
    QCOMPARE(back.ftp_header_left, opts.ftp_header_left);
    QCOMPARE(back.ftp_header_right, opts.ftp_header_right);
    QCOMPARE(back.ftp_bookmarks, opts.ftp_bookmarks);
    QCOMPARE(back.terminal_form_geometry, opts.terminal_form_geometry);
    QCOMPARE(back.terminal_shell, opts.terminal_shell);
    QCOMPARE(back.terminal_user_context, opts.terminal_user_context);
    QCOMPARE(back.terminal_font_size, opts.terminal_font_size);
    QCOMPARE(back.update_kind, opts.update_kind);
    QCOMPARE(back.update_last, opts.update_last);
    QCOMPARE(back.host_target_windows, opts.host_target_windows);
    QCOMPARE(back.host_target_linux, opts.host_target_linux);
    QCOMPARE(back.host_target_mac, opts.host_target_mac);
    QCOMPARE(back.notifications_disable_auto_retrieve, true);
    QCOMPARE(back.notifications, opts.notifications);
    QCOMPARE(back.language, opts.language);
    QCOMPARE(back.theme, opts.theme);
    QCOMPARE(back.log_enabled, true);
    QCOMPARE(back.log_errors, false);
    QCOMPARE(back.log_store_to_disk, true);
    QCOMPARE(back.backup_address_book, false);
    QCOMPARE(back.backup_address_book_dir, opts.backup_address_book_dir);

    // Empty strings and empty data are written as empty elements and read
    // back empty, not as the defaults.
    back.theme.clear();
    back.state_main_window.clear();
    back.log_errors = false;
    QVERIFY(back.save(true));
    QDomDocument doc2;
    // The list is unchanged, so an option with an empty value still writes its element.
    QCOMPARE(childNames(rootOf(xvmtest::readFileBytes(fFile), doc2)), kListedOrder);
    TOpts again(fFile);
    QVERIFY(again.load());
    // Read through a third object, which starts from the defaults and not from the cleared values.
    QVERIFY(again.theme.isEmpty());
    QVERIFY(again.state_main_window.isEmpty());
    // The default is true, so this false comes from the file once more.
    QVERIFY(!again.log_errors);
}

void TstOpts::unknownElementsSurviveASave()
{
    QVERIFY(xvmtest::writeFileBytes(fFile, kForeignDocument));
    // Parsed on its own, apart from the options, as the reference for the comparison after the
    // saves.
    QDomDocument original;
    const QDomElement originalRoot = rootOf(kForeignDocument, original);

    TOpts opts(fFile);
    QVERIFY(opts.load());
    QCOMPARE(opts.theme, QStringLiteral("dark"));
    QCOMPARE(opts.update_kind, 3);
    // Only the unlisted elements are named, in document order; theme and update_kind stood between
    // them and were read as options.
    QCOMPARE(opts.keptElementNames(),
             (QStringList{"future_panel", "server_connect_context", "empty_marker"}));

    // Two saves in a row, with a change in between, keep them unchanged.
    opts.theme = QStringLiteral("light");
    QVERIFY(opts.save(true));
    // The second save comes from an object that read the first one's output, so the kept elements
    // have to survive being read back and not just stay in memory.
    TOpts reread(fFile);
    QVERIFY(reread.load());
    QVERIFY(reread.save(true));

    QDomDocument saved;
    const QDomElement savedRoot = rootOf(xvmtest::readFileBytes(fFile), saved);
    const QStringList kept{"future_panel", "server_connect_context", "empty_marker"};
    // The kept elements follow after the listed ones. In the source future_panel stood before
    // theme, so their order among themselves is preserved but not their place between the options.
    QCOMPARE(childNames(savedRoot), kListedOrder + kept);
    // Compared in canonical form, since a save may change indentation and attribute order without
    // changing the content. Attributes, nested items, the comment and the escaped text all take
    // part.
    for (const QString& name : {QStringLiteral("future_panel"), QStringLiteral("server_connect_context"),
                                QStringLiteral("empty_marker")})
        QCOMPARE(canonical(savedRoot.firstChildElement(name)), canonical(originalRoot.firstChildElement(name)));
    // The change made between the saves is there, so keeping foreign elements did not bring the
    // old theme back.
    QCOMPARE(savedRoot.firstChildElement(QStringLiteral("theme")).text(), QStringLiteral("light"));

    // Loading another document forgets what the previous one kept.
    QVERIFY(xvmtest::writeFileBytes(fFile, "<options><theme>dark</theme></options>"));
    // Uses the same object on purpose: it held three kept elements before, and load() has to drop
    // them.
    QVERIFY(reread.load());
    QVERIFY(reread.keptElementNames().isEmpty());
}

void TstOpts::keptRecords()
{
    QVERIFY(xvmtest::writeFileBytes(fFile, kForeignDocument));
    TOpts opts(fFile);
    QVERIFY(opts.load());

    TSyncServerConnectContext context;
    // Fills the record from the kept element, here server_connect_context with its single server.
    // The same element can thus be carried along as plain XML or read as a typed record.
    QVERIFY(opts.readKeptRecord(context));
    QCOMPARE(context.fServers.size(), 1);
    QCOMPARE(context.fServers[0]->caption, QStringLiteral("Head office"));

    // A record the options do not hold reads nothing and keeps its values.
    TAddressBook book;
    book.caption = QStringLiteral("unchanged");
    // The document has no element for this record, so the result is false. The caption set before
    // the call shows that the record is not reset to defaults either.
    QVERIFY(!opts.readKeptRecord(book));
    QCOMPARE(book.caption, QStringLiteral("unchanged"));

    // Storing replaces the element in its place; a listed name is refused.
    context.fServers[0]->caption = QStringLiteral("Branch");
    // Only changes what the options hold in memory; the file follows with the save below.
    opts.storeKeptRecord(context);
    TAddressBookList list;
    // The list's element, address_book_list, is a listed option. Accepting it would put it into
    // the kept names as well, and the comparison below shows that it was not added.
    opts.storeKeptRecord(list);
    // server_connect_context is still second, so it was replaced where it stood and not removed
    // and added at the end.
    QCOMPARE(opts.keptElementNames(),
             (QStringList{"future_panel", "server_connect_context", "empty_marker"}));
    QVERIFY(opts.save(true));
    TOpts back(fFile);
    QVERIFY(back.load());
    TSyncServerConnectContext again;
    // Reading through a new object shows that the changed caption reached the file, and the single
    // server that the old element was not kept beside the new one.
    QVERIFY(back.readKeptRecord(again));
    QCOMPARE(again.fServers.size(), 1);
    QCOMPARE(again.fServers[0]->caption, QStringLiteral("Branch"));
}

void TstOpts::deferredSave()
{
    TOpts opts(fFile);
    QVERIFY(opts.load());
    opts.theme = QStringLiteral("dark");
    // Passing false only notes that a save is due: the call succeeds and sets the flag, but no
    // file appears.
    QVERIFY(opts.save(false));
    QVERIFY(opts.fSavePending);
    QVERIFY(!QFile::exists(fFile));
    // Passing true writes the waiting change and clears the flag. The object read back below
    // confirms that the file holds the theme set before the deferred call.
    QVERIFY(opts.save(true));
    QVERIFY(!opts.fSavePending);
    TOpts back(fFile);
    QVERIFY(back.load());
    QCOMPARE(back.theme, QStringLiteral("dark"));
}

void TstOpts::backupBeforeWrite_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("backups on") << true;
    QTest::newRow("backups off") << false;
}

void TstOpts::backupBeforeWrite()
{
    QFETCH(bool, enabled);
    // Replaces the setting made in init(); cleanup() turns it off again, also when a check in
    // between fails.
    TViewerBackup::configure(enabled, QString(), fDir->path());
    TOpts opts(fFile);
    opts.theme = QStringLiteral("first");
    QVERIFY(opts.save(true)); // nothing on disk yet: nothing to back up
    // Now the file of the first save exists and is about to be replaced, so this save is the one
    // that creates an archive.
    opts.theme = QStringLiteral("second");
    QVERIFY(opts.save(true));

    QStringList zips;
    // Searches subdirectories too, so the test does not depend on how the archives are sorted into
    // folders.
    for (QDirIterator it(fDir->path() + TViewerBackup::BackupDirName, {"*.zip"}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        zips.append(it.next());
    // Two saves give one archive with backups on, because the first found no file, and none with
    // backups off.
    QCOMPARE(zips.size(), enabled ? 1 : 0);
    if (enabled)
        QVERIFY(zips[0].endsWith(QStringLiteral("_config.zip")));
    // With or without an archive, the file itself must hold the later of the two themes.
    TOpts back(fFile);
    QVERIFY(back.load());
    QCOMPARE(back.theme, QStringLiteral("second"));
}

void TstOpts::addressBookOptions()
{
    TOpts opts(fFile);
    // The address book code sees the options through this interface. The calls go through it and
    // the checks look at the fields of the same object.
    IAddressBookOptions& options = opts;
    // Both sides are pointers to the TOptBase part, so equal addresses mean that the interface
    // returns this very object and not a copy.
    QCOMPARE(&options.optionsRecord(), static_cast<TOptBase*>(&opts));
    opts.default_connection = "<connection/>";
    // The field was set after the reference was taken, so the interface reads the current value.
    QCOMPARE(options.defaultConnection(), QByteArray("<connection/>"));
    options.setSkippedAbList(QStringLiteral("x;y"));
    // The setter changes the field itself, so the value would be part of the next save.
    QCOMPARE(opts.skipped_ab_list, QStringLiteral("x;y"));
    QCOMPARE(options.skippedAbList(), QStringLiteral("x;y"));
}

// Runs with a core application only, so the test needs no display.
QTEST_GUILESS_MAIN(TstOpts)
#include "tst_opts.moc"
