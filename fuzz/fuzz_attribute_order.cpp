// The attribute order of written documents. The bytes, read as a document
// the way an options file keeps the elements it does not know (any
// comments, CDATA sections, instructions, entities and attributes), are
// written by a record that sets attributes of its own as well: the text
// must say exactly what QDom's own text of the same tree says, attributes
// aside, whose sets must be equal. Fed straight to the reordering as text
// QDom never wrote, the bytes must keep their length and their characters.

#include "core/xmlbase.h"

#include <QByteArray>
#include <QDomDocument>
#include <QList>
#include <QPair>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Keeps the children of a document it was given, as an options file keeps
// what it does not know, after attributes and a field of its own.
class TKeeper : public TMyXmlBaseWithId
{
public:
    TKeeper() { XmlRootName = QStringLiteral("keeper"); }
    void serializeToNode(QDomElement& node) override
    {
        setSafeAttribute(node, QStringLiteral("zone"), QStringLiteral("z"));
        TMyXmlBaseWithId::serializeToNode(node);
        setSafeAttribute(node, QStringLiteral("alpha"), QStringLiteral("a"));
        writeStringNodeValue(node, QStringLiteral("name"), QStringLiteral("n"));
        QDomDocument doc = node.ownerDocument();
        for (QDomNode n = kept.documentElement().firstChild(); !n.isNull(); n = n.nextSibling())
            node.appendChild(doc.importNode(n, true));
        lastTree = doc.toByteArray(1);
    }
    void unSerializeFromNode(QDomElement&) override {}

    QDomDocument kept;
    QByteArray lastTree; // QDom's own text of the tree just written, no declaration
};

// A node and everything below it as text, each element's attributes in the
// order of their names.
void canon(const QDomNode& node, QString& out)
{
    out += QString::number(node.nodeType()) + QLatin1Char('|') + node.nodeName() + QLatin1Char('|') +
           node.nodeValue() + QLatin1Char('|');
    if (node.isElement()) {
        const QDomNamedNodeMap attrs = node.attributes();
        QList<QPair<QString, QString>> sorted;
        for (int i = 0; i < attrs.count(); ++i)
            sorted.append({attrs.item(i).nodeName(), attrs.item(i).nodeValue()});
        std::sort(sorted.begin(), sorted.end());
        for (const auto& [name, value] : sorted)
            out += name + QLatin1Char('=') + value + QLatin1Char(';');
    }
    out += QLatin1Char('(');
    for (QDomNode n = node.firstChild(); !n.isNull(); n = n.nextSibling())
        canon(n, out);
    out += QLatin1Char(')');
}

QString canonOf(const QByteArray& text)
{
    QDomDocument doc;
    if (!doc.setContent(text, false))
        return QStringLiteral("<unparsable>");
    QString out;
    canon(doc, out);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    // As text QDom never wrote.
    {
        QDomDocument doc;
        QDomElement element = doc.createElement(QStringLiteral("a"));
        TMyXmlBase::TAttributeOrder order;
        TMyXmlBase::setSafeAttribute(element, QStringLiteral("y"), QStringLiteral("1"));
        TMyXmlBase::setSafeAttribute(element, QStringLiteral("x"), QStringLiteral("2"));
        for (bool allNoted : {false, true}) {
            QByteArray text = bytes;
            order.apply(text, 0, allNoted);
            check(text.size() == bytes.size());
            QByteArray a = text;
            QByteArray b = bytes;
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            check(a == b);
        }
    }

    // As kept elements of a record.
    TKeeper keeper;
    if (!TMyXmlBase::parseDocument(bytes, keeper.kept) || keeper.kept.documentElement().isNull())
        return 0;
    keeper.fId = QStringLiteral("{k}");
    QByteArray written;
    check(keeper.serialize(written));
    // The declaration is written in front of the tree QDom writes.
    const QByteArray declaration = QByteArrayLiteral("<?xml version='1.0'?>\n");
    check(written.startsWith(declaration));
    const QByteArray tree = declaration + keeper.lastTree;
    check(written.size() == tree.size());
    check(canonOf(written) == canonOf(tree));
    check(written.contains("<keeper version=\"70910\" zone=\"z\" id=\"{k}\" alpha=\"a\""));
    return 0;
}
