/*
 * Carries the source and destination of a move between books, plus two binary blocks, as child
 * elements of one XML node. Writing and reading use the same six names and must be changed
 * together. Neither method calls the base class, so these elements are all they handle.
 */
#include "aboperationinfo.h"

TMyABOperationInfo::TMyABOperationInfo()
{
    XmlRootName = QStringLiteral("xvm_ab_operation_info");
}

TMyABOperationInfo::~TMyABOperationInfo() = default;

void TMyABOperationInfo::serializeToNode(QDomElement& node)
{
    writeStringNodeValue(node, QStringLiteral("source_address_book_id"), source_address_book_id);
    writeStringNodeValue(node, QStringLiteral("dest_address_book_id"), dest_address_book_id);
    writeStringNodeValue(node, QStringLiteral("source_group_id"), source_group_id);
    writeStringNodeValue(node, QStringLiteral("dest_group_id"), dest_group_id);
    // The blocks pass through as raw bytes; packing and unpacking the id lists inside them is left
    // to the caller.
    writeDataNodeValue(node, QStringLiteral("data_1"), data_1);
    writeDataNodeValue(node, QStringLiteral("data_2"), data_2);
}

void TMyABOperationInfo::unSerializeFromNode(QDomElement& node)
{
    source_address_book_id = readStringNodeValue(node, QStringLiteral("source_address_book_id"), QString());
    dest_address_book_id = readStringNodeValue(node, QStringLiteral("dest_address_book_id"), QString());
    source_group_id = readStringNodeValue(node, QStringLiteral("source_group_id"), QString());
    dest_group_id = readStringNodeValue(node, QStringLiteral("dest_group_id"), QString());
    data_1 = readDataNodeValue(node, QStringLiteral("data_1"));
    data_2 = readDataNodeValue(node, QStringLiteral("data_2"));
}
