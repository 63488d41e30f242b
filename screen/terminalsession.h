#pragma once

#include "core/xmlbase.h"

#include <QList>
#include <QString>

// One user session on the Host's computer ("terminal_session"), as the Host
// reports it; the viewer gives the values no meaning of its own.
class TXmlTerminalSession : public TMyXmlBase
{
public:
    TXmlTerminalSession();

    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;

    qint64 session_id = 0;
    qint32 protocol_type = 0;
    QString win_station_name;
    QString user_name;
    bool is_current_session_active = false;
};

// The Host's user sessions ("terminal_session_list"), one "terminal_session"
// element per entry below "sessions". The list owns its entries; reading a
// document replaces them.
class TXmlTerminalSessionList : public TMyXmlBase
{
public:
    TXmlTerminalSessionList();
    ~TXmlTerminalSessionList() override;

    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;

    // Under the record's lock: deletes every entry and empties the list.
    void clearTerminalSessionList();

    QList<TXmlTerminalSession*> fSessions;
};
