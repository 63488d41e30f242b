/*
 * Maps user sessions, and the list that holds them, to and from XML nodes. The list keeps owning
 * raw pointers; both its destructor and the reading of a new document free them through
 * clearTerminalSessionList.
 */
#include "terminalsession.h"

namespace {
// Shared by saving and loading, so the two use the same node name.
const QString kSessions = QStringLiteral("sessions");
} // namespace

TXmlTerminalSession::TXmlTerminalSession()
{
    XmlRootName = QStringLiteral("terminal_session");
}

void TXmlTerminalSession::serializeToNode(QDomElement& node)
{
    writeInt64NodeValue(node, QStringLiteral("session_id"), session_id);
    writeInt32NodeValue(node, QStringLiteral("protocol_type"), protocol_type);
    writeStringNodeValue(node, QStringLiteral("win_station_name"), win_station_name);
    writeStringNodeValue(node, QStringLiteral("user_name"), user_name);
    writeBoolNodeValue(node, QStringLiteral("is_current_session_active"), is_current_session_active);
}

void TXmlTerminalSession::unSerializeFromNode(QDomElement& node)
{
    session_id = readInt64NodeValue(node, QStringLiteral("session_id"), 0);
    protocol_type = readInt32NodeValue(node, QStringLiteral("protocol_type"), 0);
    win_station_name = readStringNodeValue(node, QStringLiteral("win_station_name"), QString());
    user_name = readStringNodeValue(node, QStringLiteral("user_name"), QString());
    is_current_session_active = readBoolNodeValue(node, QStringLiteral("is_current_session_active"), false);
}

TXmlTerminalSessionList::TXmlTerminalSessionList()
{
    XmlRootName = QStringLiteral("terminal_session_list");
}

TXmlTerminalSessionList::~TXmlTerminalSessionList()
{
    clearTerminalSessionList();
}

void TXmlTerminalSessionList::serializeToNode(QDomElement& node)
{
    saveList(kSessions, fSessions, node);
}

void TXmlTerminalSessionList::unSerializeFromNode(QDomElement& node)
{
    clearTerminalSessionList();
    // Held while loadList fills fSessions, so a thread that takes the same lock does not meet a
    // half-filled list.
    TMyXmlLocker locker(this);
    loadList(kSessions, fSessions, node);
}

void TXmlTerminalSessionList::clearTerminalSessionList()
{
    TMyXmlLocker locker(this);
    // qDeleteAll frees the entries but leaves their pointers in the list, so clear() has to follow
    // under the same lock. A pointer copied from fSessions earlier is dangling after this, and so
    // after each load.
    qDeleteAll(fSessions);
    fSessions.clear();
}
