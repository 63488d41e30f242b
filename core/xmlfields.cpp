/*
 * Flattens an element and everything below it into parallel arrays, then looks up child fields by
 * name. Both read overloads, one from a stream reader and one from QDom, drive the same
 * openElement, addAttribute, addText and closeElement steps and finish with markRepeatedNames,
 * whose flags TXmlFields::find relies on. Strings are spans into one shared character buffer and
 * nodes link to each other by index, so growth of the arrays invalidates neither. The typed
 * readers locate a child with find and pass its text to TMyXmlBase for conversion.
 */
#include "xmlfields.h"

#include <QDomNamedNodeMap>
#include <QXmlStreamReader>

#include <algorithm>

// --- TXmlTree ---

void TXmlTree::clear()
{
    fChars.resize(0);
    fNodes.clear();
    fAttributes.clear();
    fTexts.clear();
    // A read stopped by the depth limit leaves elements open; without this they would become
    // parents of the next element read.
    fOpen.clear();
}

// Returns an offset and length instead of a view, because a later append may move the buffer. With
// "ab" already kept, "xyz" gives {2, 3}.
TXmlTree::TSpan TXmlTree::keep(QStringView text)
{
    const TSpan span{fChars.size(), text.size()};
    fChars.append(text);
    return span;
}

// Appends the node, links it behind the last child of the innermost open element and makes it the
// innermost one itself. Its attribute and text ranges start out empty at the current ends of their
// arrays.
int TXmlTree::openElement(QStringView name)
{
    const int index = int(fNodes.size());
    TNode node;
    node.name = keep(name);
    node.firstAttribute = node.endAttribute = int(fAttributes.size());
    node.firstText = node.endText = int(fTexts.size());
    fNodes.push_back(node);
    if (!fOpen.empty()) {
        TOpen& parent = fOpen.back();
        if (parent.lastChild < 0)
            fNodes[size_t(parent.node)].firstChild = index;
        else
            fNodes[size_t(parent.lastChild)].nextSibling = index;
        parent.lastChild = index;
    }
    fOpen.push_back({index, -1});
    return index;
}

// Needs an open element, and must run before a child of that element adds attributes: the range is
// contiguous and would otherwise take in the child's.
void TXmlTree::addAttribute(QStringView name, QStringView value)
{
    fAttributes.push_back({keep(name), keep(value)});
    fNodes[size_t(fOpen.back().node)].endAttribute = int(fAttributes.size());
}

void TXmlTree::addText(QStringView text)
{
    fTexts.push_back(keep(text));
}

// Ends the text range at everything added since the element was opened, descendants included. For
// <a>x<b>y</b>z</a> the texts are x, y, z; b gets [1, 2) and a gets [0, 3).
void TXmlTree::closeElement()
{
    fNodes[size_t(fOpen.back().node)].endText = int(fTexts.size());
    fOpen.pop_back();
}

bool TXmlTree::read(QXmlStreamReader& reader, int& depth)
{
    clear();
    const auto start = [&] {
        openElement(reader.qualifiedName());
        const QXmlStreamAttributes attributes = reader.attributes();
        for (const QXmlStreamAttribute& a : attributes)
            addAttribute(a.qualifiedName(), a.value());
    };
    start();
    while (!fOpen.empty() && !reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // The tree is left partial here, with elements open and repeated names unmarked, so it
            // must not be used after false.
            if (++depth > TMyXmlBase::maxDocumentDepth())
                return false;
            start();
            break;
        case QXmlStreamReader::EndElement:
            // The end tag of the element itself counts too, so after a complete read depth is one
            // less than on entry.
            --depth;
            closeElement();
            break;
        case QXmlStreamReader::Characters:
            if (reader.isCDATA() || (!reader.isWhitespace() && !reader.text().trimmed().isEmpty()))
                addText(reader.text());
            break;
        default:
            break;
        }
    }
    // A reader error ends the element early.
    while (!fOpen.empty())
        closeElement();
    markRepeatedNames();
    return true;
}

void TXmlTree::read(const QDomElement& element)
{
    clear();
    if (element.isNull())
        return;
    // Depth first, as QDomElement::text collects the text; `next` holds the
    // node to visit next at each level still open.
    std::vector<QDomNode> next;
    // Pushes one entry on `next` for each element it opens, which keeps `next` and fOpen equally
    // long; a null entry then means that the innermost element is finished.
    const auto start = [&](const QDomElement& e) {
        openElement(e.tagName());
        const QDomNamedNodeMap attributes = e.attributes();
        for (int i = 0; i < attributes.length(); ++i) {
            const QDomAttr a = attributes.item(i).toAttr();
            addAttribute(a.name(), a.value());
        }
        next.push_back(e.firstChild());
    };
    start(element);
    while (!next.empty()) {
        const QDomNode node = next.back();
        if (node.isNull()) {
            closeElement();
            next.pop_back();
            continue;
        }
        // Must step to the sibling before start() runs, since start() pushes the child level on
        // top and back() would then be a different entry.
        next.back() = node.nextSibling();
        if (node.isText() || node.isCDATASection())
            addText(node.nodeValue());
        else if (node.isElement())
            start(node.toElement());
    }
    markRepeatedNames();
}

void TXmlTree::markRepeatedNames()
{
    // Children sorted by the hash of their name and then by document order:
    // a name met before within its run of equal hashes is repeated.
    std::vector<std::pair<size_t, int>>& byName = fByName;
    for (const TNode& parent : fNodes) {
        // With fewer than two children no name can repeat.
        if (parent.firstChild < 0 || fNodes[size_t(parent.firstChild)].nextSibling < 0)
            continue;
        byName.clear();
        for (int c = parent.firstChild; c >= 0; c = fNodes[size_t(c)].nextSibling)
            byName.push_back({qHash(view(fNodes[size_t(c)].name)), c});
        // Pairs compare by hash first and then by node index, which rises in document order.
        std::sort(byName.begin(), byName.end());
        for (size_t i = 1; i < byName.size(); ++i) {
            TNode& node = fNodes[size_t(byName[i].second)];
            // Walks back through the run of equal hashes and compares the real names, as different
            // names may share a hash. For children a, b, a at indexes 1, 2, 3, node 3 meets node 1
            // and is marked.
            for (size_t j = i; j-- > 0 && byName[j].first == byName[i].first;) {
                if (view(fNodes[size_t(byName[j].second)].name) == view(node.name)) {
                    node.repeated = true;
                    break;
                }
            }
        }
    }
}

// --- TXmlFields ---

TXmlFields::TXmlFields(const QDomElement& node)
{
    auto tree = std::make_shared<TXmlTree>();
    tree->read(node);
    fTree = tree.get();
    // Moving the shared pointer does not move the tree, so fTree stays valid.
    fOwned = std::move(tree);
    fNode = fTree->fNodes.empty() ? -1 : 0;
}

TXmlFields::TXmlFields(const TXmlTree& tree) : fTree(&tree), fNode(tree.fNodes.empty() ? -1 : 0) {}

// Remembers the match in fCursor even though it is const, so one object must not be searched from
// two threads at once.
int TXmlFields::find(const QString& name) const
{
    if (fNode < 0)
        return -1;
    const std::vector<TXmlTree::TNode>& nodes = fTree->fNodes;
    const auto matches = [&](int c) {
        // Skipping repeated nodes lets a search start in the middle of the list and still return
        // the first child of that name.
        return !nodes[size_t(c)].repeated && fTree->view(nodes[size_t(c)].name) == name;
    };
    // From the child after the one found last to the end, then from the
    // first child up to that one.
    const int after = fCursor >= 0 ? nodes[size_t(fCursor)].nextSibling : -1;
    for (int c = after; c >= 0; c = nodes[size_t(c)].nextSibling) {
        if (matches(c))
            return fCursor = c;
    }
    for (int c = nodes[size_t(fNode)].firstChild; c >= 0 && c != after; c = nodes[size_t(c)].nextSibling) {
        if (matches(c))
            return fCursor = c;
    }
    // The cursor is left where it was, so a missing optional field does not lose the place for the
    // next one.
    return -1;
}

QString TXmlFields::text(int node) const
{
    const TXmlTree::TNode& n = fTree->fNodes[size_t(node)];
    if (n.endText - n.firstText == 1)
        return fTree->view(fTree->fTexts[size_t(n.firstText)]).toString();
    QString text = QStringLiteral(""); // an element without text has an empty, not a null, text
    for (int i = n.firstText; i < n.endText; ++i)
        text += fTree->view(fTree->fTexts[size_t(i)]);
    return text;
}

// The view points into the tree or into `scratch`; both must stay alive and unchanged while it is
// used.
QStringView TXmlFields::textView(int node, QString& scratch) const
{
    const TXmlTree::TNode& n = fTree->fNodes[size_t(node)];
    if (n.endText - n.firstText == 1)
        return fTree->view(fTree->fTexts[size_t(n.firstText)]);
    scratch = text(node);
    return scratch;
}

QString TXmlFields::attribute(const QString& name) const
{
    if (fNode < 0)
        return {};
    const TXmlTree::TNode& n = fTree->fNodes[size_t(fNode)];
    for (int i = n.firstAttribute; i < n.endAttribute; ++i) {
        const TXmlTree::TAttribute& a = fTree->fAttributes[size_t(i)];
        if (fTree->view(a.name) == name)
            return fTree->view(a.value).toString();
    }
    return {};
}

// Passes the shared ownership on, so a child of a tree read from QDom may outlive its parent
// object. The child starts with a cursor of its own.
TXmlFields TXmlFields::child(const QString& name) const
{
    return TXmlFields(fOwned, fTree, find(name));
}

QString TXmlFields::string(const QString& name, const QString& def) const
{
    const int node = find(name);
    return node < 0 ? def : text(node);
}

bool TXmlFields::boolean(const QString& name, bool def) const
{
    const int node = find(name);
    // Declared outside the return expression so that a joined text lives until the conversion is
    // done.
    QString scratch;
    return node < 0 ? def : TMyXmlBase::boolFromText(textView(node, scratch), def);
}

qint32 TXmlFields::int32(const QString& name, qint32 def) const
{
    const int node = find(name);
    QString scratch;
    return node < 0 ? def : TMyXmlBase::int32FromText(textView(node, scratch), def);
}

quint32 TXmlFields::uint32(const QString& name, quint32 def) const
{
    const int node = find(name);
    QString scratch;
    return node < 0 ? def : TMyXmlBase::uint32FromText(textView(node, scratch), def);
}

QByteArray TXmlFields::data(const QString& name) const
{
    return TMyXmlBase::dataFromText(string(name));
}
