#pragma once

#include "core/xmlbase.h"

#include <QList>
#include <QStringList>

class TConnection;
class TGroup;

// A piece of an address-book tree packed as one record ("ab_fragment"): the
// payload of moves, copies and drag and drop between the trees. Its top
// items (the chosen ones, as opposed to those that came along below a chosen
// group) carry fragment_root.
class TAbFragment : public TMyXmlBase
{
public:
    TAbFragment();
    ~TAbFragment() override;

    void serializeToNode(QDomElement& node) override;
    // Empties the lists first; the items read are new records, which the
    // fragment deletes only when fOwnsItems is set.
    void unSerializeFromNode(QDomElement& node) override;

    // Empties both lists, deleting the items when fOwnsItems is set.
    void clearLists();

    QList<TConnection*> getRootConnections();
    QList<TGroup*> getRootGroups();
    // Stored ids of the root items, each once, in order of first occurrence.
    QStringList getRootConnectionXmlIds();
    QStringList getRootGroupsXmlIds();

    // Gives each item the run-time id and run-time parent id of the loaded
    // item with the same stored id and ab_id (the last such item wins).
    // Always true.
    bool syncIdsWithLists(QList<TConnection*>& connections, QList<TGroup*>& groups);
    bool isConsistent();

    QList<TConnection*> fConnections;
    QList<TGroup*> fGroups;
    bool fOwnsItems = false;

    // The list names of a book file (TAddressBookFile's).
    static const QString& XmlTagConnections; // "connections"
    static const QString& XmlTagGroups;      // "groups"
};
