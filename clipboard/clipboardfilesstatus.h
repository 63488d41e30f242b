#pragma once

// What the person is told about the files copied on a Host while they are
// made pasteable here: the set being prepared or received, or why it was
// refused. A plain value, made on a set's builder thread and handed to the
// GUI thread.

#include <QString>
#include <QtGlobal>

struct TClipboardFilesStatus
{
    enum TState {
        Idle,      // nothing is being made (done, or given up for a newer list)
        Preparing, // the Host's folders are listed and the placeholders made
        Receiving, // the files' content arrives
        Refused    // the set cannot be pasted here; `reason` says why
    };
    enum TReason {
        NoReason,
        NotEnoughSpace,  // bytesTotal: the files', limit: the free disk space
        OverSetLimit,    // bytesTotal: the files', limit: the build's cap
        FileNotReceived, // name: the file, detail: what failed
        ListingFailed,   // name: the folder the Host did not list
        TooManyObjects,  // limit: the most files and folders of one set
        TooDeep,         // limit: the most folder levels
        NameNotUsable,   // name: the Host's name (empty: none usable)
        NotCreated,      // name: the file or folder, detail: the system's error
        ServiceFailed    // detail: why the placeholder folder cannot be made
    };

    TState state = Idle;
    // The files of the set (found so far, while Preparing), and the bytes
    // received of their total.
    int files = 0;
    qint64 bytesDone = 0;
    qint64 bytesTotal = 0;
    TReason reason = NoReason;
    QString name;
    QString detail;
    qint64 limit = 0;
};
