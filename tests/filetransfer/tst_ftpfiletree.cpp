// The local file tree: listings of temporary trees (links, broken links,
// dot-files, other kinds of entries, names in both Unicode forms), missing
// and forbidden folders, the drives, totals, splicing, the attributes a peer
// sends applied to local items, path normalisation and the special folders.

#include "core/posixpath.h"
#include "filetransfer/ftplocalfs.h"
#include "filetransfer/ftprecords.h"
#include "filetransfer/ftpspecialfolders.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace {

// "café" in both Unicode forms: two different names on Linux.
const QString kNfc = QStringLiteral("caf\u00e9");
// Here the accent is a combining mark after a plain e, so this name has five characters where kNfc
// has four, though both look the same on screen. Tests must build paths from these constants, not
// from a typed literal.
const QString kNfd = QStringLiteral("cafe\u0301");

// Makes or empties the file at path and fills it with size bytes of 'x'. Tests tell files apart by
// size, so the content does not matter.
void writeFile(const QString& path, qsizetype size)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(QByteArray(size, 'x')), size);
}

// Returns the permission bits, or 0xFFFFFFFF when the item can't be examined. That value matches
// no real mode, so a comparison with an expected mode fails instead of passing by chance.
quint32 modeOf(const QString& path)
{
    FtpLocalFs::TEntryInfo info;
    return FtpLocalFs::examine(path, false, info) ? info.mode : 0xFFFFFFFF;
}

// Gives the last path component of each direct child, in list order, so a comparison also checks
// sorting. The parent entry has an empty fn and would show as an empty string, hence the "..". A
// name without a slash comes out whole, as lastIndexOf gives -1 and mid starts at 0.
QStringList names(const TMyFtpFileHeader& node)
{
    QStringList out;
    for (const TMyFtpFileHeader* item : node.items)
        out.append(item->i_k == TMyFtpFileHeader::KindParent ? QStringLiteral("..")
                                                              : item->fn.mid(item->fn.lastIndexOf('/') + 1));
    return out;
}

// Finds a direct child by the end of its path. The slash in front keeps "sub" from matching a name
// such as "mysub". Returns nullptr when nothing matches; the pointer stays part of node's tree, so
// it must not be used after node is gone.
TMyFtpFileHeader* child(const TMyFtpFileHeader& node, const QString& name)
{
    for (TMyFtpFileHeader* item : node.items) {
        if (item->fn.endsWith(QLatin1Char('/') + name))
            return item;
    }
    return nullptr;
}

// Appends a file entry that exists in memory only; nothing is written to disk. The entry then
// belongs to the parent's list, and the returned pointer just lets a test refer to it later.
TMyFtpFileHeader* file(TMyFtpFileHeader& parent, const QString& fn, qint64 size)
{
    auto* h = new TMyFtpFileHeader();
    h->fn = fn;
    h->i_k = TMyFtpFileHeader::KindFile;
    h->s = size;
    parent.addItem(h, false);
    return h;
}

} // namespace

// Qt Test runs initTestCase once, then the other slots in the order declared here, and calls a
// slot once for each row of its _data partner. The tree built first is shared by the listing
// tests, so tests that need other contents or rights make a temporary folder of their own. The
// exception is accentedNamesReachTheirFiles, which changes the mode and time of the kNfd file.
class TstFtpFileTree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listing_data();
    void listing();
    void listingDetails();
    void missingAndEmptyFolders();
    void accessDeniedAsAnotherUser();
    void computerRoot_data();
    void computerRoot();
    void summaryAndWalk();
    void addItemAndSplice();
    void normalizeIncomingPath_data();
    void normalizeIncomingPath();
    void applyAttrsPosix_data();
    void applyAttrsPosix();
    void applyAttrsWindowsAndTimes();
    void accentedNamesReachTheirFiles();
    void openFileTakesOnlyRegularFiles();
    void specialFolders();

private:
    // Removed with its contents when the test object is destroyed, so fRoot is valid for the whole
    // run.
    QTemporaryDir fDir;
    QString fRoot;
};

void TstFtpFileTree::initTestCase()
{
    QVERIFY(fDir.isValid());
    fRoot = fDir.path() + QStringLiteral("/tree");
    QDir().mkpath(fRoot + QStringLiteral("/sub/deep"));
    QDir().mkpath(fRoot + QStringLiteral("/zdir"));
    // The sizes differ on purpose: 20 for A.txt and 10 for b.txt show whose size a link reports,
    // and 1 and 2 tell the two accented names apart.
    writeFile(fRoot + QStringLiteral("/.hidden"), 3);
    writeFile(fRoot + QStringLiteral("/A.txt"), 20);
    writeFile(fRoot + QStringLiteral("/b.txt"), 10);
    writeFile(fRoot + QStringLiteral("/sub/inner.txt"), 5);
    writeFile(fRoot + QStringLiteral("/sub/deep/leaf"), 7);
    writeFile(fRoot + QLatin1Char('/') + kNfc, 1);
    writeFile(fRoot + QLatin1Char('/') + kNfd, 2);
    // The target is relative and resolved from the folder that holds the link, so this leads to
    // b.txt inside the tree. Creating a link does not check its target, which is why the one to
    // "nowhere" below succeeds as well.
    QVERIFY(QFile::link(QStringLiteral("b.txt"), fRoot + QStringLiteral("/linkfile")));
    QVERIFY(QFile::link(QStringLiteral("sub"), fRoot + QStringLiteral("/linkdir")));
    QVERIFY(QFile::link(QStringLiteral("nowhere"), fRoot + QStringLiteral("/broken")));
    // A link to a folder inside the tree would make a cycle if followed.
    QVERIFY(QFile::link(QStringLiteral(".."), fRoot + QStringLiteral("/sub/up")));
    // A named pipe is neither file nor folder. The expected listings contain neither it nor the
    // broken link.
    QCOMPARE(mkfifo(TPosixPath::encode(fRoot + QStringLiteral("/pipe")).constData(), 0600), 0);
}

void TstFtpFileTree::listing_data()
{
    QTest::addColumn<bool>("recursive");
    QTest::addColumn<QStringList>("top");
    QTest::addColumn<QStringList>("sub");

    // The order is part of the check: kNfd comes before kNfc because its fourth character is a
    // plain e, which sorts before the single accented letter. The folders are put in front of
    // these names in both rows.
    const QStringList files{QStringLiteral(".hidden"), QStringLiteral("A.txt"), QStringLiteral("b.txt"), kNfd, kNfc,
                            QStringLiteral("linkfile")};
    QTest::newRow("one level") << false
                               << (QStringList{QStringLiteral("linkdir"), QStringLiteral("sub"), QStringLiteral("zdir")}
                                   + files)
                               << QStringList();
    // Compared with the one-level row, linkdir is gone: a recursive listing leaves out links to
    // folders. For the same reason "up" is missing from the contents of sub, which ends the cycle.
    QTest::newRow("recursive") << true << (QStringList{QStringLiteral("sub"), QStringLiteral("zdir")} + files)
                               << QStringList{QStringLiteral("deep"), QStringLiteral("inner.txt")};
}

void TstFtpFileTree::listing()
{
    QFETCH(bool, recursive);
    QFETCH(QStringList, top);
    QFETCH(QStringList, sub);

    TMyFtpFileHeader node;
    node.fn = fRoot;
    node.i_k = TMyFtpFileHeader::KindFolder;
    // Fills the node without a parent entry, unlike listPath: the expected names start directly
    // with a folder and hold no "..".
    node.searchAndFillContent(recursive);
    QCOMPARE(names(node), top);
    TMyFtpFileHeader* subNode = child(node, QStringLiteral("sub"));
    QVERIFY(subNode);
    // In the one-level row sub itself is listed but its own items stay empty.
    QCOMPARE(names(*subNode), sub);
    if (recursive) {
        QCOMPARE(names(*child(*subNode, QStringLiteral("deep"))), QStringList{QStringLiteral("leaf")});
        TMyFtpFileHeader* files = child(node, QStringLiteral("A.txt"));
        QVERIFY(files->items.isEmpty());
    }
    // Children point to their parent by id, not by pointer, so each p_id must equal the id of the
    // node that was filled.
    for (const TMyFtpFileHeader* item : node.items)
        QCOMPARE(item->p_id, node.id);
}

void TstFtpFileTree::listingDetails()
{
    TMyFtpFileHeader node;
    node.fn = fRoot;
    // Only the path is set beforehand; listPath works out the kind itself and puts the parent
    // entry first.
    QVERIFY(TMyFtpFileHeader::listPath(&node));
    QCOMPARE(node.i_k, quint32(TMyFtpFileHeader::KindFolder));
    QCOMPARE(node.items.first()->i_k, quint32(TMyFtpFileHeader::KindParent));
    QVERIFY(node.items.first()->fn.isEmpty());

    const TMyFtpFileHeader* linkFile = child(node, QStringLiteral("linkfile"));
    // A link to a file is listed as a file: the size comes from b.txt, 10 bytes, while the mode
    // comes from the link. Code that changes rights must not take px_m here for the target's mode.
    QCOMPARE(linkFile->i_k, quint32(TMyFtpFileHeader::KindFile));
    QCOMPARE(linkFile->s, 10); // the target's size
    QVERIFY(!linkFile->win_v);
    QCOMPARE(linkFile->px_m, 0777u); // the link's own mode

    const TMyFtpFileHeader* linkDir = child(node, QStringLiteral("linkdir"));
    QCOMPARE(linkDir->i_k, quint32(TMyFtpFileHeader::KindFolder));
    // Of the two links, the one to a folder carries Windows attributes and the one to a file does
    // not.
    QVERIFY(linkDir->win_v);
    QCOMPARE(linkDir->win_a, 0x410u);

    const TMyFtpFileHeader* a = child(node, QStringLiteral("A.txt"));
    QCOMPARE(a->s, 20);
    QCOMPARE(a->src_pl, 2u);
    QVERIFY(a->px_v);
    QCOMPARE(a->px_m, modeOf(a->fn));
    // The files were made by this process, so owner and group must be its effective ids. The names
    // are only checked for being present, as they differ between machines.
    QCOMPARE(a->px_u, quint32(geteuid()));
    QCOMPARE(a->px_g, quint32(getegid()));
    QVERIFY(!a->px_un.isEmpty());
    QVERIFY(!a->px_gn.isEmpty());
    QVERIFY(a->dt_w > 1600000000);
    // Zero is accepted because not every file system records a creation time. The lower bound is
    // in seconds since 1970 and lies well before a file made during this run.
    QVERIFY(a->dt_c == 0 || a->dt_c > 1600000000);
    // A folder reports size 0, although sub holds files of 5 and 7 bytes.
    QCOMPARE(child(node, QStringLiteral("sub"))->s, 0);
}

void TstFtpFileTree::missingAndEmptyFolders()
{
    TMyFtpFileHeader missing;
    missing.fn = fDir.path() + QStringLiteral("/no such folder");
    QVERIFY(!TMyFtpFileHeader::listPath(&missing));
    QCOMPARE(missing.e, quint32(TMyFtpFileHeader::ListingNotFound));
    // A missing folder gets no entries, not even the parent entry. A forbidden one does get it, as
    // accessDeniedAsAnotherUser checks.
    QVERIFY(missing.items.isEmpty());

    TMyFtpFileHeader aFile;
    aFile.fn = fRoot + QStringLiteral("/A.txt");
    QVERIFY(!TMyFtpFileHeader::listPath(&aFile));
    // Listing a regular file as if it were a folder gives the same error as a missing path.
    QCOMPARE(aFile.e, quint32(TMyFtpFileHeader::ListingNotFound));

    TMyFtpFileHeader empty;
    empty.fn = fRoot + QStringLiteral("/zdir");
    QVERIFY(TMyFtpFileHeader::listPath(&empty));
    // An empty folder is a success: the result is true, e is 0 and the parent entry is there,
    // which sets it apart from both failures.
    QCOMPARE(empty.e, 0u);
    QCOMPARE(names(empty), QStringList{QStringLiteral("..")});
}

void TstFtpFileTree::accessDeniedAsAnotherUser()
{
    // The test runs as root in CI, where no folder is forbidden: the listing
    // runs in a child process that gives up root first.
    QTemporaryDir dir;
    // A temporary folder is open to its owner alone. With 0711 the other user can pass through to
    // the items below by name, but can't list the folder itself.
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0711) == 0);
    const QString locked = dir.path() + QStringLiteral("/locked");
    const QString lockedFull = dir.path() + QStringLiteral("/lockedfull");
    QVERIFY(QDir().mkpath(locked));
    QVERIFY(QDir().mkpath(lockedFull));
    writeFile(lockedFull + QStringLiteral("/secret"), 1);
    QVERIFY(::chmod(QFile::encodeName(locked).constData(), 0) == 0);
    // One locked folder is empty and one is not, so the test shows that the answer does not depend
    // on the contents. The rights are given back at the end, since an owner other than root could
    // not delete the file inside otherwise.
    QVERIFY(::chmod(QFile::encodeName(lockedFull).constData(), 0) == 0);

    // The other user runs a copy of the helper from the folder it may
    // enter: the build tree may lie below a folder only its owner enters.
    const QString helper = dir.path() + QStringLiteral("/ftp_listhelper");
    QVERIFY(QFile::copy(QStringLiteral(XVM_FTP_LISTHELPER), helper));
    QVERIFY(::chmod(QFile::encodeName(helper).constData(), 0755) == 0);

    // Runs the helper on one path and returns its trimmed output: the result, the error code and
    // the number of entries. Without root no user switch is needed, as mode 0 shuts out the owner
    // too.
    const auto listAsUser = [&helper](const QString& path) {
        QProcess p;
        if (geteuid() == 0) {
            p.setChildProcessModifier([] {
                // The order matters: once setuid has given up root, the process may no longer
                // change its groups. If a step fails, the child ends before the helper starts, so
                // the output is empty and the comparison fails rather than running as root.
                if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
                    _exit(3);
            });
        }
        p.start(helper, {path});
        // The limit keeps a hanging helper from blocking the run, and the text returned then shows
        // up in the failed comparison.
        if (!p.waitForFinished(30000))
            return QByteArray("timeout");
        return p.readAllStandardOutput().trimmed();
    };
    // Both fail with "access denied" and only the parent entry.
    QCOMPARE(listAsUser(locked), QByteArray("0 100 1"));
    QCOMPARE(listAsUser(lockedFull), QByteArray("0 100 1"));
    // The same folder, once opened, lists as empty.
    QVERIFY(::chmod(QFile::encodeName(locked).constData(), 0755) == 0);
    QCOMPARE(listAsUser(locked), QByteArray("1 0 1"));
    ::chmod(QFile::encodeName(lockedFull).constData(), 0755);
}

void TstFtpFileTree::computerRoot_data()
{
    QTest::addColumn<QString>("fn");
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QStringList>("drives");

    QTest::newRow("empty") << QString() << QByteArray("/home/ana") << QStringList{"/", "/home/ana"};
    QTest::newRow("token") << QStringLiteral(":COMPUTER:") << QByteArray("/home/ana") << QStringList{"/", "/home/ana"};
    // When the home folder is the root itself, it must not appear twice.
    QTest::newRow("home is the root") << QString() << QByteArray("/") << QStringList{"/"};
}

void TstFtpFileTree::computerRoot()
{
    QFETCH(QString, fn);
    QFETCH(QByteArray, home);
    QFETCH(QStringList, drives);

    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home);
    TMyFtpFileHeader node;
    node.fn = fn;
    // A leftover error from an earlier listing; listPath has to set it back to 0 on success.
    node.e = 100;
    const bool ok = TMyFtpFileHeader::listPath(&node);
    // Put back before the first check, because a failed check returns from the method at once and
    // would leave the changed HOME to the tests that follow.
    qputenv("HOME", oldHome);
    QVERIFY(ok);
    QCOMPARE(node.i_k, quint32(TMyFtpFileHeader::KindComputer));
    QCOMPARE(node.e, 0u);
    QStringList got;
    for (const TMyFtpFileHeader* d : node.items) {
        got.append(d->fn);
        QCOMPARE(d->i_k, quint32(TMyFtpFileHeader::KindDrive));
        QCOMPARE(d->dr_k, 3u);
        QCOMPARE(d->p_id, node.id);
    }
    QCOMPARE(got, drives);
}

void TstFtpFileTree::summaryAndWalk()
{
    TMyFtpFileHeader root;
    root.i_k = TMyFtpFileHeader::KindRequestRoot;
    file(root, QStringLiteral("/a"), 10);
    file(root, QStringLiteral("/b"), 20);
    auto* folder = new TMyFtpFileHeader();
    folder->fn = QStringLiteral("/d");
    folder->i_k = TMyFtpFileHeader::KindFolder;
    root.addItem(folder, false);
    file(*folder, QStringLiteral("/d/c"), 5);
    // The drive has no name and no size; it is there to show that it adds nothing to the totals.
    auto* drive = new TMyFtpFileHeader();
    drive->i_k = TMyFtpFileHeader::KindDrive;
    root.addItem(drive, false);

    TMyFtpMessageSummary summary;
    // The old value must be replaced, not added to: the result is 10 + 20 + 5 = 35, not 134. The
    // one folder counted is /d; the request root and the drive are left out.
    summary.size = 99;
    root.getSummary(summary);
    QCOMPARE(summary.size, 35);
    QCOMPARE(summary.file_count, 3);
    QCOMPARE(summary.dir_count, 1);

    QStringList order;
    for (const TMyFtpFileHeader* h : root.getAllItems())
        order.append(h->fn);
    // The walk is depth first with a parent before its children: /d/c comes before the drive,
    // whose empty name is last. The root itself is not part of the result.
    QCOMPARE(order, (QStringList{"/a", "/b", "/d", "/d/c", ""}));
    int visited = 0;
    // A null start node visits nothing; it does not stand for the root.
    root.walkAllItems(nullptr, [&](TMyFtpFileHeader*) { ++visited; });
    QCOMPARE(visited, 0);
}

void TstFtpFileTree::addItemAndSplice()
{
    TMyFtpFileHeader list;
    TMyFtpFileHeader* a = file(list, QStringLiteral("a"), 1);
    TMyFtpFileHeader* b = file(list, QStringLiteral("b"), 1);
    TMyFtpFileHeader* c = file(list, QStringLiteral("c"), 1);
    // Adding an entry that is already in the list, or a null one, changes nothing, so the count
    // stays at 3.
    list.addItem(b, false);
    list.addItem(nullptr, true);
    QCOMPARE(list.items.size(), 3);
    auto* first = new TMyFtpFileHeader();
    first->fn = QStringLiteral("0");
    // With true the entry goes to the front, and p_id is set to the list's id in the same way as
    // when appending.
    list.addItem(first, true);
    QCOMPARE(list.items.first(), first);
    QCOMPARE(first->p_id, list.id);

    TMyFtpFileHeader listing;
    // Set before the children are added, because addItem copies the id into their p_id at that
    // moment. The checks on the copies below rely on it.
    listing.id = QStringLiteral("{listed}");
    TMyFtpFileHeader* x = file(listing, QStringLiteral("x"), 1);
    file(*x, QStringLiteral("x/inside"), 1);
    file(listing, QStringLiteral("y"), 1);

    const auto fns = [&list] {
        QStringList out;
        for (const TMyFtpFileHeader* h : list.items)
            out.append(h->fn);
        return out;
    };
    // Inserts copies of the children of listing, not listing itself, right after b.
    list.copyAndInsertItems(b, listing);
    QCOMPARE(fns(), (QStringList{"0", "a", "b", "x", "y", "c"}));
    // Deep copies with the same ids and parent ids, their subtrees included.
    QCOMPARE(list.items[3]->id, x->id);
    QCOMPARE(list.items[3]->p_id, QStringLiteral("{listed}"));
    QVERIFY(list.items[3] != x);
    QCOMPARE(list.items[3]->items.first()->fn, QStringLiteral("x/inside"));

    list.copyAndInsertItems(c, listing); // the last: appended
    // The list already holds copies with the id of x, yet x counts as no child: the position is
    // found by pointer, not by id. A search by id would have put the new pair after the first
    // copy.
    list.copyAndInsertItems(x, listing); // not a child: appended
    list.copyAndInsertItems(nullptr, listing);
    QCOMPARE(fns(), (QStringList{"0", "a", "b", "x", "y", "c", "x", "y", "x", "y", "x", "y"}));
    Q_UNUSED(a);

    list.clearItems();
    QVERIFY(list.items.isEmpty());
}

void TstFtpFileTree::normalizeIncomingPath_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("drive path") << QStringLiteral("C:\\dir\\\\sub") << QStringLiteral("C:/dir/sub");
    QTest::newRow("runs of slashes") << QStringLiteral("a///b") << QStringLiteral("a/b");
    // The two leading separators shrink to one like any other run, so the result is an ordinary
    // absolute path.
    QTest::newRow("leading backslashes") << QStringLiteral("\\\\server\\share") << QStringLiteral("/server/share");
    // Backslashes count as slashes before runs are joined: "/t/\/x//" is read as "/t///x//" and
    // becomes "/t/x/". The slash at the end is kept.
    QTest::newRow("mixed") << QStringLiteral("/t/\\/x//") << QStringLiteral("/t/x/");
    QTest::newRow("empty") << QString() << QString();
}

void TstFtpFileTree::normalizeIncomingPath()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(TMyFtpFileHeader::normalizeIncomingPath(in), out);
}

void TstFtpFileTree::applyAttrsPosix_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<uint>("mask");
    QTest::addColumn<uint>("hostMode");
    QTest::addColumn<uint>("mode");
    QTest::newRow("set-id bits dropped") << false << 022u << 06755u << 0755u;
    // The mask is 0 here, so the umask can't be what removes the bit: 0666 becomes 0664 by the
    // rule that others get no write right.
    QTest::newRow("no write for everyone") << false << 0u << 0666u << 0664u;
    // 0777 without the bits of 027 leaves 0750.
    QTest::newRow("through the umask") << false << 027u << 0777u << 0750u;
    QTest::newRow("fewer rights pass") << false << 022u << 0600u << 0600u;
    // From 03777 the set-group bit goes and the sticky bit stays, giving 01777; the mask 022 then
    // leaves 01755.
    QTest::newRow("folder keeps the sticky bit") << true << 022u << 03777u << 01755u;
}

void TstFtpFileTree::applyAttrsPosix()
{
    QFETCH(bool, folder);
    QFETCH(uint, mask);
    QFETCH(uint, hostMode);
    QFETCH(uint, mode);
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/item");
    if (folder)
        QVERIFY(QDir().mkpath(path));
    else
        writeFile(path, 4);
    // Owner and group are noted before any change, so that the later checks compare with what the
    // item really had and hold for whichever user runs the test.
    FtpLocalFs::TEntryInfo before;
    QVERIFY(FtpLocalFs::examine(path, false, before));

    TMyFtpFileHeader h;
    h.fn = path;
    h.i_k = folder ? TMyFtpFileHeader::KindFolder : TMyFtpFileHeader::KindFile;
    h.px_v = true;
    h.px_m = hostMode;
    // Owner and group the Host names, by name and by id, that exist here:
    // never applied (this test runs as root in CI, where lchown would
    // succeed).
    h.px_un = QStringLiteral("nobody");
    h.px_u = 65534;
    h.px_gn = QStringLiteral("nogroup");
    h.px_g = 65534;
    // The umask belongs to the whole process. The guard restores it on every way out, including
    // the early return of a failed check, so later rows and tests start with the usual one.
    const mode_t saved = ::umask(mode_t(mask));
    const auto restore = qScopeGuard([saved] { ::umask(saved); });
    h.applyAttrs();
    QCOMPARE(modeOf(path), mode);
    FtpLocalFs::TEntryInfo after;
    QVERIFY(FtpLocalFs::examine(path, false, after));
    QCOMPARE(after.uid, before.uid);
    QCOMPARE(after.gid, before.gid);

    // By id alone, too.
    h.px_un.clear();
    h.px_gn.clear();
    h.applyAttrs();
    QVERIFY(FtpLocalFs::examine(path, false, after));
    QCOMPARE(after.uid, before.uid);
    QCOMPARE(after.gid, before.gid);

    // Other kinds are left alone.
    h.i_k = TMyFtpFileHeader::KindDrive;
    // Mode 0 would be plain to see if it were applied; the item must keep the mode from the
    // earlier calls.
    h.px_m = 0;
    h.applyAttrs();
    QCOMPARE(modeOf(path), mode);
}

void TstFtpFileTree::applyAttrsWindowsAndTimes()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/doc");
    writeFile(path, 4);
    // Set explicitly, so the starting mode does not depend on the umask under which the file was
    // made.
    QVERIFY(FtpLocalFs::changeMode(path, 0666));
    TMyFtpFileHeader h;
    h.fn = path;
    h.i_k = TMyFtpFileHeader::KindFile;
    h.win_v = true;
    // Read-only takes the write right from owner, group and others alike: 0666 becomes 0444.
    h.win_a = TMyFtpFileHeader::WinReadOnly;
    h.dt_w = 1234567890;
    h.dt_c = 1000000000;
    h.applyAttrs();
    QCOMPARE(modeOf(path), 0444u);
    FtpLocalFs::TEntryInfo info;
    QVERIFY(FtpLocalFs::examine(path, false, info));
    QCOMPARE(info.modified, 1234567890);
    // The creation time passed in dt_c can't be set here, so only the modification time is
    // compared.
    QVERIFY(!FtpLocalFs::canSetCreationTime());

    h.win_a = 0;
    // Zero means that no time was given: the second call must leave the earlier time in place.
    // Without the read-only attribute the owner alone gets the write right back, so 0444 becomes
    // 0644, not the first 0666.
    h.dt_w = 0;
    h.applyAttrs();
    QCOMPARE(modeOf(path), 0644u);
    QVERIFY(FtpLocalFs::examine(path, false, info));
    QCOMPARE(info.modified, 1234567890);
}

void TstFtpFileTree::accentedNamesReachTheirFiles()
{
    TMyFtpFileHeader node;
    node.fn = fRoot;
    QVERIFY(TMyFtpFileHeader::listPath(&node));
    TMyFtpFileHeader* nfc = child(node, kNfc);
    TMyFtpFileHeader* nfd = child(node, kNfd);
    QVERIFY(nfc && nfd);
    QCOMPARE(nfc->s, 1);
    QCOMPARE(nfd->s, 2);
    // In UTF-8 the single accented letter takes two bytes, so this name is 5 bytes long. The other
    // has a plain e and a two-byte mark, which makes 6. Normalising a name on the way to disk
    // would turn one into the other and reach the wrong file.
    QCOMPARE(TPosixPath::encode(nfc->fn).right(5), QByteArray("caf\xc3\xa9"));
    QCOMPARE(TPosixPath::encode(nfd->fn).right(6), QByteArray("cafe\xcc\x81"));

    nfd->px_v = true;
    nfd->px_m = 0600;
    nfd->dt_w = 1111111111;
    nfd->applyAttrs();
    QCOMPARE(modeOf(nfd->fn), 0600u);
    // The twin must keep its mode, which shows that the change went to the exact name.
    QVERIFY(modeOf(nfc->fn) != 0600u);

    auto file = FtpLocalFs::openFile(nfd->fn, QIODevice::ReadOnly);
    QVERIFY(file);
    QCOMPARE(file->size(), 2);
    QVERIFY(FtpLocalFs::exists(nfc->fn));
    QVERIFY(!FtpLocalFs::isFolder(nfc->fn));
}

void TstFtpFileTree::specialFolders()
{
    // With no map the token is looked up on this machine. This one has no folder behind it;
    // listPath handles it itself and answers with the drives.
    QVERIFY(TFtpSpecialFolders::resolve(QStringLiteral(":COMPUTER:"), nullptr).isEmpty());
    QVERIFY(TFtpSpecialFolders::resolve(QStringLiteral(":DESKTOP_COMMON:"), nullptr).isEmpty());
    QVERIFY(TFtpSpecialFolders::resolve(QStringLiteral(":DOCUMENTS:"), nullptr).endsWith(QLatin1Char('/')));
    const QHash<QString, QString> all = TFtpSpecialFolders::listAll();
    // Tokens without a folder are left out of the table instead of being listed with an empty
    // path.
    QVERIFY(!all.contains(QStringLiteral(":COMPUTER:")));
    QVERIFY(!all.contains(QStringLiteral(":DESKTOP_COMMON:")));
    // The slash at the end is part of the contract: a name can be appended directly.
    for (const QString& path : all)
        QVERIFY(path.endsWith(QLatin1Char('/')));
    const QHash<QString, QString> map{{QStringLiteral(":DOCUMENTS:"), QStringLiteral("/x/")}};
    QCOMPARE(TFtpSpecialFolders::resolve(QStringLiteral(":DOCUMENTS:"), &map), QStringLiteral("/x/"));
    // When a map is given, a token that it lacks resolves to an empty path.
    QVERIFY(TFtpSpecialFolders::resolve(QStringLiteral(":DESKTOP_USER:"), &map).isEmpty());
}

// Opening a named pipe for reading waits for a writer for ever: a pipe, or
// a link to one, swapped in where a file was listed is refused at once, in
// every mode.
void TstFtpFileTree::openFileTakesOnlyRegularFiles()
{
    QTemporaryDir dir;
    const QString pipe = dir.path() + QStringLiteral("/pipe");
    QCOMPARE(mkfifo(TPosixPath::encode(pipe).constData(), 0600), 0);
    QVERIFY(QFile::link(pipe, dir.path() + QStringLiteral("/to-pipe")));
    // The folder itself is tried as well, so the loop covers a pipe, a link that leads to one, and
    // a folder.
    for (const QString& path : {pipe, dir.path() + QStringLiteral("/to-pipe"), dir.path()}) {
        QVERIFY(!FtpLocalFs::openFile(path, QIODevice::ReadOnly));
        QVERIFY(!FtpLocalFs::openFile(path, QIODevice::ReadWrite));
    }
    // A character device would open without waiting, but it is still no regular file.
    QVERIFY(!FtpLocalFs::openFile(QStringLiteral("/dev/null"), QIODevice::ReadOnly));

    // Regular files: made, emptied, read and written as QFile would.
    const QString path = dir.path() + QStringLiteral("/file");
    auto made = FtpLocalFs::openFile(path, QIODevice::ReadWrite | QIODevice::Truncate);
    QVERIFY(made);
    QCOMPARE(made->write("12345"), 5);
    // Closes the file, so the five bytes are on disk before it is opened again.
    made.reset();
    // A new file gets 0666 less the creation mask, for example 0644 with a mask of 022.
    QCOMPARE(modeOf(path), 0666u & ~quint32(FtpLocalFs::creationMask()));
    auto kept = FtpLocalFs::openFile(path, QIODevice::ReadWrite);
    QVERIFY(kept);
    // ReadWrite without Truncate must keep the contents. Reading two bytes from offset 1 of
    // "12345" gives "23".
    QCOMPARE(kept->size(), 5);
    QVERIFY(kept->seek(1));
    QCOMPARE(kept->read(2), QByteArray("23"));
    kept.reset();
    auto emptied = FtpLocalFs::openFile(path, QIODevice::ReadWrite | QIODevice::Truncate);
    QVERIFY(emptied);
    QCOMPARE(emptied->size(), 0);
}

// Starts the tests with a core application and no display, which is enough for QProcess. The
// include below is needed because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TstFtpFileTree)
#include "tst_ftpfiletree.moc"
