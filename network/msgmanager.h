#pragma once

#include <QList>
#include <QMutexLocker>
#include <QRecursiveMutex>

// The hand-over point of one message kind of a channel between the threads
// that use it: a receive list (the thread that reads the transport adds what
// the peer sent, the thread that handles it takes it) and a send list (any
// thread adds, the thread that writes the transport takes). On the screen
// channel the input thread and the screen thread share the receive list,
// and the window, the clipboard-file serve thread and the output thread's
// probe add to the send list that the output thread takes. Each list has a
// lock of its own and no operation holds both, so senders and receivers
// never wait for each other. Both lists are first in, first out.
//
// The manager owns every message in its lists: adding hands a message over,
// taking hands it back to the caller, who deletes it. Any thread may call
// any operation. A take may find the list empty right after a check said it
// was not (another thread took first); callers treat null as nothing to do.
template <typename T>
class TMsgManager
{
public:
    TMsgManager() = default;
    virtual ~TMsgManager() { clearMsgQueues(); }
    TMsgManager(const TMsgManager&) = delete;
    TMsgManager& operator=(const TMsgManager&) = delete;

    void sendMessageAdd(T* message)
    {
        QMutexLocker locker(&fSendLock);
        fSendList.append(message);
    }
    // The oldest message to send, or null.
    T* sendMessageGet()
    {
        QMutexLocker locker(&fSendLock);
        return fSendList.isEmpty() ? nullptr : fSendList.takeFirst();
    }
    bool isMessagesToSend()
    {
        QMutexLocker locker(&fSendLock);
        return !fSendList.isEmpty();
    }

    void receiveMessageAdd(T* message)
    {
        QMutexLocker locker(&fReceiveLock);
        fReceiveList.append(message);
    }
    // The oldest received message, or null.
    T* receiveMessageGet()
    {
        QMutexLocker locker(&fReceiveLock);
        return fReceiveList.isEmpty() ? nullptr : fReceiveList.takeFirst();
    }
    bool isMessagesToReceive()
    {
        QMutexLocker locker(&fReceiveLock);
        return !fReceiveList.isEmpty();
    }

    // Deletes every queued message: the send list under its lock, then the
    // receive list under its own.
    void clearMsgQueues()
    {
        {
            QMutexLocker locker(&fSendLock);
            qDeleteAll(fSendList);
            fSendList.clear();
        }
        QMutexLocker locker(&fReceiveLock);
        qDeleteAll(fReceiveList);
        fReceiveList.clear();
    }

private:
    QRecursiveMutex fReceiveLock;
    QRecursiveMutex fSendLock;
    QList<T*> fReceiveList;
    QList<T*> fSendList;
};
