/*
 * Streams through a book document and builds a DOM tree for one record at a time. Depth and the
 * current list decide whether an element opens a record; from there a stack of open elements
 * rebuilds the record's subtree. When the stack empties, the finished subtree is handed to a new
 * record object. Records gather in local lists and reach the caller only once the whole document
 * has been read without an error.
 */
#include "bookstreamreader.h"

#include "connectionmanager.h"

#include "addressbook/connection.h"
#include "addressbook/group.h"

#include <QXmlStreamReader>

namespace {

const QString& groupItemName()
{
    // The element name is taken from a default record, once, so the reader looks for the same name
    // that the record class uses.
    static const QString name = TGroup().XmlRootName;
    return name;
}

const QString& connectionItemName()
{
    static const QString name = TConnection().XmlRootName;
    return name;
}

template <typename T>
T* readItem(QDomElement& element)
{
    T* item = new T();
    item->unSerializeFromNode(element);
    return item;
}

} // namespace

bool TBookStreamReader::read(const QByteArray& bytes, QList<TConnection*>& connections, QList<TGroup*>& groups)
{
    if (bytes.isEmpty())
        return false;
    QXmlStreamReader reader(bytes);
    // Names are compared as written, prefix included, and a prefix without a declaration is no
    // error.
    reader.setNamespaceProcessing(false);
    QList<TConnection*> readConnections;
    QList<TGroup*> readGroups;
    int depth = 0;
    TList list = TList::None;
    bool groupsSeen = false;
    bool connectionsSeen = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            ++depth;
            const QString name = reader.qualifiedName().toString();
            if (depth == 1) {
                fRootName = name;
            } else if (depth == 2) {
                // Cleared first, so a repeated list or an unknown element at this depth leaves
                // None and its children are skipped.
                list = TList::None;
                if (name == TConnectionManager::XmlTagNameGroups && !groupsSeen) {
                    groupsSeen = true;
                    list = TList::Groups;
                } else if (name == TConnectionManager::XmlTagNameConnections && !connectionsSeen) {
                    connectionsSeen = true;
                    list = TList::Connections;
                }
            } else if (depth == 3 && fStack.empty()) {
                // Depth 1 is the root, 2 a list, 3 a record, and deeper elements are a record's
                // content. The name must fit the list: a connection inside the groups list is
                // ignored.
                if ((list == TList::Groups && name == groupItemName()) ||
                    (list == TList::Connections && name == connectionItemName())) {
                    // A new document for each record lets go of the tree of the one before.
                    fItem = QDomDocument();
                    QDomElement element = createElement(reader, name);
                    fItem.appendChild(element);
                    fStack.push_back(element);
                }
            } else if (!fStack.empty()) {
                // The stack is the path from the record's element to the innermost open one, so
                // its back is the parent of whatever comes next.
                QDomElement element = createElement(reader, name);
                fStack.back().appendChild(element);
                fStack.push_back(element);
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!fStack.empty()) {
                QDomElement element = fStack.back();
                fStack.pop_back();
                // The element just closed was the record's own, so its subtree is complete and can
                // be read.
                if (fStack.empty()) {
                    if (list == TList::Groups)
                        readGroups.append(readItem<TGroup>(element));
                    else
                        readConnections.append(readItem<TConnection>(element));
                }
            }
            if (depth == 2)
                list = TList::None;
            // Lowered after the test above, which needs the depth of the element that is closing.
            --depth;
            break;
        case QXmlStreamReader::Characters:
            // White space in a CDATA section is kept, since it was written on purpose as content;
            // plain white space between elements is dropped.
            if (!fStack.empty() && (reader.isCDATA() || !reader.isWhitespace())) {
                const QString text = reader.text().toString();
                fStack.back().appendChild(reader.isCDATA() ? QDomNode(fItem.createCDATASection(text))
                                                           : QDomNode(fItem.createTextNode(text)));
            }
            break;
        case QXmlStreamReader::EntityReference:
            if (!fStack.empty())
                fStack.back().appendChild(fItem.createTextNode(reader.text().toString()));
            break;
        default:
            break;
        }
    }
    fStack.clear();
    fItem = QDomDocument();
    // An error can show up after many records were read. They are deleted here, and the caller's
    // lists stay as they were.
    if (reader.hasError() || fRootName.isEmpty()) {
        qDeleteAll(readConnections);
        qDeleteAll(readGroups);
        return false;
    }
    // The caller owns the record objects from here on.
    connections.append(readConnections);
    groups.append(readGroups);
    return true;
}

QDomElement TBookStreamReader::createElement(const QXmlStreamReader& reader, const QString& name)
{
    QDomElement element = fItem.createElement(name);
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        element.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
    return element;
}
