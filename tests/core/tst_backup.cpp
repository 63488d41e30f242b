/*
 * Tests the daily backup of configuration files and the single-entry ZIP archives it writes. One
 * group of tests builds archives in memory and checks them by byte offset, then has unzip and
 * python3 read them, so both programs must be installed. A second group checks how archive and
 * folder names are derived. The rest call configure, then backupFile on files in a temporary
 * folder, and compare what appears below backups. These calls are static and their state outlives
 * a test, so init reconfigures before each one. Time comes from a mock clock, which lets a test
 * cross midnight or a retry delay at once.
 */
#include "core/viewerbackup.h"
#include "core/viewerlog.h"
#include "core/zip.h"

#include "mockclock.h"
#include "tempconfigdir.h"
#include "testdata.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QtEndian>

namespace {

// ZIP stores its numbers with the low byte first, so the bytes 14 00 read as 20 on every host. The
// offset needs no alignment but is not checked: offset + 2 must lie within the bytes, so callers
// first make sure that the archive is not empty.
quint16 u16(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

// The four-byte counterpart of u16, with the same precondition for offset + 4. The bytes 50 4B 03
// 04 at the start of an archive read as 0x04034B50.
quint32 u32(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

// Replaces the whole content, so a second call on the same path simulates an edited source file.
// The parent folder must already exist, since QFile does not create it.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A file that cannot be opened and an empty file both give an empty result, so a caller that needs
// the file to exist must check for that itself.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The content of the one entry of an archive, read back by unzip.
QByteArray unzipContent(const QString& archive)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), archive});
    // waitForFinished also returns false when unzip cannot be started. The marker text keeps a
    // failure distinct from an archive whose entry is empty; an empty result here would let the
    // empty rows pass without a reader.
    if (!unzip.waitForFinished(60000) || unzip.exitCode() != 0)
        return QByteArray("<unzip failed>");
    return unzip.readAllStandardOutput();
}

// Every file below `folder`, relative to it.
QStringList allFiles(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    // QDirIterator promises no order, and the tests compare the list with literal ones. Folders
    // are not listed, so an empty folder leaves no trace in the result.
    files.sort();
    return files;
}

// Serves both as the modification time of entries and as the mock clock's start, which is why the
// expected paths below read 2026/03/2026-03-01_….
const QDateTime kMarchFirst(QDate(2026, 3, 1), QTime(9, 30));

} // namespace

// Qt Test runs each private slot as a test and takes the rows of a test from the slot of the same
// name with _data appended, so the two must be renamed together. init runs again before every row,
// which gives each row its own temporary folder.
class TestBackup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void archiveLayout_data();
    void archiveLayout();
    void rejectedEntries_data();
    void rejectedEntries();
    void dosTime_data();
    void dosTime();
    void crc32();
    void independentReaders_data();
    void independentReaders();

    void backupFileName_data();
    void backupFileName();
    void backupsDir_data();
    void backupsDir();

    void disabledDoesNothing();
    void oneArchivePerDay();
    void existingArchiveCountsAsDone();
    void newFolderMeansNewBackups();
    void folderFailureHoldsEveryFile();
    void fileFailureHoldsOnlyThatFile();
    void namesNeverLeaveTheBackupFolder();

private:
    // Replaced by init, so paths taken from it are good for the current test or row only.
    std::unique_ptr<xvmtest::TempConfigDir> fConfig;
};

// Runs once before all tests. folderFailureHoldsEveryFile depends on it, as it expects the backup
// warning to turn up among the entries of a TViewerLog.
void TestBackup::initTestCase()
{
    // Backup warnings go through the event log's handler as elsewhere.
    TViewerLog::installMessageHandler();
}

// Switching backups off here means that a test has to call configure itself before backupFile can
// write anything, and that it does not inherit the folder of the test before it.
void TestBackup::init()
{
    fConfig = std::make_unique<xvmtest::TempConfigDir>();
    TViewerBackup::configure(false, QString(), QString());
}

// The last column is the ZIP method number: 8 is deflate and 0 is stored. Deflate is expected
// where it makes the data smaller, as with 1000 zeros; ten mixed bytes, one byte or none are
// stored as they are.
void TestBackup::archiveLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("method");

    QTest::newRow("zeros deflate") << QStringLiteral("data.bin") << QByteArray(1000, '\0') << 8;
    QTest::newRow("random stored") << QStringLiteral("data.bin") << xvmtest::hex("8f 1c 33 e0 7a 91 02 5d c4 6b") << 0;
    QTest::newRow("empty stored") << QStringLiteral("empty.xml") << QByteArray() << 0;
    QTest::newRow("one byte stored") << QStringLiteral("a") << QByteArray("x") << 0;
    QTest::newRow("non-ASCII name") << QStringLiteral("Größe.xml") << QByteArray(300, 'a') << 8;
}

// Walks the archive from front to back: local header, name, data, central directory record, end
// record. Each part starts where the sizes read so far say it does, so a wrong size early on makes
// the later checks fail too.
void TestBackup::archiveLayout()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, data);
    QFETCH(int, method);

    const QByteArray archive = TZipSingleFile::build(name, data, kMarchFirst);
    // Lengths count UTF-8 bytes, not letters: "Größe.xml" has 9 letters but 11 bytes, as ö and ß
    // take two each.
    const QByteArray n = name.toUtf8();
    QVERIFY(!archive.isEmpty());
    // The compressed size from the local header, on which all later offsets depend. Reading it is
    // allowed only after the check for an empty archive above.
    const quint32 c = u32(archive, 18);
    // The fixed parts are 30 bytes of local header, 46 of central directory record and 22 of end
    // record, and the name appears twice. For "Größe.xml" this gives 98 + 22 + c. An exact match
    // leaves no room for extra fields, comments or a data descriptor.
    QCOMPARE(archive.size(), qsizetype(30 + n.size() + c + 46 + n.size() + 22));

    // Local header.
    QCOMPARE(u32(archive, 0), 0x04034B50u);
    QCOMPARE(u16(archive, 4), 20);
    // Bit 11 of the flags marks the name as UTF-8; without it readers may take the name for an
    // older code page. The exact value also rules out bit 3, which would move the sizes and the
    // checksum behind the data.
    QCOMPARE(u16(archive, 6), 0x0800);
    QCOMPARE(int(u16(archive, 8)), method);
    QCOMPARE(u32(archive, 22), quint32(data.size()));
    QCOMPARE(u16(archive, 26), n.size());
    // No extra field, so the data starts right after the name, at 30 + n.size().
    QCOMPARE(u16(archive, 28), 0);
    QCOMPARE(archive.mid(30, n.size()), n);
    if (method == 0)
        QCOMPARE(archive.mid(30 + n.size(), c), data);
    else
        QVERIFY(c < quint32(data.size()));
    // An empty entry has checksum 0 and no data, so just the fixed 98 bytes and two names remain:
    // 116 bytes for "empty.xml".
    if (data.isEmpty()) {
        QCOMPARE(u32(archive, 14), 0u);
        QCOMPARE(c, 0u);
        QCOMPARE(archive.size(), 98 + 2 * n.size());
    }

    // Central directory record: same fields, offset of the local header 0.
    const qsizetype d = 30 + n.size() + c;
    QCOMPARE(u32(archive, d), 0x02014B50u);
    QCOMPARE(u16(archive, d + 4), 20);
    QCOMPARE(u16(archive, d + 6), 20);
    // These 22 bytes run from the flags through method, time, date, checksum and both sizes to the
    // name length, and have the same layout in both headers. Comparing them as a block means that
    // a field checked in the local header also holds here.
    QCOMPARE(archive.mid(d + 8, 22), archive.mid(6, 22));
    // Covers the extra and comment lengths, the disk number, the attributes and, in the last four
    // bytes, the offset of the local header, which is 0 because the entry opens the archive.
    QCOMPARE(archive.mid(d + 30, 16), QByteArray(16, '\0'));
    QCOMPARE(archive.mid(d + 46, n.size()), n);

    // End record.
    const qsizetype e = d + 46 + n.size();
    QCOMPARE(u32(archive, e), 0x06054B50u);
    // Two 16-bit disk numbers read as one value; both are 0 for an archive in one piece.
    QCOMPARE(u32(archive, e + 4), 0u);
    QCOMPARE(u16(archive, e + 8), 1);
    QCOMPARE(u16(archive, e + 10), 1);
    QCOMPARE(u32(archive, e + 12), quint32(46 + n.size()));
    // Readers start from the end record and find the central directory through this offset, so it
    // has to equal d exactly.
    QCOMPARE(u32(archive, e + 16), quint32(d));
    QCOMPARE(u16(archive, e + 20), 0);
}

// The name length is a 16-bit field, so 65535 bytes is the longest name that fits. The limit
// applies to UTF-8 bytes: 32768 letters of two bytes each make 65536 and are refused, although the
// letter count is far below the limit. Names with path separators and the name ".." are refused as
// well, while dots within a plain name are accepted.
void TestBackup::rejectedEntries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("empty") << QString() << false;
    QTest::newRow("65535 bytes") << QString(65535, QLatin1Char('a')) << true;
    QTest::newRow("65536 bytes") << QString(65536, QLatin1Char('a')) << false;
    QTest::newRow("65535 bytes in two-byte letters") << QString(32768, QChar(0xE4)) << false;
    QTest::newRow("parent path") << QStringLiteral("../config.xml") << false;
    QTest::newRow("absolute path") << QStringLiteral("/etc/config.xml") << false;
    QTest::newRow("backslash path") << QStringLiteral("..\\config.xml") << false;
    QTest::newRow("dot dot") << QStringLiteral("..") << false;
    QTest::newRow("dots inside a name") << QStringLiteral("a..b.xml") << true;
}

// build reports a refused name by returning an empty array. An accepted entry is not empty even
// without data, so emptiness alone tells the two apart.
void TestBackup::rejectedEntries()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QCOMPARE(!TZipSingleFile::build(name, "content", kMarchFirst).isEmpty(), accepted);
}

// The time field holds hour * 2048 + minute * 32 + second / 2, the date field (year - 1980) * 512
// + month * 32 + day. 10:15:37 gives 20480 + 480 + 18 = 0x51F2, so the odd second is lost. Dates
// outside the range are clamped: 1975 becomes 1980-01-01 00:00:00, and 2150 becomes 2107-12-31
// 23:59:58.
void TestBackup::dosTime_data()
{
    QTest::addColumn<QDateTime>("modified");
    QTest::addColumn<int>("time");
    QTest::addColumn<int>("date");

    QTest::newRow("before 1980") << QDateTime(QDate(1975, 6, 15), QTime(12, 30)) << 0 << 0x0021;
    QTest::newRow("after 2107") << QDateTime(QDate(2150, 1, 1), QTime(1, 2, 3)) << 0xBF7D << 0xFF9F;
    QTest::newRow("odd seconds") << QDateTime(QDate(2026, 3, 1), QTime(10, 15, 37)) << 0x51F2
                                 << ((2026 - 1980) * 512 + 3 * 32 + 1);
    QTest::newRow("invalid takes the clock") << QDateTime() << (9 * 2048 + 30 * 32)
                                             << ((2026 - 1980) * 512 + 3 * 32 + 1);
}

void TestBackup::dosTime()
{
    QFETCH(QDateTime, modified);
    QFETCH(int, time);
    QFETCH(int, date);

    // The clock works by being alive and is not passed to anything. Just the row with an invalid
    // date depends on it, and expects its 09:30.
    xvmtest::MockClock clock(kMarchFirst);
    const QByteArray archive = TZipSingleFile::build(QStringLiteral("t.xml"), "x", modified);
    QCOMPARE(int(u16(archive, 10)), time);
    QCOMPARE(int(u16(archive, 12)), date);
}

void TestBackup::crc32()
{
    // 0xCBF43926 is the well-known check value of CRC-32 for these nine digits; a wrong
    // polynomial, bit order or final inversion would give another result.
    QCOMPARE(TZipSingleFile::crc32("123456789"), 0xCBF43926u);
    QCOMPARE(TZipSingleFile::crc32(QByteArray()), 0u);
}

void TestBackup::independentReaders_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data");

    QByteArray options = "<?xml version='1.0'?>\n<options version=\"70910\">\n";
    for (int i = 0; i < 200; ++i)
        options += "  <log_enabled>true</log_enabled>\n  <backup_address_book_dir>/Users/x</backup_address_book_dir>\n";
    options += "</options>\n";
    QByteArray random(4096, Qt::Uninitialized);
    // The fixed seed gives the same 4096 bytes in each run, so a failure can be repeated. They do
    // not shrink under deflate, which makes these rows expect method 0.
    QRandomGenerator rng(5);
    rng.fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);

    QTest::newRow("options") << QStringLiteral("config.xml") << options;
    QTest::newRow("random") << QStringLiteral("data.bin") << random;
    QTest::newRow("empty") << QStringLiteral("empty.xml") << QByteArray();
    QTest::newRow("German") << QStringLiteral("Adressbuch_Größe.xml") << options;
    QTest::newRow("Japanese") << QStringLiteral("アドレス帳.xml") << options;
    QTest::newRow("outside the BMP") << QStringLiteral("book_\U0001F600.xml") << random;
}

// archiveLayout compares with offsets written down in this test; here two programs that share no
// code with the builder have to agree on the content, name, flags and time.
void TestBackup::independentReaders()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, data);

    // The second is even because the format keeps time in steps of two seconds; 14:05:08 comes
    // back unchanged, 14:05:09 would not.
    const QDateTime modified(QDate(2026, 3, 1), QTime(14, 5, 8));
    const QString archivePath = fConfig->filePath(QStringLiteral("test.zip"));
    const QString contentPath = fConfig->filePath(QStringLiteral("content.bin"));
    QVERIFY(writeFile(archivePath, TZipSingleFile::build(name, data, modified)));
    QVERIFY(writeFile(contentPath, data));

    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-t"), archivePath});
    QVERIFY(unzip.waitForFinished(60000));
    const QByteArray unzipOut = unzip.readAll();
    QVERIFY2(unzip.exitCode() == 0 && unzipOut.contains("No errors detected"), unzipOut.constData());
    QCOMPARE(unzipContent(archivePath), data);

    QProcess python;
    // The name is passed as the hex digits of its UTF-8 bytes, so the locale's encoding of
    // command-line arguments cannot alter it.
    python.start(QStringLiteral("python3"),
                 {xvmtest::sourceDir() + QStringLiteral("/tests/core/zipcheck.py"), archivePath,
                  QString::fromLatin1(name.toUtf8().toHex()), contentPath});
    QVERIFY(python.waitForFinished(60000));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    // Stored is expected for the empty row and the two with random data. The second of these is
    // recognized by its name: 0xD83D is the first UTF-16 unit of U+1F600. A new row with data that
    // does not compress must be covered here as well.
    const int method = data.isEmpty() || name == QStringLiteral("data.bin") || name.contains(QChar(0xD83D)) ? 0 : 8;
    QCOMPARE(python.readAllStandardOutput().trimmed(),
             QStringLiteral("%1 0800 2026-03-01 14:05:08").arg(method).toLatin1());
}

// The result is the day, the source's base name and, if anything is left of it, the cleaned name.
// Cleaning keeps letters, digits and hyphens, so "../../etc/passwd" becomes "etcpasswd" and "/../
// .{}" disappears together with its underscore. A name of 100 letters is cut to 71, then "~" and
// eight characters follow, 80 in all.
void TestBackup::backupFileName_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("expected");

    const QDate day(2026, 3, 1);
    QTest::newRow("options") << QStringLiteral("/cfg/config.xml") << QString() << day
                             << QStringLiteral("2026-03-01_config.zip");
    QTest::newRow("braced id") << QStringLiteral("/cfg/config.xml") << QStringLiteral("{0A1B-2C}") << day
                               << QStringLiteral("2026-03-01_config_0A1B-2C.zip");
    QTest::newRow("100 letters") << QStringLiteral("/cfg/book.xml") << QStringLiteral("abcdefghij").repeated(10) << day
                                 << QStringLiteral("2026-03-01_book_") + QStringLiteral("abcdefghij").repeated(7) +
                                        QStringLiteral("a~ba999660.zip");
    QTest::newRow("path in the name") << QStringLiteral("/cfg/book.xml") << QStringLiteral("../../etc/passwd") << day
                                      << QStringLiteral("2026-03-01_book_etcpasswd.zip");
    QTest::newRow("only punctuation") << QStringLiteral("/cfg/book.xml") << QStringLiteral("/../ .{}") << day
                                      << QStringLiteral("2026-03-01_book.zip");
    QTest::newRow("letters of any script") << QStringLiteral("/cfg/book.xml")
                                           << QStringLiteral("Größe Ω-7 \U0001F600") << day
                                           << QStringLiteral("2026-03-01_book_GrößeΩ-7.zip");
    QTest::newRow("last extension only") << QStringLiteral("/cfg/archive.tar.gz") << QString() << QDate(987, 12, 9)
                                         << QStringLiteral("0987-12-09_archive.tar.zip");
    // The base name is limited in bytes and cut between letters. 27 times "Größe" is 189 bytes,
    // "Gr" makes 191, and "~" with eight characters makes 200.
    QTest::newRow("long base name") << QStringLiteral("/cfg/") + QStringLiteral("Größe").repeated(60) +
                                           QStringLiteral(".xml")
                                    << QString() << day
                                    << QStringLiteral("2026-03-01_") + QStringLiteral("Größe").repeated(27) +
                                           QStringLiteral("Gr~36860399.zip");
}

void TestBackup::backupFileName()
{
    QFETCH(QString, source);
    QFETCH(QString, name);
    QFETCH(QDate, day);
    QFETCH(QString, expected);

    const QString result = TViewerBackup::backupFileName(source, name, day);
    QCOMPARE(result, expected);
    // The longest row meets this limit exactly: 11 bytes for the date and underscore, 200 for the
    // base name and 4 for ".zip".
    QVERIFY(result.toUtf8().size() <= 215);
}

// A chosen folder wins over the configuration folder. Spaces around it are dropped, so one made of
// spaces counts as not set, and a trailing slash does not end up doubled. With neither folder the
// result is empty.
void TestBackup::backupsDir_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("configFolder");
    QTest::addColumn<QString>("expected");

    QTest::newRow("chosen folder") << QStringLiteral("  /data/safe  ") << QStringLiteral("/cfg/")
                                   << QStringLiteral("/data/safe/backups");
    QTest::newRow("configuration folder") << QStringLiteral("   ") << QStringLiteral("/cfg/")
                                          << QStringLiteral("/cfg/backups");
    QTest::newRow("neither") << QString() << QString() << QString();
}

void TestBackup::backupsDir()
{
    QFETCH(QString, folder);
    QFETCH(QString, configFolder);
    QFETCH(QString, expected);
    QCOMPARE(TViewerBackup::backupsDir(folder, configFolder), expected);
}

// The first call has a good source and is stopped by the disabled setting alone. The other three
// run with backups enabled and fail on the source: an empty path, a missing file and a folder.
void TestBackup::disabledDoesNothing()
{
    xvmtest::MockClock clock(kMarchFirst);
    const QString source = fConfig->filePath(QStringLiteral("config.xml"));
    QVERIFY(writeFile(source, "<options/>"));
    TViewerBackup::configure(false, QString(), fConfig->path());
    TViewerBackup::backupFile(source, QString());
    TViewerBackup::configure(true, QString(), fConfig->path());
    TViewerBackup::backupFile(QString(), QString());
    TViewerBackup::backupFile(fConfig->filePath(QStringLiteral("missing.xml")), QString());
    TViewerBackup::backupFile(fConfig->path(), QString()); // a folder
    QCOMPARE(allFiles(fConfig->path()), QStringList{QStringLiteral("config.xml")});
}

// Starts one second before midnight at the end of a month, so that a step of 2000 ms changes both
// the day and the month folder. The source is rewritten after each backup, and the archived text
// shows which call made the archive: "first" in March, "second" in April.
void TestBackup::oneArchivePerDay()
{
    xvmtest::MockClock clock(QDateTime(QDate(2026, 3, 31), QTime(23, 59, 59)));
    const QString source = fConfig->filePath(QStringLiteral("config.xml"));
    QVERIFY(writeFile(source, "first"));
    TViewerBackup::configure(true, QString(), fConfig->path());

    TViewerBackup::backupFile(source, QString());
    QVERIFY(writeFile(source, "second"));
    TViewerBackup::backupFile(source, QString());
    const QString march = fConfig->filePath(QStringLiteral("backups/2026/03/2026-03-31_config.zip"));
    QCOMPARE(unzipContent(march), QByteArray("first"));

    // The next day, in the next month's folder.
    clock.advance(2000);
    TViewerBackup::backupFile(source, QString());
    QVERIFY(writeFile(source, "third"));
    TViewerBackup::backupFile(source, QString());
    const QString april = fConfig->filePath(QStringLiteral("backups/2026/04/2026-04-01_config.zip"));
    QCOMPARE(unzipContent(april), QByteArray("second"));
    QCOMPARE(unzipContent(march), QByteArray("first"));

    // Each name is a key of its own.
    TViewerBackup::backupFile(source, QStringLiteral("{0A1B-2C}"));
    QCOMPARE(unzipContent(fConfig->filePath(QStringLiteral("backups/2026/04/2026-04-01_config_0A1B-2C.zip"))),
             QByteArray("third"));
    QCOMPARE(allFiles(fConfig->filePath(QStringLiteral("backups"))).size(), 3);
}

// Switching to another folder and back drops the memory of finished backups, so the last call has
// just the file on disk to go by. The source has new text by then, so a rewritten archive would
// differ from the bytes read before. Nothing is backed up while "elsewhere" is set.
void TestBackup::existingArchiveCountsAsDone()
{
    xvmtest::MockClock clock(kMarchFirst);
    const QString source = fConfig->filePath(QStringLiteral("config.xml"));
    const QString archive = fConfig->filePath(QStringLiteral("backups/2026/03/2026-03-01_config.zip"));
    QVERIFY(writeFile(source, "before the restart"));
    TViewerBackup::configure(true, QString(), fConfig->path());
    TViewerBackup::backupFile(source, QString());
    const QByteArray made = readFile(archive);
    QVERIFY(!made.isEmpty());

    // A restart forgets which keys are done; the archive on disk stays as it is.
    TViewerBackup::configure(true, QStringLiteral("elsewhere"), fConfig->path());
    TViewerBackup::configure(true, QString(), fConfig->path());
    QVERIFY(writeFile(source, "after the restart"));
    TViewerBackup::backupFile(source, QString());
    QCOMPARE(readFile(archive), made);
}

// The same source on the same day is archived again once the folder changes, so a finished backup
// counts for its folder only. The spaces around the chosen path must be dropped, as in backupsDir.
void TestBackup::newFolderMeansNewBackups()
{
    xvmtest::MockClock clock(kMarchFirst);
    const QString source = fConfig->filePath(QStringLiteral("config.xml"));
    QVERIFY(writeFile(source, "v1"));
    TViewerBackup::configure(true, QString(), fConfig->path());
    TViewerBackup::backupFile(source, QString());
    TViewerBackup::backupFile(source, QString());
    QCOMPARE(allFiles(fConfig->filePath(QStringLiteral("backups"))),
             QStringList{QStringLiteral("2026/03/2026-03-01_config.zip")});

    const QString chosen = fConfig->filePath(QStringLiteral("chosen"));
    TViewerBackup::configure(true, QStringLiteral("  ") + chosen + QStringLiteral("  "), fConfig->path());
    QVERIFY(writeFile(source, "v2"));
    TViewerBackup::backupFile(source, QString());
    QCOMPARE(unzipContent(chosen + QStringLiteral("/backups/2026/03/2026-03-01_config.zip")), QByteArray("v2"));
}

// A plain file named backups stands where the folder should go, so creating the folder fails for
// whichever source comes first. The second source then has to wait too, although it has not been
// tried yet.
void TestBackup::folderFailureHoldsEveryFile()
{
    xvmtest::MockClock clock(kMarchFirst);
    TViewerLog log;
    log.applyOptions(true, true, false);

    const QString options = fConfig->filePath(QStringLiteral("config.xml"));
    const QString book = fConfig->filePath(QStringLiteral("general_ab.xml"));
    QVERIFY(writeFile(options, "<options/>"));
    QVERIFY(writeFile(book, "<address_book/>"));
    const QString blocker = fConfig->filePath(QStringLiteral("backups"));
    QVERIFY(writeFile(blocker, "not a folder"));
    TViewerBackup::configure(true, QString(), fConfig->path());

    const QString expected =
        QStringLiteral("Backup of \"%1\" to \"%2\" failed: cannot create the folder. Next attempt in 5 min.")
            .arg(options, blocker + QStringLiteral("/2026/03/2026-03-01_config.zip"));
    // Has to come before the call that warns; Qt Test also fails the test if the announced message
    // does not appear.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(expected));
    TViewerBackup::backupFile(options, QString());
    QCOMPARE(log.entries().size(), 1);
    QCOMPARE(log.entries().at(0).level, TLogLevel::Warning);
    QCOMPARE(log.entries().at(0).text, QStringLiteral("Qt: ") + expected);

    // Every file waits, silently, for five minutes.
    QVERIFY(QFile::remove(blocker));
    TViewerBackup::backupFile(book, QString());
    // One millisecond before the delay ends nothing may happen: no folder is created and no second
    // warning is logged. The further step of 1 below lands exactly on the delay, where the attempt
    // must go through.
    clock.advance(TViewerBackup::RetryDelayMs - 1);
    TViewerBackup::backupFile(options, QString());
    TViewerBackup::backupFile(book, QString());
    QVERIFY(!QFile::exists(blocker));
    QCOMPARE(log.entries().size(), 1);

    clock.advance(1);
    TViewerBackup::backupFile(options, QString());
    TViewerBackup::backupFile(book, QString());
    QCOMPARE(allFiles(blocker), (QStringList{QStringLiteral("2026/03/2026-03-01_config.zip"),
                                             QStringLiteral("2026/03/2026-03-01_general_ab.zip")}));
}

// A folder sits at the path of one archive, so that file fails while the month folder itself is
// usable. The other source must therefore be backed up at once, unlike after a folder failure.
void TestBackup::fileFailureHoldsOnlyThatFile()
{
    xvmtest::MockClock clock(kMarchFirst);
    const QString options = fConfig->filePath(QStringLiteral("config.xml"));
    const QString book = fConfig->filePath(QStringLiteral("general_ab.xml"));
    QVERIFY(writeFile(options, "<options/>"));
    QVERIFY(writeFile(book, "<address_book/>"));
    const QString occupied = fConfig->filePath(QStringLiteral("backups/2026/03/2026-03-01_config.zip"));
    QVERIFY(QDir().mkpath(occupied));
    TViewerBackup::configure(true, QString(), fConfig->path());

    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("Backup of \"%1\" to \"%2\" failed: the archive path is occupied "
                                                   "and is not a file. Next attempt in 5 min.")
                                        .arg(options, occupied)));
    TViewerBackup::backupFile(options, QString());
    TViewerBackup::backupFile(book, QString());
    QVERIFY(QFileInfo::exists(fConfig->filePath(QStringLiteral("backups/2026/03/2026-03-01_general_ab.zip"))));

    // Removing the obstacle does not end the wait; the next attempt still comes when the full
    // delay has passed.
    QVERIFY(QDir(occupied).removeRecursively());
    clock.advance(TViewerBackup::RetryDelayMs - 1);
    TViewerBackup::backupFile(options, QString());
    QVERIFY(!QFileInfo::exists(occupied));
    clock.advance(1);
    TViewerBackup::backupFile(options, QString());
    QVERIFY(QFileInfo(occupied).isFile());

    // A new configuration retries at once.
    const QString another = fConfig->filePath(QStringLiteral("profile.xml"));
    QVERIFY(writeFile(another, "x"));
    const QString anotherArchive = fConfig->filePath(QStringLiteral("backups/2026/03/2026-03-01_profile.zip"));
    QVERIFY(QDir().mkpath(anotherArchive));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Backup of .*profile\\.xml")));
    TViewerBackup::backupFile(another, QString());
    QVERIFY(QDir(anotherArchive).removeRecursively());
    // The values are the same as before and the clock has not moved, so it is the call to
    // configure that ends the wait.
    TViewerBackup::configure(true, QString(), fConfig->path());
    TViewerBackup::backupFile(another, QString());
    QVERIFY(QFileInfo(anotherArchive).isFile());
}

// The root folder lies one level inside the temporary folder, so a file that escapes from root but
// stays in the temporary folder can still be noticed.
void TestBackup::namesNeverLeaveTheBackupFolder()
{
    xvmtest::MockClock clock(kMarchFirst);
    const QString root = fConfig->filePath(QStringLiteral("root"));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/data")));
    const QString source = root + QStringLiteral("/data/book.xml");
    QVERIFY(writeFile(source, "<address_book/>"));
    TViewerBackup::configure(true, QString(), root + QStringLiteral("/cfg/"));

    const QStringList names = {
        QStringLiteral("../../../../escaped"),
        QStringLiteral("/tmp/absolute"),
        QStringLiteral("..\\..\\windows"),
        QStringLiteral("../"),
        QStringLiteral(".."),
    };
    for (const QString& name : names)
        TViewerBackup::backupFile(source, name);
    // A source path with parent steps is still only read.
    TViewerBackup::backupFile(root + QStringLiteral("/data/../data/book.xml"), QStringLiteral("x"));

    QStringList files = allFiles(root);
    // Six calls leave five archives, because "../" and ".." both clean to nothing and share
    // 2026-03-01_book.zip. The sixth file is the source.
    QCOMPARE(files, (QStringList{QStringLiteral("cfg/backups/2026/03/2026-03-01_book.zip"),
                                 QStringLiteral("cfg/backups/2026/03/2026-03-01_book_escaped.zip"),
                                 QStringLiteral("cfg/backups/2026/03/2026-03-01_book_tmpabsolute.zip"),
                                 QStringLiteral("cfg/backups/2026/03/2026-03-01_book_windows.zip"),
                                 QStringLiteral("cfg/backups/2026/03/2026-03-01_book_x.zip"),
                                 QStringLiteral("data/book.xml")}));
    // Equal counts mean that the temporary folder holds no file outside root.
    QCOMPARE(allFiles(fConfig->path()).size(), files.size());
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc output has to be
// included after the class, since the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
