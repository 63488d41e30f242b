// Writes one address book of 20,000 connections in 2,000 groups (nested up
// to 8 deep) the way a book file is written (the records' own
// serializeToNode under an "address_book" root, one space of indentation)
// and reads it back into new records, against xmllint parsing the same file
// in the same run. The book file goes item by item (TAddressBookFile); the
// same book as one QDom tree (saveList, loadList) is measured afterwards for
// comparison, once the peak memory of the item-by-item path is printed.
//
// What the profile showed. Before: building a QDom element for every item
// and the field reader's copies of QDom nodes (QDomNode's constructor,
// destructor and assignment were the top three symbols) and the allocator
// took about a third of reading, and the XML reader alone took about twice
// as long as xmllint, so one thread could not come within 2x of it; writing
// spent about 60% in appendUniqueTag searching an item's children for every
// field. Now items are read into a flat TXmlTree straight from the reader,
// a large book is read in parts on up to four threads, and writing keeps
// the names of the fields written so far and writes long lists in parts on
// up to four threads. Left: in each reading thread the XML reader's
// tokenizing is about half, copying names and texts into the tree and the
// records' strings most of the rest; in each writing thread, building each
// item's QDom elements (about 40%) and saving them as text.
#include "benchsupport.h"

#include "addressbook/addressbookfile.h"
#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "addressbook/proxysettings.h"
#include "core/encryption.h"
#include "core/globalconst.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

using namespace xvmbench;

namespace {

constexpr int kGroups = 2000;
constexpr int kConnections = 20000;
constexpr int kMaxDepth = 8;
const QString kBookId = QStringLiteral("{6d5c4b3a-2918-4776-8554-433221100fed}");

struct TBook
{
    QList<TGroup*> groups;
    QList<TConnection*> connections;
    ~TBook()
    {
        qDeleteAll(groups);
        qDeleteAll(connections);
    }
};

// A book as administrators keep them: folders per site and department,
// machines with a host name or an Internet ID, a third with a kept
// password, some with a PIN, a proxy, a comment or a pinned certificate.
void buildBook(TBook& book)
{
    QRandomGenerator rng(20260);
    QList<int> depth;
    for (int i = 0; i < kGroups; ++i) {
        auto* g = new TGroup;
        g->ab_id = kBookId;
        g->caption = QStringLiteral("Site %1 / Department %2").arg(i / 50).arg(i % 50);
        if (rng.bounded(4) == 0)
            g->description = QStringLiteral("Managed by team %1").arg(rng.bounded(20));
        int d = 1;
        if (i > 0 && rng.bounded(5) != 0) {
            // Under an earlier group that still has room below it.
            for (int tries = 0; tries < 8; ++tries) {
                const int parent = int(rng.bounded(i));
                if (depth[parent] < kMaxDepth) {
                    g->fXmlParentId = book.groups[parent]->fXmlId;
                    d = depth[parent] + 1;
                    break;
                }
            }
        }
        depth.append(d);
        book.groups.append(g);
    }

    TProxySettings proxy;
    proxy.use_proxy = true;
    proxy.host = QStringLiteral("proxy.corp.example");
    proxy.port = 3128;
    proxy.need_auth = true;
    proxy.username = QStringLiteral("svc-remote");
    proxy.password = QStringLiteral("proxy secret");
    const QString proxyForm = proxy.serializeToBase64();
    QByteArray certificate(1200, 'A');
    certificate.prepend("-----BEGIN CERTIFICATE-----\n").append("\n-----END CERTIFICATE-----\n");

    for (int i = 0; i < kConnections; ++i) {
        auto* c = new TConnection;
        c->ab_id = kBookId;
        c->fXmlParentId = book.groups[int(rng.bounded(kGroups))]->fXmlId;
        c->Caption = QStringLiteral("WS-%1-%2").arg(i / 100, 3, 10, QLatin1Char('0')).arg(i % 100);
        if (rng.bounded(3) == 0) {
            c->use_internet_id = true;
            c->peer_id = QStringLiteral("%1-%2-%3").arg(rng.bounded(1000)).arg(rng.bounded(1000)).arg(rng.bounded(1000));
            if (rng.bounded(4) == 0) {
                c->inet_id_use_pin = true;
                c->inet_id_pin = QString::number(rng.bounded(100000, 999999));
            }
        } else {
            c->PeerHost = QStringLiteral("ws%1.site%2.corp.example").arg(i).arg(i % 40);
            c->PeerIP = QStringLiteral("10.%1.%2.%3").arg(i % 40).arg((i / 250) % 256).arg(i % 250);
        }
        c->mac = QStringLiteral("00-1A-2B-%1-%2-%3")
                     .arg(rng.bounded(256), 2, 16, QLatin1Char('0'))
                     .arg(rng.bounded(256), 2, 16, QLatin1Char('0'))
                     .arg(rng.bounded(256), 2, 16, QLatin1Char('0'))
                     .toUpper();
        if (rng.bounded(3) == 0) {
            c->SavePass = true;
            c->setPassword(QStringLiteral("pw-%1").arg(rng.generate()));
        }
        if (rng.bounded(10) == 0)
            c->comment = QStringLiteral("Asset tag %1, room %2").arg(rng.generate()).arg(rng.bounded(500));
        if (rng.bounded(20) == 0)
            c->proxy_settings_new = proxyForm;
        if (rng.bounded(2) == 0) {
            c->last_version = 70910;
            c->last_text_version = QStringLiteral("2.1.2.0");
            c->last_os_info->client_os = 1;
            c->last_os_info->os_version_major = 10;
            c->certificate = certificate;
        }
        book.connections.append(c);
    }
}

QByteArray writeBookAsTree(TBook& book)
{
    QDomDocument doc;
    doc.setContent(QStringLiteral("<?xml version='1.0'?><address_book version='%1'></address_book>")
                       .arg(GlobalConst::XmlDocVersion));
    QDomElement root = doc.documentElement();
    TMyXmlBase::saveList(QStringLiteral("groups"), book.groups, root);
    TMyXmlBase::saveList(QStringLiteral("connections"), book.connections, root);
    return doc.toByteArray(1);
}

bool readBookAsTree(const QByteArray& bytes, TBook& book)
{
    QDomDocument doc;
    if (!doc.setContent(bytes))
        return false;
    QDomElement root = doc.documentElement();
    TMyXmlBase::loadList(QStringLiteral("groups"), book.groups, root);
    TMyXmlBase::loadList(QStringLiteral("connections"), book.connections, root);
    return true;
}

QByteArray readFile(const QString& fileName)
{
    QFile f(fileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool complete(const TBook& book)
{
    return book.groups.size() == kGroups && book.connections.size() == kConnections;
}

} // namespace

int main()
{
    printMachineNote();
    TMyEncryption::initSimpleEncryption(GlobalConst::SimpleCryptKey);
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty()) {
        std::fprintf(stderr, "xmllint not found (package libxml2-utils)\n");
        return 1;
    }
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("book.xml"));

    auto book = std::make_unique<TBook>();
    buildBook(*book);
    bool ok = true;
    const double tWrite = medianSeconds(
        [&] {
            QFile f(fileName);
            ok = ok && f.open(QIODevice::WriteOnly) && TAddressBookFile::write(f, book->groups, book->connections);
        },
        3);
    const double mb = QFileInfo(fileName).size() / 1e6;
    std::printf("write: %d groups, %d connections, %.1f MB in %.3f s\n", kGroups, kConnections, mb, tWrite);
    std::fflush(stdout);
    book.reset();

    const double tRead = medianSeconds([&] {
        TBook back;
        ok = ok && TAddressBookFile::read(readFile(fileName), back.groups, back.connections) && complete(back);
    });
    const double tLint = medianSeconds([&] {
        ok = ok && QProcess::execute(xmllint, {QStringLiteral("--noout"), fileName}) == 0;
    });
    if (!ok) {
        std::fprintf(stderr, "writing, reading or xmllint failed\n");
        return 1;
    }
    const double peak = peakMemoryMiB();
    std::printf("read: %.3f s, xmllint --noout: %.3f s, peak memory %.0f MiB\n", tRead, tLint, peak);
    std::fflush(stdout);

    // The same book as one QDom tree, for comparison.
    book = std::make_unique<TBook>();
    buildBook(*book);
    QByteArray tree;
    const double tTreeWrite = medianSeconds([&] { tree = writeBookAsTree(*book); }, 3);
    const bool sameSize = tree.size() == QFileInfo(fileName).size();
    book.reset();
    const double tTreeRead = medianSeconds([&] {
        TBook back;
        ok = ok && readBookAsTree(tree, back) && complete(back);
    }, 3);
    std::printf("as one tree: write %.3f s, read %.3f s, same size %s, peak memory %.0f MiB\n", tTreeWrite,
                tTreeRead, sameSize ? "yes" : "NO", peakMemoryMiB());
    if (!ok || !sameSize) {
        std::fprintf(stderr, "tree comparison failed\n");
        return 1;
    }
    printRatio(QStringLiteral("addressbook"), mb / tRead, mb / tLint,
               QStringLiteral("MB/s reading a book of 20,000 connections, peak %1 MiB").arg(peak, 0, 'f', 0));
    return 0;
}
