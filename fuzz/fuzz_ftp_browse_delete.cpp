// The file manager's browse task and remote delete fed a Host's answers from
// memory. The first byte holds flags: bit 0 the delete (else the browse),
// bit 1 a Host of the binary envelope, bits 2-3 how questions are answered
// (Replace all, Skip all, Retry a few times, Cancel). Then records follow: a
// byte, a 16-bit little-endian length and the payload. With bit 7 of the
// byte clear the payload is a whole message of the code kCodes chooses;
// with it set the harness answers the request in flight as the Host would,
// the payload giving the error (first byte) and the listing document (the
// rest), and bit 6 then puts the kCodes code in place of the request's.
//
// Browse must hold: the channel stays open whatever comes, every listing
// answer is taken, and a listing that cannot be read leaves no entries.
// Delete must hold: no request names a path of the exception set; once the
// records are spent, a Host answering every request with success brings
// the delete to its end or to a failure (it never waits for nothing); and
// a delete that ended asked to delete every selected entry, every file
// and listing before the first folder.
#include "filetransfer/ftplimits.h"
#include "filetransfer/ftpprotocol.h"
#include "filetransfer/ftptaskviewer.h"

#include "ftpfuzzsupport.h"
#include "fuzzcheck.h"
#include "quietmessages.h"

#include <QtEndian>

#include <cstdint>
#include <memory>

using namespace FtpProtocol;

namespace {

const unsigned int kCodes[] = {CodeList, CodeNewFolder, CodeFolderContent, CodeDeleteFile,
                               CodeDeleteFolder, CodeError, CodeInit, CodeList};
const quint32 kErrors[] = {ErrorNone, ErrorNotFound, ErrorNotDeleted, ErrorNone, 99};

// What the task sent, as the harness reads it.
struct Request
{
    qint32 code = 0;
    QString fileId;
    QString fileName;
};

class Task : public FtpFuzzTask
{
public:
    using FtpFuzzTask::FtpFuzzTask;
    // The messages queued since the last call, oldest first.
    QList<Request> takeSent()
    {
        QList<Request> out;
        QMutexLocker lock(&sendMutex);
        for (const TOutgoing& queued : sendQueue) {
            // Browse and delete never prepare messages ahead.
            const std::unique_ptr<TMyFtpMessageBase>& m = queued.message;
            if (queued.kind != TOutgoing::Kind::Send || !m)
                continue;
            Request r;
            r.code = m->code;
            if (const auto* file = dynamic_cast<const TMyFtpMessageFile*>(m.get())) {
                r.fileId = file->file_id;
                r.fileName = file->file_name;
            }
            out.append(r);
        }
        sendQueue.clear();
        return out;
    }
};

QByteArray answer(const Request& request, qint32 code, quint32 error, const QByteArray& document)
{
    QByteArray bytes;
    if (code == CodeList) {
        TMyFtpMessageBase message;
        message.code = code;
        message.data = document;
        message.serialize(bytes);
        return bytes;
    }
    TMyFtpMessageFile message;
    message.code = code;
    message.file_id = request.fileId;
    message.file_name = request.fileName;
    message.error = error;
    message.data = document;
    message.serialize(bytes);
    return bytes;
}

quint32 errorOf(const QByteArray& payload)
{
    return kErrors[payload.isEmpty() ? 0 : uint8_t(payload.at(0)) % 5];
}

struct Record
{
    uint8_t kind = 0;
    QByteArray payload;
};

QList<Record> records(const uint8_t* data, size_t size)
{
    QList<Record> out;
    size_t at = 0;
    while (at + 3 <= size) {
        Record r;
        r.kind = data[at];
        const size_t length = qFromLittleEndian<quint16>(data + at + 1);
        at += 3;
        const size_t take = std::min(length, size - at);
        r.payload = QByteArray(reinterpret_cast<const char*>(data + at), qsizetype(take));
        at += take;
        out.append(r);
    }
    return out;
}

void browse(uint8_t flags, const QList<Record>& input)
{
    FtpFuzzUi ui(flags >> 2);
    Task task(TaskBrowse, &ui, (flags & 2) ? 70910 : 70249);
    int step = 0;
    for (const Record& r : input) {
        unsigned int code = kCodes[r.kind % 8];
        // The file manager asks one thing at a time.
        if (++step % 2)
            task.browsePath(QStringLiteral("/r"), nullptr);
        else
            task.newDir(QStringLiteral("/r/new"));
        QByteArray bytes = r.payload;
        if (r.kind & 0x80) {
            if (!(r.kind & 0x40))
                code = (step % 2) ? unsigned(CodeList) : unsigned(CodeNewFolder);
            bytes = answer(Request{qint32(code), {}, QStringLiteral("/r/new")}, qint32(code),
                           errorOf(r.payload), r.payload.mid(1));
        }
        check(task.processor(code, bytes));
        check(!task.closeRequested);
        if (code == CodeList || code == CodeNewFolder)
            check(task.replyReceived);
        QMutexLocker lock(&task.listingMutex);
        check(task.listing->items.size() <= TFtpLimits::maxItems());
        if (task.listingUnreadable)
            check(task.listing->items.isEmpty());
    }
}

void deleteRemote(uint8_t flags, const QList<Record>& input)
{
    FtpFuzzUi ui(flags >> 2);
    Task task(TaskDeleteRemote, &ui, (flags & 2) ? 70910 : 70249);
    task.addFileException(QStringLiteral("/r/d/keep/"));
    TMyFtpFileHeader selection;
    selection.i_k = TMyFtpFileHeader::KindRequestRoot;
    selection.fn = QStringLiteral("/r");
    addFuzzItem(selection, QStringLiteral("{f}"), QStringLiteral("/r/f"), TMyFtpFileHeader::KindFile, 3);
    addFuzzItem(selection, QStringLiteral("{d}"), QStringLiteral("/r/d"), TMyFtpFileHeader::KindFolder, 0);
    addFuzzItem(selection, QStringLiteral("{e}"), QStringLiteral("/r/e"), TMyFtpFileHeader::KindFolder, 0);
    addFuzzItem(selection, QStringLiteral("{k}"), QStringLiteral("/r/d/keep"), TMyFtpFileHeader::KindFile, 0);
    task.takeSent();
    task.deleteRemote(&selection);

    QList<Request> sent;
    Request inFlight;
    bool ended = false;
    const auto collect = [&] {
        for (const Request& r : task.takeSent()) {
            sent.append(r);
            if (r.code == CodeEnd)
                ended = true;
            else
                inFlight = r;
        }
    };
    collect();
    for (const Record& r : input) {
        if (task.closeRequested || ended)
            break;
        unsigned int code = kCodes[r.kind % 8];
        QByteArray bytes = r.payload;
        if (r.kind & 0x80) {
            if (!(r.kind & 0x40))
                code = unsigned(inFlight.code);
            bytes = answer(inFlight, qint32(code), errorOf(r.payload), r.payload.mid(1));
        }
        const qsizetype before = sent.size();
        task.processor(code, bytes);
        collect();
        check(task.workListSize() <= TFtpLimits::maxItems());
        // An answer to the request in flight is taken (and something else
        // is asked, or the end announced) or refused (and the task ends).
        if ((r.kind & 0x80) && (code == CodeFolderContent || code == CodeDeleteFile || code == CodeDeleteFolder))
            check(task.closeRequested || sent.size() > before);
    }
    // A Host that answers every request with success from now on.
    for (int steps = 0; !task.closeRequested && !ended; ++steps) {
        check(steps <= TFtpLimits::maxItems() * 2 + 8);
        const qsizetype before = sent.size();
        task.processor(unsigned(inFlight.code), answer(inFlight, inFlight.code, ErrorNone, QByteArray()));
        collect();
        check(task.closeRequested || sent.size() > before);
    }

    bool foldersBegun = false;
    for (const Request& r : std::as_const(sent)) {
        QString name = r.fileName;
        while (name.endsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('\\')))
            name.chop(1);
        check(name.compare(QStringLiteral("/r/d/keep"), Qt::CaseInsensitive) != 0);
        foldersBegun = foldersBegun || r.code == CodeDeleteFolder;
        check(!foldersBegun || (r.code != CodeDeleteFile && r.code != CodeFolderContent));
    }
    if (ended && !task.closeRequested) {
        for (const QString& id : {QStringLiteral("{f}"), QStringLiteral("{d}"), QStringLiteral("{e}")}) {
            bool deleted = false;
            for (const Request& r : std::as_const(sent))
                deleted = deleted || ((r.code == CodeDeleteFile || r.code == CodeDeleteFolder) && r.fileId == id);
            check(deleted);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    quietQtMessages();
    if (size < 1)
        return 0;
    const QList<Record> input = records(data + 1, size - 1);
    if (data[0] & 1)
        deleteRemote(data[0], input);
    else
        browse(data[0], input);
    return 0;
}
