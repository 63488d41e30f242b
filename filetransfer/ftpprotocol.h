#pragma once

#include <QtGlobal>

// The file-transfer channel (mode 23): its message codes, the error numbers
// a Host puts into the "error" of a file chunk, and the task kinds.
namespace FtpProtocol {

constexpr qint32 ChannelMode = 23;

// Message codes; V: the viewer sends it, H: the Host does.
enum TCode : qint32 {
    CodeInit = 10,          // V: task kind and configuration; H: ready
    CodeList = 20,          // V: list a folder; H: the listing
    CodeError = 30,         // either: an error report
    CodeFolderContent = 40, // V: list a folder of the work list; H: its content
    CodeSummary = 50,       // V: totals of a download (the start, for old Hosts); H: the totals
    CodeBlock = 60,         // V: block request; H: block reply
    CodeEnd = 70,           // V: the operation is done; H: the task ends
    CodeUploadStart = 80,   // V: upload into a folder; H: whether it exists
    CodeMakeFolder = 90,    // V: create a remote folder; H: the result
    CodeOffer = 100,        // V: block offer; H: the answer
    CodeFileDone = 110,     // V: file complete; H: file done
    CodeBlockData = 120,    // V: block bytes; H: block stored
    CodeDeleteFile = 130,   // V: delete a file; H: the result
    CodeDeleteFolder = 140, // V: delete a folder; H: the result
    CodeRename = 150,       // V: rename
    CodeDownloadStart = 160, // V: start a download; H: the item list
    CodeNewFolder = 170,    // V: new folder; H: the result
    CodePreInit = 180       // both: the exchange on the raw socket before the transport starts
};

// "error" of a file chunk from the Host.
enum TError : quint32 {
    ErrorNone = 0,
    ErrorNotFound = 10,
    ErrorCannotOpen = 20,
    ErrorSkipped = 30,
    ErrorExists = 50,
    ErrorNotDeleted = 60
};

enum TTaskKind : unsigned int { TaskDownload = 1, TaskUpload = 2, TaskDeleteRemote = 3, TaskBrowse = 4 };

// Host versions from which the channel changes.
constexpr qint32 FirstVersionWithDownloadStart = 70002; // 160 before 50
constexpr qint32 FirstVersionWithEnvelope = 70250;      // blocks in the binary envelope
constexpr qint32 FirstVersionWithPreInit = 70810;       // the 180 exchange

// Largest pre-init reply a Host may announce.
constexpr qint64 MaxPreInitReplyBytes = 10485760;

// Block sizes: while the Host keeps reporting identical blocks, and after a
// block that carried data.
constexpr qint64 LargeBlockBytes = 2097152;
constexpr qint64 SmallBlockBytes = 524288;

} // namespace FtpProtocol
