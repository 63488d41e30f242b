#pragma once

#include "xmlbase.h"

#include <QDomElement>
#include <QString>
#include <QStringView>

#include <memory>
#include <utility>
#include <vector>

class QXmlStreamReader;

// A record element with everything below it, read once into flat arrays:
// the names and attributes of its elements and the text inside them, as
// QDom holds the element (text that is only white space, as
// QString::trimmed sees it, is left out unless it is a CDATA section;
// comments and processing instructions carry nothing). Read straight from
// an XML reader it needs no node per element, and its memory is reused from
// one element to the next. TXmlFields reads the fields from it.
class TXmlTree
{
public:
    // Reads the element the reader stands on (a start tag) up to its end
    // tag. `depth` is that element's depth in the document and follows the
    // reader. False when an element below it nests deeper than
    // TMyXmlBase::maxDocumentDepth(); a reader error ends the element early
    // and is left for the caller to see on the reader.
    bool read(QXmlStreamReader& reader, int& depth);
    // The element as QDom holds it, with everything below it; a null element
    // gives an empty tree.
    void read(const QDomElement& element);

private:
    friend class TXmlFields;

    struct TSpan
    {
        qsizetype at = 0;
        qsizetype size = 0;
    };
    struct TNode
    {
        TSpan name;
        int firstChild = -1;
        int nextSibling = -1;
        int firstAttribute = 0; // [firstAttribute, endAttribute) in fAttributes
        int endAttribute = 0;
        int firstText = 0; // [firstText, endText) in fTexts: its own text and that of the elements below it
        int endText = 0;
        // An earlier sibling has the same name, so this one is never the
        // first child of that name.
        bool repeated = false;
    };
    struct TAttribute
    {
        TSpan name;
        TSpan value;
    };
    // An element that is still open while the tree is read.
    struct TOpen
    {
        int node;
        int lastChild;
    };

    void clear();
    TSpan keep(QStringView text);
    int openElement(QStringView name);
    void addAttribute(QStringView name, QStringView value);
    void addText(QStringView text);
    void closeElement();
    void markRepeatedNames();
    QStringView view(TSpan span) const { return QStringView(fChars).sliced(span.at, span.size); }

    QString fChars; // every name, value and text, one after another
    std::vector<TNode> fNodes; // in document order; the first is the element read
    std::vector<TAttribute> fAttributes;
    std::vector<TSpan> fTexts;
    std::vector<TOpen> fOpen;
    std::vector<std::pair<size_t, int>> fByName; // scratch of markRepeatedNames
};

// The fields of a record element: the first child element of a name gives
// the field's text, which the typed readers read by TMyXmlBase's rules (a
// missing element gives the default). A record that reads its fields in the
// order it writes them finds each one at once instead of searching the
// children for every field.
class TXmlFields
{
public:
    // The fields of an element as QDom holds it (read once into a tree of
    // its own); a null element has none.
    explicit TXmlFields(const QDomElement& node);
    // The fields of the element `tree` was read from; `tree` must outlive
    // this and every TXmlFields taken from it.
    explicit TXmlFields(const TXmlTree& tree);

    // No element: every field reads as missing.
    bool isNull() const { return fNode < 0; }
    // The value of an attribute of the element; a null string when it has
    // none of that name.
    QString attribute(const QString& name) const;
    // The first child element of that name, as fields of its own; null when
    // there is none.
    TXmlFields child(const QString& name) const;

    QString string(const QString& name, const QString& def = QString()) const;
    bool boolean(const QString& name, bool def) const;
    qint32 int32(const QString& name, qint32 def) const;
    quint32 uint32(const QString& name, quint32 def) const;
    QByteArray data(const QString& name) const;

private:
    TXmlFields(std::shared_ptr<const TXmlTree> owned, const TXmlTree* tree, int node)
        : fOwned(std::move(owned)), fTree(tree), fNode(node)
    {
    }

    // The first child element of that name, or -1.
    int find(const QString& name) const;
    // The text of a node, as QDomElement::text gives it.
    QString text(int node) const;
    // Likewise as a view, into `scratch` when it is made of several parts.
    QStringView textView(int node, QString& scratch) const;

    std::shared_ptr<const TXmlTree> fOwned; // the tree read from QDom
    const TXmlTree* fTree = nullptr;
    int fNode = -1;
    // The child found last: a record reading its fields in order finds the
    // next one right after it.
    mutable int fCursor = -1;
};
