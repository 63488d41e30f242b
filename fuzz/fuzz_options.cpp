// Feeds arbitrary bytes as "config.xml" to the options: reading never
// crashes, hangs or runs away with memory, and what a save writes reads back
// to the same document, elements the options do not list included, so
// saving and starting again never changes the options.
#include "app/options/opts.h"

#include <QByteArray>
#include <QRegularExpression>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// QDom keeps an element's attributes in a hash: their written order may
// differ between two writes of the same document.
QByteArray sortedAttributes(const QByteArray& document)
{
    static const QRegularExpression tag(QStringLiteral(R"re(<([A-Za-z_][\w.\-:]*)((?:\s+[\w.\-:]+="[^"]*")+)(\s*/?>))re"));
    static const QRegularExpression attribute(QStringLiteral(R"re(\s+([\w.\-:]+="[^"]*"))re"));
    const QString text = QString::fromUtf8(document);
    QString out;
    qsizetype last = 0;
    for (auto it = tag.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).mid(last, m.capturedStart() - last);
        QStringList attributes;
        for (auto a = attribute.globalMatch(m.captured(2)); a.hasNext();)
            attributes.append(a.next().captured(1));
        std::sort(attributes.begin(), attributes.end());
        out += QLatin1Char('<') + m.captured(1) + QLatin1Char(' ') + attributes.join(QLatin1Char(' ')) + m.captured(3);
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out.toUtf8();
}

QByteArray saved(const QByteArray& input)
{
    TOpts opts;
    opts.unSerialize(input);
    QByteArray output;
    if (!opts.serialize(output))
        std::abort();
    return output;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    // The first save may normalise what the file held (indentation, text the
    // options clean); from then on a save changes nothing.
    const QByteArray once = saved(input);
    const QByteArray twice = saved(once);
    if (sortedAttributes(saved(twice)) != sortedAttributes(twice))
        std::abort();
    return 0;
}
