// The copy of files and folders from other programs into a local folder, on
// its own thread: what it copies and how (links to folders as links, links
// to files as their files, hidden entries, replaced files), what it leaves
// out (pipes, broken links, links to pipes), its refusals (onto or into
// itself, "/"), its progress and log, and a stop that never leaves a file
// half written.

#include "filetransfer/ftplocalcopy.h"

#include "testdata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

QStringList levels(const QList<std::pair<QString, TLogLevel>>& log, TLogLevel level)
{
    QStringList out;
    for (const auto& [text, at] : log) {
        if (at == level)
            out << text;
    }
    return out;
}

QStringList entries(const QString& folder)
{
    QStringList out = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    out.sort();
    return out;
}

} // namespace

class TstFtpLocalCopy : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void copiesATree();
    void folderLinksAreCopiedAsLinks();
    void replacesWhatIsThere();
    void refusesItselfAndTheRoot_data();
    void refusesItselfAndTheRoot();
    void aStopLeavesNoHalfFile();
    void sameOrInside_data();
    void sameOrInside();

private:
    QString from() const { return fFrom.path(); }
    QString to() const { return fTo.path(); }
    // Runs a copy to its end; its log.
    QList<std::pair<QString, TLogLevel>> run(TFtpLocalCopy& copy);

    QTemporaryDir fFrom;
    QTemporaryDir fTo;
};

void TstFtpLocalCopy::init()
{
    for (const QString& folder : {from(), to()}) {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
    }
}

QList<std::pair<QString, TLogLevel>> TstFtpLocalCopy::run(TFtpLocalCopy& copy)
{
    copy.start();
    [&copy] { QTRY_VERIFY_WITH_TIMEOUT(copy.isFinished(), 20000); }();
    return copy.drainLog();
}

void TstFtpLocalCopy::copiesATree()
{
    writeFile(from() + "/tree/file.txt", "file");
    writeFile(from() + "/tree/.hidden", "hidden");
    writeFile(from() + "/tree/deep/inner.txt", "inner");
    writeFile(from() + "/target.txt", "through the link");
    QVERIFY(QFile::setPermissions(from() + "/tree/file.txt", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(QFile::link(from() + "/target.txt", from() + "/tree/to-file"));
    QCOMPARE(::mkfifo(QFile::encodeName(from() + "/tree/pipe").constData(), 0600), 0);
    QVERIFY(QFile::link(from() + "/tree/pipe", from() + "/tree/to-pipe"));
    QVERIFY(QFile::link(from() + "/gone", from() + "/tree/broken"));
    writeFile(from() + "/single.txt", "single");

    TFtpLocalCopy copy({from() + "/tree/", from() + "//single.txt"}, to());
    const auto log = run(copy);
    QCOMPARE(copy.errorCount(), 0);
    QVERIFY(levels(log, TLogLevel::Error).isEmpty());
    QCOMPARE(entries(to()), (QStringList{"single.txt", "tree"}));
    QCOMPARE(entries(to() + "/tree"), (QStringList{".hidden", "deep", "file.txt", "to-file"}));
    QCOMPARE(xvmtest::readFileBytes(to() + "/tree/deep/inner.txt"), QByteArray("inner"));
    QCOMPARE(xvmtest::readFileBytes(to() + "/tree/.hidden"), QByteArray("hidden"));
    // A link to a file arrives as that file.
    QVERIFY(!QFileInfo(to() + "/tree/to-file").isSymLink());
    QCOMPARE(xvmtest::readFileBytes(to() + "/tree/to-file"), QByteArray("through the link"));
    QCOMPARE(QFile::permissions(to() + "/tree/file.txt") & 0x0777,
             QFile::permissions(from() + "/tree/file.txt") & 0x0777);
    // What the listing leaves out is left out, and said as a warning.
    QStringList left = levels(log, TLogLevel::Warning);
    left.sort();
    QCOMPARE(left, (QStringList{"Not a file or folder, left out: " + from() + "/tree/broken",
                                "Not a file or folder, left out: " + from() + "/tree/pipe",
                                "Not a file or folder, left out: " + from() + "/tree/to-pipe"}));

    const TMyFtpProgressValues done = copy.progress->snapshot();
    QVERIFY(!done.preparing);
    const qint64 bytes = 4 + 6 + 5 + 16 + 6;
    QCOMPARE(done.totalBytes, bytes);
    QCOMPARE(done.doneBytes, bytes);
    // Two folders, a folder below one, five files.
    QCOMPARE(done.itemCount, 7);
    QCOMPARE(done.currentIndex, 6);
}

void TstFtpLocalCopy::folderLinksAreCopiedAsLinks()
{
    // A folder holding a link to itself: followed, the copy would never end.
    writeFile(from() + "/loop/file.txt", "f");
    QVERIFY(QFile::link(from() + "/loop", from() + "/loop/again"));
    QVERIFY(TFtpLocalCopy::copyTree(from() + "/loop", to() + "/copy"));
    QCOMPARE(xvmtest::readFileBytes(to() + "/copy/file.txt"), QByteArray("f"));
    QVERIFY(QFileInfo(to() + "/copy/again").isSymLink());
    QCOMPARE(QFileInfo(to() + "/copy/again").symLinkTarget(), from() + "/loop");
    // Again over the first copy: links and files replaced.
    QVERIFY(TFtpLocalCopy::copyTree(from() + "/loop", to() + "/copy"));
    QVERIFY(QFileInfo(to() + "/copy/again").isSymLink());
}

void TstFtpLocalCopy::replacesWhatIsThere()
{
    writeFile(from() + "/a.txt", "new");
    writeFile(from() + "/b.txt", "new b");
    writeFile(to() + "/a.txt", "old");
    // A link in the target's place is replaced, not written through.
    writeFile(to() + "/elsewhere.txt", "keep");
    QVERIFY(QFile::link(to() + "/elsewhere.txt", to() + "/b.txt"));
    TFtpLocalCopy copy({from() + "/a.txt", from() + "/b.txt"}, to());
    run(copy);
    QCOMPARE(copy.errorCount(), 0);
    QCOMPARE(xvmtest::readFileBytes(to() + "/a.txt"), QByteArray("new"));
    QVERIFY(!QFileInfo(to() + "/b.txt").isSymLink());
    QCOMPARE(xvmtest::readFileBytes(to() + "/b.txt"), QByteArray("new b"));
    QCOMPARE(xvmtest::readFileBytes(to() + "/elsewhere.txt"), QByteArray("keep"));
}

void TstFtpLocalCopy::refusesItselfAndTheRoot_data()
{
    QTest::addColumn<QString>("source"); // "/" as it stands, anything else below the source folder
    QTest::addColumn<QString>("target"); // below the source folder
    QTest::newRow("a file onto itself") << "one.txt" << "";
    QTest::newRow("a folder onto itself") << "dir" << "";
    QTest::newRow("a folder into itself") << "dir" << "dir";
    QTest::newRow("a folder into its subfolder, spelled with a dot") << "dir/." << "dir/sub";
    QTest::newRow("the root") << "/" << "";
}

void TstFtpLocalCopy::refusesItselfAndTheRoot()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    writeFile(from() + "/one.txt", "keep me");
    writeFile(from() + "/dir/sub/inner.txt", "inner");
    const QString path = source == "/" ? source : from() + "/" + source;
    TFtpLocalCopy copy({path}, from() + "/" + target);
    const auto log = run(copy);
    QCOMPARE(copy.errorCount(), 1);
    QCOMPARE(levels(log, TLogLevel::Error),
             QStringList{"Not copied, as the destination is the item itself or lies inside it: " +
                         TFtpLocalCopy::plainPath(path)});
    QCOMPARE(xvmtest::readFileBytes(from() + "/one.txt"), QByteArray("keep me"));
    QCOMPARE(entries(from() + "/dir"), QStringList{"sub"});
    QCOMPARE(entries(from() + "/dir/sub"), QStringList{"inner.txt"});
}

void TstFtpLocalCopy::aStopLeavesNoHalfFile()
{
    const QByteArray big(32 * 1024 * 1024, 'n');
    writeFile(from() + "/big.bin", big);
    writeFile(to() + "/big.bin", "old");
    TFtpLocalCopy copy({from() + "/big.bin"}, to());
    copy.start();
    QTRY_VERIFY_WITH_TIMEOUT(copy.progress->snapshot().currentSize > 0 || copy.isFinished(), 20000);
    copy.stop();
    QVERIFY(copy.isFinished());
    QVERIFY(copy.stopped());
    // Stopped before its end: the old file; else the whole new one. Never a
    // part, and no file of the copy's own beside it.
    const QByteArray now = xvmtest::readFileBytes(to() + "/big.bin");
    QVERIFY(now == "old" || now == big);
    QCOMPARE(entries(to()), QStringList{"big.bin"});
    QCOMPARE(copy.errorCount(), 0);
}

void TstFtpLocalCopy::sameOrInside_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("inside");
    QTest::newRow("itself") << "dir" << "dir" << true;
    QTest::newRow("itself, trailing slash") << "dir/" << "dir" << true;
    QTest::newRow("inside") << "dir" << "dir/sub/dir" << true;
    QTest::newRow("inside through a link") << "dir" << "self/dir/x" << true;
    QTest::newRow("beside") << "dir" << "dir2" << false;
    QTest::newRow("a file beside") << "one.txt" << "two.txt" << false;
    QTest::newRow("a link to the folder, as a link") << "self" << "self/x" << false;
}

void TstFtpLocalCopy::sameOrInside()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(bool, inside);
    writeFile(from() + "/one.txt", "1");
    writeFile(from() + "/dir/sub/inner.txt", "i");
    QVERIFY(QFile::link(from(), from() + "/self"));
    QCOMPARE(TFtpLocalCopy::isSameOrInside(from() + "/" + source, from() + "/" + target), inside);
    QVERIFY(TFtpLocalCopy::isSameOrInside("/", from() + "/x"));
}

QTEST_GUILESS_MAIN(TstFtpLocalCopy)
#include "tst_ftplocalcopy.moc"
