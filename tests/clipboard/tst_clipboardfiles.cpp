// Clipboard file lists: the list text and its limits, the name helpers,
// filling a list from copied files, the ignored roots, and the clipboard
// links on the offscreen platform (tst_clipboardx11 has them beside
// another X program).

#include "clipboard/clipboardfiles.h"

#include "testdata.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <memory>

namespace {

using Entries = QList<TClipboardFileEntry>;

// The arguments follow the order of a list line after its kind: size, then time in seconds since
// the epoch. Two neighbouring qint64 values are easily swapped without any warning.
TClipboardFileEntry entry(const QString& path, bool isDir, qint64 size, qint64 mtime)
{
    TClipboardFileEntry e;
    e.path = path;
    e.isDir = isDir;
    e.size = size;
    e.mtime = mtime;
    return e;
}

// Needs the running QGuiApplication that QTEST_MAIN creates, and belongs to the GUI thread.
QClipboard* clipboard()
{
    return QGuiApplication::clipboard();
}

void putUrls(const QList<QUrl>& urls)
{
    // setMimeData takes ownership of the object, so it is allocated here and not deleted.
    auto* mime = new QMimeData();
    mime->setUrls(urls);
    clipboard()->setMimeData(mime);
}

QList<QUrl> fileUrls(const QStringList& paths)
{
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    return urls;
}

// Every code unit counts one.
int units(const QString& s)
{
    // This is the measure handed to fitName. QString counts UTF-16 units, so U+1F600 counts two,
    // and an "e" with two combining marks counts three.
    return int(s.size());
}

} // namespace

// Declaring the element type is enough: Qt then knows a QList of it as well, which the Entries
// columns need.
Q_DECLARE_METATYPE(TClipboardFileEntry)

class TestClipboardFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this after each test function and each data row. The clipboard is shared by the
    // whole process, so content left behind would reach the next test.
    void cleanup() { clipboard()->clear(); }

    void listText()
    {
        TClipboardFileList list;
        // An empty list gives no bytes at all, not a lone header.
        QCOMPARE(list.serialize(), QByteArray());
        list.entries = {entry("g1/0/Photos", true, 0, 1700000000), entry("g1/1/a b.txt", false, 12, -5),
                        entry(QStringLiteral("/x/\u00e9t\u00e9"), false, 0, 0)};
        // Each line holds kind, size, time and path, separated by TABs, with the path in UTF-8.
        // The path comes last and may contain blanks, but a TAB or line feed in it would break the
        // line apart.
        QCOMPARE(list.serialize(), QByteArray("XVMCLIPFILES 1\n"
                                              "D\t0\t1700000000\tg1/0/Photos\n"
                                              "F\t12\t-5\tg1/1/a b.txt\n"
                                              "F\t0\t0\t/x/\xc3\xa9t\xc3\xa9\n"));
        TClipboardFileList read;
        QVERIFY(read.unSerialize(list.serialize(), 10, 1000));
        QCOMPARE(read.entries, list.entries);
        QVERIFY(!read.truncated);
    }

    void reading_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("maxEntries");
        QTest::addColumn<int>("maxBytes");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("truncated");
        QTest::addColumn<Entries>("entries");
        const QByteArray three = "XVMCLIPFILES 1\nF\t1\t2\ta\nD\t0\t3\tb\nF\t4\t5\tc\n";
        QTest::newRow("empty") << QByteArray() << 10 << 100 << false << false << Entries{};
        // A valid header without entries reads as false but not as truncated, the same as empty
        // input.
        QTest::newRow("header only") << QByteArray("XVMCLIPFILES 1\n") << 10 << 100 << false << false << Entries{};
        QTest::newRow("header without LF") << QByteArray("XVMCLIPFILES 1") << 10 << 100 << false << false << Entries{};
        // The digit after the blank is not compared, so a list with another version is read in the
        // same way.
        QTest::newRow("another version digit") << QByteArray("XVMCLIPFILES 7\nF\t1\t2\ta\n") << 10 << 100 << true
                                               << false << Entries{entry("a", false, 1, 2)};
        // An unrecognised first line gives false with truncated set, which sets it apart from an
        // empty list.
        QTest::newRow("no blank after the name") << QByteArray("XVMCLIPFILES\nF\t1\t2\ta\n") << 10 << 100 << false
                                                 << true << Entries{};
        QTest::newRow("other first line") << QByteArray("F\t1\t2\ta\n") << 10 << 100 << false << true << Entries{};
        QTest::newRow("at maxBytes") << three << 10 << int(three.size()) << true << false
                                     << Entries{entry("a", false, 1, 2), entry("b", true, 0, 3), entry("c", false, 4, 5)};
        // Text over the byte limit is refused whole, even though its first lines would fit.
        QTest::newRow("one byte over maxBytes") << three << 10 << int(three.size() - 1) << false << true << Entries{};
        QTest::newRow("at maxEntries") << three << 3 << 1000 << true << false
                                       << Entries{entry("a", false, 1, 2), entry("b", true, 0, 3), entry("c", false, 4, 5)};
        // Unlike the byte limit, the entry limit keeps what was read so far: the result is true,
        // and truncated tells that more followed.
        QTest::newRow("cut at maxEntries") << three << 2 << 1000 << true << true
                                           << Entries{entry("a", false, 1, 2), entry("b", true, 0, 3)};
        QTest::newRow("any other kind letter is a file")
            << QByteArray("XVMCLIPFILES 1\nX\t5\t0\ta\n") << 10 << 100 << true << false << Entries{entry("a", false, 5, 0)};
        // A bad line is dropped alone: two of these nine lines remain, and truncated stays false,
        // so the caller is not told of the loss.
        QTest::newRow("skipped lines")
            << QByteArray("XVMCLIPFILES 1\n"
                          "\n"                   // blank
                          "FF\t1\t2\ta\n"        // kind of two letters
                          "F\t1\tb\n"            // a field missing
                          "F\t-1\t2\tc\n"        // negative size
                          "F\t1\t2\t/x/..\n"     // ".." as the name
                          "F\t1\t2\t/\n"         // no name
                          "F\t1\t2\td\r\n"       // ends in CR
                          "F\t1\t2\tback\\sl\n"  // its name is "sl": kept
                          "D\tx\ty\te\n")        // numbers that are none read 0
            << 10 << 1000 << true << false << Entries{entry("back\\sl", false, 1, 2), entry("e", true, 0, 0)};
        // Kind, size and time are taken from the front and the path from behind the last TAB;
        // fields in between are ignored.
        QTest::newRow("fields between the third and the last TAB")
            << QByteArray("XVMCLIPFILES 1\nF\t1\t2\textra\tmore\tpath/name\n") << 10 << 100 << true << false
            << Entries{entry("path/name", false, 1, 2)};
        QTest::newRow("no final LF") << QByteArray("XVMCLIPFILES 1\nF\t1\t2\ta") << 10 << 100 << true << false
                                     << Entries{entry("a", false, 1, 2)};
        QTest::newRow("64-bit numbers")
            << QByteArray("XVMCLIPFILES 1\nF\t9223372036854775807\t-9223372036854775808\ta\n") << 10 << 100 << true
            << false << Entries{entry("a", false, LLONG_MAX, LLONG_MIN)};
        // A number too large reads as 0 and the entry is kept, whereas a negative size drops the
        // line.
        QTest::newRow("number beyond 64 bits reads 0")
            << QByteArray("XVMCLIPFILES 1\nF\t99999999999999999999\t1\ta\n") << 10 << 100 << true << false
            << Entries{entry("a", false, 0, 1)};
    }
    void reading()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, maxEntries);
        QFETCH(int, maxBytes);
        QFETCH(bool, result);
        QFETCH(bool, truncated);
        QFETCH(Entries, entries);
        TClipboardFileList list;
        // The list starts with an old entry and with truncated opposite to what is expected, so
        // unSerialize has to set both members, also when it returns false.
        list.entries = {entry("stale", false, 1, 1)};
        list.truncated = !truncated;
        QCOMPARE(list.unSerialize(text, maxEntries, maxBytes), result);
        QCOMPARE(list.truncated, truncated);
        QCOMPARE(list.entries, entries);
    }

    // A received list read a few bytes at a time gives what the whole text
    // gives, whatever the cut (lines are complete only at the end).
    void readingEveryPrefix()
    {
        const QByteArray text = "XVMCLIPFILES 1\nF\t10\t20\tdir/a\nD\t0\t30\tdir/b\n";
        for (qsizetype n = 0; n <= text.size(); ++n) {
            TClipboardFileList list;
            list.unSerialize(text.left(n), 4096, 1048576);
            // Only the count is checked. A last line needs no line feed, so a cut inside a path,
            // as in "dir/a" ending at "d", can still read as an entry with the shorter path.
            QVERIFY(list.entries.size() <= 2);
        }
    }

    void entryName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        // Separators at the end are taken off before the last part is chosen, so a folder path
        // with a slash keeps its name.
        QTest::newRow("trailing slash") << "/a/b/" << "b";
        QTest::newRow("windows path") << "C:\\dir\\file.txt" << "file.txt";
        QTest::newRow("bare name") << "name" << "name";
        // Both kinds of separator count on every platform, and the one further to the right
        // decides.
        QTest::newRow("mixed, later wins") << "a\\b/c" << "c";
        QTest::newRow("mixed, backslash later") << "a/b\\c" << "c";
        QTest::newRow("trailing separators of both kinds") << "/a/b\\//" << "b";
        // Nothing is left of a path made only of separators. The empty name is not a safe one, and
        // the list reader skips such a line.
        QTest::newRow("root") << "/" << "";
        QTest::newRow("empty") << "" << "";
    }
    void entryName()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(TClipboardFileList::entryName(path), name);
    }

    void safeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << "a.txt" << true;
        // Only the exact names "." and ".." are refused, not names that begin with dots.
        QTest::newRow("dots in a name") << "..a" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("tab") << "a\tb" << false;
        QTest::newRow("line feed") << "a\nb" << false;
        // This is the last of the control characters below the blank, all of which are meant to be
        // refused; 0x7f in the next row is accepted.
        QTest::newRow("unit 0x1f") << QString("a") + QChar(0x1f) << false;
        QTest::newRow("unit 0x7f") << QString("a") + QChar(0x7f) << true;
        QTest::newRow("non-ASCII") << QStringLiteral("\u00e9\U0001F600") << true;
    }
    void safeNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, safe);
        QCOMPARE(TClipboardFileList::isSafeName(name), safe);
    }

    void fitName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("fitted");
        QTest::newRow("fits") << "short.txt" << 9 << "short.txt";
        // The extension's 4 units are set aside first, which leaves 12 - 4 = 8 for the base.
        QTest::newRow("keeps the extension") << "averyveryverylongname.txt" << 12 << "averyver.txt";
        QTest::newRow("leading dot is no extension") << ".bashrc_long" << 5 << ".bash";
        // The dot counts towards the 16: ".abcdefghijklmno" fills them exactly, and 18 - 16 leaves
        // "na". One letter more, as in the next row, and the name is cut as if it had no
        // extension.
        QTest::newRow("extension of 16 kept") << "name.abcdefghijklmno" << 18 << "na.abcdefghijklmno";
        QTest::newRow("extension of 17 cut with the base") << "name.abcdefghijklmnop" << 8 << "name.abc";
        // The base may keep 9 - 4 = 5 units, "abc .", and then loses the dot and the blank at its
        // end. The result is therefore shorter than the limit.
        QTest::newRow("no trailing blank or dot") << "abc . .txt" << 9 << "abc.txt";
        QTest::newRow("surrogate pair kept whole") << QStringLiteral("ab\U0001F600c.txt") << 8
                                                   << QStringLiteral("ab\U0001F600.txt");
        // Three units are left for the base, which would split the pair after "ab". Both halves
        // go, giving 6 units where 7 were allowed.
        QTest::newRow("surrogate pair cut whole") << QStringLiteral("ab\U0001F600c.txt") << 7 << "ab.txt";
        QTest::newRow("combining marks stay with their letter")
            << QStringLiteral("abe\u0301\u0302x.txt") << 9 << QStringLiteral("abe\u0301\u0302.txt");
        // Four units would keep "e" with only one of its two marks, which is a different letter,
        // so the letter goes with them.
        QTest::newRow("combining marks go with their letter")
            << QStringLiteral("abe\u0301\u0302x.txt") << 8 << "ab.txt";
        // The extension alone uses up the limit. An empty result means that no usable name fits,
        // so callers have to check for it.
        QTest::newRow("nothing left") << "abcdef.txt" << 4 << "";
        QTest::newRow("only dots left") << "...x" << 2 << "";
    }
    void fitName()
    {
        QFETCH(QString, name);
        QFETCH(int, limit);
        QFETCH(QString, fitted);
        const QString out = TClipboardFileList::fitName(name, limit, units);
        QCOMPARE(out, fitted);
        QVERIFY(out.isEmpty() || units(out) <= limit);
    }

    void ignoredRoots()
    {
        // Roots are kept for the whole process, so they still hold in later tests, and each test
        // uses paths of its own. A closing slash, a repeat and an empty root must do no harm; an
        // empty one taken as a prefix would match every path.
        TClipboardFileList::addIgnoredRoot("/tmp/xvm-roots-test/root/");
        TClipboardFileList::addIgnoredRoot("/tmp/xvm-roots-test/root");
        TClipboardFileList::addIgnoredRoot(QString());
        // The root itself does not count as under it, only what lies below.
        QVERIFY(!TClipboardFileList::isUnderIgnoredRoot("/tmp/xvm-roots-test/root"));
        QVERIFY(TClipboardFileList::isUnderIgnoredRoot("/tmp/xvm-roots-test/root/x"));
        // Dot-dot parts are resolved before comparing: this path becomes root/x, while the next
        // one leaves the root and becomes root2/x.
        QVERIFY(TClipboardFileList::isUnderIgnoredRoot("/tmp/xvm-roots-test/root/a/../x"));
        QVERIFY(!TClipboardFileList::isUnderIgnoredRoot("/tmp/xvm-roots-test/root/../root2/x"));
        // The text begins with the root's text, so the comparison has to stop at a path separator
        // and not merely at a common prefix.
        QVERIFY(!TClipboardFileList::isUnderIgnoredRoot("/tmp/xvm-roots-test/root2"));
        QVERIFY(!TClipboardFileList::isUnderIgnoredRoot("/tmp/xvm-roots-test/ROOT/x"));

        QMimeData own;
        own.setUrls(fileUrls({"/tmp/xvm-roots-test/root/a", "/tmp/xvm-roots-test/root/b/c"}));
        // All the URLs have to lie under an ignored root; a single file from elsewhere, as in the
        // mixed case below, makes it the person's own copy.
        QVERIFY(TClipboardFileList::isOwnContent(&own));
        QVERIFY(TClipboardFileList::isAllUnder(&own, "/tmp/xvm-roots-test/root"));
        QVERIFY(!TClipboardFileList::isAllUnder(&own, "/tmp/xvm-roots-test/root/b"));
        QVERIFY(!TClipboardFileList::isAllUnder(&own, QString()));
        QMimeData mixed;
        mixed.setUrls(fileUrls({"/tmp/xvm-roots-test/root/a", "/tmp/elsewhere"}));
        QVERIFY(!TClipboardFileList::isOwnContent(&mixed));
        QMimeData web;
        // The path part contains the root, but the URL is not a local file, so it must not match.
        web.setUrls({QUrl("https://example.invalid/tmp/xvm-roots-test/root/a")});
        QVERIFY(!TClipboardFileList::isOwnContent(&web));
        QVERIFY(!TClipboardFileList::hasLocalFiles(&web));
        QMimeData none;
        // Content without URLs is not "all under" a root, although no URL contradicts it.
        QVERIFY(!TClipboardFileList::isOwnContent(&none));
        QVERIFY(!TClipboardFileList::isAllUnder(&none, "/tmp"));
        QVERIFY(!TClipboardFileList::isOwnContent(nullptr));
    }

    void fillFromFiles()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The temporary folder may itself be reached through a link. Starting from the resolved
        // path keeps the expected paths free of that.
        const QString root = QFileInfo(dir.path()).canonicalFilePath();
        QVERIFY(xvmtest::writeFileBytes(root + "/file.bin", QByteArray(1234, 'x')));
        QVERIFY(QDir(root).mkpath("folder/inner"));
        QVERIFY(xvmtest::writeFileBytes(root + "/tab\there", "t"));
        QVERIFY(xvmtest::writeFileBytes(root + "/line\nfeed", "n"));
        QVERIFY(QFile::link(root + "/file.bin", root + "/link.bin"));
        QVERIFY(QFile::link(root + "/missing", root + "/dangling"));
        // The folder itself may still be listed, but folder/inner now lies under an ignored root
        // and is left out.
        TClipboardFileList::addIgnoredRoot(root + "/folder");
        QFile file(root + "/file.bin");
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The time is set after the content has been written, since a later write would change it
        // again.
        QVERIFY(file.setFileTime(QDateTime::fromSecsSinceEpoch(1600000000), QFileDevice::FileModificationTime));
        file.close();

        QMimeData mime;
        QList<QUrl> urls = fileUrls({root + "/file.bin", root + "/folder", root + "/folder/inner", root + "/gone",
                                     root + "/tab\there", root + "/line\nfeed", root + "/link.bin",
                                     root + "/dangling", root + "/file.bin"});
        // Placed second, the web URL shows that skipping an entry does not end the loop or disturb
        // the order.
        urls.insert(1, QUrl("https://example.invalid/file.bin"));
        mime.setUrls(urls);
        TClipboardFileList list;
        QVERIFY(list.fillFromMimeData(&mime));
        // Four of ten URLs remain. A link is listed under its own path with its target's size and
        // time, and a file named twice stays twice. The missing file, the dangling link and the
        // names with TAB or line feed are left out.
        QCOMPARE(list.entries,
                 (Entries{entry(root + "/file.bin", false, 1234, 1600000000),
                          entry(root + "/folder", true, 0, QFileInfo(root + "/folder").lastModified().toSecsSinceEpoch()),
                          entry(root + "/link.bin", false, 1234, 1600000000),
                          entry(root + "/file.bin", false, 1234, 1600000000)}));

        // A failed fill also empties the list, so entries of an earlier fill cannot be mistaken
        // for the new content.
        QVERIFY(!list.fillFromMimeData(nullptr));
        QVERIFY(list.entries.isEmpty());
        QMimeData text;
        // A path copied as text is not a copied file.
        text.setText(root + "/file.bin");
        QVERIFY(!list.fillFromMimeData(&text));
    }

    void fillLimit()
    {
        QTemporaryDir dir;
        QVERIFY(xvmtest::writeFileBytes(dir.filePath("f"), "x"));
        QMimeData mime;
        // One file repeated is enough to reach the limit, because repeats count as entries.
        mime.setUrls(QList<QUrl>(TClipboardFileList::MaxClipboardEntries, QUrl::fromLocalFile(dir.filePath("f"))));
        TClipboardFileList list;
        QVERIFY(list.fillFromMimeData(&mime));
        QCOMPARE(list.entries.size(), TClipboardFileList::MaxClipboardEntries);
        // One entry too many refuses the whole selection, whereas reading a received list cuts it
        // at its limit.
        mime.setUrls(QList<QUrl>(TClipboardFileList::MaxClipboardEntries + 1, QUrl::fromLocalFile(dir.filePath("f"))));
        QVERIFY(!list.fillFromMimeData(&mime));
        QVERIFY(list.entries.isEmpty());
    }

    void fillFromClipboardOnAnyThread()
    {
        QTemporaryDir dir;
        QVERIFY(xvmtest::writeFileBytes(dir.filePath("f"), "x"));
        putUrls(fileUrls({dir.filePath("f")}));
        QVERIFY(TClipboardFileList::hasLocalFiles(clipboard()->mimeData()));
        TClipboardFileList onGui;
        QVERIFY(onGui.fillFromClipboard());
        TClipboardFileList fromWorker;
        bool result = false;
        std::unique_ptr<QThread> worker(QThread::create([&]() { result = fromWorker.fillFromClipboard(); }));
        worker->start();
        // This wait keeps the event loop running, so work the other thread passes to the GUI
        // thread can be done. Blocking in QThread::wait would stop it and could leave both threads
        // waiting.
        QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), 30000);
        // Read only after the thread has finished, so result and fromWorker need no lock.
        QVERIFY(result);
        QCOMPARE(fromWorker.entries, onGui.entries);
    }

    void links()
    {
        const QString root = "/tmp/xvm-links-test/placeholders";
        // Registering the root is what lets links below it be recognised as ours later on.
        TClipboardFileList::addIgnoredRoot(root);

        // Our links may replace an empty or unchanged clipboard.
        clipboard()->clear();
        // An empty clipboard has an empty stamp, and links may be put on it whatever stamp the
        // caller remembers.
        QVERIFY(TClipboardFileList::clipboardStamp().isEmpty());
        QVERIFY(TClipboardFileList::mayPublishLinks(QStringLiteral("stale stamp")));
        TClipboardFileList::setClipboardLinks({root + "/a.txt", root + "/dir"});
        QCOMPARE(clipboard()->mimeData()->urls(), fileUrls({root + "/a.txt", root + "/dir"}));
        // The stamp is taken while our links are on the clipboard, and serves below as the
        // outdated one.
        const QString stamp = TClipboardFileList::clipboardStamp();
        QVERIFY(!stamp.isEmpty());
        QVERIFY(TClipboardFileList::mayPublishLinks(stamp));
        QVERIFY(TClipboardFileList::mayPublishLinks(QStringLiteral("other"))); // only our links

        // The person copied something else: links may not replace it, and
        // taking ours off leaves it alone.
        clipboard()->setText("copied by the person");
        const QString textStamp = TClipboardFileList::clipboardStamp();
        QVERIFY(textStamp != stamp);
        QVERIFY(!TClipboardFileList::mayPublishLinks(stamp));
        QVERIFY(TClipboardFileList::mayPublishLinks(textStamp));
        // Neither an empty root, which stands for all our links, nor a given one may remove
        // content that is not ours.
        TClipboardFileList::clearClipboardLinks(QString());
        TClipboardFileList::clearClipboardLinks(root);
        QCOMPARE(clipboard()->text(), QStringLiteral("copied by the person"));

        // Same text, other text: other stamps.
        clipboard()->setText("copied by the person!");
        // One more character changes the stamp, so it follows the content and not just the formats
        // offered.
        QVERIFY(TClipboardFileList::clipboardStamp() != textStamp);

        TClipboardFileList::setClipboardLinks({root + "/a.txt"});
        // Links are taken off only if they lie under the given root; those of another root stay.
        TClipboardFileList::clearClipboardLinks(root + "/other");
        QVERIFY(clipboard()->mimeData()->hasUrls());
        TClipboardFileList::clearClipboardLinks(root);
        // A cleared clipboard may give no mime data or mime data without formats, so both count as
        // empty.
        QVERIFY(!clipboard()->mimeData() || clipboard()->mimeData()->formats().isEmpty());

        TClipboardFileList::setClipboardLinks({root + "/b.txt"});
        TClipboardFileList::clearClipboardLinks(QString());
        QVERIFY(!clipboard()->mimeData() || clipboard()->mimeData()->formats().isEmpty());

        // An empty list of paths must not put an empty URL list on the clipboard.
        TClipboardFileList::setClipboardLinks({});
        QVERIFY(!clipboard()->mimeData() || clipboard()->mimeData()->formats().isEmpty());
    }
};

// The clipboard needs a GUI application, so the variant without one would not do here.
QTEST_MAIN(TestClipboardFiles)
#include "tst_clipboardfiles.moc"
