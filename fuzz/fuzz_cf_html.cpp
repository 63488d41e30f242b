// Arbitrary bytes as a received CF_HTML text, and as HTML to convert.
// Checks: fromCfHtml returns its input unchanged unless it begins with
// "Version:", and otherwise a part of the input before its first NUL byte;
// toCfHtml writes offsets that lie within its output, with the fragment
// between the markers, and reading its output back gives the document it
// wrote.
#include "fuzzcheck.h"
#include "clipboard/clipboardhtml.h"

#include <QByteArray>

namespace {

qint64 headerValue(const QByteArray& text, const char* name)
{
    const QByteArray key = QByteArray(name) + ':';
    const qsizetype at = text.indexOf(key);
    check(at >= 0);
    const qsizetype end = text.indexOf("\r\n", at);
    check(end > at);
    bool ok = false;
    const qint64 value = text.mid(at + key.size(), end - at - key.size()).toLongLong(&ok);
    check(ok);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));

    const QByteArray html = TClipboardHtml::fromCfHtml(input);
    if (!input.startsWith("Version:")) {
        check(html == input);
    } else {
        const qsizetype nul = input.indexOf('\0');
        const QByteArray text = nul >= 0 ? input.left(nul) : input;
        check(text.contains(html));
    }

    const QByteArray cf = TClipboardHtml::toCfHtml(input);
    check(cf.endsWith('\0'));
    const qint64 startHtml = headerValue(cf, "StartHTML");
    const qint64 endHtml = headerValue(cf, "EndHTML");
    const qint64 startFragment = headerValue(cf, "StartFragment");
    const qint64 endFragment = headerValue(cf, "EndFragment");
    check(startHtml == 105);
    check(endHtml == cf.size() - 1);
    check(startHtml <= startFragment && startFragment <= endFragment && endFragment <= endHtml);
    check(cf.mid(startFragment - 20, 20) == "<!--StartFragment-->");
    check(cf.mid(endFragment, 18) == "<!--EndFragment-->");
    if (!input.contains("<!--") && !input.contains('\0')) {
        const QByteArray lower = input.toLower();
        if (!lower.contains("body"))
            check(cf.mid(startFragment, endFragment - startFragment) == input);
        if (input.startsWith('<') || input.isEmpty())
            check(TClipboardHtml::fromCfHtml(cf) == cf.mid(startHtml, endHtml - startHtml));
    }
    return 0;
}
