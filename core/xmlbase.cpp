/*
 * Turns records into XML text and back, with optional gzip packing, a Base64 form and nesting of
 * one record inside another. A derived record supplies serializeToNode and unSerializeFromNode;
 * the base builds or parses the document, holds the record's lock around those two calls and
 * offers typed readers and writers for child elements. Two per-thread stacks assist while a record
 * is being written: TNewElementScope makes the lookup of child names quick, and TAttributeOrder
 * remembers in which order attributes were set, so that the finished text can be put into that
 * order. Both must exist before the record writes its fields and must end in reverse order of
 * creation. On the way in, nesting depth is checked before QDom builds a tree.
 */
#include "xmlbase.h"

#include "compression.h"
#include "globalconst.h"
#include "hashutils.h"
#include "xmlscan.h"

#include "buildsettings.h"

#include <QDebug>
#include <QDomDocument>
#include <QSet>
#include <QUuid>
#include <QXmlStreamReader>

#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <typeinfo>

void MyBaseClass::dummy()
{
    qDebug("MyBaseClass::dummy");
}

// The mutex is recursive because serialize and readFields hold it while they call the record's own
// virtual methods, which may lock the same record again on that thread.
TMyXmlBase::TMyXmlBase() : fMutex(std::make_unique<QRecursiveMutex>()) {}

TMyXmlBase::~TMyXmlBase() = default;

void TMyXmlBase::lock() const
{
    if (fMutex)
        fMutex->lock();
}

void TMyXmlBase::unlock() const
{
    if (fMutex)
        fMutex->unlock();
}

// Runs the record's own reader on a null element. Child and attribute lookups on it find nothing,
// so the typed readers hand back the defaults passed to them.
void TMyXmlBase::resetDefault()
{
    TMyXmlLocker locker(this);
    QDomElement none;
    unSerializeFromNode(none);
}

// Goes through other's byte form. If other cannot be serialized, this record stays as it was. The
// bytes are written under other's fCompressed and read under this record's, so the two flags must
// agree. The base serialize releases other's lock before unSerialize takes this one, so the two
// locks are not held together and no lock order between records is needed.
void TMyXmlBase::assign(TMyXmlBase& other)
{
    if (&other == this || typeid(other) != typeid(*this))
        return;
    QByteArray bytes;
    if (other.serialize(bytes))
        unSerialize(bytes);
}

namespace {

// Whether a document with this root element parses; a record's root name is
// one of a few constants, so each is tried once per thread.
bool isRootName(const QString& name)
{
    thread_local QSet<QString> known;
    if (known.contains(name))
        return true;
    QDomDocument probe;
    // An empty name gives the text "</>", which does not parse, so a record without a root name is
    // refused here.
    if (!probe.setContent(QStringLiteral("<") + name + QStringLiteral("/>"), false))
        return false;
    // Only accepted names are remembered; a rejected one is parsed again at each call.
    known.insert(name);
    return true;
}

} // namespace

// Writes a complete document into output. When the root name is refused, it returns false and
// output keeps its old content.
bool TMyXmlBase::serialize(QByteArray& output)
{
    if (XmlRootName.isEmpty())
        qDebug("Warning! XmlRootName is empty.");
    if (!isRootName(XmlRootName))
        return false;
    // The document is built without its declaration, which is written in
    // front of it as QDom would write it: QDom compiles a regular
    // expression to look into a declaration each time it writes one, which
    // cost more than the rest of a short record.
    QDomDocument doc;
    QDomElement root = doc.createElement(XmlRootName);
    root.setAttribute(QStringLiteral("version"), QString::number(GlobalConst::XmlDocVersion));
    doc.appendChild(root);
    // Must be alive before serializeToNode runs, since setSafeAttribute notes into the thread's
    // current order. The version attribute was set directly on the element, so it is noted by hand
    // and comes first.
    TAttributeOrder order;
    order.note(root, QStringLiteral("version"));
    {
        // The lock covers just the reading of the fields. The document belongs to this call alone,
        // so making the text, ordering and packing it need no lock.
        TMyXmlLocker locker(this);
        TNewElementScope scope(root);
        serializeToNode(root);
    }
    QByteArray text = QByteArrayLiteral("<?xml version='1.0'?>\n") + doc.toByteArray(1);
    // An options file keeps elements read from the file, whose attributes
    // nobody noted: the whole text is looked through.
    order.apply(text);
    if (fCompressed) {
        QByteArray packed;
        TMyZLibCompressor::gzipCompress(text, packed, -1);
        text = std::move(packed);
    }
    output = std::move(text);
    return true;
}

namespace {

// Whether a document certainly stays within `limit` by a linear walk over
// its tags; false (not sure) where the walk gives up or its count passes the
// limit, and the reader decides then.
bool certainlyShallow(const QByteArray& bytes, int limit)
{
    TXmlTagScan scan(bytes);
    int depth = 0;
    for (;;) {
        switch (scan.next()) {
        case TXmlTagScan::StartTag:
            if (++depth > limit)
                return false;
            break;
        case TXmlTagScan::EndTag:
            --depth;
            break;
        case TXmlTagScan::EmptyTag:
            break;
        case TXmlTagScan::End:
            return true;
        case TXmlTagScan::Unsure:
            return false;
        }
    }
}

} // namespace

bool TMyXmlBase::nestsTooDeep(const QByteArray& bytes)
{
    const int limit = maxDocumentDepth();
    // Nearly every document is decided by the scan, at a small part of the
    // reader's cost.
    if (certainlyShallow(bytes, limit))
        return false;
    // QDom reads through QXmlStreamReader as well, so this sees the elements
    // exactly as the parse after it would.
    QXmlStreamReader reader(bytes);
    // Must agree with the false given to setContent in parseDocument. With namespaces on, an
    // undeclared prefix would be an error that ends this reader early, while the parse would carry
    // on into elements not counted here.
    reader.setNamespaceProcessing(false);
    int depth = 0;
    // atEnd is also true after a syntax error, so a malformed document leaves the loop and is left
    // for the parse to refuse.
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // The depth is raised before the comparison, so an element exactly at the limit is still
        // accepted: with a limit of 3, a third nested element passes and a fourth returns true.
        if (token == QXmlStreamReader::StartElement && ++depth > limit)
            return true;
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    return false;
}

bool TMyXmlBase::parseDocument(const QByteArray& bytes, QDomDocument& doc)
{
    // The depth check has to stand on the left: && then keeps a document that nests too deep away
    // from setContent, and doc stays untouched.
    return !nestsTooDeep(bytes) && bool(doc.setContent(bytes, false));
}

int TMyXmlBase::maxDocumentDepth()
{
    return XVM_MAX_XML_DEPTH;
}

bool TMyXmlBase::unSerialize(const QByteArray& input)
{
    QByteArray plain;
    // Points at the caller's buffer or at the unpacked copy, so uncompressed input is read without
    // copying it.
    const QByteArray* bytes = &input;
    if (fCompressed) {
        TMyZLibCompressor::gzipDecompress(input, plain);
        bytes = &plain;
    }
    readFields(*bytes);
    return true;
}

// Takes plain bytes only; unpacking is the caller's work. The name of the root element is not
// compared with XmlRootName, so any well-formed document is read for the fields it happens to
// hold.
bool TMyXmlBase::readFields(const QByteArray& document)
{
    QDomDocument doc;
    const bool parsed = parseDocument(document, doc);
    // After a failed parse the fields are read from a new element without children or attributes,
    // not from whatever the parse left in doc. It is never appended or written out.
    QDomElement root = parsed ? doc.documentElement() : doc.createElement(QStringLiteral("Temp document"));
    TMyXmlLocker locker(this);
    unSerializeFromNode(root);
    return parsed;
}

QString TMyXmlBase::serializeToBase64()
{
    QByteArray bytes;
    if (!serialize(bytes))
        return {};
    return THashUtils::DataToBase64(bytes);
}

bool TMyXmlBase::unSerializeFromBase64(const QString& text)
{
    return unSerialize(THashUtils::Base64ToData(text));
}

// The child is found or made while the parent's scope may still be the innermost one; only then
// does the child's own scope take over for serializeToNode. A child of this name that is already
// there is emptied and used again, so saving twice does not duplicate it. Attributes are noted in
// the order the caller has open, if there is one.
void TMyXmlBase::serializeToParentNode(QDomElement& parent)
{
    QDomElement element = appendUniqueTag(parent, XmlRootName);
    TMyXmlLocker locker(this);
    TNewElementScope scope(element);
    serializeToNode(element);
}

// When the child element is missing the fields keep their present values, unlike readFields, which
// sets defaults when the parse fails.
void TMyXmlBase::unSerializeFromParentNode(QDomElement& parent)
{
    QDomElement element = parent.firstChildElement(XmlRootName);
    if (element.isNull())
        return;
    TMyXmlLocker locker(this);
    unSerializeFromNode(element);
}

namespace {

// Top of this thread's stack of scopes; each scope keeps the one below it in fOuter.
thread_local TMyXmlBase::TNewElementScope* tNewElementScope = nullptr;

} // namespace

TMyXmlBase::TNewElementScope::TNewElementScope(const QDomElement& element)
    : fElement(element), fOuter(tNewElementScope)
{
    // The names are collected before the scope becomes current, so children the element already
    // has count as taken.
    rescan();
    tNewElementScope = this;
}

TMyXmlBase::TNewElementScope::~TNewElementScope()
{
    tNewElementScope = fOuter;
}

void TMyXmlBase::TNewElementScope::rescan()
{
    // The table size must stay a power of two, because addName uses size minus one as a bit mask;
    // doubling keeps it so. Assigning null strings marks every slot free.
    fNames.assign(128, QString());
    fNameCount = 0;
    for (QDomElement e = fElement.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        addName(e.tagName());
    fLast = fElement.lastChild();
}

bool TMyXmlBase::TNewElementScope::addName(const QString& name)
{
    // Keeps the table at most half full, which guarantees a free slot and so an end to the probe
    // loop below. With 128 slots, 64 names fit; for the 65th, 2 * 65 = 130 exceeds 128 and the
    // table grows to 256.
    if (2 * (fNameCount + 1) > qsizetype(fNames.size())) {
        std::vector<QString> names;
        names.swap(fNames);
        fNames.resize(2 * names.size());
        fNameCount = 0;
        // Positions depend on the mask, so each name is placed again. These nested calls cannot
        // grow the table, since the old names fill at most a quarter of it.
        for (const QString& n : names) {
            if (!n.isNull())
                addName(n);
        }
    }
    // A null slot is free; an empty name is kept as an empty string.
    const size_t mask = fNames.size() - 1;
    // Linear probing that wraps at the end: with 128 slots the mask is 127, and slot 127 is
    // followed by slot 0.
    for (size_t i = qHash(name) & mask;; i = (i + 1) & mask) {
        QString& slot = fNames[i];
        if (slot.isNull()) {
            slot = name.isNull() ? QStringLiteral("") : name;
            ++fNameCount;
            return true;
        }
        if (slot == name)
            return false;
    }
}

QDomElement TMyXmlBase::appendUniqueTag(QDomElement& parent, const QString& name)
{
    TNewElementScope* scope = tNewElementScope;
    // The quick way serves only the innermost scope's element; any other parent takes the search
    // below.
    if (scope && scope->fElement == parent) {
        // A last child the scope did not record means something was appended by other means, so
        // the names are collected again before they are trusted.
        if (parent.lastChild() != scope->fLast)
            scope->rescan();
        // False means the name is there already; control then falls to the search below, which
        // empties that element and returns it. fLast needs no update then, as the children stay
        // the same.
        if (scope->addName(name)) {
            QDomElement element = parent.ownerDocument().createElement(name);
            parent.appendChild(element);
            scope->fLast = element;
            return element;
        }
    }
    QDomElement element = parent.firstChildElement(name);
    if (!element.isNull()) {
        while (element.hasChildNodes())
            element.removeChild(element.firstChild());
        return element;
    }
    // If an outer scope belongs to this parent, it finds the new child through fLast at its next
    // use and rescans.
    element = parent.ownerDocument().createElement(name);
    parent.appendChild(element);
    return element;
}

// The gap between D7FF and E000 leaves out the surrogates. Callers here pass single UTF-16 units,
// so the last range is not reached from them; they handle surrogate pairs themselves.
static inline bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

QString TMyXmlBase::xmlSafeText(const QString& text)
{
    const qsizetype n = text.size();
    const QChar* p = text.constData();
    // Fast path: nearly every text is clean.
    qsizetype i = 0;
    // Stops at the first unit that has to go. A valid surrogate pair is stepped over as a whole,
    // with the extra increment passing its low half.
    for (; i < n; ++i) {
        const char16_t u = p[i].unicode();
        if (u >= 0x20 && u < 0xD800)
            continue;
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(p[i + 1].unicode())) {
            ++i;
            continue;
        }
        if (!isXmlChar(u) || QChar::isSurrogate(u))
            break;
    }
    if (i == n)
        return text;

    QString out;
    out.reserve(n);
    // All before i was found valid and is copied in one piece. For "ab", U+0001, "c" the first
    // loop stops at 2, "ab" is copied, the control character is dropped and the result is "abc".
    out.append(p, i);
    for (; i < n; ++i) {
        const char16_t u = p[i].unicode();
        if (QChar::isHighSurrogate(u)) {
            if (i + 1 < n && QChar::isLowSurrogate(p[i + 1].unicode())) {
                out.append(p[i]);
                out.append(p[i + 1]);
                ++i;
            }
            continue; // a lone high surrogate
        }
        if (QChar::isLowSurrogate(u))
            continue; // a lone low surrogate
        if (isXmlChar(u))
            out.append(p[i]);
    }
    return out;
}

// Only the value is filtered; the name is used as given. Without a current order the attribute is
// set and nothing is noted.
void TMyXmlBase::setSafeAttribute(QDomElement& element, const QString& name, const QString& value)
{
    element.setAttribute(name, xmlSafeText(value));
    if (TAttributeOrder* order = TAttributeOrder::current())
        order->note(element, name);
}

// ---- attribute order

namespace {

thread_local TMyXmlBase::TAttributeOrder* tAttributeOrder = nullptr;

// A node's identity while a handle to it lives: its private part, which
// QDomNode keeps for its subclasses.
class TNodeKey : public QDomNode
{
public:
    explicit TNodeKey(const QDomNode& node) : QDomNode(node) {}
    // Copies of a QDomNode share impl, so different handles to one element give the same key.
    const void* key() const { return impl; }
};

// Elements looked up one by one before the order keeps an index.
constexpr qsizetype kIndexFrom = 8;

// One attribute of a start tag: from its leading blank to its closing quote.
struct TAttrSpan
{
    // The leading blank belongs to the span, so spans can be joined in any order and still form
    // valid markup of the same total length. The name is a view into the text and lasts only as
    // long as that buffer.
    qsizetype start;
    qsizetype end;
    QByteArrayView name;
};

// Whether a name as written (UTF-8) is `name`.
bool isName(QByteArrayView written, const QString& name)
{
    // Names are nearly always ASCII, whose UTF-8 is one byte per character.
    if (std::all_of(written.begin(), written.end(), [](char c) { return uchar(c) < 0x80; }))
        return written.size() == name.size() && QLatin1StringView(written) == name;
    return QAnyStringView::equal(name, QUtf8StringView(written));
}

// Equal sizes plus every written name being found prove equal sets, because neither side holds a
// name twice.
bool sameNames(const QList<QString>& names, const QVarLengthArray<TAttrSpan, 4>& attrs)
{
    if (names.size() != attrs.size())
        return false;
    for (const TAttrSpan& attr : attrs) {
        if (std::none_of(names.begin(), names.end(), [&](const QString& n) { return isName(attr.name, n); }))
            return false;
    }
    return true;
}

// The end of the first `marker` in `text` from `from` on, or -1.
qsizetype endOf(const QByteArray& text, QByteArrayView marker, qsizetype from)
{
    const qsizetype at = text.indexOf(marker, from);
    return at < 0 ? -1 : at + marker.size();
}

// The end of the markup that starts at `at` with "<!" and is no comment
// and no CDATA section (a document type, with its internal subset), or -1.
qsizetype endOfDeclaration(const QByteArray& text, qsizetype at)
{
    // Quotes and brackets are followed so that an inner '>' does not end the markup. In <!DOCTYPE
    // a [<!ENTITY b "]>">]> the quoted "]>" is skipped, the next '>' is passed at depth 1, and the
    // last one ends it at depth 0.
    char quote = 0;
    int depth = 0;
    for (qsizetype p = at + 2; p < text.size(); ++p) {
        const char c = text.at(p);
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '[') {
            ++depth;
        } else if (c == ']') {
            --depth;
        } else if (c == '>' && depth <= 0) {
            return p + 1;
        }
    }
    return -1;
}

} // namespace

TMyXmlBase::TAttributeOrder::TAttributeOrder() : fOuter(tAttributeOrder)
{
    tAttributeOrder = this;
}

TMyXmlBase::TAttributeOrder::~TAttributeOrder()
{
    // Orders must end in reverse order of creation and on their own thread, or fOuter would put
    // the wrong one back.
    Q_ASSERT(tAttributeOrder == this);
    tAttributeOrder = fOuter;
}

TMyXmlBase::TAttributeOrder* TMyXmlBase::TAttributeOrder::current()
{
    return tAttributeOrder;
}

// Gives the position of an element, or -1. It tries the latest element, then searches a short
// list, and uses fIndex only beyond kIndexFrom elements, so note must have the index complete by
// then.
qsizetype TMyXmlBase::TAttributeOrder::find(const void* key)
{
    // A record sets an element's attributes one after another.
    if (fCount > 0 && fElements[size_t(fCount - 1)].key == key)
        return fCount - 1;
    if (fCount <= kIndexFrom) {
        for (qsizetype i = 0; i < fCount; ++i) {
            if (fElements[size_t(i)].key == key)
                return i;
        }
        return -1;
    }
    return fIndex.value(key, -1);
}

void TMyXmlBase::TAttributeOrder::note(const QDomElement& element, const QString& name)
{
    const TNodeKey node(element);
    qsizetype i = find(node.key());
    if (i < 0) {
        // After clear, slots beyond fCount still exist; they are taken again before the vector
        // grows.
        i = fCount++;
        if (size_t(i) == fElements.size())
            fElements.emplace_back();
        TElement& e = fElements[size_t(i)];
        e.node = node;
        e.key = node.key();
        e.names.resize(0);
        // fCount already includes the new element. The ninth finds the index empty and enters all
        // nine; from the tenth on, only the new one is added. This relies on clear emptying the
        // index.
        if (fCount > kIndexFrom) {
            if (fIndex.isEmpty()) {
                for (qsizetype k = 0; k < fCount; ++k)
                    fIndex.insert(fElements[size_t(k)].key, k);
            } else {
                fIndex.insert(e.key, i);
            }
        }
    }
    QList<QString>& names = fElements[size_t(i)].names;
    if (!names.contains(name))
        names.append(name);
}

void TMyXmlBase::TAttributeOrder::clear()
{
    // Dropping the handles lets the elements be freed. Their old keys remain in the slots but are
    // not seen, since find looks only below fCount.
    for (qsizetype i = 0; i < fCount; ++i)
        fElements[size_t(i)].node.clear();
    fCount = 0;
    fIndex.clear();
}

// Walks the text from one '<' to the next and permutes attribute spans in place. The length never
// changes, so offsets stay valid throughout. A tag that differs from QDom's form, or is cut short,
// ends the walk and leaves the rest as it is.
void TMyXmlBase::TAttributeOrder::apply(QByteArray& text, qsizetype from, bool everyAttributeNoted) const
{
    // The tags of several attributes still to come when they were all noted.
    qsizetype left = -1;
    if (everyAttributeNoted) {
        // Counts the elements with at least two noted names, since only those can need reordering.
        // Elements with 3, 1 and 2 names give 2, and the walk ends after the second such tag.
        left = 0;
        for (qsizetype k = 0; k < fCount; ++k)
            left += fElements[size_t(k)].names.size() >= 2 ? 1 : 0;
        if (left == 0)
            return;
    }
    // The orders of more than one attribute, the first of each set of names.
    std::vector<const QList<QString>*> orders;
    bool ordersMade = false;
    QVarLengthArray<TAttrSpan, 4> attrs;
    QByteArray moved;
    const qsizetype n = text.size();
    qsizetype i = std::max<qsizetype>(from, 0);
    for (;;) {
        // Fetched anew in each round, because text.data() below may detach the array and move its
        // bytes.
        const char* d = text.constData();
        const auto* open = static_cast<const char*>(i < n ? std::memchr(d + i, '<', size_t(n - i)) : nullptr);
        if (!open)
            return;
        i = open - d;
        if (i + 1 >= n)
            return;
        const char second = d[i + 1];
        // Comments, CDATA sections, instructions and declarations are passed whole, as they may
        // contain '<' or quotes that are no tags. Each search starts behind the opening marker, so
        // that "<!-->" is not taken as a finished comment.
        if (second == '!' || second == '?') {
            const QByteArrayView rest = QByteArrayView(text).sliced(i);
            qsizetype end;
            if (rest.startsWith("<!--"))
                end = endOf(text, "-->", i + 4);
            else if (rest.startsWith("<![CDATA["))
                end = endOf(text, "]]>", i + 9);
            else if (second == '?')
                end = endOf(text, "?>", i + 2);
            else
                end = endOfDeclaration(text, i);
            if (end < 0)
                return;
            i = end;
            continue;
        }
        // An end tag holds no '<': the search for the next one passes it.
        if (second == '/') {
            i += 2;
            continue;
        }
        // Most start tags have no attribute: no quote before their first
        // '>' (a '>' in a value comes after its opening quote).
        const auto* close = static_cast<const char*>(std::memchr(d + i + 1, '>', size_t(n - i - 1)));
        if (!close)
            return;
        // In <a b="x>y" c="1"> the first '>' lies inside a value, but a quote comes before it, so
        // the tag goes on to the full parse.
        if (!std::memchr(d + i + 1, '"', size_t(close - d - i - 1))) {
            i = close - d + 1;
            continue;
        }

        // A start tag: the name, then ' name="value"' for each attribute.
        qsizetype p = i + 1;
        while (p < n && d[p] != ' ' && d[p] != '>' && d[p] != '/')
            ++p;
        attrs.clear();
        while (p < n && d[p] == ' ') {
            const qsizetype start = p++;
            const qsizetype nameStart = p;
            while (p < n && d[p] != '=' && d[p] != ' ' && d[p] != '>')
                ++p;
            if (p + 1 >= n || d[p] != '=' || d[p + 1] != '"')
                return;
            const qsizetype nameEnd = p;
            // QDom writes a quote inside a value as an entity, so the next '"' is the closing one.
            const qsizetype quote = text.indexOf('"', p + 2);
            if (quote < 0)
                return;
            p = quote + 1;
            attrs.append({start, p, QByteArrayView(d + nameStart, nameEnd - nameStart)});
        }
        if (p < n && d[p] == '/')
            ++p;
        if (p >= n || d[p] != '>')
            return;
        i = p + 1;
        if (attrs.size() < 2)
            continue;
        // Read before the count goes down, so this tag is still handled before the walk ends.
        // Without everyAttributeNoted, left stays at -1 and never ends it.
        const bool lastOne = left == 1;
        if (left > 0)
            --left;

        // Built at the first tag with several attributes, so a text without any does not pay for
        // it.
        if (!ordersMade) {
            ordersMade = true;
            for (qsizetype k = 0; k < fCount; ++k) {
                const QList<QString>& names = fElements[size_t(k)].names;
                if (names.size() < 2)
                    continue;
                // Two lists with the same names in different order count as one set, and the
                // earlier one is kept: after (id, name), a later (name, id) is not added.
                const bool known = std::any_of(orders.begin(), orders.end(), [&](const QList<QString>* o) {
                    return o->size() == names.size() &&
                           std::all_of(names.begin(), names.end(), [&](const QString& x) { return o->contains(x); });
                });
                if (!known)
                    orders.push_back(&names);
            }
        }
        // The spans in the order to write them.
        QVarLengthArray<TAttrSpan, 4> ordered;
        const auto match = std::find_if(orders.begin(), orders.end(),
                                        [&](const QList<QString>* o) { return sameNames(*o, attrs); });
        if (match != orders.end()) {
            // Takes the spans in noted order: with version noted before id, the text ' id="1"
            // version="2"' becomes ' version="2" id="1"'.
            for (const QString& name : **match) {
                for (const TAttrSpan& attr : attrs) {
                    if (isName(attr.name, name))
                        ordered.append(attr);
                }
            }
        } else {
            ordered = attrs;
            std::sort(ordered.begin(), ordered.end(),
                      [](const TAttrSpan& a, const TAttrSpan& b) { return a.name < b.name; });
        }
        bool same = true;
        for (qsizetype k = 0; k < attrs.size(); ++k)
            same = same && ordered[k].start == attrs[k].start;
        if (!same) {
            const qsizetype first = attrs.front().start;
            const qsizetype last = attrs.back().end;
            moved.resize(0);
            for (const TAttrSpan& attr : ordered)
                moved.append(d + attr.start, attr.end - attr.start);
            // The spans follow each other without gaps, so the joined copy has exactly the length
            // of the stretch it replaces. The test keeps the copy within that stretch.
            if (moved.size() == last - first)
                std::memcpy(text.data() + first, moved.constData(), size_t(last - first));
        }
        if (lastOne)
            return;
    }
}

// An empty value still creates the element, so reading it back gives an empty string and not the
// reader's default.
void TMyXmlBase::writeStringNodeValue(QDomElement& parent, const QString& name, const QString& value)
{
    QDomElement element = appendUniqueTag(parent, name);
    element.appendChild(parent.ownerDocument().createTextNode(xmlSafeText(value)));
}

QString TMyXmlBase::readStringNodeValue(QDomElement& parent, const QString& name, const QString& defValue)
{
    const QDomElement element = parent.firstChildElement(name);
    if (element.isNull())
        return defValue;
    return element.text();
}

void TMyXmlBase::writeBoolNodeValue(QDomElement& parent, const QString& name, bool value)
{
    writeStringNodeValue(parent, name, value ? GlobalConst::sTrue : GlobalConst::sFalse);
}

// A null string is passed as the text default, so a missing element and an empty one both end at
// defValue. The number readers below work the same way.
bool TMyXmlBase::readBoolNodeValue(QDomElement& parent, const QString& name, bool defValue)
{
    return boolFromText(readStringNodeValue(parent, name, QString()), defValue);
}

void TMyXmlBase::writeInt32NodeValue(QDomElement& parent, const QString& name, qint32 value)
{
    writeStringNodeValue(parent, name, QString::number(value));
}

qint32 TMyXmlBase::readInt32NodeValue(QDomElement& parent, const QString& name, qint32 defValue)
{
    return int32FromText(readStringNodeValue(parent, name, QString()), defValue);
}

// Needs its own pair beside the signed one: 4000000000 fits a quint32, but int32FromText would
// give the default for it.
void TMyXmlBase::writeUInt32NodeValue(QDomElement& parent, const QString& name, quint32 value)
{
    writeStringNodeValue(parent, name, QString::number(value));
}

quint32 TMyXmlBase::readUInt32NodeValue(QDomElement& parent, const QString& name, quint32 defValue)
{
    return uint32FromText(readStringNodeValue(parent, name, QString()), defValue);
}

void TMyXmlBase::writeInt64NodeValue(QDomElement& parent, const QString& name, qint64 value)
{
    writeStringNodeValue(parent, name, QString::number(value));
}

qint64 TMyXmlBase::readInt64NodeValue(QDomElement& parent, const QString& name, qint64 defValue)
{
    return int64FromText(readStringNodeValue(parent, name, QString()), defValue);
}

void TMyXmlBase::writeUInt64NodeValue(QDomElement& parent, const QString& name, quint64 value)
{
    writeStringNodeValue(parent, name, QString::number(value));
}

quint64 TMyXmlBase::readUInt64NodeValue(QDomElement& parent, const QString& name, quint64 defValue)
{
    return uint64FromText(readStringNodeValue(parent, name, QString()), defValue);
}

void TMyXmlBase::writeDataNodeValue(QDomElement& parent, const QString& name, const QByteArray& value)
{
    writeStringNodeValue(parent, name, THashUtils::DataToBase64(value));
}

// Has no default of its own: a missing element is decoded as empty text.
QByteArray TMyXmlBase::readDataNodeValue(QDomElement& parent, const QString& name)
{
    return dataFromText(readStringNodeValue(parent, name, QString()));
}

bool TMyXmlBase::boolFromText(QStringView text, bool defValue)
{
    // The comparison is exact, so other spellings such as "TRUE" give defValue.
    if (text == GlobalConst::sTrue)
        return true;
    if (text == GlobalConst::sFalse)
        return false;
    return defValue;
}

namespace {

// Base-10 text read by one of QString's number readers; the default when it
// is empty or does not fit.
template <typename T, typename Reader>
T numberFromText(QStringView text, T defValue, Reader read)
{
    if (text.isEmpty())
        return defValue;
    bool ok = false;
    // The reader must return exactly T, because ok speaks for the reader's own width; a wider one
    // could report success and then be cut. For quint32, "4294967296" and "-1" both clear ok and
    // give the default.
    const T v = (text.*read)(&ok, 10);
    return ok ? v : defValue;
}

} // namespace

qint32 TMyXmlBase::int32FromText(QStringView text, qint32 defValue)
{
    return numberFromText<qint32>(text, defValue, &QStringView::toInt);
}

quint32 TMyXmlBase::uint32FromText(QStringView text, quint32 defValue)
{
    return numberFromText<quint32>(text, defValue, &QStringView::toUInt);
}

qint64 TMyXmlBase::int64FromText(QStringView text, qint64 defValue)
{
    return numberFromText<qint64>(text, defValue, &QStringView::toLongLong);
}

quint64 TMyXmlBase::uint64FromText(QStringView text, quint64 defValue)
{
    return numberFromText<quint64>(text, defValue, &QStringView::toULongLong);
}

QByteArray TMyXmlBase::dataFromText(const QString& text)
{
    return THashUtils::Base64ToData(text);
}

// A new record has an id at once; reading or assigning replaces it, which is how an item made by
// assignList takes over its source's id.
TMyXmlBaseWithId::TMyXmlBaseWithId() : fId(generateId()) {}

// A derived record that overrides this must call it as well, or its id is not written.
void TMyXmlBaseWithId::serializeToNode(QDomElement& node)
{
    setSafeAttribute(node, QStringLiteral("id"), fId);
}

// A missing attribute gives an empty id, not a new one, so resetDefault also clears it.
void TMyXmlBaseWithId::unSerializeFromNode(QDomElement& node)
{
    fId = node.attribute(QStringLiteral("id"));
}

QString TMyXmlBaseWithId::generateId()
{
    return QUuid::createUuid().toString(QUuid::WithBraces);
}
