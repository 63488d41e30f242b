// What the end-to-end tests of the Host upgrade share: test Hosts in their
// upgrade mode, and the program's connection manager, logon window and
// upgrade job over a clock kScale times faster than real time.
#pragma once

#include "admin/simpleupgradejob.h"
#include "addressbook/connection.h"
#include "core/encryption.h"
#include "core/globalconst.h"
#include "core/globalviewer.h"
#include "network/transportcontext.h"
#include "session/connectionmanager.h"
#include "session/ui/tauthform.h"
#include "session/viewerauththread.h"

#include "host_commands.h"
#include "host_logon.h"
#include "host_upgrade.h"
#include "linelog.h"
#include "seamfixture.h"
#include "tempconfigdir.h"
#include "testhost.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTest>

#include <memory>

namespace xvmtest {

constexpr int kUpgradeScale = 25;
constexpr int kUpgradeWaitMs = 90000;
inline const QString kUpgradeHostPassword = QStringLiteral("Host-Pa55word!");

// One test Host with its logon, command channel and upgrade mode, at a
// build of its own.
struct UpgradeHostRig
{
    explicit UpgradeHostRig(qint32 build = 70910, const QString& text = QStringLiteral("7.9.1.0"))
        : logon(host)
        , upgrade(host, logon, commands)
    {
        logon.setPassword(kUpgradeHostPassword);
        logon.setLoggedOnFromSessions(true);
        logon.setHostVersion(xvmpeer::HostLogon::versionXml(build, 0, text, 8, 1),
                             QStringLiteral("00:11:22:33:44:55"));
        commands.install(host);
    }
    ~UpgradeHostRig()
    {
        upgrade.stop();
        host.stop();
    }
    bool start()
    {
        if (!host.listen())
            return false;
        host.start();
        return true;
    }
    int upgradeCommands() const { return upgrade.commandCount(); }

    xvmpeer::TestHost host;
    xvmpeer::HostLogon logon;
    xvmpeer::HostCommandChannel commands;
    xvmpeer::HostUpgrade upgrade;
};

// The program's side: set up in a test's init(), taken down in cleanup().
class UpgradeE2eFixture
{
public:
    void setUp()
    {
        qRegisterMetaType<TViewerAuthThread*>();
        if (TMyEncryption::simpleEncKeyHandle() == 0)
            TMyEncryption::initSimpleEncryption(GlobalConst::SimpleCryptKey);
        fConfig = std::make_unique<TempConfigDir>();
        GlobalViewer::ConfigPath = fConfig->path();
        fLog.clear();
        GlobalViewer::Log = &fLog;
        fSeam = std::make_unique<SeamFixture>();
        fContexts = std::make_unique<TTransportContextManager>();
        GlobalViewer::ContextManager = fContexts.get();
        fManager = std::make_unique<TConnectionManager>();
        GlobalViewer::FindConnectionById = [this](const QString& id) { return fManager->holdConnectionById(id); };
        // The logon before sending may involve the person: the program's
        // logon window takes the stored password (and shows itself only when
        // needed).
        TAuthForm::install(*fManager);
    }

    // The job over the program's environment and the fast clock.
    void makeJob()
    {
        fStart = QDateTime(QDate(2026, 12, 15), QTime(10, 0));
        fReal.start();
        TSimpleUpgradeJob::TEnvironment env = TSimpleUpgradeJob::programEnvironment(*fManager);
        env.now = [this] { return fStart.addMSecs(fReal.elapsed() * kUpgradeScale); };
        env.tickMs = TSimpleUpgradeJob::TickMs / kUpgradeScale;
        fJob = std::make_unique<TSimpleUpgradeJob>(*fManager, env);
    }

    // False when a logon or command of the job was left; the manager is then
    // left alive rather than deleted under a running thread.
    bool tearDown()
    {
        const bool released = QTest::qWaitFor([this] { return settled(); }, kUpgradeWaitMs);
        fJob.reset();
        GlobalViewer::FindConnectionById = nullptr;
        for (TConnection* c : fManager->allConnections()) {
            if (c->fSessionKeyHandle)
                TMyEncryption::removeOpenSSLKey(c->fSessionKeyHandle);
        }
        if (released)
            fManager.reset();
        else
            (void)fManager.release();
        GlobalViewer::ContextManager = nullptr;
        fContexts.reset();
        fSeam.reset();
        GlobalViewer::Log = nullptr;
        GlobalViewer::ConfigPath.clear();
        fConfig.reset();
        return released;
    }

    bool settled() const
    {
        for (TConnection* c : fManager->allConnections()) {
            if (c->fLogonRunning || !fManager->logonSequence().pending(c->fRuntimeId).isEmpty())
                return false;
        }
        return fManager->holdCount() == 0 && fContexts->contextCount() == 0;
    }

    // A connection to the Host that keeps its password.
    TConnection* connectionTo(UpgradeHostRig& rig, const QString& caption, qint32 lastVersion = 70910)
    {
        auto* c = new TConnection();
        c->Caption = caption;
        c->PeerHost = QStringLiteral("127.0.0.1");
        c->Port = rig.host.port();
        c->SavePass = true;
        c->setPassword(kUpgradeHostPassword);
        c->last_version = lastVersion;
        if (!fManager->addConnection(*c)) {
            delete c;
            return nullptr;
        }
        return c;
    }

    std::unique_ptr<TempConfigDir> fConfig;
    LineLog fLog;
    std::unique_ptr<SeamFixture> fSeam;
    std::unique_ptr<TTransportContextManager> fContexts;
    std::unique_ptr<TConnectionManager> fManager;
    std::unique_ptr<TSimpleUpgradeJob> fJob;
    QElapsedTimer fReal;
    QDateTime fStart;
};

} // namespace xvmtest
