/*
 * Keeps an entry for each connection with the running operation and a line of waiting ones.
 * request adds to the line and, when nothing runs, goes on to startNext, which gives the first one
 * a generation and calls its start. finish with that generation starts the next, until the line is
 * empty and the entry is erased. Each start must therefore lead to a finish.
 */
#include "logonsequence.h"

#include <algorithm>
#include <utility>

bool TLogonSequence::request(const QString& connectionId, TKind kind, TStart start, quint64* ticket)
{
    TEntry& entry = fEntries[connectionId];
    entry.waiting.push_back(TWaiting{kind, std::move(start), ++fLastTicket});
    if (ticket)
        *ticket = fLastTicket;
    if (entry.running)
        return false;
    // May run the start and erase the entry, so the reference above is not used after it.
    startNext(connectionId);
    return true;
}

bool TLogonSequence::withdraw(const QString& connectionId, quint64 ticket)
{
    const auto it = fEntries.find(connectionId);
    if (it == fEntries.end() || ticket == 0)
        return false;
    auto& waiting = it->waiting;
    const auto found =
        std::find_if(waiting.begin(), waiting.end(), [ticket](const TWaiting& w) { return w.ticket == ticket; });
    if (found == waiting.end())
        return false;
    // Out of the line before the start goes: destroying it may call back.
    TStart start = std::move(found->start);
    waiting.erase(found);
    if (!it->running && waiting.empty())
        fEntries.erase(it);
    return true;
}

bool TLogonSequence::isLatest(const QString& connectionId, quint64 generation) const
{
    const auto it = fEntries.constFind(connectionId);
    if (it == fEntries.cend() || !it->running)
        return generation == 0;
    return it->generation == generation;
}

void TLogonSequence::finish(const QString& connectionId, quint64 generation)
{
    const auto it = fEntries.find(connectionId);
    // A second finish of the same operation ends here and cannot cut short the one that followed.
    if (it == fEntries.end() || !it->running || it->generation != generation)
        return;
    it->running = false;
    startNext(connectionId);
}

QList<TLogonSequence::TKind> TLogonSequence::pending(const QString& connectionId) const
{
    QList<TKind> kinds;
    const auto it = fEntries.constFind(connectionId);
    if (it == fEntries.cend())
        return kinds;
    if (it->running)
        kinds.append(it->runningKind);
    for (const TWaiting& w : it->waiting)
        kinds.append(w.kind);
    return kinds;
}

bool TLogonSequence::has(const QString& connectionId, TKind kind) const
{
    return pending(connectionId).contains(kind);
}

void TLogonSequence::startNext(const QString& connectionId)
{
    auto it = fEntries.find(connectionId);
    if (it == fEntries.end())
        return;
    if (it->waiting.empty()) {
        fEntries.erase(it);
        return;
    }
    // Moved out of the entry because the start may erase that entry through finish while the
    // function itself is still executing.
    TWaiting next = std::move(it->waiting.front());
    it->waiting.pop_front();
    it->running = true;
    it->runningKind = next.kind;
    it->generation = ++fLastGeneration;
    const quint64 generation = it->generation;
    // The start may finish at once and start the next one in turn: nothing
    // of the entry is touched after it.
    next.start(generation);
}
