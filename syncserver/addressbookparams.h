#pragma once

#include <QString>
#include <QStringList>

// What the person chose to add to the list of address books: a local book
// file (new or existing) or synchronised books of the signed-in server
// account. Filled by the address-book add wizard and by the server's
// new-books dialog; starts empty and false.
struct TAddressBookParams
{
    // The file chosen for a local book.
    QString path;
    // The file is to be created.
    bool newFile = false;
    // Synchronised books were chosen (ids below).
    bool remote = false;
    // Used by the server's new-books dialog only.
    bool skip = false;
    // The ids of the chosen synchronised books, in the order of the list.
    QStringList ids;
};
