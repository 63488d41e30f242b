#include "addressbookfile.h"

#include "connection.h"
#include "group.h"

#include "core/globalconst.h"

#include <QBuffer>
#include <QDomDocument>
#include <QTextStream>
#include <QXmlStreamReader>

#include <memory>
#include <utility>

const QString TAddressBookFile::XmlTagAddressBook = QStringLiteral("address_book");
const QString TAddressBookFile::XmlTagGroups = QStringLiteral("groups");
const QString TAddressBookFile::XmlTagConnections = QStringLiteral("connections");

namespace {

// ---- writing

bool writeAll(QIODevice& out, const QByteArray& bytes)
{
    return out.write(bytes) == bytes.size();
}

// One item as saveList writes it inside a whole document: the list element
// is written at depth 1 with the item as its only child, and the list's own
// first and last lines are cut off, which leaves the item's lines with the
// indentation of depth 2.
template <typename T>
bool writeList(QIODevice& out, const QString& tag, const QList<T*>& items)
{
    if (items.isEmpty())
        return writeAll(out, " <" + tag.toUtf8() + "/>\n");
    if (!writeAll(out, " <" + tag.toUtf8() + ">\n"))
        return false;
    QDomDocument scratch;
    QDomElement list = scratch.createElement(tag);
    QString text;
    for (T* item : items) {
        QDomElement element = scratch.createElement(item->XmlRootName);
        list.appendChild(element);
        {
            TMyXmlLocker locker(item);
            item->serializeToNode(element);
        }
        text.clear();
        {
            QTextStream stream(&text);
            list.save(stream, 1);
        }
        list.removeChild(element);
        const qsizetype first = text.indexOf(QLatin1Char('\n')) + 1;
        const qsizetype last = text.lastIndexOf(QLatin1Char('\n'), text.size() - 2) + 1;
        if (first <= 0 || last < first)
            return false;
        if (!writeAll(out, QStringView(text).mid(first, last - first).toUtf8()))
            return false;
    }
    return writeAll(out, " </" + tag.toUtf8() + ">\n");
}

// ---- reading

// Builds the element the reader stands on (a start tag), with everything up
// to its end tag, as QDom would hold it: text that is only white space (as
// QString::trimmed sees it, so also no-break spaces and the like) is
// dropped unless it is a CDATA section; comments and processing
// instructions are left out (they carry no field). `depth` is the element's depth in the
// document and follows the reader.
QDomElement buildElement(QXmlStreamReader& reader, QDomDocument& doc, int& depth, bool& tooDeep)
{
    auto startElement = [&doc, &reader]() {
        QDomElement e = doc.createElement(reader.qualifiedName().toString());
        const QXmlStreamAttributes attributes = reader.attributes();
        for (const QXmlStreamAttribute& a : attributes)
            e.setAttribute(a.qualifiedName().toString(), a.value().toString());
        return e;
    };
    QDomElement top = startElement();
    QList<QDomElement> open{top};
    while (!open.isEmpty() && !reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (++depth > TMyXmlBase::maxDocumentDepth()) {
                tooDeep = true;
                return {};
            }
            QDomElement e = startElement();
            open.last().appendChild(e);
            open.append(e);
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            open.removeLast();
            break;
        case QXmlStreamReader::Characters:
            if (reader.isCDATA())
                open.last().appendChild(doc.createCDATASection(reader.text().toString()));
            else if (!reader.isWhitespace() && !reader.text().trimmed().isEmpty())
                open.last().appendChild(doc.createTextNode(reader.text().toString()));
            break;
        default:
            break;
        }
    }
    return top;
}

// Documents with a document type declaration may define entities, which
// QDom keeps as nodes of their own; they are read as a whole tree so that
// their text comes out exactly as the records' own reading gives it.
bool readWholeDocument(const QByteArray& bytes, QList<TGroup*>& groups, QList<TConnection*>& connections,
                       QString* rootName, qsizetype maxItems)
{
    QDomDocument doc;
    if (!TMyXmlBase::parseDocument(bytes, doc))
        return false;
    QDomElement root = doc.documentElement();
    if (maxItems >= 0) {
        qsizetype items = 0;
        for (const auto& [list, item] : {std::pair{TAddressBookFile::XmlTagGroups, QStringLiteral("group")},
                                         std::pair{TAddressBookFile::XmlTagConnections, QStringLiteral("connection")}}) {
            for (QDomElement e = root.firstChildElement(list).firstChildElement(item); !e.isNull();
                 e = e.nextSiblingElement(item))
                ++items;
        }
        if (items > maxItems)
            return false;
    }
    if (rootName)
        *rootName = root.tagName();
    TMyXmlBase::loadList(TAddressBookFile::XmlTagGroups, groups, root);
    TMyXmlBase::loadList(TAddressBookFile::XmlTagConnections, connections, root);
    return true;
}

template <typename T>
struct TOwnedList
{
    QList<T*> items;
    ~TOwnedList() { qDeleteAll(items); }
};

} // namespace

bool TAddressBookFile::write(QIODevice& out, const QList<TGroup*>& groups, const QList<TConnection*>& connections)
{
    const QByteArray head = "<?xml version='1.0'?>\n<" + XmlTagAddressBook.toUtf8() + " version=\"" +
                            QByteArray::number(GlobalConst::XmlDocVersion) + "\">\n";
    return writeAll(out, head) && writeList(out, XmlTagGroups, groups) &&
           writeList(out, XmlTagConnections, connections) && writeAll(out, "</" + XmlTagAddressBook.toUtf8() + ">\n");
}

QByteArray TAddressBookFile::toBytes(const QList<TGroup*>& groups, const QList<TConnection*>& connections)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    write(buffer, groups, connections);
    return bytes;
}

bool TAddressBookFile::read(const QByteArray& bytes, QList<TGroup*>& groups, QList<TConnection*>& connections,
                            QString* rootName, qsizetype maxItems)
{
    enum TList { None, Groups, Connections };
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    TOwnedList<TGroup> newGroups;
    TOwnedList<TConnection> newConnections;
    QDomDocument scratch;
    const QString groupName = QStringLiteral("group");
    const QString connectionName = QStringLiteral("connection");
    QString root;
    bool seenGroups = false;
    bool seenConnections = false;
    TList list = None;
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            return readWholeDocument(bytes, groups, connections, rootName, maxItems);
        case QXmlStreamReader::StartElement: {
            if (++depth > TMyXmlBase::maxDocumentDepth())
                return false;
            const QStringView name = reader.qualifiedName();
            if (depth == 1) {
                root = name.toString();
            } else if (depth == 2) {
                if (name == XmlTagGroups && !seenGroups) {
                    list = Groups;
                    seenGroups = true;
                } else if (name == XmlTagConnections && !seenConnections) {
                    list = Connections;
                    seenConnections = true;
                }
            } else if (depth == 3 && list != None) {
                const bool isItem = list == Groups ? name == groupName : name == connectionName;
                if (!isItem)
                    break;
                if (maxItems >= 0 && newGroups.items.size() + newConnections.items.size() >= maxItems)
                    return false;
                bool tooDeep = false;
                QDomElement element = buildElement(reader, scratch, depth, tooDeep);
                if (tooDeep)
                    return false;
                if (reader.hasError())
                    break;
                if (list == Groups) {
                    auto* g = new TGroup;
                    newGroups.items.append(g);
                    g->unSerializeFromNode(element);
                } else {
                    auto* c = new TConnection;
                    newConnections.items.append(c);
                    c->unSerializeFromNode(element);
                }
                // buildElement has read the item's end tag and counted it.
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (depth == 2)
                list = None;
            --depth;
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        return false;
    groups.append(newGroups.items);
    newGroups.items.clear();
    connections.append(newConnections.items);
    newConnections.items.clear();
    if (rootName)
        *rootName = root;
    return true;
}
