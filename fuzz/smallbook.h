#pragma once

// What the fuzz targets of address books share: a small book to load into a
// connection manager, whose stored ids the inputs can name.

#include "addressbook/addressbooklist.h"
#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "session/connectionmanager.h"

#include <QList>
#include <QString>

namespace fuzzbook {

// A small loaded book whose stored ids fuzz inputs can name: "g1" { "g2" {
// "c2" } "c1" }, "c0" at the top, and an empty second book.
inline constexpr char kBook[] = R"(<?xml version='1.0'?>
<address_book version="70910">
 <groups>
  <group id="g1" parent_group_id=""><caption>one</caption></group>
  <group id="g2" parent_group_id="g1"><caption>two</caption></group>
 </groups>
 <connections>
  <connection id="c0" parent_group_id=""><Caption>zero</Caption></connection>
  <connection id="c1" parent_group_id="g1"><Caption>one</Caption></connection>
  <connection id="c2" parent_group_id="g2"><Caption>two</Caption></connection>
 </connections>
</address_book>
)";

inline void addBook(TConnectionManager& m, const QString& id)
{
    auto* book = new TAddressBook();
    book->id = id;
    book->caption = id;
    book->active = true;
    m.addressBookList().fBooks.append(book);
}

inline void fill(TConnectionManager& m, const QList<TConnection*>& connections, const QList<TGroup*>& groups)
{
    for (TConnection* c : connections) {
        if (!m.addConnection(*c))
            delete c;
    }
    for (TGroup* g : groups) {
        if (!m.addGroup(*g))
            delete g;
    }
}

} // namespace fuzzbook
