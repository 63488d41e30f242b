#pragma once

// What a logon needs around it in a test: connection records that the hook
// GlobalViewer::FindConnectionById finds, an address-book server account
// reached through GetLoggedOnServerInfo and TakeServerAuthPhrase, the
// transport-context manager, the stored-password key, and an event log that
// records every line (and Qt's own messages) for inspection.

#include "addressbook/connection.h"
#include "core/viewerlog.h"
#include "network/transportcontext.h"
#include "tempconfigdir.h"
#include "testconnections.h"

#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <memory>

namespace xvmtest {

// Credentials the test Host is configured with.
inline const QString kPassword = QStringLiteral("Host-Pa55word!");
inline const QString kAccount = QStringLiteral("alice");
inline const QString kAccountPassword = QStringLiteral("Acc0unt-Secret");
inline const QString kOtp = QStringLiteral("908172");

class LogonFixture
{
public:
    LogonFixture();
    ~LogonFixture();
    LogonFixture(const LogonFixture&) = delete;
    LogonFixture& operator=(const LogonFixture&) = delete;

    // A connection found by its run-time id; owned by the fixture.
    TConnection* addConnection(const QString& caption = QStringLiteral("test host"));
    void removeConnection(const QString& runtimeId);

    // The signed-in address-book server account (none by default).
    void setServerAccount(bool signedIn, const QString& sid = {}, bool forceCustomServerSec = false);
    // The phrase the server delivers for a request number, handed out once,
    // after `afterAsks` empty answers.
    void setPhrase(int request, const QString& phrase, int afterAsks = 0);
    int phraseAsks() const;

    TViewerLog& eventLog() { return *fLog; }
    // Every event-log line, and the day file's text.
    QStringList logLines() const;
    QString dayFileText() const;
    TTransportContextManager& contexts() { return *fContexts; }
    // The holds on the fixture's connections.
    TestConnections& held() { return fHeld; }

private:
    TempConfigDir fConfig;
    TestConnections fHeld{true};
    std::unique_ptr<TViewerLog> fLog;
    std::unique_ptr<TTransportContextManager> fContexts;
    mutable QMutex fMutex;
    QMap<QString, TConnection*> fConnections;
    QList<TConnection*> fRemoved;
    bool fSignedIn = false;
    QString fSid;
    bool fForce = false;
    struct Phrase
    {
        QString text;
        int asksLeft = 0;
    };
    QMap<int, Phrase> fPhrases;
    int fPhraseAsks = 0;
};

} // namespace xvmtest
