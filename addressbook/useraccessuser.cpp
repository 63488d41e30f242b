/*
 * Maps a user record to and from an XML node, with the same five value names in both directions.
 */
#include "useraccessuser.h"

TUserAccessUser::TUserAccessUser()
{
    XmlRootName = QStringLiteral("xvm_user_access_user");
}

TUserAccessUser::~TUserAccessUser() = default;

void TUserAccessUser::serializeToNode(QDomElement& node)
{
    // An id assigned directly as "ab1" is written as "AB1", while the member itself keeps its
    // case.
    writeStringNodeValue(node, QStringLiteral("id"), id.toUpper());
    writeBoolNodeValue(node, QStringLiteral("active"), active);
    writeStringNodeValue(node, QStringLiteral("name"), name);
    writeStringNodeValue(node, QStringLiteral("description"), description);
    writeBoolNodeValue(node, QStringLiteral("force_custom_server_sec"), force_custom_server_sec);
}

void TUserAccessUser::unSerializeFromNode(QDomElement& node)
{
    id = readStringNodeValue(node, QStringLiteral("id"), QString()).toUpper();
    // The last argument repeats the member's initial value, true here and false for
    // force_custom_server_sec; the two places should change together.
    active = readBoolNodeValue(node, QStringLiteral("active"), true);
    name = readStringNodeValue(node, QStringLiteral("name"), QString());
    description = readStringNodeValue(node, QStringLiteral("description"), QString());
    force_custom_server_sec = readBoolNodeValue(node, QStringLiteral("force_custom_server_sec"), false);
}
