#include "clipboarddata.h"

#include "core/xmlscan.h"

#include <algorithm>
#include <utility>

namespace {
const QString kItemsTag = QStringLiteral("clipboard_data_items");
const QString kFormatTag = QStringLiteral("format");
const QString kDataTag = QStringLiteral("data");

using TRange = std::pair<qsizetype, qsizetype>;

// Text the XML reader hands over exactly as it stands, and that Base64
// reads the same from the bytes as from the reader's text: the Base64
// alphabet and the blanks (a carriage return the reader would change).
bool isPlainBase64(QByteArrayView text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' ||
               c == '=' || c == ' ' || c == '\t' || c == '\n';
    });
}

// Where the text of each item's "data" element lies, in the order the
// record reads its items (the items of the first "clipboard_data_items" of
// the document element, the first "data" of each; an empty range for an
// item without one), when every such element holds nothing but Base64
// text. False where the scan cannot be sure of the document; the reader
// then decides alone.
bool findItemData(const QByteArray& document, QList<TRange>& ranges)
{
    TXmlTagScan scan(document);
    enum { Before, Inside, After } list = Before;
    bool inItem = false;
    bool itemHasData = false;
    int depth = 0; // elements open before the tag
    for (;;) {
        const TXmlTagScan::TKind kind = scan.next();
        switch (kind) {
        case TXmlTagScan::StartTag:
        case TXmlTagScan::EmptyTag: {
            const bool empty = kind == TXmlTagScan::EmptyTag;
            if (depth == 1 && list == Before && scan.name() == "clipboard_data_items") {
                list = empty ? After : Inside;
            } else if (depth == 2 && list == Inside && scan.name() == "clipboard_data_item") {
                ranges.append({0, 0});
                inItem = !empty;
                itemHasData = false;
            } else if (depth == 3 && inItem && !itemHasData && scan.name() == "data") {
                itemHasData = true;
                if (empty)
                    break;
                const qsizetype start = scan.tagEnd();
                if (scan.next() != TXmlTagScan::EndTag || scan.name() != "data")
                    return false;
                const qsizetype end = scan.tagStart();
                if (!isPlainBase64(QByteArrayView(document).sliced(start, end - start)))
                    return false;
                ranges.last() = {start, end};
                break; // the element is closed again
            }
            if (!empty)
                ++depth;
            break;
        }
        case TXmlTagScan::EndTag:
            if (--depth == 2)
                inItem = false;
            else if (depth == 1 && list == Inside)
                list = After;
            else if (depth <= 0)
                return depth == 0;
            break;
        case TXmlTagScan::End:
        case TXmlTagScan::Unsure:
            return false;
        }
    }
}

} // namespace

const QString TRspClipboardFormats::Text = QStringLiteral("text");
const QString TRspClipboardFormats::Html = QStringLiteral("html");
const QString TRspClipboardFormats::Bitmap = QStringLiteral("bitmap");
const QString TRspClipboardFormats::Rtf = QStringLiteral("rtf");
const QString TRspClipboardFormats::Exel = QStringLiteral("exel");

TClipboardDataItemXml::TClipboardDataItemXml()
{
    XmlRootName = QStringLiteral("clipboard_data_item");
}

void TClipboardDataItemXml::serializeToNode(QDomElement& node)
{
    writeStringNodeValue(node, kFormatTag, format);
    writeDataNodeValue(node, kDataTag, data);
}

void TClipboardDataItemXml::unSerializeFromNode(QDomElement& node)
{
    format = readStringNodeValue(node, kFormatTag, QString());
    data = readDataNodeValue(node, kDataTag);
}

TClipboardDataXml::TClipboardDataXml()
{
    XmlRootName = QStringLiteral("clipboard_data");
}

TClipboardDataXml::~TClipboardDataXml()
{
    clearDataItems();
}

bool TClipboardDataXml::addItem(TClipboardDataItemXml* item)
{
    TMyXmlLocker locker(this);
    if (!item || fItems.contains(item))
        return false;
    fItems.append(item);
    return true;
}

void TClipboardDataXml::clearDataItems()
{
    TMyXmlLocker locker(this);
    qDeleteAll(fItems);
    fItems.clear();
}

bool TClipboardDataXml::isEmpty() const
{
    TMyXmlLocker locker(this);
    return fItems.isEmpty();
}

bool TClipboardDataXml::unSerialize(const QByteArray& input)
{
    QList<TRange> ranges;
    if (fCompressed || !findItemData(input, ranges))
        return TMyXmlBase::unSerialize(input);
    // The document without the data's text reads as the whole would, the
    // data aside (cutting Base64 text changes neither its elements nor
    // whether it is well formed).
    QByteArray rest;
    qsizetype cut = 0;
    for (const TRange& range : std::as_const(ranges))
        cut += range.second - range.first;
    rest.reserve(input.size() - cut);
    qsizetype at = 0;
    for (const TRange& range : std::as_const(ranges)) {
        if (range.first == range.second)
            continue;
        rest.append(input.constData() + at, range.first - at);
        at = range.second;
    }
    rest.append(input.constData() + at, input.size() - at);
    if (!readFields(rest))
        return true;
    TMyXmlLocker locker(this);
    if (fItems.size() != ranges.size())
        return TMyXmlBase::unSerialize(input);
    for (qsizetype i = 0; i < ranges.size(); ++i) {
        const TRange& range = ranges.at(i);
        if (range.first != range.second)
            fItems.at(i)->data =
                QByteArray::fromBase64(QByteArray::fromRawData(input.constData() + range.first, range.second - range.first));
    }
    return true;
}

void TClipboardDataXml::serializeToNode(QDomElement& node)
{
    TMyXmlLocker locker(this);
    saveList(kItemsTag, fItems, node);
}

void TClipboardDataXml::unSerializeFromNode(QDomElement& node)
{
    TMyXmlLocker locker(this);
    clearDataItems();
    loadList(kItemsTag, fItems, node);
}
