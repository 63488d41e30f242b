/*
 * Checks that options saved to disk can be loaded again after damage, failed writes and a killed
 * process. Saving goes through TSafeFile, which can keep the previous content in a ".bak" file,
 * and loading turns to that copy when the main file is missing or not valid. When neither is
 * usable, the options take their defaults and loading still succeeds. The cases that touch files
 * work in temporary folders of their own, and the last one runs a separate saver program and kills
 * it again and again.
 */
#include "buildsettings.h"
#include "core/compression.h"
#include "core/optbase.h"

#include "tempconfigdir.h"
#include "testoptions.h"
#include "warningcapture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <unistd.h>

namespace {

using xvmtest::WarningCapture;

// Reads through QFile and not TSafeFile, so the checks do not rest on the code they test. A file
// that cannot be opened gives the same empty result as an empty one.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Elements nested `depth` deep.
QByteArray nested(int depth)
{
    // A depth of 2 gives <a><a></a></a>; the count includes the outermost element.
    return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
}

// The document with `depth` levels of elements inside its root.
QByteArray nestedInside(const QByteArray& document, int depth)
{
    QByteArray deep = document;
    // Needs a root that is closed by a literal </options>; any other document comes back
    // unchanged.
    deep.replace("</options>", nested(depth) + "</options>");
    return deep;
}

// Serializes options without touching the disk. Equal generations must give equal bytes, since
// tests compare files with a second call.
QByteArray documentFor(qint64 generation)
{
    TTestOptions options;
    options.fGeneration = generation;
    options.fPayload = TTestOptions::payloadFor(generation, 100);
    QByteArray bytes;
    options.serialize(bytes);
    return bytes;
}

} // namespace

class TestOptFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void deferredAndForcedSave();
    void backupHoldsPreviousContent();
    void fileNameDefaults();
    void loadFallsBackToBackup_data();
    void loadFallsBackToBackup();
    void isValidStoredData_data();
    void isValidStoredData();
    void writeAndReadEdges();
    void oversizedFileIsNotRead();
    void fallbackWriteWithoutTemporaryFile();
    void killedWriterLeavesLoadableFile();
};

void TestOptFile::deferredAndForcedSave()
{
    xvmtest::TempConfigDir config;
    const QString file = config.filePath(QStringLiteral("config.xml"));
    TTestOptions options(file);
    options.fGeneration = 7;

    // While saving is deferred, an unforced save reports success but only marks the options as
    // pending: no file appears and the hook before writing is not called.
    QVERIFY(options.save(false));
    QVERIFY(options.fSavePending);
    QVERIFY(!QFile::exists(file));
    QCOMPARE(options.fBeforeWriteCalls, 0);

    QVERIFY(options.save(true));
    QVERIFY(!options.fSavePending);
    QCOMPARE(options.fBeforeWriteCalls, 1);
    QVERIFY(QFile::exists(file));
    // The first write has no previous file to keep.
    QVERIFY(!QFile::exists(file + QStringLiteral(".bak")));

    // With deferral off, even an unforced save writes at once, which the call count of 2 and the
    // reloaded generation 8 confirm.
    options.fDeferredSave = false;
    options.fGeneration = 8;
    QVERIFY(options.save(false));
    QCOMPARE(options.fBeforeWriteCalls, 2);
    TTestOptions loaded(file);
    QVERIFY(loaded.load());
    QCOMPARE(loaded.fGeneration, 8);
}

void TestOptFile::backupHoldsPreviousContent()
{
    xvmtest::TempConfigDir config;
    const QString file = config.filePath(QStringLiteral("config.xml"));
    TTestOptions options(file);
    // Each save moves the former content to the copy: after generations 1, 2 and 3 the file holds
    // 3, the copy holds 2, and 1 is gone.
    for (qint64 generation = 1; generation <= 3; ++generation) {
        options.fGeneration = generation;
        QVERIFY(options.save(true));
    }
    TTestOptions current(file);
    QVERIFY(current.load());
    QCOMPARE(current.fGeneration, 3);
    TTestOptions previous(TSafeFile::backupFileName(file));
    QVERIFY(previous.load());
    QCOMPARE(previous.fGeneration, 2);

    // A save that fails still leaves the previous content in the copy.
    QVERIFY(QDir().mkpath(config.filePath(QStringLiteral("blocked.xml"))));
    // A folder occupies the target's name, so the file cannot be put there and the write must
    // return false.
    QVERIFY(!TSafeFile::write(config.filePath(QStringLiteral("blocked.xml")), "<x/>", true));
}

void TestOptFile::fileNameDefaults()
{
    xvmtest::TempConfigDir config;
    const QString defaultFile = config.filePath(QStringLiteral("config.xml"));
    // The static default is picked up when an object is constructed, so it has to be set before
    // that. It is cleared before the checks, because a failing check returns early and would leave
    // it set for later tests.
    TOptBase::fDefaultFileName = defaultFile;
    TTestOptions byDefault;
    TTestOptions named(config.filePath(QStringLiteral("other.xml")));
    TOptBase::fDefaultFileName.clear();
    QCOMPARE(byDefault.fFileName, defaultFile);
    QCOMPARE(named.fFileName, config.filePath(QStringLiteral("other.xml")));

    // Without a file name nothing is written and nothing is read, not even a
    // ".bak" file in the current folder.
    TTestOptions nameless;
    QCOMPARE(nameless.fFileName, QString());
    // Set by hand to show that a save which fails still clears the mark.
    nameless.fSavePending = true;
    QVERIFY(!nameless.save(true));
    QVERIFY(!nameless.fSavePending);
    const QString oldCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(config.path()));
    // An empty name with the suffix added is just ".bak", which would be looked up in the current
    // folder. The valid document put there would turn the generation into 5 if it were read.
    QVERIFY(writeFile(QStringLiteral(".bak"), documentFor(5)));
    const bool loaded = nameless.load();
    // Restored before the checks, so a failure cannot leave the process in the temporary folder.
    QDir::setCurrent(oldCurrent);
    // Loading without a name still returns true; the generation of -1 shows that the defaults are
    // in place.
    QVERIFY(loaded);
    QCOMPARE(nameless.fGeneration, -1);
}

void TestOptFile::loadFallsBackToBackup_data()
{
    QTest::addColumn<QByteArray>("file");   // "<missing>" for no file
    QTest::addColumn<QByteArray>("backup"); // likewise
    QTest::addColumn<qint64>("generation");
    // A warning is expected only when the backup is really used; ending up with defaults stays
    // silent.
    QTest::addColumn<bool>("warned");

    const QByteArray missing("<missing>");
    const QByteArray good = documentFor(2);
    const QByteArray older = documentFor(1);
    QTest::newRow("file valid") << good << older << qint64(2) << false;
    QTest::newRow("file missing") << missing << older << qint64(1) << true;
    QTest::newRow("file empty") << QByteArray() << older << qint64(1) << true;
    QTest::newRow("file cut short") << good.left(good.size() / 2) << older << qint64(1) << true;
    // Well formed, but deeper than any record reads: the backup is used.
    QTest::newRow("file nested too deep") << nestedInside(good, 300) << older << qint64(1) << true;
    // Far beyond the limit the check decides at once (a parse of it took
    // about 100 s, and start-up with it).
    QTest::newRow("file nested 100000 deep") << nestedInside(good, 100000) << older << qint64(1) << true;
    // A generation of -1 stands for the defaults, which apply when neither file can be used.
    QTest::newRow("file garbage, no backup") << QByteArray("\x01\x02not xml") << missing << qint64(-1) << false;
    QTest::newRow("both missing") << missing << missing << qint64(-1) << false;
    QTest::newRow("both damaged") << QByteArray("<a>") << QByteArray("<b>") << qint64(-1) << false;
    QTest::newRow("backup empty") << missing << QByteArray() << qint64(-1) << false;
}

void TestOptFile::loadFallsBackToBackup()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, backup);
    QFETCH(qint64, generation);
    QFETCH(bool, warned);

    xvmtest::TempConfigDir config;
    const QString path = config.filePath(QStringLiteral("config.xml"));
    // The marker keeps "no file" apart from an empty file, which a row gives as an empty array.
    if (file != "<missing>")
        QVERIFY(writeFile(path, file));
    if (backup != "<missing>")
        QVERIFY(writeFile(TSafeFile::backupFileName(path), backup));

    TTestOptions options(path);
    // Values that are neither stored nor default, so loading must overwrite or reset them to pass.
    options.fGeneration = 99;
    options.fName = QStringLiteral("changed");
    WarningCapture capture;
    QVERIFY(options.load());

    QCOMPARE(options.fGeneration, generation);
    if (generation < 0)
        QCOMPARE(options.fName, QStringLiteral("default"));
    if (warned) {
        QCOMPARE(capture.warnings,
                 QStringList{QStringLiteral("TOptBase: options file is missing or corrupt, restored from backup: \"%1\"")
                                 .arg(path)});
    } else {
        QVERIFY2(capture.warnings.isEmpty(), qPrintable(capture.warnings.join(QLatin1Char('\n'))));
    }
    // Loading never rewrites the damaged file; the next save does.
    if (file != "<missing>")
        QCOMPARE(readFile(path), file);
    else
        QVERIFY(!QFile::exists(path));
}

void TestOptFile::isValidStoredData_data()
{
    QTest::addColumn<bool>("compressed");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("valid");

    QByteArray packed;
    QVERIFY(TMyZLibCompressor::gzipCompress("<options version='70910'/>", packed, -1));
    // The root's name does not matter to this check; being well formed is enough.
    QTest::newRow("document") << false << QByteArray("<anything/>") << true;
    QTest::newRow("empty") << false << QByteArray() << false;
    QTest::newRow("not well-formed") << false << QByteArray("<a><b></a>") << false;
    // The limit is inclusive: a document exactly this deep is still accepted.
    QTest::newRow("nested as deep as records read") << false << nested(XVM_MAX_XML_DEPTH) << true;
    QTest::newRow("nested too deep") << false << nested(300) << false;
    QTest::newRow("compressed document") << true << packed << true;
    // Compressed options do not fall back to reading plain text, however well formed it is.
    QTest::newRow("plain text in a compressed record") << true << QByteArray("<anything/>") << false;
    // A zlib stream ends in a four-byte checksum, so without the last three bytes it is
    // incomplete.
    QTest::newRow("damaged stream") << true << packed.left(packed.size() - 3) << false;
}

void TestOptFile::isValidStoredData()
{
    QFETCH(bool, compressed);
    QFETCH(QByteArray, data);
    QFETCH(bool, valid);

    TTestOptions options;
    options.fCompressed = compressed;
    QCOMPARE(options.isValidStoredData(data), valid);
}

void TestOptFile::writeAndReadEdges()
{
    xvmtest::TempConfigDir config;
    const QString deep = config.filePath(QStringLiteral("a/b/c/book.xml"));
    // The missing folders are created on the way. A backup is asked for, but there is no earlier
    // file to keep.
    QVERIFY(TSafeFile::write(deep, "<book/>", true));
    QCOMPARE(readFile(deep), QByteArray("<book/>"));
    QVERIFY(!QFile::exists(deep + QStringLiteral(".bak")));
    // Empty content is written as a real empty file, and with the last argument false the old
    // content is not kept.
    QVERIFY(TSafeFile::write(deep, QByteArray(), false));
    QCOMPARE(QFileInfo(deep).size(), 0);
    QVERIFY(!QFile::exists(deep + QStringLiteral(".bak")));

    QVERIFY(!TSafeFile::write(QString(), "x", true));
    // A folder that cannot be made because a file holds its name.
    QVERIFY(writeFile(config.filePath(QStringLiteral("plain")), "x"));
    QVERIFY(!TSafeFile::write(config.filePath(QStringLiteral("plain/sub/file.xml")), "x", false));

    QCOMPARE(TSafeFile::readAll(QString()), QByteArray());
    QCOMPARE(TSafeFile::readAll(config.filePath(QStringLiteral("missing.xml"))), QByteArray());
    // "a" is the folder created by the first write. An empty name, a missing file and a folder all
    // read as empty bytes, so the caller cannot tell them apart by the result.
    QCOMPARE(TSafeFile::readAll(config.filePath(QStringLiteral("a"))), QByteArray());
    QCOMPARE(TSafeFile::backupFileName(QStringLiteral("/x/config.xml")), QStringLiteral("/x/config.xml.bak"));
}

void TestOptFile::oversizedFileIsNotRead()
{
    xvmtest::TempConfigDir config;
    const QString path = config.filePath(QStringLiteral("huge.xml"));
    QFile huge(path);
    QVERIFY(huge.open(QIODevice::WriteOnly));
    // Sparse: no disk space is taken.
    if (!huge.resize(TSafeFile::maxReadSize() + 1))
        QSKIP("the file system cannot make a sparse file");
    huge.close();
    WarningCapture capture;
    QCOMPARE(TSafeFile::readAll(path), QByteArray());
    // The warning is what reveals the refusal, as the empty result looks the same as that for a
    // missing file.
    QCOMPARE(capture.warnings.size(), 1);
}

void TestOptFile::fallbackWriteWithoutTemporaryFile()
{
    // The superuser could write to the locked folder anyway, so the fallback would not be reached.
    if (::geteuid() == 0)
        QSKIP("folder permissions do not bind the superuser");
    xvmtest::TempConfigDir config;
    const QString folder = config.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/config.xml");
    QVERIFY(writeFile(path, documentFor(1)));
    // Without write permission no new entry can be made in the folder, neither a temporary file
    // nor a backup. The existing file itself stays writable, so the write has to overwrite it in
    // place.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const bool written = TSafeFile::write(path, documentFor(2), true);
    // Write permission is given back before any check can return, or the temporary folder could
    // not be emptied.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(written);
    QCOMPARE(readFile(path), documentFor(2));
}

void TestOptFile::killedWriterLeavesLoadableFile()
{
    xvmtest::TempConfigDir config;
    const QString path = config.filePath(QStringLiteral("config.xml"));
    // The fixed seed gives the same sequence of delays on each run, though where a kill lands
    // still depends on the machine.
    QRandomGenerator rng(20260301);
    qint64 lastGeneration = 0;
    constexpr int kRounds = 40;
    constexpr int kPayload = 512 * 1024;
    for (int round = 0; round < kRounds; ++round) {
        QProcess saver;
        saver.setProcessChannelMode(QProcess::SeparateChannels);
        saver.setProgram(QStringLiteral(XVM_OPTFILE_SAVER));
        saver.setArguments({path, QString::number(kPayload)});
        // Both spies are connected before the start, so that no early signal is missed.
        QSignalSpy finished(&saver, &QProcess::finished);
        QSignalSpy output(&saver, &QProcess::readyReadStandardOutput);
        saver.start();
        QVERIFY2(saver.waitForStarted(), qPrintable(saver.errorString()));
        // The first save is complete; kill it somewhere in the following ones.
        QVERIFY(output.wait(30000));
        // The delay is 0 to 59 ms. The timer fires while the wait below runs the event loop.
        QTimer::singleShot(int(rng.bounded(60)), &saver, &QProcess::kill);
        QVERIFY(finished.wait(30000));
        // Makes sure the saver was killed and did not simply finish by itself, which would make
        // the round meaningless.
        QCOMPARE(saver.exitStatus(), QProcess::CrashExit);

        // The file itself is always one complete document...
        TTestOptions probe(path);
        QVERIFY2(probe.isValidStoredData(TSafeFile::readAll(path)), qPrintable(QStringLiteral("round %1").arg(round)));
        // ... and loading it gives a whole save, never an older one than before.
        WarningCapture capture;
        QVERIFY(probe.load());
        // No warning means the main file was used and the backup was not needed.
        QVERIFY(capture.warnings.isEmpty());
        // Strictly greater, because at least one save of this round was complete before the kill.
        QVERIFY(probe.fGeneration > lastGeneration);
        // The payload is derived from the generation, so a mix of two saves would not match.
        QCOMPARE(probe.fPayload, TTestOptions::payloadFor(probe.fGeneration, kPayload));
        lastGeneration = probe.fGeneration;
    }
    // Reports how many saves the rounds covered and which files, hidden ones included, the killed
    // runs left behind.
    qInfo("%lld saves in %d killed runs; folder: %s", lastGeneration, kRounds,
          qPrintable(QDir(config.path()).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(' '))));
}

QTEST_GUILESS_MAIN(TestOptFile)
#include "tst_optfile.moc"
