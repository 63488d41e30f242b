#pragma once

// A certificate authority made at run time for the test web server, and the
// server certificates it signs. A test adds the authority's certificate to
// the TLS configuration of its own process; nothing is installed anywhere.

#include "peercrypto.h"

#include <QByteArray>

namespace xvmpeer {

struct TestCa
{
    QByteArray certPem;
    QByteArray keyPem;

    // EC P-256, SHA-256, valid from an hour ago for seven days. Empty members
    // on failure.
    static TestCa generate(const QByteArray& commonName = "xvm test CA");
    // A server certificate signed by this authority for 127.0.0.1, ::1 and
    // localhost. Empty members on failure.
    PeerCertificate issueServer(const QByteArray& commonName = "127.0.0.1") const;
};

} // namespace xvmpeer
