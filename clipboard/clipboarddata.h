#pragma once

#include "core/xmlbase.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The format names of clipboard items, compared exactly and case-sensitively.
class TRspClipboardFormats
{
public:
    // UTF-16LE code units, no byte-order mark, no terminator.
    static const QString Text;
    // UTF-8 HTML, or its CF_HTML form for peers that need it.
    static const QString Html;
    // One complete BMP file.
    static const QString Bitmap;
    // Known names this viewer never produces and ignores when applying.
    static const QString Rtf;
    static const QString Exel;
};

// One clipboard format: its name and its bytes.
class TClipboardDataItemXml : public TMyXmlBase
{
public:
    TClipboardDataItemXml();

    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;

    QString format;
    QByteArray data;
};

// One clipboard content as it travels between the viewer and a Host: an
// ordered list of items, each owned by the record. The document is plain
// XML (the compression flag stays off).
//
// Reading a document takes the items' Base64 data straight from its bytes
// (the rest of the document goes through the XML reader as usual), so a
// large content costs its bytes and their decoded form, not a tree of
// their text; where the quick scan cannot be sure of the document, it is
// read whole. The result is the same either way.
//
// Threads: every operation holds the record's recursive mutex; a caller
// that walks dataItems() holds it too (TMyXmlLocker). The clipboard
// functions hold it for a whole fill or apply.
class TClipboardDataXml : public TMyXmlBase
{
public:
    TClipboardDataXml();
    ~TClipboardDataXml() override;

    // Appends the item and takes it over. False, and the caller keeps it,
    // for a null item or one already in the list.
    bool addItem(TClipboardDataItemXml* item);
    // Deletes every item.
    void clearDataItems();
    bool isEmpty() const;
    // The items in order; read under the record's mutex.
    const QList<TClipboardDataItemXml*>& dataItems() const { return fItems; }

    bool unSerialize(const QByteArray& input) override;
    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;

private:
    QList<TClipboardDataItemXml*> fItems;
};
