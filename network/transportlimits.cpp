/*
 * Keeps process-wide size bounds: the block bound is a fixed build setting, the message and batch
 * bounds are adjustable while threads read them.
 */
#include "transportlimits.h"

#include "buildsettings.h"

#include <atomic>

namespace {
// Relaxed order is enough because each bound stands alone; during reset() a reader may see one new
// and one old value.
std::atomic<qint64> gMaxMessage{XVM_MAX_TRANSPORT_MESSAGE_BYTES};
std::atomic<qint64> gMaxBatch{XVM_MAX_TLS_BATCH_BYTES};
} // namespace

qint64 TTransportLimits::maxBlockSize()
{
    return XVM_MAX_TRANSPORT_BLOCK_BYTES;
}

qint64 TTransportLimits::maxMessageSize()
{
    return gMaxMessage.load(std::memory_order_relaxed);
}

qint64 TTransportLimits::maxBatchSize()
{
    return gMaxBatch.load(std::memory_order_relaxed);
}

void TTransportLimits::setMaxMessageSize(qint64 bytes)
{
    gMaxMessage.store(bytes, std::memory_order_relaxed);
}

void TTransportLimits::setMaxBatchSize(qint64 bytes)
{
    gMaxBatch.store(bytes, std::memory_order_relaxed);
}

void TTransportLimits::reset()
{
    setMaxMessageSize(XVM_MAX_TRANSPORT_MESSAGE_BYTES);
    setMaxBatchSize(XVM_MAX_TLS_BATCH_BYTES);
}
