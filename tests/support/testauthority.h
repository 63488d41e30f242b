// Trusting a test peer's certificate authority in this test process only:
// the authority joins the default TLS configuration's trusted ones, the
// system's list stays as it is.
#pragma once

#include <QByteArray>
#include <QSslCertificate>
#include <QSslConfiguration>

namespace xvmtest {

inline void trustTestAuthority(const QByteArray& caPem)
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(QSslCertificate::fromData(caPem, QSsl::Pem));
    QSslConfiguration::setDefaultConfiguration(tls);
}

} // namespace xvmtest
