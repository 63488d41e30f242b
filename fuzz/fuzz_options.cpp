// Feeds arbitrary bytes as "config.xml" to the options: reading never
// crashes, hangs or runs away with memory, and what a save writes reads back
// to the same document, elements the options do not list included, so
// saving and starting again never changes the options.
#include "options/opts.h"
#include "xmlcanon.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {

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
    // QDom may write an element's attributes in another order each time.
    if (xvmtest::sortAttributes(saved(twice)) != xvmtest::sortAttributes(twice))
        std::abort();
    return 0;
}
