// The system clipboard on a real X server (an Xvfb of the test's own) with
// xclip as the other program: what another program copies is read (text,
// HTML, images, files), what the viewer puts there another program sees,
// the echo test, the placeholder links beside another program, and files
// copied on a Host made pasteable: another program sees the links of a
// complete set only, and copies the Host's bytes.

#include "clipboard/clipboarddata.h"
#include "clipboard/clipboardfiles.h"
#include "clipboard/clipboardfilesreceiver.h"
#include "clipboard/clipboardfilessource.h"
#include "clipboard/clipboardhtml.h"
#include "clipboard/clipboardmanager.h"
#include "clipboard/clipboardplaceholders.h"

#include "core/commonutils.h"
#include "core/version.h"

#include "clipboardtestdata.h"
#include "memoryremotefiles.h"
#include "testdata.h"
#include "xclipprocess.h"
#include "xvfbserver.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>
#include <QMimeData>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <memory>

namespace {

using namespace clipboardtest;
using xvmtest::uriListPaths;

QClipboard* clipboard()
{
    return QGuiApplication::clipboard();
}

QByteArray hostBytes(int size, char seed)
{
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 37 + seed) % 256);
    return b;
}

QByteArray itemData(const TClipboardDataXml& record, const QString& format)
{
    for (const TClipboardDataItemXml* item : record.dataItems())
        if (item->format == format)
            return item->data;
    return {};
}

} // namespace

class TestClipboardX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty(),
                 "xclip is not installed (scripts/setup installs it)");
    }

    void cleanup()
    {
        fXClip.stopOwners();
        clipboard()->clear(QClipboard::Clipboard);
    }

    void readsTextOfAnotherProgram()
    {
        const QString text = QStringLiteral("copied in xclip: gr\u00fc\u00dfe \U0001F600");
        QVERIFY(fXClip.offer("UTF8_STRING", text.toUtf8()));
        QTRY_COMPARE_WITH_TIMEOUT(clipboard()->text(), text, 20000);
        TClipboardDataXml record;
        QVERIFY(TClipboardManager::getClipboardContent(record, nullptr));
        QCOMPARE(formatsOf(record), QStringList{"text"});
        QCOMPARE(TClipboardManager::textOf(record), text);
    }

    // HTML of another program, in the form each kind of Host gets.
    void readsHtmlOfAnotherProgram_data()
    {
        QTest::addColumn<int>("version"); // -1: no peer record
        QTest::addColumn<int>("framework");
        QTest::addColumn<bool>("cfHtml");
        QTest::newRow("no peer") << -1 << 0 << false;
        QTest::newRow("peer of our framework") << 70910 << 2 << false;
        QTest::newRow("peer of unknown version") << 0 << 1 << false;
        QTest::newRow("peer of another framework") << 70910 << 1 << true;
    }
    void readsHtmlOfAnotherProgram()
    {
        QFETCH(int, version);
        QFETCH(int, framework);
        QFETCH(bool, cfHtml);
        const QByteArray html = "<html><body><p>caf\xc3\xa9 <b>bold</b></p></body></html>";
        QVERIFY(fXClip.offer("text/html", html));
        QTRY_VERIFY_WITH_TIMEOUT(clipboard()->mimeData() && clipboard()->mimeData()->hasHtml(), 20000);
        auto peer = std::make_unique<TVersion>();
        peer->version = version;
        peer->fOsInfo->framework = framework;
        TClipboardDataXml record;
        QVERIFY(TClipboardManager::getClipboardContent(record, version < 0 ? nullptr : peer.get()));
        QVERIFY(formatsOf(record).contains("html"));
        const QByteArray item = itemData(record, "html");
        QCOMPARE(item, cfHtml ? TClipboardHtml::toCfHtml(html) : html);
    }

    void readsImageOfAnotherProgram()
    {
        const QImage image = pattern(24, 16);
        QVERIFY(fXClip.offer("image/png", encoded(image, "PNG")));
        QTRY_VERIFY_WITH_TIMEOUT(clipboard()->mimeData() && clipboard()->mimeData()->hasImage(), 20000);
        TClipboardDataXml record;
        QVERIFY(TClipboardManager::getClipboardContent(record, nullptr));
        QCOMPARE(formatsOf(record), QStringList{"bitmap"});
        const QByteArray bmp = itemData(record, "bitmap");
        QVERIFY(bmp.startsWith("BM"));
        QCOMPARE(QImage::fromData(bmp, "BMP").convertToFormat(QImage::Format_RGB32), image);
    }

    void anotherProgramSeesWhatIsSet()
    {
        const QImage image = pattern(9, 7);
        TClipboardDataXml record;
        addItem(record, "text", TCommonUtils::stringToUtf16ByteArray(QStringLiteral("from the Host \u00e9")));
        addItem(record, "html", TClipboardHtml::toCfHtml("<html><body><i>it</i></body></html>"));
        addItem(record, "bitmap", encoded(image, "BMP"));
        QVERIFY(TClipboardManager::setClipboardContent(record));

        QByteArray out;
        QVERIFY(fXClip.read("UTF8_STRING", out));
        QCOMPARE(QString::fromUtf8(out), QStringLiteral("from the Host \u00e9"));
        QVERIFY(fXClip.read("text/html", out));
        QCOMPARE(out, QByteArray("<html><body><!--StartFragment--><i>it</i><!--EndFragment--></body></html>"));
        QVERIFY2(fXClip.targets().contains("image/png"), qPrintable(fXClip.targets().join(' ')));
        QVERIFY(fXClip.read("image/png", out));
        QCOMPARE(QImage::fromData(out, "PNG").convertToFormat(QImage::Format_RGB32), image);
    }

    // Text from the Host that the clipboard already holds is not put there
    // again, so no change notice follows and nothing goes back.
    void echoGuard()
    {
        QVERIFY(fXClip.offer("UTF8_STRING", "same text"));
        QTRY_COMPARE_WITH_TIMEOUT(clipboard()->text(), QStringLiteral("same text"), 20000);
        TClipboardDataXml same;
        addItem(same, "text", TCommonUtils::stringToUtf16ByteArray(QStringLiteral("same text")));
        QVERIFY(TClipboardManager::sameTextAsClipboard(same));
        TClipboardDataXml other;
        addItem(other, "text", TCommonUtils::stringToUtf16ByteArray(QStringLiteral("same text!")));
        QVERIFY(!TClipboardManager::sameTextAsClipboard(other));

        // Put there, the other text is what xclip reads back.
        QVERIFY(TClipboardManager::setClipboardContent(other));
        QByteArray out;
        QVERIFY(fXClip.read("UTF8_STRING", out));
        QCOMPARE(out, QByteArray("same text!"));
        QVERIFY(TClipboardManager::sameTextAsClipboard(other));
    }

    // Files copied in another program (as a file manager does: a URI
    // list) are found from the GUI thread and from a worker, and offered.
    void filesOfAnotherProgram()
    {
        QTemporaryDir dir;
        const QString base = QFileInfo(dir.path()).canonicalFilePath();
        QVERIFY(xvmtest::writeFileBytes(base + "/a b.txt", "12345"));
        QVERIFY(QDir(base).mkpath("folder"));
        const QByteArray uris = QUrl::fromLocalFile(base + "/a b.txt").toEncoded() + "\r\n" +
                                QUrl::fromLocalFile(base + "/folder").toEncoded() + "\r\n";
        QVERIFY(fXClip.offer("text/uri-list", uris));
        QVERIFY(TClipboardFileList::hasLocalFiles(clipboard()->mimeData()));
        TClipboardFileList onGui;
        QVERIFY(onGui.fillFromClipboard());
        QCOMPARE(onGui.entries.size(), 2);
        QCOMPARE(onGui.entries[0].path, base + "/a b.txt");
        QCOMPARE(onGui.entries[0].size, 5);
        QCOMPARE(onGui.entries[1].path, base + "/folder");
        QVERIFY(onGui.entries[1].isDir);
        TClipboardFileList fromWorker;
        std::unique_ptr<QThread> worker(QThread::create([&]() { fromWorker.fillFromClipboard(); }));
        worker->start();
        QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), 30000);
        QCOMPARE(fromWorker.entries, onGui.entries);

        QByteArray text;
        int id = 0;
        QVERIFY(TClipboardFilesSource::buildAnnounce(text, id));
        TClipboardFileList offer;
        QVERIFY(offer.unSerialize(text, 4096, 1048576));
        QCOMPARE(offer.entries[0].path, QStringLiteral("g%1/0/a b.txt").arg(id));
        QCOMPARE(offer.entries[1].path, QStringLiteral("g%1/1/folder").arg(id));
    }

    // Placeholder links: another program sees them; they never replace what
    // the person copied since, and taking them off leaves that alone.
    void linksBesideAnotherProgram()
    {
        const QString root = QStringLiteral("/tmp/xvm-x11-placeholders");
        TClipboardFileList::addIgnoredRoot(root);
        QVERIFY(TClipboardFileList::mayPublishLinks(TClipboardFileList::clipboardStamp()));
        TClipboardFileList::setClipboardLinks({root + "/a.txt", root + "/b c"});
        QByteArray out;
        QVERIFY(fXClip.read("text/uri-list", out));
        QList<QUrl> urls;
        for (const QByteArray& line : out.split('\n')) {
            if (!line.trimmed().isEmpty())
                urls.append(QUrl::fromEncoded(line.trimmed()));
        }
        QCOMPARE(urls, (QList<QUrl>{QUrl::fromLocalFile(root + "/a.txt"), QUrl::fromLocalFile(root + "/b c")}));
        const QString stamp = TClipboardFileList::clipboardStamp();
        QVERIFY(TClipboardFileList::mayPublishLinks(stamp));

        // The person copies text in another program.
        QVERIFY(fXClip.offer("UTF8_STRING", "copied elsewhere"));
        QVERIFY(!TClipboardFileList::mayPublishLinks(stamp));
        const QString textStamp = TClipboardFileList::clipboardStamp();
        QVERIFY(TClipboardFileList::mayPublishLinks(textStamp));
        TClipboardFileList::clearClipboardLinks(root);
        TClipboardFileList::clearClipboardLinks(QString());
        QVERIFY(fXClip.read("UTF8_STRING", out));
        QCOMPARE(out, QByteArray("copied elsewhere"));

        // Another program holds only our own links (copied from the
        // placeholder folder): they may be replaced, and are taken off.
        QVERIFY(fXClip.offer("text/uri-list", QUrl::fromLocalFile(root + "/a.txt").toEncoded() + "\r\n"));
        QVERIFY(TClipboardFileList::isOwnContent(clipboard()->mimeData()));
        QVERIFY(TClipboardFileList::mayPublishLinks(QStringLiteral("an older stamp")));
        TClipboardFileList::clearClipboardLinks(QString());
        QVERIFY(!fXClip.read("text/uri-list", out));
    }


    // Files copied on a Host: the links appear only once every file is
    // there, and a program that copies them (cp, as a file manager's paste)
    // gets the Host's bytes. A list whose files do not all arrive never
    // shows its links, and takes the older set's links off.
    void filesOfTheHost()
    {
        QTemporaryDir cache;
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
        TClipboardFilesReceiver::configure(QStringLiteral("x11-test"), {});
        auto host = std::make_shared<xvmtest::MemoryRemoteFiles>();
        const QMap<QString, QByteArray> files{{"/H/report.bin", hostBytes(700000, 1)},
                                              {"/H/gr\u00fc\u00dfe 1.txt", "hello"},
                                              {"/H/docs/x.txt", hostBytes(131073, 2)},
                                              {"/H/docs/sub/empty", QByteArray()},
                                              {"/H/later.txt", "later"}};
        host->setFolder("/H/docs", 1500000000);
        host->setFolder("/H/docs/sub");
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            host->setFile(it.key(), it.value(), 1500000000);
        auto receiver = std::make_unique<TClipboardFilesReceiver>(host);
        TClipboardFileList list;
        for (const char* path : {"/H/report.bin", "/H/gr\u00fc\u00dfe 1.txt", "/H/docs"})
            list.entries.append(host->entry(QString::fromUtf8(path)));

        // While a file is still being read, another program sees no links.
        host->holdReads = true;
        receiver->apply(list);
        QTRY_COMPARE(host->readsWaiting.load(), 1);
        QByteArray out;
        QVERIFY(!fXClip.read("text/uri-list", out));
        host->release();
        QTRY_VERIFY_WITH_TIMEOUT(fXClip.read("text/uri-list", out) && !out.isEmpty(), 30000);
        const QStringList links = uriListPaths(out);
        QCOMPARE(links.size(), 3);

        xvmtest::CpPaste pasted;
        QVERIFY(pasted.run(links));
        QCOMPARE(pasted.file("report.bin"), files["/H/report.bin"]);
        QCOMPARE(pasted.file("gr\u00fc\u00dfe 1.txt"), QByteArray("hello"));
        QCOMPARE(pasted.file("docs/x.txt"), files["/H/docs/x.txt"]);
        QCOMPARE(pasted.file("docs/sub/empty"), QByteArray());

        // A newer list whose file fails: its links never show; the older
        // links are taken off.
        host->holdReads = true;
        TClipboardFileList failing;
        failing.entries.append(host->entry("/H/later.txt"));
        receiver->apply(failing);
        QTRY_COMPARE(host->readsWaiting.load(), 1);
        QVERIFY(fXClip.read("text/uri-list", out));
        QCOMPARE(uriListPaths(out), links);
        host->failReads = true;
        host->release();
        QTRY_VERIFY_WITH_TIMEOUT(!fXClip.read("text/uri-list", out), 30000);
        receiver.reset();
        TClipboardPlaceholders::instance().shutdown();
    }

private:
    xvmtest::XClip fXClip;
};

XVM_TEST_MAIN_UNDER_XVFB(TestClipboardX11)
#include "tst_clipboardx11.moc"
