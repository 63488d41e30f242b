/*
 * Moves text, HTML and images between the Qt clipboard and a TClipboardDataXml. Reading, setting
 * and comparing each pass a lambda to onGuiThread and return its result; the lambda locks the data
 * while it works on the items. Text travels as UTF-16 bytes, HTML as UTF-8 that may carry a
 * CF_HTML header, and images as BMP. textOf decodes the text on its own, and its result can be
 * given to setClipboardContent to spare a second decoding.
 */
#include "clipboardmanager.h"

#include "clipboardaccess.h"
#include "clipboarddata.h"
#include "clipboardhtml.h"
#include "clipboardlimits.h"

#include "core/commonutils.h"
#include "core/version.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeData>
#include <QPixmap>

#include <algorithm>
#include <memory>

namespace {

using ClipboardAccess::appClipboard;
using ClipboardAccess::onGuiThread;

// The data owns the item only if its addItem returns true, and only then is the pointer released;
// otherwise the item is deleted here.
void addItem(TClipboardDataXml& data, const QString& format, const QByteArray& bytes)
{
    auto item = std::make_unique<TClipboardDataItemXml>();
    item->format = format;
    item->data = bytes;
    if (data.addItem(item.get()))
        item.release();
}

// Whether the peer takes HTML as CF_HTML: a known version whose OS record
// reports a framework other than this viewer's.
bool peerWantsCfHtml(const TVersion* peerVersion)
{
    return peerVersion && peerVersion->version != 0 && peerVersion->fOsInfo &&
           peerVersion->fOsInfo->framework != TMyOSInfo::ViewerFramework;
}

// Whether the UTF-16LE bytes (an odd last byte ignored) hold exactly
// `text`, compared without a copy of a text that may be large.
bool sameUtf16(const QByteArray& bytes, const QString& text)
{
    const qsizetype units = bytes.size() / 2;
    if (units != text.size())
        return false;
    // Unsigned bytes keep values from 0x80 up from being sign-extended. The low byte comes first:
    // 0x41 0x04 gives 0x0441, whatever the machine's own byte order.
    const auto* raw = reinterpret_cast<const uchar*>(bytes.constData());
    const QChar* mine = text.constData();
    for (qsizetype i = 0; i < units; ++i)
        if (char16_t(raw[2 * i] | (raw[2 * i + 1] << 8)) != mine[i].unicode())
            return false;
    return true;
}

} // namespace

bool TClipboardManager::getClipboardContent(TClipboardDataXml& data, TVersion* peerVersion)
{
    return onGuiThread([&data, peerVersion]() {
        TMyXmlLocker locker(&data);
        // Emptied before the clipboard is looked at, so a failure leaves no items of an earlier
        // call behind.
        data.clearDataItems();
        QClipboard* clipboard = appClipboard();
        if (!clipboard)
            return false;
        const QMimeData* mime = clipboard->mimeData(QClipboard::Clipboard);
        if (!mime)
            return false;
        if (mime->hasText())
            addItem(data, TRspClipboardFormats::Text, TCommonUtils::stringToUtf16ByteArray(mime->text()));
        if (mime->hasHtml()) {
            QByteArray html = mime->html().toUtf8();
            // Empty HTML is left empty, since toCfHtml would wrap it in a whole document.
            if (!html.isEmpty() && peerWantsCfHtml(peerVersion))
                html = TClipboardHtml::toCfHtml(html);
            addItem(data, TRspClipboardFormats::Html, html);
        }
        // An image is sent only when neither text nor HTML was added, so a copy that offers text
        // and a picture goes out without the picture.
        if (mime->hasImage() && data.isEmpty()) {
            QByteArray bmp;
            if (extractClipboardImage(mime, bmp, "BMP"))
                addItem(data, TRspClipboardFormats::Bitmap, bmp);
        }
        return !data.isEmpty();
    });
}

bool TClipboardManager::extractClipboardImage(const QMimeData* mimeData, QByteArray& bytes, const char* format)
{
    if (!mimeData || !mimeData->hasImage()) {
        qWarning("Clipboard: no image data");
        return false;
    }
    // The image may arrive as a QImage or a QPixmap; a value that converts to neither is refused.
    const QVariant value = mimeData->imageData();
    QImage image;
    if (value.canConvert<QImage>())
        image = value.value<QImage>();
    else if (value.canConvert<QPixmap>())
        image = value.value<QPixmap>().toImage();
    else {
        qWarning("Clipboard image: unsupported QVariant type");
        return false;
    }
    if (image.isNull()) {
        qWarning("Clipboard image: QImage is null");
        return false;
    }
    // Cleared only once there is an image to encode, so the refusals above leave the caller's
    // bytes untouched.
    bytes.clear();
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) {
        qWarning("Clipboard image: cannot open QBuffer");
        return false;
    }
    if (!image.save(&buffer, format)) {
        qWarning("Clipboard image: failed to encode image as %s", format);
        return false;
    }
    return true;
}

QImage TClipboardManager::imageFromBitmap(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer, "BMP");
    const int limitMiB = TClipboardLimits::imageAllocationLimitMiB();
    // The limit is the process-wide one of Qt's image readers; every reader
    // of this program sets the same value.
    reader.setAllocationLimit(limitMiB);
    // Asks for the size before decoding, so an oversized bitmap is refused before its pixels are
    // read. The product is taken in 64 bits: 50000 x 50000 x 4 is 10000000000, too much for an
    // int. If the size is unknown, the reader's allocation limit still applies.
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() * 4 > qint64(limitMiB) * 1024 * 1024) {
        qWarning("Clipboard image: the received bitmap of %d x %d pixels is larger than %d MiB", size.width(),
                 size.height(), limitMiB);
        return {};
    }
    QImage image;
    if (!reader.read(&image)) {
        qWarning("Clipboard image: the received bitmap does not decode: %s", qPrintable(reader.errorString()));
        return {};
    }
    return image;
}

bool TClipboardManager::setClipboardContent(TClipboardDataXml& data, const QString& text)
{
    return onGuiThread([&data, &text]() {
        TMyXmlLocker locker(&data);
        if (data.isEmpty())
            return false;
        QClipboard* clipboard = appClipboard();
        if (!clipboard)
            return false;
        const auto isText = [](const TClipboardDataItemXml* item) { return item->format == TRspClipboardFormats::Text; };
        // The given text replaces decoding only when there is exactly one text item for it to
        // stand for. A null string means none was given, while an empty one that is not null is
        // used. With several text items each is decoded and the last one stays.
        const bool oneText = !text.isNull() && std::count_if(data.dataItems().begin(), data.dataItems().end(), isText) == 1;
        auto mime = std::make_unique<QMimeData>();
        for (const TClipboardDataItemXml* item : data.dataItems()) {
            if (isText(item)) {
                mime->setText(oneText ? text : TCommonUtils::utf16ByteArrayToString(item->data));
            } else if (item->format == TRspClipboardFormats::Html) {
                mime->setHtml(QString::fromUtf8(TClipboardHtml::fromCfHtml(item->data)));
            } else if (item->format == TRspClipboardFormats::Bitmap) {
                const QImage image = imageFromBitmap(item->data);
                // A bitmap that was refused or does not decode is left out, and the other items
                // are still set.
                if (!image.isNull())
                    mime->setImageData(image);
            }
        }
        // QClipboard takes ownership of the mime data, hence the release.
        clipboard->setMimeData(mime.release(), QClipboard::Clipboard);
        return true;
    });
}

bool TClipboardManager::sameTextAsClipboard(TClipboardDataXml& data)
{
    return onGuiThread([&data]() {
        QClipboard* clipboard = appClipboard();
        if (!clipboard)
            return false;
        TMyXmlLocker locker(&data);
        if (data.isEmpty())
            return false;
        const QByteArray* text = nullptr;
        for (const TClipboardDataItemXml* item : data.dataItems()) {
            // Any item other than text makes the answer false, as the comparison covers text
            // alone.
            if (item->format != TRspClipboardFormats::Text)
                return false;
            // Points into the item, which is sound while the locker is held. Of several text items
            // the last is compared, the same one that setClipboardContent leaves on the clipboard.
            text = &item->data;
        }
        // Fewer than two bytes hold no UTF-16 unit, so an empty text never counts as the same.
        if (!text || text->size() < 2)
            return false;
        return sameUtf16(*text, clipboard->text(QClipboard::Clipboard));
    });
}

// Decodes the first text item. Without one the result is a null string, which setClipboardContent
// takes as no text given.
QString TClipboardManager::textOf(TClipboardDataXml& data)
{
    TMyXmlLocker locker(&data);
    for (const TClipboardDataItemXml* item : data.dataItems()) {
        if (item->format == TRspClipboardFormats::Text)
            return TCommonUtils::utf16ByteArrayToString(item->data);
    }
    return {};
}

// Works directly on the calling thread, without onGuiThread, and does nothing when there is no
// clipboard.
void TClipboardManager::clearClipboard()
{
    if (QClipboard* clipboard = appClipboard())
        clipboard->clear(QClipboard::Clipboard);
}
