// The system clipboard as the remote-screen window uses it, on Qt's
// offscreen platform (a clipboard inside this process): reading content for
// a Host of each kind, putting received content on it, the echo test, the
// hand-over from worker threads, and received images bounded by the image
// reader's allocation limit.

#include "clipboard/clipboarddata.h"
#include "clipboard/clipboardhtml.h"
#include "clipboard/clipboardlimits.h"
#include "clipboard/clipboardmanager.h"

#include "core/commonutils.h"
#include "core/version.h"

#include "clipboardtestdata.h"
#include "warningcapture.h"

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMimeData>
#include <QMutex>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <atomic>
#include <memory>

namespace {

using namespace clipboardtest;

using Items = QList<QPair<QString, QByteArray>>;

// Fetched anew on each use; the object belongs to QGuiApplication, so this can only be called
// while the application made by the test main exists.
QClipboard* clipboard()
{
    return QGuiApplication::clipboard();
}

// A BMP header of a 24-bit picture of width x height pixels with no pixels.
QByteArray bmpHeader(qint32 width, qint32 height)
{
    // 54 bytes are the 14-byte file header followed by the 40-byte info header. All bytes start as
    // zero, so the fields not set below, such as compression, read as 0.
    QByteArray b(54, '\0');
    b[0] = 'B';
    b[1] = 'M';
    // The file size and the offset of the pixels are both 54, which agrees with a file that ends
    // right after its headers. Offsets 2, 10, 18 and 22 are not aligned for a qint32, so the
    // values are stored through qToLittleEndian and not through a cast pointer.
    qToLittleEndian<qint32>(54, b.data() + 2);
    qToLittleEndian<qint32>(54, b.data() + 10);
    qToLittleEndian<qint32>(40, b.data() + 14);
    qToLittleEndian<qint32>(width, b.data() + 18);
    qToLittleEndian<qint32>(height, b.data() + 22);
    // Planes and bits per pixel are 16-bit little-endian fields. Both values fit in the low byte,
    // and the high byte stays zero.
    b[26] = 1;
    b[28] = 24;
    return b;
}

QByteArray utf16(const QString& text)
{
    return TCommonUtils::stringToUtf16ByteArray(text);
}

// Copies format and bytes in the order of the record. dataItems() hands out pointers, so two
// records with equal content can only be compared by value through such a list.
Items itemsOf(const TClipboardDataXml& record)
{
    Items out;
    for (const TClipboardDataItemXml* item : record.dataItems())
        out.append({item->format, item->data});
    return out;
}

// Content put on the clipboard as another program would.
struct Content
{
    // Text and HTML carry a flag of their own because an empty string is a case to test: "present
    // but empty" differs from "absent". The image needs none, as a null QImage means absent. Rows
    // fill this struct by position, so the order of the fields matters.
    bool hasText = false;
    QString text;
    bool hasHtml = false;
    QString html;
    QImage image;
};

void putOnClipboard(const Content& content)
{
    // Created without a parent and not deleted here: setMimeData hands the object over to the
    // clipboard.
    auto* mime = new QMimeData();
    if (content.hasText)
        mime->setText(content.text);
    if (content.hasHtml)
        mime->setHtml(content.html);
    if (!content.image.isNull())
        mime->setImageData(content.image);
    clipboard()->setMimeData(mime, QClipboard::Clipboard);
}

// Sets just the two fields that the tests vary. fOsInfo is written through at once, so this relies
// on a new TVersion already having it.
std::unique_ptr<TVersion> peer(qint32 version, qint32 framework)
{
    auto record = std::make_unique<TVersion>();
    record->version = version;
    record->fOsInfo->framework = framework;
    return record;
}

} // namespace

// Lets a Content be stored in a QVariant, which is how test columns keep their values. The macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(Content)

class TestClipboardManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each data row, also after a failed one. The limits and the clipboard are shared
    // by the whole process, so a bound lowered by one test or content left by it would otherwise
    // reach the next.
    void cleanup()
    {
        TClipboardLimits::reset();
        clipboard()->clear(QClipboard::Clipboard);
    }

    void reading_data()
    {
        QTest::addColumn<Content>("content");
        QTest::addColumn<QStringList>("formats");
        const QImage image = pattern(5, 4);
        QTest::newRow("text") << Content{true, "abc", false, {}, {}} << QStringList{"text"};
        QTest::newRow("text and HTML") << Content{true, "abc", true, "<b>abc</b>", {}} << QStringList{"text", "html"};
        QTest::newRow("text wins over an image") << Content{true, "abc", false, {}, image} << QStringList{"text"};
        QTest::newRow("HTML wins over an image") << Content{false, {}, true, "<i>x</i>", image} << QStringList{"html"};
        QTest::newRow("image alone") << Content{false, {}, false, {}, image} << QStringList{"bitmap"};
        // Text that is present but empty still yields a text item, and the call still reports
        // success.
        QTest::newRow("empty text") << Content{true, "", false, {}, {}} << QStringList{"text"};
        QTest::newRow("nothing") << Content{} << QStringList{};
    }
    void reading()
    {
        QFETCH(Content, content);
        QFETCH(QStringList, formats);
        putOnClipboard(content);
        TClipboardDataXml record;
        // The record starts with an item that must be gone afterwards, so reading has to replace
        // the content and not append to it. The row "nothing" shows that this also holds when the
        // call returns false.
        addItem(record, "text", "stale item");
        QCOMPARE(TClipboardManager::getClipboardContent(record, nullptr), !formats.isEmpty());
        QCOMPARE(formatsOf(record), formats);
        for (const TClipboardDataItemXml* item : record.dataItems()) {
            if (item->format == "text")
                QCOMPARE(item->data, utf16(content.text));
            else if (item->format == "html")
                QCOMPARE(item->data, content.html.toUtf8());
            else
                QCOMPARE(QImage::fromData(item->data, "BMP").convertToFormat(QImage::Format_RGB32), content.image);
        }
        // The bytes must start with the BMP file header, not directly with the info header as a
        // bare bitmap in memory would.
        if (formats.contains("bitmap"))
            QVERIFY(record.dataItems().constFirst()->data.startsWith("BM"));
    }

    // The HTML item's form for each kind of Host.
    void htmlForm_data()
    {
        QTest::addColumn<int>("version"); // -1: no peer record
        QTest::addColumn<int>("framework");
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("cfHtml");
        // Plain UTF-8 is expected without a peer record, with version 0 and with framework 2. A
        // known version with any other framework listed here, including 0 for not reported, gets
        // the CF_HTML form.
        QTest::newRow("no peer (test action)") << -1 << 0 << "<b>x</b>" << false;
        QTest::newRow("version unknown") << 0 << 1 << "<b>x</b>" << false;
        QTest::newRow("same framework as ours") << 70910 << 2 << "<b>x</b>" << false;
        QTest::newRow("other framework") << 70910 << 1 << "<b>x</b>" << true;
        QTest::newRow("framework not reported") << 70140 << 0 << "<b>x</b>" << true;
        // This row has the same peer as "other framework", so only the empty HTML makes the
        // difference: no CF_HTML header is put around nothing.
        QTest::newRow("empty HTML stays empty") << 70910 << 1 << "" << false;
    }
    void htmlForm()
    {
        QFETCH(int, version);
        QFETCH(int, framework);
        QFETCH(QString, html);
        QFETCH(bool, cfHtml);
        putOnClipboard(Content{false, {}, true, html, {}});
        // A version of -1 passes a null pointer, while 0 passes a real record whose version is
        // unknown. The two go into the call differently and have rows of their own.
        std::unique_ptr<TVersion> record = version < 0 ? nullptr : peer(version, framework);
        TClipboardDataXml data;
        QVERIFY(TClipboardManager::getClipboardContent(data, record.get()));
        QCOMPARE(formatsOf(data), QStringList{"html"});
        const QByteArray bytes = data.dataItems().constFirst()->data;
        QCOMPARE(bytes, cfHtml ? TClipboardHtml::toCfHtml(html.toUtf8()) : html.toUtf8());
        // The CF_HTML form ends with a NUL byte that belongs to the item's data.
        if (cfHtml)
            QCOMPARE(bytes.back(), '\0');
    }

    void applying()
    {
        const QImage image = pattern(6, 3);
        TClipboardDataXml record;
        // The record holds two text items, and the later one has to end up on the clipboard. The
        // rtf item between them must neither stop the others nor appear itself.
        addItem(record, "text", utf16("first"));
        addItem(record, "rtf", "{\\rtf1 ignored}");
        // U+1F600 lies outside the 16-bit range and takes two UTF-16 units, so this also checks
        // that surrogate pairs survive the conversion.
        addItem(record, "text", utf16(QStringLiteral("zw\u00f6lf \U0001F600")));
        addItem(record, "html", TClipboardHtml::toCfHtml("<html><body><b>bold</b></body></html>"));
        addItem(record, "bitmap", encoded(image, "BMP"));
        QVERIFY(TClipboardManager::setClipboardContent(record));
        const QMimeData* mime = clipboard()->mimeData(QClipboard::Clipboard);
        QVERIFY(mime);
        QCOMPARE(mime->text(), QStringLiteral("zw\u00f6lf \U0001F600"));
        // The CF_HTML header is gone, but the fragment markers that toCfHtml put around the body's
        // content stay in the HTML.
        QCOMPARE(mime->html(),
                 QStringLiteral("<html><body><!--StartFragment--><b>bold</b><!--EndFragment--></body></html>"));
        QCOMPARE(qvariant_cast<QImage>(mime->imageData()).convertToFormat(QImage::Format_RGB32), image);
    }

    void applyingPlainHtmlAndOddText()
    {
        TClipboardDataXml record;
        // "ab" is 4 bytes, 5 with the extra one, so two whole units remain.
        addItem(record, "text", utf16("ab") + 'x'); // an odd last byte is dropped
        // HTML without a CF_HTML header is taken as it stands.
        addItem(record, "html", "<p>plain</p>");
        QVERIFY(TClipboardManager::setClipboardContent(record));
        QCOMPARE(clipboard()->text(), QStringLiteral("ab"));
        QCOMPARE(clipboard()->mimeData()->html(), QStringLiteral("<p>plain</p>"));
    }

    void applyingNothing()
    {
        // Marks the clipboard so that an untouched one can be told from an emptied one: a record
        // without items returns false and must leave this text in place.
        clipboard()->setText("kept");
        TClipboardDataXml empty;
        QVERIFY(!TClipboardManager::setClipboardContent(empty));
        QCOMPARE(clipboard()->text(), QStringLiteral("kept"));

        // Only names this viewer does not apply: the clipboard is emptied.
        TClipboardDataXml other;
        addItem(other, "rtf", "{\\rtf1}");
        addItem(other, "exel", "x");
        // The result is true although no item could be applied, because the clipboard was still
        // changed.
        QVERIFY(TClipboardManager::setClipboardContent(other));
        QVERIFY(clipboard()->mimeData()->formats().isEmpty());
    }

    void sameText_data()
    {
        QTest::addColumn<Items>("items");
        QTest::addColumn<bool>("same");
        QTest::newRow("same text") << Items{{"text", utf16("echo")}} << true;
        QTest::newRow("other text") << Items{{"text", utf16("echO")}} << false;
        QTest::newRow("longer text") << Items{{"text", utf16("echo ")}} << false;
        // Equal text is not enough: with an HTML item beside it, the record does not count as an
        // echo.
        QTest::newRow("text and HTML") << Items{{"text", utf16("echo")}, {"html", "<b>echo</b>"}} << false;
        // With several text items the last one decides, the same one that setClipboardContent puts
        // on the clipboard.
        QTest::newRow("last of two texts") << Items{{"text", utf16("first")}, {"text", utf16("echo")}} << true;
        QTest::newRow("first of two texts") << Items{{"text", utf16("echo")}, {"text", utf16("x")}} << false;
        QTest::newRow("empty text") << Items{{"text", {}}} << false;
        QTest::newRow("no item") << Items{} << false;
    }
    void sameText()
    {
        QFETCH(Items, items);
        QFETCH(bool, same);
        clipboard()->setText("echo");
        TClipboardDataXml record;
        for (const auto& [format, data] : items)
            addItem(record, format, data);
        QCOMPARE(TClipboardManager::sameTextAsClipboard(record), same);
    }

    void textOf()
    {
        TClipboardDataXml record;
        // A record without items gives a null string. With just an HTML item only emptiness is
        // checked, so callers should not tell the two cases apart by isNull.
        QVERIFY(TClipboardManager::textOf(record).isNull());
        addItem(record, "html", "<b>x</b>");
        QVERIFY(TClipboardManager::textOf(record).isEmpty());
        addItem(record, "text", utf16("one"));
        addItem(record, "text", utf16("two"));
        // Here the first text item counts, unlike in setClipboardContent and sameTextAsClipboard,
        // where it is the last.
        QCOMPARE(TClipboardManager::textOf(record), QStringLiteral("one"));
    }

    void clearClipboard()
    {
        clipboard()->setText("x");
        TClipboardManager::clearClipboard();
        QVERIFY(clipboard()->text().isEmpty());
    }

    // --- Images ---

    void imageWarnings_data()
    {
        // Selects how imageWarnings builds its mime data: 0 passes a null pointer, 1 has text
        // only, 2 a number where the image belongs, 3 a null image, and 4 a good image for a
        // format that has no writer.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QString>("warning");
        QTest::newRow("no mime data") << 0 << QByteArray("BMP") << "Clipboard: no image data";
        QTest::newRow("no image") << 1 << QByteArray("BMP") << "Clipboard: no image data";
        QTest::newRow("not an image value") << 2 << QByteArray("BMP") << "Clipboard image: unsupported QVariant type";
        QTest::newRow("null image") << 3 << QByteArray("BMP") << "Clipboard image: QImage is null";
        QTest::newRow("format without writer")
            << 4 << QByteArray("NOSUCHFORMAT") << "Clipboard image: failed to encode image as NOSUCHFORMAT";
    }
    void imageWarnings()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, format);
        QFETCH(QString, warning);
        QMimeData mime;
        if (kind == 1)
            mime.setText("text only");
        else if (kind == 2)
            mime.setImageData(42);
        else if (kind == 3)
            mime.setImageData(QImage());
        else if (kind == 4)
            mime.setImageData(pattern(2, 2));
        // Starts after the mime data is built, so that only warnings from the extraction itself
        // are counted.
        xvmtest::WarningCapture capture;
        QByteArray bytes = "previous";
        QVERIFY(!TClipboardManager::extractClipboardImage(kind == 0 ? nullptr : &mime, bytes, format.constData()));
        QCOMPARE(capture.warnings, QStringList{warning});
    }

    // An image the clipboard holds but that cannot be taken leaves no
    // bitmap item and a warning; the record is simply empty then.
    void imageThatCannotBeTaken()
    {
        auto* mime = new QMimeData();
        // The mime data reports that it has an image, since a value is set, but the value is a
        // null QImage. Reading therefore gets as far as the extraction and fails there.
        mime->setImageData(QImage());
        clipboard()->setMimeData(mime);
        xvmtest::WarningCapture capture;
        TClipboardDataXml record;
        QVERIFY(!TClipboardManager::getClipboardContent(record, nullptr));
        QVERIFY(record.isEmpty());
        QCOMPARE(capture.warnings, QStringList{"Clipboard image: QImage is null"});
    }

    void receivedBitmaps_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size"); // invalid: no image
        QTest::addColumn<QString>("warning");
        QTest::newRow("a picture") << encoded(pattern(7, 5), "BMP") << QSize(7, 5) << QString();
        QTest::newRow("garbage") << QByteArray("BM not a bitmap at all") << QSize() << "does not decode";
        QTest::newRow("empty") << QByteArray() << QSize() << "does not decode";
        // At 4 bytes per decoded pixel this would need 324,000,000 bytes, about 309 MiB. The
        // refusal must name the size and come from the header alone, as no pixels follow.
        QTest::newRow("header of 9000 x 9000") << bmpHeader(9000, 9000) << QSize() << "is larger than";
        // 10^10 pixels no longer fit a 32-bit count. For this and the other extreme sizes only the
        // common start of the warning is expected, not which check refuses them.
        QTest::newRow("header of 100000 x 100000") << bmpHeader(100000, 100000) << QSize() << "Clipboard image:";
        QTest::newRow("header of 2^31-1 x 2") << bmpHeader(INT_MAX, 2) << QSize() << "Clipboard image:";
        // 200 x 100 pixels are well within the bound, so the size check lets this one pass and the
        // missing pixels make the decoding fail.
        QTest::newRow("header without pixels") << bmpHeader(200, 100) << QSize() << "does not decode";
        QTest::newRow("negative width") << bmpHeader(-5, 5) << QSize() << "Clipboard image:";
    }
    void receivedBitmaps()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QFETCH(QString, warning);
        xvmtest::WarningCapture capture;
        const QImage image = TClipboardManager::imageFromBitmap(bytes);
        QCOMPARE(image.isNull(), !size.isValid());
        if (size.isValid())
            QCOMPARE(image.size(), size);
        if (warning.isEmpty()) {
            QVERIFY(capture.warnings.isEmpty());
        } else {
            QVERIFY(!capture.warnings.isEmpty());
            // The warnings are joined before the search because more than one may have been given;
            // one of them has to hold the expected words.
            QVERIFY2(capture.warnings.join('\n').contains(warning), qPrintable(capture.warnings.join('\n')));
        }
    }

    // The bound is the image reader's allocation limit: with the image
    // bound lowered to 1 MiB a 600 x 600 picture (1.4 MiB) is refused, a
    // 500 x 500 one (1 MB) is read.
    void receivedBitmapWithinTheLimit()
    {
        // 512 x 512 pixels at 4 bytes each are 1,048,576 bytes, exactly the 1 MiB asserted next.
        // cleanup() restores the usual bound.
        TClipboardLimits::setMaxImagePixels(512 * 512);
        QCOMPARE(TClipboardLimits::imageAllocationLimitMiB(), 1);
        QVERIFY(!TClipboardManager::imageFromBitmap(encoded(pattern(500, 500), "BMP")).isNull());
        // Created after the accepted picture was read, so the single warning expected below
        // belongs to the refused one.
        xvmtest::WarningCapture capture;
        QVERIFY(TClipboardManager::imageFromBitmap(encoded(pattern(600, 600), "BMP")).isNull());
        QCOMPARE(capture.warnings.size(), 1);

        // Put on the clipboard: no image, the text of the record still goes.
        TClipboardDataXml record;
        addItem(record, "text", utf16("with a picture too large"));
        addItem(record, "bitmap", encoded(pattern(600, 600), "BMP"));
        QVERIFY(TClipboardManager::setClipboardContent(record));
        QCOMPARE(clipboard()->text(), QStringLiteral("with a picture too large"));
        QVERIFY(!clipboard()->mimeData()->hasImage());
    }

    // --- Threads ---

    // A worker's call runs on the GUI thread and gives what the same call
    // gives there.
    void callsFromAWorker()
    {
        putOnClipboard(Content{true, "from the GUI", true, "<b>html</b>", {}});
        // Read before the worker starts, since the worker replaces the content that both readings
        // are compared on.
        TClipboardDataXml onGui;
        QVERIFY(TClipboardManager::getClipboardContent(onGui, nullptr));

        TClipboardDataXml fromWorker;
        TClipboardDataXml toApply;
        addItem(toApply, "text", utf16("set by the worker"));
        // Plain variables are enough here: the worker writes them, and they are looked at only
        // once it has finished.
        bool read = false, set = false, same = false;
        QThread* ranOn = nullptr;
        std::unique_ptr<QThread> worker(QThread::create([&]() {
            read = TClipboardManager::getClipboardContent(fromWorker, nullptr);
            set = TClipboardManager::setClipboardContent(toApply);
            // Has to follow the set call: it compares the record with the text that call has just
            // put on the clipboard.
            same = TClipboardManager::sameTextAsClipboard(toApply);
            // The lambda runs in the thread qApp lives in while the worker waits for it. A
            // blocking queued call made from that same thread would deadlock.
            QMetaObject::invokeMethod(
                qApp, [&ranOn]() { ranOn = QThread::currentThread(); }, Qt::BlockingQueuedConnection);
        }));
        worker->start();
        // Waits by running the event loop, which is what lets the worker's calls be served.
        // Blocking in QThread::wait here would leave both threads waiting for each other.
        QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), 30000);
        QVERIFY(read && set && same);
        QCOMPARE(ranOn, qApp->thread());
        QCOMPARE(itemsOf(fromWorker), itemsOf(onGui));
        QCOMPARE(clipboard()->text(), QStringLiteral("set by the worker"));
    }

    // The GUI thread is inside a nested event loop (as under a modal
    // dialog) when the worker hands its call over: the call runs there.
    void handOverDuringANestedLoop()
    {
        clipboard()->setText("nested");
        TClipboardDataXml data;
        std::atomic<bool> result{false};
        std::unique_ptr<QThread> worker(
            QThread::create([&]() { result = TClipboardManager::getClipboardContent(data, nullptr); }));
        bool nestedRan = false;
        QEventLoop outer;
        // Fires only once outer.exec() runs, so the inner loop is truly nested in the outer one.
        QTimer::singleShot(0, &outer, [&]() {
            QEventLoop inner;
            // Connected before the worker starts, so that its end cannot be missed.
            connect(worker.get(), &QThread::finished, &inner, &QEventLoop::quit);
            QTimer::singleShot(30000, &inner, &QEventLoop::quit); // a bound, never reached when it works
            worker->start();
            inner.exec();
            // Tells the two ways out of the inner loop apart: true when the worker finished, false
            // when the time bound ended the loop.
            nestedRan = worker->isFinished();
            outer.quit();
        });
        outer.exec();
        QVERIFY(nestedRan);
        QVERIFY(result);
        QCOMPARE(TClipboardManager::textOf(data), QStringLiteral("nested"));
    }

    // The rule of the hand-over: a caller off the GUI thread must not hold
    // anything the GUI thread waits for. Here the worker holds a mutex and
    // calls; as long as the GUI thread waits for that mutex, neither moves
    // (a wait without a bound would never end). Once the GUI thread
    // returns to its event loop, the call runs and the mutex is free.
    void callerMustNotHoldWhatTheGuiThreadWaitsFor()
    {
        clipboard()->setText("held");
        QMutex held;
        QSemaphore holding;
        std::atomic<bool> returned{false};
        TClipboardDataXml data;
        std::unique_ptr<QThread> worker(QThread::create([&]() {
            QMutexLocker locker(&held);
            // Released only after the mutex is locked, so the GUI thread cannot get to its tryLock
            // before the worker holds it.
            holding.release();
            TClipboardManager::getClipboardContent(data, nullptr);
            returned = true;
        }));
        worker->start();
        holding.acquire(); // no events run meanwhile
        // The worker keeps the mutex while its call waits for the GUI thread, and this thread runs
        // no events during the 300 ms, so the lock must fail and the call cannot have returned.
        QVERIFY(!held.tryLock(300));
        QVERIFY(!returned);
        // Runs events between its checks, which lets the pending call go through.
        QTRY_VERIFY_WITH_TIMEOUT(returned.load(), 30000);
        // The worker sets the flag while its locker is still in scope, so the mutex may stay taken
        // a moment longer. That is why this lock waits too.
        QVERIFY(held.tryLock(30000));
        held.unlock();
        // The thread has to end before its QThread is deleted, as destroying a running one is
        // fatal, and before the record it wrote is read.
        QVERIFY(worker->wait(30000));
        QCOMPARE(TClipboardManager::textOf(data), QStringLiteral("held"));
    }
};

// Creates a GUI application, which the clipboard needs; the guiless variant of this macro would
// not provide one.
QTEST_MAIN(TestClipboardManager)
#include "tst_clipboardmanager.moc"
