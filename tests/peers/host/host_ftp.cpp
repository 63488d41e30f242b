/*
 * Serves file-transfer channels for a TestHost and holds the message formats they use. For each
 * channel serve reads length-prefixed blocks, decrypts and decompresses them, splits the result
 * into messages, decodes their XML, records them and runs the operation registered for the code.
 * Operations answer through HostFtpSession::send, which takes the same layers in reverse and
 * spreads a long message over several threads. Settings, the operation table and the records are
 * shared between channels under the owner's lock, while a session belongs to its channel. From a
 * certain host version on, preInit must succeed before the first block is read.
 */
#include "host_ftp.h"

#include "peercrypto.h"
#include "peerwire.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>
#include <QXmlStreamReader>
#include <QtEndian>

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <thread>
#include <vector>

namespace xvmpeer {

namespace {

constexpr int kTimeoutMs = 15000;
constexpr int kKeepAliveMs = 2000;
constexpr qint32 kDocVersion = 70910;
constexpr qint64 kKeepBytes = 65536;
// Pieces a large answer is cut into, each a block of its own.
constexpr qsizetype kPieceBytes = 128 * 1024;
// The root counts as depth 0, so 201 nested levels are read and the next one is refused, which
// bounds the recursion of readHeader.
constexpr int kMaxHeaderDepth = 200;

// A "data" field of at least this many bytes is a file block: its record is
// stored, not deflated, and a reader takes its Base64 straight from the
// bytes, as the viewer does.
constexpr qsizetype kBulkDataBytes = 64 * 1024;

// Base64 through OpenSSL's coder, which is several times as fast as Qt's
// here; Qt's decoder takes what OpenSSL's refuses.
QByteArray base64(const QByteArray& bytes)
{
    // EVP_EncodeBlock ends its output with a NUL, hence the extra byte: 10 input bytes need 16
    // characters and a buffer of 17. The resize to the returned count cuts the NUL off again.
    QByteArray out((bytes.size() + 2) / 3 * 4 + 1, Qt::Uninitialized);
    out.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                               reinterpret_cast<const unsigned char*>(bytes.constData()), int(bytes.size())));
    return out;
}

QByteArray unBase64(QByteArrayView text)
{
    const qsizetype pad = text.endsWith("==") ? 2 : text.endsWith('=') ? 1 : 0;
    // The quick path takes whole groups of four with padding only at the very end. EVP_DecodeBlock
    // counts padding as zero bytes, so "QQ==" comes back as 3 bytes and chopping 2 leaves the real
    // one.
    if (text.size() % 4 == 0 && !text.isEmpty() && !text.first(text.size() - pad).contains('=')) {
        QByteArray out(text.size() / 4 * 3, Qt::Uninitialized);
        if (EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(text.data()), int(text.size())) == out.size()) {
            out.chop(pad);
            return out;
        }
    }
    // Qt's decoder skips characters outside the alphabet, so text with line breaks or missing
    // padding still decodes here.
    return QByteArray::fromBase64(text.toByteArray());
}

// Text as UTF-8 with the markup characters escaped.
void appendEscaped(QByteArray& doc, const QString& text)
{
    // Going byte by byte is correct in UTF-8, because bytes of a multi-byte character are all
    // above the ASCII range and cannot be mistaken for markup.
    const QByteArray utf8 = text.toUtf8();
    for (const char c : utf8) {
        switch (c) {
        case '&': doc += "&amp;"; break;
        case '<': doc += "&lt;"; break;
        case '>': doc += "&gt;"; break;
        case '"': doc += "&quot;"; break;
        default: doc += c;
        }
    }
}


void element(QByteArray& doc, const char* name, const QString& text)
{
    doc += '<';
    doc += name;
    doc += '>';
    appendEscaped(doc, text);
    doc += "</";
    doc += name;
    doc += ">\n";
}

void element(QByteArray& doc, const char* name, qint64 number)
{
    appendXmlElement(doc, name, QByteArray::number(number));
}

const char* boolText(bool on)
{
    return on ? "true" : "false";
}

// Writes a header and, nested inside it, its items by recursion; only the outermost carries the
// version. Windows attributes and POSIX fields are written just when their valid flag is set, so a
// reader has to go by win_v and px_v rather than by finding the value.
void writeHeader(QByteArray& doc, const HostFileHeader& h, bool root)
{
    doc += "<file_header";
    if (root)
        doc += " version=\"70910\"";
    doc += " id=\"";
    appendEscaped(doc, h.id);
    doc += "\" p_id=\"";
    appendEscaped(doc, h.parentId);
    doc += "\">\n";
    element(doc, "fn", h.fn);
    element(doc, "i_k", h.kind);
    element(doc, "s", h.size);
    element(doc, "e", h.error);
    element(doc, "dt_w", h.modified);
    element(doc, "dt_c", h.created);
    element(doc, "dr_k", h.driveKind);
    element(doc, "src_pl", h.sourcePlatform);
    appendXmlElement(doc, "win_v", boolText(h.winValid));
    if (h.winValid)
        element(doc, "win_a", h.winAttributes);
    appendXmlElement(doc, "px_v", boolText(h.posixValid));
    if (h.posixValid) {
        element(doc, "px_m", h.mode);
        element(doc, "px_u", h.uid);
        element(doc, "px_g", h.gid);
        element(doc, "px_un", h.user);
        element(doc, "px_gn", h.group);
    }
    appendXmlElement(doc, "desc", "");
    appendXmlElement(doc, "icn_idx", "0");
    appendXmlElement(doc, "ovwr", boolText(h.overwrite));
    appendXmlElement(doc, "s_f", "");
    doc += "<file_header_s>\n";
    for (const HostFileHeader& child : h.items)
        writeHeader(doc, child, false);
    doc += "</file_header_s>\n</file_header>\n";
}

// The reader stands on a header's start tag.
bool readHeader(QXmlStreamReader& reader, HostFileHeader& h, int depth)
{
    // A false from here passes up through every level, so one branch that is too deep fails the
    // whole document.
    if (depth > kMaxHeaderDepth)
        return false;
    h.id = reader.attributes().value(QStringLiteral("id")).toString();
    h.parentId = reader.attributes().value(QStringLiteral("p_id")).toString();
    QString at;
    bool sawWin = false, sawPx = false;
    while (reader.readNextStartElement()) {
        const QString name = reader.name().toString();
        // Nested headers have to be handled before the readElementText below, which would swallow
        // them as plain text. Other elements inside the list are skipped whole.
        if (name == QLatin1String("file_header_s")) {
            while (reader.readNextStartElement()) {
                if (reader.name() != QLatin1String("file_header")) {
                    reader.skipCurrentElement();
                    continue;
                }
                HostFileHeader child;
                if (!readHeader(reader, child, depth + 1))
                    return false;
                h.items.append(child);
            }
            continue;
        }
        // Reading the text also moves the reader to the end tag, where the next
        // readNextStartElement has to begin. Unknown elements are thereby consumed and ignored,
        // and a number that does not parse becomes 0.
        const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        if (name == QLatin1String("fn"))
            h.fn = text;
        else if (name == QLatin1String("i_k"))
            h.kind = text.toUInt();
        else if (name == QLatin1String("s"))
            h.size = text.toLongLong();
        else if (name == QLatin1String("e"))
            h.error = text.toUInt();
        else if (name == QLatin1String("dt_w"))
            h.modified = text.toLongLong();
        else if (name == QLatin1String("dt_c"))
            h.created = text.toLongLong();
        else if (name == QLatin1String("dr_k"))
            h.driveKind = text.toUInt();
        else if (name == QLatin1String("src_pl"))
            h.sourcePlatform = text.toUInt();
        else if (name == QLatin1String("win_v"))
            sawWin = true, h.winValid = text == QLatin1String("true");
        else if (name == QLatin1String("win_a"))
            h.winAttributes = text.toUInt();
        else if (name == QLatin1String("px_v"))
            sawPx = true, h.posixValid = text == QLatin1String("true");
        else if (name == QLatin1String("px_m"))
            h.mode = text.toUInt();
        else if (name == QLatin1String("px_u"))
            h.uid = text.toUInt();
        else if (name == QLatin1String("px_g"))
            h.gid = text.toUInt();
        else if (name == QLatin1String("px_un"))
            h.user = text;
        else if (name == QLatin1String("px_gn"))
            h.group = text;
        else if (name == QLatin1String("ovwr"))
            h.overwrite = text == QLatin1String("true");
        else if (name == QLatin1String("at"))
            at = text;
    }
    // A header with neither win_v nor px_v may give its attributes in "at" alone; they are then
    // taken as Windows attributes. This waits until the loop is over because the elements may come
    // in any order.
    if (!sawWin && !sawPx && !at.isEmpty()) {
        h.winValid = true;
        h.winAttributes = at.toUInt();
    }
    // The loop ends on a parse error just as it does on the end tag, so the error state has to be
    // asked for separately.
    return !reader.hasError();
}

QByteArray int64LEBytes(qint64 v)
{
    QByteArray out(8, '\0');
    qToLittleEndian<qint64>(v, out.data());
    return out;
}

// The envelope as a TMyMessage receiver recognises it.
bool splitEnvelope(const QByteArray& in, QByteArray& doc, QByteArray& attachment)
{
    // The framing takes 20 bytes: a 4-byte number, an 8-byte document length, and an 8-byte
    // attachment length behind the document. With a document of 100 bytes and an attachment of 5,
    // the total is 125, the second length stands at 112 and the attachment at 120.
    const qint64 n = in.size();
    if (n < 20)
        return false;
    const quint32 magic = qFromLittleEndian<quint32>(in.constData());
    const qint64 x = qFromLittleEndian<qint64>(in.constData() + 4);
    // Bare XML fails here: "<?xm" read as a little-endian number is 1836597052, above the limit.
    // The bound on x also keeps the second length, read at 12 + x, inside the buffer.
    if (magic < 1 || magic > 100000000 || x < 1 || x > n - 20)
        return false;
    // The two parts have to fill the input exactly. Any byte over or missing means that it is no
    // envelope, and decode then treats the input as a bare document.
    const qint64 a = qFromLittleEndian<qint64>(in.constData() + 12 + x);
    if (a != n - 20 - x)
        return false;
    doc = in.mid(12, x);
    attachment = in.mid(20 + x, a);
    return true;
}

} // namespace

// ---- HostFileHeader

QByteArray HostFileHeader::toXml() const
{
    QByteArray doc = "<?xml version='1.0'?>\n";
    writeHeader(doc, *this, true);
    return doc;
}

// Clears out first, so nothing of an earlier header survives; after a false it may hold the part
// read up to the failure. The name of the root element is not checked.
bool HostFileHeader::fromXml(const QByteArray& xml, HostFileHeader& out)
{
    out = HostFileHeader();
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement())
        return false;
    return readHeader(reader, out, 0);
}

QString HostFileHeader::newId()
{
    return QUuid::createUuid().toString(QUuid::WithBraces);
}

// ---- HostFtpMessage

QByteArray HostFtpMessage::encode() const
{
    return encodeAfter(0);
}

// Leaves room bytes in front with unset contents, for the caller to fill. This lets send put its
// header before the message without copying a large body again.
QByteArray HostFtpMessage::encodeAfter(qsizetype room) const
{
    const char* root = record == Record::Chunk ? "file_chunk"
                       : record == Record::Summary ? "ftp_summary"
                                                   : "ftp_message_base";
    QByteArray doc;
    // Base64 turns 3 bytes into 4 characters; the 1024 covers the other elements in the usual
    // case, so a large block seldom makes the buffer grow.
    doc.reserve(1024 + data.size() / 3 * 4);
    doc += "<?xml version='1.0'?>\n<";
    doc += root;
    doc += " version=\"" + QByteArray::number(kDocVersion) + "\">\n";
    element(doc, "code", code);
    element(doc, "string_param", stringParam);
    element(doc, "string_param_2", stringParam2);
    element(doc, "string_param_3", stringParam3);
    element(doc, "int_param", intParam);
    element(doc, "int_32_param", int32Param);
    appendXmlElement(doc, "data", base64(data));
    if (record == Record::Chunk) {
        element(doc, "size", size);
        element(doc, "position", position);
        element(doc, "file_id", fileId);
        element(doc, "hash", hash);
        element(doc, "file_name", fileName);
        element(doc, "error", error);
    } else if (record == Record::Summary) {
        element(doc, "size", size);
        element(doc, "file_count", fileCount);
        element(doc, "dir_count", dirCount);
    }
    doc += "</";
    doc += root;
    doc += ">\n";
    // As the viewer does: a record holding a file block is stored, others
    // are Huffman-coded.
    if (record == Record::Chunk)
        doc = data.size() >= kBulkDataBytes ? zlibCompress(doc, 0) : zlibCompressHuffman(doc);
    QByteArray out;
    out.reserve(room + 20 + doc.size() + attachment.size());
    out.resize(room);
    // The attachment travels only in an envelope; without one the document is the whole message.
    if (!envelope) {
        out += doc;
        return out;
    }
    // This number lies within the range splitEnvelope accepts, so what is written here is
    // recognised again by decode.
    QByteArray head(4, '\0');
    qToLittleEndian<qint32>(kDocVersion, head.data());
    out += head;
    out += int64LEBytes(doc.size());
    out += doc;
    out += int64LEBytes(attachment.size());
    out += attachment;
    return out;
}

// Peels off the layers in the order encodeAfter put them on: the envelope if there is one,
// compression if there is any, then the XML. The target is reset first, and a false can leave it
// partly filled, with envelope and attachment already set.
bool HostFtpMessage::decode(const QByteArray& payload, HostFtpMessage& out)
{
    out = HostFtpMessage();
    QByteArray doc = payload;
    QByteArray attachment;
    if (splitEnvelope(payload, doc, attachment)) {
        out.envelope = true;
        out.attachment = attachment;
    }
    // The first character that is not white space decides: "<" means XML as it stands, anything
    // else is taken for a zlib stream. The cast to uchar matters because isspace is undefined for
    // negative values.
    const auto text = std::find_if_not(doc.cbegin(), doc.cend(), [](char c) { return std::isspace(uchar(c)); });
    if (text == doc.cend() || *text != '<') {
        QByteArray plain;
        if (!zlibDecompress(doc, plain))
            return false;
        doc = plain;
    }
    // A long Base64 "data" text is decoded straight from the bytes and left
    // out of what the XML reader sees.
    bool quickData = false;
    if (const qsizetype open = doc.indexOf("<data>"); open >= 0) {
        // The text ends at the first markup after it, which must be the end
        // of the element: one pass for the end and for the check.
        const qsizetype from = open + 6;
        // Without a further "<" the result is -1, which fails the comparison with from and gives
        // an empty view, so the XML reader deals with the element.
        const qsizetype to = doc.indexOf('<', from);
        const QByteArrayView text = to > from && QByteArrayView(doc).sliced(to).startsWith("</data>")
                                        ? QByteArrayView(doc).sliced(from, to - from)
                                        : QByteArrayView();
        // Text containing "&" is left to the XML reader, which resolves entities; the quick
        // decoder would not.
        if (text.size() >= kBulkDataBytes && !text.contains('&')) {
            // The view points into doc, so it has to be decoded before doc is replaced. Afterwards
            // an empty data element remains, and quickData keeps the loop below from overwriting
            // the bytes with its empty text.
            out.data = unBase64(text);
            doc = doc.left(from) + doc.mid(to);
            quickData = true;
        }
    }
    QXmlStreamReader reader(doc);
    if (!reader.readNextStartElement())
        return false;
    const QStringView root = reader.name();
    // The root's name is a view into the reader, so it is compared before the reader moves on. Any
    // other root name counts as Plain.
    out.record = root == QLatin1String("file_chunk")    ? Record::Chunk
                 : root == QLatin1String("ftp_summary") ? Record::Summary
                                                        : Record::Plain;
    while (reader.readNextStartElement()) {
        // The name is copied because readElementText advances the reader and would invalidate a
        // view.
        const QString name = reader.name().toString();
        const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        if (name == QLatin1String("code"))
            out.code = text.toInt();
        else if (name == QLatin1String("string_param"))
            out.stringParam = text;
        else if (name == QLatin1String("string_param_2"))
            out.stringParam2 = text;
        else if (name == QLatin1String("string_param_3"))
            out.stringParam3 = text;
        else if (name == QLatin1String("int_param"))
            out.intParam = text.toLongLong();
        else if (name == QLatin1String("int_32_param"))
            out.int32Param = text.toInt();
        else if (name == QLatin1String("data") && !quickData)
            out.data = QByteArray::fromBase64(text.toLatin1());
        else if (name == QLatin1String("size"))
            out.size = text.toLongLong();
        else if (name == QLatin1String("position"))
            out.position = text.toLongLong();
        else if (name == QLatin1String("file_id"))
            out.fileId = text;
        else if (name == QLatin1String("hash"))
            out.hash = text;
        else if (name == QLatin1String("file_name"))
            out.fileName = text;
        else if (name == QLatin1String("error"))
            out.error = text.toUInt();
        else if (name == QLatin1String("file_count"))
            out.fileCount = text.toLongLong();
        else if (name == QLatin1String("dir_count"))
            out.dirCount = text.toLongLong();
    }
    return !reader.hasError();
}

// ---- HostBackground

HostBackground::HostBackground() : fThread([this] { loop(); }) {}

// Jobs already posted still run: loop returns only when the queue is empty, so the join waits for
// all of them. A job must not destroy its own HostBackground, as the thread would then join
// itself.
HostBackground::~HostBackground()
{
    {
        std::lock_guard lock(fMutex);
        fStop = true;
    }
    fWake.notify_all();
    fThread.join();
}

// One thread takes the jobs from the front, so they run one at a time in the order posted.
void HostBackground::post(std::function<void()> job)
{
    {
        std::lock_guard lock(fMutex);
        fJobs.push_back(std::move(job));
    }
    fWake.notify_all();
}

void HostBackground::loop()
{
    std::unique_lock lock(fMutex);
    for (;;) {
        fWake.wait(lock, [this] { return fStop || !fJobs.empty(); });
        // An empty queue here means that the wait ended because of fStop; with jobs left, the stop
        // is put off until they are done.
        if (fJobs.empty())
            return;
        std::function<void()> job = std::move(fJobs.front());
        fJobs.pop_front();
        // The job runs unlocked, so others can post meanwhile and the job may post again itself.
        // It must not throw: an exception leaving the thread would end the process.
        lock.unlock();
        job();
        lock.lock();
    }
}

// ---- HostFtpSession

// Packs the pieces of one long message on a few threads side by side, as a
// Host that encrypts with every core it has would: the caller packs pieces
// too, and writes each as soon as it and the ones before it are done, so
// that the viewer decodes the first pieces while the last are encrypted.
class HostFtpSession::PiecePacker
{
public:
    explicit PiecePacker(const HostFtpSession& session) : fSession(session)
    {
        // The caller packs as well, so one core is left to it: 8 cores give 3 helpers, 2 cores
        // give 1, and an unknown count, reported as 0, also gives 1.
        const unsigned cores = std::thread::hardware_concurrency();
        const int helpers = int(qBound(1u, cores > 1 ? cores - 1 : 1u, 3u));
        for (int i = 0; i < helpers; ++i)
            fThreads.emplace_back([this] { run(); });
    }

    // Helpers notice fStop when they next wait, so one with a piece in hand finishes it before the
    // join returns.
    ~PiecePacker()
    {
        {
            std::lock_guard lock(fMutex);
            fStop = true;
        }
        fWork.notify_all();
        for (std::thread& t : fThreads)
            t.join();
    }

    // Packs `bytes` cut at `cuts` (the start of each piece) and hands each
    // framed block to `write` in order; false when a piece does not pack or
    // a write fails. Returns once no helper works on `bytes` any more.
    bool send(const QByteArray& bytes, const std::vector<qsizetype>& cuts,
              const std::function<bool(const QByteArray&)>& write)
    {
        const size_t n = cuts.size();
        {
            std::lock_guard lock(fMutex);
            fBytes = &bytes;
            fCuts = &cuts;
            // Growing the vector may move the buffers. No helper holds one at this point, because
            // the previous send waited for fBusy to reach 0. It does not shrink, so later messages
            // reuse the memory.
            if (fBuffers.size() < n)
                fBuffers.resize(n);
            fDone.assign(n, 0);
            fNext = 0;
            fBusy = 0;
            fFailed = false;
            ++fJob;
        }
        fWork.notify_all();
        bool ok = true;
        size_t written = 0;
        std::unique_lock lock(fMutex);
        // Each turn writes the next piece in order if it is ready, else packs one that nobody has
        // taken, else waits. The caller can thus finish a message alone, and a piece that is
        // packed early stays in its buffer until those before it are written.
        while (written < n) {
            if (fFailed) {
                ok = false;
                break;
            }
            if (fDone[written]) {
                // The write happens unlocked so that helpers keep packing while the socket is
                // slow. A finished buffer is not touched again during this send.
                lock.unlock();
                ok = write(fBuffers[written].framed);
                lock.lock();
                if (!ok) {
                    fFailed = true;
                    break;
                }
                ++written;
            } else if (fNext < n) {
                packOne(lock);
            } else {
                fPieceDone.wait(lock);
            }
        }
        // No piece is taken any more; wait for the ones in hand.
        fNext = n;
        fPieceDone.wait(lock, [this] { return fBusy == 0; });
        // Both pointers lead to the caller's own objects, which may be gone after the return. A
        // helper that wakes late finds fCuts null and goes back to waiting.
        fBytes = nullptr;
        fCuts = nullptr;
        return ok;
    }

private:
    // Takes the next piece and packs it; called and returning with the lock.
    void packOne(std::unique_lock<std::mutex>& lock)
    {
        // The piece is claimed and fBusy raised before the lock is let go, so no two threads pack
        // the same piece and send cannot return while one is still in work.
        const size_t i = fNext++;
        ++fBusy;
        const qsizetype at = (*fCuts)[i];
        // The last piece has no following cut and runs to the end of the message.
        const qsizetype end = i + 1 < fCuts->size() ? (*fCuts)[i + 1] : fBytes->size();
        const char* data = fBytes->constData() + at;
        PieceBuffers& buffers = fBuffers[i];
        lock.unlock();
        const bool ok = fSession.packPiece(data, end - at, true, buffers);
        lock.lock();
        --fBusy;
        if (ok)
            fDone[i] = 1;
        else
            fFailed = true;
        // send may be waiting for a certain piece or for fBusy to reach 0, so it is woken after a
        // failure as well as after a success.
        fPieceDone.notify_all();
    }

    void run()
    {
        std::unique_lock lock(fMutex);
        quint64 seen = fJob;
        for (;;) {
            // Comparing fJob with seen keeps a helper from spinning after a failure: fNext may
            // still be below the count then, but the job has been seen and the helper sleeps until
            // the next one.
            fWork.wait(lock, [&] { return fStop || (fJob != seen && fCuts && fNext < fCuts->size()); });
            if (fStop)
                return;
            while (fCuts && fNext < fCuts->size() && !fFailed)
                packOne(lock);
            seen = fJob;
        }
    }

    const HostFtpSession& fSession;
    std::mutex fMutex;
    std::condition_variable fWork;
    std::condition_variable fPieceDone;
    const QByteArray* fBytes = nullptr;
    const std::vector<qsizetype>* fCuts = nullptr;
    std::vector<PieceBuffers> fBuffers;
    std::vector<char> fDone;
    size_t fNext = 0;
    int fBusy = 0;
    bool fFailed = false;
    bool fStop = false;
    quint64 fJob = 0;
    std::vector<std::thread> fThreads; // last: started once the members above exist
};

// The owner and the stream are held by reference and have to outlive the session. The last write
// is set to the present, so the first keep-alive is due a full interval after the start.
HostFtpSession::HostFtpSession(HostFileTransfer& owner, ByteStream& stream, std::shared_ptr<HostFtpRecord> record,
                               qint32 version, bool zstd, const QByteArray& key)
    : owner(owner), stream(stream), record(std::move(record)), version(version), zstd(zstd), key(key),
      fLastWrite(steadyMs())
{
}

// Waits for file writes still under way, so none outlives the session they report to.
HostFtpSession::~HostFtpSession()
{
    settleWrite();
}

// Successive calls go round DigestsAhead helpers, each created on first use. Jobs posted through
// neighbouring calls can run side by side, while those that land on the same helper keep their
// order.
HostBackground& HostFtpSession::digester()
{
    std::unique_ptr<HostBackground>& helper = fDigesters[fNextDigester];
    fNextDigester = (fNextDigester + 1) % DigestsAhead;
    if (!helper)
        helper = std::make_unique<HostBackground>();
    return *helper;
}

// Waits for every outstanding write; only then does no path count as pending.
void HostFtpSession::settleWrite()
{
    collectWrites(0);
    pendingPath.clear();
}

// Takes results oldest first, blocking while more than keep are outstanding, then goes on only
// with those already finished. With keep at 2 and 5 pending, it waits for 3 and takes the other 2
// only if they are ready. A failure stays noted in writeFailed for a later look, since the write
// itself has nobody to report to.
void HostFtpSession::collectWrites(size_t keep)
{
    while (!pendingWrites.empty() &&
           (pendingWrites.size() > keep ||
            pendingWrites.front().wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
        if (!pendingWrites.front().get())
            writeFailed = true;
        pendingWrites.pop_front();
    }
}

bool HostFtpSession::send(qint32 code, const HostFtpMessage& message)
{
    if (message.envelope || !message.attachment.isEmpty() || (message.record == HostFtpMessage::Record::Chunk &&
                                                                !message.data.isEmpty() && code == 60)) {
        // The bytes of a code 60 message are in the attachment when it has an envelope and in data
        // otherwise, so the count looks at whichever applies. Other messages without envelope or
        // attachment skip the lock.
        updateRecord([&](HostFtpRecord& r) {
            if (message.envelope)
                ++r.envelopesSent;
            if (code == 60 && !(message.envelope ? message.attachment : message.data).isEmpty())
                ++r.blocksWithBytesSent;
        });
    }
    // The message with its header in front, built in one buffer.
    QByteArray bytes = message.encodeAfter(12);
    // The header is the code in 4 bytes and the payload length in 8, both little-endian; the
    // length leaves the header out, so 512 bytes in all are announced as 500.
    qToLittleEndian<qint32>(code, bytes.data());
    qToLittleEndian<qint64>(bytes.size() - 12, bytes.data() + 4);
    // A large message goes out in pieces, one block each (the stream
    // carries a message across blocks). The Host compresses at the fastest
    // level of zstd, and zlib with Huffman coding only, which the viewer
    // reads as any other, or, as the viewer does, stored blocks for the
    // pieces of a long message; each block is built in buffers kept from
    // message to message, with room for its length in front, and written in
    // one call. The pieces of a long message are packed side by side and each
    // is written as soon as it is packed, so the viewer decodes one while
    // the next are packed.
    std::vector<qsizetype> cuts;
    qsizetype at = 0;
    do {
        cuts.push_back(at);
        // A rest of up to one and a half pieces, 196608 bytes, goes out whole, which avoids a tiny
        // last block. 300000 bytes become 131072 and 168928; 190000 bytes stay in one block.
        const qsizetype rest = bytes.size() - at;
        at += rest <= kPieceBytes + kPieceBytes / 2 ? rest : kPieceBytes;
    } while (at < bytes.size());
    const auto write = [this](const QByteArray& framed) { return stream.writeBytes(framed, kTimeoutMs); };
    if (cuts.size() == 1) {
        if (!packPiece(bytes.constData(), bytes.size(), false, fBuffers) || !write(fBuffers.framed))
            return false;
    } else {
        // The packer and its threads are created with the first long message and kept for the
        // later ones, so sessions with short messages start no threads.
        if (!fPacker)
            fPacker = std::make_unique<PiecePacker>(*this);
        if (!fPacker->send(bytes, cuts, write))
            return false;
    }
    fLastWrite = steadyMs();
    return true;
}

// Builds one block: compress, encrypt if there is a key, then put the length in front. It changes
// nothing but the buffers passed in, which is what lets several threads run it on one session,
// each with buffers of its own.
bool HostFtpSession::packPiece(const char* data, qsizetype size, bool bulk, PieceBuffers& buffers) const
{
    constexpr qsizetype kLength = 8;
    const bool sealed = !key.isEmpty();
    QByteArray& framed = buffers.framed;
    // Without a key the compressed bytes go straight into the framed buffer, behind 8 bytes left
    // for the length. With a key they go to a buffer of their own first, and the encryption leaves
    // that gap instead.
    QByteArray& packed = sealed ? buffers.packed : framed;
    const qsizetype front = sealed ? 0 : kLength;
    if (zstd) {
        if (!zstdCompressInto(data, size, 1, packed, front))
            return false;
    } else {
        // This wraps the caller's bytes without copying them, so they have to stay in place until
        // the compression is done.
        const QByteArray piece = QByteArray::fromRawData(data, size);
        const QByteArray stream = bulk ? zlibCompress(piece, 0) : zlibCompressHuffman(piece);
        if (stream.isEmpty())
            return false;
        packed.resize(front);
        packed.append(stream);
    }
    if (sealed && !aesBlobEncryptInto(key, packed.constData(), packed.size(), framed, kLength))
        return false;
    // The block length is big-endian, unlike the message header inside, and does not count its own
    // 8 bytes.
    qToBigEndian<qint64>(framed.size() - kLength, framed.data());
    return true;
}

bool HostFtpSession::sendKeepAlive()
{
    fLastWrite = steadyMs();
    return stream.writeBytes(keepAlive(), kTimeoutMs);
}

// The record is shared with the owner, whose records() copies it under the same lock, so a copy
// never shows a change half made. The change runs with the lock held and should therefore be short
// and not wait for anything.
void HostFtpSession::updateRecord(const std::function<void(HostFtpRecord&)>& change)
{
    std::lock_guard lock(owner.fMutex);
    change(*record);
}

// ---- HostFileTransfer

HostFileTransfer::HostFileTransfer(const QByteArray& key) : fKey(key)
{
    installOperations();
    installCopyOperations();
    installBrowseOperations();
}

// Defined where QTemporaryDir is a complete type, which the unique_ptr needs to delete the
// temporary folder.
HostFileTransfer::~HostFileTransfer() = default;

void HostFileTransfer::install(TestHost& host)
{
    fHost = &host;
    host.setModeHandler(23, [this](HostChannel& channel, ByteStream& stream, const std::atomic<bool>& stop) {
        serve(channel, stream, stop);
    });
}

void HostFileTransfer::setRoot(const QString& folder)
{
    std::lock_guard lock(fMutex);
    fRoot = folder;
}

QString HostFileTransfer::root() const
{
    std::lock_guard lock(fMutex);
    // With no folder set, a temporary one is made on first use. The lock makes channels asking at
    // the same time get the same folder, which QTemporaryDir removes again when this object goes.
    if (fRoot.isEmpty()) {
        auto& self = const_cast<HostFileTransfer&>(*this);
        if (!self.fTempRoot)
            self.fTempRoot = std::make_unique<QTemporaryDir>();
        return self.fTempRoot->path();
    }
    return fRoot;
}

void HostFileTransfer::setHostVersion(qint32 version)
{
    // serve reads this once at the start of a channel, so channels already open keep their
    // version.
    fVersion = version;
}

void HostFileTransfer::setZstd(bool on)
{
    // From this call on the choice of compression no longer follows the host version.
    fZstd = on ? 1 : 0;
}

void HostFileTransfer::setPreInit(PreInit behaviour)
{
    fPreInit = behaviour;
}

void HostFileTransfer::setOperation(qint32 code, Operation operation)
{
    std::lock_guard lock(fMutex);
    // An operation already present for the code is replaced, including one installed by the
    // constructor. A message whose operation has been copied out still runs the old one.
    fOperations.insert(code, std::move(operation));
}

void HostFileTransfer::setErrorHook(ErrorHook hook)
{
    std::lock_guard lock(fMutex);
    fErrorHook = std::move(hook);
}

void HostFileTransfer::setListingHook(ListingHook hook)
{
    std::lock_guard lock(fMutex);
    fListingHook = std::move(hook);
}

void HostFileTransfer::setWrongFileId(bool on)
{
    fWrongFileId = on;
}

void HostFileTransfer::setReplyDelay(int ms)
{
    fReplyDelay = ms;
}

void HostFileTransfer::setDropAt(int n)
{
    // Counted per channel. The message with this number is still recorded, but the channel ends
    // before its operation runs.
    fDropAt = n;
}

void HostFileTransfer::setWrongPosition(bool on)
{
    fWrongPosition = on;
}

void HostFileTransfer::setNoAnswer(qint32 code)
{
    // Messages with this code are recorded as usual and the channel goes on; just their operation
    // is left out.
    fNoAnswer = code;
}

void HostFileTransfer::setSetupDelay(int ms)
{
    fSetupDelay = ms;
}

void HostFileTransfer::setEndWhenIdle(int ms)
{
    fEndWhenIdle = ms;
}

quint32 HostFileTransfer::injectedError(qint32 code, const QString& path) const
{
    // The hook is copied under the lock and called without it, so it may use this object's other
    // methods. Without a hook the result is 0.
    ErrorHook hook;
    {
        std::lock_guard lock(fMutex);
        hook = fErrorHook;
    }
    return hook ? hook(code, path) : 0;
}

void HostFileTransfer::changeListing(HostFileHeader& listing) const
{
    ListingHook hook;
    {
        std::lock_guard lock(fMutex);
        hook = fListingHook;
    }
    if (hook)
        hook(listing);
}

bool HostFileTransfer::serves(const QString& path) const
{
    const QString clean = QDir::cleanPath(path);
    // root() takes the lock itself, so it is called before the lock is taken for the drives.
    QStringList bases{QDir::cleanPath(root())};
    {
        std::lock_guard lock(fMutex);
        for (const auto& drive : std::as_const(fDrives))
            bases.append(drive.second);
    }
    for (const QString& base : std::as_const(bases)) {
        // The added slash makes the match end at a folder boundary: with the base /srv/a, the path
        // /srv/a/x is served and /srv/ab is not.
        if (clean == base || clean.startsWith(base + QLatin1Char('/')))
            return true;
    }
    return false;
}

QList<HostFtpRecord> HostFileTransfer::records() const
{
    std::lock_guard lock(fMutex);
    QList<HostFtpRecord> out;
    for (const auto& r : fRecords)
        out.append(*r);
    return out;
}

int HostFileTransfer::channelCount() const
{
    std::lock_guard lock(fMutex);
    return int(fRecords.size());
}

void HostFileTransfer::clearRecords()
{
    std::lock_guard lock(fMutex);
    // Open sessions share ownership of their records and go on updating them; those records are
    // just no longer listed here.
    fRecords.clear();
}

void HostFileTransfer::installOperations()
{
    // The task kind is kept in the session because the closing message has to repeat it. An
    // operation returns whether its reply went out, and a false ends the channel.
    fOperations.insert(10, [](HostFtpSession& session, const HostFtpMessage& message) {
        session.taskKind = message.int32Param;
        const QString access = xmlElementText(message.data, QStringLiteral("user_access"));
        session.updateRecord([&](HostFtpRecord& r) {
            r.taskKind = message.int32Param;
            r.userAccess = access.isEmpty() ? 0 : access.toInt();
        });
        HostFtpMessage ready;
        ready.code = 10;
        return session.send(10, ready);
    });
    // The reply does not end the channel by itself: serve keeps reading until the viewer closes or
    // something else stops it.
    fOperations.insert(70, [](HostFtpSession& session, const HostFtpMessage&) {
        HostFtpMessage end;
        end.code = 70;
        end.int32Param = session.taskKind;
        return session.send(70, end);
    });
}

// Handles the one exchange that comes before the ordinary blocks. It has the same big-endian
// length in front, but the message is encrypted without the block compression. True is returned
// only for an honest answer that was written; after anything else serve starts no transfer.
bool HostFileTransfer::preInit(HostFtpSession& session)
{
    ByteStream& stream = session.stream;
    qint64 length = 0;
    if (!stream.readInt64BE(length, kTimeoutMs) || length < 1 || length > 16 * 1024 * 1024)
        return false;
    QByteArray blob;
    if (!stream.readBytes(blob, length, kTimeoutMs))
        return false;
    QByteArray plain;
    HostFtpMessage request;
    if (!aesBlobDecrypt(session.key, blob, plain) || !HostFtpMessage::decode(plain, request) || request.code != 180)
        return false;
    const QString access = xmlElementText(request.data, QStringLiteral("user_access"));
    session.updateRecord([&](HostFtpRecord& r) {
        r.preInitReceived = true;
        r.preInitUserAccess = access.isEmpty() ? 0 : access.toInt();
    });
    HostFtpMessage answer;
    answer.code = 180;
    switch (fPreInit.load()) {
    case PreInit::Honest: {
        const QByteArray reply = aesBlobEncrypt(session.key, answer.encode());
        return stream.writeBytes(int64BE(reply.size()) + reply, kTimeoutMs);
    }
    case PreInit::NoReply:
        return false;
    case PreInit::LengthZero:
        stream.writeBytes(int64BE(0), kTimeoutMs);
        return false;
    case PreInit::LengthMax:
        // The announced 10 MiB really follow as filler, so the length is met and only the contents
        // are useless. The next case announces one byte more and sends no body.
        stream.writeBytes(int64BE(10485760) + QByteArray(10485760, 'x'), kTimeoutMs);
        return false;
    case PreInit::LengthTooLong:
        stream.writeBytes(int64BE(10485761), kTimeoutMs);
        return false;
    case PreInit::BadCiphertext: {
        QByteArray reply = aesBlobEncrypt(session.key, answer.encode());
        // The length stays right and only the contents differ. XOR with a value other than zero
        // changes a byte for certain; the last one and the one 16 bytes before it are altered.
        reply[reply.size() - 1] = char(reply[reply.size() - 1] ^ 0x5a);
        reply[reply.size() - 17] = char(reply[reply.size() - 17] ^ 0x5a);
        stream.writeBytes(int64BE(reply.size()) + reply, kTimeoutMs);
        return false;
    }
    }
    return false;
}

void HostFileTransfer::serve(HostChannel& channel, ByteStream& stream, const std::atomic<bool>& stop)
{
    const QByteArray key = fKey.isEmpty() && fHost ? fHost->sessionKey(channel.runtimeId) : fKey;
    const qint32 version = fVersion;
    // An explicit choice wins, otherwise the version decides. A host of version 70300 uses zstd
    // but skips preInit, which starts at 70810.
    const bool zstd = fZstd >= 0 ? fZstd == 1 : version >= 70270;
    auto record = std::make_shared<HostFtpRecord>();
    record->runtimeId = channel.runtimeId;
    {
        std::lock_guard lock(fMutex);
        // The record is listed before any traffic, so a channel that fails in preInit is counted
        // too.
        fRecords.append(record);
    }
    HostFtpSession session(*this, stream, record, version, zstd, key);
    const auto finish = [&] {
        session.updateRecord([](HostFtpRecord& r) { r.closed = true; });
    };
    if (fSetupDelay > 0)
        pauseUnlessStopped(stop, fSetupDelay);
    if (version >= 70810 && !preInit(session)) {
        // A Host that does not answer keeps the channel open until the viewer
        // goes.
        waitForClose(stream, stop, -1);
        finish();
        return;
    }

    // The splitter lives as long as the channel because a message may begin in one block and end
    // in a later one.
    BatchSplitter splitter;
    QByteArray body, plain, batch;
    qint64 lastReadMs = steadyMs();
    while (!stop) {
        // The short wait gives the loop a regular turn while nothing arrives, to notice a stop or
        // a closed peer, to end an idle task and to send a keep-alive. The idle end applies only
        // once a task kind is set.
        if (!stream.waitReadable(100)) {
            if (stream.peerClosed())
                break;
            if (const int idle = fEndWhenIdle;
                idle > 0 && session.taskKind != 0 && steadyMs() - lastReadMs >= idle) {
                HostFtpMessage end;
                end.code = 70;
                end.int32Param = session.taskKind;
                session.send(70, end);
                break;
            }
            if (steadyMs() - session.lastWriteMs() >= kKeepAliveMs && !session.sendKeepAlive())
                break;
            continue;
        }
        lastReadMs = steadyMs();
        qint64 n = 0;
        if (!stream.readInt64BE(n, kTimeoutMs))
            break;
        // A block with no length carries nothing to unpack, yet it has already reset the idle time
        // above.
        if (n <= 0)
            continue;
        if (n > kMaxBlockBytes || !stream.readBytes(body, n, kTimeoutMs))
            break;
        // The reverse of packPiece: decrypt first if there is a key, then decompress. A block that
        // fails either step ends the channel, as the message stream could not be continued after a
        // gap.
        const bool unpacked = key.isEmpty() ? (zstd ? zstdDecompress(body, batch) : zlibDecompress(body, batch))
                                            : (aesBlobDecrypt(key, body, plain) &&
                                               (zstd ? zstdDecompress(plain, batch) : zlibDecompress(plain, batch)));
        if (!unpacked)
            break;
        splitter.append(batch);
        QList<PeerMessage> messages;
        if (!splitter.take(messages))
            break;
        bool go = true;
        for (const PeerMessage& m : std::as_const(messages)) {
            HostFtpMessage message;
            HostFtpMessage::decode(m.payload, message);
            // The code in front of the payload is the one that counts and replaces any in the
            // document, so a payload that does not decode is still recorded and dispatched.
            message.code = m.code;
            session.updateRecord([&](HostFtpRecord& r) {
                // Large contents are dropped from the stored copy to save memory: 65536 bytes are
                // kept, 65537 are not. The true sizes are stored beside it, and the operation
                // still gets the full message.
                HostFtpMessage kept = message;
                if (kept.data.size() > kKeepBytes)
                    kept.data.clear();
                if (kept.attachment.size() > kKeepBytes)
                    kept.attachment.clear();
                r.received.append(kept);
                r.receivedDataSizes.append(message.data.size());
                r.receivedAttachmentSizes.append(message.attachment.size());
            });
            ++session.received;
            if (session.received == fDropAt) {
                go = false;
                break;
            }
            if (fReplyDelay > 0)
                pauseUnlessStopped(stop, fReplyDelay);
            // Offers and block data see to the write behind themselves.
            if (m.code != 100 && m.code != 120)
                session.settleWrite();
            // The operation is copied under the lock and called without it, since it sends replies
            // and updates the record, which takes the same lock. A code with no operation is
            // received without an answer.
            Operation operation;
            if (m.code != fNoAnswer) {
                std::lock_guard lock(fMutex);
                operation = fOperations.value(m.code);
            }
            if (operation && !operation(session, message)) {
                go = false;
                break;
            }
            // An operation can succeed and still ask for the end of the channel, once its reply is
            // out.
            if (session.endChannel) {
                go = false;
                break;
            }
        }
        // The breaks above leave just the loop over messages; this carries the decision to the
        // outer loop.
        if (!go)
            break;
    }
    // The record is marked closed before the session's destructor waits for outstanding file
    // writes.
    finish();
}

} // namespace xvmpeer
