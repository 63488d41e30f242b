#include "booksaver.h"

#include "core/universallog.h"
#include "core/uiseam.h"

#include <QThread>


// One write on the worker: what it writes and what it found.
struct TBookSaver::TRun
{
    QList<TBookFiles::TBookWrite> writes;
    QString optionsFile;
    std::shared_ptr<WriteObserver> observer;
    QStringList notWritten;
};

TBookSaver::TBookSaver(TBookFiles& files, QObject* parent) : QObject(parent), fFiles(files)
{
    fTimer.setSingleShot(true);
    connect(&fTimer, &QTimer::timeout, this, &TBookSaver::startWrite);
}

TBookSaver::~TBookSaver()
{
    fTimer.stop();
    waitForWorker();
}

void TBookSaver::setWriteObserver(WriteObserver observer)
{
    fObserver = observer ? std::make_shared<WriteObserver>(std::move(observer)) : nullptr;
}

void TBookSaver::markChanged(const QString& bookId)
{
    Q_ASSERT(QThread::currentThread() == thread());
    if (bookId.isEmpty())
        return;
    // A book without a file (one built in memory) has nothing to write.
    const QString fileName = fFiles.bookFileName(bookId);
    if (fileName.isEmpty())
        return;
    mark({bookId, fileName, {}, {}, true});
    // Shortly after the last change; a write that runs starts the next one
    // when it ends.
    fTimer.start(UiSeam::pauseMs(UiSeam::TPause::BookSave));
}

void TBookSaver::mark(const TBookFiles::TBookWrite& book)
{
    for (const TBookFiles::TBookWrite& marked : std::as_const(fChanged)) {
        if (marked.bookId == book.bookId && marked.fileName == book.fileName)
            return;
    }
    fChanged.append(book);
}

QStringList TBookSaver::changedBooks() const
{
    QStringList ids;
    for (const TBookFiles::TBookWrite& marked : fChanged)
        ids.append(marked.bookId);
    return ids;
}

void TBookSaver::startWrite()
{
    if (fWorker || fChanged.isEmpty())
        return;
    auto run = std::make_shared<TRun>();
    // A damaged book whose file is kept is left out, as from every write.
    run->writes = fFiles.takeWrites(std::exchange(fChanged, {}));
    run->optionsFile = fFiles.optionsFileName();
    run->observer = fObserver;
    if (run->writes.isEmpty())
        return;

    // Nothing the write reads is freed before it ends.
    fFiles.keepRemoved(true);
    fRun = run;
    fWorker = QThread::create([run] {
        run->notWritten = TBookFiles::writeBooks(run->writes, run->optionsFile, run->observer.get());
    });
    fWorker->setObjectName(QStringLiteral("xvm-book-saver"));
    connect(fWorker, &QThread::finished, this, [this, run] { finishWrite(run); });
    fWorker->start(QThread::LowPriority);
}

void TBookSaver::finishWrite(const std::shared_ptr<TRun>& run)
{
    // A wait on this thread may have taken the result already.
    if (run != fRun)
        return;
    // Ended: it is deleted here, also when no event loop runs any more.
    QThread* worker = std::exchange(fWorker, nullptr);
    worker->wait();
    delete worker;
    fRun.reset();
    fFiles.keepRemoved(false);

    // Changes marked while the write ran wait for the next one.
    const bool changedMeanwhile = !fChanged.isEmpty();
    QStringList written;
    for (const TBookFiles::TBookWrite& write : std::as_const(run->writes)) {
        if (!run->notWritten.contains(write.bookId))
            written.append(write.bookId);
    }
    if (!run->notWritten.isEmpty()) {
        GlobalViewer::logLine(QStringLiteral("Address books not written (their write failed): %1")
                                  .arg(run->notWritten.join(QStringLiteral(", "))),
                              TLogLevel::Error);
        // Written with their next change, or at the end of the program.
        for (const TBookFiles::TBookWrite& write : std::as_const(run->writes)) {
            if (run->notWritten.contains(write.bookId))
                mark({write.bookId, write.fileName, {}, {}, true});
        }
    }
    Q_EMIT booksWritten(written, run->notWritten);
    if (changedMeanwhile && !fTimer.isActive())
        fTimer.start(UiSeam::pauseMs(UiSeam::TPause::BookSave));
}

void TBookSaver::waitForWorker()
{
    if (!fWorker)
        return;
    const std::shared_ptr<TRun> run = fRun;
    fWorker->wait();
    finishWrite(run);
}

bool TBookSaver::flush(QStringList* notWritten)
{
    fTimer.stop();
    // A write that ran and failed marked its books again.
    waitForWorker();
    if (notWritten)
        notWritten->clear();
    if (fChanged.isEmpty())
        return true;
    const QList<TBookFiles::TBookWrite> writes = fFiles.takeWrites(std::exchange(fChanged, {}));
    if (writes.isEmpty())
        return true;
    const QStringList failed = TBookFiles::writeBooks(writes, fFiles.optionsFileName(), fObserver.get());
    for (const TBookFiles::TBookWrite& write : writes) {
        if (failed.contains(write.bookId))
            mark({write.bookId, write.fileName, {}, {}, true});
    }
    if (notWritten)
        *notWritten = failed;
    return failed.isEmpty();
}

bool TBookSaver::saveAll(QStringList* notWritten)
{
    fTimer.stop();
    waitForWorker();
    fChanged.clear();
    const QStringList failed =
        TBookFiles::writeBooks(fFiles.takeAllWrites(), fFiles.optionsFileName(), fObserver.get());
    if (notWritten)
        *notWritten = failed;
    return failed.isEmpty();
}
