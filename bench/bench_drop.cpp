// The drop check on an address-book tree while a folder of N connections is
// dragged over it, at N = 2,500 and 10,000. The check runs at every move of
// the pointer: the first one reads the payload item by item with its bounds
// (printed as "first"), the following ones reuse it and only align its ids
// with the loaded books and check its groups against the target ("next").
// The payload's size per connection is printed too (the bound
// XVM_MAX_DROP_PAYLOAD_BYTES must hold the largest folder a person drags).
//
// The reference: each check reads the payload the way a record reads a
// whole document (one QDom tree, then every item from it) and aligns it with
// the loaded books, without bounds or checks. The ratio compares the checks
// after the first.
#include "benchsupport.h"

#include "addressbook/abfragment.h"
#include "addressbook/addressbooklist.h"
#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "addressbook/ui/abdroppayload.h"
#include "session/connectionmanager.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

constexpr int kSizes[] = {2500, 10000};

struct TBook
{
    explicit TBook(int n)
    {
        auto* book = new TAddressBook();
        book->id = QStringLiteral("b");
        book->caption = QStringLiteral("Branch");
        book->active = true;
        manager.addressBookList().fBooks.append(book);
        manager.fillRoots();
        const auto folder = [&](const QString& caption) {
            auto* g = new TGroup();
            g->ab_id = QStringLiteral("b");
            g->caption = caption;
            g->fParentId = QStringLiteral("b");
            manager.addGroup(*g);
            return g;
        };
        computers = folder(QStringLiteral("Computers"));
        target = folder(QStringLiteral("Target"));
        for (int i = 0; i < n; ++i) {
            auto* c = new TConnection();
            c->ab_id = QStringLiteral("b");
            c->fParentId = computers->fRuntimeId;
            c->fXmlParentId = computers->fXmlId;
            c->Caption = QStringLiteral("Workstation %1").arg(i);
            c->PeerHost = QStringLiteral("10.1.%1.%2").arg(i / 250).arg(i % 250);
            c->comment = QStringLiteral("Floor %1, desk %2").arg(i % 7).arg(i);
            manager.addConnection(*c);
        }
        TAbFragment fragment;
        manager.fillFragment({}, {computers}, fragment, false);
        fragment.serialize(payload);
    }

    TConnectionManager manager;
    TGroup* computers = nullptr;
    TGroup* target = nullptr;
    QByteArray payload;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    double ours = 0;
    double reference = 0;
    for (const int n : kSizes) {
        TBook book(n);
        const QString targetId = book.target->fRuntimeId;
        const double firstSeconds = xvmbench::medianSeconds([&] {
            const auto fragment = TAbDropPayload::accept(book.manager, book.payload, QStringLiteral("b"), targetId,
                                                         true, "bench");
            if (!fragment)
                std::abort();
        });
        TAbDropPayload dragged;
        const double oursSeconds = xvmbench::medianSeconds([&] {
            // A copy of the bytes, as a drag from another program hands over.
            const QByteArray bytes(book.payload.constData(), book.payload.size());
            if (!dragged.checkAgain(book.manager, bytes, QStringLiteral("b"), targetId, true, "bench"))
                std::abort();
        });
        const double referenceSeconds = xvmbench::medianSeconds([&] {
            TAbFragment fragment;
            fragment.fOwnsItems = true;
            fragment.unSerialize(book.payload);
            QList<TConnection*> connections = book.manager.allConnections();
            QList<TGroup*> groups = book.manager.allGroups();
            fragment.syncIdsWithLists(connections, groups);
            if (fragment.fConnections.size() != n)
                std::abort();
        });
        std::printf("N=%5d: payload %.1f MiB (%lld bytes per connection), first check %.1f ms, next %.2f ms, "
                    "reference %.1f ms\n",
                    n, double(book.payload.size()) / (1024.0 * 1024.0), static_cast<long long>(book.payload.size() / n),
                    firstSeconds * 1000.0, oursSeconds * 1000.0, referenceSeconds * 1000.0);
        ours = 1.0 / oursSeconds;
        reference = 1.0 / referenceSeconds;
    }
    std::printf("peak memory %.0f MiB\n", xvmbench::peakMemoryMiB());
    xvmbench::printRatio(QStringLiteral("drop"), ours, reference, QStringLiteral("checks of 10000 connections/s"));
    return 0;
}
