#pragma once

#include "core/universallog.h"

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

class TMsgTransportThread;

// Overwrites every character of the string with U+0000 where the string
// alone owns its characters, then releases them, leaving a null string. For
// every copy of a password the terminal code keeps.
void wipe(QString& text);

// One terminal channel (mode 9) of one connection, on a thread of its own:
// opens the channel with the logon's session check, picks the shell to ask
// for, waits for the Host's capabilities when the shell is to run under an
// OS account, starts the session and pumps messages until the channel ends,
// with the viewer's half of flow control. A task runs once; a new session
// needs a new task.
//
// Threads: the setters, flowControl and the size are set by the owner (the
// GUI thread) before start(); write, resize, stopSession and shutdown are
// called from the owner's thread while the task runs and reach the transport
// only under the transport mutex, under which the task attaches and detaches
// it. pendingBytes grows on the task's thread with each delivery and shrinks
// on the owner's thread once the bytes were fed to the terminal, which also
// adds them to consumedBytes. Signals are emitted from the task's thread.
class TTerminalTaskViewer : public QThread
{
    Q_OBJECT

public:
    enum TState : int {
        StateNotStarted = 0,
        StateConnecting = 1,
        StateConnected = 2, // the channel is open, no shell session runs
        StateRunning = 3,   // the Host started the shell session
        StateFinished = 4
    };

    // Flow control, each value in bytes.
    static constexpr qint64 InputLimitBytes = 262144;   // the transport's input-buffer limit
    static constexpr qint64 PauseAboveBytes = 262144;   // reading pauses while more are pending
    static constexpr qsizetype SliceBytes = 65536;      // larger data messages are delivered in slices
    static constexpr qint64 AcknowledgeBytes = 65536;   // consumption acknowledged at once from here
    // The destructor waits so long for the thread.
    static constexpr int DestructorWaitMs = 10000;

    explicit TTerminalTaskViewer(const QString& connectionId, QObject* parent = nullptr);
    ~TTerminalTaskViewer() override;

    // ---- before start()
    void setRequestedShell(const QString& shell);
    void setUserContext(int context);
    // Values below 1 become 1. Sends nothing.
    void setInitialSize(int columns, int rows);
    // Keeps copies of its own; the password is wiped once sent or given up.
    void setOsAccount(const QString& userName, const QString& password);
    // Pausing, slicing, the input limit and acknowledgements (the window
    // sets it).
    bool flowControl = false;

    // ---- any time
    QString connectionId() const { return fConnectionId; }
    QString requestedShell() const;
    int userContext() const { return fUserContext; }
    // The shell id sent to the Host; set before state 2 is reported.
    QString effectiveShell() const;
    int state() const { return fState; }
    int columns() const { return fColumns; }
    int rows() const { return fRows; }
    bool authorizationLost() const { return fAuthorizationLost; }
    bool unsupported() const { return fUnsupported; }
    bool osAccountRefused() const { return fOsAccountRefused; }
    // Under an OS account (context 2): the Host ended the session (its
    // message 30) or the channel before it ever started it, which is how a
    // Host turns down the user name and password it was given.
    bool signInRefused() const { return fSignInRefused; }
    bool sessionRunning() const { return fSessionRunning; }
    // Whether the task still keeps an OS password. Before start() or after
    // the thread has finished only.
    bool holdsOsPassword() const { return !fOsPassword.isNull(); }

    // The shell asked for on a Host of that kind.
    static QString effectiveShellFor(const QString& requested, bool windowsHost);

    // ---- while the task runs (owner's thread)
    // Sends the bytes as data messages of at most 65536 bytes each while the
    // shell session runs; otherwise they are dropped.
    void write(const QByteArray& bytes);
    // Stores the size (below 1 becomes 1) and, while the session runs, sends it.
    void resize(int columns, int rows);
    // Asks the Host to stop the shell session whenever a transport is attached.
    void stopSession();
    // stopSession, then ends the task: at once where it waits for the
    // Host, and within moments where it is opening the channel (the
    // channel's sockets are aborted then).
    void shutdown();
    // Ends the task within moments whatever the Host does, also where it
    // still sends or tears the channel down: every socket of its channel is
    // aborted. For the end of the program, once a shutdown had its time.
    void stopNow();

    std::atomic<qint64> pendingBytes{0};
    std::atomic<qint64> consumedBytes{0};

signals:
    void stateChanged(int state);
    void dataReceived(const QByteArray& bytes);
    void sessionStarted();
    void sessionStopped();
    void capabilitiesReceived(int flags, const QStringList& shells, const QStringList& labels,
                              const QString& currentUser);

protected:
    void run() override;

    // What the capability wait and the receive loop use of the channel's
    // stream transport. run() hands them the transport it started; a
    // harness may hand them messages from memory.
    class TReceiveChannel
    {
    public:
        // Takes the oldest complete message; false when none is buffered.
        virtual bool read(int& code, QByteArray& payload) = 0;
        virtual void send(int code, const QByteArray& payload) = 0;
        virtual void setInputBufferLimit(qint64 bytes) = 0;
        // The transport was asked to stop or has stopped: nothing more comes.
        virtual bool ended() const = 0;

    protected:
        ~TReceiveChannel() = default;
    };
    // What the receive loop and the capability wait share.
    struct TFlow
    {
        bool limitSet = false;
        bool acknowledge = false;
    };
    // Context 2: false when the Host did not offer OS accounts in time.
    bool waitForCapabilities(TReceiveChannel& transport, TFlow& flow);
    // Pumps the Host's messages until the channel ends or, under an OS
    // account, the Host turns the account down.
    void receiveLoop(TReceiveChannel& transport, TFlow& flow);

private:
    class TTransportChannel;

    void setState(int state);
    void log(const QString& suffix, TLogLevel level) const;
    void wipeOsPassword();
    void deliver(const QByteArray& bytes);
    void sendSize(TReceiveChannel& transport);
    // Message 50 read from the payload; false when it does not parse.
    bool handleCapabilities(TReceiveChannel& transport, const QByteArray& payload, TFlow& flow,
                            qint32* flags = nullptr);
    void attach(TMsgTransportThread* transport);
    bool transportEnded(const TReceiveChannel& transport) const;
    // Sends under the transport mutex; false when no transport is attached.
    bool sendAttached(int code, const QByteArray& payload);

    const QString fConnectionId;
    mutable QMutex fFieldsMutex; // the shell strings
    QString fRequestedShell;
    QString fEffectiveShell;
    int fUserContext = 0;
    QString fOsUserName;
    QString fOsPassword;
    std::atomic<int> fColumns{80};
    std::atomic<int> fRows{24};
    std::atomic<int> fState{StateNotStarted};
    std::atomic<bool> fAuthorizationLost{false};
    std::atomic<bool> fSessionRunning{false};
    std::atomic<bool> fUnsupported{false};
    std::atomic<bool> fOsAccountRefused{false};
    std::atomic<bool> fSignInRefused{false};
    bool fHostStarted = false; // task thread only: the Host's message 10 came
    QString fLogPrefix; // task thread only

    QMutex fTransportMutex;
    TMsgTransportThread* fTransport = nullptr; // under fTransportMutex
};
