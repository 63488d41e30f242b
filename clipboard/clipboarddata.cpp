#include "clipboarddata.h"

namespace {
const QString kItemsTag = QStringLiteral("clipboard_data_items");
const QString kFormatTag = QStringLiteral("format");
const QString kDataTag = QStringLiteral("data");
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
