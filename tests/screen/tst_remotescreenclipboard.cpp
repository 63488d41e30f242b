// The session window's clipboard on a real X server (an Xvfb of the test's
// own) with xclip as the other program, against test Hosts with a clipboard
// of their own: text copied here reaches the Host once and comes back from
// no window; the Host's text lands here and goes back nowhere; images and
// files are not sent as content, files are offered instead (at once, or
// when the window is active again), served on the Host's requests and
// withdrawn once; the offer is renewed after a reconnect; view only takes
// nothing from the Host unasked; old Hosts' clear-text messages reach no
// clipboard; large content costs about its size; the Host's files are
// pasted here, the window says how they arrive and why a set is refused,
// repeated notices fetch them once, and a copy here or switching full
// control off stops their fill; closing during
// transfers leaves no thread behind; "Send clipboard as keystrokes" and its
// limits.
//
// Pictures of the toolbar, its menu and the note on the Host's files are
// saved with XVM_TEST_GRAB_DIR.

#include "seamfixture.h"
#include "widgetgrab.h"
#include "windowfixture.h"
#include "xclipprocess.h"
#include "xvfbserver.h"

#include "addressbook/connection.h"
#include "clipboard/clipboarddata.h"
#include "clipboard/clipboardfiles.h"
#include "clipboard/clipboardfilessource.h"
#include "clipboard/clipboardfilesservethread.h"
#include "clipboard/clipboardlimits.h"
#include "clipboard/clipboardmanager.h"
#include "clipboard/clipboardplaceholders.h"
#include "screen/ui/clipboardfilesnotice.h"
#include "core/commonutils.h"
#include "core/uiseam.h"
#include "screen/renderthread.h"
#include "screen/ui/remotescreenform.h"
#include "screen/ui/renderframe.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>
#include <QtTest>

#include <memory>

using namespace xvmpeer;
using namespace xvmtest;

namespace {

constexpr int kWaitMs = 20000;
using TP = TScreenProtocol;

QClipboard* clipboard()
{
    return QGuiApplication::clipboard();
}

QByteArray contentDocument(const QString& text)
{
    TClipboardDataXml record;
    auto* item = new TClipboardDataItemXml();
    item->format = TRspClipboardFormats::Text;
    item->data = TCommonUtils::stringToUtf16ByteArray(text);
    record.addItem(item);
    QByteArray document;
    record.serialize(document);
    return document;
}

QStringList formatsOf(const QByteArray& document)
{
    TClipboardDataXml record;
    record.unSerialize(document);
    QStringList formats;
    TMyXmlLocker lock(&record);
    for (const TClipboardDataItemXml* item : record.dataItems())
        formats.append(item->format);
    return formats;
}

QString textOf(const QByteArray& document)
{
    TClipboardDataXml record;
    record.unSerialize(document);
    return TClipboardManager::textOf(record);
}

// The viewer's kind-13 messages of one code, in order.
QList<WireMessage> sent(HostScreen& screen, qint32 code)
{
    QList<WireMessage> out;
    for (const auto& [kind, message] : screen.messages())
        if (kind == 13 && message.code == code)
            out.append(message);
    return out;
}

// The clipboard codes the viewer sent, in order.
QList<qint32> clipboardCodes(HostScreen& screen)
{
    QList<qint32> out;
    for (const auto& [kind, message] : screen.messages())
        if (kind == 13 && message.code >= TP::MsgClipboardContent && message.code <= TP::MsgClipboardFilesAnnounce)
            out.append(message.code);
    return out;
}

QByteArray uriList(const QStringList& paths)
{
    QByteArray uris;
    for (const QString& path : paths)
        uris += QUrl::fromLocalFile(path).toEncoded() + "\r\n";
    return uris;
}

QByteArray pattern(int size, int seed)
{
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 31 + seed) % 251);
    return b;
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// This process's resident memory and its peak since the last reset, in
// bytes (Linux: /proc/self/status; writing 5 to clear_refs resets the peak).
qint64 statusBytes(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

bool resetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// The Host's block requests for the files of its lists so far.
int blockRequests(HostFileTransfer& files)
{
    int n = 0;
    for (const HostFtpRecord& record : files.records())
        for (const HostFtpMessage& message : record.received)
            if (message.code == 60)
                ++n;
    return n;
}

int characterEvents(HostScreen& screen)
{
    int n = 0;
    for (const ViewerInputEvent& e : screen.events())
        if (e.kind == TRenderFrame::EventCharacter)
            ++n;
    return n;
}

} // namespace

class TstRemoteScreenClipboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void textBothWays();
    void noEchoAcrossWindows();
    void largeHostContent();
    void notSentAsContent_data();
    void notSentAsContent();
    void filesOfferedAndServed();
    void deferredAnnounce();
    void withdrawnOnceWhenFullControlGoes();
    void offerRenewedAfterReconnect();
    void viewOnlyTakesNothingUnasked();
    void oldHostReachesNoClipboard();
    void hostFilesPastedHere();
    void hostFilesNotice();
    void repeatedNoticesFetchOnce();
    void copyHereStopsTheFill();
    void fullControlOffStopsTheFill();
    void closingDuringTransfersLeavesNoThread();
    void keystrokes_data();
    void keystrokes();
    void toolbarMenuPictures();

private:
    TRemoteScreenForm* startSession(WindowHost& host, bool fullControl);
    bool activate(QWidget& window);

    QTemporaryDir fCache;
    std::unique_ptr<WindowFixture> fFixture;
    std::unique_ptr<WindowHost> fHost;
    std::unique_ptr<QWidget> fOther;
    XClip fXClip;
};

void TstRemoteScreenClipboard::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty(),
             "xclip is not installed (scripts/setup installs it)");
    // The placeholders of the Host's files go below the test's own cache.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(fCache.path()));
}

void TstRemoteScreenClipboard::init()
{
    fFixture = std::make_unique<WindowFixture>();
    fHost = std::make_unique<WindowHost>();
    QVERIFY(fHost->isListening());
    fOther = std::make_unique<QWidget>();
    fOther->setWindowTitle(QStringLiteral("Another program"));
    fOther->resize(200, 100);
}

void TstRemoteScreenClipboard::cleanup()
{
    TRemoteScreenForm::deleteAll();
    QVERIFY(fFixture->settle());
    fXClip.stopOwners();
    clipboard()->clear(QClipboard::Clipboard);
    QCoreApplication::processEvents();
    fOther.reset();
    fFixture.reset();
    fHost.reset();
}

TRemoteScreenForm* TstRemoteScreenClipboard::startSession(WindowHost& host, bool fullControl)
{
    TConnection* connection = fFixture->addConnection(host.port());
    if (!connection)
        return nullptr;
    fFixture->logOnDirectly(*connection, host.host());
    const int before = host.screen().sessionsOpened();
    TRemoteScreenForm* form = fFixture->openWindow(*connection, fullControl);
    if (!QTest::qWaitFor([&] { return host.screen().sessionsOpened() > before; }, kWaitMs))
        return nullptr;
    return form;
}

bool TstRemoteScreenClipboard::activate(QWidget& window)
{
    window.show();
    window.raise();
    window.activateWindow();
    return QTest::qWaitFor([&] { return window.isActiveWindow(); }, kWaitMs);
}

void TstRemoteScreenClipboard::textBothWays()
{
    QPointer<TRemoteScreenForm> form = startSession(*fHost, true);
    QVERIFY(form);
    HostScreen& host = fHost->screen();

    // Copied here: sent once; the same text copied again is not sent again.
    const QString text = QStringLiteral("copied here: gr\u00fc\u00dfe \U0001F600");
    QVERIFY(fXClip.offer("UTF8_STRING", text.toUtf8()));
    QTRY_COMPARE_WITH_TIMEOUT(sent(host, TP::MsgClipboardSet).size(), 1, kWaitMs);
    QCOMPARE(textOf(sent(host, TP::MsgClipboardSet).first().data), text);
    QVERIFY(fXClip.offer("UTF8_STRING", text.toUtf8()));
    QCOMPARE(form->lastClipboardText(), text);

    // Copied on the Host: its notice brings a request for the content and
    // one for the files, in that order; the text lands here and is not
    // sent back.
    const QString hostText = QStringLiteral("copied on the Host \u00e9");
    host.setClipboardContent(contentDocument(hostText));
    host.sendClipboardChanged();
    QTRY_COMPARE_WITH_TIMEOUT(clipboard()->text(), hostText, kWaitMs);
    QByteArray out;
    QVERIFY(fXClip.read("UTF8_STRING", out));
    QCOMPARE(QString::fromUtf8(out), hostText);
    QCOMPARE(form->lastClipboardText(), hostText);
    QTRY_COMPARE_WITH_TIMEOUT(host.clipboardRequestsAnswered(), 2, kWaitMs);
    // A round trip on the channel: everything the window would send is out.
    const int probes = host.keepAlives();
    QTRY_VERIFY_WITH_TIMEOUT(host.keepAlives() > probes, kWaitMs);
    QCOMPARE(clipboardCodes(host),
             (QList<qint32>{TP::MsgClipboardSet, TP::MsgClipboardContent, TP::MsgClipboardFileList}));

    // Content of more than 5 MiB as a record is not sent; nothing is said.
    const QString large(3 * 1024 * 1024, QLatin1Char('x'));
    QVERIFY(fXClip.offer("UTF8_STRING", large.toUtf8()));
    const int alive = host.keepAlives();
    QTRY_VERIFY_WITH_TIMEOUT(host.keepAlives() > alive + 1, kWaitMs);
    QCOMPARE(sent(host, TP::MsgClipboardSet).size(), 1);
}

void TstRemoteScreenClipboard::noEchoAcrossWindows()
{
    WindowHost second;
    QVERIFY(second.isListening());
    QPointer<TRemoteScreenForm> one = startSession(*fHost, true);
    QPointer<TRemoteScreenForm> two = startSession(second, true);
    QVERIFY(one && two);

    // The first Host's text lands here; neither window sends it anywhere.
    const QString text = QStringLiteral("from the first Host");
    fHost->screen().setClipboardContent(contentDocument(text));
    fHost->screen().sendClipboardChanged();
    QTRY_COMPARE_WITH_TIMEOUT(clipboard()->text(), text, kWaitMs);
    QCOMPARE(two->lastClipboardText(), text);
    for (HostScreen* host : {&fHost->screen(), &second.screen()}) {
        const int alive = host->keepAlives();
        QTRY_VERIFY_WITH_TIMEOUT(host->keepAlives() > alive + 1, kWaitMs);
        QCOMPARE(sent(*host, TP::MsgClipboardSet).size(), 0);
    }

    // Copied here: each Host gets it once.
    QVERIFY(fXClip.offer("UTF8_STRING", "for both"));
    QTRY_COMPARE_WITH_TIMEOUT(sent(fHost->screen(), TP::MsgClipboardSet).size(), 1, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(sent(second.screen(), TP::MsgClipboardSet).size(), 1, kWaitMs);
    TRemoteScreenForm::deleteAll();
}

// Large content from the Host costs about its size: a document within the
// receive bound is taken at a peak of at most twice its size (the parse of
// its whole tree took seven times), one past the bound is refused before
// it is read, with a warning, and the clipboard keeps what it held. End to
// end, a large text arrives whole.
void TstRemoteScreenClipboard::largeHostContent()
{
    QPointer<TRemoteScreenForm> form = startSession(*fHost, true);
    QVERIFY(form);
    HostScreen& host = fHost->screen();

    QString text(12 * 1024 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(u'a' + char16_t(i % 26));
    QByteArray document = contentDocument(text);
    QVERIFY(document.size() > 30 * 1024 * 1024 && document.size() < TClipboardLimits::maxReceiveBytes());
    const qint64 before = statusBytes("VmRSS:");
    QVERIFY(before > 0 && resetPeakMemory());
    form->applyRemoteClipboard(document);
    const qint64 grown = statusBytes("VmHWM:") - before;
    qInfo("a content document of %lld bytes raised the peak by %lld bytes", static_cast<long long>(document.size()),
          static_cast<long long>(grown));
    QCOMPARE(clipboard()->text(), text);
    QCOMPARE(form->lastClipboardText(), text);
    QVERIFY2(grown <= 2 * document.size(),
             qPrintable(QStringLiteral("%1 bytes more for a document of %2").arg(grown).arg(document.size())));

    clipboard()->setText(QStringLiteral("kept"));
    QTRY_COMPARE_WITH_TIMEOUT(clipboard()->text(), QStringLiteral("kept"), kWaitMs);
    const QByteArray over(TClipboardLimits::maxReceiveBytes() + 1, 'x');
    const qint64 beforeOver = statusBytes("VmRSS:");
    QVERIFY(resetPeakMemory());
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("Clipboard: the content from the other side holds %1 bytes, more "
                                                   "than the %2 bytes taken; it is not put into the clipboard")
                                        .arg(over.size())
                                        .arg(TClipboardLimits::maxReceiveBytes())));
    form->applyRemoteClipboard(over);
    QVERIFY(statusBytes("VmHWM:") - beforeOver < 16 * 1024 * 1024);
    QCOMPARE(clipboard()->text(), QStringLiteral("kept"));

    // From the Host: the whole text arrives.
    const QString hostText = text.left(4 * 1024 * 1024);
    host.setClipboardContent(contentDocument(hostText));
    document = QByteArray();
    host.sendClipboardChanged();
    QTRY_COMPARE_WITH_TIMEOUT(clipboard()->text().size(), hostText.size(), kWaitMs);
    QCOMPARE(clipboard()->text(), hostText);
}

// Content that leaves no text is not sent on a change; "Set remote
// clipboard" sends it. Files are never sent as content.
void TstRemoteScreenClipboard::notSentAsContent_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<bool>("files");
    QTest::newRow("image alone") << QByteArray("image/png") << false;
    QTest::newRow("files") << QByteArray("text/uri-list") << true;
}

void TstRemoteScreenClipboard::notSentAsContent()
{
    QFETCH(QByteArray, target);
    QFETCH(bool, files);
    QPointer<TRemoteScreenForm> form = startSession(*fHost, true);
    QVERIFY(form);
    QVERIFY(activate(*form));
    HostScreen& host = fHost->screen();
    QTemporaryDir dir;
    QByteArray bytes;
    if (files) {
        QVERIFY(writeBytes(dir.path() + "/a.txt", "aaa"));
        bytes = uriList({dir.path() + "/a.txt"});
    } else {
        QImage image(12, 8, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    QVERIFY(fXClip.offer(target, bytes));
    if (files)
        QTRY_COMPARE_WITH_TIMEOUT(sent(host, TP::MsgClipboardFilesAnnounce).size(), 1, kWaitMs);
    const int alive = host.keepAlives();
    QTRY_VERIFY_WITH_TIMEOUT(host.keepAlives() > alive + 1, kWaitMs);
    QCOMPARE(sent(host, TP::MsgClipboardSet).size(), 0);

    form->findChild<QAction*>("actSetClipboard")->trigger();
    if (files) {
        // Offered again (the same generation), still not as content.
        QTRY_COMPARE_WITH_TIMEOUT(sent(host, TP::MsgClipboardFilesAnnounce).size(), 2, kWaitMs);
        QCOMPARE(sent(host, TP::MsgClipboardSet).size(), 0);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(sent(host, TP::MsgClipboardSet).size(), 1, kWaitMs);
        QCOMPARE(formatsOf(sent(host, TP::MsgClipboardSet).first().data), QStringList{"bitmap"});
    }
}

void TstRemoteScreenClipboard::filesOfferedAndServed()
{
    QPointer<TRemoteScreenForm> form = startSession(*fHost, true);
    QVERIFY(form);
    QVERIFY(activate(*form));
    HostScreen& host = fHost->screen();
    QTemporaryDir dir;
    const QByteArray big = pattern(300000, 3);
    QVERIFY(writeBytes(dir.path() + "/big.bin", big));
    QVERIFY(writeBytes(dir.path() + "/folder/inner.txt", "inner"));
    QVERIFY(fXClip.offer("text/uri-list", uriList({dir.path() + "/big.bin", dir.path() + "/folder"})));
    QTRY_COMPARE_WITH_TIMEOUT(sent(host, TP::MsgClipboardFilesAnnounce).size(), 1, kWaitMs);
    QVERIFY(form->filesAnnounced());
    TClipboardFileList offer;
    QVERIFY(offer.unSerialize(sent(host, TP::MsgClipboardFilesAnnounce).first().data, 4096, 1048576));
    QCOMPARE(offer.entries.size(), 2);
    const QString bigPath = offer.entries.at(0).isDir ? offer.entries.at(1).path : offer.entries.at(0).path;
    const QString folderPath = offer.entries.at(0).isDir ? offer.entries.at(0).path : offer.entries.at(1).path;

    // The Host reads the file in parts, lists the folder, and an operation
    // that does not exist is not served.
    QByteArray read;
    while (read.size() < big.size()) {
        const qint32 id = host.requestClipboardFile("R", bigPath, read.size(), 65536);
        WireMessage answer;
        QVERIFY(host.takeClipboardAnswer(id, answer, kWaitMs));
        QCOMPARE(answer.intParam, qint64(TClipboardFilesSource::Done));
        QVERIFY(!answer.attachment.isEmpty());
        read += answer.attachment;
    }
    QCOMPARE(read, big);
    WireMessage answer;
    QVERIFY(host.takeClipboardAnswer(host.requestClipboardFile("L", folderPath), answer, kWaitMs));
    QCOMPARE(answer.intParam, qint64(TClipboardFilesSource::Done));
    QVERIFY(answer.data.contains("inner.txt"));
    QVERIFY(host.takeClipboardAnswer(host.requestClipboardFile("X", bigPath), answer, kWaitMs));
    QCOMPARE(answer.intParam, qint64(TClipboardFilesSource::NotServed));

    // Cleared: one withdrawal, and no second one on the next change.
    fXClip.stopOwners();
    clipboard()->clear(QClipboard::Clipboard);
    QTRY_COMPARE_WITH_TIMEOUT(sent(host, TP::MsgClipboardFilesAnnounce).size(), 2, kWaitMs);
    QVERIFY(sent(host, TP::MsgClipboardFilesAnnounce).last().data.isEmpty());
    QVERIFY(fXClip.offer("UTF8_STRING", "text now"));
    QTRY_COMPARE_WITH_TIMEOUT(sent(host, TP::MsgClipboardSet).size(), 1, kWaitMs);
    QCOMPARE(sent(host, TP::MsgClipboardFilesAnnounce).size(), 2);
    QVERIFY(!form->filesAnnounced());
}

void TstRemoteScreenClipboard::deferredAnnounce()
{
    QPointer<TRemoteScreenForm> form = startSession(*fHost, true);
    QVERIFY(form);
    QVERIFY(activate(*fOther));
    HostScreen& host = fHost->screen();
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.path() + "/later.txt", "later"));
    QVERIFY(fXClip.offer("text/uri-list", uriList({dir.path() + "/later.txt"})));
    QTRY_VERIFY_WITH_TIMEOUT(form->announcePending(), kWaitMs);
    const int alive = host.keepAlives();
    QTRY_VERIFY_WITH_TIMEOUT(host.keepAlives() > alive + 1, kWaitMs);
    QCOMPARE(sent(host, TP::MsgClipboardFilesAnnounce).size(), 0);

    QVERIFY(activate(*form));
    QTRY_COMPARE_WITH_TIMEOUT(sent(host, TP::MsgClipboardFilesAnnounce).size(), 1, kWaitMs);
    QVERIFY(!form->announcePending());
    QVERIFY(sent(host, TP::MsgClipboardFilesAnnounce).first().data.contains("later.txt"));
}

void TstRemoteScreenClipboard::withdrawnOnceWhenFullControlGoes()
{
    QPointer<TRemoteScreenForm> form = startSession(*fHost, true);
    QVERIFY(form);
    QVERIFY(activate(*form));
    HostScreen& host = fHost->screen();
    QAction* fullControl = form->findChild<QAction*>("actFullControl");
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.path() + "/f.txt", "file"));
    QVERIFY(fXClip.offer("text/uri-list", uriList({dir.path() + "/f.txt"})));
    QTRY_COMPARE_WITH_TIMEOUT(sent(host, TP::MsgClipboardFilesAnnounce).size(), 1, kWaitMs);
    TClipboardFileList offer;
    QVERIFY(offer.unSerialize(sent(host, TP::MsgClipboardFilesAnnounce).first().data, 4096, 1048576));

    fullControl->setChecked(false);
    QTRY_COMPARE_WITH_TIMEOUT(sent(host, TP::MsgClipboardFilesAnnounce).size(), 2, kWaitMs);
    QVERIFY(sent(host, TP::MsgClipboardFilesAnnounce).last().data.isEmpty());
    // Nothing offered is served any more.
    WireMessage answer;
    QVERIFY(host.takeClipboardAnswer(host.requestClipboardFile("S", offer.entries.first().path), answer, kWaitMs));
    QCOMPARE(answer.intParam, qint64(TClipboardFilesSource::NotServed));

    // On and off again with nothing offered: nothing more is sent.
    fullControl->setChecked(true);
    fullControl->setChecked(false);
    const int alive = host.keepAlives();
    QTRY_VERIFY_WITH_TIMEOUT(host.keepAlives() > alive + 1, kWaitMs);
    QCOMPARE(sent(host, TP::MsgClipboardFilesAnnounce).size(), 2);
}

void TstRemoteScreenClipboard::offerRenewedAfterReconnect()
{
    fFixture->seam().setPause(UiSeam::TPause::ScreenReconnect, 60000);
    QPointer<TRemoteScreenForm> form = startSession(*fHost, true);
    QVERIFY(form);
    QVERIFY(activate(*form));
    HostScreen& host = fHost->screen();
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.path() + "/kept.txt", "kept"));
    QVERIFY(fXClip.offer("text/uri-list", uriList({dir.path() + "/kept.txt"})));
    QTRY_COMPARE_WITH_TIMEOUT(sent(host, TP::MsgClipboardFilesAnnounce).size(), 1, kWaitMs);
    const QByteArray first = sent(host, TP::MsgClipboardFilesAnnounce).first().data;

    host.closeChannel();
    QTRY_VERIFY_WITH_TIMEOUT(form->reconnectPending(), kWaitMs);
    form->reConnectTimerHandler();
    QTRY_COMPARE_WITH_TIMEOUT(host.sessionsOpened(), 2, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(sent(host, TP::MsgClipboardFilesAnnounce).size(), 2, kWaitMs);
    QCOMPARE(sent(host, TP::MsgClipboardFilesAnnounce).last().data, first);
    QVERIFY(form->filesAnnounced());
    // Served on the new channel.
    TClipboardFileList offer;
    QVERIFY(offer.unSerialize(first, 4096, 1048576));
    WireMessage answer;
    QVERIFY(host.takeClipboardAnswer(host.requestClipboardFile("R", offer.entries.first().path, 0, 100), answer,
                                     kWaitMs));
    QCOMPARE(answer.intParam, qint64(TClipboardFilesSource::Done));
    QCOMPARE(answer.attachment, QByteArray("kept"));
}

void TstRemoteScreenClipboard::viewOnlyTakesNothingUnasked()
{
    QPointer<TRemoteScreenForm> form = startSession(*fHost, false);
    QVERIFY(form);
    HostScreen& host = fHost->screen();
    QVERIFY(fXClip.offer("UTF8_STRING", "local text"));

    // Notices, local changes and content the Host sends unasked: nothing
    // goes out and the local clipboard keeps its text.
    host.setClipboardContent(contentDocument(QStringLiteral("pushed by the Host")));
    host.sendClipboardChanged();
    WireMessage pushed;
    pushed.code = TP::MsgClipboardContent;
    pushed.data = contentDocument(QStringLiteral("pushed by the Host"));
    host.sendMessage(pushed);
    WireMessage list;
    list.code = TP::MsgClipboardFileList;
    list.data = HostScreen::clipboardFileList({fHost->files().root()});
    host.sendMessage(list);
    const int alive = host.keepAlives();
    QTRY_VERIFY_WITH_TIMEOUT(host.keepAlives() > alive + 1, kWaitMs);
    QVERIFY(clipboardCodes(host).isEmpty());
    QCOMPARE(clipboard()->text(), QStringLiteral("local text"));

    // "Get remote clipboard" asks, and the answer is taken.
    form->findChild<QAction*>("actGetClipboard")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(clipboard()->text(), QStringLiteral("pushed by the Host"), kWaitMs);
    QCOMPARE(clipboardCodes(host), (QList<qint32>{TP::MsgClipboardContent, TP::MsgClipboardFileList}));
    // The answer was the last one taken: later content is not.
    host.setClipboardContent(contentDocument(QStringLiteral("second push")));
    host.sendMessage(pushed);
    QTRY_COMPARE_WITH_TIMEOUT(host.clipboardRequestsAnswered(), 2, kWaitMs);
    const int later = host.keepAlives();
    QTRY_VERIFY_WITH_TIMEOUT(host.keepAlives() > later + 1, kWaitMs);
    QCOMPARE(clipboard()->text(), QStringLiteral("pushed by the Host"));

    // "Set remote clipboard" sends.
    QVERIFY(fXClip.offer("UTF8_STRING", "sent on request"));
    form->findChild<QAction*>("actSetClipboard")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(sent(host, TP::MsgClipboardSet).size(), 1, kWaitMs);
    QCOMPARE(textOf(sent(host, TP::MsgClipboardSet).first().data), QStringLiteral("sent on request"));
}

void TstRemoteScreenClipboard::oldHostReachesNoClipboard()
{
    // A Host before 69110 sends its messages in the clear.
    fHost->screen().setHostVersion(69000);
    TConnection* connection = fFixture->addConnection(fHost->port());
    QVERIFY(connection);
    fFixture->logOnDirectly(*connection, fHost->host());
    connection->fHostVersion->version = 69000;
    QPointer<TRemoteScreenForm> form = fFixture->openWindow(*connection, true);
    QTRY_COMPARE_WITH_TIMEOUT(fHost->screen().sessionsOpened(), 1, kWaitMs);
    QVERIFY(fXClip.offer("UTF8_STRING", "local text"));
    WireMessage content;
    content.code = TP::MsgClipboardContent;
    content.data = contentDocument(QStringLiteral("in the clear"));
    fHost->screen().sendMessage(content);
    WireMessage request;
    request.code = TP::MsgClipboardFilesRequest;
    request.stringParam = QStringLiteral("S");
    request.stringParam2 = QStringLiteral("g1/0/x");
    fHost->screen().sendMessage(request);
    fHost->screen().sendClipboardChanged();
    const int alive = fHost->screen().keepAlives();
    QTRY_VERIFY_WITH_TIMEOUT(fHost->screen().keepAlives() > alive + 1, kWaitMs);
    QCOMPARE(clipboard()->text(), QStringLiteral("local text"));
    QVERIFY(form->renderThread());
}

void TstRemoteScreenClipboard::hostFilesPastedHere()
{
    QPointer<TRemoteScreenForm> form = startSession(*fHost, true);
    QVERIFY(form);
    HostScreen& host = fHost->screen();
    const QString root = fHost->files().root();
    const QByteArray report = pattern(700000, 1);
    QVERIFY(writeBytes(root + "/report.bin", report));
    QVERIFY(writeBytes(root + "/docs/x.txt", "x file"));
    QVERIFY(writeBytes(root + "/docs/sub/deep.txt", "deep"));
    host.setClipboardFiles(HostScreen::clipboardFileList({root + "/report.bin", root + "/docs"}));
    host.sendClipboardChanged();

    QByteArray out;
    QTRY_VERIFY_WITH_TIMEOUT(fXClip.read("text/uri-list", out) && !out.isEmpty(), 60000);
    const QStringList links = uriListPaths(out);
    QCOMPARE(links.size(), 2);
    xvmtest::CpPaste pasted;
    QVERIFY(pasted.run(links));
    QCOMPARE(pasted.file("report.bin"), report);
    QCOMPARE(pasted.file("docs/x.txt"), QByteArray("x file"));
    QCOMPARE(pasted.file("docs/sub/deep.txt"), QByteArray("deep"));
    // Our own links are not offered back to the Host.
    const int alive = host.keepAlives();
    QTRY_VERIFY_WITH_TIMEOUT(host.keepAlives() > alive + 1, kWaitMs);
    QCOMPARE(sent(host, TP::MsgClipboardFilesAnnounce).size(), 0);
    form->close();
    QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), kWaitMs);
    TClipboardPlaceholders::instance().shutdown();
}

// While the Host's files arrive the window says so (how many, how many
// bytes of their total); once their links are out the note goes. A set
// that cannot be pasted says why until it is closed.
void TstRemoteScreenClipboard::hostFilesNotice()
{
    QPointer<TRemoteScreenForm> form = startSession(*fHost, true);
    QVERIFY(form);
    QVERIFY(activate(*form));
    HostScreen& host = fHost->screen();
    const QString root = fHost->files().root();
    QStringList files;
    for (int i = 0; i < 3; ++i) {
        files.append(root + QStringLiteral("/part%1.bin").arg(i));
        QVERIFY(writeBytes(files.last(), pattern(300000, i)));
    }
    fHost->files().setReplyDelay(300);
    host.setClipboardFiles(HostScreen::clipboardFileList(files));
    host.sendClipboardChanged();
    TClipboardFilesNotice* notice = form->clipboardNotice();
    QVERIFY(notice);
    auto* text = notice->findChild<QLabel*>(QStringLiteral("lbClipboardFiles"));
    auto* bar = notice->findChild<QProgressBar*>(QStringLiteral("pbClipboardFiles"));
    auto* close = notice->findChild<QToolButton*>(QStringLiteral("btClipboardFilesClose"));
    QVERIFY(text && bar && close);
    QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible() && bar->isVisible() && bar->value() > 0, kWaitMs);
    QVERIFY2(text->text().startsWith(QStringLiteral("Receiving 3 file(s) copied on the remote computer: ")),
             qPrintable(text->text()));
    QVERIFY(!close->isVisible());
    QVERIFY(form->rect().contains(notice->geometry()));
    grabForViewing(*form, QStringLiteral("session-clipboard-files-receiving"));
    QByteArray out;
    QTRY_VERIFY_WITH_TIMEOUT(fXClip.read("text/uri-list", out) && uriListPaths(out).size() == 3, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(), kWaitMs);

    // A file the Host cannot read: refused, and the note says which.
    fHost->files().setReplyDelay(0);
    QVERIFY(writeBytes(root + "/locked.bin", "locked"));
    fHost->files().setErrorHook([](qint32 code, const QString& path) {
        return code == 60 && path.endsWith(QStringLiteral("locked.bin")) ? 20u : 0u;
    });
    host.setClipboardFiles(HostScreen::clipboardFileList({files[0], root + "/locked.bin"}));
    host.sendClipboardChanged();
    QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible() && close->isVisible(), kWaitMs);
    QCOMPARE(text->text(), QStringLiteral("The files copied on the remote computer cannot be pasted here: "
                                          "\"locked.bin\" could not be received (reading failed)."));
    QVERIFY(!bar->isVisible());
    grabForViewing(*form, QStringLiteral("session-clipboard-files-refused"));
    close->click();
    QVERIFY(!notice->isVisible());
    fHost->files().setErrorHook({});
}

// The Host notices the same files three times: each notice brings the
// list, and its links come out again, but every file is read from the Host
// once.
void TstRemoteScreenClipboard::repeatedNoticesFetchOnce()
{
    QPointer<TRemoteScreenForm> form = startSession(*fHost, true);
    QVERIFY(form);
    HostScreen& host = fHost->screen();
    const QString root = fHost->files().root();
    QVERIFY(writeBytes(root + "/one.bin", pattern(5000, 1)));
    QVERIFY(writeBytes(root + "/docs/two.txt", "two"));
    host.setClipboardFiles(HostScreen::clipboardFileList({root + "/one.bin", root + "/docs"}));
    QStringList links;
    for (int notice = 1; notice <= 3; ++notice) {
        host.sendClipboardChanged();
        QByteArray out;
        QTRY_VERIFY_WITH_TIMEOUT(fXClip.read("text/uri-list", out) && uriListPaths(out).size() == 2 &&
                                     uriListPaths(out) != links,
                                 60000);
        links = uriListPaths(out);
    }
    QCOMPARE(blockRequests(fHost->files()), 2);
    QFile two(links[1] + "/two.txt");
    QVERIFY(two.open(QIODevice::ReadOnly));
    QCOMPARE(two.readAll(), QByteArray("two"));
}

// Text copied here (in another program) while the Host's files arrive: the
// fill stops at once, its folder goes, and the clipboard keeps the text.
void TstRemoteScreenClipboard::copyHereStopsTheFill()
{
    QPointer<TRemoteScreenForm> form = startSession(*fHost, true);
    QVERIFY(form);
    HostScreen& host = fHost->screen();
    const QString root = fHost->files().root();
    QStringList files;
    for (int i = 0; i < 10; ++i) {
        files.append(root + QStringLiteral("/note%1.txt").arg(i));
        QVERIFY(writeBytes(files.last(), QByteArray(100, char('a' + i))));
    }
    fHost->files().setReplyDelay(300);
    host.setClipboardFiles(HostScreen::clipboardFileList(files));
    host.sendClipboardChanged();
    TClipboardPlaceholders& placeholders = TClipboardPlaceholders::instance();
    QTRY_COMPARE_WITH_TIMEOUT(form->clipboardNotice()->status().state, TClipboardFilesStatus::Receiving, kWaitMs);
    const quint64 id = placeholders.setIds().constLast();
    QVERIFY(fXClip.offer("UTF8_STRING", "copied here meanwhile"));
    QTRY_VERIFY_WITH_TIMEOUT(!placeholders.setIds().contains(id), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(placeholders.pendingRemovals(), 0, kWaitMs);
    QVERIFY(!QFileInfo::exists(placeholders.setPath(id)));
    // The fill stopped before it had asked for every file.
    const int requested = blockRequests(fHost->files());
    QVERIFY(requested < files.size());
    const int alive = host.keepAlives();
    QTRY_VERIFY_WITH_TIMEOUT(host.keepAlives() > alive + 2, kWaitMs);
    QVERIFY(blockRequests(fHost->files()) <= requested + 1);
    QCOMPARE(clipboard()->text(), QStringLiteral("copied here meanwhile"));
    fHost->files().setReplyDelay(0);
}

// Full control switched off while the Host's files arrive: their fill
// stops at once, their folder goes, and nothing reaches the clipboard.
void TstRemoteScreenClipboard::fullControlOffStopsTheFill()
{
    QPointer<TRemoteScreenForm> form = startSession(*fHost, true);
    QVERIFY(form);
    HostScreen& host = fHost->screen();
    const QString root = fHost->files().root();
    QStringList files;
    for (int i = 0; i < 10; ++i) {
        files.append(root + QStringLiteral("/small%1.txt").arg(i));
        QVERIFY(writeBytes(files.last(), QByteArray(100, char('a' + i))));
    }
    fHost->files().setReplyDelay(300);
    host.setClipboardFiles(HostScreen::clipboardFileList(files));
    host.sendClipboardChanged();
    TClipboardPlaceholders& placeholders = TClipboardPlaceholders::instance();
    QTRY_VERIFY_WITH_TIMEOUT(!placeholders.setIds().isEmpty(), kWaitMs);
    const quint64 id = placeholders.setIds().constLast();
    QTRY_COMPARE_WITH_TIMEOUT(form->clipboardNotice()->status().state, TClipboardFilesStatus::Receiving, kWaitMs);
    form->findChild<QAction*>("actFullControl")->setChecked(false);
    QTRY_VERIFY_WITH_TIMEOUT(!placeholders.setIds().contains(id), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(placeholders.pendingRemovals(), 0, kWaitMs);
    QVERIFY(!QFileInfo::exists(placeholders.setPath(id)));
    // The notice hears of it through the event loop, which the waits above
    // need not have run when the set went at once.
    QTRY_COMPARE_WITH_TIMEOUT(form->clipboardNotice()->status().state, TClipboardFilesStatus::Idle, kWaitMs);
    // Longer than the rest of the fill would have taken: it stopped before
    // it had asked for every file.
    const int alive = host.keepAlives();
    QTRY_VERIFY_WITH_TIMEOUT(host.keepAlives() > alive + 2, kWaitMs);
    QVERIFY(blockRequests(fHost->files()) < files.size());
    QByteArray out;
    QVERIFY(!fXClip.read("text/uri-list", out) || uriListPaths(out).isEmpty());
    fHost->files().setReplyDelay(0);
}

void TstRemoteScreenClipboard::closingDuringTransfersLeavesNoThread()
{
    QPointer<TRemoteScreenForm> form = startSession(*fHost, true);
    QVERIFY(form);
    QVERIFY(activate(*form));
    HostScreen& host = fHost->screen();
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.path() + "/large.bin", pattern(8 * 1048576, 5)));
    QVERIFY(fXClip.offer("text/uri-list", uriList({dir.path() + "/large.bin"})));
    QTRY_COMPARE_WITH_TIMEOUT(sent(host, TP::MsgClipboardFilesAnnounce).size(), 1, kWaitMs);
    TClipboardFileList offer;
    QVERIFY(offer.unSerialize(sent(host, TP::MsgClipboardFilesAnnounce).first().data, 4096, 1048576));
    const QString path = offer.entries.first().path;

    // Many reads of a megabyte waiting and under way when the window goes.
    QList<qint32> ids;
    for (int i = 0; i < 40; ++i)
        ids.append(host.requestClipboardFile("R", path, qint64(i % 8) * 1048576, 1048576));
    WireMessage answer;
    QVERIFY(host.takeClipboardAnswer(ids.first(), answer, kWaitMs));
    QCOMPARE(answer.attachment.size(), 1048576);
    QPointer<TClipboardFilesServeThread> serve = form->serveThread();
    form->close();
    QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(serve.isNull(), TClipboardFilesServeThread::ReleaseWaitMs + kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(fHost->host().openConnections(), 0, kWaitMs);
}

void TstRemoteScreenClipboard::keystrokes_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("fullControl");
    QTest::addColumn<int>("typed");
    QTest::newRow("empty") << 0 << true << 0;
    QTest::newRow("one") << 1 << true << 1;
    QTest::newRow("1024") << 1024 << true << 1024;
    QTest::newRow("1025") << 1025 << true << 0;
    QTest::newRow("view only, 3") << 3 << false << 3;
}

void TstRemoteScreenClipboard::keystrokes()
{
    QFETCH(int, length);
    QFETCH(bool, fullControl);
    QFETCH(int, typed);
    QPointer<TRemoteScreenForm> form = startSession(*fHost, fullControl);
    QVERIFY(form);
    if (length > 0)
        QVERIFY(fXClip.offer("UTF8_STRING", QByteArray(length, 'k')));
    form->findChild<QAction*>("actSendClipboardAsKeystrokes")->trigger();
    // A refresh request closes the list of what went out.
    form->renderFrame()->updateRemoteScreen();
    HostScreen& host = fHost->screen();
    QTRY_VERIFY_WITH_TIMEOUT(!host.events().isEmpty() && host.events().last().kind == 4, kWaitMs);
    // A key down and a key up for each unit.
    QCOMPARE(characterEvents(fHost->screen()), 2 * typed);
}

void TstRemoteScreenClipboard::toolbarMenuPictures()
{
    QPointer<TRemoteScreenForm> form = startSession(*fHost, true);
    QVERIFY(form);
    QVERIFY(activate(*form));
    form->showToolbar(true);
    QFrame* toolbar = form->toolbar();
    QVERIFY(toolbar->isVisible());
    bool get = false;
    bool set = false;
    for (QToolButton* button : toolbar->findChildren<QToolButton*>()) {
        get = get || button->defaultAction() == form->findChild<QAction*>("actGetClipboard");
        set = set || button->defaultAction() == form->findChild<QAction*>("actSetClipboard");
    }
    QVERIFY(get && set);
    for (const char* name : {"actGetClipboard", "actSetClipboard", "actSendClipboardAsKeystrokes"})
        QVERIFY2(form->findChild<QAction*>(name)->isEnabled(), name);
    grabForViewing(*toolbar, QStringLiteral("session-toolbar-clipboard"));
    QMenu* menu = form->mainMenu();
    menu->popup(form->mapToGlobal(QPoint(form->width() / 2, 40)));
    QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), kWaitMs);
    grabForViewing(*menu, QStringLiteral("session-menu-clipboard"));
    menu->hide();
}

int main(int argc, char** argv)
{
    return xvmtest::runUnderXvfb(argc, argv, [](int c, char** v) {
        QApplication app(c, v);
        TstRemoteScreenClipboard test;
        QTEST_SET_MAIN_SOURCE_PATH
        return QTest::qExec(&test, c, v);
    });
}

#include "tst_remotescreenclipboard.moc"
