#pragma once

#include "core/xmlbase.h"

// One connection of a synchronised address book as it travels between the
// viewer and an address-book server ("xvm_ab_connection"). It lives in memory
// and on the wire only; the local book keeps TConnection records and converts
// with TConnection::assignToConnectionEntity / syncWithConnectionEntity.
//
// The three secrets (inet_id_pin, enc_pwd, my_user_password) are plain text in
// memory and travel as the Base64 text of their UTF-16LE code units; the TLS
// channel to the server protects them on the way.
class TMyABConnectionEntity : public TMyXmlBaseWithId
{
public:
    // A record without a port, built or received, stands for the Host's
    // default port, the same value a connection of a book file gets.
    static constexpr qint32 DefaultPort = 5650;

    TMyABConnectionEntity();
    ~TMyABConnectionEntity() override;

    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;

    // "Base64 of UTF-16LE" form of the encoded string elements.
    static QString encodeString(const QString& plain);
    static QString decodeString(const QString& text);

    QString parent_id;
    QString ab_id;
    QString caption;
    bool read_only = false;
    bool sync_disabled = false;
    QString comment;
    qint32 sort_order = 0;
    QString peer_host;
    qint32 port = DefaultPort;
    bool use_ip_v6 = false;
    bool use_cascade_connect = false;
    QString cascade_host;
    bool allow_callback = false;
    bool use_internet_id = false;
    QString peer_id;
    bool use_custom_server = false;
    QString custom_server_address;
    qint32 custom_server_port = 0;
    bool use_inet_id_ip_v6 = false;
    bool inet_id_use_pin = false;
    QString inet_id_pin;
    QString proxy_settings;
    bool auto_logon = false;
    bool save_password = false;
    QString enc_pwd;
    bool need_my_user_name = false;
    QString my_user_name;
    QString my_user_password;
    bool my_user_save_password = false;
};
