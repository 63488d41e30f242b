#pragma once

#include "core/xmlbase.h"

#include <QVariant>

class TXmlFields;

class TMyABGroupEntity;

// A folder of the address-book tree ("group"). It holds connections and
// other groups through their parent ids.
//
// Ids: a new group has one UUID as run-time id and stored id. Reading sets
// both from the attribute "id" and both parent ids from "parent_group_id";
// only the stored ids are written.
class TGroup : public TMyXmlBase
{
public:
    // fKind of an ordinary group, a folder.
    static constexpr qint32 KindFolder = 0;
    // fKind of a root group, which stands for a whole address book.
    static constexpr qint32 KindRoot = 3;
    // fKind of the connection manager's up-marker group, which stands behind
    // the up row of the main window's items tree.
    static constexpr qint32 KindUpMarker = 8;

    TGroup();
    ~TGroup() override;

    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;
    // As unSerializeFromNode, from the element's fields (a book file reads
    // its items this way, without QDom).
    void readFields(const TXmlFields& fields);

    // The record behind an item-model pointer; null for anything else.
    static TGroup* toGroup(void* p);
    static TGroup* toGroup(const QVariant& v);

    // Copies to and from the address-book server's group record, under the
    // group's lock. The run-time ids and the description are not touched.
    void syncWithGroupEntity(TMyABGroupEntity& entity);
    void assignToGroupEntity(TMyABGroupEntity& entity);

    QString fRuntimeId;
    QString fParentId;
    QString fXmlId;
    QString fXmlParentId;
    QString ab_id;
    QString caption;
    QString description;
    bool fragment_root = false;

    // Run-time only, never read or written.
    qint32 fKind = 0;
    bool fReadOnly = false;
    quint32 fFlags = 0;
    qint32 fOrderIndex = 0;
};
