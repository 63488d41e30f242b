#pragma once

#include <cstdint>
#include <string>
#include <vector>

typedef struct x509_st X509;

// Certificate helpers on top of OpenSSL.
class TMyOpenSSLRSA
{
public:
    // SHA-1 fingerprint of the first PEM certificate in `pem`, as dataToHex
    // text (40 characters); empty when the text holds no readable certificate.
    static std::string getCertificateFingerprint(const std::string& pem);
    // SHA-1 over the certificate's DER form; empty for a null certificate or
    // when the digest fails.
    static std::string getCertificateFingerprint(X509* certificate);
    // Two upper-case hex digits per byte, no separators.
    static std::string dataToHex(const std::vector<uint8_t>& data);
};
