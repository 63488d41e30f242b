#pragma once

#include "linelog.h"
#include "addressbook/abfragment.h"
#include "addressbook/addressbooklist.h"
#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "core/commonutils.h"
#include "core/encryption.h"
#include "core/globalconst.h"
#include "core/message.h"
#include "core/optbase.h"
#include "core/universallog.h"
#include "session/connectionmanager.h"
#include "addressbook/abentities.h"
#include "syncserver/syncserverconnect.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <memory>

namespace xvmtest {

// Registers the stored-password key once per process.
inline void initStoredPasswordKey()
{
    if (TMyEncryption::simpleEncKeyHandle() == 0)
        TMyEncryption::initSimpleEncryption(GlobalConst::SimpleCryptKey);
}

// Collects the lines of the event log for one test.
class TRecordingLog : public xvmtest::LineLog
{
public:
    TRecordingLog() { GlobalViewer::Log = this; }
    ~TRecordingLog() override { GlobalViewer::Log = nullptr; }
};

// The two options values the manager uses, in a real options record.
class TTestViewerOptions : public TOptBase, public IAddressBookOptions
{
public:
    explicit TTestViewerOptions(const QString& fileName = QString()) : TOptBase(fileName)
    {
        XmlRootName = QStringLiteral("options");
    }

    void serializeToNode(QDomElement& node) override
    {
        writeDataNodeValue(node, QStringLiteral("default_connection"), fDefaultConnection);
        writeStringNodeValue(node, QStringLiteral("skipped_ab_list"), fSkipped);
    }
    void unSerializeFromNode(QDomElement& node) override
    {
        fDefaultConnection = readDataNodeValue(node, QStringLiteral("default_connection"));
        fSkipped = readStringNodeValue(node, QStringLiteral("skipped_ab_list"), QString());
    }

    TOptBase& optionsRecord() override { return *this; }
    QByteArray defaultConnection() override { return fDefaultConnection; }
    QString skippedAbList() override { return fSkipped; }
    void setSkippedAbList(const QString& value) override { fSkipped = value; }

    QByteArray fDefaultConnection;
    QString fSkipped;
};

// The server client's account list, handed to a manager, with one
// signed-in account per call of addAccount; the messages the manager posts
// stay in the account's queue.
class TFakeServerContext
{
public:
    explicit TFakeServerContext(TConnectionManager& manager)
        : fInstall([&manager](ISyncServerAccounts* accounts) { manager.setSyncServerAccounts(accounts); })
    {
        fInstall(&fContext);
    }
    // The same for the manager's part that posts, on its own.
    explicit TFakeServerContext(TBookSync& sync)
        : fInstall([&sync](ISyncServerAccounts* accounts) { sync.setAccounts(accounts); })
    {
        fInstall(&fContext);
    }
    ~TFakeServerContext() { fInstall(nullptr); }

    TSyncServerConnect* addAccount(const QString& id, const QStringList& serverBooks)
    {
        auto* account = new TSyncServerConnect();
        account->fId = id;
        account->authorized = true;
        for (const QString& bookId : serverBooks) {
            auto* entity = new TMyABEntity();
            entity->fId = bookId;
            account->abList.fAddressBooks.append(entity);
        }
        fContext.addServer(account);
        return account;
    }

    // "code:string_param" of every queued message of the account, oldest first.
    QStringList takeCodes(const QString& accountId)
    {
        QStringList codes;
        for (auto& m : takeMessages(accountId))
            codes.append(QString::number(m->code) + QLatin1Char(':') + m->string_param);
        return codes;
    }

    std::vector<std::unique_ptr<TMyMessage>> takeMessages(const QString& accountId)
    {
        std::vector<std::unique_ptr<TMyMessage>> result;
        TSyncServerConnect* account = fContext.getServerConnectById(accountId);
        TMyMessage* m = nullptr;
        while (account && account->takeOutput(m))
            result.emplace_back(m);
        return result;
    }

    std::function<void(ISyncServerAccounts*)> fInstall;
    TSyncServerConnectContext fContext;
};

// Builds trees in a manager: books, groups and connections placed the way
// loading a file places them (run-time ids differ from stored ids).
class TTreeBuilder
{
public:
    explicit TTreeBuilder(TConnectionManager& manager) : m(manager) {}

    TAddressBook* book(const QString& id, const QString& caption, bool sync = false, const QString& account = {})
    {
        auto* b = new TAddressBook();
        b->id = id;
        b->caption = caption;
        b->active = true;
        b->enable_online_sync = sync;
        b->server_connect_id = account;
        b->fContentReceived = sync;
        m.addressBookList().fBooks.append(b);
        m.fillRoots();
        return b;
    }

    TGroup* group(const QString& bookId, TGroup* parent, const QString& caption)
    {
        return placed(m, newGroup(bookId, parent, caption));
    }

    TConnection* connection(const QString& bookId, TGroup* parent, const QString& caption)
    {
        return placed(m, newConnection(bookId, parent, caption));
    }

    // A group or connection of the book below the parent (the book's top
    // without one), not yet taken by anybody.
    static TGroup* newGroup(const QString& bookId, TGroup* parent, const QString& caption)
    {
        auto* g = new TGroup();
        g->fRuntimeId = TMyXmlBaseWithId::generateId();
        g->ab_id = bookId;
        g->caption = caption;
        g->fParentId = parent ? parent->fRuntimeId : bookId;
        g->fXmlParentId = parent ? parent->fXmlId : QString();
        return g;
    }
    static TConnection* newConnection(const QString& bookId, TGroup* parent, const QString& caption)
    {
        auto* c = new TConnection();
        c->ab_id = bookId;
        c->Caption = caption;
        c->fParentId = parent ? parent->fRuntimeId : bookId;
        c->fXmlParentId = parent ? parent->fXmlId : QString();
        return c;
    }
    // The item in the owner's lists (a manager or one of its parts); null,
    // and the item deleted, when the owner refuses it.
    template <typename Owner>
    static TGroup* placed(Owner& owner, TGroup* g)
    {
        if (owner.addGroup(*g))
            return g;
        delete g;
        return nullptr;
    }
    template <typename Owner>
    static TConnection* placed(Owner& owner, TConnection* c)
    {
        if (owner.addConnection(*c))
            return c;
        delete c;
        return nullptr;
    }

    TConnectionManager& m;
};

// A book file of `groups` top-level groups with `connectionsPerGroup`
// connections each, captioned `prefix` and a running number from 0; with a
// port, every connection reaches 127.0.0.1 on it.
inline QByteArray bookFileBytes(int groups, int connectionsPerGroup, const QString& prefix, quint16 port = 0)
{
    const QByteArray address =
        port ? "<PeerHost>127.0.0.1</PeerHost><Port>" + QByteArray::number(port) + "</Port>" : QByteArray();
    QByteArray xml = "<?xml version='1.0'?>\n<address_book version=\"70910\">\n <groups>\n";
    for (int g = 0; g < groups; ++g)
        xml += "  <group id=\"g" + QByteArray::number(g) + "\" parent_group_id=\"\"><caption>group " +
               QByteArray::number(g) + "</caption></group>\n";
    xml += " </groups>\n <connections>\n";
    for (int g = 0; g < groups; ++g) {
        for (int c = 0; c < connectionsPerGroup; ++c) {
            xml += "  <connection id=\"c" + QByteArray::number(g) + "-" + QByteArray::number(c) +
                   "\" parent_group_id=\"g" + QByteArray::number(g) + "\"><Caption>" + prefix.toUtf8() +
                   QByteArray::number(g * connectionsPerGroup + c) + "</Caption>" + address + "</connection>\n";
        }
    }
    xml += " </connections>\n</address_book>\n";
    return xml;
}

inline QStringList captions(const QList<TConnection*>& list)
{
    QStringList out;
    for (TConnection* c : list)
        out.append(c->Caption);
    return out;
}

inline QStringList captions(const QList<TGroup*>& list)
{
    QStringList out;
    for (TGroup* g : list)
        out.append(g->caption);
    return out;
}

// Where every item of the manager is: caption, book, run-time parent and
// stored parent, for "nothing changed" checks.
inline QStringList placement(TConnectionManager& m)
{
    QStringList out;
    for (TConnection* c : m.allConnections())
        out.append(QStringList{c->Caption, c->ab_id, c->fParentId, c->fXmlParentId, c->fRuntimeId}.join(u'|'));
    for (TGroup* g : m.allGroups())
        out.append(QStringList{g->caption, g->ab_id, g->fParentId, g->fXmlParentId, g->fRuntimeId}.join(u'|'));
    return out;
}

} // namespace xvmtest
