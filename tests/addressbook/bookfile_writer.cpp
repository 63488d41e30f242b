// Writes an address book of COUNT connections (in folders, fixed ids) as the
// viewer writes book files, to standard output. Used by the book-file test
// to compare what processes with different hash seeds write.
// Usage: bookfile_writer COUNT
#include "addressbook/addressbookfile.h"
#include "addressbook/connection.h"
#include "addressbook/group.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 3;
    QList<TGroup*> groups;
    QList<TConnection*> connections;
    for (int i = 0; i < 3; ++i) {
        auto* g = new TGroup;
        g->ab_id = QStringLiteral("general");
        g->fXmlId = QStringLiteral("{group-%1}").arg(i);
        g->caption = QStringLiteral("Folder %1").arg(i);
        if (i > 0)
            g->fXmlParentId = groups[i - 1]->fXmlId;
        groups.append(g);
    }
    for (int i = 0; i < count; ++i) {
        auto* c = new TConnection;
        c->ab_id = QStringLiteral("general");
        c->fInternalId = QStringLiteral("{connection-%1}").arg(i);
        c->fXmlParentId = groups[i % 3]->fXmlId;
        c->Caption = QStringLiteral("PC %1").arg(i);
        c->PeerHost = QStringLiteral("192.0.2.%1").arg(i % 250 + 1);
        connections.append(c);
    }
    const QByteArray bytes = TAddressBookFile::toBytes(groups, connections);
    qDeleteAll(groups);
    qDeleteAll(connections);
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size()) ? 0 : 1;
}
