// How fast a Host can pull an offered file: "R" requests of 1 MiB each over
// a 1 GiB file through TClipboardFilesSource::handleRequest (resolving the
// virtual path, opening each component, reading into the answer), against
// dd reading the same file with 1 MiB blocks in the same run. The file is
// read once before either is measured, so both read from the page cache.
#include "benchsupport.h"
#include "clipboard/clipboardfilessource.h"

#include "core/message.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdio>

using namespace xvmbench;

namespace {

// Writes a 1 GiB file into a temporary folder, puts its URL on the clipboard and has buildAnnounce
// offer it; the id this yields goes into both the virtual path and the allowed list. serveAll then
// walks the file by offset, one request after the other, and ddAll runs dd on the same path. Both
// report trouble through the shared flag failed, which is looked at after the two measurements, so
// a broken run ends with exit code 1 and prints no ratio.
constexpr qint64 kFileSize = qint64(1) << 30;
// kFileSize has to stay a multiple of this: writeFile writes whole blocks, and serveAll expects a
// full chunk from each request. With 1 MiB that makes 1024 requests, the last at offset 1023 MiB.
constexpr qint64 kChunk = TClipboardFilesSource::MaxReadBytes;

bool writeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block = randomBytes(kChunk, 7);
    for (qint64 written = 0; written < kFileSize; written += block.size()) {
        if (file.write(block) != block.size())
            return false;
    }
    // Hands QFile's buffered bytes to the system, so a write error that shows up only now still
    // makes the result false.
    return file.flush();
}

} // namespace

int main(int argc, char** argv)
{
    printMachineNote();
    // Has to happen before QGuiApplication is constructed, which picks its platform plugin then; a
    // value set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("offered.bin"));
    if (!dir.isValid() || !writeFile(path)) {
        std::fprintf(stderr, "cannot write the 1 GiB file\n");
        return 1;
    }
    // The clipboard takes ownership in setMimeData, so this is not deleted here.
    auto* mime = new QMimeData();
    mime->setUrls({QUrl::fromLocalFile(path)});
    QGuiApplication::clipboard()->setMimeData(mime);
    QByteArray offer;
    int id = 0;
    if (!TClipboardFilesSource::buildAnnounce(offer, id)) {
        std::fprintf(stderr, "the file was not offered\n");
        return 1;
    }
    const QList<int> allowed = {id};
    // An id of 3, for example, gives g3/0/offered.bin.
    const QString virtualPath = QStringLiteral("g%1/0/offered.bin").arg(id);
    const QStringList ddArgs = {QStringLiteral("if=") + path, QStringLiteral("of=/dev/null"), QStringLiteral("bs=1M")};

    bool failed = false;
    auto serveAll = [&]() {
        TMyMessage request;
        request.code = 11;
        request.string_param = QStringLiteral("R");
        request.string_param_2 = virtualPath;
        request.string_param_3 = QString::number(kChunk);
        for (qint64 offset = 0; offset < kFileSize; offset += kChunk) {
            request.int_param = offset;
            TMyMessage answer;
            TClipboardFilesSource::handleRequest(request, answer, allowed);
            if (answer.int_param != TClipboardFilesSource::Done || answer.fAttachment.size() != kChunk)
                failed = true;
        }
    };
    auto ddAll = [&]() {
        if (runTool(QStringLiteral("dd"), ddArgs).isEmpty())
            failed = true;
    };

    const double mb = double(kFileSize) / 1e6;
    const double ours = medianSeconds(serveAll, 5);
    const double reference = medianSeconds(ddAll, 5);
    if (failed) {
        std::fprintf(stderr, "a request or dd failed\n");
        return 1;
    }
    const int requests = int(kFileSize / kChunk);
    std::printf("handleRequest R: %d requests of 1 MiB, %.3f s, %.0f MB/s, %.1f us per request\n", requests, ours,
                mb / ours, ours * 1e6 / requests);
    std::printf("dd bs=1M: %.3f s, %.0f MB/s\n", reference, mb / reference);
    printRatio(QStringLiteral("clip-serve"), mb / ours, mb / reference, QStringLiteral("MB/s"));
    return 0;
}
