#pragma once

#include <QtGlobal>

// What a Host's clipboard may make the viewer take, decode and fetch. The
// defaults are the build settings named at each bound; tests and fuzz
// targets lower the image bound to reach it with small pictures.
class TClipboardLimits
{
public:
    // The longest content document (text, HTML, an image) taken from a
    // Host; a longer one is refused unread (XVM_CLIPBOARD_MAX_RECEIVE_BYTES).
    static qint64 maxReceiveBytes();
    // Largest allocation, in MiB, of the image reader decoding a received
    // "bitmap" item: one 32-bit picture of the largest Host screen
    // (XVM_MAX_SCREEN_PIXELS). Qt's limit holds for the whole process, so
    // it is the one the remote screen's image readers set.
    static int imageAllocationLimitMiB();
    // Most bytes the files of one list copied on a Host may hold together
    // to be made pasteable here (XVM_CLIPBOARD_MAX_SET_BYTES).
    static qint64 maxSetBytes();
    // Most bytes of received messages that may wait for the task's loop on
    // the link to a Host's files (XVM_CLIPBOARD_LINK_MAX_INPUT_BYTES).
    static qint64 maxLinkInputBytes();

    static void setMaxImagePixels(qint64 pixels);
    // Back to the build settings.
    static void reset();
};
