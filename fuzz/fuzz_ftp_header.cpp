// Arbitrary bytes as a file-header document from a Host. The reader must
// take any input without crashing or recursing, read a document the same way
// whether it comes as bytes or as an element of a parsed document, and what
// it read must come back unchanged through its own document form.
#include "filetransfer/ftplimits.h"
#include "filetransfer/ftprecords.h"

#include "fuzzcheck.h"

#include <QDomDocument>

#include <cstdint>

namespace {

bool sameNode(const TMyFtpFileHeader& a, const TMyFtpFileHeader& b)
{
    return a.id == b.id && a.p_id == b.p_id && a.fn == b.fn && a.i_k == b.i_k && a.s == b.s && a.e == b.e &&
           a.dt_w == b.dt_w && a.dt_c == b.dt_c && a.dr_k == b.dr_k && a.src_pl == b.src_pl && a.win_v == b.win_v &&
           a.win_a == b.win_a && a.px_v == b.px_v && a.px_m == b.px_m && a.px_u == b.px_u && a.px_g == b.px_g &&
           a.px_un == b.px_un && a.px_gn == b.px_gn && a.desc == b.desc && a.icn_idx == b.icn_idx &&
           a.ovwr == b.ovwr && a.s_f == b.s_f && a.items.size() == b.items.size();
}

bool sameTree(TMyFtpFileHeader& a, TMyFtpFileHeader& b)
{
    if (!sameNode(a, b))
        return false;
    const QList<TMyFtpFileHeader*> x = a.getAllItems();
    const QList<TMyFtpFileHeader*> y = b.getAllItems();
    if (x.size() != y.size())
        return false;
    for (qsizetype i = 0; i < x.size(); ++i) {
        if (!sameNode(*x[i], *y[i]))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool limited = [] {
        TFtpLimits::setMaxItems(2000);
        return true;
    }();
    (void)limited;
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));

    TMyFtpFileHeader fromBytes;
    fromBytes.unSerialize(input);

    // The same document as an element that QDom parsed. Documents with a
    // type declaration are left out: QDom and the XML reader treat entities
    // declared there differently, and a Host never sends one.
    QDomDocument doc;
    if (!input.contains("<!DOCTYPE") && TMyXmlBase::parseDocument(input, doc)) {
        TMyFtpFileHeader fromDom;
        QDomElement root = doc.documentElement();
        fromDom.unSerializeFromNode(root);
        if (fromDom.getAllItems().size() + 1 < TFtpLimits::maxItems())
            check(sameTree(fromBytes, fromDom));
    }

    // Written and read twice: the second reading equals the first.
    QByteArray once;
    check(fromBytes.serialize(once));
    TMyFtpFileHeader first;
    first.unSerialize(once);
    QByteArray twice;
    check(first.serialize(twice));
    TMyFtpFileHeader second;
    second.unSerialize(twice);
    check(sameTree(first, second));
    return 0;
}
