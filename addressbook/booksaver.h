#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

#include "bookfiles.h"

class QThread;

// Writes the books that changed. Every operation of the connection manager
// that changes a book marks it (markChanged); SaveDelay (UiSeam::TPause::
// BookSave, 500 ms) after the last mark the changed books are written on a
// worker thread, with the rules of every book write: a backup of the day
// first, the file replaced atomically, a book whose damaged file is kept
// never written, a book without a file passed over. Which items a book holds
// is taken on the user-interface thread when the write starts (a pass over
// the lists); the records are then read on the worker under their own
// locks, and none of them is freed before the write ends (the store keeps
// removed objects parked meanwhile). Marks made during a write start the
// next one once it has ended. A kill of the program therefore loses at most
// the edits of the last SaveDelay and never a whole file.
//
// A book whose write failed stays marked; it is written with its next
// change, or by flush at the end of the program.
//
// User-interface thread only, except the write observer.
class TBookSaver : public QObject
{
    Q_OBJECT

public:
    explicit TBookSaver(TBookFiles& files, QObject* parent = nullptr);
    // Waits for a write that runs.
    ~TBookSaver() override;

    // The book's file is taken now: a book whose file changes in the list
    // of books before the write is written to the file it had.
    void markChanged(const QString& bookId);
    // Books marked and not yet written.
    QStringList changedBooks() const;
    bool isWriting() const { return fWorker != nullptr; }
    // Waits for a write that runs, then writes the changed books on this
    // thread; a book that nobody changed is not written. False when a write
    // failed: `notWritten` receives those books, which stay marked.
    bool flush(QStringList* notWritten = nullptr);
    // Waits for a write that runs, then writes every active book on this
    // thread (the end of the program); nothing stays marked.
    bool saveAll(QStringList* notWritten);

    // Called on the thread that writes, with each book's id before its file
    // is written (tests and diagnostics).
    using WriteObserver = std::function<void(const QString& bookId)>;
    void setWriteObserver(WriteObserver observer);

Q_SIGNALS:
    // A write on the worker has ended: the books written and those that
    // were not.
    void booksWritten(const QStringList& written, const QStringList& notWritten);

private:
    struct TRun;
    void startWrite();
    // The worker's result, on this thread; `run` is the run it belongs to.
    void finishWrite(const std::shared_ptr<TRun>& run);
    void waitForWorker();

    void mark(const TBookFiles::TBookWrite& book);

    TBookFiles& fFiles;
    QList<TBookFiles::TBookWrite> fChanged;
    QTimer fTimer;
    QThread* fWorker = nullptr;
    std::shared_ptr<TRun> fRun;
    std::shared_ptr<WriteObserver> fObserver;
};
