#include "addressbookfile.h"

#include "connection.h"
#include "group.h"

#include "core/globalconst.h"
#include "core/xmlfields.h"
#include "core/xmlscan.h"

#include <QBuffer>
#include <QDomDocument>
#include <QTextStream>
#include <QXmlStreamReader>

#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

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
// indentation of depth 2. One writer serves one thread.
class TItemWriter
{
public:
    explicit TItemWriter(const QString& tag) : fList(fScratch.createElement(tag)) {}

    template <typename T>
    bool append(T* item, QByteArray& out)
    {
        QDomElement element = fScratch.createElement(item->XmlRootName);
        fList.appendChild(element);
        {
            TMyXmlLocker locker(item);
            TMyXmlBase::TNewElementScope scope(element);
            item->serializeToNode(element);
        }
        fText.resize(0); // keeps its capacity for the next item
        {
            QTextStream stream(&fText);
            fList.save(stream, 1);
        }
        fList.removeChild(element);
        const qsizetype first = fText.indexOf(QLatin1Char('\n')) + 1;
        const qsizetype last = fText.lastIndexOf(QLatin1Char('\n'), fText.size() - 2) + 1;
        if (first <= 0 || last < first)
            return false;
        const qsizetype at = out.size();
        out.append(QStringView(fText).mid(first, last - first).toUtf8());
        // The item's elements are the records' own.
        fOrder.apply(out, at, true);
        fOrder.clear();
        return true;
    }

private:
    // Notes the item's attributes while the writer lives on its thread.
    TMyXmlBase::TAttributeOrder fOrder;
    QDomDocument fScratch;
    QDomElement fList;
    QString fText;
};

constexpr int kMaxThreads = 4;

// A long list is written in parts of WritePartItems items on up to
// kMaxThreads threads, a few parts per thread at a time, and the parts go
// out in order: the bytes are those of writing the items one after another,
// and only the text of the parts of one round is held at once.
std::atomic<qsizetype> gWritePartItems{TAddressBookFile::WritePartItems};
constexpr qsizetype kWritePartsPerThread = 4;

template <typename T>
bool writeList(QIODevice& out, const QString& tag, const QList<T*>& items)
{
    if (items.isEmpty())
        return writeAll(out, " <" + tag.toUtf8() + "/>\n");
    if (!writeAll(out, " <" + tag.toUtf8() + ">\n"))
        return false;
    const qsizetype partItems = gWritePartItems;
    const qsizetype partCount = (items.size() + partItems - 1) / partItems;
    const int threads = int(std::min<qsizetype>(std::min(QThread::idealThreadCount(), kMaxThreads), partCount));
    if (threads <= 1) {
        TItemWriter writer(tag);
        QByteArray text;
        for (T* item : items) {
            text.resize(0);
            if (!writer.append(item, text) || !writeAll(out, text))
                return false;
        }
    } else {
        const qsizetype perRound = threads * kWritePartsPerThread;
        std::vector<QByteArray> parts(static_cast<size_t>(perRound));
        for (qsizetype round = 0; round < partCount; round += perRound) {
            const qsizetype roundParts = std::min(perRound, partCount - round);
            std::atomic<qsizetype> next{0};
            std::atomic<bool> failed{false};
            const auto work = [&] {
                TItemWriter writer(tag);
                for (qsizetype i = next++; i < roundParts && !failed; i = next++) {
                    QByteArray& text = parts[size_t(i)];
                    text.resize(0);
                    const qsizetype from = (round + i) * partItems;
                    const qsizetype to = std::min(from + partItems, items.size());
                    for (qsizetype k = from; k < to; ++k) {
                        if (!writer.append(items[k], text)) {
                            failed = true;
                            break;
                        }
                    }
                }
            };
            std::vector<std::thread> helpers;
            for (int t = 1; t < std::min<qsizetype>(threads, roundParts); ++t)
                helpers.emplace_back(work);
            work();
            for (std::thread& t : helpers)
                t.join();
            if (failed)
                return false;
            for (qsizetype i = 0; i < roundParts; ++i) {
                if (!writeAll(out, parts[size_t(i)]))
                    return false;
            }
        }
    }
    return writeAll(out, " </" + tag.toUtf8() + ">\n");
}

// ---- reading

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

enum TList { NoList, Groups, Connections };

// The items one pass of the reader found.
struct TItems
{
    TOwnedList<TGroup> groups;
    TOwnedList<TConnection> connections;
    QString root;
};

// The items of one document against a bound shared by all its parts (a
// negative bound: none).
class TItemBudget
{
public:
    explicit TItemBudget(qsizetype maxItems) : fMax(maxItems) {}
    // Counts one more item; false once the document holds more than the bound.
    bool take() { return fMax < 0 || fTaken.fetch_add(1, std::memory_order_relaxed) < fMax; }

private:
    const qsizetype fMax;
    std::atomic<qsizetype> fTaken{0};
};

enum TPass { PassOk, PassFailed, PassHasDocumentType };

// Reads the items of the reader's document: those of the root's first
// "groups" and first "connections" element. A part of one list, wrapped in
// an element that stands in for the list, reads with `part` saying which
// list it belongs to. Depths count as in the whole document. An item past
// the budget fails the pass before it is read.
TPass readItems(QXmlStreamReader& reader, TList part, TItems& found, TItemBudget& budget)
{
    static const QString groupName = QStringLiteral("group");
    static const QString connectionName = QStringLiteral("connection");
    TXmlTree item;
    bool seenGroups = false;
    bool seenConnections = false;
    TList list = NoList;
    // A part's wrapper is the list, one below the root.
    int depth = part == NoList ? 0 : 1;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            return PassHasDocumentType;
        case QXmlStreamReader::StartElement: {
            if (++depth > TMyXmlBase::maxDocumentDepth())
                return PassFailed;
            const QStringView name = reader.qualifiedName();
            if (depth == 1) {
                found.root = name.toString();
            } else if (depth == 2) {
                if (part != NoList) {
                    list = part;
                } else if (name == TAddressBookFile::XmlTagGroups && !seenGroups) {
                    list = Groups;
                    seenGroups = true;
                } else if (name == TAddressBookFile::XmlTagConnections && !seenConnections) {
                    list = Connections;
                    seenConnections = true;
                }
            } else if (depth == 3 && list != NoList) {
                const bool isItem = list == Groups ? name == groupName : name == connectionName;
                if (!isItem)
                    break;
                if (!budget.take())
                    return PassFailed;
                if (!item.read(reader, depth))
                    return PassFailed;
                if (reader.hasError())
                    break;
                const TXmlFields fields(item);
                if (list == Groups) {
                    auto* g = new TGroup;
                    found.groups.items.append(g);
                    g->readFields(fields);
                } else {
                    auto* c = new TConnection;
                    found.connections.items.append(c);
                    c->readFields(fields);
                }
                // The item's end tag has been read and counted.
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (depth == 2)
                list = NoList;
            --depth;
            break;
        default:
            break;
        }
    }
    return reader.hasError() ? PassFailed : PassOk;
}

TPass readItems(const QByteArray& bytes, TList part, TItems& found, TItemBudget& budget)
{
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    return readItems(reader, part, found, budget);
}

// ---- reading a large book in parts

// A large book is read in parts on several threads: the content of its
// lists, cut before items into parts of about this size, each read as a
// document of its own inside an element standing in for its list, and the
// rest of the document, its lists emptied, read on its own. The document is
// well formed exactly when the rest and every wrapped part are, as every
// cut lies before the '<' of an element at the item level.
std::atomic<qsizetype> gPartBytes{TAddressBookFile::PartBytes};

struct TPart
{
    TList list;
    qsizetype begin;
    qsizetype end;
};

// Whether the bytes are UTF-8 as far as the XML reader goes: a declaration
// that names another encoding makes the parts, which have none, read
// differently from the whole.
bool readsAsUtf8(const QByteArray& bytes)
{
    QByteArrayView head(bytes);
    if (head.startsWith("\xEF\xBB\xBF"))
        head = head.sliced(3);
    if (!head.startsWith("<?xml"))
        return true;
    const qsizetype close = head.indexOf("?>");
    const QByteArrayView declaration = head.first(close < 0 ? head.size() : close);
    const qsizetype at = declaration.indexOf("encoding");
    if (at < 0)
        return true;
    QByteArrayView value = declaration.sliced(at + 8).trimmed();
    if (!value.startsWith('='))
        return false;
    value = value.sliced(1).trimmed();
    if (value.isEmpty() || (value.front() != '"' && value.front() != '\''))
        return false;
    const qsizetype valueEnd = value.indexOf(value.front(), 1);
    return valueEnd > 0 && value.sliced(1, valueEnd - 1).compare("utf-8", Qt::CaseInsensitive) == 0;
}

// The parts of the first "groups" and "connections" lists below the root
// and the document without their content. False when the document is read
// in one pass: a small one, one not in UTF-8, one with a document type
// declaration, or one whose tags do not balance (the reader then says why).
bool planParts(const QByteArray& bytes, QList<TPart>& parts, QByteArray& rest)
{
    const qsizetype partBytes = gPartBytes;
    if (bytes.size() < 2 * partBytes || !readsAsUtf8(bytes))
        return false;
    TXmlTagScan scan(bytes);
    int depth = 0;
    bool seenGroups = false;
    bool seenConnections = false;
    TList open = NoList;
    QList<TPart> found;
    const auto startList = [&](bool empty) {
        const QByteArrayView name = scan.name();
        TList list = NoList;
        if (name == "groups" && !seenGroups) {
            seenGroups = true;
            list = Groups;
        } else if (name == "connections" && !seenConnections) {
            seenConnections = true;
            list = Connections;
        }
        if (list != NoList && !empty) {
            open = list;
            found.append({list, scan.tagEnd(), -1});
        }
    };
    // An element at the item level: once the part is large enough, the next
    // one starts before it.
    const auto itemLevel = [&] {
        if (open != NoList && scan.tagStart() - found.last().begin >= partBytes) {
            found.last().end = scan.tagStart();
            found.append({open, scan.tagStart(), -1});
        }
    };
    for (;;) {
        const TXmlTagScan::TKind kind = scan.next();
        switch (kind) {
        case TXmlTagScan::StartTag:
        case TXmlTagScan::EmptyTag: {
            const int level = depth + 1; // an empty element opens nothing
            if (kind == TXmlTagScan::StartTag)
                ++depth;
            if (level == 2)
                startList(kind == TXmlTagScan::EmptyTag);
            else if (level == 3)
                itemLevel();
            break;
        }
        case TXmlTagScan::EndTag:
            if (depth == 2 && open != NoList) {
                found.last().end = scan.tagStart();
                open = NoList;
            }
            if (--depth < 0)
                return false;
            break;
        case TXmlTagScan::End: {
            if (depth != 0 || open != NoList || found.size() < 2)
                return false;
            parts = found;
            rest.clear();
            qsizetype from = 0;
            for (const TPart& part : std::as_const(found)) {
                rest.append(QByteArrayView(bytes).sliced(from, part.begin - from));
                from = part.end;
            }
            rest.append(QByteArrayView(bytes).sliced(from));
            return true;
        }
        case TXmlTagScan::Unsure:
            return false;
        }
    }
}

// Reads the parts on up to kMaxThreads threads and the rest on this
// one; the items come out in document order. False when the document is
// not well formed or nests too deep.
bool readInParts(const QByteArray& bytes, const QList<TPart>& parts, const QByteArray& rest, TItems& found,
                 TItemBudget& budget)
{
    std::vector<TItems> partItems(size_t(parts.size()));
    std::atomic<qsizetype> next{0};
    std::atomic<bool> failed{false};
    const auto work = [&] {
        for (qsizetype i = next++; i < parts.size() && !failed; i = next++) {
            const TPart& part = parts[i];
            QByteArray wrapped;
            wrapped.reserve(part.end - part.begin + 16);
            wrapped.append("<part>").append(QByteArrayView(bytes).sliced(part.begin, part.end - part.begin));
            wrapped.append("</part>");
            if (readItems(wrapped, part.list, partItems[size_t(i)], budget) != PassOk)
                failed = true;
        }
    };
    const int helpers = std::min<int>(std::min(QThread::idealThreadCount(), kMaxThreads), int(parts.size())) - 1;
    std::vector<std::thread> threads;
    for (int i = 0; i < helpers; ++i)
        threads.emplace_back(work);
    // The rest has no items: its lists are empty.
    if (readItems(rest, NoList, found, budget) != PassOk || !found.groups.items.isEmpty() ||
        !found.connections.items.isEmpty())
        failed = true;
    work();
    for (std::thread& t : threads)
        t.join();
    if (failed)
        return false;
    for (TItems& part : partItems) {
        found.groups.items.append(part.groups.items);
        part.groups.items.clear();
        found.connections.items.append(part.connections.items);
        part.connections.items.clear();
    }
    return true;
}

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

void TAddressBookFile::setPartBytes(qsizetype bytes)
{
    gPartBytes = std::max<qsizetype>(bytes, 1);
}

void TAddressBookFile::setWritePartItems(qsizetype items)
{
    gWritePartItems = std::max<qsizetype>(items, 1);
}

bool TAddressBookFile::read(const QByteArray& bytes, QList<TGroup*>& groups, QList<TConnection*>& connections,
                            QString* rootName, qsizetype maxItems)
{
    TItems found;
    TItemBudget budget(maxItems);
    QList<TPart> parts;
    QByteArray rest;
    if (planParts(bytes, parts, rest)) {
        if (!readInParts(bytes, parts, rest, found, budget))
            return false;
    } else {
        switch (readItems(bytes, NoList, found, budget)) {
        case PassHasDocumentType:
            return readWholeDocument(bytes, groups, connections, rootName, maxItems);
        case PassFailed:
            return false;
        case PassOk:
            break;
        }
    }
    groups.append(found.groups.items);
    found.groups.items.clear();
    connections.append(found.connections.items);
    found.connections.items.clear();
    if (rootName)
        *rootName = found.root;
    return true;
}
