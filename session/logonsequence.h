#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <deque>
#include <functional>

// The order of the logons and logoffs of each connection: one at a time, in
// the order they were asked for. An operation asked for while another of the
// same connection runs waits behind it and starts when it has ended; each
// start gets a generation of its own (never 0, never given twice), by which
// the operation's end is later recognised as the latest one or not. A logon
// asked for while a logoff is on its way therefore starts after the Host has
// been told and the old session forgotten, and a logoff asked for while a
// logon runs ends the session that logon leaves behind.
//
// User-interface thread only. Keyed by the connection's run-time id.
class TLogonSequence
{
public:
    enum class TKind { Logon, Logoff };
    // Starts the operation; called once, with its generation.
    using TStart = std::function<void(quint64 generation)>;

    // Starts the operation at once when nothing of the connection runs
    // (start is called before this returns; true), or queues it behind the
    // operations running or waiting (false). `ticket`, when given, receives
    // the operation's ticket (never 0, never given twice) before start is
    // called, by which a waiting operation can be withdrawn.
    bool request(const QString& connectionId, TKind kind, TStart start, quint64* ticket = nullptr);
    // Takes the operation of that ticket out of the line while it waits; its
    // start is never called (it is destroyed here). False when it is not
    // waiting (it has started, or it is not the connection's).
    bool withdraw(const QString& connectionId, quint64 ticket);
    // The operation of that generation runs for the connection: its end may
    // apply its effects. Generation 0 stands for an operation started without
    // the sequence; it counts as the latest while nothing of the connection
    // runs.
    bool isLatest(const QString& connectionId, quint64 generation) const;
    // The operation of that generation has ended; the next one waiting
    // starts. The end of any other generation changes nothing.
    void finish(const QString& connectionId, quint64 generation);
    // What runs and waits for the connection, the running one first.
    QList<TKind> pending(const QString& connectionId) const;
    bool has(const QString& connectionId, TKind kind) const;

private:
    struct TWaiting
    {
        TKind kind;
        TStart start;
        quint64 ticket = 0;
    };
    struct TEntry
    {
        bool running = false;
        TKind runningKind = TKind::Logon;
        quint64 generation = 0;
        std::deque<TWaiting> waiting;
    };
    // Starts the first waiting operation of the entry, if any; forgets an
    // entry with nothing left.
    void startNext(const QString& connectionId);

    QHash<QString, TEntry> fEntries;
    quint64 fLastGeneration = 0;
    quint64 fLastTicket = 0;
};
