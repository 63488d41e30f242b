#pragma once

// What the shell's tests share: configuration folders with an options file
// and address books written as the viewer writes them.

#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "options/opts.h"
#include "session/connectionmanager.h"
#include "testdata.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QString>

#include <memory>
#include <vector>

namespace xvmtest {

// A book file of `count` connections "Host 1" ... at the top level of the
// book, pointing at host:port.
inline bool writeBookFile(const QString& path, const QString& bookId, int count,
                          const QString& host = QStringLiteral("127.0.0.1"), int port = 5650)
{
    std::vector<std::unique_ptr<TConnection>> owned;
    QList<TConnection*> connections;
    for (int i = 1; i <= count; ++i) {
        auto c = std::make_unique<TConnection>();
        c->ab_id = bookId;
        c->Caption = QStringLiteral("Host %1").arg(i);
        c->PeerHost = host;
        c->Port = port;
        connections.append(c.get());
        owned.push_back(std::move(c));
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    return TConnectionManager::saveAddressBooksToFile(bookId, path, connections, {}, false);
}

// Connections a book file holds; -1 when it does not load.
inline int bookFileConnections(const QString& path, const QString& bookId)
{
    QList<TConnection*> connections;
    QList<TGroup*> groups;
    const bool ok = TConnectionManager::loadAddressBooksFromFile(bookId, path, connections, groups);
    const int n = ok ? int(connections.size()) : -1;
    qDeleteAll(connections);
    qDeleteAll(groups);
    return n;
}

// The built-in book of a configuration folder.
inline QString generalBookPath(const QString& configDir)
{
    return configDir + TConnectionManager::AddressBookSubfolder + QLatin1Char('/') +
           TConnectionManager::GeneralAddressBookFileName;
}

} // namespace xvmtest
