// A Host's file request with arbitrary operation, path, offset and length,
// answered by TClipboardFilesSource::handleRequest over a small fixed tree
// (a file, a folder, a link to a folder outside the tree and a link to a
// file outside it, a fifo) offered once per run.
// Input: byte 0 bit 0-1 the operation ("L", "R", "S", or the next byte as
// text), bit 2 whether the path starts with the offered entry's own
// virtual path, bit 3 whether the generation is allowed; then 8 bytes of
// offset (little-endian), one byte n and n bytes of length text, and the
// rest as the path (UTF-8).
// Checks: the answer is code 12 with the request id and status 0, 1 or 2;
// nothing outside the tree is ever served; a read gives at most 1 MiB, the
// file's own bytes at that offset; a listing names only entries directly
// below the path; a description names the path itself.
#include "fuzzcheck.h"
#include "clipboard/clipboardfiles.h"
#include "clipboard/clipboardfilessource.h"

#include "core/message.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QtEndian>

#include <sys/stat.h>

namespace {

struct Tree
{
    QString root;   // the offered folder
    QString prefix; // its virtual path
    int id = 0;
};

// One application (never destroyed: Qt's own objects are gone by the time
// static destructors would run) and one offered tree for the whole run.
const Tree& tree()
{
    static Tree* made = []() {
        static int argc = 1;
        static char name[] = "fuzz_serve_request";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
        // Removed when the run ends.
        static QTemporaryDir dir;
        const QString base = QFileInfo(dir.path()).canonicalFilePath();
        QDir().mkpath(base + "/outside");
        QDir().mkpath(base + "/offered/sub/deeper");
        auto write = [](const QString& path, const QByteArray& bytes) {
            QFile f(path);
            f.open(QIODevice::WriteOnly);
            f.write(bytes);
        };
        write(base + "/outside/secret", "OUTSIDE-SECRET");
        write(base + "/offered/a.txt", "0123456789abcdef");
        write(base + "/offered/sub/b", QByteArray(3000, 'b'));
        write(base + "/offered/sub/deeper/c", "c");
        QFile::link(base + "/outside", base + "/offered/dirlink");
        QFile::link(base + "/outside/secret", base + "/offered/filelink");
        ::mkfifo(QFile::encodeName(base + "/offered/fifo").constData(), 0600);
        auto* mime = new QMimeData();
        mime->setUrls({QUrl::fromLocalFile(base + "/offered")});
        QGuiApplication::clipboard()->setMimeData(mime);
        auto* t = new Tree();
        QByteArray text;
        TClipboardFilesSource::buildAnnounce(text, t->id);
        t->root = base + "/offered";
        t->prefix = QStringLiteral("g%1/0/offered").arg(t->id);
        return t;
    }();
    return *made;
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Tree& t = tree();
    check(t.id > 0);
    if (size < 11)
        return 0;
    const uint8_t flags = data[0];
    size_t at = 1;
    QString operation;
    switch (flags & 3) {
    case 0: operation = QStringLiteral("L"); break;
    case 1: operation = QStringLiteral("R"); break;
    case 2: operation = QStringLiteral("S"); break;
    default: operation = QString::fromLatin1(reinterpret_cast<const char*>(data + at), 1); break;
    }
    ++at;
    const qint64 offset = qFromLittleEndian<qint64>(data + at);
    at += 8;
    const size_t wanted = data[at++];
    const size_t lengthSize = std::min<size_t>(wanted, size - at);
    const QString length = QString::fromLatin1(reinterpret_cast<const char*>(data + at), qsizetype(lengthSize));
    at += lengthSize;
    QString path = QString::fromUtf8(reinterpret_cast<const char*>(data + at), qsizetype(size - at));
    if (flags & 4)
        path.prepend(t.prefix);

    TMyMessage request;
    request.code = 11;
    request.string_param = operation;
    request.string_param_2 = path;
    request.int_param = offset;
    request.string_param_3 = length;
    request.int_32_param = qint32(size);
    TMyMessage reply;
    const QList<int> allowed = (flags & 8) ? QList<int>{t.id} : QList<int>{};
    TClipboardFilesSource::handleRequest(request, reply, allowed);

    check(reply.code == 12);
    check(reply.int_32_param == qint32(size));
    check(reply.int_param >= 0 && reply.int_param <= 2);
    check(!reply.data.contains("OUTSIDE") && !reply.fAttachment.contains("OUTSIDE"));
    if (reply.int_param != TClipboardFilesSource::Done) {
        check(reply.data.isEmpty() && reply.fAttachment.isEmpty());
        return 0;
    }
    check(allowed.contains(t.id));
    QString local, canonical;
    int id = 0;
    check(TClipboardFilesSource::resolve(path, local, canonical, id));
    check(id == t.id);
    check(local == t.root || local.startsWith(t.root + QLatin1Char('/')));
    if (operation == QLatin1String("R")) {
        check(reply.fBinaryEnvelope && reply.data.isEmpty());
        check(reply.fAttachment.size() <= TClipboardFilesSource::MaxReadBytes);
        check(offset >= 0);
        check(reply.fAttachment == fileBytes(local).mid(offset, reply.fAttachment.size()));
    } else {
        TClipboardFileList list;
        check(reply.data.isEmpty() || list.unSerialize(reply.data, 100000, 1 << 30));
        check(reply.fAttachment.isEmpty());
        for (const TClipboardFileEntry& entry : list.entries) {
            if (operation == QLatin1String("S")) {
                check(list.entries.size() == 1 && entry.path == canonical);
            } else {
                check(entry.path.startsWith(canonical + QLatin1Char('/')));
                check(!entry.path.mid(canonical.size() + 1).contains(QLatin1Char('/')));
            }
        }
    }
    return 0;
}
