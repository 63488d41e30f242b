#include "viewerauththread.h"

#include "addressbook/connection.h"
#include "buildsettings.h"
#include "core/encryption.h"
#include "core/globalconst.h"
#include "core/globalviewer.h"
#include "core/threadpause.h"
#include "core/uiseam.h"
#include "core/universallog.h"
#include "network/iohandler.h"
#include "network/tcpsocket.h"
#include "network/transportcontext.h"

#include <memory>

namespace {

// The product phrase of the opening phase. It is encrypted under key handle
// 0, which the encryption service refuses, so it never leaves the viewer in
// a usable form: the Host receives a single zero byte.
const QString& productPhrase()
{
    static const QString phrase = QString::fromUtf8(XVM_LOGON_PRODUCT_PHRASE);
    return phrase;
}

} // namespace

TViewerAuthThread::TViewerAuthThread(const QString& connectionId, TMyViewerAuthCredentials* credentials)
    : fConnectionId(connectionId),
      fAuth(std::make_unique<TMyViewerAuthQt>(connectionId, credentials && credentials->allow_interact)),
      fOpeningPauseMs(UiSeam::pauseMs(UiSeam::TPause::LogonOpening))
{
    if (credentials)
        fAuth->setAuthCredentials(*credentials);
}

TViewerAuthThread::~TViewerAuthThread()
{
    stop();
    wait();
}

void TViewerAuthThread::stop()
{
    fAuth->fStopRequested = true;
    if (GlobalViewer::ContextManager)
        GlobalViewer::ContextManager->stopThread(*this);
    else
        requestInterruption();
}

bool TViewerAuthThread::runOpeningPhase(network::TIOHandlerQt& io, TOpeningFacts& facts)
{
    int request = 0;
    if (!io.readInt32(request, true))
        return false;
    if (request == PhraseRequest) {
        QByteArray payload;
        if (!TMyEncryptionQt::encryptStrUtf16(0, productPhrase(), payload))
            payload = QByteArray(1, '\0');
        if (!io.writeInt32(int(payload.size()), true) || !io.writeData(payload))
            return false;
    }

    int echo = 0;
    if (!io.writeInt32(Echo, true) || !io.readInt32(echo, true) || echo != Echo)
        return false;

    int version = 0;
    int protocol = 0;
    int loggedOn = 0;
    if (!io.readInt32(version, true) || !io.readInt32(protocol, true) || !io.readInt32(loggedOn, true))
        return false;
    facts.hostVersion = version;
    facts.hostProtocol = protocol;
    facts.loggedOn = loggedOn;
    GlobalViewer::logLine(QStringLiteral("Auth: host version %1, protocol %2, logged on %3").arg(version).arg(protocol).arg(loggedOn),
                          TLogLevel::Information);

    int ignored = 0;
    return io.writeInt32(0, true) && io.readInt32(ignored, true) && io.writeInt32(GlobalConst::XmlDocVersion, true);
}

void TViewerAuthThread::run()
{
    // Cancelled while it waited for its turn: it ends without a channel.
    if (fAuth->fStopRequested || isInterruptionRequested()) {
        fAuth->fStatus = TMyViewerAuth::StatusInterrupted;
        return;
    }
    runLogon();
    if (fAuth->connectionRemoved())
        endForRemovedConnection();
}

void TViewerAuthThread::endForRemovedConnection()
{
    fResultLoggedOn = false;
    fAuth->failForRemovedConnection();
    TConnection* connection = fAuth->connectionHold().get();
    if (!connection)
        return;
    TMyXmlLocker lock(connection);
    if (connection->fSessionKeyHandle != 0)
        TMyEncryption::removeOpenSSLKey(connection->fSessionKeyHandle);
    connection->fSessionKeyHandle = 0;
    connection->fLoggedOn = false;
}

void TViewerAuthThread::runLogon()
{
    TTransportContextManager* manager = GlobalViewer::ContextManager;
    if (!manager)
        return;
    const TConnectionHold& connection = fAuth->connectionHold();
    if (!connection.isListed())
        return;
    // Released at the end of the logon, on this thread: a logged-on
    // connection starts its keep-alive count afresh, then the channel closes.
    const std::shared_ptr<TTransportContext> context(manager->createContext(), [this, manager](TTransportContext* ctx) {
        if (fResultLoggedOn && ctx->fConnection) {
            TMyXmlLocker lock(ctx->fConnection.get());
            ctx->fConnection->fMissedKeepAlives = 0;
        }
        manager->deleteContext(ctx);
    });
    if (fReadTimeoutMs > 0)
        context->setSocket(std::make_unique<network::TTCPSocket>(network::TTcpSocketBase::DefaultConnectTimeoutMs,
                                                                 fReadTimeoutMs, fReadTimeoutMs));

    context->fConnection = connection.duplicate();
    context->fMode = TTransportContext::ModeLogon;
    fAuth->fStatus = TMyViewerAuth::StatusConnecting;
    if (!TTransportContext::makeConnection(*context, true))
        return;

    fAuth->fStatus = TMyViewerAuth::StatusChannelOpen;
    network::TTCPSocket& socket = *context->fSocket;
    socket.fTlsRole = 1;
    TOpeningFacts facts;
    if (!runOpeningPhase(socket, facts))
        return;
    if (!ThreadPause::sleep(fOpeningPauseMs))
        return;
    if (facts.hostVersion < FirstTlsHostVersion)
        return;
    if (facts.loggedOn == 1) {
        // The Host still knows this viewer's session: it goes on under the
        // key the connection holds. Without one every later channel would be
        // refused, so that is no logon.
        quint32 key = 0;
        {
            TMyXmlLocker lock(connection.get());
            key = connection->fSessionKeyHandle;
        }
        if (key == 0) {
            fResultHostReached = true;
            GlobalViewer::logLine(QStringLiteral("Auth: the host still knows a session of this viewer whose key is "
                                                 "gone; it has to end that session first"),
                                  TLogLevel::Warning);
            fAuth->fStatus = TMyViewerAuth::StatusUnknownError;
            return;
        }
        fResultLoggedOn = true;
        return;
    }
    fResultHostReached = true;
    fAuth->process(socket);
    fResultLoggedOn = fAuth->fLoggedOn;
}
