#pragma once

#include <QtGlobal>

// What a Host may make one file-transfer task hold. The defaults are the
// build settings named at each bound; tests lower the item and depth bounds
// to reach them with little traffic.
class TFtpLimits
{
public:
    // Most file headers one document from a Host may hold, and most entries
    // the work list of one copy or delete may reach (XVM_MAX_FTP_ITEMS).
    static qint64 maxItems();
    // Most folder levels below the selection that a copy or delete expands:
    // each folder listing the task inserts into its work list is one level
    // below the folder listed (XVM_MAX_FTP_DEPTH).
    static int maxDepth();
    // Most bytes of received messages that may wait for a task's loop on a
    // channel of the file manager, TMyFtpTaskBase::maxInputBytes
    // (XVM_FTP_MAX_INPUT_BYTES); the clipboard's link to a Host's files has
    // a bound of its own.
    static qint64 maxInputBytes();

    static void setMaxItems(qint64 items);
    static void setMaxDepth(int depth);
    // Back to the build settings.
    static void reset();
};
