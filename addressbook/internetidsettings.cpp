/*
 * Copies the Internet-ID settings to and from child elements of an XML node. Writing and reading
 * use the same element names, so a value survives the round trip only while both methods agree on
 * its name. Each read passes a fallback equal to the member's initial value in the class.
 */
#include "internetidsettings.h"

TInternetIdSettings::TInternetIdSettings()
{
    XmlRootName = QStringLiteral("xvm_internet_id_settings");
}

TInternetIdSettings::~TInternetIdSettings() = default;

void TInternetIdSettings::serializeToNode(QDomElement& node)
{
    writeStringNodeValue(node, QStringLiteral("internet_id"), internet_id);
    writeBoolNodeValue(node, QStringLiteral("use_inet_connection"), use_inet_connection);
    writeStringNodeValue(node, QStringLiteral("inet_server"), inet_server);
    writeBoolNodeValue(node, QStringLiteral("use_custom_inet_server"), use_custom_inet_server);
    writeInt32NodeValue(node, QStringLiteral("inet_id_port"), inet_id_port);
    writeBoolNodeValue(node, QStringLiteral("use_inet_id_ipv6"), use_inet_id_ipv6);
    writeBoolNodeValue(node, QStringLiteral("inet_id_use_pin"), inet_id_use_pin);
    writeStringNodeValue(node, QStringLiteral("inet_id_pin"), inet_id_pin);
}

void TInternetIdSettings::unSerializeFromNode(QDomElement& node)
{
    // Every field is assigned, so nothing from an earlier use of the object remains after a read.
    internet_id = readStringNodeValue(node, QStringLiteral("internet_id"), QString());
    use_inet_connection = readBoolNodeValue(node, QStringLiteral("use_inet_connection"), false);
    inet_server = readStringNodeValue(node, QStringLiteral("inet_server"), QString());
    use_custom_inet_server = readBoolNodeValue(node, QStringLiteral("use_custom_inet_server"), false);
    // The fallback 5655 repeats the initial value of inet_id_port in the header; change both
    // together, or a new object and one read through the fallback would differ.
    inet_id_port = readInt32NodeValue(node, QStringLiteral("inet_id_port"), 5655);
    use_inet_id_ipv6 = readBoolNodeValue(node, QStringLiteral("use_inet_id_ipv6"), false);
    inet_id_use_pin = readBoolNodeValue(node, QStringLiteral("inet_id_use_pin"), false);
    inet_id_pin = readStringNodeValue(node, QStringLiteral("inet_id_pin"), QString());
}
