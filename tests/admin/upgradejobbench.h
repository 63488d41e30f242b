// The Host upgrade job over a connection manager of its own, for the job's
// and the wizard's tests: its clock moves, and its logons and commands 27
// end, only when the test says so.
#pragma once

#include "admin/simpleupgradejob.h"
#include "addressbook/connection.h"
#include "core/globalviewer.h"
#include "core/version.h"
#include "session/commandprocessor.h"
#include "session/connectionmanager.h"

#include "linelog.h"
#include "managerfixture.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>

class TGroup;

namespace xvmtest {

class UpgradeJobBench
{
public:
    UpgradeJobBench()
    {
        GlobalViewer::Log = &log;
        TSimpleUpgradeJob::TEnvironment env;
        env.now = [this] { return now; };
        env.logOn = [this](TConnection& c, bool interactive) {
            // As the manager's tryLogin: nothing while one runs.
            if (c.fLogonRunning)
                return;
            c.fLogonRunning = true;
            logons.append({c.fRuntimeId, interactive});
        };
        env.endLogon = [this](const QString& id) { endedLogons.append(id); };
        env.sendUpgradeCommand = [this](const QString& id, std::function<void(TCommandProcessorThread&)> done) {
            commands.append({id, std::move(done)});
        };
        // Ticks come from the test alone.
        env.tickMs = 24 * 3600 * 1000;
        job = std::make_unique<TSimpleUpgradeJob>(manager, env);
    }
    ~UpgradeJobBench()
    {
        job.reset();
        GlobalViewer::Log = nullptr;
    }

    // A connection of the book "book" at 10.0.0.7 with the recorded build.
    TConnection* add(const QString& caption, qint32 lastVersion = 70910, TGroup* parent = nullptr)
    {
        TConnection* c = TTreeBuilder(manager).connection(QStringLiteral("book"), parent, caption);
        c->PeerHost = QStringLiteral("10.0.0.7");
        c->last_version = lastVersion;
        return c;
    }

    void advance(int secs)
    {
        now = now.addSecs(secs);
        job->timerTick();
    }

    // A logon of the connection ends (its result applied first, as the
    // manager does); `build` > 0: the Host reported that build.
    void finishLogon(TConnection& c, bool loggedOn, bool reached, int build = 0)
    {
        c.fLogonRunning = false;
        c.fLoggedOn = loggedOn;
        c.fHostReached = reached;
        if (build > 0) {
            if (!c.fHostVersion)
                c.fHostVersion = std::make_unique<TVersion>();
            c.fHostVersion->version = build;
            c.fHostVersion->fFilled = true;
        }
        job->logonFinished(c.fRuntimeId, loggedOn, reached);
    }

    // The oldest command 27 of the connection ends with these flags (by
    // default: answered).
    void finishCommand(TConnection& c, bool noAnswer = false, bool requestWritten = true)
    {
        for (qsizetype i = 0; i < commands.size(); ++i) {
            if (commands[i].first != c.fRuntimeId)
                continue;
            TCommandProcessorThread thread(c.fRuntimeId, QByteArray());
            thread.fFailed = noAnswer;
            thread.fSent = requestWritten;
            auto done = commands.takeAt(i).second;
            done(thread);
            return;
        }
        QFAIL("no command of the connection");
    }

    LineLog log;
    TConnectionManager manager;
    QDateTime now{QDate(2026, 12, 15), QTime(10, 0)};
    QList<QPair<QString, bool>> logons; // connection id, interactive
    QStringList endedLogons;            // the job closed the logon window of these
    QList<QPair<QString, std::function<void(TCommandProcessorThread&)>>> commands;
    std::unique_ptr<TSimpleUpgradeJob> job;
};

} // namespace xvmtest
