/*
 * Converts between clipboard file URLs, a list of entries and a tab-separated text, and manages
 * the links this process puts on the clipboard itself. Filling a list and parsing a text share the
 * same name check, so an unsafe last path component enters by neither way. The ignored roots tie
 * the rest together: paths below them are left out when filling, and content made only of them
 * counts as our own, which may be replaced or cleared. The clipboard functions do nothing or give
 * an empty or permissive result when there is no clipboard.
 */
#include "clipboardfiles.h"

#include "clipboardaccess.h"

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMimeData>
#include <QMutex>
#include <QStringList>
#include <QUrl>

#include <memory>

namespace {

const QByteArray kHeader = QByteArrayLiteral("XVMCLIPFILES 1");
// The header up to and including its blank: the version after it is not
// examined.
const QByteArray kHeaderPrefix = QByteArrayLiteral("XVMCLIPFILES ");
// Counts the dot as well, so at most 15 code units may follow it.
constexpr int kMaxExtension = 16;

// Guards gIgnoredRoots, whose entries are stored in cleaned form so that isUnder can compare them
// as plain text.
QMutex gIgnoredRootLock;
QStringList gIgnoredRoots;

bool isUnder(const QString& cleanedPath, const QString& cleanedRoot)
{
    // The separator test keeps siblings apart: below "/tmp/a", the path "/tmp/a/x" has "/" at
    // index 6 and matches, while "/tmp/ab" has "b" there and does not.
    return cleanedPath.size() > cleanedRoot.size() && cleanedPath.startsWith(cleanedRoot) &&
           cleanedPath.at(cleanedRoot.size()) == QLatin1Char('/');
}

// Unreadable or overflowing digits count as 0 and do not reject the line; a negative number passes
// through, so the caller has to check the sign where it matters.
qint64 numberOr0(QByteArrayView text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    return ok ? value : 0;
}

} // namespace

QByteArray TClipboardFileList::serialize() const
{
    if (entries.isEmpty())
        return {};
    QByteArray out;
    // The header line takes 15 bytes; 64 per entry is only an estimate, and longer paths make the
    // array grow.
    out.reserve(16 + entries.size() * 64);
    out += kHeader;
    out += '\n';
    for (const TClipboardFileEntry& entry : entries) {
        out += entry.isDir ? 'D' : 'F';
        out += '\t';
        out += QByteArray::number(entry.size);
        out += '\t';
        out += QByteArray::number(entry.mtime);
        out += '\t';
        out += entry.path.toUtf8();
        out += '\n';
    }
    return out;
}

bool TClipboardFileList::unSerialize(const QByteArray& text, int maxEntries, int maxBytes)
{
    entries.clear();
    truncated = false;
    // An empty text stands for an empty list, so it gives false without setting the truncated
    // flag, unlike the two rejections below.
    if (text.isEmpty())
        return false;
    if (text.size() > maxBytes) {
        truncated = true;
        return false;
    }
    const QByteArrayView all(text);
    qsizetype lineEnd = all.indexOf('\n');
    const QByteArrayView first = lineEnd < 0 ? all : all.first(lineEnd);
    if (!first.startsWith(kHeaderPrefix)) {
        truncated = true;
        return false;
    }
    // A header without a line feed puts the position at the end, so the loop is skipped and the
    // result is false.
    qsizetype pos = lineEnd < 0 ? all.size() : lineEnd + 1;
    while (pos < all.size()) {
        lineEnd = all.indexOf('\n', pos);
        if (lineEnd < 0)
            lineEnd = all.size();
        const QByteArrayView line = all.sliced(pos, lineEnd - pos);
        pos = lineEnd + 1;
        if (line.isEmpty())
            continue;
        const qsizetype tab1 = line.indexOf('\t');
        // The kind must be exactly one character; anything other than "D" is then read as a file.
        if (tab1 != 1)
            continue;
        const qsizetype tab2 = line.indexOf('\t', tab1 + 1);
        const qsizetype lastTab = line.lastIndexOf('\t');
        if (tab2 < 0 || lastTab <= tab2)
            continue;
        // The numbers are taken from the front and the path from behind the last tab, so extra
        // fields between them are ignored: "F", "5", "100", "x", "/a/b" gives size 5, time 100 and
        // path "/a/b".
        const qsizetype tab3 = line.indexOf('\t', tab2 + 1);
        TClipboardFileEntry entry;
        entry.isDir = line.front() == 'D';
        entry.size = numberOr0(line.sliced(tab1 + 1, tab2 - tab1 - 1));
        entry.mtime = numberOr0(line.sliced(tab2 + 1, tab3 - tab2 - 1));
        entry.path = QString::fromUtf8(line.sliced(lastTab + 1));
        if (entry.size < 0 || !isSafeName(entryName(entry.path)))
            continue;
        // Checked only once a line has proved usable, so skipped lines do not count. With a limit
        // of 2, a third usable line sets the flag and the first two stay in the list.
        if (entries.size() >= maxEntries) {
            truncated = true;
            break;
        }
        entries.append(entry);
    }
    return !entries.isEmpty();
}

bool TClipboardFileList::fillFromMimeData(const QMimeData* mime)
{
    entries.clear();
    if (!mime || !mime->hasUrls())
        return false;
    const QList<QUrl> urls = mime->urls();
    for (const QUrl& url : urls) {
        if (!url.isLocalFile())
            continue;
        const QString local = url.toLocalFile();
        if (isUnderIgnoredRoot(local))
            continue;
        const QFileInfo info(local);
        if (!info.exists())
            continue;
        TClipboardFileEntry entry;
        entry.path = QDir::fromNativeSeparators(info.absoluteFilePath());
        entry.isDir = info.isDir();
        entry.size = entry.isDir ? 0 : info.size();
        entry.mtime = info.lastModified().toSecsSinceEpoch();
        // A tab or line feed in the path would break the line format that serialize writes.
        if (!isSafeName(entryName(entry.path)) || entry.path.contains(QLatin1Char('\n')) ||
            entry.path.contains(QLatin1Char('\t')))
            continue;
        // One entry too many drops the whole list, so the caller never gets a partial selection.
        if (entries.size() >= MaxClipboardEntries) {
            entries.clear();
            return false;
        }
        entries.append(entry);
    }
    return !entries.isEmpty();
}

bool TClipboardFileList::fillFromClipboard()
{
    // The calling thread stays blocked while the lambda fills this list on the GUI thread, so the
    // two never touch the entries at once.
    return ClipboardAccess::onGuiThread([this]() {
        entries.clear();
        QClipboard* clipboard = ClipboardAccess::appClipboard();
        if (!clipboard)
            return false;
        return fillFromMimeData(clipboard->mimeData(QClipboard::Clipboard));
    });
}

bool TClipboardFileList::hasLocalFiles(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls())
        return false;
    const QList<QUrl> urls = mime->urls();
    for (const QUrl& url : urls) {
        if (url.isLocalFile())
            return true;
    }
    return false;
}

bool TClipboardFileList::isSafeName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c == QLatin1Char('/') || c == QLatin1Char('\\'))
            return false;
    }
    return true;
}

QString TClipboardFileList::entryName(const QString& path)
{
    qsizetype end = path.size();
    while (end > 0 && (path.at(end - 1) == QLatin1Char('/') || path.at(end - 1) == QLatin1Char('\\')))
        --end;
    const QStringView trimmed = QStringView(path).first(end);
    // Without a separator both searches give -1 and the slice starts at 0. For "/a/b//" the
    // trimmed text is "/a/b", the last separator is at 2 and the result is "b"; separators alone
    // give an empty name, which isSafeName refuses.
    const qsizetype slash = std::max(trimmed.lastIndexOf(QLatin1Char('/')), trimmed.lastIndexOf(QLatin1Char('\\')));
    return trimmed.sliced(slash + 1).toString();
}

void TClipboardFileList::addIgnoredRoot(const QString& root)
{
    if (root.isEmpty())
        return;
    // Cleaning drops a trailing separator and redundant parts, so different spellings of one
    // folder are stored once.
    const QString cleaned = QDir::cleanPath(root);
    QMutexLocker locker(&gIgnoredRootLock);
    if (!gIgnoredRoots.contains(cleaned))
        gIgnoredRoots.append(cleaned);
}

bool TClipboardFileList::isUnderIgnoredRoot(const QString& path)
{
    const QString cleaned = QDir::cleanPath(path);
    QMutexLocker locker(&gIgnoredRootLock);
    for (const QString& root : std::as_const(gIgnoredRoots)) {
        if (isUnder(cleaned, root))
            return true;
    }
    return false;
}

bool TClipboardFileList::isAllUnder(const QMimeData* mime, const QString& root)
{
    if (!mime || !mime->hasUrls() || root.isEmpty())
        return false;
    const QList<QUrl> urls = mime->urls();
    // Without this an empty list would pass the loop below and count as matching.
    if (urls.isEmpty())
        return false;
    const QString cleanedRoot = QDir::cleanPath(root);
    for (const QUrl& url : urls) {
        if (!url.isLocalFile() || !isUnder(QDir::cleanPath(url.toLocalFile()), cleanedRoot))
            return false;
    }
    return true;
}

bool TClipboardFileList::isOwnContent(const QMimeData* mime)
{
    if (!mime)
        return false;
    const QList<QUrl> urls = mime->urls();
    if (urls.isEmpty())
        return false;
    for (const QUrl& url : urls) {
        if (!url.isLocalFile() || !isUnderIgnoredRoot(url.toLocalFile()))
            return false;
    }
    return true;
}

void TClipboardFileList::setClipboardLinks(const QList<QString>& paths)
{
    QClipboard* clipboard = ClipboardAccess::appClipboard();
    if (!clipboard || paths.isEmpty())
        return;
    QList<QUrl> urls;
    urls.reserve(paths.size());
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    auto mime = std::make_unique<QMimeData>();
    mime->setUrls(urls);
    // The clipboard takes ownership of the object, hence the release.
    clipboard->setMimeData(mime.release(), QClipboard::Clipboard);
}

void TClipboardFileList::clearClipboardLinks(const QString& root)
{
    QClipboard* clipboard = ClipboardAccess::appClipboard();
    if (!clipboard)
        return;
    const QMimeData* mime = clipboard->mimeData(QClipboard::Clipboard);
    if (root.isEmpty() ? isOwnContent(mime) : isAllUnder(mime, root))
        clipboard->clear(QClipboard::Clipboard);
}

QString TClipboardFileList::clipboardStamp()
{
    QClipboard* clipboard = ClipboardAccess::appClipboard();
    if (!clipboard)
        return {};
    const QMimeData* mime = clipboard->mimeData(QClipboard::Clipboard);
    if (!mime)
        return {};
    const QStringList formats = mime->formats();
    if (formats.isEmpty())
        return {};
    QString urls;
    const QList<QUrl> list = mime->urls();
    for (const QUrl& url : list) {
        urls += url.toString();
        urls += QLatin1Char('\n');
    }
    const QString text = mime->text();
    // The fixed seed makes equal content give equal stamps on each call. The arg calls apply to
    // the literal alone, so a percent sign in a format name is left untouched.
    return formats.join(QLatin1Char(',')) + QStringLiteral("|%1|%2|%3")
                                                 .arg(text.size())
                                                 .arg(quint64(qHash(text, 0)))
                                                 .arg(quint64(qHash(urls, 0)));
}

bool TClipboardFileList::mayPublishLinks(const QString& stamp)
{
    // Two empty stamps are equal too, so a clipboard that was empty and still is allows
    // publishing.
    if (clipboardStamp() == stamp)
        return true;
    QClipboard* clipboard = ClipboardAccess::appClipboard();
    if (!clipboard)
        return true;
    const QMimeData* mime = clipboard->mimeData(QClipboard::Clipboard);
    if (!mime || mime->formats().isEmpty())
        return true;
    return isOwnContent(mime);
}

QString TClipboardFileList::fitName(const QString& name, int limit, const std::function<int(const QString&)>& measure)
{
    if (measure(name) <= limit)
        return name;
    QString base = name;
    QString extension;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot at index 0 starts no extension, so ".profile" is all base. For "report.txt" and a
    // limit of 8 code units, ".txt" is kept and the base shrinks to "repo".
    if (dot >= 1 && name.size() - dot <= kMaxExtension) {
        extension = name.sliced(dot);
        base = name.first(dot);
    }
    while (!base.isEmpty()) {
        if (measure(base + extension) <= limit)
            break;
        // Steps back to the start of the last character: with "a", "e" and a combining accent, the
        // cut moves from 2 to 1 and removes letter and accent together. Each round removes at
        // least one code unit, so the loop ends.
        qsizetype cut = base.size() - 1;
        while (cut > 0 && (base.at(cut).isLowSurrogate() || base.at(cut).isMark()))
            --cut;
        base.truncate(cut);
    }
    // This runs after the last measuring, so it relies on a shorter name not measuring more.
    while (!base.isEmpty() && (base.back() == QLatin1Char(' ') || base.back() == QLatin1Char('.')))
        base.chop(1);
    // An extension alone is not returned as a name.
    return base.isEmpty() ? QString() : base + extension;
}
