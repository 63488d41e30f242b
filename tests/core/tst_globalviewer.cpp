/*
 * Checks how GlobalViewer::DefaultConfigDir() chooses its folder. A value in the environment
 * variable wins once surrounding blanks are dropped, and that folder is created where possible. A
 * variable that is unset, empty or blank leads to a folder under the data home, which is named but
 * not created. The cases work on process-wide state (environment, current folder, application
 * name), so they restore what they change by guard objects or by hand. The last case looks at the
 * static hooks before anything has filled them.
 */
#include "core/globalconst.h"
#include "core/globalviewer.h"
#include "tempconfigdir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

const char* const kConfigVar = "XVM_VIEWER_CONFIG_DIR";

// Sets an environment variable for a scope and restores it afterwards.
class EnvValue
{
public:
    // A null value removes the variable for the scope, while a pointer to an empty array sets it
    // to an empty text. The fallback rows need both states.
    EnvValue(const char* name, const QByteArray* value) : fName(name)
    {
        // qgetenv() returns an empty array both for an unset and for an empty variable, so this
        // flag is what lets the destructor choose between restoring and removing.
        fHad = qEnvironmentVariableIsSet(name);
        fOld = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~EnvValue()
    {
        if (fHad)
            qputenv(fName, fOld);
        else
            qunsetenv(fName);
    }
    // A copy would restore the old value a second time, at the end of its own scope.
    EnvValue(const EnvValue&) = delete;
    EnvValue& operator=(const EnvValue&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the guard; the callers here pass literals
    // and constants.
    const char* fName;
    QByteArray fOld;
    bool fHad = false;
};

} // namespace

class TestGlobalViewer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void configDirFromEnvironment_data();
    void configDirFromEnvironment();
    void configDirIsCreated();
    void relativeConfigDir();
    void uncreatableConfigDirIsStillUsed();
    void configDirFallsBackToDataFolder_data();
    void configDirFallsBackToDataFolder();
    void hooksStartEmpty();
};

// Runs before the other cases. The fallback case expects this name as the last folder of its path.
void TestGlobalViewer::initTestCase()
{
    // As the application does before it creates its application object.
    QCoreApplication::setApplicationName(GlobalConst::AppNameViewer);
}

void TestGlobalViewer::configDirFromEnvironment_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("expectedSuffix");
    QTest::newRow("plain") << "" << "/";
    QTest::newRow("trailing slash") << "/" << "/";
    // A backslash at the end already counts as a separator: "cfg\" comes back as it is and not as
    // "cfg\/".
    QTest::newRow("trailing backslash") << "\\" << "\\";
}

void TestGlobalViewer::configDirFromEnvironment()
{
    QFETCH(QString, suffix);
    QFETCH(QString, expectedSuffix);
    xvmtest::TempConfigDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("cfg"));
    // Blanks, tabs and line ends around the path must be trimmed, or the result would differ from
    // the bare folder name.
    const QByteArray value = QByteArray(" \t") + (folder + suffix).toUtf8() + QByteArray("  \n");
    qputenv(kConfigVar, value);
    QCOMPARE(GlobalViewer::DefaultConfigDir(), folder + expectedSuffix);
}

void TestGlobalViewer::configDirIsCreated()
{
    xvmtest::TempConfigDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("a/b/c"));
    qputenv(kConfigVar, folder.toUtf8());
    // Checked before the call, so that the last check proves the call itself made all three
    // levels.
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(GlobalViewer::DefaultConfigDir(), folder + QLatin1Char('/'));
    QVERIFY(QFileInfo(folder).isDir());
}

void TestGlobalViewer::relativeConfigDir()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString oldCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work.path()));
    const QByteArray value("rel/config");
    const EnvValue env(kConfigVar, &value);
    const QString result = GlobalViewer::DefaultConfigDir();
    const bool created = QFileInfo(work.filePath(QStringLiteral("rel/config"))).isDir();
    // Restored before the checks, because a failing check returns from the method at once and
    // would leave later cases in a folder that is being removed.
    QDir::setCurrent(oldCurrent);
    // The path stays relative as given; only the slash is added.
    QCOMPARE(result, QStringLiteral("rel/config/"));
    QVERIFY(created);
}

void TestGlobalViewer::uncreatableConfigDirIsStillUsed()
{
    // Nobody can create folders under /proc, not even the superuser, so creation fails on each
    // run.
    const QByteArray value("/proc/xvm-no-such-folder/config");
    const EnvValue env(kConfigVar, &value);
    QCOMPARE(GlobalViewer::DefaultConfigDir(), QStringLiteral("/proc/xvm-no-such-folder/config/"));
    QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/xvm-no-such-folder")));
}

void TestGlobalViewer::configDirFallsBackToDataFolder_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("unset") << false << QByteArray();
    QTest::newRow("empty") << true << QByteArray();
    QTest::newRow("blanks only") << true << QByteArray("  \t ");
}

void TestGlobalViewer::configDirFallsBackToDataFolder()
{
    QFETCH(bool, set);
    QFETCH(QByteArray, value);
    QTemporaryDir dataHome;
    QVERIFY(dataHome.isValid());
    const QByteArray dataHomePath = dataHome.path().toUtf8();
    const EnvValue xdg("XDG_DATA_HOME", &dataHomePath);
    // For the "unset" row the value column is ignored and a null pointer removes the variable.
    const EnvValue env(kConfigVar, set ? &value : nullptr);

    // With a data home of /tmp/x the result is /tmp/x/, then the application name, then a slash,
    // with no further folder in between.
    const QString expected = dataHome.path() + QLatin1Char('/') + GlobalConst::AppNameViewer;
    QCOMPARE(GlobalViewer::DefaultConfigDir(), expected + QLatin1Char('/'));
    // The data folder is left for whoever writes there first.
    QVERIFY(!QFileInfo::exists(expected));
}

void TestGlobalViewer::hooksStartEmpty()
{
    // These members are static and shared by the whole process, so this holds only while no
    // earlier case assigns one of them.
    QVERIFY(GlobalViewer::ConfigPath.isEmpty());
    QVERIFY(!GlobalViewer::FindConnectionById);
    QVERIFY(!GlobalViewer::NotifyConnectionViewUpdate);
    QVERIFY(!GlobalViewer::NotifyAuthorizationLost);
    QVERIFY(!GlobalViewer::GetLoggedOnServerInfo);
    QVERIFY(!GlobalViewer::TakeServerAuthPhrase);

    const GlobalViewer::TLoggedOnServerInfo info;
    QVERIFY(!info.loggedOn);
    QVERIFY(info.sid.isEmpty());
    QVERIFY(!info.forceCustomServerSec);
    QVERIFY(info.loginData.isEmpty());
}

QTEST_GUILESS_MAIN(TestGlobalViewer)
#include "tst_globalviewer.moc"
