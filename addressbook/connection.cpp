/*
 * Moves a connection record between its fields and three outside forms: an XML element, the dialog
 * record for the Internet-ID settings, and the entity exchanged with an address-book server. Both
 * ways of loading XML end in readFields, which supplies the defaults. The two passwords stay
 * protected in memory, while the PIN is plain there and protected when written. The password
 * accessors and the entity copies take the record's lock; serializeToNode, readFields and the
 * dialog copies leave that to their caller.
 */
#include "connection.h"

#include "internetidsettings.h"
#include "proxysettings.h"
#include "storedsecret.h"

#include "core/hashutils.h"
#include "core/xmlfields.h"
#include "addressbook/abconnectionentity.h"

namespace {

const QString kAttrId = QStringLiteral("id");
const QString kAttrParent = QStringLiteral("parent_group_id");

} // namespace

// Makes two separate ids. Loading later replaces fInternalId but leaves fRuntimeId alone, so one
// element read into two objects gives two connections the running program can tell apart. The root
// name given to last_os_info here is also the name readFields looks the child element up by.
TConnection::TConnection()
    : fRuntimeId(TMyXmlBaseWithId::generateId()),
      fInternalId(TMyXmlBaseWithId::generateId()),
      last_os_info(std::make_unique<TMyOSInfo>()),
      fHostVersion(std::make_unique<TVersion>())
{
    XmlRootName = QStringLiteral("connection");
    last_os_info->XmlRootName = QStringLiteral("last_os_info");
}

TConnection::~TConnection() = default;

QString TConnection::internalId() const
{
    return fInternalId;
}

// The parent written is fXmlParentId, not fParentId, so moving a connection by changing fParentId
// alone does not reach the file.
void TConnection::serializeToNode(QDomElement& node)
{
    setSafeAttribute(node, kAttrParent, fXmlParentId);
    // The id goes out twice, as attribute and as InternalID; readFields takes the attribute first
    // and turns to InternalID when it is empty.
    setSafeAttribute(node, kAttrId, fInternalId);
    writeStringNodeValue(node, QStringLiteral("InternalID"), fInternalId);
    writeStringNodeValue(node, QStringLiteral("ab_id"), ab_id);
    writeStringNodeValue(node, QStringLiteral("Caption"), Caption);
    writeStringNodeValue(node, QStringLiteral("PeerHost"), PeerHost);
    writeStringNodeValue(node, QStringLiteral("PeerIP"), PeerIP);
    writeStringNodeValue(node, QStringLiteral("mac"), mac);
    writeInt32NodeValue(node, QStringLiteral("Port"), Port);
    writeBoolNodeValue(node, QStringLiteral("use_ip_v_6"), use_ip_v_6);
    writeBoolNodeValue(node, QStringLiteral("UseCascadeConnect"), UseCascadeConnect);
    writeStringNodeValue(node, QStringLiteral("CascadeHost"), CascadeHost);
    writeStringNodeValue(node, QStringLiteral("ftp_last_local"), ftp_last_local);
    writeStringNodeValue(node, QStringLiteral("ftp_last_remote"), ftp_last_remote);
    writeInt32NodeValue(node, QStringLiteral("last_monitor"), last_monitor);
    writeBoolNodeValue(node, QStringLiteral("send_key_combinations"), send_key_combinations);
    writeInt32NodeValue(node, QStringLiteral("RenderMode"), RenderMode);
    writeInt32NodeValue(node, QStringLiteral("ColorDepth"), qint32(ColorDepth));
    writeInt32NodeValue(node, QStringLiteral("CPUUsage"), CPUUsage);
    writeInt32NodeValue(node, QStringLiteral("fps"), fps);
    writeUInt32NodeValue(node, QStringLiteral("Flags"), Flags);
    writeBoolNodeValue(node, QStringLiteral("ConstProportions"), ConstProportions);
    writeBoolNodeValue(node, QStringLiteral("AdvMouseSroll"), AdvMouseSroll);
    writeInt32NodeValue(node, QStringLiteral("sort_order"), sort_order);
    writeStringNodeValue(node, QStringLiteral("comment"), comment);
    writeBoolNodeValue(node, QStringLiteral("logoff_on_disconnect"), logoff_on_disconnect);
    writeInt32NodeValue(node, QStringLiteral("LocalCursorMode"), LocalCursorMode);
    writeInt32NodeValue(node, QStringLiteral("RemoteCursorMode"), RemoteCursorMode);
    writeInt32NodeValue(node, QStringLiteral("keyboard_input_model"), keyboard_input_model);
    writeInt32NodeValue(node, QStringLiteral("codec_type"), codec_type);
    writeUInt32NodeValue(node, QStringLiteral("codec_quality"), codec_quality);
    writeStringNodeValue(node, QStringLiteral("terminal_shell"), terminal_shell);
    writeInt32NodeValue(node, QStringLiteral("terminal_user_context"), terminal_user_context);
    writeInt32NodeValue(node, QStringLiteral("last_version"), last_version);
    writeInt32NodeValue(node, QStringLiteral("last_beta_version"), last_beta_version);
    writeStringNodeValue(node, QStringLiteral("last_text_version"), last_text_version);
    last_os_info->serializeToParentNode(node);
    writeBoolNodeValue(node, QStringLiteral("use_ping"), use_ping);
    writeInt32NodeValue(node, QStringLiteral("ping_interval"), ping_interval);
    writeBoolNodeValue(node, QStringLiteral("AutoLogin"), AutoLogin);
    writeBoolNodeValue(node, QStringLiteral("auto_status_check"), auto_status_check);
    writeInt32NodeValue(node, QStringLiteral("priority_auth_kind"), priority_auth_kind);
    writeBoolNodeValue(node, QStringLiteral("SavePass"), SavePass);
    // Only the written value is blanked. pwd_v2 itself stays, so password() still works for the
    // rest of the session after a save.
    writeStringNodeValue(node, QStringLiteral("pwd_v2"), SavePass ? pwd_v2 : QString());
    writeStringNodeValue(node, QStringLiteral("my_user_name"), my_user_name);
    writeStringNodeValue(node, QStringLiteral("my_user_password_v2"),
                         my_user_save_password ? my_user_password_v2 : QString());
    writeBoolNodeValue(node, QStringLiteral("my_user_save_password"), my_user_save_password);
    writeBoolNodeValue(node, QStringLiteral("use_internet_id"), use_internet_id);
    writeStringNodeValue(node, QStringLiteral("peer_id"), peer_id);
    writeBoolNodeValue(node, QStringLiteral("use_custom_inet_server"), use_custom_inet_server);
    writeStringNodeValue(node, QStringLiteral("inet_server"), inet_server);
    writeInt32NodeValue(node, QStringLiteral("inet_id_port"), inet_id_port);
    writeBoolNodeValue(node, QStringLiteral("use_inet_id_ip_v_6"), use_inet_id_ip_v_6);
    writeBoolNodeValue(node, QStringLiteral("inet_id_use_pin"), inet_id_use_pin);
    writeStringNodeValue(node, QStringLiteral("inet_id_pin"), TStoredSecret::protect(inet_id_pin));
    writeStringNodeValue(node, QStringLiteral("proxy_settings_new"), proxy_settings_new);
    writeDataNodeValue(node, QStringLiteral("certificate"), certificate);
    writeBoolNodeValue(node, QStringLiteral("sync_disable"), sync_disable);
    writeBoolNodeValue(node, QStringLiteral("fragment_root"), fragment_root);
}

void TConnection::unSerializeFromNode(QDomElement& node)
{
    readFields(TXmlFields(node));
}

// A number or flag missing from the element gets the default given here, not the member's previous
// value. Some of these defaults differ from the initial values in the class: without CPUUsage the
// result is 1, while a new connection starts with 0, and the same holds for codec_type.
void TConnection::readFields(const TXmlFields& fields)
{
    fXmlParentId = fields.attribute(kAttrParent);
    // The store compares fParentId with a group's fRuntimeId, whereas this is the stored id from
    // the file; it finds the parent only where the two are equal or once fParentId has been
    // translated.
    fParentId = fXmlParentId;
    const QString id = fields.attribute(kAttrId);
    fInternalId = !id.isEmpty() ? id : fields.string(QStringLiteral("InternalID"));

    ab_id = fields.string(QStringLiteral("ab_id"));
    Caption = fields.string(QStringLiteral("Caption"));
    PeerHost = fields.string(QStringLiteral("PeerHost"));
    PeerIP = fields.string(QStringLiteral("PeerIP"));
    mac = fields.string(QStringLiteral("mac"));
    Port = fields.int32(QStringLiteral("Port"), DefaultPort);
    use_ip_v_6 = fields.boolean(QStringLiteral("use_ip_v_6"), false);
    UseCascadeConnect = fields.boolean(QStringLiteral("UseCascadeConnect"), false);
    CascadeHost = fields.string(QStringLiteral("CascadeHost"));
    ftp_last_local = fields.string(QStringLiteral("ftp_last_local"));
    ftp_last_remote = fields.string(QStringLiteral("ftp_last_remote"));
    last_monitor = fields.int32(QStringLiteral("last_monitor"), -1);
    send_key_combinations = fields.boolean(QStringLiteral("send_key_combinations"), true);
    RenderMode = fields.int32(QStringLiteral("RenderMode"), 1);
    // The mask keeps the low byte, so whatever number the element holds ends in 0 to 255: 5 stays
    // 5, 261 becomes 5 and -1 becomes 255.
    ColorDepth = TVclPixelFormat(fields.int32(QStringLiteral("ColorDepth"), 0) & 0xFF);
    CPUUsage = fields.int32(QStringLiteral("CPUUsage"), 1);
    fps = fields.int32(QStringLiteral("fps"), 0);
    Flags = fields.uint32(QStringLiteral("Flags"), 0);
    ConstProportions = fields.boolean(QStringLiteral("ConstProportions"), true);
    AdvMouseSroll = fields.boolean(QStringLiteral("AdvMouseSroll"), true);
    sort_order = fields.int32(QStringLiteral("sort_order"), 0);
    comment = fields.string(QStringLiteral("comment"));
    logoff_on_disconnect = fields.boolean(QStringLiteral("logoff_on_disconnect"), false);
    LocalCursorMode = fields.int32(QStringLiteral("LocalCursorMode"), 0);
    RemoteCursorMode = fields.int32(QStringLiteral("RemoteCursorMode"), 0);
    keyboard_input_model = fields.int32(QStringLiteral("keyboard_input_model"), 0);
    codec_type = fields.int32(QStringLiteral("codec_type"), 1);
    codec_quality = fields.uint32(QStringLiteral("codec_quality"), 0);
    terminal_shell = fields.string(QStringLiteral("terminal_shell"));
    terminal_user_context = fields.int32(QStringLiteral("terminal_user_context"), 0);
    last_version = fields.int32(QStringLiteral("last_version"), 0);
    last_beta_version = fields.int32(QStringLiteral("last_beta_version"), 0);
    last_text_version = fields.string(QStringLiteral("last_text_version"));
    // Without the child element last_os_info keeps what it had. The object is locked on its own
    // account while its fields change.
    if (const TXmlFields os = fields.child(last_os_info->XmlRootName); !os.isNull()) {
        TMyXmlLocker locker(last_os_info.get());
        last_os_info->readFields(os);
    }
    use_ping = fields.boolean(QStringLiteral("use_ping"), false);
    ping_interval = fields.int32(QStringLiteral("ping_interval"), 0);
    AutoLogin = fields.boolean(QStringLiteral("AutoLogin"), false);
    auto_status_check = fields.boolean(QStringLiteral("auto_status_check"), false);
    priority_auth_kind = fields.int32(QStringLiteral("priority_auth_kind"), 0);
    SavePass = fields.boolean(QStringLiteral("SavePass"), false);
    pwd_v2 = fields.string(QStringLiteral("pwd_v2"));
    my_user_name = fields.string(QStringLiteral("my_user_name"));
    my_user_password_v2 = fields.string(QStringLiteral("my_user_password_v2"));
    my_user_save_password = fields.boolean(QStringLiteral("my_user_save_password"), false);
    use_internet_id = fields.boolean(QStringLiteral("use_internet_id"), false);
    peer_id = fields.string(QStringLiteral("peer_id"));
    use_custom_inet_server = fields.boolean(QStringLiteral("use_custom_inet_server"), false);
    inet_server = fields.string(QStringLiteral("inet_server"));
    inet_id_port = fields.int32(QStringLiteral("inet_id_port"), DefaultInetIdPort);
    use_inet_id_ip_v_6 = fields.boolean(QStringLiteral("use_inet_id_ip_v_6"), false);
    inet_id_use_pin = fields.boolean(QStringLiteral("inet_id_use_pin"), false);

    // A PIN that does not decrypt was stored as plain text by older versions.
    const QString pin = fields.string(QStringLiteral("inet_id_pin"));
    // The raw text is the fallback both for an empty element and for one unprotect() rejects, and
    // it overwrites anything a failed call left in inet_id_pin. A stored 1234 that does not
    // decrypt is thus used as 1234, and the next save writes it protected.
    if (pin.isEmpty() || !TStoredSecret::unprotect(pin, inet_id_pin))
        inet_id_pin = pin;

    // Older files kept the proxy as an XML document in "proxy_settings";
    // it is converted to the Base64 form and never written back.
    QString proxy = fields.string(QStringLiteral("proxy_settings_new")).trimmed();
    // The old element is looked at only when the new one is empty or blank, so the new one wins in
    // a record holding both. With neither present the result stays empty, which stands for no
    // proxy.
    if (proxy.isEmpty()) {
        const QString legacy = fields.string(QStringLiteral("proxy_settings")).trimmed();
        if (!legacy.isEmpty()) {
            TProxySettings settings;
            settings.unSerialize(legacy.toUtf8());
            proxy = settings.serializeToBase64();
        }
    }
    proxy_settings_new = proxy;

    certificate = fields.data(QStringLiteral("certificate"));
    sync_disable = fields.boolean(QStringLiteral("sync_disable"), false);
    fragment_root = fields.boolean(QStringLiteral("fragment_root"), false);
}

// Protecting comes before locking, so the lock taken here covers just the assignment.
// syncWithConnectionEntity calls this with the lock already held, which means the record's lock
// must allow the same thread to take it again.
void TConnection::setPassword(const QString& plain)
{
    const QString stored = TStoredSecret::protect(plain);
    TMyXmlLocker locker(this);
    pwd_v2 = stored;
}

// The lock keeps setPassword on another thread from replacing pwd_v2 during decryption. SavePass
// is not asked here: it decides what leaves the record, not what can be used in memory.
QString TConnection::password()
{
    TMyXmlLocker locker(this);
    QString plain;
    TStoredSecret::unprotect(pwd_v2, plain);
    return plain;
}

void TConnection::setMyUserPassword(const QString& plain)
{
    const QString stored = TStoredSecret::protect(plain);
    TMyXmlLocker locker(this);
    my_user_password_v2 = stored;
}

QString TConnection::myUserPassword()
{
    TMyXmlLocker locker(this);
    QString plain;
    TStoredSecret::unprotect(my_user_password_v2, plain);
    return plain;
}

// The result is the bit 1 << (method - 1), so kinds can be joined in one mask: method 3 gives 4,
// method 4 gives 8. The explicit cases keep other numbers, such as 0 or 5, from setting a bit.
int TConnection::authMethodToAuthKind(int method)
{
    switch (method) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return 4;
    case 4:
        return 8;
    default:
        return 0;
    }
}

TConnection* TConnection::toConnection(void* p)
{
    if (!p)
        return nullptr;
    // The pointer must lead to a live TMyXmlBase and have been stored as one, since static_cast
    // checks nothing. dynamic_cast then sorts out the kind: a TGroup gives null.
    return dynamic_cast<TConnection*>(static_cast<TMyXmlBase*>(p));
}

TConnection* TConnection::toConnection(const QVariant& v)
{
    if (v.isNull() || !v.metaType().isValid())
        return nullptr;
    if (v.metaType() == QMetaType::fromType<void*>())
        return toConnection(v.value<void*>());
    // convert() changes the variant it is called on, so it runs on a copy. A value with no
    // conversion to a pointer makes it return false, and the answer is null.
    QVariant converted(v);
    if (!converted.convert(QMetaType::fromType<void*>()))
        return nullptr;
    return toConnection(converted.value<void*>());
}

void TConnection::readIdSettings(TInternetIdSettings& settings)
{
    settings.internet_id = peer_id;
    settings.use_inet_connection = use_internet_id;
    settings.use_custom_inet_server = use_custom_inet_server;
    settings.inet_server = inet_server;
    settings.use_inet_id_ipv6 = use_inet_id_ip_v_6;
    settings.inet_id_port = inet_id_port;
    settings.inet_id_use_pin = inet_id_use_pin;
    settings.inet_id_pin = inet_id_pin;
}

void TConnection::applyIdSettings(const TInternetIdSettings& settings, bool copyId)
{
    // Without copyId the connection keeps its own peer_id but takes the server, port and PIN, so
    // one dialog record can be applied to several connections without giving them all the same id.
    if (copyId)
        peer_id = settings.internet_id;
    use_internet_id = settings.use_inet_connection;
    use_custom_inet_server = settings.use_custom_inet_server;
    inet_server = settings.inet_server;
    use_inet_id_ip_v_6 = settings.use_inet_id_ipv6;
    inet_id_port = settings.inet_id_port;
    inet_id_use_pin = settings.inet_id_use_pin;
    inet_id_pin = settings.inet_id_pin;
}

// Copies the server's view into the record in one locked step. fRuntimeId and fParentId are not
// touched: a new parent arrives in fXmlParentId only, and the place in the running tree does not
// change here.
void TConnection::syncWithConnectionEntity(TMyABConnectionEntity& entity)
{
    TMyXmlLocker locker(this);
    fInternalId = entity.fId;
    fXmlParentId = entity.parent_id;
    ab_id = entity.ab_id;
    Caption = entity.caption;
    fReadOnly = entity.read_only;
    // The position of this test is the rule: what stands above follows the server even with
    // sync_disable set, what stands below keeps its local value. A new field has to go on the
    // right side of it.
    if (sync_disable)
        return;
    comment = entity.comment;
    sort_order = entity.sort_order;
    PeerHost = entity.peer_host;
    Port = entity.port != 0 ? entity.port : DefaultPort;
    use_ip_v_6 = entity.use_ip_v6;
    UseCascadeConnect = entity.use_cascade_connect;
    CascadeHost = entity.cascade_host;
    use_internet_id = entity.use_internet_id;
    use_custom_inet_server = entity.use_custom_server;
    peer_id = entity.peer_id;
    inet_server = entity.custom_server_address;
    inet_id_port = entity.custom_server_port;
    use_inet_id_ip_v_6 = entity.use_inet_id_ip_v6;
    inet_id_use_pin = entity.inet_id_use_pin;
    inet_id_pin = entity.inet_id_pin;
    proxy_settings_new = entity.proxy_settings;
    AutoLogin = entity.auto_logon;
    SavePass = entity.save_password;
    // enc_pwd is plain text here in spite of its name: assignToConnectionEntity fills it from
    // password(). It has to go through setPassword, because pwd_v2 must hold the protected form
    // that password() decrypts.
    setPassword(entity.enc_pwd);
    my_user_name = entity.my_user_name;
    setMyUserPassword(entity.my_user_password);
    my_user_save_password = entity.my_user_save_password;
}

// The counterpart of syncWithConnectionEntity, field for field; a field added to one belongs in
// the other. Settings found in neither, such as RenderMode, use_ping and the pinned certificate,
// are not exchanged through the entity.
void TConnection::assignToConnectionEntity(TMyABConnectionEntity& entity)
{
    TMyXmlLocker locker(this);
    entity.fId = fInternalId;
    entity.parent_id = fXmlParentId;
    entity.ab_id = ab_id;
    entity.caption = Caption;
    entity.read_only = fReadOnly;
    entity.comment = comment;
    entity.sort_order = sort_order;
    entity.peer_host = PeerHost;
    entity.port = Port;
    entity.use_ip_v6 = use_ip_v_6;
    entity.use_cascade_connect = UseCascadeConnect;
    entity.cascade_host = CascadeHost;
    entity.use_internet_id = use_internet_id;
    entity.use_custom_server = use_custom_inet_server;
    entity.peer_id = peer_id;
    entity.custom_server_address = inet_server;
    entity.custom_server_port = inet_id_port;
    entity.use_inet_id_ip_v6 = use_inet_id_ip_v_6;
    entity.inet_id_use_pin = inet_id_use_pin;
    entity.inet_id_pin = inet_id_pin;
    entity.proxy_settings = proxy_settings_new;
    entity.auto_logon = AutoLogin;
    entity.save_password = SavePass;
    // The entity gets decrypted text. An empty string stands both for a password that is not kept
    // and for one that fails to decrypt.
    entity.enc_pwd = SavePass ? password() : QString();
    entity.my_user_name = my_user_name;
    entity.my_user_password = my_user_save_password ? myUserPassword() : QString();
    entity.my_user_save_password = my_user_save_password;
}
