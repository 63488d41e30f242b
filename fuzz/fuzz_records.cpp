// Arbitrary bytes into unSerialize of the core records. The first byte picks
// the record; the rest is the document. Every record must read any input
// without crashing, and what it read must serialise again. The depth check
// of documents from outside, which decides most documents by a quick scan
// of the bytes, must agree with the XML reader's own count of the elements.
#include "core/message.h"
#include "core/version.h"
#include "core/xmlbase.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

class TFuzzItem : public TMyXmlBaseWithId
{
public:
    TFuzzItem() { XmlRootName = QStringLiteral("item"); }
    void serializeToNode(QDomElement& node) override
    {
        TMyXmlBaseWithId::serializeToNode(node);
        writeStringNodeValue(node, QStringLiteral("s"), s);
        writeBoolNodeValue(node, QStringLiteral("b"), b);
        writeInt32NodeValue(node, QStringLiteral("i"), i);
        writeUInt64NodeValue(node, QStringLiteral("u"), u);
        writeDataNodeValue(node, QStringLiteral("d"), d);
    }
    void unSerializeFromNode(QDomElement& node) override
    {
        TMyXmlBaseWithId::unSerializeFromNode(node);
        s = readStringNodeValue(node, QStringLiteral("s"), QString());
        b = readBoolNodeValue(node, QStringLiteral("b"), false);
        i = readInt32NodeValue(node, QStringLiteral("i"), 0);
        u = readUInt64NodeValue(node, QStringLiteral("u"), 0);
        d = readDataNodeValue(node, QStringLiteral("d"));
    }
    QString s;
    bool b = false;
    qint32 i = 0;
    quint64 u = 0;
    QByteArray d;
};

class TFuzzHolder : public TMyXmlBase
{
public:
    TFuzzHolder() { XmlRootName = QStringLiteral("holder"); }
    ~TFuzzHolder() override { qDeleteAll(items); }
    void serializeToNode(QDomElement& node) override
    {
        saveList(QStringLiteral("items"), items, node);
        inner.serializeToParentNode(node);
    }
    void unSerializeFromNode(QDomElement& node) override
    {
        qDeleteAll(items);
        items.clear();
        loadList(QStringLiteral("items"), items, node);
        inner.unSerializeFromParentNode(node);
    }
    QList<TFuzzItem*> items;
    TFuzzItem inner;
};

std::unique_ptr<TMyXmlBase> makeRecord(uint8_t kind)
{
    switch (kind % 7) {
    case 4:
        return std::make_unique<TVersion>();
    case 5:
        return std::make_unique<TMyOSInfo>();
    case 6:
        return std::make_unique<TSystemInformation>();
    case 0:
        return std::make_unique<TMyMessage>();
    case 1:
        return std::make_unique<TFuzzItem>();
    case 2:
        return std::make_unique<TFuzzHolder>();
    case 3: {
        auto r = std::make_unique<TFuzzHolder>();
        r->fCompressed = true;
        return r;
    }
    }
    return nullptr;
}

// The elements as the XML reader reports them, with nothing decided early.
bool readerNestsTooDeep(const QByteArray& bytes)
{
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > TMyXmlBase::maxDocumentDepth())
            return true;
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    auto record = makeRecord(data[0]);
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    if (TMyXmlBase::nestsTooDeep(input) != readerNestsTooDeep(input))
        std::abort();
    record->unSerialize(input);
    QByteArray again;
    record->serialize(again);
    // What a record writes, it must read back.
    auto copy = makeRecord(data[0]);
    copy->unSerialize(again);
    return 0;
}
