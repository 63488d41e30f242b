#pragma once

#include <QtGlobal>

// What a peer may announce to the message transports before the announced
// bytes are refused instead of being waited for and kept in memory. The
// defaults are the build settings named at each bound; tests lower the
// message and batch bounds to reach them with little traffic.
class TTransportLimits
{
public:
    // Largest block of the stream transport; Hosts keep to the same value
    // (XVM_MAX_TRANSPORT_BLOCK_BYTES).
    static qint64 maxBlockSize();
    // Largest message inside a stream-transport batch or a TLS batch
    // (XVM_MAX_TRANSPORT_MESSAGE_BYTES).
    static qint64 maxMessageSize();
    // Largest sum of the messages of one TLS batch turn
    // (XVM_MAX_TLS_BATCH_BYTES).
    static qint64 maxBatchSize();

    static void setMaxMessageSize(qint64 bytes);
    static void setMaxBatchSize(qint64 bytes);
    // Back to the build settings.
    static void reset();
};
