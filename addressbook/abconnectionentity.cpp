/*
 * Turns one address-book connection into the attribute and child elements of an XML node, and
 * back. The writing and reading methods mirror each other: the base class goes first, then each
 * field is stored and fetched under one shared name, so a renamed or added element has to change
 * in both. Three string fields pass through encodeString on the way out and decodeString on the
 * way in, which keeps the members themselves in plain text. Reading assigns each field declared in
 * this class, so a reused record keeps no value from an earlier node.
 */
#include "abconnectionentity.h"

#include "core/commonutils.h"
#include "core/hashutils.h"

TMyABConnectionEntity::TMyABConnectionEntity()
{
    XmlRootName = QStringLiteral("xvm_ab_connection");
}

TMyABConnectionEntity::~TMyABConnectionEntity() = default;

// Two bytes per UTF-16 code unit are turned into Base64, whose letters, digits and few signs are
// legal in XML text even where the input holds characters XML cannot carry. For example "ab"
// becomes the bytes 61 00 62 00 and then "YQBiAA==".
QString TMyABConnectionEntity::encodeString(const QString& plain)
{
    // Empty input returns a null string without any conversion, so an unset pin or password is
    // passed on as empty text.
    if (plain.isEmpty())
        return {};
    return THashUtils::DataToBase64(TCommonUtils::stringToUtf16ByteArray(plain));
}

// Undoes encodeString in reverse order: Base64 to bytes, then bytes to text, so "YQBiAA==" gives
// "ab" again. There is no branch for empty text here; it takes the same route as any other value.
QString TMyABConnectionEntity::decodeString(const QString& text)
{
    return TCommonUtils::utf16ByteArrayToString(THashUtils::Base64ToData(text));
}

void TMyABConnectionEntity::serializeToNode(QDomElement& node)
{
    TMyXmlBaseWithId::serializeToNode(node);
    // The parent id is an attribute of the node, not a child element, and the reader looks for it
    // there.
    setSafeAttribute(node, QStringLiteral("parent_id"), parent_id);
    writeStringNodeValue(node, QStringLiteral("ab_id"), ab_id);
    writeStringNodeValue(node, QStringLiteral("caption"), caption);
    writeBoolNodeValue(node, QStringLiteral("read_only"), read_only);
    writeBoolNodeValue(node, QStringLiteral("sync_disabled"), sync_disabled);
    writeStringNodeValue(node, QStringLiteral("comment"), comment);
    writeInt32NodeValue(node, QStringLiteral("sort_order"), sort_order);
    writeStringNodeValue(node, QStringLiteral("peer_host"), peer_host);
    writeInt32NodeValue(node, QStringLiteral("port"), port);
    writeBoolNodeValue(node, QStringLiteral("use_ip_v6"), use_ip_v6);
    // Flags do not filter the fields that go with them: cascade_host is written even when
    // use_cascade_connect is false, so a value that is switched off survives the round trip.
    writeBoolNodeValue(node, QStringLiteral("use_cascade_connect"), use_cascade_connect);
    writeStringNodeValue(node, QStringLiteral("cascade_host"), cascade_host);
    writeBoolNodeValue(node, QStringLiteral("allow_callback"), allow_callback);
    writeBoolNodeValue(node, QStringLiteral("use_internet_id"), use_internet_id);
    writeStringNodeValue(node, QStringLiteral("peer_id"), peer_id);
    writeBoolNodeValue(node, QStringLiteral("use_custom_server"), use_custom_server);
    writeStringNodeValue(node, QStringLiteral("custom_server_address"), custom_server_address);
    writeInt32NodeValue(node, QStringLiteral("custom_server_port"), custom_server_port);
    writeBoolNodeValue(node, QStringLiteral("use_inet_id_ip_v6"), use_inet_id_ip_v6);
    writeBoolNodeValue(node, QStringLiteral("inet_id_use_pin"), inet_id_use_pin);
    writeStringNodeValue(node, QStringLiteral("inet_id_pin"), encodeString(inet_id_pin));
    writeStringNodeValue(node, QStringLiteral("proxy_settings"), proxy_settings);
    writeBoolNodeValue(node, QStringLiteral("auto_logon"), auto_logon);
    writeBoolNodeValue(node, QStringLiteral("save_password"), save_password);
    // Despite its name the member holds plain text; the encoding is applied here and undone on
    // reading. Encoding it beforehand as well would leave one layer in place after a read.
    writeStringNodeValue(node, QStringLiteral("enc_pwd"), encodeString(enc_pwd));
    writeBoolNodeValue(node, QStringLiteral("need_my_user_name"), need_my_user_name);
    writeStringNodeValue(node, QStringLiteral("my_user_name"), my_user_name);
    writeStringNodeValue(node, QStringLiteral("my_user_password"), encodeString(my_user_password));
    writeBoolNodeValue(node, QStringLiteral("my_user_save_password"), my_user_save_password);
}

void TMyABConnectionEntity::unSerializeFromNode(QDomElement& node)
{
    TMyXmlBaseWithId::unSerializeFromNode(node);
    // QDomElement::attribute gives an empty string when the attribute is missing, so parent_id is
    // then empty.
    parent_id = node.attribute(QStringLiteral("parent_id"));
    // When the record is read as part of a book, TMyABEntity::unSerializeFromNode replaces this
    // value with the book's own id afterwards.
    ab_id = readStringNodeValue(node, QStringLiteral("ab_id"), QString());
    caption = readStringNodeValue(node, QStringLiteral("caption"), QString());
    read_only = readBoolNodeValue(node, QStringLiteral("read_only"), false);
    sync_disabled = readBoolNodeValue(node, QStringLiteral("sync_disabled"), false);
    comment = readStringNodeValue(node, QStringLiteral("comment"), QString());
    sort_order = readInt32NodeValue(node, QStringLiteral("sort_order"), 0);
    peer_host = readStringNodeValue(node, QStringLiteral("peer_host"), QString());
    // The fallback is the same constant that initialises the member, so a new record and one read
    // without a port agree. The custom server port further down falls back to 0 instead, again
    // like its member.
    port = readInt32NodeValue(node, QStringLiteral("port"), DefaultPort);
    use_ip_v6 = readBoolNodeValue(node, QStringLiteral("use_ip_v6"), false);
    use_cascade_connect = readBoolNodeValue(node, QStringLiteral("use_cascade_connect"), false);
    cascade_host = readStringNodeValue(node, QStringLiteral("cascade_host"), QString());
    allow_callback = readBoolNodeValue(node, QStringLiteral("allow_callback"), false);
    use_internet_id = readBoolNodeValue(node, QStringLiteral("use_internet_id"), false);
    peer_id = readStringNodeValue(node, QStringLiteral("peer_id"), QString());
    use_custom_server = readBoolNodeValue(node, QStringLiteral("use_custom_server"), false);
    custom_server_address = readStringNodeValue(node, QStringLiteral("custom_server_address"), QString());
    custom_server_port = readInt32NodeValue(node, QStringLiteral("custom_server_port"), 0);
    use_inet_id_ip_v6 = readBoolNodeValue(node, QStringLiteral("use_inet_id_ip_v6"), false);
    inet_id_use_pin = readBoolNodeValue(node, QStringLiteral("inet_id_use_pin"), false);
    // The fallback is handed to decodeString too, so it must be a value in encoded form; the empty
    // string serves here.
    inet_id_pin = decodeString(readStringNodeValue(node, QStringLiteral("inet_id_pin"), QString()));
    proxy_settings = readStringNodeValue(node, QStringLiteral("proxy_settings"), QString());
    auto_logon = readBoolNodeValue(node, QStringLiteral("auto_logon"), false);
    save_password = readBoolNodeValue(node, QStringLiteral("save_password"), false);
    enc_pwd = decodeString(readStringNodeValue(node, QStringLiteral("enc_pwd"), QString()));
    need_my_user_name = readBoolNodeValue(node, QStringLiteral("need_my_user_name"), false);
    my_user_name = readStringNodeValue(node, QStringLiteral("my_user_name"), QString());
    my_user_password = decodeString(readStringNodeValue(node, QStringLiteral("my_user_password"), QString()));
    my_user_save_password = readBoolNodeValue(node, QStringLiteral("my_user_save_password"), false);
}
