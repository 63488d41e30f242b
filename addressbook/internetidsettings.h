#pragma once

#include "core/xmlbase.h"

// How a connection reaches its Host through the Internet-ID relay
// ("xvm_internet_id_settings"): the model of the Internet-ID dialogs, copied
// to and from a connection by TConnection::readIdSettings / applyIdSettings.
// Never written to a file (its XML form only copies it between objects), so
// the PIN is plain text here.
class TInternetIdSettings : public TMyXmlBase
{
public:
    TInternetIdSettings();
    ~TInternetIdSettings() override;

    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;

    QString internet_id;
    bool use_inet_connection = false;
    QString inet_server;
    bool use_custom_inet_server = false;
    qint32 inet_id_port = 5655;
    bool use_inet_id_ipv6 = false;
    bool inet_id_use_pin = false;
    QString inet_id_pin;
};
