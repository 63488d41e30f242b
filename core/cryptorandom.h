#pragma once

#include <cstddef>
#include <cstdint>

// Source of the random bytes that go into encrypted blobs: OpenSSL's
// RAND_bytes. A blob must never be written with a predictable IV, so callers
// check the result. Tests install a failing source through setSource.
class TCryptoRandom
{
public:
    using Source = bool (*)(uint8_t* buffer, size_t size);

    // True when `size` random bytes were written to `buffer`.
    static bool fill(uint8_t* buffer, size_t size);
    // Installs `source` (nullptr restores RAND_bytes); returns the previous one.
    static Source setSource(Source source);
};
