// The file header's operations on trees of nodes and on the local file
// system. Every call into the file system goes through FtpLocalFs.

#include "ftplocalfs.h"
#include "ftprecords.h"

#include <QDir>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Set-user-id and set-group-id.
constexpr quint32 kSetIdBits = 04000 | 02000;
// Write permission for everyone.
constexpr quint32 kWorldWrite = 0002;

// The fields of one node without its children.
void copyFields(TMyFtpFileHeader& to, const TMyFtpFileHeader& from)
{
    to.id = from.id;
    to.p_id = from.p_id;
    to.fn = from.fn;
    to.i_k = from.i_k;
    to.s = from.s;
    to.e = from.e;
    to.dt_w = from.dt_w;
    to.dt_c = from.dt_c;
    to.dr_k = from.dr_k;
    to.src_pl = from.src_pl;
    // win_v and px_v must be copied before the fields they guard. When a flag is false its group
    // comes out as zero or an empty string, so stale values in the source never travel along and a
    // reused target loses its old ones.
    to.win_v = from.win_v;
    to.win_a = to.win_v ? from.win_a : 0;
    to.px_v = from.px_v;
    to.px_m = to.px_v ? from.px_m : 0;
    to.px_u = to.px_v ? from.px_u : 0;
    to.px_g = to.px_v ? from.px_g : 0;
    to.px_un = to.px_v ? from.px_un : QString();
    to.px_gn = to.px_v ? from.px_gn : QString();
    to.desc = from.desc;
    to.icn_idx = from.icn_idx;
    to.ovwr = from.ovwr;
    to.s_f = from.s_f;
}

// A new node with the fields and the whole subtree of `source`, ids
// included, copied level by level.
TMyFtpFileHeader* deepCopy(const TMyFtpFileHeader& source)
{
    auto* root = new TMyFtpFileHeader();
    // A work list instead of recursion, so the depth of a tree costs heap and not call stack. Each
    // pair is a source node and its still blank copy. The caller owns the returned root, and p_id
    // values stay those of the source.
    std::vector<std::pair<const TMyFtpFileHeader*, TMyFtpFileHeader*>> pending{{&source, root}};
    while (!pending.empty()) {
        const auto [from, to] = pending.back();
        pending.pop_back();
        // Only the mutex of the node being read is held, and it is released before its children
        // are taken up, so the source must not lose nodes while the copy runs.
        QMutexLocker lock(&from->itemsMutex);
        copyFields(*to, *from);
        for (const TMyFtpFileHeader* child : from->items) {
            if (!child)
                continue;
            auto* copy = new TMyFtpFileHeader();
            // The blank copy is hung into its parent before it is filled. Sibling order is
            // therefore kept although the work list is taken from its end; null children are
            // dropped.
            to->items.append(copy);
            pending.push_back({child, copy});
        }
    }
    return root;
}

} // namespace

void TMyFtpFileHeader::assign(TMyXmlBase& other)
{
    auto* source = dynamic_cast<TMyFtpFileHeader*>(&other);
    if (!source || source == this)
        return;
    // The copy is finished before this node is locked or emptied. The source may lie below this
    // node, where qDeleteAll would destroy it, and the locks of the two trees are not held
    // together by this method. An object of another type, or the node itself, leaves everything
    // unchanged.
    std::unique_ptr<TMyFtpFileHeader> copy(deepCopy(*source));
    QMutexLocker lock(&itemsMutex);
    copyFields(*this, *copy);
    qDeleteAll(items);
    items = std::move(copy->items);
    // A moved-from list is not promised to be empty. Clearing it makes sure that the temporary
    // root holds no pointer to children that now belong to this node.
    copy->items.clear();
}

void TMyFtpFileHeader::addItem(TMyFtpFileHeader* child, bool prepend)
{
    if (!child)
        return;
    QMutexLocker lock(&itemsMutex);
    // A second add of the same pointer would make clearItems delete it twice. The search is linear
    // in the number of children, and a duplicate keeps its place even when prepend asks for the
    // front.
    if (items.contains(child))
        return;
    child->p_id = id;
    if (prepend)
        items.prepend(child);
    else
        items.append(child);
}

void TMyFtpFileHeader::clearItems()
{
    QMutexLocker lock(&itemsMutex);
    qDeleteAll(items);
    items.clear();
}

void TMyFtpFileHeader::walkAllItems(TMyFtpFileHeader* node, const std::function<void(TMyFtpFileHeader*)>& visitor)
{
    if (!node)
        return;
    // With node equal to this, as getAllItems and getSummary call it, the same mutex is locked
    // again a few lines below, so itemsMutex has to be recursive.
    QMutexLocker lock(&itemsMutex);
    // Each level's mutex is held while its children are visited.
    struct TLevel
    {
        TMyFtpFileHeader* node;
        qsizetype next;
    };
    // The open levels form the path from the start node down, each with the index of its next
    // child. The start node itself is not visited. For a root with A (holding A1) and B the
    // visitor sees A, A1, B.
    std::vector<TLevel> levels;
    node->itemsMutex.lock();
    levels.push_back({node, 0});
    while (!levels.empty()) {
        TLevel& level = levels.back();
        // The size is read anew at each step, so children that the visitor appends to an open
        // level are visited too. Removing earlier ones would shift the index and skip nodes.
        if (level.next >= level.node->items.size()) {
            level.node->itemsMutex.unlock();
            levels.pop_back();
            continue;
        }
        TMyFtpFileHeader* child = level.node->items.at(level.next++);
        if (!child)
            continue;
        // The visitor runs with the mutexes of the child's ancestors, up to the start node, held,
        // but not yet the child's own. It must not delete the child, which is locked and descended
        // into right afterwards.
        visitor(child);
        child->itemsMutex.lock();
        // This may move the vector's storage, so the reference `level` must not be used after it.
        levels.push_back({child, 0});
    }
}

QList<TMyFtpFileHeader*> TMyFtpFileHeader::getAllItems()
{
    // The pointers still belong to the tree, and the lock is gone when the list is returned: they
    // are good only until someone clears or refills a node.
    QList<TMyFtpFileHeader*> all;
    walkAllItems(this, [&all](TMyFtpFileHeader* item) { all.append(item); });
    return all;
}

void TMyFtpFileHeader::getSummary(TMyFtpMessageSummary& summary)
{
    // The lock keeps the direct children steady between the reset and the walk. The node itself is
    // not counted, nor are kinds other than file and folder. A folder holding a 10-byte file and a
    // subfolder with a 5-byte file gives size 15, two files and one folder.
    QMutexLocker lock(&itemsMutex);
    summary.size = 0;
    summary.file_count = 0;
    summary.dir_count = 0;
    walkAllItems(this, [&summary](TMyFtpFileHeader* item) {
        if (item->i_k == KindFile) {
            summary.size += item->s;
            summary.file_count += 1;
        } else if (item->i_k == KindFolder) {
            summary.dir_count += 1;
        }
    });
}

void TMyFtpFileHeader::copyAndInsertItems(TMyFtpFileHeader* after, const TMyFtpFileHeader& source)
{
    QList<TMyFtpFileHeader*> copies;
    {
        // The source's lock ends with this block, before this node is locked. The two are thus not
        // held together, and a node can be given copies of its own children without growing the
        // list being read.
        QMutexLocker sourceLock(&source.itemsMutex);
        copies.reserve(source.items.size());
        for (const TMyFtpFileHeader* child : source.items) {
            if (child)
                copies.append(deepCopy(*child));
        }
    }
    QMutexLocker lock(&itemsMutex);
    // A null `after`, or one that is not a direct child, gives -1, and the copies go to the end.
    const qsizetype at = after ? items.indexOf(after) : -1;
    if (at < 0 || at == items.size() - 1) {
        items.append(copies);
        return;
    }
    // Placeholders open the gap in one step, so the tail moves once instead of once per copy. With
    // [a, b, c], after = a and copies x, y: at is 0, the list becomes [a, null, null, b, c] and
    // then [a, x, y, b, c].
    items.insert(at + 1, copies.size(), nullptr);
    std::copy(copies.cbegin(), copies.cend(), items.begin() + at + 1);
}

void TMyFtpFileHeader::searchAndFillContent(bool recursive)
{
    QMutexLocker lock(&itemsMutex);
    if (i_k != KindFolder && i_k != KindDrive)
        return;
    // One cache for the whole run, so an owner id that many entries share is looked up once.
    FtpLocalFs::TOwnerNames names;
    // Folders still to be listed; each is listed under its own mutex.
    std::vector<TMyFtpFileHeader*> pending{this};
    while (!pending.empty()) {
        TMyFtpFileHeader* folder = pending.back();
        pending.pop_back();
        QMutexLocker folderLock(&folder->itemsMutex);
        qDeleteAll(folder->items);
        folder->items.clear();
        // The path is followed through links here, so a link to a folder can itself be listed when
        // it is the node asked for. A missing path marks only this folder; the others still
        // pending go on.
        if (!FtpLocalFs::isFolder(folder->fn)) {
            folder->e = ListingNotFound;
            continue;
        }
        QStringList entries;
        // The result is not kept: a folder that cannot be read ends up without children, and
        // listPath asks probeFolder for the reason.
        FtpLocalFs::listNames(folder->fn, entries);
        const QString base = folder->fn.endsWith(QLatin1Char('/')) ? folder->fn : folder->fn + QLatin1Char('/');

        struct TEntry
        {
            QString name;
            FtpLocalFs::TEntryInfo target;
        };
        std::vector<TEntry> listed;
        listed.reserve(size_t(entries.size()));
        for (const QString& name : std::as_const(entries)) {
            TEntry entry{name, {}};
            // Links are followed for the kind, size and times. The second look further down does
            // not follow them and yields the link's own mode and owner.
            if (!FtpLocalFs::examine(base + name, true, entry.target))
                continue; // a broken link, or gone meanwhile
            if (!entry.target.isDir && !entry.target.isFile)
                continue; // a socket, a pipe, a device
            listed.push_back(std::move(entry));
        }
        // Folders come first, then names by character code, so "B" stands before "a". Parent and
        // drive entries do not pass through here.
        std::sort(listed.begin(), listed.end(), [](const TEntry& a, const TEntry& b) {
            if (a.target.isDir != b.target.isDir)
                return a.target.isDir;
            return a.name.compare(b.name, Qt::CaseSensitive) < 0;
        });

        {
            QMutexLocker folderLock(&folder->itemsMutex);
            folder->items.reserve(folder->items.size() + qsizetype(listed.size()));
        }
        for (const TEntry& entry : listed) {
            auto* node = new TMyFtpFileHeader();
            node->fn = base + entry.name;
            node->i_k = entry.target.isDir ? KindFolder : KindFile;
            if (entry.target.isFile)
                node->s = entry.target.size;
            node->src_pl = SourcePosix;
            FtpLocalFs::TEntryInfo self;
            // The entry may vanish between the two looks. The node is then kept, with px_v left
            // unset.
            const bool examined = FtpLocalFs::examine(node->fn, false, self);
            if (examined) {
                node->px_m = self.mode & 0xFFF;
                node->px_u = self.uid;
                node->px_g = self.gid;
                node->px_un = names.user(self.uid);
                node->px_gn = names.group(self.gid);
                node->px_v = true;
            }
            const bool folderLink = examined && self.isLink && entry.target.isDir;
            if (folderLink) {
                node->win_a = WinDirectory | WinReparsePoint;
                node->win_v = true;
                // A recursive run leaves links to folders out altogether, since a link to one of
                // its own ancestors would make the walk endless. A plain listing shows them,
                // marked as a reparse point.
                if (recursive) {
                    delete node;
                    continue;
                }
            }
            node->dt_c = entry.target.created;
            node->dt_w = entry.target.modified;
            {
                // A new node is never a child yet: appended without the
                // search addItem makes, which made a listing quadratic.
                QMutexLocker folderLock(&folder->itemsMutex);
                // Set by hand because addItem, which does it otherwise, is bypassed.
                node->p_id = folder->id;
                folder->items.append(node);
            }
            if (recursive && node->i_k == KindFolder)
                pending.push_back(node);
        }
    }
}

void TMyFtpFileHeader::fillDrives(TMyFtpFileHeader* node)
{
    if (!node)
        return;
    QMutexLocker lock(&node->itemsMutex);
    qDeleteAll(node->items);
    node->items.clear();
    node->e = ListingOk;
    QStringList drives{QStringLiteral("/")};
    const QString home = QDir::homePath();
    // A home of "/" would repeat the first entry.
    if (!home.isEmpty() && home != QLatin1String("/"))
        drives.append(home);
    for (const QString& path : std::as_const(drives)) {
        auto* drive = new TMyFtpFileHeader();
        drive->i_k = KindDrive;
        drive->fn = path;
        drive->dr_k = LocalDriveKind;
        node->addItem(drive, false);
    }
}

bool TMyFtpFileHeader::listPath(TMyFtpFileHeader* node)
{
    if (!node)
        return false;
    QMutexLocker lock(&node->itemsMutex);
    node->clearItems();
    // An empty path stands for the computer level as well, which holds drives and gets no parent
    // entry.
    if (node->fn.isEmpty() || node->fn == Special_Folder_Computer) {
        node->i_k = KindComputer;
        fillDrives(node);
        return true;
    }
    // searchAndFillContent returns at once for kinds other than folder and drive, so an unset kind
    // has to be settled first.
    if (node->i_k == KindNotSet)
        node->i_k = KindFolder;
    node->searchAndFillContent(false);
    if (node->e != ListingOk)
        return false;
    bool result = true;
    // An empty result means either an empty folder or an unreadable one; only then is the extra
    // probe made. Errors other than a denied access leave the result true.
    if (node->items.isEmpty() && FtpLocalFs::probeFolder(node->fn) == FtpLocalFs::TFolderResult::AccessDenied) {
        node->e = ListingAccessDenied;
        result = false;
    }
    // Added after the emptiness test, which it would otherwise defeat. A denied folder gets its
    // parent entry too, a path that was not found does not.
    node->addItem(new TMyFtpFileHeader(), true);
    node->items.first()->i_k = KindParent;
    return result;
}

void TMyFtpFileHeader::applyAttrs()
{
    QMutexLocker lock(&itemsMutex);
    if (fn.isEmpty() || (i_k != KindFile && i_k != KindFolder))
        return;
    // The POSIX mode wins when both flags are set. With px_m 06777 and a mask of 022 the steps
    // give 0777, 0775 and at last 0755; the sticky bit is not touched.
    if (px_v) {
        // The peer's mode goes on only as far as this user's own files go:
        // through the umask, without write permission for everyone, and
        // without the set-user-id and set-group-id bits (a Host must not be
        // able to plant a program that runs as another user, as root when
        // the viewer runs as root). Owner and group stay this user's: the
        // Host's names and ids mean nothing here.
        FtpLocalFs::changeMode(fn, px_m & 0xFFF & ~kSetIdBits & ~kWorldWrite & ~FtpLocalFs::creationMask());
    } else if (win_v) {
        FtpLocalFs::TEntryInfo info;
        if (FtpLocalFs::examine(fn, true, info)) {
            constexpr quint32 writeAll = 0222;
            constexpr quint32 ownerWrite = 0200;
            // Read-only takes the write bit from everyone, 0644 becoming 0444. Otherwise only the
            // owner gets it back, 0444 becoming 0644.
            const quint32 mode = (win_a & WinReadOnly) ? (info.mode & ~writeAll) : (info.mode | ownerWrite);
            FtpLocalFs::changeMode(fn, mode);
        }
    }
    // Zero means that no time is known, so the file keeps the one it has.
    if (dt_w != 0)
        FtpLocalFs::setModificationTime(fn, dt_w);
    if (dt_c != 0 && FtpLocalFs::canSetCreationTime())
        FtpLocalFs::setCreationTime(fn, dt_c);
}

QString TMyFtpFileHeader::normalizeIncomingPath(QString path)
{
    if (path.isEmpty())
        return path;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // One replace pass only halves a run of slashes: "////" becomes "//" and needs a second pass
    // to become "/". A leading pair shrinks as well, so "\\srv\x" ends as "/srv/x".
    while (path.contains(QLatin1String("//")))
        path.replace(QLatin1String("//"), QLatin1String("/"));
    return path;
}
