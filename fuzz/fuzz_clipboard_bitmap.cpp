// Arbitrary bytes as the "bitmap" item of a Host's clipboard content, put
// on the clipboard (offscreen) as setClipboardContent does. Checks: the
// clipboard holds an image exactly when the bytes decode within the image
// reader's allocation limit, never a larger one; the text item beside it
// always arrives. The limit is lowered to keep each run quick: the code
// path is the same at any limit.
#include "fuzzcheck.h"
#include "quietmessages.h"
#include "clipboard/clipboarddata.h"
#include "clipboard/clipboardlimits.h"
#include "clipboard/clipboardmanager.h"

#include "core/commonutils.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// One application for the whole run, never destroyed: Qt's own objects
// are gone by the time static destructors would run.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "fuzz_clipboard_bitmap";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
    quietQtMessages();
    TClipboardLimits::setMaxImagePixels(1024 * 1024);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureApplication();
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));

    TClipboardDataXml record;
    auto* text = new TClipboardDataItemXml();
    text->format = QStringLiteral("text");
    text->data = TCommonUtils::stringToUtf16ByteArray(QStringLiteral("beside the picture"));
    record.addItem(text);
    auto* bitmap = new TClipboardDataItemXml();
    bitmap->format = QStringLiteral("bitmap");
    bitmap->data = input;
    record.addItem(bitmap);

    check(TClipboardManager::setClipboardContent(record));
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    check(mime != nullptr);
    check(mime->text() == QStringLiteral("beside the picture"));
    const QImage decoded = TClipboardManager::imageFromBitmap(input);
    check(mime->hasImage() == !decoded.isNull());
    if (mime->hasImage()) {
        const QImage image = qvariant_cast<QImage>(mime->imageData());
        check(image.size() == decoded.size());
        check(image.sizeInBytes() <= qint64(TClipboardLimits::imageAllocationLimitMiB()) * 1024 * 1024);
    }
    QGuiApplication::clipboard()->clear();
    return 0;
}
