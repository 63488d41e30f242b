/*
 * Turns the bookmark list into bytes and back, and moves those bytes in and out of the viewer's
 * options. load() and save() hold the options' lock only while the byte array is copied; the
 * conversion runs outside it. encode() and decode() must set the same stream version, or the
 * stored form would depend on the Qt in use.
 */
#include "ftpbookmarks.h"

#include "options/opts.h"

#include <QDataStream>
#include <QIODevice>

namespace {

constexpr int kStreamVersion = QDataStream::Qt_6_0; // 20

} // namespace

QByteArray TFtpBookmarks::encode(const QList<TFtpBookmark>& bookmarks)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(kStreamVersion);
    stream << qint32(bookmarks.size());
    for (const TFtpBookmark& bookmark : bookmarks)
        stream << bookmark.name << bookmark.path;
    return bytes;
}

QList<TFtpBookmark> TFtpBookmarks::decode(const QByteArray& bytes)
{
    QList<TFtpBookmark> bookmarks;
    if (bytes.isEmpty())
        return bookmarks;
    QDataStream stream(bytes);
    stream.setVersion(kStreamVersion);
    qint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok || count <= 0)
        return bookmarks;
    // No reservation from the count: the list grows with what is read.
    for (qint32 i = 0; i < count; ++i) {
        TFtpBookmark bookmark;
        stream >> bookmark.name >> bookmark.path;
        // A bookmark cut short is not kept: with a count of 3 and data ending inside the third
        // path, two come back.
        if (stream.status() != QDataStream::Ok)
            break;
        bookmarks.append(std::move(bookmark));
    }
    return bookmarks;
}

QList<TFtpBookmark> TFtpBookmarks::load()
{
    TOpts* opts = GlobalViewer::Opt;
    if (!opts)
        return {};
    QByteArray bytes;
    {
        TMyXmlLocker lock(opts);
        bytes = opts->ftp_bookmarks;
    }
    return decode(bytes);
}

void TFtpBookmarks::save(const QList<TFtpBookmark>& bookmarks)
{
    TOpts* opts = GlobalViewer::Opt;
    if (!opts)
        return;
    const QByteArray bytes = encode(bookmarks);
    {
        TMyXmlLocker lock(opts);
        opts->ftp_bookmarks = bytes;
    }
    opts->save(false);
}
