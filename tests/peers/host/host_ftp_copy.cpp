// The Host's answers to downloads, uploads and deletes, from the folder it
// serves: the item list of a download (160) and its totals (50), folder
// content (40), blocks compared with the Host's own digest (60), the target
// folder of an upload (80), new folders (90), offers (100), block data
// (120), completed files (110) with their attributes, and deletes of files
// (130) and empty folders (140).

#include "host_ftp.h"

#include "peercrypto.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <future>
#include <utility>

#include <sys/stat.h>
#include <utime.h>

namespace xvmpeer {

// Describes one entry on disk under a fresh id; callers that must keep the viewer's ids put them
// back afterwards. QFileInfo follows a symbolic link and lstat does not, so for a link the kind,
// size and time are the target's, while mode and owner are the link's own.
HostFileHeader entryHeader(const QString& path)
{
    HostFileHeader h;
    h.id = HostFileHeader::newId();
    h.fn = path;
    const QFileInfo info(path);
    // Kind 3 is a folder and 2 is everything else, a path that does not exist included, so callers
    // check existence first where it matters.
    h.kind = info.isDir() ? 3 : 2;
    h.size = info.isDir() ? 0 : info.size();
    h.modified = info.lastModified().toSecsSinceEpoch();
    h.sourcePlatform = 2;
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0) {
        h.posixValid = true;
        // Keeps the permission bits with setuid, setgid and sticky and cuts off the file type: a
        // regular file with st_mode 0100644 gives 0644.
        h.mode = quint32(st.st_mode) & 0xFFF;
        h.uid = st.st_uid;
        h.gid = st.st_gid;
    }
    return h;
}

namespace {

// Task kind under which folder content is asked for and answered with plain message fields next to
// the XML.
constexpr qint32 kDelete = 3;
constexpr qint64 kLargeBlock = 2 * 1024 * 1024;

QString childPath(const QString& folder, const QString& name)
{
    // The root already ends in a slash, so "/" and "etc" give "/etc", while "/srv" and "a" give
    // "/srv/a".
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// Totals of an entry and everything below it.
void addTotals(const QString& path, qint64& size, qint64& files, qint64& folders)
{
    const QFileInfo info(path);
    // An entry that has vanished since it was listed adds nothing.
    if (!info.exists())
        return;
    if (!info.isDir()) {
        size += info.size();
        ++files;
        return;
    }
    // The starting folder counts too: a folder holding one empty subfolder and two files gives 2
    // folders and 2 files.
    ++folders;
    // Without the FollowSymlinks flag a linked folder is counted but not entered, so a link back
    // to a parent cannot make the walk endless.
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo entry = it.fileInfo();
        if (entry.isDir()) {
            ++folders;
        } else {
            size += entry.size();
            ++files;
        }
    }
}

// Opens the file through a handle of its own, since it also runs as a background job while the
// session may be moving the position of its open file. A file that cannot be opened or positioned
// gives the digest of no bytes, not an empty result, and a read cut short by the end of the file
// digests what was there.
QByteArray digestOf(const QString& path, qint64 position, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(position))
        return md5Hex(QByteArray());
    return md5Hex(file.read(size));
}

// The digest of a block, from the one computed ahead when it is that block.
QByteArray blockDigest(HostFtpSession& session, const QString& path, qint64 position, qint64 size)
{
    for (auto it = session.ahead.begin(); it != session.ahead.end(); ++it) {
        if (it->isFor(path, position, size)) {
            // Waits here if the job is still running, which costs no more than starting the same
            // digest anew. A future gives its result only once, so the entry has to leave the list
            // with it.
            const QByteArray digest = it->result.get();
            session.ahead.erase(it);
            return digest;
        }
    }
    return digestOf(path, position, size);
}

// Waits for the digests computed ahead and drops them (the file changes).
void dropDigestsAhead(HostFtpSession& session)
{
    for (HostFtpSession::BlockAhead& stale : session.ahead) {
        // Waiting on a future whose result was already taken is undefined, hence the check.
        if (stale.result.valid())
            stale.result.wait();
    }
    session.ahead.clear();
}

// Starts digesting the blocks of 2 MiB from `position` on that the viewer
// will likely ask about next, as far as the file of `fileSize` bytes goes;
// those under way already stay.
void digestAhead(HostFtpSession& session, const QString& path, qint64 position, qint64 fileSize)
{
    // The new window is built beside the old one, so that jobs for blocks still wanted move over
    // instead of being started twice. With a file of 5 MiB, position 0 and room for three digests,
    // it holds 2 MiB at 0, 2 MiB at 2 MiB and 1 MiB at 4 MiB.
    std::deque<HostFtpSession::BlockAhead> next;
    for (qint64 at = position; int(next.size()) < HostFtpSession::DigestsAhead && at < fileSize;) {
        const qint64 size = qMin<qint64>(kLargeBlock, fileSize - at);
        auto it = session.ahead.begin();
        while (it != session.ahead.end() && !it->isFor(path, at, size))
            ++it;
        if (it != session.ahead.end()) {
            next.push_back(std::move(*it));
            // The entry just moved from must go at once, so that only unwanted blocks are left in
            // the old list.
            session.ahead.erase(it);
        } else {
            HostFtpSession::BlockAhead block;
            block.path = path;
            block.position = at;
            block.size = size;
            // The job gets copies of path, position and size, because it may run after this
            // function has returned.
            block.result = session.digester().run([path, at, size] { return digestOf(path, at, size); });
            next.push_back(std::move(block));
        }
        at += size;
    }
    // What is left now lies outside the window, such as blocks of another file or ones already
    // passed.
    dropDigestsAhead(session);
    session.ahead = std::move(next);
}

// Starts an answer about one file; error, position, size and content are left to the caller.
HostFtpMessage chunk(qint32 code, const QString& fileId)
{
    HostFtpMessage m;
    m.record = HostFtpMessage::Record::Chunk;
    m.code = code;
    m.fileId = fileId;
    return m;
}

} // namespace

// Registers one handler per message code. Each takes its request apart, checks the path with
// serves() and answers under the same code. What outlasts a single message lives in the session:
// the path behind each file id, recorded by 60 and 100 and forgotten by 110, the one open file,
// the digests and the block prepared ahead, and the writes under way. The helper lambdas are
// captured by value because the handlers outlive this call.
void HostFileTransfer::installCopyOperations()
{
    // Answers carry the file id asked about, or another one when told to.
    const auto answerId = [this](const QString& id) {
        return fWrongFileId ? HostFileHeader::newId() : id;
    };
    // The open file of a copy, kept open from block to block.
    const auto fileOf = [](HostFtpSession& session, const QString& path, QIODevice::OpenMode mode) -> QFile* {
        // A file open for reading and writing also serves a request to read, but one open only for
        // reading is opened again before a write.
        if (session.openFile && session.openPath == path && (session.openFile->openMode() & mode) == mode)
            return session.openFile.get();
        // Closes the previous file, so a session holds one open at a time. Queued writes keep a
        // bare pointer to that file, which is why the upload operations settle them before turning
        // to another path.
        session.openFile.reset();
        session.openPath.clear();
        auto file = std::make_unique<QFile>(path);
        // ReadWrite creates a missing file and keeps the content of an existing one, which the
        // comparison of blocks in an upload depends on. After a failure no file is open.
        if (!file->open(mode))
            return nullptr;
        session.openFile = std::move(file);
        session.openPath = path;
        return session.openFile.get();
    };

    // ---- download

    fOperations.insert(160, [this](HostFtpSession& session, const HostFtpMessage& message) {
        HostFileHeader list;
        HostFileHeader::fromXml(message.data, list);
        for (HostFileHeader& item : list.items) {
            // An item outside the served folder, or one that is gone, goes back just as the viewer
            // sent it.
            if (!serves(item.fn) || !QFileInfo::exists(item.fn))
                continue;
            HostFileHeader found = entryHeader(item.fn);
            // entryHeader() made a new id; the viewer's own ids are restored so that it can match
            // the answer to its list.
            found.id = item.id;
            found.parentId = item.parentId;
            item = found;
        }
        changeListing(list);
        HostFtpMessage answer;
        answer.code = 160;
        answer.data = list.toXml();
        return session.send(160, answer);
    });

    fOperations.insert(50, [this](HostFtpSession& session, const HostFtpMessage& message) {
        HostFileHeader list;
        HostFileHeader::fromXml(message.data, list);
        HostFtpMessage totals;
        totals.record = HostFtpMessage::Record::Summary;
        totals.code = 50;
        for (const HostFileHeader& item : std::as_const(list.items)) {
            // Items that are not served are left out of the totals without an error.
            if (serves(item.fn))
                addTotals(item.fn, totals.size, totals.fileCount, totals.dirCount);
        }
        return session.send(50, totals);
    });

    fOperations.insert(40, [this, answerId](HostFtpSession& session, const HostFtpMessage& message) {
        HostFileHeader folder;
        QString fileId;
        // In a delete task the folder comes in the plain fields of the message, otherwise as a
        // header in XML.
        if (session.taskKind == kDelete) {
            fileId = message.fileId;
            folder.id = message.fileId;
            folder.fn = message.fileName;
        } else {
            HostFileHeader::fromXml(message.data, folder);
        }
        HostFileHeader listing;
        listing.id = folder.id;
        listing.fn = folder.fn;
        listing.kind = 3;
        // A folder that is not served gives an empty listing rather than an error.
        if (serves(folder.fn)) {
            const QStringList names = QDir(folder.fn).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                                    QDir::NoDotAndDotDot,
                                                                QDir::DirsFirst | QDir::Name);
            for (const QString& name : names) {
                // Only one level is listed; each child points to the folder through the folder's
                // id.
                HostFileHeader entry = entryHeader(childPath(folder.fn, name));
                entry.parentId = listing.id;
                listing.items.append(entry);
            }
        }
        changeListing(listing);
        HostFtpMessage answer;
        // Only the delete task gets a Chunk record with the file id, so the code is set again
        // below for the other case.
        if (session.taskKind == kDelete)
            answer = chunk(40, answerId(fileId));
        answer.code = 40;
        answer.data = listing.toXml();
        return session.send(40, answer);
    });

    fOperations.insert(60, [this, answerId, fileOf](HostFtpSession& session, const HostFtpMessage& message) {
        // The name ties the id to a path; later requests may leave it empty and are resolved
        // through the session's map.
        if (!message.fileName.isEmpty())
            session.files[message.fileId] = message.fileName;
        const auto known = session.files.find(message.fileId);
        HostFtpMessage answer = chunk(60, answerId(message.fileId));
        answer.position = fWrongPosition ? message.position + 1 : message.position;
        // From version 70250 on the bytes travel as an attachment, before that in the data field.
        answer.envelope = session.version >= 70250;
        const QString path = known == session.files.end() ? QString() : known->second;
        answer.error = injectedError(60, path);
        if (answer.error == 0) {
            QFile* file = nullptr;
            // Error 10 stands for a path that is unknown, not served or missing, 20 for a file
            // that cannot be opened or positioned.
            if (path.isEmpty() || !serves(path) || !QFileInfo::exists(path))
                answer.error = 10;
            else if (!(file = fileOf(session, path, QIODevice::ReadOnly)) || !file->seek(message.position))
                answer.error = 20;
            if (file && answer.error == 0) {
                // Nothing past the end, where the room left is negative.
                const qint64 size = qMax<qint64>(0, qMin<qint64>(message.size, file->size() - message.position));
                // Only a whole block is compared. In a file of 700 bytes, a request for 512 bytes
                // at 512 leaves 188, so the digest stays empty and the bytes are sent even if the
                // viewer sent a hash.
                const QByteArray digest = message.hash.isEmpty() || size != message.size
                                              ? QByteArray()
                                              : blockDigest(session, path, message.position, size);
                answer.size = size;
                // On a match the answer carries the hash and size but no bytes, and the blocks
                // that follow are digested in advance.
                if (!digest.isEmpty() && digest == message.hash.toLatin1()) {
                    answer.hash = QString::fromLatin1(digest);
                    digestAhead(session, path, message.position + size, file->size());
                } else {
                    HostFtpSession::BlockAhead& next = session.readAhead;
                    QByteArray bytes;
                    // The prepared block is used only if path, position and size all agree. Both
                    // sizes are cut at the end of the file, so the last, shorter block can agree
                    // as well.
                    if (next.isFor(path, message.position, size))
                        bytes = next.result.get();
                    // Nothing was prepared, or the job read too little. The file still stands at
                    // the requested position from the seek above.
                    if (bytes.size() != size)
                        bytes = file->read(size);
                    // The block after it is read while the viewer works on
                    // this one.
                    const qint64 after = message.position + size;
                    // At most 512 KiB, and less near the end: with 100 KiB left after this block,
                    // 100 KiB are prepared. Zero or less means there is nothing to prepare.
                    const qint64 afterSize = qMin<qint64>(512 * 1024, file->size() - after);
                    // Clears the old entry even when no new one follows, so that a future already
                    // read cannot be matched by a repeated request.
                    next = HostFtpSession::BlockAhead();
                    if (afterSize > 0) {
                        next.path = path;
                        next.position = after;
                        next.size = afterSize;
                        // The job opens the file itself, because the position of the session's
                        // handle belongs to the requests. If it fails it yields no bytes, and the
                        // next request reads directly.
                        next.result = session.background.run([path, after, afterSize] {
                            QFile ahead(path);
                            return ahead.open(QIODevice::ReadOnly) && ahead.seek(after) ? ahead.read(afterSize)
                                                                                        : QByteArray();
                        });
                    }
                    // Counts the bytes really read, which can be fewer than planned if the file
                    // shrank meanwhile.
                    answer.size = bytes.size();
                    if (answer.envelope)
                        answer.attachment = bytes;
                    else
                        answer.data = bytes;
                }
            }
        }
        return session.send(60, answer);
    });

    // ---- upload

    fOperations.insert(80, [this](HostFtpSession& session, const HostFtpMessage& message) {
        HostFtpMessage answer;
        answer.code = 80;
        // The path is echoed only for a served folder that exists; this answer sets no error code
        // for the other case.
        if (serves(message.stringParam) && QFileInfo(message.stringParam).isDir())
            answer.stringParam = message.stringParam;
        return session.send(80, answer);
    });

    fOperations.insert(90, [this, answerId](HostFtpSession& session, const HostFtpMessage& message) {
        HostFileHeader folder;
        HostFileHeader::fromXml(message.data, folder);
        HostFtpMessage answer = chunk(90, answerId(folder.id));
        answer.fileName = folder.fn;
        answer.error = injectedError(90, folder.fn);
        // mkpath also creates missing parents and succeeds for a folder that is already there, so
        // asking twice is no error.
        if (answer.error == 0 && (!serves(folder.fn) || !QDir().mkpath(folder.fn)))
            answer.error = 20;
        return session.send(90, answer);
    });

    fOperations.insert(100, [this, answerId, fileOf](HostFtpSession& session, const HostFtpMessage& message) {
        // Only the first block can tie an id to a path; later blocks look it up.
        if (message.position == 0 && !message.fileName.isEmpty())
            session.files[message.fileId] = message.fileName;
        const auto known = session.files.find(message.fileId);
        const QString path = known == session.files.end() ? QString() : known->second;
        HostFtpMessage answer = chunk(100, answerId(message.fileId));
        answer.size = message.size;
        answer.position = message.position;
        answer.fileName = path;
        answer.error = injectedError(100, path);
        // A block past the end of the file being written: the bytes are
        // wanted, whatever the write behind does.
        if (answer.error == 0 && !session.pendingWrites.empty() && session.pendingPath == path && serves(path) &&
            message.size >= 0 && session.pendingSize < message.position + message.size)
            return session.send(100, answer);
        // From here on the size and content of the file are examined, so the writes under way have
        // to be finished first.
        session.settleWrite();
        if (answer.error == 0) {
            const bool overwrite = message.int32Param == 1;
            QFile* file = nullptr;
            // Error 50 says that the target exists and may not be overwritten. It is raised only
            // at position 0, and not for the file this session itself has open, so a repeated
            // first block does not trip over its own upload.
            if (path.isEmpty() || !serves(path))
                answer.error = 20;
            else if (message.position == 0 && !overwrite && QFileInfo::exists(path) &&
                     !(session.openFile && session.openPath == path))
                answer.error = 50;
            else if (!(file = fileOf(session, path, QIODevice::ReadWrite)))
                answer.error = 20;
            // A block can match only if the file already covers all of it. With 3 MiB on disk, the
            // block from 2 to 4 MiB gets no hash back, which leaves its bytes to be sent.
            if (file && answer.error == 0 && file->size() >= message.position + message.size && message.size >= 0) {
                // The digest is read through another handle, which does not see bytes still
                // buffered in this one.
                file->flush();
                const QByteArray digest = blockDigest(session, path, message.position, message.size);
                if (digest == message.hash.toLatin1()) {
                    answer.hash = QString::fromLatin1(digest);
                    const qint64 next = message.position + message.size;
                    digestAhead(session, path, next, file->size());
                }
            }
        }
        return session.send(100, answer);
    });

    fOperations.insert(120, [this, answerId, fileOf](HostFtpSession& session, const HostFtpMessage& message) {
        const auto known = session.files.find(message.fileId);
        const QString path = known == session.files.end() ? QString() : known->second;
        // A block of the file being written queues behind the writes under
        // way (the file is theirs meanwhile); another file waits for them.
        if (session.pendingPath == path && !path.isEmpty())
            session.collectWrites(HostFtpSession::WritesBehind - 1);
        else
            session.settleWrite();
        HostFtpMessage answer = chunk(120, answerId(message.fileId));
        answer.error = injectedError(120, path);
        QFile* file = path.isEmpty() || answer.error != 0 ? nullptr : fileOf(session, path, QIODevice::ReadWrite);
        const QByteArray bytes = message.envelope ? message.attachment : message.data;
        // Digests under way read the same file and may cover the bytes about to change, so they
        // must be gone before the new write is queued.
        dropDigestsAhead(session);
        // A write behind fails after its own block was answered, so the failure is reported with a
        // later answer. The exchange clears the flag, so one failure is reported once; an injected
        // error leaves it standing for the next answer.
        if (answer.error == 0 && std::exchange(session.writeFailed, false))
            answer.error = 20;
        if (answer.error == 0 && !file)
            answer.error = 20;
        if (answer.error == 0) {
            const qint64 at = message.position;
            const qint64 end = at + bytes.size();
            // While writes are queued the file belongs to them, so its coming size is tracked here
            // instead of being asked for. Blocks of 2 MiB at 0 and at 2 MiB into an empty file
            // give 2 MiB, then 4 MiB. Operation 100 compares against this value to see whether a
            // block lies past the end.
            session.pendingSize = session.pendingWrites.empty() ? qMax(file->size(), end) : qMax(session.pendingSize, end);
            session.pendingPath = path;
            session.pendingWrites.push_back(session.background.run(
                [file, at, bytes] { return file->seek(at) && file->write(bytes) == bytes.size(); }));
        }
        return session.send(120, answer);
    });

    fOperations.insert(110, [this, answerId](HostFtpSession& session, const HostFtpMessage& message) {
        HostFileHeader item;
        HostFileHeader::fromXml(message.data, item);
        const auto known = session.files.find(message.fileId);
        // An id that no block request has recorded falls back to the name in this message.
        const QString path = known == session.files.end() ? message.fileName : known->second;
        if (session.openFile && session.openPath == path) {
            // Cuts off what an overwritten file had beyond the new length: 5 MiB replaced by 3 MiB
            // would otherwise keep its last 2 MiB.
            session.openFile->resize(item.size);
            // Closed before the times are set, since bytes flushed later would change the
            // modification time again.
            session.openFile.reset();
            session.openPath.clear();
        } else if (serves(path)) {
            QFile::resize(path, item.size);
        }
        if (serves(path)) {
            // Only the plain permission bits are applied; setuid, setgid and sticky from the
            // viewer are dropped.
            if (item.posixValid)
                ::chmod(QFile::encodeName(path).constData(), mode_t(item.mode & 0777));
            if (item.modified > 0) {
                struct utimbuf times {};
                // utime sets both times in one call, so the access time takes the same value.
                times.actime = time_t(item.modified);
                times.modtime = time_t(item.modified);
                ::utime(QFile::encodeName(path).constData(), &times);
            }
        }
        // The map entry ends with the file. The path was copied above because the iterator is no
        // longer valid after this.
        session.files.erase(message.fileId);
        HostFtpMessage answer = chunk(110, answerId(message.fileId));
        answer.error = injectedError(110, path);
        if (answer.error == 0 && std::exchange(session.writeFailed, false))
            answer.error = 20;
        return session.send(110, answer);
    });

    // ---- delete

    for (const qint32 code : {130, 140}) {
        fOperations.insert(code, [this, answerId, code](HostFtpSession& session, const HostFtpMessage& message) {
            HostFtpMessage answer = chunk(code, answerId(message.fileId));
            answer.fileName = message.fileName;
            answer.error = injectedError(code, message.fileName);
            if (answer.error == 0) {
                const QFileInfo info(message.fileName);
                // exists() follows links and is false for one whose target is gone; the second
                // test still lets such a link be deleted.
                if (!serves(message.fileName) || (!info.exists() && !info.isSymLink()))
                    answer.error = 10;
                else if (code == 130 ? !QFile::remove(message.fileName) : !QDir().rmdir(message.fileName))
                    answer.error = 60;
            }
            return session.send(code, answer);
        });
    }
}

} // namespace xvmpeer
