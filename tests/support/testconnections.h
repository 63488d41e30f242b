#pragma once

#include "core/connectionhold.h"

#include <QHash>
#include <QRecursiveMutex>
#include <QSet>
#include <QString>

namespace xvmtest {

// Stands in for the connection manager where a test keeps connection records
// of its own: hands out holds on them, tells whether they are still listed,
// and counts the holds, so that a test can see a worker release what it held.
// Safe to use from any thread. Owns nothing; the records must outlive it.
class TestConnections : public IConnectionOwner
{
public:
    // installFinder: GlobalViewer::FindConnectionById looks up here while
    // this object lives.
    explicit TestConnections(bool installFinder = false);
    ~TestConnections();
    TestConnections(const TestConnections&) = delete;
    TestConnections& operator=(const TestConnections&) = delete;

    // Lists the record under its run-time id, or takes it out (it stays
    // valid for its holders, who see it as no longer listed).
    void list(const QString& id, TConnection& connection);
    void unlist(const QString& id);

    // A hold on a listed record; empty when the id is not listed.
    TConnectionHold find(const QString& id);
    // A hold on any record, listed or not (for code that needs one for a
    // record the test made itself).
    TConnectionHold hold(TConnection& connection);
    // Holds not yet released, on one record or on all.
    int holdCount(const TConnection& connection) const;
    int holdCount() const;

    // A process-wide instance for holds on records that tests make on the fly.
    static TestConnections& shared();

    void addConnectionHold(TConnection& connection) override;
    void releaseConnectionHold(TConnection& connection) override;
    bool isConnectionListed(TConnection& connection) override;

private:
    mutable QRecursiveMutex fMutex;
    QHash<QString, TConnection*> fById;
    QSet<const TConnection*> fUnlisted;
    QHash<const TConnection*, int> fHolds;
    const bool fFinderInstalled;
};

} // namespace xvmtest
