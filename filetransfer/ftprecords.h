#pragma once

// The records of the file-transfer channel: the transfer configuration, the
// three messages (plain, summary, file chunk) and the file header, a node of
// a file tree that owns its child nodes. The file header's operations on the
// local file system are in ftpfiletree.cpp.

#include "core/message.h"
#include "core/xmlbase.h"

#include <QHash>
#include <QList>
#include <QRecursiveMutex>
#include <QString>

#include <functional>

// Under which account the Host works on its file system.
class TMyFileTransferConfig : public TMyXmlBase
{
public:
    enum TUserAccess : qint32 { AccessNotChosen = -1, AccessSystem = 0, AccessLoggedOnUser = 1 };

    TMyFileTransferConfig();

    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;

    // -1 after construction; a document without the element reads as 0.
    qint32 user_access = AccessNotChosen;
};

// Every message a file-transfer task sends or receives: a TMyMessage with
// nothing added; the code says what it means (ftpprotocol.h).
class TMyFtpMessageBase : public TMyMessage
{
public:
    TMyFtpMessageBase();
};

// Totals of a selection.
class TMyFtpMessageSummary : public TMyFtpMessageBase
{
public:
    TMyFtpMessageSummary();

    // The message's fields and the totals.
    void assign(TMyXmlBase& other) override;
    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;

    qint64 size = 0;
    qint64 file_count = 0;
    qint64 dir_count = 0;
};

// A block request or reply and the other per-file messages. Its document is
// always zlib-compressed (the compression flag is on from construction) and
// decompresses through the shared decompressor and its cap; the block's bytes
// travel in "data" or, in the binary envelope, in the attachment.
class TMyFtpMessageFile : public TMyFtpMessageBase
{
public:
    TMyFtpMessageFile();

    // The message's fields and the chunk's (the base copies only the
    // message's).
    void assign(TMyXmlBase& other) override;
    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;

    qint64 size = 0;
    qint64 position = 0;
    QString file_id;
    QString hash;
    QString file_name;
    quint32 error = 0;
};

class TMyFtpMessageSummary;

// One node of a file tree: a file, folder, drive, computer root, request
// root or parent entry, with its times and attributes and its child nodes,
// which it owns. Besides the record mutex of every TMyXmlBase it has
// itemsMutex, which guards `items` and the local operations.
//
// Reading a document never recurses: nodes are read with an explicit stack,
// so how deep a peer nests them costs no stack (the depth a document may
// have is TMyXmlBase::maxDocumentDepth()). A document from outside is read
// straight from the XML reader, without a DOM, and one that holds more nodes
// than TFtpLimits::maxItems() reads as a document that does not parse: the
// header keeps the defaults and has no children.
class TMyFtpFileHeader : public TMyXmlBase
{
public:
    // "i_k"
    enum TItemKind : quint32 {
        KindNotSet = 0,
        KindRequestRoot = 1,
        KindFile = 2,
        KindFolder = 3,
        KindDrive = 4,
        KindComputer = 5,
        KindParent = 6
    };
    // "e"
    enum TListingError : quint32 { ListingOk = 0, ListingNotFound = 10, ListingAccessDenied = 100 };
    // "win_a" bits
    enum TWinAttribute : quint32 { WinReadOnly = 0x1, WinDirectory = 0x10, WinReparsePoint = 0x400 };
    // "dr_k" of the viewer's own drives
    static constexpr quint32 LocalDriveKind = 3;
    // "src_pl": the attributes come from this viewer's listing / from the legacy form
    static constexpr quint32 SourceLegacy = 1;
    static constexpr quint32 SourcePosix = 2;

    static const QString Special_Folder_Computer;       // ":COMPUTER:"
    static const QString Special_Folder_User_Documents; // ":DOCUMENTS:"
    static const QString Special_Folder_User_Desktop;   // ":DESKTOP_USER:"
    static const QString Special_Folder_Common_Desktop; // ":DESKTOP_COMMON:"
    static const QString Special_Folder_Program_Data;    // ":PROGRAM_DATA:"

    enum class TReadResult { Read, NotParsed, TooManyItems };

    TMyFtpFileHeader();
    ~TMyFtpFileHeader() override;

    // Reads a document as unSerialize does and tells how it went: a document
    // that does not parse or holds too many headers leaves the defaults and
    // no children.
    TReadResult read(const QByteArray& input);

    // Copies the whole tree of another header, ids included.
    void assign(TMyXmlBase& other) override;
    bool unSerialize(const QByteArray& input) override;
    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;

    // ---- tree operations (ftpfiletree.cpp)

    // Fills `node` with the listing of its "fn" (the drives for an empty fn
    // or ":COMPUTER:"); false for a missing folder ("e" 10) or one the user
    // may not open ("e" 100).
    static bool listPath(TMyFtpFileHeader* node);
    // Replaces the children of `node` by the local drives ("/" and the home
    // folder).
    static void fillDrives(TMyFtpFileHeader* node);
    // Lists this folder or drive into its children, one level or the whole
    // subtree (links to folders are never followed).
    void searchAndFillContent(bool recursive);
    // Totals of the descendants.
    void getSummary(TMyFtpMessageSummary& summary);
    // Calls `visitor` on every descendant of `node`, parents before their
    // children.
    void walkAllItems(TMyFtpFileHeader* node, const std::function<void(TMyFtpFileHeader*)>& visitor);
    // All descendants in that order; the list does not own them.
    QList<TMyFtpFileHeader*> getAllItems();
    // Inserts deep copies of the children of `source` right behind `after`
    // (at the end when `after` is not a child or is the last one).
    void copyAndInsertItems(TMyFtpFileHeader* after, const TMyFtpFileHeader& source);
    // Takes ownership of `child` and makes it a child (first or last); a node
    // that is a child already stays where it is.
    void addItem(TMyFtpFileHeader* child, bool prepend);
    void clearItems();
    // Applies the node's attributes and modification time to the local item
    // "fn" (files and folders only).
    void applyAttrs();
    // Backslashes become "/", and runs of "/" one "/".
    static QString normalizeIncomingPath(QString path);

    QString id;
    QString p_id;
    QString fn;
    quint32 i_k = KindNotSet;
    qint64 s = 0;
    quint32 e = ListingOk;
    qint64 dt_w = 0;
    qint64 dt_c = 0;
    quint32 dr_k = 0;
    quint32 src_pl = 0;
    bool win_v = false;
    quint32 win_a = 0;
    bool px_v = false;
    quint32 px_m = 0;
    quint32 px_u = 0;
    quint32 px_g = 0;
    QString px_un;
    QString px_gn;
    QString desc;
    qint32 icn_idx = 0;
    bool ovwr = false;
    QString s_f;

    QList<TMyFtpFileHeader*> items;
    mutable QRecursiveMutex itemsMutex;

private:
    class TStreamReader;
};
