// The address-book server accounts as the options file carries them: the
// account list ("server_connect_context") or one account ("server_connect")
// from arbitrary bytes; the first byte picks which. What was read must write
// and read again to the same document, every account must be found by its
// id in any case (the first of equal ids), and the connection manager's
// requests must reach exactly that account's queue.

#include "core/message.h"
#include "syncserver/syncserverconnect.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

template <typename T>
QByteArray written(T& record)
{
    QByteArray bytes;
    record.serialize(bytes);
    return bytes;
}

// What a record writes reads back to the same document. The first write
// is read once more before comparing: text of white space alone does not
// survive a read (QDom drops it), so the first read may still lose some.
template <typename T>
void readsBack(T& record)
{
    T again;
    again.unSerialize(written(record));
    const QByteArray once = written(again);
    T third;
    third.unSerialize(once);
    check(written(third) == once);
}

void accountList(const QByteArray& bytes)
{
    TSyncServerConnectContext context;
    context.unSerialize(bytes);
    readsBack(context);

    ISyncServerAccounts& accounts = context;
    for (TSyncServerConnect* account : std::as_const(context.fServers)) {
        TSyncServerConnect* found = context.getServerConnectById(account->fId);
        check(found && found->fId.compare(account->fId, Qt::CaseInsensitive) == 0);
        bool ascii = true;
        for (QChar c : std::as_const(account->fId))
            ascii = ascii && c.unicode() < 0x80;
        if (ascii)
            check(context.getServerConnectById(account->fId.toUpper()) == found);
        for (TSyncServerConnect* earlier : std::as_const(context.fServers)) {
            if (earlier == found)
                break;
            check(earlier->fId.compare(account->fId, Qt::CaseInsensitive) != 0);
        }
        // Nothing offers a book before the server has sent its list.
        check(!accounts.bookSignedIn(account->fId, QStringLiteral("book")));

        const qsizetype before = found->outputCount();
        TMyMessage message;
        message.code = 530;
        check(accounts.postToAccount(account->fId, message));
        accounts.requestABList(account->fId, {QStringLiteral("book")});
        check(found->outputCount() == before + 2);
    }
    TMyMessage message;
    const QString unknown = QStringLiteral("{no such account}");
    if (!context.getServerConnectById(unknown))
        check(!accounts.postToAccount(unknown, message));
}

void oneAccount(const QByteArray& bytes)
{
    TSyncServerConnect account;
    account.unSerialize(bytes);
    readsBack(account);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray rest = QByteArray::fromRawData(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    if (data[0] & 1)
        oneAccount(rest);
    else
        accountList(rest);
    return 0;
}
