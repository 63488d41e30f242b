// A paste of any text into a terminal, with bracketed paste on or off.
// Input: one byte whose low bit turns bracketed paste on, then the pasted
// text as UTF-16 code units (two bytes each, little-endian; lone surrogates
// and every control included).
// Checks: the cleaned text holds no control character but tab, CR and LF,
// and cleaning it again changes nothing; what the surface sends for it holds
// no escape and no other control but tab and CR, except the two markers of
// a bracketed paste, one at each end.
#include "fuzzcheck.h"
#include "fuzzreader.h"
#include "terminal/terminalpaste.h"
#include "terminal/terminalsurface.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzReader in(data, size);
    const bool bracketed = in.take<uint8_t>() & 1;
    QString text;
    while (!in.atEnd())
        text.append(QChar(char16_t(in.take<uint16_t>())));

    const QString clean = TTerminalPaste::clean(text);
    for (const QChar c : clean)
        check(c.category() != QChar::Other_Control || c == u'\t' || c == u'\r' || c == u'\n');
    check(TTerminalPaste::clean(clean) == clean);

    TTerminalSurface surface(24, 80);
    if (bracketed)
        surface.dataFromHost("\x1b[?2004h");
    QByteArray sent;
    QObject::connect(&surface, &TTerminalSurface::outputReady, [&sent](const QByteArray& bytes) { sent += bytes; });
    surface.paste(clean);

    QByteArray body = sent;
    if (bracketed) {
        static const QByteArray start("\x1b[200~");
        static const QByteArray end("\x1b[201~");
        check(body.startsWith(start) && body.endsWith(end));
        body = body.mid(start.size(), body.size() - start.size() - end.size());
    }
    for (qsizetype i = 0; i < body.size(); ++i) {
        const auto byte = uint8_t(body.at(i));
        check(byte >= 0x20 || byte == '\t' || byte == '\r');
        check(byte != 0x7f);
        // C1 controls in UTF-8: C2 80 to C2 9F.
        if (byte == 0xc2 && i + 1 < body.size())
            check(uint8_t(body.at(i + 1)) >= 0xa0);
    }
    return 0;
}
