#pragma once

#include "viewerauth.h"

#include "core/connectionhold.h"

// The logon dialogue bound to the application: the connection record held
// through GlobalViewer::FindConnectionById, the encryption service's key
// store and the address-book server sign-in reached through the hooks.
//
// The dialogue holds its connection from its construction (with the logon
// thread, on the user-interface thread) until the end of the logon has been
// handled (releaseConnection) or the dialogue is destroyed. Once the
// connection has been deleted or its book reloaded, the lookups give null and
// the dialogue ends (connectionRemoved).
class TMyViewerAuthQt : public TMyViewerAuth
{
public:
    TMyViewerAuthQt(const QString& connectionId, bool interactive);

    bool msgAuthVersionHandler(TMyMessage& message) override;
    bool msgAuthSessionKeyHandler(TMyMessage& message) override;
    // The held connection while it is listed; null otherwise and for any
    // other id.
    TConnection* getConnectionById(const QString& id) override;
    int calcAuthKind(const int& offered) override;
    bool connectionRemoved() override;

    // The hold, empty when the connection was not listed at construction.
    const TConnectionHold& connectionHold() const { return fConnection; }
    // Ends the hold; only once the dialogue's thread has finished.
    void releaseConnection() { fConnection.reset(); }

private:
    TConnectionHold fConnection;
};
