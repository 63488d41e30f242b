/*
 * Offers the files on the local clipboard under virtual paths and answers requests to list, read
 * or describe them. Announcing records a generation of local paths; a requested path is led back
 * through generation and index to its offered entry, opened one component at a time, and answered
 * from the descriptor this yields. Generations are shared by all callers under one lock, which is
 * not held during clipboard or file access. A generation is retired when the clipboard moves on,
 * but can serve a paste under way for a while longer.
 */
#include "clipboardfilessource.h"

#include "clipboardfiles.h"

#include "core/message.h"
#include "core/posixpath.h"
#include "core/tickcount.h"

#include <QMutex>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The message code of an answer to a file request.
constexpr qint32 kAnswerCode = 12;

// One offer of the clipboard's files.
struct TGeneration
{
    qint32 id = 0;
    // The offered entries' local paths; index i is offer entry i.
    QStringList roots;
    bool retired = false;
    // Wall-clock ms of the last request served from it; 0: none yet.
    qint64 lastUsedMs = 0;
};

QMutex gLock;
QList<TGeneration> gGenerations; // oldest first
qint32 gLastId = 0;

qint64 nowMs()
{
    return TTickCount::currentDateTime().toMSecsSinceEpoch();
}

// A generation still on offer does not expire. A retired one goes at once if nothing was requested
// from it, otherwise when more than RetiredIdleMs has passed since its last request, so that a
// running paste can go on after the clipboard has changed.
bool isExpired(const TGeneration& generation, qint64 now)
{
    return generation.retired &&
           (generation.lastUsedMs == 0 || now - generation.lastUsedMs > TClipboardFilesSource::RetiredIdleMs);
}

// With gLock held.
void retireAllAndPrune(qint64 now)
{
    for (TGeneration& generation : gGenerations)
        generation.retired = true;
    // Runs backwards, so that a removal does not shift entries still to be visited.
    for (qsizetype i = gGenerations.size() - 1; i >= 0; --i) {
        if (isExpired(gGenerations.at(i), now))
            gGenerations.removeAt(i);
    }
    // Drops the oldest even if they were used lately. buildAnnounce appends its new generation
    // after this, so the list can hold one more than MaxGenerations.
    while (gGenerations.size() > TClipboardFilesSource::MaxGenerations)
        gGenerations.removeFirst();
}

// Call with gLock held. Ids run from 1 to INT_MAX and then start at 1 again, which avoids a signed
// overflow and keeps 0 free for "no generation".
qint32 nextId()
{
    if (gLastId == INT_MAX)
        gLastId = 0;
    return ++gLastId;
}

QStringList rootsOf(const TClipboardFileList& list)
{
    QStringList roots;
    roots.reserve(list.entries.size());
    for (const TClipboardFileEntry& entry : list.entries)
        roots.append(entry.path);
    return roots;
}

QString virtualName(qint32 id, qsizetype index, const QString& name)
{
    // Id 5, index 0 and a.txt give g5/0/a.txt. The index keeps entries of the same name from
    // different folders apart. The name is filled in last, so a percent sign with a digit in it is
    // not taken for a place marker.
    return QStringLiteral("g%1/%2/%3").arg(id).arg(index).arg(name);
}

// A decimal number of ASCII digits only that fits 32 bits.
bool parseIndex(QStringView text, qint32& value)
{
    if (text.isEmpty())
        return false;
    qint64 v = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        // Checked after every digit, so the 64-bit value cannot overflow however long the text is:
        // 2147483647 passes, 2147483648 is refused. Leading zeros are accepted, so 007 gives 7.
        v = v * 10 + (c.unicode() - '0');
        if (v > INT_MAX)
            return false;
    }
    value = qint32(v);
    return true;
}

// An owned file descriptor.
class TFd
{
public:
    TFd() = default;
    explicit TFd(int fd) : fFd(fd) {}
    ~TFd() { reset(); }
    // The other object is left with -1, so that the descriptor is closed once.
    TFd(TFd&& other) noexcept : fFd(std::exchange(other.fFd, -1)) {}
    TFd& operator=(TFd&& other) noexcept
    {
        // Assigning an object to itself would otherwise close the descriptor and lose it.
        if (this != &other) {
            reset();
            fFd = std::exchange(other.fFd, -1);
        }
        return *this;
    }
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;

    int get() const { return fFd; }
    bool isValid() const { return fFd >= 0; }
    void reset()
    {
        if (fFd >= 0)
            ::close(fFd);
        fFd = -1;
    }

private:
    int fFd = -1;
};

// The file or folder a path names, opened for reading; not valid when
// nothing is there or it is neither a regular file nor a folder.
struct TOpened
{
    TFd fd;
    // Filled from the open descriptor, so isDir and isFile speak of the object actually held, not
    // of what the path named before.
    struct stat st = {};

    bool isDir() const { return fd.isValid() && S_ISDIR(st.st_mode); }
    bool isFile() const { return fd.isValid() && S_ISREG(st.st_mode); }
};

bool isFileOrDir(const struct stat& st)
{
    return S_ISREG(st.st_mode) || S_ISDIR(st.st_mode);
}

// Opens `name` relative to `dirFd` (AT_FDCWD: a path) when `st`, taken
// before, says it is a file or a folder; the open does not block (a fifo
// swapped in meanwhile) and the object is checked again once open. With
// `follow` false a link is never followed: one swapped in since `st` was
// taken makes the open fail with ELOOP, which `linkFound` reports.
TOpened openEntry(int dirFd, const QByteArray& name, const struct stat& st, bool follow, bool& linkFound)
{
    TOpened opened;
    if (!isFileOrDir(st))
        return opened;
    // O_CLOEXEC keeps the descriptor out of programs started later, and O_NOCTTY keeps a terminal
    // from becoming the controlling one. O_DIRECTORY below makes the open fail when the folder has
    // been replaced by something else since st was taken.
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    if (!follow)
        flags |= O_NOFOLLOW;
    if (S_ISDIR(st.st_mode))
        flags |= O_DIRECTORY;
    int fd;
    do {
        fd = ::openat(dirFd, name.constData(), flags);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (!follow && errno == ELOOP)
            linkFound = true;
        return opened;
    }
    opened.fd = TFd(fd);
    if (::fstat(fd, &opened.st) != 0 || !isFileOrDir(opened.st))
        opened.fd.reset();
    return opened;
}

// The object at a local path, following links (an offered entry, or a path
// a caller gives).
TOpened openPath(const QString& localPath)
{
    const QByteArray name = TPosixPath::encode(localPath);
    struct stat st = {};
    // The type is looked up before the open, so that openEntry can turn down a device or fifo
    // without opening it.
    if (name.isEmpty() || ::stat(name.constData(), &st) != 0)
        return {};
    bool linkFound = false;
    return openEntry(AT_FDCWD, name, st, true, linkFound);
}

// resolve, and the object the path names opened: each component after the
// offered entry is opened relative to its parent without following links.
bool resolveAndOpen(const QString& virtualPath, QString& localPath, QString& canonicalPath, int& generationId,
                    TOpened& opened)
{
    // Reset first and filled in only at the very end, so each refusal leaves empty paths, id 0 and
    // nothing open.
    localPath.clear();
    canonicalPath.clear();
    generationId = 0;
    opened = TOpened();
    if (virtualPath.size() > TClipboardFilesSource::MaxVirtualPath)
        return false;
    // Empty parts are kept so that a doubled slash does not close up: in g5//a the index part is
    // empty and parseIndex refuses it.
    const QList<QStringView> parts = QStringView(virtualPath).split(QLatin1Char('/'), Qt::KeepEmptyParts);
    if (parts.size() < 3)
        return false;
    const QStringView first = parts.at(0);
    qint32 id = 0;
    qint32 index = 0;
    if (first.size() < 2 || first.at(0) != QLatin1Char('g') || !parseIndex(first.sliced(1), id) || id < 1 ||
        !parseIndex(parts.at(1), index))
        return false;

    QString root;
    {
        QMutexLocker locker(&gLock);
        const qint64 now = nowMs();
        const auto it = std::find_if(gGenerations.cbegin(), gGenerations.cend(),
                                     [id](const TGeneration& g) { return g.id == id; });
        // The index consists of digits only and cannot be negative, so the upper bound is enough.
        // An expired generation is refused even before it has been pruned.
        if (it == gGenerations.cend() || isExpired(*it, now) || index >= it->roots.size())
            return false;
        root = it->roots.at(index);
    }
    const QString name = TClipboardFileList::entryName(root);
    // Id and index already select the entry; the name must still be the offered one.
    if (parts.at(2) != name)
        return false;

    QString local = root;
    // Rebuilt from the parsed numbers, so that g007/0/a becomes g7/0/a in the answers.
    QString canonical = virtualName(id, index, name);
    TOpened current = openPath(root);
    // For g5/0/dir/sub/x, sub is opened relative to the descriptor of dir and x relative to that
    // of sub. A folder renamed or replaced along the way therefore does not redirect the steps
    // after it.
    for (qsizetype i = 3; i < parts.size(); ++i) {
        const QString part = parts.at(i).toString();
        if (!TClipboardFileList::isSafeName(part))
            return false;
        local += QLatin1Char('/') + part;
        canonical += QLatin1Char('/') + part;
        TOpened next;
        // A missing component is no refusal: next stays closed, the remaining names are still
        // checked and joined, and the result is true with nothing open. The operation then fails
        // on the closed descriptor, and handleRequest answers Failed instead of NotServed.
        if (current.isDir()) {
            const QByteArray encoded = TPosixPath::encode(part);
            struct stat st = {};
            if (::fstatat(current.fd.get(), encoded.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
                if (S_ISLNK(st.st_mode))
                    return false;
                bool linkFound = false;
                next = openEntry(current.fd.get(), encoded, st, false, linkFound);
                if (linkFound)
                    return false;
            }
        }
        // Closes the parent's descriptor, which must stay open until the child has been opened
        // from it.
        current = std::move(next);
    }
    localPath = local;
    canonicalPath = canonical;
    generationId = id;
    opened = std::move(current);
    return true;
}

TClipboardFileEntry entryOf(const QString& path, const struct stat& st)
{
    TClipboardFileEntry entry;
    entry.path = path;
    entry.isDir = S_ISDIR(st.st_mode);
    // The size of a folder itself depends on the file system and says nothing about its contents,
    // so 0 is given.
    entry.size = entry.isDir ? 0 : qint64(st.st_size);
    entry.mtime = qint64(st.st_mtim.tv_sec);
    return entry;
}

bool listOpened(const QString& virtualPath, const TOpened& folder, QByteArray& text)
{
    text.clear();
    if (!folder.isDir())
        return false;
    // fdopendir takes its descriptor over and closedir closes it, so a duplicate is used and the
    // caller's stays open. Both share one read position, hence the rewind before reading.
    const int dup = ::fcntl(folder.fd.get(), F_DUPFD_CLOEXEC, 0);
    if (dup < 0)
        return false;
    DIR* dir = ::fdopendir(dup);
    if (!dir) {
        ::close(dup);
        return false;
    }
    ::rewinddir(dir);
    const int dirFd = ::dirfd(dir);
    TClipboardFileList list;
    bool ok = true;
    for (;;) {
        // readdir returns null at the end and on an error alike; only errno, cleared before the
        // call, tells them apart. After an error the partial list is discarded.
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry) {
            ok = errno == 0;
            break;
        }
        const char* raw = entry->d_name;
        if (std::strcmp(raw, ".") == 0 || std::strcmp(raw, "..") == 0)
            continue;
        struct stat st = {};
        // Links, fifos and devices are left out, in line with resolveAndOpen, which would refuse a
        // link. An entry that vanished since readdir is skipped too.
        if (::fstatat(dirFd, raw, &st, AT_SYMLINK_NOFOLLOW) != 0 || !isFileOrDir(st))
            continue;
        const QString name = TPosixPath::decode(QByteArray(raw));
        if (!TClipboardFileList::isSafeName(name))
            continue;
        // Counts just the entries kept. A folder with more than MaxListEntries fails as a whole,
        // so the requester does not take a part for the full contents.
        if (list.entries.size() >= TClipboardFilesSource::MaxListEntries) {
            ok = false;
            break;
        }
        list.entries.append(entryOf(virtualPath + QLatin1Char('/') + name, st));
    }
    ::closedir(dir);
    if (!ok)
        return false;
    // readdir promises no order; sorted, the same contents give the same text.
    std::sort(list.entries.begin(), list.entries.end(),
              [](const TClipboardFileEntry& a, const TClipboardFileEntry& b) { return a.path < b.path; });
    text = list.serialize();
    return true;
}

bool readOpened(const TOpened& file, qint64 offset, qint64 length, QByteArray& bytes)
{
    bytes.clear();
    if (offset < 0 || length < 1 || !file.isFile())
        return false;
    // The file as it is now: at or past its end there is nothing to read
    // (and an offset near the top of the range must not reach pread, whose
    // offset plus count may not overflow).
    struct stat st = {};
    if (::fstat(file.fd.get(), &st) != 0)
        return false;
    // True with no bytes is how a reader learns that it has reached the end.
    if (offset >= qint64(st.st_size))
        return true;
    // For a file of 1000 bytes, offset 900 and length 500 the last term is 100, so at most 100
    // bytes are read. The result is at least 1, as the offset lies before the end and the length
    // is positive.
    const qint64 want = std::min({length, TClipboardFilesSource::MaxReadBytes, qint64(st.st_size) - offset});
    bytes = QByteArray(want, Qt::Uninitialized);
    qint64 got = 0;
    // pread may deliver less than asked, so it is repeated from where it stopped. Zero bytes means
    // that the file has shrunk since fstat; what was read until then is returned, cut to its real
    // length.
    while (got < want) {
        const ssize_t n = ::pread(file.fd.get(), bytes.data() + got, size_t(want - got), off_t(offset + got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            bytes.clear();
            return false;
        }
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    return true;
}

bool statOpened(const QString& virtualPath, const TOpened& object, QByteArray& text)
{
    text.clear();
    struct stat st = {};
    // Asked afresh instead of using object.st, so that size and time are those at the moment of
    // the answer.
    if (!object.fd.isValid() || ::fstat(object.fd.get(), &st) != 0 || !isFileOrDir(st))
        return false;
    TClipboardFileList list;
    list.entries.append(entryOf(virtualPath, st));
    text = list.serialize();
    return true;
}

} // namespace

bool TClipboardFilesSource::buildAnnounce(QByteArray& text, int& generationId)
{
    text.clear();
    generationId = 0;
    TClipboardFileList list;
    const bool hasFiles = list.fillFromClipboard();
    const QStringList roots = rootsOf(list);

    TClipboardFileList offer;
    {
        QMutexLocker locker(&gLock);
        const qint64 now = nowMs();
        // The same files in the same order, still on offer, keep their generation, so virtual
        // paths handed out before go on belonging to the current offer.
        const bool reuse = hasFiles && !gGenerations.isEmpty() && !gGenerations.constLast().retired &&
                           gGenerations.constLast().roots == roots;
        if (!reuse) {
            // Runs before the check for files, so that an offer also ends when the clipboard no
            // longer holds any.
            retireAllAndPrune(now);
            if (!hasFiles)
                return false;
            TGeneration generation;
            generation.id = nextId();
            generation.roots = roots;
            gGenerations.append(generation);
        }
        generationId = gGenerations.constLast().id;
    }
    offer.entries.reserve(list.entries.size());
    for (qsizetype i = 0; i < list.entries.size(); ++i) {
        TClipboardFileEntry entry = list.entries.at(i);
        // The position in the list is also the index into roots, as both come from list.entries in
        // the same order; resolveAndOpen relies on this.
        entry.path = virtualName(generationId, i, TClipboardFileList::entryName(entry.path));
        offer.entries.append(entry);
    }
    text = offer.serialize();
    return !text.isEmpty();
}

void TClipboardFilesSource::clipboardChanged()
{
    {
        QMutexLocker locker(&gLock);
        // With no offer to retire, the clipboard need not be read.
        if (gGenerations.isEmpty() || gGenerations.constLast().retired)
            return;
    }
    TClipboardFileList list;
    const bool hasFiles = list.fillFromClipboard();
    const QStringList roots = rootsOf(list);
    QMutexLocker locker(&gLock);
    // The clipboard was read without the lock and the offer may have changed meanwhile, so the
    // test is repeated before constLast is used.
    if (gGenerations.isEmpty() || gGenerations.constLast().retired)
        return;
    if (!hasFiles || roots != gGenerations.constLast().roots)
        retireAllAndPrune(nowMs());
}

bool TClipboardFilesSource::resolve(const QString& virtualPath, QString& localPath, QString& canonicalPath,
                                    int& generationId)
{
    // The descriptor is closed on return; the caller gets the checked paths and the id. True does
    // not mean that the entry exists.
    TOpened opened;
    return resolveAndOpen(virtualPath, localPath, canonicalPath, generationId, opened);
}

// Opens the local path anew, while handleRequest lists the descriptor that resolveAndOpen gave it.
bool TClipboardFilesSource::listDirectory(const QString& virtualPath, const QString& localPath, QByteArray& text)
{
    return listOpened(virtualPath, openPath(localPath), text);
}

bool TClipboardFilesSource::readChunk(const QString& localPath, qint64 offset, qint64 length, QByteArray& bytes)
{
    // readOpened would refuse these values as well, but only after the file had been opened.
    if (offset < 0 || length < 1) {
        bytes.clear();
        return false;
    }
    return readOpened(openPath(localPath), offset, length, bytes);
}

bool TClipboardFilesSource::statEntry(const QString& virtualPath, const QString& localPath, QByteArray& text)
{
    return statOpened(virtualPath, openPath(localPath), text);
}

// The reply starts as NotServed, so each early return leaves a finished answer: an unknown
// operation, a path that does not resolve or a generation not in allowedIds. Failed is used for a
// request that was admitted but could not be carried out.
void TClipboardFilesSource::handleRequest(TMyMessage& request, TMyMessage& reply, const QList<int>& allowedIds)
{
    reply.code = kAnswerCode;
    reply.int_32_param = request.int_32_param;
    reply.int_param = NotServed;
    reply.data.clear();
    reply.fAttachment.clear();

    const QString& operation = request.string_param;
    const bool list = operation == QLatin1String("L");
    const bool read = operation == QLatin1String("R");
    const bool describe = operation == QLatin1String("S");
    if (!list && !read && !describe)
        return;
    QString localPath;
    QString canonicalPath;
    int generationId = 0;
    TOpened opened;
    if (!resolveAndOpen(request.string_param_2, localPath, canonicalPath, generationId, opened) ||
        !allowedIds.contains(generationId))
        return;
    {
        QMutexLocker locker(&gLock);
        // Restarts the RetiredIdleMs period of a retired generation, whether or not the operation
        // succeeds. If the generation was pruned since the path was resolved, no entry matches and
        // the request is still answered from the open descriptor.
        for (TGeneration& generation : gGenerations) {
            if (generation.id == generationId)
                generation.lastUsedMs = nowMs();
        }
    }

    QByteArray result;
    bool ok = false;
    if (list) {
        ok = listOpened(canonicalPath, opened, result);
    } else if (read) {
        bool isNumber = false;
        qint64 length = request.string_param_3.toLongLong(&isNumber, 10);
        // A length of 0 makes readOpened refuse, so a malformed number ends as Failed.
        if (!isNumber)
            length = 0;
        ok = readOpened(opened, request.int_param, length, result);
    } else {
        ok = statOpened(canonicalPath, opened, result);
    }
    if (!ok) {
        reply.int_param = Failed;
        return;
    }
    reply.int_param = Done;
    // File bytes travel as the attachment, the text of a listing or description in data.
    if (read) {
        reply.fAttachment = std::move(result);
        reply.fBinaryEnvelope = true;
    } else {
        reply.data = std::move(result);
    }
}
