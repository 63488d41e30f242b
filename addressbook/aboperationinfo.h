#pragma once

#include "core/xmlbase.h"

// A move of connections and groups between synchronised books
// ("xvm_ab_operation_info"), sent to the server as the data of a move message.
class TMyABOperationInfo : public TMyXmlBase
{
public:
    TMyABOperationInfo();
    ~TMyABOperationInfo() override;

    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;

    QString source_address_book_id;
    QString dest_address_book_id;
    QString source_group_id;
    QString dest_group_id;
    // Ids of the moved connections and of the moved groups, each as a UTF-16
    // string list (TCommonUtils::saveTextAsStringListUtf16).
    QByteArray data_1;
    QByteArray data_2;
};
