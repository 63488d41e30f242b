#pragma once

#include <QList>
#include <QtCore/qnamespace.h>

// Finds the Windows virtual-key code the Host replays for a Qt key, through
// a fixed table indexed by virtual-key code whose entries are Qt keys. Keys
// that appear more than once resolve to the lowest code.
//
// Threads: the table is filled during static initialisation and never
// changed afterwards; the lookup may run in any thread.
class TKeyMapper
{
public:
    // Entry i is the Qt key (a Qt::Key value) of virtual-key code i;
    // Qt::Key_unknown where there is none. 256 entries.
    static const QList<unsigned int> KeyTbl;

    // The virtual-key code of a Qt key, 0 when there is none. Without the
    // keypad flag the keypad codes 0x60 .. 0x6F are never produced.
    static unsigned int qtKeyToWinVirtualKey(unsigned int qtKey, bool keypad);
};
