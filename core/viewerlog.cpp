#include "viewerlog.h"

#include "privatefiles.h"
#include "tickcount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

TUniversalLog* GlobalViewer::Log = nullptr;
TUniversalLog* SyncServerLog::Log = nullptr;

void SyncServerLog::log(const QString& text, TLogLevel level)
{
    if (TUniversalLog* log = Log)
        log->log(text, level);
}

void GlobalViewer::logLine(const QString& text, TLogLevel level)
{
    if (TUniversalLog* log = Log)
        log->log(text, level);
}
TViewerLog* GlobalViewer::ViewerLog = nullptr;

const QString TViewerLog::LogSubDir = QStringLiteral("EventLog");
const QString TViewerLog::FilePrefix = QStringLiteral("viewer_");
const QString TViewerLog::FileSuffix = QStringLiteral(".log");

std::atomic<TViewerLog*> TViewerLog::fInstance{nullptr};
std::atomic<QtMessageHandler> TViewerLog::fPreviousHandler{nullptr};

namespace {

// Set while this thread is inside the message handler, so that a message the
// log itself causes is not logged again.
thread_local bool tInsideHandler = false;

void putDigits(char*& out, int value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        out[i] = char('0' + value % 10);
        value /= 10;
    }
    out += width;
}

// "yyyy-MM-dd" for the years 0 to 9999; false for other dates.
bool putDate(char*& out, const QDate& date)
{
    if (!date.isValid() || date.year() < 0 || date.year() > 9999)
        return false;
    putDigits(out, date.year(), 4);
    *out++ = '-';
    putDigits(out, date.month(), 2);
    *out++ = '-';
    putDigits(out, date.day(), 2);
    return true;
}

} // namespace

TViewerLog::TViewerLog(QObject* parent) : QObject(parent)
{
    fInstance.store(this);
}

TViewerLog::~TViewerLog()
{
    TViewerLog* self = this;
    fInstance.compare_exchange_strong(self, nullptr);
}

void TViewerLog::init(const QString& configFolder)
{
    QMutexLocker locker(&fMutex);
    // Without a configuration folder there are no day files (an empty
    // folder would otherwise put them into the current working folder).
    fFolder = configFolder.isEmpty() ? QString() : QDir(configFolder).filePath(LogSubDir);
    fDayFilePath.clear();
    removeOldFiles();
}

void TViewerLog::applyOptions(bool enabled, bool logErrors, bool storeToDisk)
{
    QMutexLocker locker(&fMutex);
    fEnabled = enabled;
    fLogErrors = logErrors;
    fStoreToDisk = storeToDisk;
}

QString TViewerLog::cleanText(const QString& text)
{
    QString result = text.trimmed();
    result.replace(QLatin1String("\r\n"), QLatin1String(" "));
    result.replace(QLatin1Char('\n'), QLatin1Char(' '));
    result.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return result;
}

void TViewerLog::log(QString text, TLogLevel level)
{
    TEntry entry;
    entry.time = TTickCount::currentDateTime();
    entry.level = level;
    entry.text = cleanText(text);

    QMutexLocker locker(&fMutex);
    if (!fEnabled || (level > TLogLevel::Information && !fLogErrors))
        return;
    fEntries.append(entry);
    while (fEntries.size() > MaxEntries)
        fEntries.removeFirst();
    if (fStoreToDisk)
        appendToFile(entry);
    Q_EMIT entryAdded(entry.time, entry.level, entry.text);
}

QList<TViewerLog::TEntry> TViewerLog::entries() const
{
    QMutexLocker locker(&fMutex);
    return fEntries;
}

void TViewerLog::clear()
{
    {
        QMutexLocker locker(&fMutex);
        fEntries.clear();
    }
    Q_EMIT cleared();
}

QString TViewerLog::logFolder() const
{
    QMutexLocker locker(&fMutex);
    if (fFolder.isEmpty())
        return {};
    makeFolder();
    return fFolder;
}

QString TViewerLog::formatLine(const TEntry& entry)
{
    const QDate date = entry.time.date();
    const QTime time = entry.time.time();
    QString line;
    line.reserve(23 + 10 + 1 + entry.text.size());
    // Written by hand: QDateTime::toString with a pattern costs more than the
    // rest of an entry together.
    char stamp[32];
    char* out = stamp;
    if (putDate(out, date)) {
        *out++ = ' ';
        putDigits(out, time.hour(), 2);
        *out++ = ':';
        putDigits(out, time.minute(), 2);
        *out++ = ':';
        putDigits(out, time.second(), 2);
        *out++ = '.';
        putDigits(out, time.msec(), 3);
        line += QLatin1String(stamp, int(out - stamp));
    } else {
        line += entry.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    }
    if (entry.level == TLogLevel::Warning)
        line += QLatin1String(" [warning]");
    else if (entry.level > TLogLevel::Warning)
        line += QLatin1String(" [error]");
    line += QLatin1Char(' ');
    line += entry.text;
    return line;
}

QString TViewerLog::dayFileName(const QDate& date)
{
    char stamp[16];
    char* out = stamp;
    if (!putDate(out, date))
        return FilePrefix + date.toString(QStringLiteral("yyyy-MM-dd")) + FileSuffix;
    return FilePrefix + QLatin1String(stamp, int(out - stamp)) + FileSuffix;
}

bool TViewerLog::makeFolder() const
{
    return PrivateFiles::makeFolder(fFolder, QFileInfo(fFolder).absolutePath());
}

bool TViewerLog::appendLine(const QByteArray& path, const QByteArray& line)
{
    // Plain POSIX calls: QFile would stat the file and seek to its end on
    // every open, which costs more than the write itself.
    int fd;
    do {
        // For the owner only: the log names connections and what was done.
        fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    const char* data = line.constData();
    qsizetype left = line.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        data += written;
        left -= written;
    }
    ::close(fd);
    return true;
}

void TViewerLog::appendToFile(const TEntry& entry)
{
    if (fFolder.isEmpty())
        return;
    const QDate date = entry.time.date();
    // The folder (with the configuration folder it lies in) and a day file
    // that exists already are made private once per file and run.
    if (date != fDayFileDate || fDayFilePath.isEmpty()) {
        const QString path = fFolder + QLatin1Char('/') + dayFileName(date);
        fDayFilePath = QFile::encodeName(path);
        fDayFileDate = date;
        makeFolder();
        PrivateFiles::restrictFile(path);
    }
    QByteArray line = formatLine(entry).toUtf8();
    line += '\n';
    // The folder exists on every call but the first of a day; create it
    // again only when the file cannot be opened.
    if (!appendLine(fDayFilePath, line) && makeFolder())
        appendLine(fDayFilePath, line);
}

void TViewerLog::removeOldFiles()
{
    QDir dir(fFolder);
    if (fFolder.isEmpty() || !dir.exists())
        return;
    const QDate cutOff = TTickCount::currentDate().addDays(-KeepDays);
    const QStringList names = dir.entryList({FilePrefix + QLatin1Char('*') + FileSuffix}, QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        if (name.size() < FilePrefix.size() + FileSuffix.size())
            continue;
        const QString middle = name.mid(FilePrefix.size(), name.size() - FilePrefix.size() - FileSuffix.size());
        const QDate date = QDate::fromString(middle, QStringLiteral("yyyy-MM-dd"));
        if (date.isValid() && date < cutOff)
            dir.remove(name);
    }
}

void TViewerLog::installMessageHandler()
{
    const QtMessageHandler previous = qInstallMessageHandler(messageHandler);
    // Installing twice must not make the handler its own successor.
    if (previous != messageHandler)
        fPreviousHandler.store(previous);
}

void TViewerLog::messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    std::optional<TLogLevel> level;
    switch (type) {
    case QtWarningMsg:
        level = TLogLevel::Warning;
        break;
    case QtCriticalMsg:
    case QtFatalMsg:
        level = TLogLevel::Error;
        break;
    case QtInfoMsg:
        level = TLogLevel::Information;
        break;
    default:
        break;
    }
    if (level && !tInsideHandler) {
        if (TViewerLog* instance = fInstance.load()) {
            const char* category = context.category;
            QString text;
            if (category && *category && std::strcmp(category, "default") != 0)
                text = QStringLiteral("Qt [%1]: %2").arg(QLatin1String(category), message);
            else
                text = QStringLiteral("Qt: ") + message;
            tInsideHandler = true;
            instance->log(text, *level);
            tInsideHandler = false;
        }
    }
    if (QtMessageHandler previous = fPreviousHandler.load())
        previous(type, context, message);
}
