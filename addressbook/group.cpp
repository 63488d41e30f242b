/*
 * Carries a group's fields between the object, its XML element and the address-book server's
 * record. The XML reader goes through the field reader, which makes the run-time ids equal to the
 * stored ones. The server copies touch the stored ids alone, so after a sync the two kinds can
 * differ until the group is next read from XML. The pointer helpers turn an untyped item-model
 * value back into a group, or into null.
 */
#include "group.h"

#include "core/xmlfields.h"
#include "addressbook/abentities.h"

// Members are initialised in declaration order, so fRuntimeId must stay declared before fXmlId,
// which copies it.
TGroup::TGroup() : fRuntimeId(TMyXmlBaseWithId::generateId()), fXmlId(fRuntimeId)
{
    XmlRootName = QStringLiteral("group");
}

TGroup::~TGroup() = default;

void TGroup::serializeToNode(QDomElement& node)
{
    setSafeAttribute(node, QStringLiteral("id"), fXmlId);
    setSafeAttribute(node, QStringLiteral("parent_group_id"), fXmlParentId);
    writeStringNodeValue(node, QStringLiteral("ab_id"), ab_id);
    writeStringNodeValue(node, QStringLiteral("caption"), caption);
    writeStringNodeValue(node, QStringLiteral("description"), description);
    writeBoolNodeValue(node, QStringLiteral("fragment_root"), fragment_root);
}

void TGroup::unSerializeFromNode(QDomElement& node)
{
    readFields(TXmlFields(node));
}

void TGroup::readFields(const TXmlFields& fields)
{
    fXmlId = fields.attribute(QStringLiteral("id"));
    // A group with run-time id A that was synced to stored id B is written as B, and reading that
    // element gives B for both.
    fRuntimeId = fXmlId;
    fXmlParentId = fields.attribute(QStringLiteral("parent_group_id"));
    fParentId = fXmlParentId;
    ab_id = fields.string(QStringLiteral("ab_id"));
    caption = fields.string(QStringLiteral("caption"));
    description = fields.string(QStringLiteral("description"));
    fragment_root = fields.boolean(QStringLiteral("fragment_root"), false);
}

TGroup* TGroup::toGroup(void* p)
{
    if (!p)
        return nullptr;
    // A void pointer carries no type, so it must have been made from a TMyXmlBase pointer; the
    // dynamic cast then gives null for other kinds of record.
    return dynamic_cast<TGroup*>(static_cast<TMyXmlBase*>(p));
}

TGroup* TGroup::toGroup(const QVariant& v)
{
    if (v.isNull() || !v.metaType().isValid())
        return nullptr;
    if (v.metaType() == QMetaType::fromType<void*>())
        return toGroup(v.value<void*>());
    // Conversion works in place, so it is done on a copy and the caller's variant stays as it was.
    QVariant converted(v);
    if (!converted.convert(QMetaType::fromType<void*>()))
        return nullptr;
    return toGroup(converted.value<void*>());
}

void TGroup::syncWithGroupEntity(TMyABGroupEntity& entity)
{
    TMyXmlLocker locker(this);
    caption = entity.caption;
    fXmlId = entity.fId;
    fXmlParentId = entity.parent_id;
    ab_id = entity.ab_id;
    fReadOnly = entity.read_only;
    fFlags = entity.flags;
}

void TGroup::assignToGroupEntity(TMyABGroupEntity& entity)
{
    TMyXmlLocker locker(this);
    entity.caption = caption;
    entity.fId = fXmlId;
    entity.parent_id = fXmlParentId;
    entity.ab_id = ab_id;
    entity.read_only = fReadOnly;
    entity.flags = fFlags;
}
