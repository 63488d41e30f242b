/*
 * Reads the Host's opening values and configuration in wire order, checks the screen size, then
 * overwrites some fields of that same record and sends it back as the answer. The result fills up
 * along the way, so what was recorded before a failure stays in it. The connection is locked only
 * while its settings are copied, not during channel reads or writes.
 */
#include "screenopening.h"

#include "screenchannel.h"
#include "screenlimits.h"
#include "screenprotocol.h"

#include "addressbook/connection.h"
#include "core/commonutils.h"
#include "core/universallog.h"
#include "network/iohandler.h"

#include <QByteArray>

using TP = TScreenProtocol;

TScreenOpening::TResult TScreenOpening::run(network::TIOHandlerQt& io, TConnection& connection, bool vpx,
                                            qint64 terminalSessionId)
{
    TResult result;
    const auto fail = [&result](qint32 state) {
        result.failure = state;
        return result;
    };
    int first = 0;
    if (!io.readInt32(first, true))
        return fail(TP::EndInputOutput);
    // Any other first value ends the exchange with started false and failure 0, so a caller cannot
    // rely on failure alone to see that it stopped.
    if (first != 1)
        return result;
    int status = 0;
    if (!io.readInt32(status, true))
        return fail(TP::EndInputOutput);
    // The status is recorded but does not stop the exchange: started can become true with
    // hostStatus 1 or 2.
    if (status == TP::EndHostStatus || status == TP::EndLogon)
        result.hostStatus = status;
    qint64 length = 0;
    if (!io.readInt64(length, false))
        return fail(TP::EndInputOutput);
    QByteArray document;
    // The length is bounded before readData gets it. A length of 0 skips the read and leaves the
    // document empty.
    if (length < 0 || length > TScreenChannelLimits::maxConfigBytes() ||
        (length > 0 && !io.readData(length, document)))
        return fail(TP::EndInputOutput);

    // A document that does not parse leaves every field 0: the sink is told
    // of a 0 x 0 screen and the Host still gets an answer.
    base::TXmlRspConfigMsg config;
    config.unSerialize(document);
    // The sink scales its picture to the Host's screen: a size beyond the
    // screen bounds ends the session as a bad frame before it is used.
    if (!TScreenLimits::isValidScreenSize(config.screen_width, config.screen_height)) {
        GlobalViewer::logLine(QStringLiteral("TRenderThread: the Host screen size %1 x %2 is out of bounds")
                                  .arg(config.screen_width)
                                  .arg(config.screen_height),
                              TLogLevel::Warning);
        return fail(TP::EndBadFrame);
    }
    // Narrowing loses nothing here: the check above keeps both sides within maxScreenSide(), an
    // int.
    result.hostScreenWidth = qint32(config.screen_width);
    result.hostScreenHeight = qint32(config.screen_height);
    {
        TMyXmlLocker locker(&connection);
        // Must come before codec_type is copied below, or the answer would still name codec 1.
        if (!vpx && connection.codec_type == 1)
            connection.codec_type = 0;
        config.pixel_format = quint8(TCommonUtils::pixelFormatToInt(connection.ColorDepth));
        config.fps = connection.fps;
        config.flags = connection.Flags;
        config.codec_type = quint32(connection.codec_type);
        config.codec_quality = connection.codec_quality;
    }
    // Fields not assigned here or above, such as the screen size and const_terminal_session_id, go
    // back as the Host sent them.
    config.cpu_usage = 1;
    config.use_caching = false;
    config.need_cursor_image = true;
    config.terminal_session_id = terminalSessionId;
    QByteArray answer;
    config.serialize(answer);
    if (!io.writeInt64(answer.size(), false) || !io.writeData(answer))
        return fail(TP::EndInputOutput);
    // Set only once both the length and the document were written.
    result.started = true;
    return result;
}
