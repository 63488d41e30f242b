#pragma once

#include <QByteArray>
#include <QDomElement>
#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QSet>
#include <QRecursiveMutex>
#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <vector>

class MyBaseClass
{
public:
    virtual ~MyBaseClass() = default;
    virtual void dummy();
};

// Base of every stored or transmitted record. A record writes its fields into
// an element (serializeToNode) and reads them back (unSerializeFromNode); the
// base gives the document form, the Base64 form, nesting, typed child
// elements, lists and one recursive lock per record.
class TMyXmlBase : public MyBaseClass
{
public:
    TMyXmlBase();
    ~TMyXmlBase() override;
    TMyXmlBase(const TMyXmlBase&) = delete;
    TMyXmlBase& operator=(const TMyXmlBase&) = delete;

    // Every field takes the default its reader gives for an absent element.
    virtual void resetDefault();
    // Copies another record of exactly the same type through its byte form.
    virtual void assign(TMyXmlBase& other);
    virtual bool serialize(QByteArray& output);
    // Always true: bytes that do not parse leave every field at its default.
    virtual bool unSerialize(const QByteArray& input);
    virtual QString serializeToBase64();
    virtual bool unSerializeFromBase64(const QString& text);
    virtual void serializeToNode(QDomElement& node) = 0;
    virtual void unSerializeFromNode(QDomElement& node) = 0;
    virtual void serializeToParentNode(QDomElement& parent);
    virtual void unSerializeFromParentNode(QDomElement& parent);

    // The one check of documents from outside (a peer, a file): whether their
    // elements nest deeper than maxDocumentDepth(), the build's
    // XVM_MAX_XML_DEPTH, as the XML reader under QDom sees them (in any
    // encoding, with the elements an entity brings in). QDom builds and frees
    // its tree recursively and slows down badly on deep unfinished documents,
    // so no such bytes reach it unchecked. A document that stops being well
    // formed before that depth does not count as too deep (it does not parse
    // either).
    static bool nestsTooDeep(const QByteArray& bytes);
    static int maxDocumentDepth();
    // Parses a document from outside: false when it nests too deep or is not
    // well formed. Namespaces are not processed, as every record reads them.
    static bool parseDocument(const QByteArray& bytes, QDomDocument& doc);

    virtual void writeStringNodeValue(QDomElement& parent, const QString& name, const QString& value);
    virtual QString readStringNodeValue(QDomElement& parent, const QString& name, const QString& defValue);
    virtual void writeBoolNodeValue(QDomElement& parent, const QString& name, bool value);
    virtual bool readBoolNodeValue(QDomElement& parent, const QString& name, bool defValue);
    virtual void writeInt32NodeValue(QDomElement& parent, const QString& name, qint32 value);
    virtual qint32 readInt32NodeValue(QDomElement& parent, const QString& name, qint32 defValue);
    virtual void writeUInt32NodeValue(QDomElement& parent, const QString& name, quint32 value);
    virtual quint32 readUInt32NodeValue(QDomElement& parent, const QString& name, quint32 defValue);
    virtual void writeInt64NodeValue(QDomElement& parent, const QString& name, qint64 value);
    virtual qint64 readInt64NodeValue(QDomElement& parent, const QString& name, qint64 defValue);
    virtual void writeUInt64NodeValue(QDomElement& parent, const QString& name, quint64 value);
    virtual quint64 readUInt64NodeValue(QDomElement& parent, const QString& name, quint64 defValue);
    virtual void writeDataNodeValue(QDomElement& parent, const QString& name, const QByteArray& value);
    virtual QByteArray readDataNodeValue(QDomElement& parent, const QString& name);

    // The read rules of the typed fields, on an element's text (empty for a
    // missing element): a bool is exactly "true" or "false"; a number is
    // base-10 text that fits its width; data is Base64. Anything else gives
    // the default. The readers above and TXmlFields read through these.
    static bool boolFromText(QStringView text, bool defValue);
    static qint32 int32FromText(QStringView text, qint32 defValue);
    static quint32 uint32FromText(QStringView text, quint32 defValue);
    static qint64 int64FromText(QStringView text, qint64 defValue);
    static quint64 uint64FromText(QStringView text, quint64 defValue);
    static QByteArray dataFromText(const QString& text);

    // The first child element of that name, emptied of its child nodes (its
    // attributes stay), or a new last child of that name.
    static QDomElement appendUniqueTag(QDomElement& parent, const QString& name);
    class TNewElementScope;
    class TAttributeOrder;
    // The text without the characters XML 1.0 cannot carry (control
    // characters other than tab, line feed and carriage return, lone
    // surrogates, U+FFFE and U+FFFF). A record holding such a character
    // would otherwise write a document that no longer parses, and every field
    // would be lost on the next read.
    static QString xmlSafeText(const QString& text);
    // Sets an attribute through xmlSafeText, and notes its place in the
    // thread's current TAttributeOrder. Records set their attributes only
    // through this.
    static void setSafeAttribute(QDomElement& element, const QString& name, const QString& value);

    QRecursiveMutex* mutex() const { return fMutex.get(); }
    void lock() const;
    void unlock() const;

    // Saves `list` as the child element `tag` of `parent`, one element per item.
    template <typename T>
    static void saveList(const QString& tag, const QList<T*>& list, QDomElement& parent);
    // Appends one new T per item element below the child element `tag`.
    template <typename T>
    static void loadList(const QString& tag, QList<T*>& list, QDomElement& parent);
    // Makes `target` match `source` by id; matching items keep their identity.
    template <typename T>
    static void assignList(const QList<T*>& source, QList<T*>& target, const std::function<T*()>& create);

    QString XmlRootName;
    bool fCompressed = false;

protected:
    // Reads the fields from an uncompressed document, as unSerialize does:
    // bytes that do not parse leave every field at its default. Whether
    // they parsed.
    bool readFields(const QByteArray& document);

    std::unique_ptr<QRecursiveMutex> fMutex;
};

// An element that a record writes its fields into. While the scope exists,
// appendUniqueTag on that element looks the names up among those the scope
// has seen instead of searching the children for every field, which made
// writing a record quadratic in its fields. The children of the element
// must only be added at its end, by appendUniqueTag or otherwise (the scope
// looks at them again when its last child changed behind its back). Scopes
// nest on a thread; the innermost one counts.
class TMyXmlBase::TNewElementScope
{
public:
    explicit TNewElementScope(const QDomElement& element);
    ~TNewElementScope();
    TNewElementScope(const TNewElementScope&) = delete;
    TNewElementScope& operator=(const TNewElementScope&) = delete;

private:
    friend class TMyXmlBase;
    void rescan();
    // Adds a name; false when it was there already.
    bool addName(const QString& name);

    QDomElement fElement;
    QDomNode fLast; // the element's last child when the scope last looked
    // The names of the element's child elements, in an open-addressing
    // table at most half full: one hash per field and no allocation per name.
    std::vector<QString> fNames;
    qsizetype fNameCount = 0;
    TNewElementScope* fOuter;
};

// The order in which the attributes of a document's elements were set. QDom
// keeps an element's attributes in a hash and writes them in the hash's
// order, which the hash seed of each run changes: an unchanged record would
// come out in other bytes at every save, and a peer would see its elements
// in changing forms. While an order lives it is its thread's current one,
// and setSafeAttribute notes every attribute set there; apply() then puts
// the attributes of each start tag that QDom wrote in the order in which
// they were set. An element's attributes are told apart by their names: the
// elements of one set of names take the order in which the first of them got
// theirs (every record sets its attributes in one order). Attributes nobody
// noted (an element read from a file and kept) come out in the order of
// their names. Orders nest on a thread; the innermost one notes.
class TMyXmlBase::TAttributeOrder
{
public:
    TAttributeOrder();
    ~TAttributeOrder();
    TAttributeOrder(const TAttributeOrder&) = delete;
    TAttributeOrder& operator=(const TAttributeOrder&) = delete;

    // The thread's current order, or null.
    static TAttributeOrder* current();
    // Notes that `name` was set on `element` (again: keeps its first place).
    void note(const QDomElement& element, const QString& name);
    // Reorders the attributes of the start tags of `text`, a document or a
    // part of one as QDom writes it (UTF-8), from `from` on. Everything else
    // stays byte for byte; a tag of another form ends the work unchanged.
    // `everyAttributeNoted`: the text holds only elements whose attributes
    // were all noted here (elements that records made and filled), so the
    // work ends with the last noted element of several attributes.
    void apply(QByteArray& text, qsizetype from = 0, bool everyAttributeNoted = false) const;
    // Forgets what was noted; keeps the memory for the next element.
    void clear();

private:
    struct TElement
    {
        QDomNode node; // holds the element, so its key is not reused
        const void* key = nullptr;
        QList<QString> names;
    };
    qsizetype find(const void* key);

    std::vector<TElement> fElements;
    qsizetype fCount = 0; // the elements in use; the rest keep their memory
    QHash<const void*, qsizetype> fIndex; // by key, once there are many
    TAttributeOrder* fOuter;
};

// Holds a record's lock for a scope; a record without a mutex is not locked.
class TMyXmlLocker
{
public:
    explicit TMyXmlLocker(const TMyXmlBase* record) : fRecord(record) { fRecord->lock(); }
    ~TMyXmlLocker() { fRecord->unlock(); }
    TMyXmlLocker(const TMyXmlLocker&) = delete;
    TMyXmlLocker& operator=(const TMyXmlLocker&) = delete;

private:
    const TMyXmlBase* fRecord;
};

// A record with a UUID "id" attribute.
class TMyXmlBaseWithId : public TMyXmlBase
{
public:
    TMyXmlBaseWithId();

    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;

    // "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}", lower case.
    static QString generateId();

    QString fId;
};

template <typename T>
void TMyXmlBase::saveList(const QString& tag, const QList<T*>& list, QDomElement& parent)
{
    QDomElement listElement = appendUniqueTag(parent, tag);
    QDomDocument doc = listElement.ownerDocument();
    for (T* item : list) {
        TMyXmlLocker locker(item);
        QDomElement element = doc.createElement(item->XmlRootName);
        listElement.appendChild(element);
        TNewElementScope scope(element);
        item->serializeToNode(element);
    }
}

template <typename T>
void TMyXmlBase::loadList(const QString& tag, QList<T*>& list, QDomElement& parent)
{
    QDomElement listElement = parent.firstChildElement(tag);
    if (listElement.isNull())
        return;
    QString itemName;
    {
        T probe;
        itemName = probe.XmlRootName;
    }
    for (QDomElement e = listElement.firstChildElement(itemName); !e.isNull(); e = e.nextSiblingElement(itemName)) {
        T* item = new T();
        item->unSerializeFromNode(e);
        list.append(item);
    }
}

template <typename T>
void TMyXmlBase::assignList(const QList<T*>& source, QList<T*>& target, const std::function<T*()>& create)
{
    QMultiHash<QString, T*> byId;
    byId.reserve(target.size());
    for (T* dst : target)
        byId.insert(dst->fId, dst);
    QSet<QString> sourceIds;
    sourceIds.reserve(source.size());
    for (T* src : source) {
        sourceIds.insert(src->fId);
        auto range = byId.equal_range(src->fId);
        if (range.first == range.second) {
            T* item = create();
            item->assign(*src);
            target.append(item);
            continue;
        }
        for (auto it = range.first; it != range.second; ++it)
            (*it)->assign(*src);
    }
    for (qsizetype i = target.size() - 1; i >= 0; --i) {
        if (!sourceIds.contains(target[i]->fId))
            delete target.takeAt(i);
    }
}
