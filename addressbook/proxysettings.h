#pragma once

#include "core/xmlbase.h"

// The proxy through which a connection's channels reach the Host
// ("proxy_settings"). A connection keeps it as its Base64 form in
// proxy_settings_new. The password is plain text in memory and is written
// only in protected form ("password_enc"); "password" is always empty.
class TProxySettings : public TMyXmlBase
{
public:
    enum TProxyType : qint32 { Http = 0, Socks4 = 1, Socks4a = 2, Socks5 = 3 };
    static constexpr qint32 DefaultPort = 8080;

    TProxySettings();
    ~TProxySettings() override;

    void resetDefault() override;
    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;

    // Resets to the defaults and reads the Base64 form. False, with the
    // defaults kept, when the text is blank; true otherwise, even when the
    // text holds no proxy document (the defaults then mean "no proxy").
    bool loadFromBase64(const QString& text);

    bool use_proxy = false;
    qint32 proxy_type = Http;
    QString host;
    qint32 port = DefaultPort;
    bool need_auth = false;
    bool ntml_auth = false;
    QString username;
    QString password;
    QString domain;
};
