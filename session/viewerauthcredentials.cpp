/*
 * Maps one logon's credentials and options to child nodes of an XML element and back, using the
 * typed helpers of the base class. Both directions use the same node names, so a field added to
 * the record belongs in both methods; otherwise it would be lost on the way without an error.
 */
#include "viewerauthcredentials.h"

// The root name is set here, before either method can run on the record.
TMyViewerAuthCredentials::TMyViewerAuthCredentials()
{
    XmlRootName = QStringLiteral("my_viewer_auth_credentials");
}

TMyViewerAuthCredentials::~TMyViewerAuthCredentials() = default;

// Writes every field, empty strings and false flags included. The passwords go in as they are, so
// the resulting XML is as secret as the record itself.
void TMyViewerAuthCredentials::serializeToNode(QDomElement& node)
{
    writeBoolNodeValue(node, QStringLiteral("need_logon"), need_logon);
    writeBoolNodeValue(node, QStringLiteral("allow_interact"), allow_interact);
    writeBoolNodeValue(node, QStringLiteral("need_my_user_name"), need_my_user_name);
    writeBoolNodeValue(node, QStringLiteral("show_notification"), show_notification);
    writeStringNodeValue(node, QStringLiteral("password"), password);
    writeStringNodeValue(node, QStringLiteral("ntlm_user"), ntlm_user);
    writeStringNodeValue(node, QStringLiteral("ntlm_password"), ntlm_password);
    writeStringNodeValue(node, QStringLiteral("ntlm_domain"), ntlm_domain);
    writeStringNodeValue(node, QStringLiteral("my_user_name"), my_user_name);
    writeStringNodeValue(node, QStringLiteral("my_user_password"), my_user_password);
    writeStringNodeValue(node, QStringLiteral("uid"), uid);
    writeInt32NodeValue(node, QStringLiteral("next_action"), next_action);
    writeStringNodeValue(node, QStringLiteral("one_time_password"), one_time_password);
}

// Replaces the whole record and does not merge: a missing node resets its field to the default,
// which is false, an empty string or 0. For next_action that 0 means no action, and an empty
// one_time_password means that the Host's request gets no automatic answer.
void TMyViewerAuthCredentials::unSerializeFromNode(QDomElement& node)
{
    need_logon = readBoolNodeValue(node, QStringLiteral("need_logon"), false);
    allow_interact = readBoolNodeValue(node, QStringLiteral("allow_interact"), false);
    need_my_user_name = readBoolNodeValue(node, QStringLiteral("need_my_user_name"), false);
    show_notification = readBoolNodeValue(node, QStringLiteral("show_notification"), false);
    password = readStringNodeValue(node, QStringLiteral("password"), QString());
    ntlm_user = readStringNodeValue(node, QStringLiteral("ntlm_user"), QString());
    ntlm_password = readStringNodeValue(node, QStringLiteral("ntlm_password"), QString());
    ntlm_domain = readStringNodeValue(node, QStringLiteral("ntlm_domain"), QString());
    my_user_name = readStringNodeValue(node, QStringLiteral("my_user_name"), QString());
    my_user_password = readStringNodeValue(node, QStringLiteral("my_user_password"), QString());
    uid = readStringNodeValue(node, QStringLiteral("uid"), QString());
    next_action = readInt32NodeValue(node, QStringLiteral("next_action"), 0);
    one_time_password = readStringNodeValue(node, QStringLiteral("one_time_password"), QString());
}
