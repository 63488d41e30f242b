// The system clipboard on a real X server (an Xvfb of the test's own) with
// xclip as the other program: what another program copies is read, what
// the viewer puts there another program sees, and the echo test.

#include "clipboard/clipboarddata.h"
#include "clipboard/clipboardhtml.h"
#include "clipboard/clipboardmanager.h"

#include "core/commonutils.h"
#include "core/version.h"

#include "clipboardtestdata.h"
#include "xclipprocess.h"
#include "xvfbserver.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {

using namespace clipboardtest;

QClipboard* clipboard()
{
    return QGuiApplication::clipboard();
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

private:
    xvmtest::XClip fXClip;
};

XVM_TEST_MAIN_UNDER_XVFB(TestClipboardX11)
#include "tst_clipboardx11.moc"
