#pragma once

#include "admin/inifile.h"
#include "core/xmlbase.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class QThread;

// One announcement of the maker: its id (the name of its section in the
// announcement index), its texts in the language `lang_id`, whether the
// person dismissed it, its kind (1 warning, 2 error, else information) and
// a random tag drawn when it entered the list.
class TMyNotificationManagerMessage : public TMyXmlBaseWithId
{
public:
    TMyNotificationManagerMessage();

    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;

    QString title;
    QString text; // with real line breaks
    QString url;  // empty: no link
    bool dismissed = false;
    qint32 lang_id = 0;
    qint32 notification_kind = 0;
    qint32 tag = 0;
};

// The announcements of the maker's web server that the viewer has taken in:
// a list kept in the options (the value "notifications", the record in
// Base64), brought in step with the announcement index and the language
// files of the endpoint (TUpdateEndpoints::announcements) on download
// threads, and shown in the main window's panel by the window side
// (admin/ui), which plugs itself in with setView.
//
// Threads and locks. The record's own recursive lock is the list lock: it
// guards the list and every field of the announcements in it, and is never
// held during a fetch or a wait. The options' lock comes before it
// (saveToOptions). Download threads run downloadFromCloudAndSync; the GUI
// thread runs everything else. The manager keeps the download threads:
// stopDownloads ends their waits and fetches at once and joins them (the
// destructor does too), so none of them touches the options or the
// manager once the program ends.
class TMyNotificationManager : public TMyXmlBase
{
public:
    // How long stopDownloads waits by default for the threads to end.
    static constexpr int StopWaitMs = 3000;
    // The viewer's version number, compared with "from" and "to".
    static constexpr qint32 ViewerVersion = 70910;
    // The platform number of this viewer in the index ("platform"): macOS,
    // whichever system the viewer runs on, as the update check follows the
    // [mac] entries of the upgrade INI.
    static constexpr qint32 ThisPlatform = 2;
    static constexpr qint32 EnglishLcid = 1033;

    // The window side: the panel and the message box.
    class IView
    {
    public:
        virtual ~IView() = default;
        virtual void syncFormUI(TMyNotificationManager& manager) = 0;
        virtual void titleClickHandler(TMyNotificationManager& manager, const QString& id) = 0;
    };

    TMyNotificationManager();
    // Stops the download threads, then deletes every announcement.
    ~TMyNotificationManager() override;

    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;

    // The list from the options' "notifications"; empty when there is no
    // options object or the value does not read. GUI thread, at start-up.
    void loadFromOptions();
    // The list into the options' "notifications", then a deferred save of
    // the options. Nothing without an options object. Any thread.
    void saveToOptions();
    void clearList();
    // The first announcement with exactly this id, or null; use it only
    // while holding the list lock (TMyXmlLocker on the manager).
    TMyNotificationManagerMessage* getMessageById(const QString& id);
    // The list in display order; only under the list lock.
    const QList<TMyNotificationManagerMessage*>& messages() const { return fMessages; }

    // Marks the announcement dismissed (nothing when it has gone), then
    // saves the list and rebuilds the panel. GUI thread.
    void dismiss(const QString& id);

    // One blocking HTTPS GET on the calling thread (redirects followed
    // except to plain HTTP, the endpoint's time limit, the web file size
    // bound); true with the body on success, else false with it empty.
    static bool downloadUrl(const QString& url, QByteArray& body);
    // The INI of the announcement files: section names as written.
    static TIniFile::TSections parseIni(const QByteArray& bytes);

    // One synchronisation with the endpoint for the language `userLcid`
    // (1033 when 0); true when the list changed (then it is saved).
    bool downloadFromCloudAndSync(int userLcid);
    // The same with the language of the language source.
    bool downloadFromCloudAndSync();
    // Starts a download thread that waits `delayMs`, synchronises and, when
    // the list changed, has syncFormUI run on the GUI thread. Returns at
    // once. GUI thread.
    void threadedDownloadFromCloudAndSync(int delayMs);
    // Ends the download threads: a wait or a fetch under way ends at once,
    // and nothing more is saved or shown; each thread is joined for at most
    // `waitMs` in all. Later threads start again normally. GUI thread.
    void stopDownloads(int waitMs = StopWaitMs);
    // Download threads that have not ended (GUI thread).
    int runningDownloads() const;

    // The window side; none by default (syncFormUI and titleClickHandler
    // then do nothing).
    void setView(IView* view) { fView = view; }
    // The person's language as an LCID, asked on the GUI thread when a
    // download thread starts; English by default.
    void setLanguageSource(std::function<int()> lcid) { fLanguage = std::move(lcid); }
    // How a synchronisation fetches one file of the endpoint: true with its
    // body, false when it could not be had. downloadUrl by default; a
    // replacement serves the files from memory (the fuzz target's). Set
    // before any synchronisation runs (download threads call it).
    using TFetch = std::function<bool(const QString& url, QByteArray& body)>;
    void setFetch(TFetch fetch) { fFetch = std::move(fetch); }

    // Rebuilds the announcement panel from the list. GUI thread.
    void syncFormUI();
    // Shows the announcement in a message box and handles the answer.
    void titleClickHandler(const QString& id);

private:
    using TStop = std::shared_ptr<std::atomic<bool>>;
    struct TDownload
    {
        QPointer<QThread> thread;
        TStop stop;
    };

    // The synchronisation; `stop` (may be null) ends it early, changing
    // nothing more.
    bool sync(int userLcid, const std::atomic<bool>* stop);
    int languageLcid() const;

    QList<TMyNotificationManagerMessage*> fMessages;
    IView* fView = nullptr;
    std::function<int()> fLanguage;
    TFetch fFetch;

    QList<TDownload> fDownloads;
    std::mutex fWaitMutex;
    std::condition_variable fWaitCondition;
};

namespace GlobalViewer {
// The one announcement manager of the program; created at start-up and
// never deleted.
extern TMyNotificationManager* NotificationManager;
} // namespace GlobalViewer
