/*
 * Keeps the list of announcements in step with an index on the web server and stores it in the
 * options. A download thread waits, then runs sync, which drops entries that left the index,
 * fetches language files as needed, adds or retranslates entries and saves if something changed.
 * The panel refresh is then queued to the application's thread. The list lock is released around
 * fetches, so sync looks each entry up again afterwards. Each thread shares a stop flag with the
 * manager, which stopDownloads sets before it joins the threads.
 */
#include "notificationmanager.h"

#include "admin/httpsget.h"
#include "admin/updateendpoints.h"
#include "buildsettings.h"
#include "core/globalviewer.h"
#include "core/universallog.h"
#include "options/opts.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>

#include <chrono>

namespace GlobalViewer {
TMyNotificationManager* NotificationManager = nullptr;
} // namespace GlobalViewer

namespace {

const QString kMessages = QStringLiteral("messages");

// A decimal 32-bit value of an INI key; 0 when missing or not a number.
qint32 iniNumber(const TIniFile::TSection& section, const QString& key)
{
    return TIniFile::toNumber(section.value(key)).value_or(0);
}

bool stopped(const std::atomic<bool>* stop)
{
    // A null flag means the caller cannot cancel, as in the two public synchronisation calls.
    return stop && stop->load();
}

} // namespace

// ---- one announcement

TMyNotificationManagerMessage::TMyNotificationManagerMessage()
{
    XmlRootName = QStringLiteral("my_notification_manager_message");
}

void TMyNotificationManagerMessage::serializeToNode(QDomElement& node)
{
    TMyXmlBaseWithId::serializeToNode(node);
    writeStringNodeValue(node, QStringLiteral("title"), title);
    writeStringNodeValue(node, QStringLiteral("text"), text);
    writeStringNodeValue(node, QStringLiteral("url"), url);
    writeBoolNodeValue(node, QStringLiteral("dismissed"), dismissed);
    writeInt32NodeValue(node, QStringLiteral("lang_id"), lang_id);
    writeInt32NodeValue(node, QStringLiteral("notification_kind"), notification_kind);
    writeInt32NodeValue(node, QStringLiteral("tag"), tag);
}

void TMyNotificationManagerMessage::unSerializeFromNode(QDomElement& node)
{
    TMyXmlBaseWithId::unSerializeFromNode(node);
    title = readStringNodeValue(node, QStringLiteral("title"), QString());
    text = readStringNodeValue(node, QStringLiteral("text"), QString());
    url = readStringNodeValue(node, QStringLiteral("url"), QString());
    dismissed = readBoolNodeValue(node, QStringLiteral("dismissed"), false);
    lang_id = readInt32NodeValue(node, QStringLiteral("lang_id"), 0);
    notification_kind = readInt32NodeValue(node, QStringLiteral("notification_kind"), 0);
    tag = readInt32NodeValue(node, QStringLiteral("tag"), 0);
}

// ---- the list

TMyNotificationManager::TMyNotificationManager()
{
    XmlRootName = QStringLiteral("my_notification_manager");
}

TMyNotificationManager::~TMyNotificationManager()
{
    // The threads work on the list, so they are told to stop and waited for before its entries are
    // deleted.
    stopDownloads(StopWaitMs);
    clearList();
}

void TMyNotificationManager::serializeToNode(QDomElement& node)
{
    TMyXmlLocker locker(this);
    saveList(kMessages, fMessages, node);
}

void TMyNotificationManager::unSerializeFromNode(QDomElement& node)
{
    TMyXmlLocker locker(this);
    clearList();
    loadList(kMessages, fMessages, node);
}

void TMyNotificationManager::loadFromOptions()
{
    clearList();
    TOpts* opts = GlobalViewer::Opt;
    if (!opts)
        return;
    QString stored;
    {
        TMyXmlLocker locker(opts);
        stored = opts->notifications;
    }
    if (!stored.isEmpty())
        unSerializeFromBase64(stored);
}

// Call this without holding the list lock. It takes the options' lock first, and a caller already
// holding the list lock would reverse that order and could deadlock with another thread saving.
// The list lock covers only the serialising and is released before the options are saved.
void TMyNotificationManager::saveToOptions()
{
    TOpts* opts = GlobalViewer::Opt;
    if (!opts)
        return;
    TMyXmlLocker optionsLocker(opts);
    {
        TMyXmlLocker listLocker(this);
        opts->notifications = serializeToBase64();
    }
    opts->save(false);
}

void TMyNotificationManager::clearList()
{
    TMyXmlLocker locker(this);
    qDeleteAll(fMessages);
    fMessages.clear();
}

// The list owns the returned object, and sync or clearList may delete it as soon as the lock is
// released. Callers that already hold the lock can call this because the lock is recursive.
TMyNotificationManagerMessage* TMyNotificationManager::getMessageById(const QString& id)
{
    TMyXmlLocker locker(this);
    for (TMyNotificationManagerMessage* message : std::as_const(fMessages)) {
        if (message->fId == id)
            return message;
    }
    return nullptr;
}

void TMyNotificationManager::dismiss(const QString& id)
{
    {
        TMyXmlLocker locker(this);
        TMyNotificationManagerMessage* message = getMessageById(id);
        if (!message)
            return;
        // The entry is marked, not removed: while its id is in the list, sync treats it as known
        // and does not add it again as new. The lock ends with this block so that saveToOptions
        // can take the locks in its own order.
        message->dismissed = true;
    }
    saveToOptions();
    syncFormUI();
}

// ---- the endpoint

bool TMyNotificationManager::downloadUrl(const QString& url, QByteArray& body)
{
    const TUpdateEndpoints endpoints = TUpdateEndpoints::current();
    return THttpsGet::get(QUrl(url), endpoints.timeoutMs, XVM_MAX_WEB_FILE_BYTES, body) == THttpsGet::TOutcome::Ok;
}

TIniFile::TSections TMyNotificationManager::parseIni(const QByteArray& bytes)
{
    return TIniFile::parse(bytes, TIniFile::TSectionNames::AsWritten);
}

int TMyNotificationManager::languageLcid() const
{
    // A language source that returns 0 counts as having no answer, so English is used.
    const int lcid = fLanguage ? fLanguage() : 0;
    return lcid != 0 ? lcid : EnglishLcid;
}

bool TMyNotificationManager::downloadFromCloudAndSync()
{
    return sync(languageLcid(), nullptr);
}

bool TMyNotificationManager::downloadFromCloudAndSync(int userLcid)
{
    return sync(userLcid, nullptr);
}

bool TMyNotificationManager::sync(int userLcid, const std::atomic<bool>* stop)
{
    const auto fetch = [this](const QString& url, QByteArray& body) {
        return fFetch ? fFetch(url, body) : downloadUrl(url, body);
    };
    const QString base = TUpdateEndpoints::current().announcements.toString();
    const QString indexUrl = base + QStringLiteral("_messages.ini");
    QByteArray indexBytes;
    if (!fetch(indexUrl, indexBytes)) {
        if (!stopped(stop))
            GlobalViewer::logLine(QStringLiteral("Notifications: unable to download %1").arg(indexUrl),
                                  TLogLevel::Warning);
        return false;
    }
    // An empty index is treated like a failed download. Going on would find no ids in it and
    // delete the whole list.
    if (indexBytes.isEmpty() || stopped(stop))
        return false;
    if (userLcid == 0)
        userLcid = EnglishLcid;
    const TIniFile::TSections index = parseIni(indexBytes);

    bool changed = false;
    {
        TMyXmlLocker locker(this);
        // Runs backwards so that takeAt shifts only entries already visited: removing index 2 of 4
        // moves index 3 down to 2, and the loop goes on with 1.
        for (qsizetype i = fMessages.size() - 1; i >= 0; --i) {
            if (!index.contains(fMessages[i]->fId)) {
                delete fMessages.takeAt(i);
                changed = true;
            }
        }
    }

    // Announcements in the same language share one fetch, and a language that failed is not
    // requested again in this run. Both containers are local, so the next synchronisation tries
    // afresh.
    QSet<int> failedLanguages;
    QHash<int, TIniFile::TSections> languageFiles;
    // The index is a hash, so new announcements are not necessarily appended in the order of the
    // file.
    for (auto section = index.cbegin(); section != index.cend(); ++section) {
        if (stopped(stop))
            return false;
        const QString& id = section.key();
        const TIniFile::TSection& keys = section.value();
        // The list is kept as XML in the options: an id with characters XML
        // cannot hold would come back as another (or the same as another's)
        // after a restart, so such an announcement is not taken.
        if (id != xmlSafeText(id))
            continue;

        // English unless "lngs" names the user's language: with "1031, 1036", user 1036 gets 1036
        // and user 1040 gets 1033.
        int language = EnglishLcid;
        const QString user = QString::number(userLcid);
        for (const QString& item : keys.value(QStringLiteral("lngs")).split(QLatin1Char(','))) {
            if (item.trimmed() == user) {
                language = userLcid;
                break;
            }
        }

        bool known = false;
        {
            TMyXmlLocker locker(this);
            if (const TMyNotificationManagerMessage* message = getMessageById(id)) {
                // An entry already in the wanted language is left as it is and needs no fetch.
                if (message->lang_id == language)
                    continue;
                known = true;
            }
        }
        // The version and platform limits apply only on entry; an announcement already in the list
        // stays until its id leaves the index. A missing limit reads as 0 and does not restrict.
        // With version 70910, from=70911 or to=70909 skips the announcement, while to=70910 still
        // admits it.
        if (!known) {
            const qint32 from = iniNumber(keys, QStringLiteral("from"));
            const qint32 to = iniNumber(keys, QStringLiteral("to"));
            const qint32 platform = iniNumber(keys, QStringLiteral("platform"));
            if (from > ViewerVersion || (to >= 1 && to < ViewerVersion) || (platform != 0 && platform != ThisPlatform))
                continue;
        }

        if (failedLanguages.contains(language))
            continue;
        auto file = languageFiles.constFind(language);
        if (file == languageFiles.cend()) {
            QByteArray bytes;
            // An empty language file counts as a failure. A known announcement then keeps its old
            // texts and lang_id, so the next synchronisation tries the change of language again.
            if (!fetch(base + QString::number(language) + QStringLiteral(".ini"), bytes) || bytes.isEmpty()) {
                failedLanguages.insert(language);
                continue;
            }
            if (stopped(stop))
                return false;
            file = languageFiles.insert(language, parseIni(bytes));
        }
        const TIniFile::TSection texts = file->value(id);
        // The texts as the stored list keeps them.
        const QString title = xmlSafeText(texts.value(QStringLiteral("title")));
        const QString url = xmlSafeText(texts.value(QStringLiteral("url")));
        QString text = xmlSafeText(texts.value(QStringLiteral("text")));
        // A value in these files ends with its line, so line breaks within a text are written as
        // "/n;".
        text.replace(QStringLiteral("/n;"), QStringLiteral("\n"));

        TMyXmlLocker locker(this);
        // Looked up again because the list was unlocked during the fetch, and a pointer from the
        // earlier lookup could refer to a deleted entry.
        TMyNotificationManagerMessage* message = getMessageById(id);
        if (known) {
            // Gone while the file was fetched: nothing to refresh.
            if (!message)
                continue;
            // Only the language and the texts change; the dismissed mark, tag and kind survive a
            // change of language.
            message->lang_id = language;
            message->title = title;
            message->text = text;
            message->url = url;
            changed = true;
            continue;
        }
        // Added meanwhile by another synchronisation.
        if (message)
            continue;
        auto* added = new TMyNotificationManagerMessage();
        added->fId = id;
        // The upper bound is exclusive, so the tag lies between 1 and 2147483646 and never equals
        // the default 0.
        added->tag = QRandomGenerator::global()->bounded(1, 2147483647);
        added->lang_id = language;
        added->title = title;
        added->text = text;
        added->url = url;
        added->notification_kind = iniNumber(keys, QStringLiteral("kind"));
        fMessages.append(added);
        changed = true;
    }
    // Saved once, after the loop, when the list lock is no longer held, as saveToOptions requires.
    if (changed && !stopped(stop))
        saveToOptions();
    return changed;
}

// ---- download threads

void TMyNotificationManager::threadedDownloadFromCloudAndSync(int delayMs)
{
    // Finished threads leave the list.
    fDownloads.removeIf([](const TDownload& download) { return download.thread.isNull(); });
    // Asked here and captured by value, so the language callback runs on the calling thread and
    // not on the download thread.
    const int lcid = languageLcid();
    // Shared ownership keeps the flag valid for both the thread and the fDownloads entry,
    // whichever goes first.
    TStop stop = std::make_shared<std::atomic<bool>>(false);
    QThread* thread = QThread::create([this, stop, delayMs, lcid] {
        if (delayMs > 0) {
            std::unique_lock<std::mutex> lock(fWaitMutex);
            // The predicate ignores spurious wake-ups and returns at once if the stop was
            // requested before the wait began.
            fWaitCondition.wait_for(lock, std::chrono::milliseconds(delayMs), [&stop] { return stop->load(); });
        }
        if (stop->load())
            return;
        if (sync(lcid, stop.get()) && !stop->load()) {
            // The queued call captures nothing of this manager; it checks the global pointer when
            // it runs.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] {
                    if (GlobalViewer::NotificationManager)
                        GlobalViewer::NotificationManager->syncFormUI();
                },
                Qt::QueuedConnection);
        }
    });
    thread->setObjectName(QStringLiteral("xvm-announcements"));
    // The deletion clears the QPointer in fDownloads, which is how the next start recognises
    // finished entries and removes them.
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    fDownloads.append({thread, stop});
    thread->start(QThread::InheritPriority);
}

void TMyNotificationManager::stopDownloads(int waitMs)
{
    const QList<TDownload> downloads = std::exchange(fDownloads, {});
    {
        // Setting the flags under the wait mutex closes the gap between a thread's check of its
        // flag and its going to sleep; otherwise the notification could fall into that gap and the
        // thread would sleep out its full delay.
        std::lock_guard<std::mutex> lock(fWaitMutex);
        for (const TDownload& download : downloads)
            download.stop->store(true);
    }
    fWaitCondition.notify_all();
    // A fetch waits in a local event loop on its thread: ending the
    // thread's loops aborts it at once.
    for (const TDownload& download : downloads) {
        if (download.thread)
            download.thread->quit();
    }
    // One deadline serves all the threads: with 3000 ms, if the first takes 2000, the rest have
    // 1000 left together. A negative wait becomes 0.
    const QDeadlineTimer deadline(std::max(waitMs, 0));
    for (const TDownload& download : downloads) {
        QThread* thread = download.thread.data();
        if (!thread)
            continue;
        // Deleting the joined thread also discards a deleteLater still queued for it, since Qt
        // drops the pending events of a destroyed object.
        if (thread->wait(deadline)) {
            // No event loop may run any more to delete it later.
            delete thread;
        } else {
            // The thread object is left alone here, because destroying a QThread that is still
            // running aborts the program.
            GlobalViewer::logLine(QStringLiteral("Notifications: a download did not end in time"), TLogLevel::Warning);
        }
    }
}

int TMyNotificationManager::runningDownloads() const
{
    int running = 0;
    for (const TDownload& download : fDownloads) {
        // A null pointer means the thread has finished and been deleted; isFinished covers one
        // that is still waiting for its deletion.
        if (download.thread && !download.thread->isFinished())
            ++running;
    }
    return running;
}

// ---- the window side

void TMyNotificationManager::syncFormUI()
{
    if (fView)
        fView->syncFormUI(*this);
}

// The view receives the id and not the entry, which a synchronisation could delete while a message
// box is open.
void TMyNotificationManager::titleClickHandler(const QString& id)
{
    if (fView)
        fView->titleClickHandler(*this, id);
}
