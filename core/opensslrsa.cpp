#include "opensslrsa.h"

#include <climits>
#include <memory>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

namespace {

struct BioFree
{
    void operator()(BIO* bio) const { BIO_free(bio); }
};

struct X509Free
{
    void operator()(X509* cert) const { X509_free(cert); }
};

// Certificates are never encrypted. Without this callback OpenSSL would ask
// for a pass phrase on the terminal when the text claims an encrypted block.
int noPassphrase(char*, int, int, void*)
{
    return -1;
}

// Drops the OpenSSL errors raised after it was made, so that a failure here
// leaves nothing on the thread's error queue for a later TLS call to find.
class ErrorMark
{
public:
    ErrorMark() { ERR_set_mark(); }
    ~ErrorMark() { ERR_pop_to_mark(); }
    ErrorMark(const ErrorMark&) = delete;
    ErrorMark& operator=(const ErrorMark&) = delete;
};

} // namespace

std::string TMyOpenSSLRSA::getCertificateFingerprint(const std::string& pem)
{
    if (pem.empty() || pem.size() > size_t(INT_MAX))
        return {};
    ErrorMark mark;
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.data(), int(pem.size())));
    if (!bio)
        return {};
    std::unique_ptr<X509, X509Free> cert(PEM_read_bio_X509(bio.get(), nullptr, &noPassphrase, nullptr));
    if (!cert)
        return {};
    return getCertificateFingerprint(cert.get());
}

std::string TMyOpenSSLRSA::getCertificateFingerprint(X509* certificate)
{
    if (!certificate)
        return {};
    const EVP_MD* sha1 = EVP_sha1();
    if (!sha1)
        return {};
    std::vector<uint8_t> digest(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    ErrorMark mark;
    if (X509_digest(certificate, sha1, digest.data(), &length) != 1)
        return {};
    digest.resize(length);
    return dataToHex(digest);
}

std::string TMyOpenSSLRSA::dataToHex(const std::vector<uint8_t>& data)
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(data.size() * 2);
    for (const uint8_t byte : data) {
        out.push_back(kDigits[byte >> 4]);
        out.push_back(kDigits[byte & 0x0F]);
    }
    return out;
}
