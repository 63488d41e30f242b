/*
 * Sets up both ends of a window test in one process. WindowHost runs a test Host with its logon,
 * command, screen and file sides, and WindowFixture puts a connection manager of its own behind
 * the viewer's globals until it is destroyed. A test adds a connection, may mark it as logged on
 * without a real logon, and opens windows that find it by its runtime id. settle waits until
 * background work has let go of the connections.
 */
#include "windowfixture.h"

#include "logonfixture.h"
#include "seamfixture.h"

#include "addressbook/addressbooklist.h"
#include "addressbook/connection.h"
#include "core/encryption.h"
#include "core/globalviewer.h"
#include "core/version.h"
#include "core/xmlbase.h"
#include "screen/ui/remotescreenform.h"
#include "session/commandprocessor.h"
#include "session/connectionmanager.h"
#include "session/ui/tauthform.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace xvmtest {

namespace {

// Only an upper limit in milliseconds: the wait ends as soon as its conditions hold.
constexpr int kSettleMs = 20000;

} // namespace

WindowHost::WindowHost(const xvmpeer::HostScreenConfig& config)
    : fHost(std::make_unique<xvmpeer::TestHost>())
{
    fLogon = std::make_unique<xvmpeer::HostLogon>(*fHost);
    // The same password addConnection stores in the connection, so a real logon with the saved one
    // matches.
    fLogon->setPassword(kPassword);
    // The Host tells its version at the logon, as a Host of this version
    // does: later channels are set up by it.
    fLogon->setHostVersion(xvmpeer::HostLogon::versionXml(xvmpeer::HostScreen::CurrentVersion, 0,
                                                          QStringLiteral("7.9.10"), 8, 4),
                           QStringLiteral("02:00:00:00:00:01"));
    fCommands = std::make_unique<xvmpeer::HostCommandChannel>();
    fCommands->install(*fHost);
    fScreen = std::make_unique<xvmpeer::HostScreen>(QByteArray());
    fScreen->useSessionKeys(true);
    fScreen->setConfig(config);
    fScreen->install(*fHost);
    fFiles = std::make_unique<xvmpeer::HostFileTransfer>();
    fFiles->install(*fHost);
    // The sides are all installed before the Host listens and its threads start, so the first
    // connection already meets all of them. fListening keeps the result of listen.
    fListening = fHost->listen();
    fHost->start();
}

WindowHost::~WindowHost()
{
    // The Host's threads use its sides until they have stopped.
    fHost->stop();
    // The sides go in reverse order of their making and before the Host, which fLogon was built
    // on.
    fFiles.reset();
    fScreen.reset();
    fCommands.reset();
    fLogon.reset();
    fHost.reset();
}

WindowFixture::WindowFixture()
    : fLogonFixture(std::make_unique<LogonFixture>())
    , fSeam(std::make_unique<SeamFixture>())
    , fManager(std::make_unique<TConnectionManager>())
{
    // The windows' placeholder folders go below a cache folder of the
    // process's own, kept until it ends, unless the test chose one.
    if (qEnvironmentVariableIsEmpty("XDG_CACHE_HOME")) {
        // Static, so the folder outlives this fixture: the variable stays set, and later fixtures
        // in the process find it and use the same folder.
        static QTemporaryDir cache;
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    }
    // The books are written into the test's configuration folder.
    GlobalViewer::ConfigPath = GlobalViewer::DefaultConfigDir();
    GlobalViewer::ConnectionManager = fManager.get();
    // The function captures this and the global manager pointer is not owning, so the destructor
    // must clear both before fManager goes. Connections handed out here are held, and settle waits
    // for the hold count to return to 0.
    GlobalViewer::FindConnectionById = [this](const QString& id) { return fManager->holdConnectionById(id); };
    TAuthForm::install(*fManager);
    TAddressBookList books;
    fManager->setAddressBookList(books);
    fManager->fillRoots();
}

WindowFixture::~WindowFixture()
{
    // Windows go first, while the manager and the lookup function they reach connections through
    // still exist.
    TRemoteScreenForm::deleteAll();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<TAuthForm*>(widget))
            delete widget;
    }
    for (TConnection* connection : fManager->allConnections()) {
        TMyXmlLocker lock(connection);
        if (connection->fSessionKeyHandle != 0)
            TMyEncryption::removeOpenSSLKey(connection->fSessionKeyHandle);
        // The handle is set to 0 under the same lock, so nobody later uses or removes a key that
        // is gone.
        connection->fSessionKeyHandle = 0;
    }
    GlobalViewer::FindConnectionById = nullptr;
    GlobalViewer::ConnectionManager = nullptr;
    fManager.reset();
    GlobalViewer::ConfigPath.clear();
    // The remaining members go in reverse order of their construction, after the manager that was
    // built last.
    fSeam.reset();
    fLogonFixture.reset();
}

QStringList WindowFixture::logLines() const
{
    return fLogonFixture->logLines();
}

QString WindowFixture::bookFile() const
{
    return TConnectionManager::generalAddressBookFileName();
}

// Returns null when the manager refuses the connection, which is then deleted here. After success
// the caller must not delete it. It joins the first address book, or gets an empty book id when
// there is none.
TConnection* WindowFixture::addConnection(quint16 port, const QString& caption)
{
    auto* connection = new TConnection();
    connection->Caption = caption;
    connection->PeerHost = QStringLiteral("127.0.0.1");
    connection->Port = port;
    connection->ab_id = fManager->addressBookList().fBooks.isEmpty()
                            ? QString()
                            : fManager->addressBookList().fBooks.first()->id;
    connection->SavePass = true;
    connection->setPassword(kPassword);
    if (!fManager->addConnection(*connection)) {
        delete connection;
        return nullptr;
    }
    return connection;
}

// Puts the connection into the state of a finished logon without any network traffic. One random
// 32-byte key goes to both the viewer's connection and the Host's session list, so both ends can
// use it for later channels.
void WindowFixture::logOnDirectly(TConnection& connection, xvmpeer::TestHost& host)
{
    TMyEncryption::Bytes bytes(32);
    for (auto& b : bytes)
        b = uint8_t(QRandomGenerator::global()->generate());
    const QByteArray key(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    TMyXmlLocker lock(&connection);
    // A second call for the same connection replaces the key, so the old one is removed first.
    if (connection.fSessionKeyHandle != 0)
        TMyEncryption::removeOpenSSLKey(connection.fSessionKeyHandle);
    connection.fSessionKeyHandle = TMyEncryption::addOpenSSLKey(bytes);
    connection.fLoggedOn = true;
    connection.fHostReached = true;
    // These values agree with what WindowHost announces at a real logon: 7.9.10 becomes 7 x 10000
    // + 9 x 100 + 10 = 70910, followed by the same 8 and 4.
    connection.fHostVersion->version = 70910;
    connection.fHostVersion->protocol_version = 8;
    connection.fHostVersion->fOsInfo->client_os = 4;
    connection.fHostVersion->fOsInfo->os_version_major = 6;
    // The Host files the key under the runtime id, the same id openWindow gives to the form.
    host.addSession(connection.fRuntimeId, key);
}

// The form has no parent widget; the fixture's destructor removes it through deleteAll.
TRemoteScreenForm* WindowFixture::openWindow(TConnection& connection, bool fullControl)
{
    auto* form = new TRemoteScreenForm(fullControl, connection.fRuntimeId, nullptr, &fWindows);
    form->show();
    return form;
}

bool WindowFixture::settle()
{
    // A logon window left open after a failed logon would try again.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<TAuthForm*>(widget))
            widget->close();
    }
    // Events are processed between the checks, so work that needs the GUI thread can finish. The
    // result is false if a logon, a hold or a command thread is still there at the time limit.
    return QTest::qWaitFor(
        [this] {
            for (TConnection* connection : fManager->allConnections()) {
                // Each connection is locked only while its flag is read, so a running logon is not
                // blocked between checks.
                TMyXmlLocker lock(connection);
                if (connection->fLogonRunning)
                    return false;
            }
            // A logon's follow-up command (system information) runs on a
            // thread of its own that still looks its connection up.
            return fManager->holdCount() == 0 && TCommandProcessorThread::running() == 0;
        },
        kSettleMs);
}

} // namespace xvmtest
