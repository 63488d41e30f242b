#pragma once

// Records that set several attributes, in an order other than their names',
// on their own element, on a nested element and on the items of a list; the
// attribute-order tests write them in this process and in others.

#include "core/xmlbase.h"

#include <QDomElement>
#include <QList>
#include <QString>

namespace xvmtest {

class TOrderedEntry : public TMyXmlBaseWithId
{
public:
    TOrderedEntry() { XmlRootName = QStringLiteral("entry"); }
    void serializeToNode(QDomElement& node) override
    {
        setSafeAttribute(node, QStringLiteral("parent_id"), parent);
        TMyXmlBaseWithId::serializeToNode(node);
        writeStringNodeValue(node, QStringLiteral("name"), name);
    }
    void unSerializeFromNode(QDomElement& node) override
    {
        TMyXmlBaseWithId::unSerializeFromNode(node);
        parent = node.attribute(QStringLiteral("parent_id"));
        name = readStringNodeValue(node, QStringLiteral("name"), QString());
    }
    QString parent;
    QString name;
};

class TOrderedRecord : public TMyXmlBaseWithId
{
public:
    TOrderedRecord() { XmlRootName = QStringLiteral("ordered"); }
    ~TOrderedRecord() override { qDeleteAll(entries); }
    void serializeToNode(QDomElement& node) override
    {
        TMyXmlBaseWithId::serializeToNode(node);
        setSafeAttribute(node, QStringLiteral("zone"), QStringLiteral("z \"1\" > 0"));
        setSafeAttribute(node, QStringLiteral("alpha"), QStringLiteral("a&b"));
        QDomElement place = appendUniqueTag(node, QStringLiteral("place"));
        setSafeAttribute(place, QStringLiteral("y"), QStringLiteral("1"));
        setSafeAttribute(place, QStringLiteral("x"), QStringLiteral("2"));
        saveList(QStringLiteral("entries"), entries, node);
        // A record written inside a record: its document has an order of
        // its own.
        TOrderedEntry inner;
        inner.fId = QStringLiteral("{inner}");
        inner.parent = QStringLiteral("{outer}");
        writeStringNodeValue(node, QStringLiteral("inner"), inner.serializeToBase64());
    }
    void unSerializeFromNode(QDomElement& node) override { TMyXmlBaseWithId::unSerializeFromNode(node); }

    // A record with fixed ids and three entries.
    static void fill(TOrderedRecord& record)
    {
        record.fId = QStringLiteral("{record}");
        for (int i = 1; i <= 3; ++i) {
            auto* entry = new TOrderedEntry;
            entry->fId = QStringLiteral("{entry-%1}").arg(i);
            entry->parent = QStringLiteral("{parent-%1}").arg(i);
            entry->name = QStringLiteral("Entry %1").arg(i);
            record.entries.append(entry);
        }
    }

    QList<TOrderedEntry*> entries;
};

} // namespace xvmtest
