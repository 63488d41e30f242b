#include "platformkeys.h"

TKeyNaming TPlatformKeys::platformNaming()
{
#ifdef Q_OS_MACOS
    return TKeyNaming::CommandAsControl;
#else
    return TKeyNaming::PhysicalKeys;
#endif
}

TFrameKey TPlatformKeys::frameKey(int qtKey, Qt::KeyboardModifiers modifiers, TKeyNaming naming)
{
    switch (naming) {
    case TKeyNaming::CommandAsControl:
        // Command already arrives as Control, the Control key as Meta.
        return {qtKey, modifiers};
    case TKeyNaming::PhysicalKeys:
        // Control is the Control key. The Windows key arrives as Super with
        // the Meta modifier; the frame knows it as Meta.
        if (qtKey == Qt::Key_Super_L || qtKey == Qt::Key_Super_R)
            return {Qt::Key_Meta, modifiers};
        return {qtKey, modifiers};
    }
    return {qtKey, modifiers};
}

Qt::KeyboardModifiers TPlatformKeys::commandAsControl(Qt::KeyboardModifiers modifiers, TKeyNaming naming)
{
    if (naming == TKeyNaming::CommandAsControl)
        return modifiers;
    // The Control key arrives as Control and the Windows key as Meta: swap.
    Qt::KeyboardModifiers swapped = modifiers & ~(Qt::ControlModifier | Qt::MetaModifier);
    if (modifiers & Qt::ControlModifier)
        swapped |= Qt::MetaModifier;
    if (modifiers & Qt::MetaModifier)
        swapped |= Qt::ControlModifier;
    return swapped;
}
