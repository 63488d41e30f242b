#pragma once

#include "core/commonutils.h"
#include "core/version.h"
#include "core/xmlbase.h"

#include <QByteArray>
#include <QVariant>

#include <memory>

class TXmlFields;

class TInternetIdSettings;
class TMyABConnectionEntity;

// One remote computer of an address book ("connection"): how to reach it,
// its stored credentials, the settings the session windows remember, the
// pinned Host certificate and what the last logon learnt about the Host.
// Beside the stored part it carries the run-time state of the session with
// that Host, shared by the logon, the channels and the command channel;
// worker threads change it under the record's lock.
//
// Ids: fRuntimeId names the loaded connection everywhere in the running
// program and is never stored; fInternalId (attribute "id") names it in
// files, fragments and on address-book servers.
class TConnection : public TMyXmlBase
{
public:
    static constexpr qint32 DefaultPort = 5650;
    static constexpr qint32 DefaultInetIdPort = 5655;

    TConnection();
    ~TConnection() override;

    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;
    // As unSerializeFromNode, from the element's fields (a book file reads
    // its items this way, without QDom).
    void readFields(const TXmlFields& fields);

    // Taken without the lock.
    QString internalId() const;

    // The Host password in and out of its protected form pwd_v2. The plain
    // text is never kept; each password() call decrypts again and gives an
    // empty string when the stored form does not decrypt.
    void setPassword(const QString& plain);
    QString password();
    // The same for the user-name-and-password logon (my_user_password_v2).
    void setMyUserPassword(const QString& plain);
    QString myUserPassword();

    // Credential-kind bit of a logon method: 1->1, 2->2, 3->4, 4->8, else 0.
    static int authMethodToAuthKind(int method);

    // The record behind an item-model pointer; null for anything else.
    static TConnection* toConnection(void* p);
    static TConnection* toConnection(const QVariant& v);

    // Internet-ID fields to and from the dialog record, without the lock;
    // peer_id is copied back only when copyId is true.
    void readIdSettings(TInternetIdSettings& settings);
    void applyIdSettings(const TInternetIdSettings& settings, bool copyId);

    // From the address-book server's record, under the lock: the ids, ab_id,
    // Caption and fReadOnly always; the settings and credentials only when
    // sync_disable is false. A record without a port (or with port 0) gives
    // the default port, as loading a book file does.
    void syncWithConnectionEntity(TMyABConnectionEntity& entity);
    // To the address-book server's record, under the lock, whatever
    // sync_disable says. A password the connection does not keep is not sent.
    void assignToConnectionEntity(TMyABConnectionEntity& entity);

    // ---- identity
    QString fRuntimeId;
    QString fInternalId;
    QString fParentId;
    QString fXmlParentId;

    // ---- stored settings, in the order they are written
    QString ab_id;
    QString Caption;
    QString PeerHost;
    QString PeerIP;
    QString mac;
    qint32 Port = DefaultPort;
    bool use_ip_v_6 = false;
    bool UseCascadeConnect = false;
    QString CascadeHost;
    QString ftp_last_local;
    QString ftp_last_remote;
    qint32 last_monitor = -1;
    bool send_key_combinations = true;
    qint32 RenderMode = 1;
    TVclPixelFormat ColorDepth = 5;
    qint32 CPUUsage = 0;
    qint32 fps = 0;
    quint32 Flags = 0;
    bool ConstProportions = true;
    bool AdvMouseSroll = true;
    qint32 sort_order = 0;
    QString comment;
    bool logoff_on_disconnect = false;
    qint32 LocalCursorMode = 0;
    qint32 RemoteCursorMode = 0;
    qint32 keyboard_input_model = 0;
    qint32 codec_type = 0;
    quint32 codec_quality = 0;
    QString terminal_shell;
    qint32 terminal_user_context = 0;
    qint32 last_version = 0;
    qint32 last_beta_version = 0;
    QString last_text_version;
    // Element "last_os_info".
    std::unique_ptr<TMyOSInfo> last_os_info;
    bool use_ping = false;
    qint32 ping_interval = 0;
    bool AutoLogin = false;
    bool auto_status_check = false;
    qint32 priority_auth_kind = 0;
    // Keep pwd_v2 when the book is saved. When false, the record writes an
    // empty pwd_v2 (and likewise my_user_password_v2 for
    // my_user_save_password), so a password the user chose not to keep never
    // reaches a file, a fragment or a server.
    bool SavePass = false;
    QString pwd_v2;
    QString my_user_name;
    QString my_user_password_v2;
    bool my_user_save_password = false;
    bool use_internet_id = false;
    QString peer_id;
    bool use_custom_inet_server = false;
    QString inet_server;
    qint32 inet_id_port = DefaultInetIdPort;
    bool use_inet_id_ip_v_6 = false;
    bool inet_id_use_pin = false;
    // Plain text in memory; written in protected form.
    QString inet_id_pin;
    // Base64 form of a TProxySettings record; empty: no proxy.
    QString proxy_settings_new;
    // Pinned Host certificate (PEM bytes); empty: none pinned yet.
    QByteArray certificate;
    bool sync_disable = false;
    bool fragment_root = false;

    // ---- run-time state, never stored
    quint32 fSessionKeyHandle = 0;
    bool fLogonRunning = false;
    qint64 fDirectProbeTick = 0;
    qint32 fMissedKeepAlives = 0;
    bool fHostReached = false;
    bool fLoggedOn = false;
    QString fDirectAddress;
    QString fHubAddress;
    std::unique_ptr<TVersion> fHostVersion;
    TSystemInformation fSystemInformation;
    bool fReadOnly = false;
    bool fPingAnswered = false;
};
