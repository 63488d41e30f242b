/*
 * Makes a self-signed certificate authority and server certificates signed by it, using OpenSSL,
 * and hands both out as PEM text. TestCa keeps only that text, so issueServer parses the
 * authority's certificate and key again on each call. Both paths share newCertificate for the
 * basic fields, then set the issuer, add the extensions and sign last, because the signature
 * covers everything before it. OpenSSL objects are held by owning pointers, so an early return
 * frees them and gives back empty members.
 */
#include "webcerts.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace xvmpeer {

namespace {

struct KeyFree
{
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertFree
{
    void operator()(X509* x) const { X509_free(x); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

// The text a PEM writer puts into a memory BIO; empty when it fails.
template <typename Write>
QByteArray pemText(Write write)
{
    QByteArray out;
    if (BIO* bio = BIO_new(BIO_s_mem())) {
        if (write(bio) == 1) {
            char* data = nullptr;
            const long len = BIO_get_mem_data(bio, &data);
            // The data still belongs to the BIO, so it is copied before the BIO is freed.
            out = QByteArray(data, qsizetype(len));
        }
        BIO_free(bio);
    }
    return out;
}

QByteArray toPem(X509* cert)
{
    return pemText([cert](BIO* bio) { return PEM_write_bio_X509(bio, cert); });
}

QByteArray toPem(EVP_PKEY* key)
{
    // With no cipher and no password given, the key is written unencrypted, so keyFromPem can read
    // it without a prompt.
    return pemText([key](BIO* bio) {
        return PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    });
}

Cert certFromPem(const QByteArray& pem)
{
    Cert cert;
    if (BIO* bio = BIO_new_mem_buf(pem.constData(), int(pem.size()))) {
        cert.reset(PEM_read_bio_X509(bio, nullptr, nullptr, nullptr));
        BIO_free(bio);
    }
    return cert;
}

Key keyFromPem(const QByteArray& pem)
{
    Key key;
    if (BIO* bio = BIO_new_mem_buf(pem.constData(), int(pem.size()))) {
        key.reset(PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr));
        BIO_free(bio);
    }
    return key;
}

// Builds one extension from OpenSSL's text notation and appends it. The context names the issuer
// and the subject certificate, because values such as "hash" and "keyid:always" are computed from
// them; the subject's public key must therefore already be set.
bool addExtension(X509* cert, X509* issuer, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext)
        return false;
    const bool ok = X509_add_ext(cert, ext, -1) == 1;
    // X509_add_ext stores a copy, so this one is freed whether or not the call succeeded.
    X509_EXTENSION_free(ext);
    return ok;
}

// A certificate with a random serial, the validity and the subject set.
Cert newCertificate(EVP_PKEY* key, const QByteArray& commonName)
{
    Cert cert(X509_new());
    if (!cert)
        return cert;
    // Versions count from zero, so 2 means X.509 version 3, which extensions require.
    X509_set_version(cert.get(), 2);
    unsigned char serial[8];
    RAND_bytes(serial, sizeof serial);
    // Clearing the top bit keeps the encoded serial within eight bytes: a first byte of 0xff
    // becomes 0x7f, where 0xff would need a zero byte in front to stay positive.
    serial[0] &= 0x7f;
    if (BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr)) {
        BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get()));
        BN_free(bn);
    }
    // Starting an hour in the past tolerates a client whose clock runs somewhat behind.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7L * 24 * 3600);
    // The certificate takes its own reference to the key; the caller still owns the one it passed.
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(commonName.constData()),
                               int(commonName.size()), -1, 0);
    return cert;
}

} // namespace

TestCa TestCa::generate(const QByteArray& commonName)
{
    TestCa out;
    Key key(EVP_EC_gen("P-256"));
    if (!key)
        return out;
    Cert cert = newCertificate(key.get(), commonName);
    if (!cert)
        return out;
    // Issuer and subject are the same name, and the certificate acts as its own issuer below: that
    // makes it a self-signed root.
    X509_set_issuer_name(cert.get(), X509_get_subject_name(cert.get()));
    const bool ok = addExtension(cert.get(), cert.get(), NID_basic_constraints, "critical,CA:TRUE") &&
                    addExtension(cert.get(), cert.get(), NID_key_usage, "critical,keyCertSign,cRLSign") &&
                    addExtension(cert.get(), cert.get(), NID_subject_key_identifier, "hash") &&
                    X509_sign(cert.get(), key.get(), EVP_sha256()) > 0;
    if (!ok)
        return out;
    out.certPem = toPem(cert.get());
    out.keyPem = toPem(key.get());
    return out;
}

PeerCertificate TestCa::issueServer(const QByteArray& commonName) const
{
    PeerCertificate out;
    Cert ca = certFromPem(certPem);
    Key caKey = keyFromPem(keyPem);
    Key key(EVP_EC_gen("P-256"));
    // An authority whose generation failed has empty PEM text, which parses to null and ends here,
    // so the failure carries on to the caller as empty members.
    if (!ca || !caKey || !key)
        return out;
    Cert cert = newCertificate(key.get(), commonName);
    if (!cert)
        return out;
    X509_set_issuer_name(cert.get(), X509_get_subject_name(ca.get()));
    // The authority key identifier is copied from the authority's subject key identifier, which
    // generate adds. Clients compare the host with the alternative names, and those are fixed
    // here: another commonName changes only the subject. The signature uses the authority's key,
    // while the key handed out below is the server's own.
    const bool ok =
        addExtension(cert.get(), ca.get(), NID_basic_constraints, "critical,CA:FALSE") &&
        addExtension(cert.get(), ca.get(), NID_key_usage, "critical,digitalSignature,keyEncipherment") &&
        addExtension(cert.get(), ca.get(), NID_ext_key_usage, "serverAuth") &&
        addExtension(cert.get(), ca.get(), NID_subject_alt_name, "IP:127.0.0.1,IP:::1,DNS:localhost") &&
        addExtension(cert.get(), ca.get(), NID_authority_key_identifier, "keyid:always") &&
        X509_sign(cert.get(), caKey.get(), EVP_sha256()) > 0;
    if (!ok)
        return out;
    out.certPem = toPem(cert.get());
    out.keyPem = toPem(key.get());
    return out;
}

} // namespace xvmpeer
