#pragma once

#include "core/encryption.h"
#include "core/globalconst.h"

// Records with stored passwords need the program's simple key; set once per
// fuzzing process.
inline void ensureSimpleKey()
{
    static const bool ready = [] {
        TMyEncryption::initSimpleEncryption(GlobalConst::SimpleCryptKey);
        return true;
    }();
    (void)ready;
}
