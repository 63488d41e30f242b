#pragma once

#include <QDomDocument>
#include <QList>
#include <QString>

#include <vector>

class QXmlStreamReader;
class TConnection;
class TGroup;

// The items of a book document, read while the document streams by: each
// "group" of the first "groups" list and each "connection" of the first
// "connections" list below the root becomes a small document of its own that
// the record reads, so the whole file never sits in memory as one tree. The
// items are built as the XML reader of the records would see them (text
// that is only white space is dropped, as QDomDocument drops it). False, with
// nothing appended, when the bytes are empty or not well-formed XML.
class TBookStreamReader
{
public:
    bool read(const QByteArray& bytes, QList<TConnection*>& connections, QList<TGroup*>& groups);
    QString rootName() const { return fRootName; }

private:
    enum class TList { None, Groups, Connections };

    QDomElement createElement(const QXmlStreamReader& reader, const QString& name);

    QDomDocument fItem;
    std::vector<QDomElement> fStack;
    QString fRootName;
};
