/*
 * Draws random bytes through an atomic function pointer, which setSource can swap while other
 * threads call fill.
 */
#include "cryptorandom.h"

#include <atomic>
#include <climits>

#include <openssl/rand.h>

namespace {

bool opensslRandomBytes(uint8_t* buffer, size_t size)
{
    // RAND_bytes takes an int count, so larger sizes fail here.
    if (size > size_t(INT_MAX))
        return false;
    return RAND_bytes(buffer, int(size)) == 1;
}

std::atomic<TCryptoRandom::Source> gSource{&opensslRandomBytes};

} // namespace

bool TCryptoRandom::fill(uint8_t* buffer, size_t size)
{
    return gSource.load()(buffer, size);
}

TCryptoRandom::Source TCryptoRandom::setSource(Source source)
{
    return gSource.exchange(source ? source : &opensslRandomBytes);
}
