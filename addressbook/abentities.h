#pragma once

#include "abconnectionentity.h"
#include "core/xmlbase.h"

#include <QList>

// Options shared by the book and list records; not part of the XML.
struct TMySerializeOptions
{
    // A book record writes its connection and group lists only when set.
    bool withContent = false;
};

// One group of a synchronised address book ("xvm_ab_group").
class TMyABGroupEntity : public TMyXmlBaseWithId
{
public:
    TMyABGroupEntity();
    ~TMyABGroupEntity() override;

    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;

    QString parent_id;
    QString ab_id;
    QString caption;
    bool read_only = false;
    quint32 flags = 0;
};

// One address book on a server ("ab_entity"); its id is the book's id. Owns
// the connection and group records of its two lists.
class TMyABEntity : public TMyXmlBaseWithId
{
public:
    TMyABEntity();
    ~TMyABEntity() override;

    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;

    void clearConnections();
    void clearGroups();

    QString caption;
    QString description;
    bool read_only = false;
    quint32 flags = 0;
    QList<TMyABConnectionEntity*> fConnections;
    QList<TMyABGroupEntity*> fGroups;
    TMySerializeOptions fOptions;

    static const QString XmlTagConnections; // "xvm_ab_connections"
    static const QString XmlTagGroups;      // "xvm_ab_groups"
};

// The books a server offers, or the books of a content push ("ab_list").
// Owns its book records.
class TMyABList : public TMyXmlBaseWithId
{
public:
    TMyABList();
    ~TMyABList() override;

    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;

    void clearAddressBookList();
    // The last book whose id equals `id` ignoring case; null for a blank id.
    // The pointer stays valid until the list is cleared, read or destroyed.
    TMyABEntity* getAddressBookById(const QString& id);

    QList<TMyABEntity*> fAddressBooks;
    // Written into every book before the list is serialised.
    TMySerializeOptions fOptions;

    static const QString XmlTagEntities; // "ab_entities"
};
