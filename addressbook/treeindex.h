#pragma once

#include "addressbook/connection.h"
#include "addressbook/group.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <vector>

// Children of every parent id, built once from the manager's flat lists so
// that a walk over a whole book is linear in its size. The lists keep the
// order of the flat lists.
class TTreeIndex
{
public:
    TTreeIndex(const QList<TConnection*>& connections, const QList<TGroup*>& groups)
    {
        fConnectionsByParent.reserve(groups.size() + 8);
        fGroupsByParent.reserve(groups.size() + 8);
        for (TConnection* c : connections)
            fConnectionsByParent[c->fParentId].append(c);
        for (TGroup* g : groups)
            fGroupsByParent[g->fParentId].append(g);
    }

    const QList<TConnection*>& connectionsOf(const QString& parentId) const
    {
        auto it = fConnectionsByParent.constFind(parentId);
        return it == fConnectionsByParent.cend() ? fNoConnections : *it;
    }

    const QList<TGroup*>& groupsOf(const QString& parentId) const
    {
        auto it = fGroupsByParent.constFind(parentId);
        return it == fGroupsByParent.cend() ? fNoGroups : *it;
    }

    void reparentConnection(TConnection* c, const QString& newParentId)
    {
        fConnectionsByParent[c->fParentId].removeOne(c);
        fConnectionsByParent[newParentId].append(c);
    }

    void reparentGroup(TGroup* g, const QString& newParentId)
    {
        fGroupsByParent[g->fParentId].removeOne(g);
        fGroupsByParent[newParentId].append(g);
    }

    // The groups below the group, depth-first, each group before its own
    // subtree. A group whose run-time id was already met (a cycle of parent
    // links, or the start itself) is not entered again.
    QList<TGroup*> subtreeGroups(const QString& groupId) const
    {
        QList<TGroup*> result;
        walk(groupId, [&](TGroup* g) { result.append(g); }, nullptr);
        return result;
    }

    // The connections of the group and of every group below it: the group's
    // own first, then those of each subgroup's subtree in list order.
    QList<TConnection*> subtreeConnections(const QString& groupId) const
    {
        QList<TConnection*> result = connectionsOf(groupId);
        walk(groupId, [&](TGroup* g) { result.append(connectionsOf(g->fRuntimeId)); }, nullptr);
        return result;
    }

    // Depth-first walk without recursion. `enter` is called for each group
    // reached below the start; when `descend` is given, a false result keeps
    // the walk out of that group's subtree.
    template <typename Enter>
    void walk(const QString& startId, Enter enter, const std::function<bool(TGroup*)>* descend) const
    {
        QSet<QString> seen;
        seen.insert(startId);
        struct Frame
        {
            const QList<TGroup*>* children;
            qsizetype next;
        };
        std::vector<Frame> stack;
        stack.push_back({&groupsOf(startId), 0});
        while (!stack.empty()) {
            Frame& top = stack.back();
            if (top.next >= top.children->size()) {
                stack.pop_back();
                continue;
            }
            TGroup* g = top.children->at(top.next++);
            if (seen.contains(g->fRuntimeId))
                continue;
            seen.insert(g->fRuntimeId);
            enter(g);
            if (descend && !(*descend)(g))
                continue;
            stack.push_back({&groupsOf(g->fRuntimeId), 0});
        }
    }

    // The recursive walk of TConnectionManager::enumConnections: the
    // connections of the group (of the book, when one is named), then the
    // subgroups' walks in list order. A false result of the callback ends
    // the walk of that group, its subgroups included.
    void walkConnections(const QString& groupId, const QString& bookId,
                         const std::function<bool(TConnection&)>& callback) const
    {
        auto visitLevel = [&](const QString& id) {
            for (TConnection* c : connectionsOf(id)) {
                if (!bookId.isEmpty() && c->ab_id != bookId)
                    continue;
                if (!callback(*c))
                    return false;
            }
            return true;
        };
        if (!visitLevel(groupId))
            return;
        const std::function<bool(TGroup*)> descend = [&](TGroup* g) { return visitLevel(g->fRuntimeId); };
        walk(groupId, [](TGroup*) {}, &descend);
    }

    // The walk of TConnectionManager::enumGroups below a group: each group
    // (of the book, when one is named) with its depth, followed by its own
    // subtree when recursive. A false result ends that group's level.
    void walkGroups(const QString& groupId, const QString& bookId, bool recursive,
                    const std::function<bool(TGroup&, int)>& callback) const
    {
        QSet<QString> seen;
        seen.insert(groupId);
        struct Frame
        {
            const QList<TGroup*>* groups;
            qsizetype next;
            int depth;
        };
        std::vector<Frame> stack;
        stack.push_back({&groupsOf(groupId), 0, 0});
        while (!stack.empty()) {
            Frame& top = stack.back();
            if (top.next >= top.groups->size()) {
                stack.pop_back();
                continue;
            }
            TGroup* g = top.groups->at(top.next++);
            if (!bookId.isEmpty() && g->ab_id != bookId)
                continue;
            if (seen.contains(g->fRuntimeId))
                continue;
            seen.insert(g->fRuntimeId);
            const int depth = top.depth;
            if (!callback(*g, depth)) {
                stack.pop_back();
                continue;
            }
            if (recursive)
                stack.push_back({&groupsOf(g->fRuntimeId), 0, depth + 1});
        }
    }

    // Run-time id to group, the first listed group winning and the roots
    // after the groups, as a lookup of a group with roots finds them.
    static QHash<QString, TGroup*> groupsByRuntimeId(const QList<TGroup*>& groups, const QList<TGroup*>& roots)
    {
        QHash<QString, TGroup*> byId;
        byId.reserve(groups.size() + roots.size());
        for (TGroup* g : groups) {
            if (!byId.contains(g->fRuntimeId))
                byId.insert(g->fRuntimeId, g);
        }
        for (TGroup* g : roots) {
            if (!byId.contains(g->fRuntimeId))
                byId.insert(g->fRuntimeId, g);
        }
        return byId;
    }

    // Whether `ancestorId` names a group above the item whose run-time parent
    // is `parentId`; every group on the way is visited at most once.
    static bool hasAncestor(const QHash<QString, TGroup*>& byId, QString parentId, const QString& ancestorId)
    {
        QSet<QString> seen;
        while (!parentId.isEmpty() && !seen.contains(parentId)) {
            if (parentId == ancestorId)
                return true;
            seen.insert(parentId);
            TGroup* g = byId.value(parentId);
            if (!g)
                return false;
            parentId = g->fParentId;
        }
        return false;
    }

private:
    QHash<QString, QList<TConnection*>> fConnectionsByParent;
    QHash<QString, QList<TGroup*>> fGroupsByParent;
    QList<TConnection*> fNoConnections;
    QList<TGroup*> fNoGroups;
};
