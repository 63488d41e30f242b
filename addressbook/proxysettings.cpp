/*
 * Holds proxy settings and converts them to and from XML, with the password passing through
 * TStoredSecret in both directions. Loading from Base64 first restores the defaults and then hands
 * the text to the base class. Reading brings an unknown proxy type or an impossible port back to
 * its default, so later users get values in range.
 */
#include "proxysettings.h"

#include "storedsecret.h"

TProxySettings::TProxySettings()
{
    XmlRootName = QStringLiteral("proxy_settings");
}

TProxySettings::~TProxySettings() = default;

void TProxySettings::resetDefault()
{
    // Held until the method returns, so the fields are reset as one step for other holders of this
    // object's lock.
    TMyXmlLocker locker(this);
    use_proxy = false;
    proxy_type = Http;
    host.clear();
    port = DefaultPort;
    need_auth = false;
    ntml_auth = false;
    username.clear();
    password.clear();
    domain.clear();
}

void TProxySettings::serializeToNode(QDomElement& node)
{
    writeBoolNodeValue(node, QStringLiteral("use_proxy"), use_proxy);
    writeInt32NodeValue(node, QStringLiteral("proxy_type"), proxy_type);
    writeStringNodeValue(node, QStringLiteral("host"), host);
    writeInt32NodeValue(node, QStringLiteral("port"), port);
    writeBoolNodeValue(node, QStringLiteral("need_auth"), need_auth);
    writeBoolNodeValue(node, QStringLiteral("ntml_auth"), ntml_auth);
    writeStringNodeValue(node, QStringLiteral("username"), username);
    writeStringNodeValue(node, QStringLiteral("password"), QString());
    // An empty password gives an empty element here, and so does a failed encryption; the plain
    // text is not written in either case.
    writeStringNodeValue(node, QStringLiteral("password_enc"), TStoredSecret::protect(password));
    writeStringNodeValue(node, QStringLiteral("domain"), domain);
}

void TProxySettings::unSerializeFromNode(QDomElement& node)
{
    use_proxy = readBoolNodeValue(node, QStringLiteral("use_proxy"), false);
    proxy_type = readInt32NodeValue(node, QStringLiteral("proxy_type"), Http);
    // The check relies on the enum values being contiguous, from Http 0 to Socks5 3: a stored 7
    // becomes Http.
    if (proxy_type < Http || proxy_type > Socks5)
        proxy_type = Http;
    host = readStringNodeValue(node, QStringLiteral("host"), QString()).trimmed();
    port = readInt32NodeValue(node, QStringLiteral("port"), DefaultPort);
    // A stored 0 or 70000 becomes 8080, while 1 and 65535 are kept.
    if (port < 1 || port > 65535)
        port = DefaultPort;
    need_auth = readBoolNodeValue(node, QStringLiteral("need_auth"), false);
    ntml_auth = readBoolNodeValue(node, QStringLiteral("ntml_auth"), false);
    username = readStringNodeValue(node, QStringLiteral("username"), QString());
    // The clear "password" element of old files is never taken.
    password.clear();
    const QString stored = readStringNodeValue(node, QStringLiteral("password_enc"), QString()).trimmed();
    // With a blank stored form the password stays empty, as cleared above.
    if (!stored.isEmpty())
        TStoredSecret::unprotect(stored, password);
    domain = readStringNodeValue(node, QStringLiteral("domain"), QString());
}

bool TProxySettings::loadFromBase64(const QString& text)
{
    // Comes before the blank check, so a blank text also wipes the values of an earlier load.
    resetDefault();
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    unSerializeFromBase64(trimmed);
    return true;
}
