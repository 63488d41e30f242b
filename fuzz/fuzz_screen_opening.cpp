// The screen channel's opening exchange from the Host's side, before the
// packet loop: the Host's first value, its status, and its session
// configuration with its length; then the viewer's answer. The first byte
// sets the viewer's side: bit 0 both sides decode VP8, bit 1 the connection
// asks for VP8, bits 2-4 its colour depth. The rest is what the Host sends.
// The session starts only with a Host screen within the bounds, and then
// the viewer's answer is one configuration document that echoes the Host's
// screen and carries the connection's settings; otherwise nothing goes out.

#include "fuzzcheck.h"
#include "quietmessages.h"

#include "addressbook/connection.h"
#include "screen/screenlimits.h"
#include "screen/screenopening.h"
#include "screen/screenprotocol.h"

#include "memoryiohandler.h"

#include <QDomDocument>
#include <QtEndian>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    quietQtMessages();
    if (size < 1)
        return 0;
    const bool vpx = data[0] & 1;
    TConnection connection;
    connection.codec_type = (data[0] & 2) ? 1 : 0;
    connection.ColorDepth = TVclPixelFormat((data[0] >> 2) & 7);
    network::TMemoryIOHandler io(QByteArray(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1)));

    const TScreenOpening::TResult result = TScreenOpening::run(io, connection, vpx, -1);
    check(result.hostStatus == 0 || result.hostStatus == TScreenProtocol::EndHostStatus ||
          result.hostStatus == TScreenProtocol::EndLogon);
    const QByteArray written = io.written();
    if (!result.started) {
        check(written.isEmpty());
        return 0;
    }
    check(result.failure == 0);
    check(TScreenLimits::isValidScreenSize(result.hostScreenWidth, result.hostScreenHeight));
    if (!vpx)
        check(connection.codec_type != 1);

    check(written.size() >= 8);
    const qint64 length = qFromLittleEndian<qint64>(written.constData());
    check(length == written.size() - 8);
    QDomDocument document;
    check(TMyXmlBase::parseDocument(written.mid(8), document));
    check(document.documentElement().tagName() == QLatin1String("rsp_config_msg"));
    base::TXmlRspConfigMsg answer;
    answer.unSerialize(written.mid(8));
    check(qint64(answer.screen_width) == result.hostScreenWidth);
    check(qint64(answer.screen_height) == result.hostScreenHeight);
    check(answer.cpu_usage == 1 && answer.need_cursor_image && !answer.use_caching);
    check(answer.terminal_session_id == -1);
    check(answer.codec_type == quint32(connection.codec_type));
    return 0;
}
