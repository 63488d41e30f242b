#pragma once

#include "clipboard/clipboarddata.h"

#include <QBuffer>
#include <QImage>
#include <QStringList>
#include <QTest>

namespace clipboardtest {

// A picture whose every pixel differs from its neighbours.
inline QImage pattern(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x * 9, y * 7, (x ^ y) * 5));
    return image;
}

// The picture as a file of a Qt image format ("BMP", "PNG").
inline QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return out;
}

inline void addItem(TClipboardDataXml& record, const QString& format, const QByteArray& data)
{
    auto* item = new TClipboardDataItemXml();
    item->format = format;
    item->data = data;
    QVERIFY(record.addItem(item));
}

inline QStringList formatsOf(const TClipboardDataXml& record)
{
    QStringList out;
    for (const TClipboardDataItemXml* item : record.dataItems())
        out.append(item->format);
    return out;
}

} // namespace clipboardtest
