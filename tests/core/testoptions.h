#pragma once

#include "core/optbase.h"

#include <QCryptographicHash>

// A small options document for the options-file tests: a generation number
// and a payload derived from it, so a loaded document shows whether it is
// one complete save.
class TTestOptions : public TOptBase
{
public:
    explicit TTestOptions(const QString& fileName = QString()) : TOptBase(fileName)
    {
        XmlRootName = QStringLiteral("options");
    }

    void serializeToNode(QDomElement& node) override
    {
        writeInt64NodeValue(node, QStringLiteral("generation"), fGeneration);
        writeStringNodeValue(node, QStringLiteral("name"), fName);
        writeStringNodeValue(node, QStringLiteral("payload"), fPayload);
    }

    void unSerializeFromNode(QDomElement& node) override
    {
        fGeneration = readInt64NodeValue(node, QStringLiteral("generation"), -1);
        fName = readStringNodeValue(node, QStringLiteral("name"), QStringLiteral("default"));
        fPayload = readStringNodeValue(node, QStringLiteral("payload"), QString());
    }

    void beforeWrite() override { ++fBeforeWriteCalls; }

    static QString payloadFor(qint64 generation, int bytes)
    {
        const QByteArray seed = QCryptographicHash::hash(QByteArray::number(generation), QCryptographicHash::Sha256);
        return QString::fromLatin1(seed.toHex().repeated(bytes / 64 + 1).left(bytes));
    }

    qint64 fGeneration = -1;
    QString fName = QStringLiteral("default");
    QString fPayload;
    int fBeforeWriteCalls = 0;
};
