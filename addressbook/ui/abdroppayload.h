#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

#include <memory>

class TAbFragment;
class TConnectionManager;

Q_DECLARE_LOGGING_CATEGORY(lcAbDragDrop)

// What a drop on an address-book tree carries: a fragment of a book
// ("ab_fragment", the lists "connections" and "groups"), serialised by the
// tree it was dragged from, in this program or in another one. Bytes from
// another program are outside input: they are read item by item, with the
// size, the nesting and the number of items bounded, and refused as a whole
// when any bound is passed or the document is not a fragment.
//
// The checks before a copy or a move look only at the fragment's groups of
// the target's book: none may be the target itself (a group dropped on
// itself or on a group that travels with it), and for a move none may lie
// above the target (a group moved below itself). Connections and groups of
// other books are left to the connection manager, which checks every item
// again when it carries the drop out.
//
// While a drag moves over a tree the check runs at every move of the
// pointer; an object of this class keeps the last payload read (checkAgain),
// so that a large folder's payload is read once per drag, not per move.
//
// No widgets; GUI thread (the checks read the manager's lists).
class TAbDropPayload
{
public:
    TAbDropPayload();
    ~TAbDropPayload();
    TAbDropPayload(const TAbDropPayload&) = delete;
    TAbDropPayload& operator=(const TAbDropPayload&) = delete;

    // check() on the payload, read only when it differs from the last one
    // this object read.
    bool checkAgain(TConnectionManager& manager, const QByteArray& bytes, const QString& targetBookId,
                    const QString& targetGroupId, bool move, const char* diagnostic);
    // Forgets the last payload.
    void clear();

    static const QString RootName;  // "ab_fragment"
    static const qsizetype MaxBytes; // XVM_MAX_DROP_PAYLOAD_BYTES
    static const qsizetype MaxItems; // XVM_MAX_DROP_ITEMS

    // The fragment of the payload, owning its items; null when the payload
    // is empty or larger than MaxBytes, is not a well-formed document with
    // the root RootName, nests deeper than the records accept, or holds
    // more than MaxItems connections and groups.
    static std::unique_ptr<TAbFragment> read(const QByteArray& bytes);

    // Gives the fragment's items the run-time ids of the loaded items with
    // the same stored id and book, and each item whose stored parent is a
    // group of the fragment that group's run-time id as its parent; then
    // looks at its groups as described above; true when the drop may go
    // ahead. `diagnostic` starts the debug line written for each group that
    // passes.
    static bool check(TConnectionManager& manager, TAbFragment& fragment, const QString& targetBookId,
                      const QString& targetGroupId, bool move, const char* diagnostic);

    // read, then check: the fragment to copy or move; null when refused.
    static std::unique_ptr<TAbFragment> accept(TConnectionManager& manager, const QByteArray& bytes,
                                               const QString& targetBookId, const QString& targetGroupId, bool move,
                                               const char* diagnostic);

private:
    QByteArray fBytes;
    std::unique_ptr<TAbFragment> fFragment;
    bool fRead = false;
};
