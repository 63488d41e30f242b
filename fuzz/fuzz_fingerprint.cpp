// Arbitrary text to TMyOpenSSLRSA::getCertificateFingerprint: the result is
// empty or 40 upper-case hex digits.
#include "core/opensslrsa.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string fingerprint = TMyOpenSSLRSA::getCertificateFingerprint(text);
    if (fingerprint.empty())
        return 0;
    if (fingerprint.size() != 40)
        std::abort();
    for (const char c : fingerprint) {
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            std::abort();
    }
    return 0;
}
