#pragma once

#include "xmlbase.h"

// The message exchanged with Hosts and servers: a code and general-purpose
// parameters, as the XML record "zarn_message" or, for bulk bytes, in a binary
// envelope that carries the document and an attachment side by side.
class TMyMessage : public TMyXmlBase
{
public:
    TMyMessage();

    void assign(TMyXmlBase& other) override;
    bool serialize(QByteArray& output) override;
    bool unSerialize(const QByteArray& input) override;
    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;

    qint32 code = 0;
    QString string_param;
    QString string_param_2;
    QString string_param_3;
    qint64 int_param = 0;
    qint32 int_32_param = 0;
    QByteArray data;

    // Carried only in the binary envelope.
    QByteArray fAttachment;
    // Selects the envelope form; once set it stays set.
    bool fBinaryEnvelope = false;

private:
    // The XML record; a long "data" field is written into the text outside
    // QDom, and a compressed record with one is stored, not deflated.
    bool writeDocument(QByteArray& output);
    bool readEnvelope(const QByteArray& input);
    // The XML record; a large Base64 "data" field is decoded straight from
    // the bytes, as the XML reader would give it, at a small part of the
    // reader's cost.
    bool readDocument(const QByteArray& input);
};
