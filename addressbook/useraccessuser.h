#pragma once

#include "core/xmlbase.h"

// The signed-in user of an address-book server account
// ("xvm_user_access_user"), read from a successful sign-in answer.
class TUserAccessUser : public TMyXmlBase
{
public:
    TUserAccessUser();
    ~TUserAccessUser() override;

    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;

    // Held and written in upper case once read; an element, not an attribute.
    QString id;
    bool active = true;
    QString name;
    QString description;
    // While the account is signed in, Host logons use custom-server security only.
    bool force_custom_server_sec = false;
};
