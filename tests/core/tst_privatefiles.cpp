// The files the viewer writes hold stored passwords (the options file and
// its copy, the address books, the ZIP backups of both) and the event log:
// they are for the person's own account only, in folders no one else can
// list, whether the viewer makes the folders or finds them wide open.
// Folders the person chose for other purposes keep their permissions.

#include "core/globalviewer.h"
#include "core/optbase.h"
#include "core/privatefiles.h"
#include "core/tickcount.h"
#include "core/viewerbackup.h"
#include "core/viewerlog.h"

#include "tempconfigdir.h"
#include "testoptions.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

namespace {

constexpr int kPrivateFolder = 0700;
constexpr int kPrivateFile = 0600;

int modeOf(const QString& path)
{
    struct stat st{};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// A folder with its parents, then the given mode (the umask has no say).
bool makeFolderWithMode(const QString& path, int mode)
{
    return QDir().mkpath(path) && ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

bool writeFileWithMode(const QString& path, const QByteArray& bytes, int mode)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

QString octal(int mode)
{
    return QStringLiteral("0%1").arg(mode, 0, 8);
}

} // namespace

#define QCOMPARE_MODE(path, expected)                                                                              \
    QVERIFY2(modeOf(path) == (expected),                                                                          \
             qPrintable(QStringLiteral("%1: %2, expected %3").arg(path, octal(modeOf(path)), octal(expected))))

class TestPrivateFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void viewerWritesPrivateFiles_data();
    void viewerWritesPrivateFiles();
    void foldersOfThePersonKeepTheirPermissions();
};

void TestPrivateFiles::cleanup()
{
    GlobalViewer::ConfigPath.clear();
    TViewerBackup::configure(false, QString(), QString());
}

void TestPrivateFiles::viewerWritesPrivateFiles_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("folders made by the viewer") << false;
    QTest::newRow("folders and files found wide open") << true;
}

void TestPrivateFiles::viewerWritesPrivateFiles()
{
    QFETCH(bool, existing);
    xvmtest::TempConfigDir temp;
    // Below the temporary folder, so that the viewer may be the one to make
    // it; named by the environment as the viewer finds it at start-up.
    const QString config = temp.filePath(QStringLiteral("viewer"));
    qputenv("XVM_VIEWER_CONFIG_DIR", config.toUtf8());
    const QDate today = TTickCount::currentDate();
    const QString books = config + QStringLiteral("/address_books");
    const QString eventLog = config + QStringLiteral("/EventLog");
    const QString backups = config + QStringLiteral("/backups");
    const QString year = backups + QLatin1Char('/') + QString::number(today.year());
    const QString month = year + QStringLiteral("/%1").arg(today.month(), 2, 10, QLatin1Char('0'));
    const QString options = config + QStringLiteral("/config.xml");
    const QString book = books + QStringLiteral("/general_ab.xml");
    const QString dayFile = eventLog + QLatin1Char('/') + TViewerLog::dayFileName(today);
    const QString archive = month + QLatin1Char('/') + TViewerBackup::backupFileName(options, QString(), today);

    if (existing) {
        for (const QString& folder : {config, books, eventLog, backups, year, month})
            QVERIFY(makeFolderWithMode(folder, 0777));
        for (const QString& file : {options, TSafeFile::backupFileName(options), book, dayFile})
            QVERIFY(writeFileWithMode(file, QByteArray(), 0644));
    }
    GlobalViewer::ConfigPath = GlobalViewer::DefaultConfigDir();
    QCOMPARE(GlobalViewer::ConfigPath, config + QLatin1Char('/'));

    // The options file, twice: the second save keeps a copy of the first.
    TTestOptions record(options);
    record.fGeneration = 1;
    QVERIFY(record.save(true));
    record.fGeneration = 2;
    QVERIFY(record.save(true));
    QVERIFY(TSafeFile::write(book, "<address_book/>", true));
    {
        TViewerLog log(nullptr);
        log.init(config);
        log.applyOptions(true, true, true);
        log.log(QStringLiteral("Viewer started."), TLogLevel::Information);
    }
    TViewerBackup::configure(true, QString(), GlobalViewer::ConfigPath);
    TViewerBackup::backupFile(options, QString());

    for (const QString& folder : {config, books, eventLog, backups, year, month})
        QCOMPARE_MODE(folder, kPrivateFolder);
    for (const QString& file : {options, TSafeFile::backupFileName(options), book, dayFile, archive})
        QCOMPARE_MODE(file, kPrivateFile);
    if (existing)
        QCOMPARE_MODE(TSafeFile::backupFileName(book), kPrivateFile);
}

void TestPrivateFiles::foldersOfThePersonKeepTheirPermissions()
{
    xvmtest::TempConfigDir temp;
    GlobalViewer::ConfigPath = temp.filePath(QStringLiteral("viewer/"));

    // An export to a folder of the person's: the file is private, the
    // folder stays as it was.
    const QString documents = temp.filePath(QStringLiteral("documents"));
    QVERIFY(makeFolderWithMode(documents, 0755));
    QVERIFY(TSafeFile::write(documents + QStringLiteral("/export.xml"), "<address_book/>", false));
    QCOMPARE_MODE(documents, 0755);
    QCOMPARE_MODE(documents + QStringLiteral("/export.xml"), kPrivateFile);
    // A folder made for an export is the viewer's own.
    QVERIFY(TSafeFile::write(documents + QStringLiteral("/new/export.xml"), "<address_book/>", false));
    QCOMPARE_MODE(documents + QStringLiteral("/new"), kPrivateFolder);

    // Backups in a folder the person chose: "backups" and below are private.
    const QString chosen = temp.filePath(QStringLiteral("chosen"));
    QVERIFY(makeFolderWithMode(chosen, 0755));
    QVERIFY(makeFolderWithMode(chosen + QStringLiteral("/backups"), 0777));
    const QString source = documents + QStringLiteral("/export.xml");
    TViewerBackup::configure(true, chosen, GlobalViewer::ConfigPath);
    TViewerBackup::backupFile(source, QString());
    const QDate today = TTickCount::currentDate();
    const QString month = chosen + QStringLiteral("/backups/%1/%2").arg(today.year()).arg(today.month(), 2, 10, QLatin1Char('0'));
    QCOMPARE_MODE(chosen, 0755);
    QCOMPARE_MODE(chosen + QStringLiteral("/backups"), kPrivateFolder);
    QCOMPARE_MODE(month, kPrivateFolder);
    QCOMPARE_MODE(month + QLatin1Char('/') + TViewerBackup::backupFileName(source, QString(), today), kPrivateFile);

    // A folder others may write to by design is never taken over.
    const QString shared = temp.filePath(QStringLiteral("shared"));
    QVERIFY(makeFolderWithMode(shared, 01777));
    QVERIFY(PrivateFiles::makeFolder(shared, shared));
    QCOMPARE_MODE(shared, 01777);
}

QTEST_GUILESS_MAIN(TestPrivateFiles)
#include "tst_privatefiles.moc"
