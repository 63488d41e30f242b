// The logon dialogue driven by an arbitrary Host: the first byte chooses the
// mode and the connection's settings, the rest is read as the Host's turns
// of the TLS batch transport (turn code, length-prefixed messages) and fed
// to the dialogue through the in-memory channel, one turn per cycle. The
// dialogue must end, and whatever it did must leave the connection and the
// key store consistent.

#include "fuzzcheck.h"
#include "addressbook/connection.h"
#include "core/encryption.h"
#include "core/globalviewer.h"
#include "network/openssltransport.h"
#include "network/transportlimits.h"
#include "session/authchannel.h"
#include "session/viewerauthqt.h"

#include "memoryauthchannel.h"
#include "memoryiohandler.h"

#include <cstdlib>
#include <memory>

namespace {

const QByteArray kCertificate = "-----BEGIN CERTIFICATE-----\nMIIBfuzz\n-----END CERTIFICATE-----\n";
constexpr int kMaxTurns = 256;

// The one connection record, always listed; holds on it need no counting.
struct Setup : IConnectionOwner
{
    TConnection connection;
    bool signedIn = false;
    int phraseAnswers = 0;

    Setup()
    {
        TTransportLimits::setMaxMessageSize(256 * 1024);
        TTransportLimits::setMaxBatchSize(1024 * 1024);
        GlobalViewer::FindConnectionById = [this](const QString& id) {
            return id == connection.fRuntimeId ? TConnectionHold(*this, connection) : TConnectionHold();
        };
        GlobalViewer::GetLoggedOnServerInfo = [this] {
            GlobalViewer::TLoggedOnServerInfo info;
            info.loggedOn = signedIn;
            info.sid = QStringLiteral("fuzz-sid");
            return info;
        };
        GlobalViewer::TakeServerAuthPhrase = [this](int) -> QString {
            return phraseAnswers-- > 0 ? QString() : QStringLiteral("fuzz-phrase");
        };
    }

    void addConnectionHold(TConnection&) override {}
    void releaseConnectionHold(TConnection&) override {}
    bool isConnectionListed(TConnection&) override { return true; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Setup setup;
    if (size < 1)
        return 0;
    const uint8_t flags = data[0];
    const bool interactive = flags & 0x01;
    TConnection& connection = setup.connection;
    connection.certificate = (flags & 0x02) ? kCertificate : (flags & 0x04) ? QByteArray("other") : QByteArray();
    connection.priority_auth_kind = (flags >> 3) & 0x07;
    connection.SavePass = flags & 0x40;
    connection.fSessionKeyHandle = 0;
    connection.fHostVersion.reset();
    const QByteArray pinnedBefore = connection.certificate;
    setup.signedIn = flags & 0x80;
    setup.phraseAnswers = flags & 0x03;

    TMemoryAuthChannel channel;
    channel.setCertificate(kCertificate);
    network::TMemoryIOHandler io(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    for (int turn = 0; turn < kMaxTurns; ++turn) {
        QList<QByteArray> batch;
        const auto result = TOpenSSLMsgTransportThread::readTurn(io, [&batch](QByteArray& m) { batch.append(m); });
        if (result != TOpenSSLMsgTransportThread::TurnReadBatch && result != TOpenSSLMsgTransportThread::TurnReadNothing)
            break;
        channel.addBatch(batch);
    }

    TMyViewerAuthQt auth(connection.fRuntimeId, interactive);
    TMyViewerAuthCredentials credentials;
    credentials.password = QStringLiteral("fuzz-password");
    credentials.my_user_name = QStringLiteral("fuzz-user");
    credentials.my_user_password = QStringLiteral("fuzz-user-password");
    credentials.one_time_password = QStringLiteral("123456");
    credentials.allow_interact = interactive;
    auth.setAuthCredentials(credentials);
    auth.setCyclePauseMs(0);
    auth.setCustomPhraseTimeoutMs(0);
    auth.fStatus = TMyViewerAuth::StatusChannelOpen;
    // A window that accepts the certificate at once.
    if (interactive && (flags & 0x02))
        auth.acceptPeerCertificate();
    channel.setOnExhausted([&auth] { auth.fStopRequested = true; });
    auth.process(channel);

    check(channel.stopped());
    if (auth.fLoggedOn) {
        // Logged on only with a registered key and an accepted certificate.
        check(connection.fSessionKeyHandle != 0);
        check(auth.certificateAccepted());
        TMyEncryption::removeOpenSSLKey(connection.fSessionKeyHandle);
    } else {
        check(connection.fSessionKeyHandle == 0);
    }
    // A pinned certificate is never replaced here; an empty one is pinned
    // to the Host's only by a logon without a window.
    if (!pinnedBefore.isEmpty())
        check(connection.certificate == pinnedBefore);
    else
        check(connection.certificate.isEmpty() || (!interactive && connection.certificate == kCertificate));
    TMyMessage message;
    while (auth.readMsgUI(message))
        check(message.code != TMyViewerAuth::MsgSessionKey || message.data.isEmpty());
    return 0;
}
