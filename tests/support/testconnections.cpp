/*
 * Keeps three tables under one recursive mutex: records by id, records taken out, and hold counts
 * by record address. Holds are made with this object as their owner, and the counts change through
 * addConnectionHold and releaseConnectionHold.
 */
#include "testconnections.h"

#include "core/globalviewer.h"

#include <QMutexLocker>

namespace xvmtest {

TestConnections::TestConnections(bool installFinder) : fFinderInstalled(installFinder)
{
    if (installFinder)
        GlobalViewer::FindConnectionById = [this](const QString& id) { return find(id); };
}

TestConnections::~TestConnections()
{
    // The finder captured this object, so it must not outlast it. It is set to null, not to an
    // earlier finder.
    if (fFinderInstalled)
        GlobalViewer::FindConnectionById = nullptr;
}

void TestConnections::list(const QString& id, TConnection& connection)
{
    QMutexLocker lock(&fMutex);
    fById.insert(id, &connection);
    fUnlisted.remove(&connection);
}

void TestConnections::unlist(const QString& id)
{
    QMutexLocker lock(&fMutex);
    if (TConnection* c = fById.take(id))
        fUnlisted.insert(c);
}

TConnectionHold TestConnections::find(const QString& id)
{
    QMutexLocker lock(&fMutex);
    TConnection* c = fById.value(id, nullptr);
    // The hold is built under the lock; as the mutex is recursive, it can call back into this
    // object on the same thread.
    return c ? TConnectionHold(*this, *c) : TConnectionHold();
}

TConnectionHold TestConnections::hold(TConnection& connection)
{
    return TConnectionHold(*this, connection);
}

int TestConnections::holdCount(const TConnection& connection) const
{
    QMutexLocker lock(&fMutex);
    return fHolds.value(&connection, 0);
}

int TestConnections::holdCount() const
{
    QMutexLocker lock(&fMutex);
    int total = 0;
    for (const int n : fHolds)
        total += n;
    return total;
}

TestConnections& TestConnections::shared()
{
    static TestConnections instance;
    return instance;
}

void TestConnections::addConnectionHold(TConnection& connection)
{
    QMutexLocker lock(&fMutex);
    ++fHolds[&connection];
}

void TestConnections::releaseConnectionHold(TConnection& connection)
{
    QMutexLocker lock(&fMutex);
    auto it = fHolds.find(&connection);
    // The entry goes when its count reaches zero, and a release without a matching hold changes
    // nothing.
    if (it != fHolds.end() && --it.value() <= 0)
        fHolds.erase(it);
}

bool TestConnections::isConnectionListed(TConnection& connection)
{
    QMutexLocker lock(&fMutex);
    // A record that was never listed also counts as listed; only unlist makes this false, until
    // list is called again.
    return !fUnlisted.contains(&connection);
}

} // namespace xvmtest
