// The browse task against the test Host: folder listings (with the Host's
// errors, special-folder tokens and drive paths), hostile listings within
// the reader's bounds, rename and new folder, and the requests a task of
// another kind or a closed task does not send.

#include "ftptestsupport.h"

#include "filetransfer/ftplimits.h"
#include "filetransfer/ftpprotocol.h"
#include "filetransfer/ftptaskviewer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using xvmpeer::HostFileHeader;
using xvmpeer::HostFileTransfer;
using xvmtest::FtpHostFixture;
using xvmtest::ScriptedUi;

namespace {

// Creates the parent folders first, since QFile::open does not. A failed QVERIFY records the
// failure and returns from touch() alone, so the calling test carries on without the file.
void touch(const QString& path, const QByteArray& bytes = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Names and kinds of a listing's items, in order ("name:kind").
QStringList itemsOf(const TMyFtpFileHeader& listing)
{
    // The output keeps the listing's order, so a comparison with it checks the sort order as well
    // as names and kinds. For a task's listing the caller holds listingMutex while this walks the
    // items.
    QStringList out;
    for (const TMyFtpFileHeader* item : listing.items) {
        const QString fn = item->fn;
        // Paths come with either separator, depending on whether the Host serves drives. With
        // neither present the index is -1 and mid(0) returns the whole name.
        const qsizetype at = std::max(fn.lastIndexOf('/'), fn.lastIndexOf('\\'));
        // A parent entry holds the path it leads to, such as "C:\" for C:\sub, so it is written as
        // "..". A drive keeps its full fn, because cutting "C:\" behind its last backslash would
        // leave nothing.
        const QString name = item->i_k == TMyFtpFileHeader::KindParent ? QStringLiteral("..")
                             : item->i_k == TMyFtpFileHeader::KindDrive  ? fn
                                                                         : fn.mid(at + 1);
        out << name + ':' + QString::number(item->i_k);
    }
    return out;
}

} // namespace

// Qt Test calls init() before and cleanup() after each data row, so a row starts with a new Host,
// a new served folder and an empty script of answers. The tasks are locals of the test functions
// and are gone before cleanup() frees the UI they point to.
class TstFtpBrowse : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listings_data();
    void listings();
    void driveListings_data();
    void driveListings();
    void hostileListings_data();
    void hostileListings();
    void newFolder();
    void renameAnswerChangesNothing();
    void otherKindsSendNoBrowseRequests();
    void closedTaskSendsNothing();

private:
    // Starts a browse task and waits until the Host is ready.
    std::unique_ptr<TMyFtpTaskViewer> startTask(unsigned int kind = FtpProtocol::TaskBrowse);
    // Lists the path and waits for the answer.
    bool list(TMyFtpTaskViewer& task, const QString& path);
    // Returns a copy of what the Host had recorded by now, for its first channel. A record must
    // exist, because first() on an empty list is not allowed.
    QList<xvmpeer::HostFtpMessage> received() const { return fHost->files->records().first().received; }
    QString root() const { return fHost->files->root(); }

    std::unique_ptr<FtpHostFixture> fHost;
    std::unique_ptr<ScriptedUi> fUi;
};

// The names mix upper and lower case and files with folders, so the expected order "A.pdf,
// Documents, b.txt, empty, sub" shows that capitals sort first and folders are not grouped.
// Documents is there for the :DOCUMENTS: token.
void TstFtpBrowse::init()
{
    fHost = std::make_unique<FtpHostFixture>();
    fUi = std::make_unique<ScriptedUi>();
    touch(root() + "/b.txt", "bb");
    touch(root() + "/A.pdf", "aaaa");
    touch(root() + "/sub/inner.txt");
    QDir().mkpath(root() + "/empty");
    QDir().mkpath(root() + "/Documents");
}

void TstFtpBrowse::cleanup()
{
    fHost.reset();
    fUi.reset();
    // The limits are static and outlive the test. Without this the 1000 items set in
    // hostileListings() would hold for the tests after it.
    TFtpLimits::reset();
}

// Returns null if the task wants to close or is not ready within 15 seconds, so callers check the
// pointer before they use it.
std::unique_ptr<TMyFtpTaskViewer> TstFtpBrowse::startTask(unsigned int kind)
{
    TMyFileTransferConfig config;
    config.user_access = 1;
    auto task = std::make_unique<TMyFtpTaskViewer>(kind, fHost->connectionId(), &config, fUi.get());
    task->startTask();
    // Waiting for either flag lets a refused connection fail at once instead of using up the
    // timeout. qWaitFor keeps the event loop running meanwhile.
    if (!QTest::qWaitFor([&] { return task->initDone || task->closeRequested; }, 15000))
        return nullptr;
    return task->initDone ? std::move(task) : nullptr;
}

// This works for repeated calls because browsePath() clears replyReceived before it returns.
// Otherwise a second call would be satisfied by the answer to the first. True means that an answer
// came, not that it was free of errors.
bool TstFtpBrowse::list(TMyFtpTaskViewer& task, const QString& path)
{
    task.browsePath(path, nullptr);
    return QTest::qWaitFor([&] { return bool(task.replyReceived); }, 15000);
}

void TstFtpBrowse::listings_data()
{
    QTest::addColumn<QString>("path"); // relative to the folder served, or a token
    // The code the Host is made to answer the listing request with; 0 leaves its normal answer.
    QTest::addColumn<quint32>("hookError");
    QTest::addColumn<QString>("fn");   // relative, "=" for the path asked
    QTest::addColumn<quint32>("error");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("folder") << "" << 0u << "" << 0u
                            << QStringList{"..:6", "A.pdf:2", "Documents:3", "b.txt:2", "empty:3", "sub:3"};
    QTest::newRow("empty folder") << "/empty" << 0u << "/empty" << 0u << QStringList{"..:6"};
    // A listing that failed has no items at all, not even the parent entry, while an empty folder
    // still has "..:6".
    QTest::newRow("missing folder") << "/gone" << 0u << "/gone" << 10u << QStringList{};
    QTest::newRow("access denied") << "/sub" << 100u << "/sub" << 100u << QStringList{};
    QTest::newRow("documents token") << ":DOCUMENTS:" << 0u << "/Documents" << 0u << QStringList{"..:6"};
    // The served folder has nothing for this token, so the Host lists its root and reports no
    // error.
    QTest::newRow("token without its folder") << ":PROGRAM_DATA:" << 0u << "" << 0u
                                              << QStringList{"..:6", "A.pdf:2", "Documents:3", "b.txt:2", "empty:3",
                                                             "sub:3"};
    QTest::newRow("computer") << ":COMPUTER:" << 0u << "=" << 0u << QStringList{":4"};
}

void TstFtpBrowse::listings()
{
    QFETCH(QString, path);
    QFETCH(quint32, hookError);
    QFETCH(QString, fn);
    QFETCH(quint32, error);
    QFETCH(QStringList, items);

    // Tokens start with a colon and go out as they are; other paths are put below the served
    // folder.
    const QString asked = path.startsWith(':') ? path : root() + path;
    // The hook takes copies of its values and answers with an error for just this path and code
    // 20, the listing request, so the opening of the channel is not disturbed.
    fHost->files->setErrorHook([=](qint32 code, const QString& p) { return code == 20 && p == asked ? hookError : 0u; });
    auto task = startTask();
    QVERIFY(task);
    QVERIFY(list(*task, asked));

    // Declared after the task, so it is released before the task that owns the mutex is destroyed.
    QMutexLocker lock(&task->listingMutex);
    const TMyFtpFileHeader& listing = *task->listing;
    // Without drives set, the computer listing is a single drive "/" under an empty fn. The row
    // ends here, because its fn is not below root() as the comparisons further down expect.
    if (path == ":COMPUTER:") {
        QVERIFY(listing.fn.isEmpty());
        QCOMPARE(listing.items.size(), 1);
        QCOMPARE(listing.items.first()->fn, QStringLiteral("/"));
        QCOMPARE(listing.items.first()->i_k, quint32(TMyFtpFileHeader::KindDrive));
        return;
    }
    QCOMPARE(listing.fn, root() + fn);
    QCOMPARE(listing.e, error);
    QCOMPARE(itemsOf(listing), items);
    // The request carried the path and the configuration.
    const auto messages = received();
    QCOMPARE(messages.last().code, 20);
    QCOMPARE(messages.last().stringParam, asked);
    QVERIFY(messages.last().data.contains("user_access"));
}

void TstFtpBrowse::driveListings_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fn");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("computer") << ":COMPUTER:" << "" << QStringList{"C:\\:4", "D:\\:4"};
    QTest::newRow("drive root") << "C:\\" << "C:\\"
                                << QStringList{"..:6", "A.pdf:2", "Documents:3", "b.txt:2", "empty:3", "sub:3"};
    QTest::newRow("drive without backslash") << "C:" << "C:\\"
                                             << QStringList{"..:6", "A.pdf:2", "Documents:3", "b.txt:2", "empty:3",
                                                            "sub:3"};
    // The answer brings the path into one form: the drive letter in upper case and no backslash at
    // the end, except for a drive root, which keeps it.
    QTest::newRow("folder") << "c:\\sub\\" << "C:\\sub" << QStringList{"..:6", "inner.txt:2"};
    QTest::newRow("second drive") << "D:\\" << "D:\\" << QStringList{"..:6", "d.txt:2"};
    QTest::newRow("token") << ":DOCUMENTS:" << "C:\\Documents" << QStringList{"..:6"};
    // Stepping above the drive gives back the path as asked and no items, so nothing beside the
    // served folder is shown.
    QTest::newRow("out of the drive") << "C:\\..\\.." << "C:\\..\\.." << QStringList{};
}

void TstFtpBrowse::driveListings()
{
    QFETCH(QString, path);
    QFETCH(QString, fn);
    QFETCH(QStringList, items);
    // Removed when the function returns, which is after the task declared below has been
    // destroyed.
    QTemporaryDir second;
    touch(second.path() + "/d.txt");
    fHost->files->setDrives({{'C', root()}, {'D', second.path()}});
    auto task = startTask();
    QVERIFY(task);
    QVERIFY(list(*task, path));
    QMutexLocker lock(&task->listingMutex);
    QCOMPARE(task->listing->fn, fn);
    QCOMPARE(itemsOf(*task->listing), items);
    // Checks the full paths that itemsOf() shortens: the parent of C:\sub is "C:\" with its
    // backslash, and the item's path has one separator between folder and name.
    if (path == "c:\\sub\\") {
        QCOMPARE(task->listing->items.first()->fn, QStringLiteral("C:\\"));
        QCOMPARE(task->listing->items.last()->fn, QStringLiteral("C:\\sub\\inner.txt"));
    }
}

void TstFtpBrowse::hostileListings_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("expectedItems"); // -1: only check that the task goes on
    QTest::newRow("too many headers") << "many" << 0;
    // 400 nested headers stay below the 1000 items allowed, so it is the depth that makes this
    // listing unreadable.
    QTest::newRow("nested too deep") << "deep" << 0;
    // The six names listed in the hook are all kept as items; odd names and negative sizes do not
    // make a listing unreadable.
    QTest::newRow("odd names") << "odd" << 6;
}

void TstFtpBrowse::hostileListings()
{
    QFETCH(QString, kind);
    QFETCH(int, expectedItems);
    // Lowered so that 1200 headers are enough to pass the bound.
    TFtpLimits::setMaxItems(1000);
    fHost->files->setListingHook([kind](HostFileHeader& listing) {
        if (kind == "many") {
            for (int i = 0; i < 1200; ++i) {
                HostFileHeader h;
                h.fn = listing.fn + "/f" + QString::number(i);
                h.kind = 2;
                listing.items.append(h);
            }
        } else if (kind == "deep") {
            // The pointer stays valid because the next append goes into the item's own list, not
            // into the list that holds the item.
            HostFileHeader* at = &listing;
            for (int i = 0; i < 400; ++i) {
                at->items.append(HostFileHeader());
                at = &at->items.last();
                at->fn = "d";
                at->kind = 3;
            }
        } else {
            // Emptied first, so that the expected count is that of the names below alone.
            listing.items.clear();
            for (const QString& name : {QString("../../etc"), QString(":COMPUTER:"), QString(300, 'n'),
                                        QString("tab\tand\nnewline"), QString("\u202Egnp.exe"), QString()}) {
                HostFileHeader h;
                h.fn = name;
                h.kind = 2;
                h.size = -5;
                listing.items.append(h);
            }
        }
    });
    auto task = startTask();
    QVERIFY(task);
    QVERIFY(list(*task, root()));
    {
        // The inner scope gives the mutex back before the next list(), whose answer replaces this
        // listing.
        QMutexLocker lock(&task->listingMutex);
        QCOMPARE(task->listing->items.size(), expectedItems);
        // An unreadable listing is flagged and left empty as a whole, rather than cut off at the
        // bound.
        QCOMPARE(task->listingUnreadable, kind != "odd");
    }
    // The channel stays open: the next listing is answered.
    fHost->files->setListingHook({});
    QVERIFY(list(*task, root() + "/sub"));
    QMutexLocker lock(&task->listingMutex);
    QCOMPARE(itemsOf(*task->listing), (QStringList{"..:6", "inner.txt:2"}));
    // The flag belongs to the latest answer, so a good listing clears it.
    QVERIFY(!task->listingUnreadable);
}

void TstFtpBrowse::newFolder()
{
    // Code 170 is the request for a new folder. Only a path ending in "/bad" fails, which lets the
    // first call succeed under the same hook.
    fHost->files->setErrorHook([](qint32 code, const QString& p) { return code == 170 && p.endsWith("/bad") ? 20u : 0u; });
    auto task = startTask();
    QVERIFY(task);
    task->newDir(root() + "/made");
    QTRY_VERIFY_WITH_TIMEOUT(task->replyReceived, 15000);
    QVERIFY(QFileInfo(root() + "/made").isDir());
    {
        TMyXmlLocker lock(task->newDirReply.get());
        QCOMPARE(task->newDirReply->error, 0u);
    }
    QVERIFY(fUi->infos().isEmpty());

    task->newDir(root() + "/bad");
    // The flag is still true from the first folder, so this wait means something only because
    // newDir() clears it when it sends the request.
    QTRY_VERIFY_WITH_TIMEOUT(task->replyReceived, 15000);
    {
        TMyXmlLocker lock(task->newDirReply.get());
        QCOMPARE(task->newDirReply->error, 20u);
    }
    QCOMPARE(fUi->infos(), QList<QString>{"Error: Unable to create folder."});
    // The channel goes on.
    QVERIFY(list(*task, root() + "/made"));
}

void TstFtpBrowse::renameAnswerChangesNothing()
{
    auto task = startTask();
    QVERIFY(task);
    QVERIFY(list(*task, root()));
    // A copy, so that the lock can be released before rename() is called. If b.txt were not
    // listed, the id would stay empty and the check below would stop the test.
    TMyFtpFileHeader item;
    {
        QMutexLocker lock(&task->listingMutex);
        for (TMyFtpFileHeader* entry : task->listing->items) {
            if (entry->fn.endsWith("/b.txt"))
                item.assign(*entry);
        }
    }
    QVERIFY(!item.id.isEmpty());
    task->rename(&item, "c.txt");
    // A rename sets no flag to wait for, so the test watches the disk.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(root() + "/c.txt"), 15000);
    QVERIFY(!QFileInfo::exists(root() + "/b.txt"));
    const auto request = received().last();
    QCOMPARE(request.code, 150);
    QCOMPARE(request.fileId, item.id);
    QCOMPARE(request.stringParam, item.fn);
    QCOMPARE(request.fileName, QStringLiteral("c.txt"));
    QVERIFY(request.data.contains("b.txt"));
    // The Host's 150 neither sets replyReceived nor touches the listing.
    QVERIFY(task->replyReceived);
    QMutexLocker lock(&task->listingMutex);
    // The task keeps the old name until the folder is listed again.
    QVERIFY(itemsOf(*task->listing).contains("b.txt:2"));
}

void TstFtpBrowse::otherKindsSendNoBrowseRequests()
{
    for (unsigned int kind : {FtpProtocol::TaskDownload, FtpProtocol::TaskUpload, FtpProtocol::TaskDeleteRemote}) {
        // Each round starts a new channel. Clearing the records makes received(), which reads the
        // first one, refer to this round's task.
        fHost->files->clearRecords();
        auto task = startTask(kind);
        QVERIFY(task);
        TMyFtpFileHeader item;
        item.fn = root() + "/b.txt";
        task->rename(&item, "x");
        task->rename(nullptr, "x");
        task->newDir(root() + "/x");
        // A listing request is sent whatever the kind (only a browse task
        // reads the answer); it shows the queue is flowing.
        task->browsePath(root(), nullptr);
        // Requests arrive in the order they were queued. Once the 20 is here, a rename or new
        // folder request would have been recorded before it.
        QTRY_VERIFY_WITH_TIMEOUT(!received().isEmpty() && received().last().code == 20, 15000);
        QStringList codes;
        for (const auto& m : received())
            codes << QString::number(m.code);
        // 10 is the message that opens the channel, 20 the listing request.
        QCOMPARE(codes, (QStringList{"10", "20"}));
        QVERIFY(!task->replyReceived);
        task->stopTask();
    }
    QVERIFY(!QFileInfo::exists(root() + "/x"));
}

void TstFtpBrowse::closedTaskSendsNothing()
{
    auto task = startTask();
    QVERIFY(task);
    QVERIFY(list(*task, root()));
    task->close();
    task->browsePath(root() + "/sub", nullptr);
    // browsePath() on a closed task still clears the flag from the earlier listing, and it stays
    // cleared as no answer follows.
    QVERIFY(!task->replyReceived);
    task->newDir(root() + "/never");
    // The loop ends and the Host sees the channel go: nothing more came.
    QTRY_VERIFY_WITH_TIMEOUT(fHost->files->records().first().closed, 15000);
    QVERIFY(!task->replyReceived);
    QCOMPARE(received().last().code, 20);
    QCOMPARE(received().size(), 2);
    QVERIFY(!QFileInfo::exists(root() + "/never"));
}

QTEST_GUILESS_MAIN(TstFtpBrowse)
#include "tst_ftpbrowse.moc"
