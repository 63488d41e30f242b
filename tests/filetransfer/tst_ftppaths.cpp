// The file manager's paths: how they are split, joined and climbed, for
// slash and drive-letter paths alike.

#include "filetransfer/ui/ftppaths.h"

#include <QTest>

namespace {

// The expected parent when nothing lies further up: a drive root, a bare drive, "/", "//", an
// empty path and a name without a separator.
const QString kComputer = QStringLiteral(":COMPUTER:");

} // namespace

class TstFtpPaths : public QObject
{
    Q_OBJECT

private slots:
    void parentPathOf_data();
    void parentPathOf();
    void baseNameOf_data();
    void baseNameOf();
    void joinPath_data();
    void joinPath();
};

void TstFtpPaths::parentPathOf_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("parent");
    // A drive root keeps its backslash, so this climbs to "C:\\" and not to "C:", while "D:\\a\\b"
    // below loses the separator and gives "D:\\a".
    QTest::newRow("C:\\Windows") << "C:\\Windows" << "C:\\";
    QTest::newRow("C:\\Windows\\") << "C:\\Windows\\" << "C:\\";
    QTest::newRow("C:\\") << "C:\\" << kComputer;
    QTest::newRow("C:") << "C:" << kComputer;
    QTest::newRow("D:\\a\\b") << "D:\\a\\b" << "D:\\a";
    QTest::newRow("/home/ann") << "/home/ann" << "/home";
    QTest::newRow("/home/ann/") << "/home/ann/" << "/home";
    QTest::newRow("/home") << "/home" << "/";
    QTest::newRow("/") << "/" << kComputer;
    QTest::newRow("//") << "//" << kComputer;
    QTest::newRow("empty") << "" << kComputer;
    QTest::newRow("plain name") << "name" << kComputer;
    // Either separator ends a component: the last one here is the slash, so only "/b" goes.
    QTest::newRow("mixed") << "C:\\a/b" << "C:\\a";
}

void TstFtpPaths::parentPathOf()
{
    QFETCH(QString, path);
    QFETCH(QString, parent);
    QCOMPARE(TFtpPaths::parentPathOf(path), parent);
}

void TstFtpPaths::baseNameOf_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("slash") << "/home/ann/report.pdf" << "report.pdf";
    QTest::newRow("trailing slash") << "/home/ann/" << "ann";
    QTest::newRow("backslash") << "C:\\Users\\ann" << "ann";
    // A drive root is its own name, backslash included, while the slash root has an empty one.
    QTest::newRow("drive root") << "C:\\" << "C:\\";
    QTest::newRow("root") << "/" << "";
    QTest::newRow("plain") << "name" << "name";
}

void TstFtpPaths::baseNameOf()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(TFtpPaths::baseNameOf(path), name);
}

void TstFtpPaths::joinPath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("joined");
    QTest::newRow("drive folder") << "C:\\Data" << "C:\\Data\\name";
    QTest::newRow("drive root") << "C:\\" << "C:\\name";
    QTest::newRow("slash folder") << "/srv" << "/srv/name";
    QTest::newRow("root") << "/" << "/name";
    QTest::newRow("trailing slash") << "/srv/" << "/srv/name";
    // The separator added is the last one the folder already uses, not one chosen by the drive
    // letter: a slash here, a backslash for "/a\\b".
    QTest::newRow("slash after backslash") << "C:\\a/b" << "C:\\a/b/name";
    QTest::newRow("backslash after slash") << "/a\\b" << "/a\\b\\name";
    QTest::newRow("no separator") << "folder" << "folder/name";
    // An empty folder adds no separator, as "/name" would be a path from the root.
    QTest::newRow("empty") << "" << "name";
}

void TstFtpPaths::joinPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, joined);
    QCOMPARE(TFtpPaths::joinPath(folder, "name"), joined);
}

QTEST_GUILESS_MAIN(TstFtpPaths)
#include "tst_ftppaths.moc"
