/*
 * Converts the file-transfer records to and from XML documents, and most of the code deals with
 * the tree of file headers. Both header readers gather a header's child elements as text by field
 * name, and applyFields() then turns those texts into typed members, so the defaults and the
 * legacy rule live in one place. The DOM reader takes an element of a larger document, while
 * TStreamReader works on raw bytes and enforces the depth and count limits. Each new child node is
 * put into its parent's items before it is filled, so a read that stops halfway leaves nothing
 * unowned.
 */
#include "ftprecords.h"

#include "ftplimits.h"

#include "core/compression.h"

#include <QDomDocument>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <bitset>
#include <memory>
#include <vector>

// ---- TMyFileTransferConfig

TMyFileTransferConfig::TMyFileTransferConfig()
{
    XmlRootName = QStringLiteral("file_transfer_config");
}

void TMyFileTransferConfig::serializeToNode(QDomElement& node)
{
    writeInt32NodeValue(node, QStringLiteral("user_access"), user_access);
}

void TMyFileTransferConfig::unSerializeFromNode(QDomElement& node)
{
    // The fallback 0 is AccessSystem, so after a read the value AccessNotChosen appears only if
    // the document itself carries -1.
    user_access = readInt32NodeValue(node, QStringLiteral("user_access"), 0);
}

// ---- messages

TMyFtpMessageBase::TMyFtpMessageBase()
{
    XmlRootName = QStringLiteral("ftp_message_base");
}

TMyFtpMessageSummary::TMyFtpMessageSummary()
{
    XmlRootName = QStringLiteral("ftp_summary");
}

// An object of another type, or this object itself, leaves everything unchanged, the base message
// fields included, because the check comes before the base call.
void TMyFtpMessageSummary::assign(TMyXmlBase& other)
{
    auto* summary = dynamic_cast<TMyFtpMessageSummary*>(&other);
    if (!summary || summary == this)
        return;
    TMyFtpMessageBase::assign(other);
    size = summary->size;
    file_count = summary->file_count;
    dir_count = summary->dir_count;
}

void TMyFtpMessageSummary::serializeToNode(QDomElement& node)
{
    TMyFtpMessageBase::serializeToNode(node);
    writeInt64NodeValue(node, QStringLiteral("size"), size);
    writeInt64NodeValue(node, QStringLiteral("file_count"), file_count);
    writeInt64NodeValue(node, QStringLiteral("dir_count"), dir_count);
}

void TMyFtpMessageSummary::unSerializeFromNode(QDomElement& node)
{
    // The base reads its part from the same node. The totals fall back to 0, so values from an
    // earlier read do not survive when an element is missing.
    TMyFtpMessageBase::unSerializeFromNode(node);
    size = readInt64NodeValue(node, QStringLiteral("size"), 0);
    file_count = readInt64NodeValue(node, QStringLiteral("file_count"), 0);
    dir_count = readInt64NodeValue(node, QStringLiteral("dir_count"), 0);
}

TMyFtpMessageFile::TMyFtpMessageFile()
{
    XmlRootName = QStringLiteral("file_chunk");
    fCompressed = true;
}

// As with the summary, a source that is not a file chunk changes nothing at all rather than
// copying just the common message fields.
void TMyFtpMessageFile::assign(TMyXmlBase& other)
{
    auto* chunk = dynamic_cast<TMyFtpMessageFile*>(&other);
    if (!chunk || chunk == this)
        return;
    TMyFtpMessageBase::assign(other);
    size = chunk->size;
    position = chunk->position;
    file_id = chunk->file_id;
    hash = chunk->hash;
    file_name = chunk->file_name;
    error = chunk->error;
}

void TMyFtpMessageFile::serializeToNode(QDomElement& node)
{
    TMyFtpMessageBase::serializeToNode(node);
    writeInt64NodeValue(node, QStringLiteral("size"), size);
    writeInt64NodeValue(node, QStringLiteral("position"), position);
    writeStringNodeValue(node, QStringLiteral("file_id"), file_id);
    writeStringNodeValue(node, QStringLiteral("hash"), hash);
    writeStringNodeValue(node, QStringLiteral("file_name"), file_name);
    writeUInt32NodeValue(node, QStringLiteral("error"), error);
}

void TMyFtpMessageFile::unSerializeFromNode(QDomElement& node)
{
    TMyFtpMessageBase::unSerializeFromNode(node);
    size = readInt64NodeValue(node, QStringLiteral("size"), 0);
    position = readInt64NodeValue(node, QStringLiteral("position"), 0);
    file_id = readStringNodeValue(node, QStringLiteral("file_id"), QString());
    hash = readStringNodeValue(node, QStringLiteral("hash"), QString());
    file_name = readStringNodeValue(node, QStringLiteral("file_name"), QString());
    error = readUInt32NodeValue(node, QStringLiteral("error"), 0);
}

// ---- TMyFtpFileHeader: document form

const QString TMyFtpFileHeader::Special_Folder_Computer = QStringLiteral(":COMPUTER:");
const QString TMyFtpFileHeader::Special_Folder_User_Documents = QStringLiteral(":DOCUMENTS:");
const QString TMyFtpFileHeader::Special_Folder_User_Desktop = QStringLiteral(":DESKTOP_USER:");
const QString TMyFtpFileHeader::Special_Folder_Common_Desktop = QStringLiteral(":DESKTOP_COMMON:");
const QString TMyFtpFileHeader::Special_Folder_Program_Data = QStringLiteral(":PROGRAM_DATA:");

namespace {

const QString& headerRootName()
{
    static const QString name = QStringLiteral("file_header");
    return name;
}

// Both readers look for the child list under this name. serializeToNode() builds the same name by
// adding "_s" to XmlRootName, so the two have to change together.
const QString& headerListName()
{
    static const QString name = QStringLiteral("file_header_s");
    return name;
}

// The child elements a header reads its fields from, "at" being the legacy
// form of the Windows attributes.
enum TField {
    F_fn,
    F_i_k,
    F_s,
    F_e,
    F_dt_w,
    F_dt_c,
    F_dr_k,
    F_src_pl,
    F_win_v,
    F_win_a,
    F_px_v,
    F_px_m,
    F_px_u,
    F_px_g,
    F_px_un,
    F_px_gn,
    F_desc,
    F_icn_idx,
    F_ovwr,
    F_s_f,
    F_at,
    FieldCount
};

// Indexed by TField, so the order must be exactly that of the enumerators: F_dt_w is 4 and
// names[4] is "dt_w". A name left out at the end would still compile and leave an empty string in
// its place.
const std::array<QString, FieldCount>& fieldNames()
{
    static const std::array<QString, FieldCount> names = {
        QStringLiteral("fn"),    QStringLiteral("i_k"),     QStringLiteral("s"),      QStringLiteral("e"),
        QStringLiteral("dt_w"),  QStringLiteral("dt_c"),    QStringLiteral("dr_k"),   QStringLiteral("src_pl"),
        QStringLiteral("win_v"), QStringLiteral("win_a"),   QStringLiteral("px_v"),   QStringLiteral("px_m"),
        QStringLiteral("px_u"),  QStringLiteral("px_g"),    QStringLiteral("px_un"),  QStringLiteral("px_gn"),
        QStringLiteral("desc"),  QStringLiteral("icn_idx"), QStringLiteral("ovwr"),   QStringLiteral("s_f"),
        QStringLiteral("at")};
    return names;
}

// Gives -1 for a name that is not a field. The list element is such a name, and both readers test
// for it only after getting -1 here.
int fieldIndex(QStringView name)
{
    const auto& names = fieldNames();
    for (int i = 0; i < FieldCount; ++i) {
        if (names[size_t(i)] == name)
            return i;
    }
    return -1;
}

// The text of the first child element of each field name, as the element's
// text reads (the text of everything below it).
struct TFieldTexts
{
    std::array<QString, FieldCount> text;
    std::bitset<FieldCount> present;

    // Tells a missing element from an empty one, which get() cannot do as both give an empty text.
    // The legacy test in applyFields() depends on the difference.
    bool has(TField f) const { return present.test(size_t(f)); }
    const QString& get(TField f) const { return text[size_t(f)]; }
    // Marks the field as present even when the text is empty, so an empty first element still wins
    // over a later one of the same name.
    void set(int f, QString value)
    {
        present.set(size_t(f));
        text[size_t(f)] = std::move(value);
    }
};

// A missing element reads as the empty text, which every reader turns into
// its default.
void applyFields(TMyFtpFileHeader& h, const TFieldTexts& f)
{
    h.fn = f.has(F_fn) ? f.get(F_fn) : QString();
    h.i_k = TMyXmlBase::uint32FromText(f.get(F_i_k), 0);
    h.s = TMyXmlBase::int64FromText(f.get(F_s), 0);
    h.e = TMyXmlBase::uint32FromText(f.get(F_e), 0);
    h.dt_w = TMyXmlBase::int64FromText(f.get(F_dt_w), 0);
    h.dt_c = TMyXmlBase::int64FromText(f.get(F_dt_c), 0);
    h.dr_k = TMyXmlBase::uint32FromText(f.get(F_dr_k), 0);

    // Attributes are reset before the flags are looked at, so a header that is read again does not
    // keep values from its previous document when win_v or px_v is off.
    h.win_a = 0;
    h.win_v = false;
    h.px_m = h.px_u = h.px_g = 0;
    h.px_un.clear();
    h.px_gn.clear();
    h.px_v = false;
    h.src_pl = TMyXmlBase::uint32FromText(f.get(F_src_pl), 0);
    // The presence of the elements decides here, not their value: a document with "win_v" set to
    // false and an "at" element takes the other branch, and "at" is ignored.
    if (!f.has(F_win_v) && !f.has(F_px_v) && f.has(F_at)) {
        // The legacy number is read as signed and then cast, which keeps its bits: "1040" gives
        // 0x410, that is WinDirectory with WinReparsePoint, and "-1" gives 0xFFFFFFFF.
        h.win_a = quint32(TMyXmlBase::int32FromText(f.get(F_at), 0));
        h.win_v = true;
        // A source the document names itself is kept; only 0 is replaced.
        if (h.src_pl == 0)
            h.src_pl = TMyFtpFileHeader::SourceLegacy;
    } else {
        h.win_v = TMyXmlBase::boolFromText(f.get(F_win_v), false);
        if (h.win_v)
            h.win_a = TMyXmlBase::uint32FromText(f.get(F_win_a), 0);
        h.px_v = TMyXmlBase::boolFromText(f.get(F_px_v), false);
        if (h.px_v) {
            h.px_m = TMyXmlBase::uint32FromText(f.get(F_px_m), 0);
            h.px_u = TMyXmlBase::uint32FromText(f.get(F_px_u), 0);
            h.px_g = TMyXmlBase::uint32FromText(f.get(F_px_g), 0);
            h.px_un = f.get(F_px_un);
            h.px_gn = f.get(F_px_gn);
        }
    }

    h.desc = f.get(F_desc);
    h.icn_idx = TMyXmlBase::int32FromText(f.get(F_icn_idx), 0);
    h.ovwr = TMyXmlBase::boolFromText(f.get(F_ovwr), false);
    h.s_f = f.get(F_s_f);
}

} // namespace

// A new node gets an id of its own. Both readers overwrite it with the "id" attribute, so a header
// read from a document without that attribute ends up with an empty id.
TMyFtpFileHeader::TMyFtpFileHeader() : id(TMyXmlBaseWithId::generateId())
{
    XmlRootName = headerRootName();
}

TMyFtpFileHeader::~TMyFtpFileHeader()
{
    // Deleting a child runs this destructor for it in turn, so the whole subtree goes, with one
    // nested call per tree level. A pointer to a descendant is dangling afterwards.
    qDeleteAll(items);
}

void TMyFtpFileHeader::serializeToNode(QDomElement& node)
{
    // Held until the children are written too, so the list cannot change under the loop for code
    // that takes the same mutex.
    QMutexLocker lock(&itemsMutex);
    setSafeAttribute(node, QStringLiteral("id"), id);
    setSafeAttribute(node, QStringLiteral("p_id"), p_id);
    const auto& n = fieldNames();
    writeStringNodeValue(node, n[F_fn], fn);
    writeUInt32NodeValue(node, n[F_i_k], i_k);
    writeInt64NodeValue(node, n[F_s], s);
    writeUInt32NodeValue(node, n[F_e], e);
    writeInt64NodeValue(node, n[F_dt_w], dt_w);
    writeInt64NodeValue(node, n[F_dt_c], dt_c);
    writeUInt32NodeValue(node, n[F_dr_k], dr_k);
    writeUInt32NodeValue(node, n[F_src_pl], src_pl);
    writeBoolNodeValue(node, n[F_win_v], win_v);
    // The attribute value is written only with its flag on, which matches applyFields(): with the
    // flag off it would not look at the value.
    if (win_v)
        writeUInt32NodeValue(node, n[F_win_a], win_a);
    writeBoolNodeValue(node, n[F_px_v], px_v);
    if (px_v) {
        writeUInt32NodeValue(node, n[F_px_m], px_m);
        writeUInt32NodeValue(node, n[F_px_u], px_u);
        writeUInt32NodeValue(node, n[F_px_g], px_g);
        writeStringNodeValue(node, n[F_px_un], px_un);
        writeStringNodeValue(node, n[F_px_gn], px_gn);
    }
    writeStringNodeValue(node, n[F_desc], desc);
    writeInt32NodeValue(node, n[F_icn_idx], icn_idx);
    writeBoolNodeValue(node, n[F_ovwr], ovwr);
    writeStringNodeValue(node, n[F_s_f], s_f);

    QDomElement list = appendUniqueTag(node, XmlRootName + QStringLiteral("_s"));
    QDomDocument doc = node.ownerDocument();
    for (TMyFtpFileHeader* child : std::as_const(items)) {
        if (!child)
            continue;
        QDomElement element = doc.createElement(child->XmlRootName);
        // Appending before filling works because a QDomElement is a handle to a shared node, so
        // what is written through it later shows up in the list.
        list.appendChild(element);
        TMyXmlLocker childLock(child);
        TNewElementScope scope(element);
        // Unlike reading, writing does recurse, one call per tree level.
        child->serializeToNode(element);
    }
}

// Read from QDom, used where a header is one element of a larger document.
// The children are walked with a stack of their own.
void TMyFtpFileHeader::unSerializeFromNode(QDomElement& node)
{
    if (node.isNull())
        return;
    // The header pointer does not own its node. The root belongs to the caller and each other node
    // already sits in the items of its parent.
    struct TPending
    {
        QDomElement element;
        TMyFtpFileHeader* header;
    };
    const QString& listName = headerListName();
    std::vector<TPending> pending{{node, this}};
    while (!pending.empty()) {
        TPending current = std::move(pending.back());
        pending.pop_back();
        // Refers to the header object and not to the stack entry, so it stays valid when pending
        // grows below.
        TMyFtpFileHeader& h = *current.header;
        QMutexLocker lock(&h.itemsMutex);
        h.id = current.element.attribute(QStringLiteral("id"));
        h.p_id = current.element.attribute(QStringLiteral("p_id"));
        TFieldTexts fields;
        QDomElement list;
        for (QDomElement child = current.element.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement()) {
            const QString tag = child.tagName();
            const int f = fieldIndex(tag);
            if (f >= 0) {
                // Only the first element of a name counts. A repeated one is dropped here and does
                // not reach the list test.
                if (!fields.present.test(size_t(f)))
                    fields.set(f, child.text());
            } else if (list.isNull() && tag == listName) {
                list = child;
            }
        }
        applyFields(h, fields);
        // The old children go even when the document has no list, so a second read replaces the
        // tree and does not add to it.
        qDeleteAll(h.items);
        h.items.clear();
        if (list.isNull())
            continue;
        // Marks where this header's children begin on the stack. Children A, B, C are pushed in
        // that order and reversed to C, B, A, so A is popped next and its whole subtree is read
        // before B.
        const qsizetype firstNew = qsizetype(pending.size());
        for (QDomElement e = list.firstChildElement(headerRootName()); !e.isNull();
             e = e.nextSiblingElement(headerRootName())) {
            auto* item = new TMyFtpFileHeader();
            h.items.append(item);
            pending.push_back({e, item});
        }
        // Taken from the back: keep the document order of the reads.
        std::reverse(pending.begin() + firstNew, pending.end());
    }
}

// Reads a header document straight from the XML reader: one frame per open
// element of interest, no recursion, no DOM. Fails (and the caller resets
// the header) on a reader error, on nesting deeper than the document depth
// limit and on more headers than TFtpLimits::maxItems().
class TMyFtpFileHeader::TStreamReader
{
public:
    // With namespace processing off, a prefix that was never declared is not an error of the
    // reader.
    explicit TStreamReader(const QByteArray& bytes) : fReader(bytes) { fReader.setNamespaceProcessing(false); }

    bool read(TMyFtpFileHeader& root)
    {
        // Skips the prolog up to the first start tag. The name of the root element is not checked,
        // so a root of another name is read as a header as well.
        while (!fReader.atEnd()) {
            const QXmlStreamReader::TokenType token = fReader.readNext();
            if (token == QXmlStreamReader::StartElement) {
                if (!enter())
                    return false;
                if (!readHeader(root))
                    return false;
                break;
            }
        }
        if (fReader.hasError())
            return false;
        // Anything after the root element must still be well formed, as the
        // whole document has to parse.
        while (!fReader.atEnd())
            fReader.readNext();
        return !fReader.hasError() && fSawRoot;
    }

    bool tooManyItems() const { return fTooMany; }

private:
    // State of one header whose end tag has not been reached. inList is true between the tags of
    // its child list, where elements are headers and not fields; listSeen makes a second list
    // count as an unknown element.
    struct TFrame
    {
        TMyFtpFileHeader* header;
        TFieldTexts fields;
        bool listSeen = false;
        bool inList = false;
    };

    bool enter()
    {
        // Each start tag has to pass through here and each end tag has to lower fDepth again,
        // since readText() and skipElement() find their end by this count.
        return ++fDepth <= TMyXmlBase::maxDocumentDepth();
    }

    void startHeader(TMyFtpFileHeader& h)
    {
        // The reader offers the attributes only while it stands on the start tag, so this has to
        // run before the next readNext().
        const QXmlStreamAttributes attributes = fReader.attributes();
        h.id = attributes.value(QStringLiteral("id")).toString();
        h.p_id = attributes.value(QStringLiteral("p_id")).toString();
    }

    // The reader stands on the start tag of a header element; reads up to
    // its end tag.
    bool readHeader(TMyFtpFileHeader& root)
    {
        fSawRoot = true;
        std::vector<TFrame> frames;
        {
            QMutexLocker lock(&root.itemsMutex);
            qDeleteAll(root.items);
            root.items.clear();
        }
        startHeader(root);
        frames.push_back({&root, {}});
        // The root counts as one item. With a limit of 3, the root and two descendants are read,
        // and the third descendant makes the count 4 and ends the read.
        fCount = 1;
        const int rootDepth = fDepth;
        while (!frames.empty()) {
            const QXmlStreamReader::TokenType token = fReader.readNext();
            if (fReader.hasError())
                return false;
            // Fields and skipped elements consume their own end tags, so an end tag seen here
            // closes either the child list or the header on top.
            if (token == QXmlStreamReader::EndElement) {
                --fDepth;
                TFrame& top = frames.back();
                if (top.inList) {
                    top.inList = false;
                    continue;
                }
                {
                    QMutexLocker lock(&top.header->itemsMutex);
                    // The fields are applied only at the header's end tag, when all have been
                    // collected, so children receive their values before their parent does.
                    applyFields(*top.header, top.fields);
                }
                frames.pop_back();
                continue;
            }
            if (token != QXmlStreamReader::StartElement)
                continue;
            if (!enter())
                return false;
            TFrame& top = frames.back();
            // A view into the reader's buffer, so it has to be compared before the reader moves
            // on.
            const QStringView name = fReader.name();
            if (top.inList) {
                // Other elements within the list are skipped whole and do not count as items.
                if (name != headerRootName()) {
                    if (!skipElement())
                        return false;
                    continue;
                }
                if (++fCount > TFtpLimits::maxItems()) {
                    fTooMany = true;
                    return false;
                }
                auto* item = new TMyFtpFileHeader();
                {
                    QMutexLocker lock(&top.header->itemsMutex);
                    // The parent owns the new node from here on, so if the read fails later,
                    // read() frees it by deleting the children of the root.
                    top.header->items.append(item);
                }
                startHeader(*item);
                // Growing the vector can move the frames, so top must not be used after this line.
                frames.push_back({item, {}});
                continue;
            }
            const int f = fieldIndex(name);
            // A repeated field fails this test and the list test, which needs f below 0, and so
            // ends up in skipElement().
            if (f >= 0 && !top.fields.present.test(size_t(f))) {
                QString text;
                if (!readText(text))
                    return false;
                top.fields.set(f, std::move(text));
            } else if (f < 0 && !top.listSeen && name == headerListName()) {
                top.listSeen = true;
                top.inList = true;
            } else if (!skipElement()) {
                return false;
            }
        }
        return fDepth == rootDepth - 1;
    }

    // The text of the element whose start tag the reader stands on, with the
    // text of the elements below it, as QDom gives an element's text: text
    // that is only white space is left out unless it is a CDATA section.
    bool readText(QString& out)
    {
        // The start tag is already counted, so the element ends when the depth falls below its
        // own. For <fn>a<b>c</b></fn> at depth 2 the end is 1, the depth runs 2, 3, 2, 1 and the
        // text is "ac".
        const int end = fDepth - 1;
        while (fDepth > end) {
            const QXmlStreamReader::TokenType token = fReader.readNext();
            if (fReader.hasError())
                return false;
            switch (token) {
            case QXmlStreamReader::StartElement:
                if (!enter())
                    return false;
                break;
            case QXmlStreamReader::EndElement:
                --fDepth;
                break;
            case QXmlStreamReader::Characters:
                // trimmed() serves only as the test. Text that is kept goes in whole, with its
                // leading and trailing spaces.
                if (fReader.isCDATA() || (!fReader.isWhitespace() && !fReader.text().trimmed().isEmpty()))
                    out.append(fReader.text());
                break;
            default:
                break;
            }
        }
        return true;
    }

    // Elements below the skipped one still count towards the depth limit, so nesting too deep
    // fails the read even inside an element nobody uses.
    bool skipElement()
    {
        const int end = fDepth - 1;
        while (fDepth > end) {
            const QXmlStreamReader::TokenType token = fReader.readNext();
            if (fReader.hasError())
                return false;
            if (token == QXmlStreamReader::StartElement && !enter())
                return false;
            if (token == QXmlStreamReader::EndElement)
                --fDepth;
        }
        return true;
    }

    QXmlStreamReader fReader;
    int fDepth = 0;
    qint64 fCount = 0;
    bool fSawRoot = false;
    bool fTooMany = false;
};

TMyFtpFileHeader::TReadResult TMyFtpFileHeader::read(const QByteArray& input)
{
    QByteArray plain;
    // Points at the caller's bytes or at the decompressed copy, so an uncompressed document is not
    // copied. plain is declared outside the branch because the reader uses it later.
    const QByteArray* bytes = &input;
    if (fCompressed) {
        TMyZLibCompressor::gzipDecompress(input, plain);
        bytes = &plain;
    }
    // The record lock covers the whole read, whereas the stream reader takes itemsMutex only for
    // short steps.
    TMyXmlLocker locker(this);
    TStreamReader reader(*bytes);
    if (reader.read(*this))
        return TReadResult::Read;
    // As a document that does not parse: an empty element.
    QMutexLocker lock(&itemsMutex);
    // A failed read may have left part of a tree and the root's attributes behind. The children
    // and both ids are cleared, and an empty set of field texts puts every field back to its
    // default.
    qDeleteAll(items);
    items.clear();
    id.clear();
    p_id.clear();
    applyFields(*this, TFieldTexts());
    return reader.tooManyItems() ? TReadResult::TooManyItems : TReadResult::NotParsed;
}

// The result is true whatever the document holds, as one that cannot be read counts as an empty
// header. A caller that has to tell the cases apart uses read().
bool TMyFtpFileHeader::unSerialize(const QByteArray& input)
{
    read(input);
    return true;
}
