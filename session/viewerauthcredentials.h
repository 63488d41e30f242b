#pragma once

#include "core/xmlbase.h"

// The credentials and options of one logon. The record lives in memory only
// and is copied between the orchestration, the logon thread, the dialogue and
// the logon window with assign(); it is never written to a file, so its
// strings are plain text.
class TMyViewerAuthCredentials : public TMyXmlBase
{
public:
    TMyViewerAuthCredentials();
    ~TMyViewerAuthCredentials() override;

    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;

    bool need_logon = false;
    // A logon window takes part: selects the interactive dialogue.
    bool allow_interact = false;
    bool need_my_user_name = false;
    bool show_notification = false;
    // Host password (credential kind 1).
    QString password;
    // Windows security (kind 4): carried, never sent.
    QString ntlm_user;
    QString ntlm_password;
    QString ntlm_domain;
    // Account on the Host's computer (kind 2).
    QString my_user_name;
    QString my_user_password;
    // Identifier of the logon window running the logon.
    QString uid;
    // Main action to start after a successful logon; 0 and below: none.
    qint32 next_action = 0;
    // One-time password for a logon without a window: the answer to the
    // Host's first one-time-password request. Removed once it has been sent.
    QString one_time_password;
};
