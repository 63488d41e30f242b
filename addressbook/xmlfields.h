#pragma once

#include "core/globalconst.h"
#include "core/hashutils.h"

#include <QDomElement>
#include <QHash>
#include <QString>

// The child elements of a record element, found in one pass: the first
// child of each name, as the typed readers of TMyXmlBase find them. A record
// with many fields reads through this instead of searching the children
// once per field. The read rules are those of TMyXmlBase: a missing element
// gives the default; a bool is exactly "true" or "false"; a number is
// base-10 text that fits its width; data is Base64.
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
    bool boolean(const QString& name, bool def) const
    {
        const auto it = fFirst.constFind(name);
        if (it == fFirst.constEnd())
            return def;
        const QString text = it->text();
        if (text == GlobalConst::sTrue)
            return true;
        if (text == GlobalConst::sFalse)
            return false;
        return def;
    }
    qint32 int32(const QString& name, qint32 def) const
    {
        const QString text = string(name);
        if (text.isEmpty())
            return def;
        bool ok = false;
        const qint32 v = text.toInt(&ok, 10);
        return ok ? v : def;
    }
    quint32 uint32(const QString& name, quint32 def) const
    {
        const QString text = string(name);
        if (text.isEmpty())
            return def;
        bool ok = false;
        const quint32 v = text.toUInt(&ok, 10);
        return ok ? v : def;
    }
    QByteArray data(const QString& name) const { return THashUtils::Base64ToData(string(name)); }

private:
    QHash<QString, QDomElement> fFirst;
};
