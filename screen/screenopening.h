#pragma once

#include <QtGlobal>

class TConnection;

namespace network {
class TIOHandlerQt;
}

// The opening exchange of the screen channel, on a channel that is set up
// and has passed its security check: the Host's value 1, its status and its
// session configuration (an int64 little-endian length and the
// "rsp_config_msg" document), then the viewer's answer, the Host's record
// with the viewer's settings from the connection. Free of threads: the
// screen thread runs it on its channel, and it runs as well on bytes in
// memory.
class TScreenOpening
{
public:
    struct TResult
    {
        // The session goes on: the answer went out.
        bool started = false;
        // The Host's status when it is an end state (1 or 2): recorded
        // whatever follows.
        qint32 hostStatus = 0;
        // The end state of a failure that ended the exchange (6 for a read
        // or write, 4 for a Host screen size beyond the bounds); 0 when none.
        qint32 failure = 0;
        // The Host's screen from its configuration.
        qint32 hostScreenWidth = 0;
        qint32 hostScreenHeight = 0;
    };

    // vpx: both sides decode VP8 (without it a connection set to VP8 is set
    // back to bitmaps, in the record itself). The connection is read and
    // written under its own lock.
    static TResult run(network::TIOHandlerQt& io, TConnection& connection, bool vpx, qint64 terminalSessionId);
};
