#pragma once

#include "xmlbase.h"

#include <QDomElement>
#include <QHash>
#include <QString>

// The child elements of a record element, found in one pass: the first
// child of each name, as the typed readers of TMyXmlBase find them. A record
// with many fields reads through this instead of searching the children
// once per field; the values follow TMyXmlBase's read rules (a missing
// element gives the default).
class TXmlFields
{
public:
    explicit TXmlFields(const QDomElement& node)
    {
        for (QDomElement e = node.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            const QString name = e.tagName();
            if (!fFirst.contains(name))
                fFirst.insert(name, e);
        }
    }

    QDomElement element(const QString& name) const { return fFirst.value(name); }

    QString string(const QString& name, const QString& def = QString()) const
    {
        const auto it = fFirst.constFind(name);
        return it == fFirst.constEnd() ? def : it->text();
    }
    bool boolean(const QString& name, bool def) const { return TMyXmlBase::boolFromText(string(name), def); }
    qint32 int32(const QString& name, qint32 def) const { return TMyXmlBase::int32FromText(string(name), def); }
    quint32 uint32(const QString& name, quint32 def) const { return TMyXmlBase::uint32FromText(string(name), def); }
    QByteArray data(const QString& name) const { return TMyXmlBase::dataFromText(string(name)); }

private:
    QHash<QString, QDomElement> fFirst;
};
