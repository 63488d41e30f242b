#pragma once

class TConnection;

// What a hold needs of the owner of the connection records (the connection
// manager). The owner answers under its own lock; a connection with holds
// left is never freed, wherever it is parked.
class IConnectionOwner
{
public:
    // One hold more on a connection that is listed or held already.
    virtual void addConnectionHold(TConnection& connection) = 0;
    // One hold fewer; an unlisted connection that nobody holds any more may be
    // freed from here on.
    virtual void releaseConnectionHold(TConnection& connection) = 0;
    // Whether the connection is still in the owner's lists: false once it has
    // been deleted or its book reloaded or replaced.
    virtual bool isConnectionListed(TConnection& connection) = 0;

protected:
    ~IConnectionOwner() = default;
};

// A connection record kept alive for a worker thread: the only way a worker
// gets a connection. While the hold lives the record stays valid, even when
// the user interface deletes the connection or reloads its book meanwhile;
// such a connection is then no longer listed (isListed): what the worker
// still writes into it reaches nobody, and a worker that waits (for a person,
// for minutes) should end. Move-only; the destructor releases. Every hold must
// end before its owner is destroyed.
//
// A worker takes its hold once, where it starts (the lookup and the hold are
// one step under the owner's lock), and keeps it for as long as it may touch
// the record, blocking steps included:
//
//     void TMyWorker::run()
//     {
//         TConnectionHold connection = GlobalViewer::FindConnectionById(fConnectionId);
//         if (!connection)
//             return; // gone already
//         std::shared_ptr<TTransportContext> ctx = GlobalViewer::ContextManager->createSharedContext();
//         ctx->fConnection = connection.duplicate();
//         ctx->fMode = TTransportContext::ModeScreen;
//         if (!TTransportContext::makeConnection(*ctx, false))
//             return;
//         while (!isInterruptionRequested() && connection.isListed()) {
//             TMyXmlLocker lock(connection.get()); // the record's own lock for its fields
//             ...
//         }
//     }
//
// Threads: a hold is used by one thread at a time; it may be moved to and
// released on any thread. get() never blocks; isListed(), duplicate() and
// the release take the owner's lock briefly. The fields of the record are read
// and written under the record's own lock, as always. A pointer taken from
// get() is good only while the hold lives: keep the hold, not the pointer.
class TConnectionHold
{
public:
    TConnectionHold() = default;
    // For the owner: a hold on a connection it lists, made under its lock.
    TConnectionHold(IConnectionOwner& owner, TConnection& connection);
    ~TConnectionHold();
    TConnectionHold(TConnectionHold&& other) noexcept;
    TConnectionHold& operator=(TConnectionHold&& other) noexcept;
    TConnectionHold(const TConnectionHold&) = delete;
    TConnectionHold& operator=(const TConnectionHold&) = delete;

    TConnection* get() const { return fConnection; }
    TConnection& operator*() const { return *fConnection; }
    TConnection* operator->() const { return fConnection; }
    explicit operator bool() const { return fConnection != nullptr; }

    // The connection is still in the address books; false for an empty hold.
    bool isListed() const;
    // A second hold on the same connection (for a part that may outlive this
    // one, such as a transport context); empty for an empty hold.
    TConnectionHold duplicate() const;
    // Ends the hold now; the hold is empty afterwards.
    void reset();

private:
    IConnectionOwner* fOwner = nullptr;
    TConnection* fConnection = nullptr;
};
