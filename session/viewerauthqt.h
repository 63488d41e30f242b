#pragma once

#include "viewerauth.h"

// The logon dialogue bound to the application: the connection record found
// through GlobalViewer::FindConnectionById, the encryption service's key
// store and the address-book server sign-in reached through the hooks.
class TMyViewerAuthQt : public TMyViewerAuth
{
public:
    TMyViewerAuthQt(const QString& connectionId, bool interactive);

    bool msgAuthVersionHandler(TMyMessage& message) override;
    bool msgAuthSessionKeyHandler(TMyMessage& message) override;
    TConnection* getConnectionById(const QString& id) override;
    int calcAuthKind(const int& offered) override;
};
