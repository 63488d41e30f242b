// The local files offered to Hosts: generations and their lifetime on an
// injected wall clock, virtual paths and what resolves, and the answers to
// "L", "R" and "S" requests on temporary trees, including trees changed
// while they are served.

#include "clipboard/clipboardfiles.h"
#include "clipboard/clipboardfilessource.h"

#include "core/message.h"

#include "mockclock.h"
#include "testdata.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <memory>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Source = TClipboardFilesSource;

QClipboard* clipboard()
{
    return QGuiApplication::clipboard();
}

void copyFiles(const QStringList& paths)
{
    // The clipboard takes ownership of the mime data in setMimeData, so it is allocated here and
    // never deleted.
    auto* mime = new QMimeData();
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    mime->setUrls(urls);
    clipboard()->setMimeData(mime);
}

// Announces the clipboard's files; the generation id, 0 when none.
int announce(const QStringList& paths, QByteArray* text = nullptr)
{
    copyFiles(paths);
    QByteArray out;
    int id = 0;
    Source::buildAnnounce(out, id);
    if (text)
        *text = out;
    return id;
}

// Gives only the verdict and drops the resolved values. retiredGenerationWhileInUse relies on this
// not counting as use: a generation still expires although it was resolved a moment before.
bool resolves(const QString& virtualPath)
{
    QString local, canonical;
    int id = 0;
    return Source::resolve(virtualPath, local, canonical, id);
}

// The fields of a reply that the tests compare. ask() fills it by position, so the order of the
// members has to match the list in its return statement.
struct Answer
{
    qint64 status = -1;
    QByteArray data;
    QByteArray attachment;
    bool envelope = false;
    qint32 requestId = 0;
    qint32 code = 0;
};

// Builds a request, lets handleRequest answer it in the same call and copies the reply. The length
// travels as text, which lets a test send "ten" or nothing at all. allowed holds the generation
// ids the requester may use; an id missing there is refused even if the path resolves.
Answer ask(const QString& operation, const QString& path, const QList<int>& allowed, qint64 offset = 0,
           const QString& length = QString())
{
    TMyMessage request;
    request.code = 11;
    request.string_param = operation;
    request.string_param_2 = path;
    request.int_param = offset;
    request.string_param_3 = length;
    // An arbitrary id, which answers() expects back unchanged in the reply.
    request.int_32_param = 4711;
    TMyMessage reply;
    Source::handleRequest(request, reply, allowed);
    return {reply.int_param, reply.data, reply.fAttachment, reply.fBinaryEnvelope, reply.int_32_param, reply.code};
}

// Reads an "L" answer back into its virtual paths, in the order they were sent, so callers can
// check order as well as content.
QStringList pathsOf(const QByteArray& listText)
{
    TClipboardFileList list;
    list.unSerialize(listText, 1000000, 1 << 30);
    QStringList out;
    for (const TClipboardFileEntry& e : list.entries)
        out.append(e.path);
    return out;
}

// Each byte depends only on its index, so pattern(40) equals the first 40 bytes of pattern(100).
// The first term alone would repeat every 256 bytes; i / 4099 shifts the sequence, so data read
// from a wrong offset is noticed. Byte 4099 is 138, where the first term alone gives 137.
QByteArray pattern(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + i / 4099) & 0xff);
    return bytes;
}

} // namespace

// Each test puts something on the clipboard, takes the generation id of the offer and builds
// virtual paths of the form g<id>/<index>/<name>/... to resolve or request. The generations are
// static state of Source and outlive a single test, so cleanup() has to empty them, and ids are
// read from the announcement instead of being assumed.
class TestClipboardFilesSource : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(fDir.isValid());
        // The temporary path may itself lead through a link. acceptedPaths() compares resolved
        // local paths with strings built on fRoot, so the canonical form is needed.
        fRoot = QFileInfo(fDir.path()).canonicalFilePath();
        // tree/
        //   a.txt (10 bytes)  big.bin (5000000 bytes)  empty
        //   sub/ (b, B, a)  link -> sub  outlink -> /etc/hostname
        // other.txt
        QVERIFY(QDir(fRoot).mkpath("tree/sub"));
        QVERIFY(xvmtest::writeFileBytes(fRoot + "/tree/a.txt", "0123456789"));
        QVERIFY(xvmtest::writeFileBytes(fRoot + "/tree/big.bin", pattern(5000000)));
        QVERIFY(xvmtest::writeFileBytes(fRoot + "/tree/empty", {}));
        // Created out of order, with names that differ only in case, for the sorting row in
        // answers_data(). Each file holds its own name and is therefore 1 byte long.
        for (const char* name : {"b", "B", "a"})
            QVERIFY(xvmtest::writeFileBytes(fRoot + "/tree/sub/" + name, name));
        QVERIFY(QFile::link(fRoot + "/tree/sub", fRoot + "/tree/link"));
        // The target lies beside the tree, not in it. It does not exist yet at this point, which a
        // symbolic link allows.
        QVERIFY(QFile::link(fRoot + "/other.txt", fRoot + "/tree/outlink"));
        QVERIFY(xvmtest::writeFileBytes(fRoot + "/other.txt", "outside the offered tree"));
        // Opening a fifo for reading normally blocks until a writer appears, and there is none
        // here. The fifo rows thus also check that a request returns instead of hanging.
        QVERIFY(::mkfifo(QFile::encodeName(fRoot + "/tree/fifo").constData(), 0600) == 0);
    }

    // No generation of an earlier test is left: every one is retired and,
    // after the idle time, pruned.
    void cleanup()
    {
        clipboard()->clear();
        QByteArray text;
        int id = 0;
        // With the clipboard empty this call retires the current generation. One that served a
        // request recently survives it, hence the second call once the clock is past the idle
        // time.
        QVERIFY(!Source::buildAnnounce(text, id));
        fClock.advance(Source::RetiredIdleMs + 1000);
        QVERIFY(!Source::buildAnnounce(text, id));
    }

    // The index in a path is the position in the copied list, and the name is the last part of the
    // local path. So a.txt becomes an entry of its own with index 2, although it also lies inside
    // the offered tree.
    void announceText()
    {
        QByteArray text;
        const int id = announce({fRoot + "/tree", fRoot + "/other.txt", fRoot + "/tree/a.txt"}, &text);
        QVERIFY(id > 0);
        TClipboardFileList list;
        QVERIFY(list.unSerialize(text, 4096, 1 << 20));
        QCOMPARE(list.entries.size(), 3);
        QCOMPARE(list.entries[0].path, QStringLiteral("g%1/0/tree").arg(id));
        QVERIFY(list.entries[0].isDir);
        QCOMPARE(list.entries[1].path, QStringLiteral("g%1/1/other.txt").arg(id));
        QCOMPARE(list.entries[1].size, 24);
        QCOMPARE(list.entries[2].path, QStringLiteral("g%1/2/a.txt").arg(id));
        QCOMPARE(list.entries[2].size, 10);
    }

    // The id stands for the set of files: announcing the same files again gives the same id and
    // the same bytes, while other files get a higher id.
    void generations()
    {
        QByteArray first, again;
        const int id = announce({fRoot + "/tree/a.txt"}, &first);
        QCOMPARE(announce({fRoot + "/tree/a.txt"}, &again), id);
        QCOMPARE(again, first);
        QVERIFY(resolves(QStringLiteral("g%1/0/a.txt").arg(id)));

        // Other files: a new generation; the old one served nothing and goes.
        const int next = announce({fRoot + "/other.txt"});
        QVERIFY(next > id);
        QVERIFY(!resolves(QStringLiteral("g%1/0/a.txt").arg(id)));
        QVERIFY(resolves(QStringLiteral("g%1/0/other.txt").arg(next)));

        // No files: nothing offered, and what served nothing goes.
        clipboard()->setText("no files");
        // Both outputs start with values that cannot be right, to show that they are reset when
        // there is nothing to offer.
        QByteArray text = "x";
        int none = -1;
        QVERIFY(!Source::buildAnnounce(text, none));
        QVERIFY(text.isEmpty());
        QCOMPARE(none, 0);
        QVERIFY(!resolves(QStringLiteral("g%1/0/other.txt").arg(next)));
    }

    void retiredGenerationWhileInUse()
    {
        const int id = announce({fRoot + "/tree"});
        const QString path = QStringLiteral("g%1/0/tree/a.txt").arg(id);
        // This request is what lets the generation outlive the next announcement. Without it the
        // generation would be dropped at once, as in generations().
        QCOMPARE(ask("S", path, {id}).status, Source::Done);
        announce({fRoot + "/other.txt"});
        fClock.advance(100000);
        QVERIFY(resolves(path));
        // Served 100 s after the first request, this read starts the idle time anew. Otherwise the
        // check after the next advance, 220 s after the first request, would fail.
        QCOMPARE(ask("R", path, {id}, 0, "4").attachment, QByteArray("0123"));
        fClock.advance(Source::RetiredIdleMs); // 120 s after that request: still
        QVERIFY(resolves(path));
        // The limit itself still counts as in use; beyond it the generation is gone. No new
        // announcement is needed for that, the expiry shows in resolve() itself.
        fClock.advance(1001);
        QVERIFY(!resolves(path));
        QCOMPARE(ask("S", path, {id}).status, Source::NotServed);
    }

    void clipboardChanges()
    {
        const int id = announce({fRoot + "/tree/a.txt"});
        const QString path = QStringLiteral("g%1/0/a.txt").arg(id);
        // The same files copied again: nothing changes.
        copyFiles({fRoot + "/tree/a.txt"});
        // Called directly, so the test does not depend on a clipboard signal being delivered. What
        // counts is whether the files differ, not that the clipboard was set again.
        Source::clipboardChanged();
        QVERIFY(resolves(path));
        QByteArray text;
        int again = 0;
        QVERIFY(Source::buildAnnounce(text, again));
        QCOMPARE(again, id);
        // Something else: the offer is retired, and as it served nothing it goes.
        clipboard()->setText("text");
        // Here the offer ends without a buildAnnounce() call; the notification alone is enough.
        Source::clipboardChanged();
        QVERIFY(!resolves(path));
    }

    void onlyTheNewestWithoutRequests()
    {
        const QStringList names = {"tree/a.txt", "other.txt", "tree/empty", "tree", "tree/big.bin"};
        QList<int> ids;
        for (const QString& name : names)
            ids.append(announce({fRoot + '/' + name}));
        // Every announcement drops the one before it, as none served a request, so only the last
        // id may resolve.
        for (int i = 0; i < ids.size(); ++i)
            QCOMPARE(resolves(QStringLiteral("g%1/0/%2").arg(ids[i]).arg(TClipboardFileList::entryName(names[i]))),
                     i == ids.size() - 1);
    }

    // Nine generations that each served a request within 120 s: eight
    // retired and the current one. Announcing other files drops the oldest.
    void atMostNineGenerations()
    {
        // Ten different offers, one more than can be kept. They have to differ, because announcing
        // the same files again would return the existing id.
        const QStringList names = {"tree/a.txt", "other.txt", "tree/empty", "tree", "tree/big.bin",
                                   "tree/sub",   "tree/sub/a", "tree/sub/b", "tree/sub/B", "tree/link"};
        QList<int> ids;
        for (const QString& name : names) {
            const int id = announce({fRoot + '/' + name});
            QVERIFY(id > 0);
            ids.append(id);
            QCOMPARE(ask("S", QStringLiteral("g%1/0/%2").arg(id).arg(TClipboardFileList::entryName(name)), {id}).status,
                     Source::Done);
            // Spaces the requests out so that they have a clear order of age. The whole loop takes
            // 10 s on the clock, far below the idle time, so the first generation is lost to the
            // limit on their number and not to its age.
            fClock.advance(1000);
        }
        QVERIFY(!resolves(QStringLiteral("g%1/0/a.txt").arg(ids.first())));
        for (int i = 1; i < ids.size(); ++i)
            QVERIFY2(resolves(QStringLiteral("g%1/0/%2").arg(ids[i]).arg(TClipboardFileList::entryName(names[i]))),
                     qPrintable(names[i]));
    }

    void refusedPaths_data()
    {
        QTest::addColumn<QString>("path"); // %1: the generation id
        QTest::newRow("generation 0") << "g0/0/tree";
        QTest::newRow("no generation number") << "g/0/tree";
        QTest::newRow("letters for a number") << "gx/0/tree";
        QTest::newRow("no g") << "%1/0/tree";
        QTest::newRow("capital G") << "G%1/0/tree";
        // QString's number conversion accepts a leading plus sign, and also the blank of the next
        // row, so a plain conversion would let both through.
        QTest::newRow("sign") << "g+%1/0/tree";
        QTest::newRow("blank") << "g %1/0/tree";
        QTest::newRow("negative index") << "g%1/-1/tree";
        QTest::newRow("index past the offer") << "g%1/1/tree";
        // This is 2^32, which cut to 32 bits would become 0, the valid index of the offered tree.
        QTest::newRow("index beyond 32 bits") << "g%1/4294967296/tree";
        // This is 2^32 + 1, which cut to 32 bits would read as generation 1.
        QTest::newRow("generation beyond 32 bits") << "g4294967297/0/tree";
        // The largest 32-bit signed number: it parses correctly, but no such generation was
        // announced.
        QTest::newRow("unknown generation") << "g2147483647/0/tree";
        QTest::newRow("two parts") << "g%1/0";
        QTest::newRow("wrong name") << "g%1/0/wrong-name";
        QTest::newRow("name in other case") << "g%1/0/Tree";
        QTest::newRow("dot dot") << "g%1/0/tree/sub/../a.txt";
        QTest::newRow("dot") << "g%1/0/tree/./a.txt";
        QTest::newRow("empty part") << "g%1/0/tree/sub//a";
        QTest::newRow("trailing slash") << "g%1/0/tree/sub/";
        QTest::newRow("backslash") << "g%1/0/tree/sub\\a";
        QTest::newRow("control character") << "g%1/0/tree/a\x01";
        // Refused although its target lies inside the tree: below the offered entry no link is
        // followed, wherever it leads.
        QTest::newRow("link to a folder inside") << "g%1/0/tree/link";
        QTest::newRow("through a link inside") << "g%1/0/tree/link/a";
        QTest::newRow("link out of the tree") << "g%1/0/tree/outlink";
        // A marker that the test replaces, since the padding depends on the number of digits in
        // the id.
        QTest::newRow("4097 units") << "LONG";
    }
    void refusedPaths()
    {
        QFETCH(QString, path);
        const int id = announce({fRoot + "/tree"});
        // Rows without a placeholder are used unchanged, as QString::arg warns when it finds
        // nothing to replace.
        QString virtualPath = path.contains("%1") ? path.arg(id) : path;
        if (path == "LONG") {
            virtualPath = QStringLiteral("g%1/0/tree/").arg(id);
            // Pads to exactly one unit over the limit. With id 7 the prefix "g7/0/tree/" has 10
            // units, so 4087 letters follow and make 4097.
            virtualPath += QString(Source::MaxVirtualPath + 1 - virtualPath.size(), QLatin1Char('n'));
        }
        QString local = "x", canonical = "x";
        int generation = -1;
        QVERIFY(!Source::resolve(virtualPath, local, canonical, generation));
        QVERIFY(local.isEmpty() && canonical.isEmpty());
        QCOMPARE(generation, 0);
        // The id is allowed and the length is valid, so the refusal can only come from the path.
        for (const char* operation : {"L", "R", "S"})
            QCOMPARE(ask(operation, virtualPath, {id}, 0, "10").status, Source::NotServed);
    }

    void acceptedPaths()
    {
        const int id = announce({fRoot + "/tree"});
        QString local, canonical;
        int generation = 0;
        QVERIFY(Source::resolve(QStringLiteral("g%1/0/tree/sub/B").arg(id), local, canonical, generation));
        QCOMPARE(local, fRoot + "/tree/sub/B");
        QCOMPARE(canonical, QStringLiteral("g%1/0/tree/sub/B").arg(id));
        QCOMPARE(generation, id);
        // Leading zeros read as the number; the canonical form has none.
        QVERIFY(Source::resolve(QStringLiteral("g0%1/00/tree").arg(id), local, canonical, generation));
        QCOMPARE(canonical, QStringLiteral("g%1/0/tree").arg(id));
        // A path of 4096 units is long enough, even when nothing is there.
        QString longest = QStringLiteral("g%1/0/tree/").arg(id);
        longest += QString(4096 - longest.size(), QLatin1Char('n'));
        // resolve() accepts a path whose file is missing; only the request then fails. That is why
        // the status below is Failed and not NotServed.
        QVERIFY(Source::resolve(longest, local, canonical, generation));
        QCOMPARE(ask("S", longest, {id}).status, Source::Failed);
        // The offered entry itself may be a link.
        const int linked = announce({fRoot + "/tree/link"});
        QCOMPARE(ask("L", QStringLiteral("g%1/0/link").arg(linked), {linked}).status, Source::Done);
    }

    void answers_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("path"); // below g<id>/0/tree
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<QString>("length");
        // 0 where the request is answered, 1 for an unknown operation, 2 where a known operation
        // cannot be carried out.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("payload"); // data for L and S, the attachment for R
        QTest::newRow("R whole file") << "R" << "/a.txt" << qint64(0) << "10" << 0 << QByteArray("0123456789");
        QTest::newRow("R middle") << "R" << "/a.txt" << qint64(3) << "4" << 0 << QByteArray("3456");
        QTest::newRow("R more than there is") << "R" << "/a.txt" << qint64(8) << "100" << 0 << QByteArray("89");
        QTest::newRow("R at the end") << "R" << "/a.txt" << qint64(10) << "5" << 0 << QByteArray();
        // Reading at or past the end is no error: the answer is Done with an empty attachment, so
        // a reader can tell the end of the file from a failure.
        QTest::newRow("R past the end") << "R" << "/a.txt" << qint64(11) << "5" << 0 << QByteArray();
        QTest::newRow("R far past the end") << "R" << "/a.txt" << qint64(1000000) << "5" << 0 << QByteArray();
        QTest::newRow("R empty file") << "R" << "/empty" << qint64(0) << "5" << 0 << QByteArray();
        QTest::newRow("R huge offset") << "R" << "/a.txt" << qint64(LLONG_MAX) << "5" << 0 << QByteArray();
        // Adding the length to this offset would exceed the range of qint64, so the end of the
        // read must not be computed by a plain sum.
        QTest::newRow("R offset + length overflow") << "R" << "/a.txt" << qint64(LLONG_MAX - 2) << "1048576" << 0
                                                    << QByteArray();
        QTest::newRow("R length 0") << "R" << "/a.txt" << qint64(0) << "0" << 2 << QByteArray();
        QTest::newRow("R length not a number") << "R" << "/a.txt" << qint64(0) << "ten" << 2 << QByteArray();
        QTest::newRow("R length missing") << "R" << "/a.txt" << qint64(0) << "" << 2 << QByteArray();
        QTest::newRow("R negative length") << "R" << "/a.txt" << qint64(0) << "-5" << 2 << QByteArray();
        QTest::newRow("R negative offset") << "R" << "/a.txt" << qint64(-1) << "5" << 2 << QByteArray();
        QTest::newRow("R a folder") << "R" << "/sub" << qint64(0) << "5" << 2 << QByteArray();
        QTest::newRow("R a fifo") << "R" << "/fifo" << qint64(0) << "5" << 2 << QByteArray();
        QTest::newRow("R missing") << "R" << "/nothing" << qint64(0) << "5" << 2 << QByteArray();
        QTest::newRow("R below a file") << "R" << "/a.txt/x" << qint64(0) << "5" << 2 << QByteArray();
        // The fields are kind, size, modification time and path, separated by tabs. answers()
        // fills in %1 and %m, which are known only when the test runs.
        QTest::newRow("S file") << "S" << "/a.txt" << qint64(0) << "" << 0 << QByteArray("F\t10\t%m\tg%1/0/tree/a.txt");
        QTest::newRow("S folder") << "S" << "/sub" << qint64(0) << "" << 0 << QByteArray("D\t0\t%m\tg%1/0/tree/sub");
        QTest::newRow("S the offered folder") << "S" << "" << qint64(0) << "" << 0 << QByteArray("D\t0\t%m\tg%1/0/tree");
        QTest::newRow("S a fifo") << "S" << "/fifo" << qint64(0) << "" << 2 << QByteArray();
        QTest::newRow("S missing") << "S" << "/nothing" << qint64(0) << "" << 2 << QByteArray();
        // By code units B (0x42) comes before a (0x61) and b (0x62). An order that ignores case
        // would put B after a.
        QTest::newRow("L sorted by code units") << "L" << "/sub" << qint64(0) << "" << 0
                                                << QByteArray("F\t1\t%m\tg%1/0/tree/sub/B\nF\t1\t%m\tg%1/0/tree/sub/a\n"
                                                              "F\t1\t%m\tg%1/0/tree/sub/b");
        QTest::newRow("L a file") << "L" << "/a.txt" << qint64(0) << "" << 2 << QByteArray();
        QTest::newRow("L missing") << "L" << "/nothing" << qint64(0) << "" << 2 << QByteArray();
        QTest::newRow("unknown operation") << "X" << "/a.txt" << qint64(0) << "5" << 1 << QByteArray();
        QTest::newRow("lower-case operation") << "r" << "/a.txt" << qint64(0) << "5" << 1 << QByteArray();
        QTest::newRow("longer operation") << "RR" << "/a.txt" << qint64(0) << "5" << 1 << QByteArray();
    }
    void answers()
    {
        QFETCH(QString, operation);
        QFETCH(QString, path);
        QFETCH(qint64, offset);
        QFETCH(QString, length);
        QFETCH(int, status);
        QFETCH(QByteArray, payload);
        const int id = announce({fRoot + "/tree"});
        const QString virtualPath = QStringLiteral("g%1/0/tree").arg(id) + path;
        const Answer answer = ask(operation, virtualPath, {id}, offset, length);
        QCOMPARE(answer.code, 12);
        QCOMPARE(answer.requestId, 4711);
        QCOMPARE(answer.status, status);
        if (status != Source::Done) {
            // A request that fails carries no payload at all, not even a part of one.
            QVERIFY(answer.data.isEmpty() && answer.attachment.isEmpty());
            return;
        }
        if (operation == "R") {
            QCOMPARE(answer.attachment, payload);
            // Holds for an empty attachment too, as in the rows that read at the end of the file.
            QVERIFY(answer.envelope);
            QVERIFY(answer.data.isEmpty());
        } else {
            // %m: the modification time of what each line names.
            QByteArray expected;
            for (QByteArray line : payload.split('\n')) {
                line.replace("%1", QByteArray::number(id));
                // Drops the first three parts of the virtual path: "g7/0/tree/sub/B" leaves
                // "sub/B". For "g7/0/tree" nothing is left, and the local path is the tree itself.
                const QString rest = QString::fromUtf8(line.mid(line.lastIndexOf('\t') + 1)).section('/', 3);
                const QString local = fRoot + "/tree" + (rest.isEmpty() ? QString() : "/" + rest);
                line.replace("%m", QByteArray::number(QFileInfo(local).lastModified().toSecsSinceEpoch()));
                expected += "\n" + line;
            }
            // The header line comes first, then one line for each entry, and the last line also
            // ends with a newline.
            QCOMPARE(answer.data, "XVMCLIPFILES 1" + expected + "\n");
            QVERIFY(answer.attachment.isEmpty());
        }
    }

    void readsAreCapped()
    {
        const int id = announce({fRoot + "/tree"});
        const QString path = QStringLiteral("g%1/0/tree/big.bin").arg(id);
        const QByteArray all = pattern(5000000);
        Answer answer = ask("R", path, {id}, 0, "5000000");
        QCOMPARE(answer.attachment.size(), Source::MaxReadBytes);
        QVERIFY(answer.attachment == all.left(Source::MaxReadBytes));
        // The read would end at 5548576, past the 5000000 bytes of the file, so only the remaining
        // 500000 come back.
        answer = ask("R", path, {id}, 4500000, "1048576");
        QCOMPARE(answer.attachment.size(), 500000);
        QVERIFY(answer.attachment == all.mid(4500000));
        // The file as it is when asked: it shrank since the offer.
        const QString shrinking = fRoot + "/shrinking.bin";
        QVERIFY(xvmtest::writeFileBytes(shrinking, pattern(100)));
        const int small = announce({shrinking});
        // Cut from 100 to 40 bytes after the announcement. A read of 100 bytes at offset 30 must
        // then return the 10 bytes that are left, regardless of the size announced.
        QVERIFY(::truncate(QFile::encodeName(shrinking).constData(), 40) == 0);
        answer = ask("R", QStringLiteral("g%1/0/shrinking.bin").arg(small), {small}, 30, "100");
        QCOMPARE(answer.attachment, pattern(40).mid(30));
    }

    void listingLimit()
    {
        QTemporaryDir dir;
        const QString folder = QFileInfo(dir.path()).canonicalFilePath() + "/many";
        QVERIFY(QDir().mkpath(folder));
        const QByteArray base = QFile::encodeName(folder);
        // Fills the folder with exactly as many files as a listing may hold.
        for (int i = 0; i < Source::MaxListEntries; ++i) {
            const int fd = ::open((base + "/f" + QByteArray::number(i)).constData(), O_CREAT | O_WRONLY, 0600);
            QVERIFY(fd >= 0);
            ::close(fd);
        }
        // Links and unsafe names do not count.
        QVERIFY(QFile::link(folder + "/f0", folder + "/link"));
        QVERIFY(xvmtest::writeFileBytes(folder + "/back\\slash", "x"));
        const int id = announce({folder});
        const QString path = QStringLiteral("g%1/0/many").arg(id);
        Answer answer = ask("L", path, {id});
        QCOMPARE(answer.status, Source::Done);
        const QStringList paths = pathsOf(answer.data);
        QCOMPARE(paths.size(), Source::MaxListEntries);
        QVERIFY(std::is_sorted(paths.cbegin(), paths.cend()));
        QVERIFY(!paths.contains(path + "/link"));

        // One file over the limit makes the whole listing fail instead of cutting it short, so a
        // requester never takes a partial listing for a complete one. The blank in the name is
        // allowed, so the file does count.
        QVERIFY(xvmtest::writeFileBytes(folder + "/one more", "x"));
        answer = ask("L", path, {id});
        QCOMPARE(answer.status, Source::Failed);
        QVERIFY(answer.data.isEmpty());
    }

    // A request of a generation this process offered but not on the
    // requesting window's channel is not served.
    void onlyAllowedGenerations()
    {
        const int id = announce({fRoot + "/tree"});
        const QString path = QStringLiteral("g%1/0/tree/a.txt").arg(id);
        QCOMPARE(ask("R", path, {}, 0, "10").status, Source::NotServed);
        // The neighbouring ids do not help: the generation in the path must itself be in the list.
        QCOMPARE(ask("R", path, {id + 1, id - 1}, 0, "10").status, Source::NotServed);
        QCOMPARE(ask("R", path, {id + 1, id}, 0, "10").status, Source::Done);
        // A refused request does not keep a retired generation alive.
        announce({fRoot + "/other.txt"});
        QVERIFY(resolves(path));
        fClock.advance(Source::RetiredIdleMs - 1000);
        // Refused 119 s after the last served request. If it counted as use, the generation would
        // still resolve at the last check, which comes at 121 s.
        QCOMPARE(ask("S", path, {}).status, Source::NotServed);
        fClock.advance(2000);
        QVERIFY(!resolves(path));
    }

    // While requests are answered, a folder inside the offered tree keeps
    // changing places with a link to a folder outside it. Each component is
    // opened below its parent without following links and read through
    // that descriptor, so no answer ever carries the outside file: either
    // the real file, or a refusal.
    void linkSwappedInWhileServed()
    {
        QTemporaryDir dir;
        const QString base = QFileInfo(dir.path()).canonicalFilePath();
        QVERIFY(QDir().mkpath(base + "/offered/inner"));
        QVERIFY(QDir().mkpath(base + "/secret"));
        QVERIFY(xvmtest::writeFileBytes(base + "/offered/inner/file", "offered content"));
        // As long as the offered content, 15 bytes each, so a mix-up could not be seen from the
        // size alone.
        QVERIFY(xvmtest::writeFileBytes(base + "/secret/file", "SECRET content!"));
        QVERIFY(QFile::link(base + "/secret", base + "/offered/swap"));
        const QByteArray inner = QFile::encodeName(base + "/offered/inner");
        const QByteArray swap = QFile::encodeName(base + "/offered/swap");
        // A trial exchange to find out whether the file system supports it. The next one puts the
        // folder back in place before it is announced.
        if (::renameat2(AT_FDCWD, inner.constData(), AT_FDCWD, swap.constData(), RENAME_EXCHANGE) != 0)
            QSKIP("this file system cannot exchange two names atomically");
        QVERIFY(::renameat2(AT_FDCWD, inner.constData(), AT_FDCWD, swap.constData(), RENAME_EXCHANGE) == 0);

        const int id = announce({base + "/offered"});
        std::atomic<bool> stop{false};
        std::atomic<int> swaps{0};
        std::unique_ptr<QThread> swapper(QThread::create([&]() {
            while (!stop.load()) {
                // The exchange is atomic, so both names exist at every moment. The requests below
                // meet either the folder or the link, never a missing name.
                if (::renameat2(AT_FDCWD, inner.constData(), AT_FDCWD, swap.constData(), RENAME_EXCHANGE) == 0)
                    ++swaps;
            }
        }));
        swapper->start();
        // Stopped also when a check below fails and returns early.
        const auto stopSwapper = qScopeGuard([&]() {
            stop = true;
            swapper->wait();
        });
        // The thread may start late; without this wait the first rounds could run with nothing
        // changing.
        QTRY_VERIFY_WITH_TIMEOUT(swaps.load() > 0, 30000);
        int served = 0, refused = 0;
        const QString file = QStringLiteral("g%1/0/offered/inner/file").arg(id);
        const QString folder = QStringLiteral("g%1/0/offered/inner").arg(id);
        // At least 400 rounds, then on until both outcomes have been seen, but no more than 4000.
        // Whether both occur depends on timing, so the counts are only reported and not checked.
        for (int i = 0; i < 4000 && (i < 400 || served == 0 || refused == 0); ++i) {
            const Answer read = ask("R", file, {id}, 0, "100");
            // Checked before the status, so that it covers refused answers as well.
            QVERIFY2(!read.attachment.contains("SECRET"), "a link swapped in was followed");
            if (read.status == Source::Done) {
                QCOMPARE(read.attachment, QByteArray("offered content"));
                ++served;
            } else {
                ++refused;
            }
            const Answer list = ask("L", folder, {id});
            QVERIFY(list.status != Source::Done || pathsOf(list.data) == QStringList{file});
        }
        qInfo("served %d, refused %d, %d swaps", served, refused, swaps.load());
    }

private:
    QTemporaryDir fDir;
    QString fRoot;
    // Tests move time with advance() instead of waiting. It only goes forward, also from one test
    // to the next, as cleanup() advances it too.
    xvmtest::MockClock fClock;
};

// Also creates the application object, which the clipboard needs. The class is defined in a source
// file, so its moc output has to be included below.
QTEST_MAIN(TestClipboardFilesSource)
#include "tst_clipboardfilessource.moc"
