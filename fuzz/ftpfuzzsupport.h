#pragma once

// What the fuzz targets of the copy operations share: a task fed from
// memory, a question interface answering by rule, and the temporary folders
// they may (and may not) write.

#include "filetransfer/ftptaskui.h"
#include "filetransfer/ftptaskviewer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

// A task that takes its messages from the harness instead of a channel.
class FtpFuzzTask : public TMyFtpTaskViewer
{
public:
    FtpFuzzTask(unsigned int kind, IFtpTaskUi* ui, qint32 version) : TMyFtpTaskViewer(kind, QString(), nullptr, ui)
    {
        hostVersion = version;
        postInitMessage();
    }
    qsizetype workListSize() const { return workList->items.size(); }
};

// Answers every question the same way: 0 Replace all, 1 Skip all, 2 Retry
// (three times, then Skip), 3 Cancel.
class FtpFuzzUi : public IFtpTaskUi
{
public:
    explicit FtpFuzzUi(int mode) : fMode(mode & 3) {}
    qint32 askUser(const QString&, const QString&, ftpui::TFtpDialogKind) override
    {
        switch (fMode) {
        case 0:
            return ftpui::AnswerReplaceAll;
        case 1:
            return ftpui::AnswerSkipAll;
        case 2:
            return ++fRetries <= 3 ? ftpui::AnswerRetry : ftpui::AnswerSkip;
        default:
            return ftpui::AnswerCancel;
        }
    }
    void showInfo(const QString&, const QString&) override {}
    void cancelPendingQuestion() override {}
    QObject* uiContext() override { return nullptr; }

private:
    const int fMode;
    int fRetries = 0;
};

// <temp>/l1/l2/target and <temp>/l1/l2/src: a download writes below the
// first, an upload reads the second; nothing else may appear in <temp>.
class FtpFuzzFolder
{
public:
    FtpFuzzFolder() : fBase(fDir.path() + QStringLiteral("/l1/l2")) {}

    QString target() const { return fBase + QStringLiteral("/target"); }
    QString source() const { return fBase + QStringLiteral("/src"); }

    void reset()
    {
        QDir(fDir.path()).removeRecursively();
        QDir().mkpath(target());
    }
    void makeSource()
    {
        write(source() + QStringLiteral("/a"), QByteArray(3000, 'a'));
        write(source() + QStringLiteral("/e"), QByteArray());
        write(source() + QStringLiteral("/d/b"), QByteArray("0123456789"));
    }
    bool sourceUnchanged() const
    {
        return read(source() + QStringLiteral("/a")) == QByteArray(3000, 'a') &&
               read(source() + QStringLiteral("/e")).isEmpty() &&
               read(source() + QStringLiteral("/d/b")) == QByteArray("0123456789");
    }
    // Every entry in the temporary folder lies in the target or the source.
    bool onlyTargetWritten() const
    {
        QDirIterator it(fDir.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path == fDir.path() + QStringLiteral("/l1") || path == fBase || path == target() ||
                path.startsWith(target() + QLatin1Char('/')) || path == source() ||
                path.startsWith(source() + QLatin1Char('/')))
                continue;
            return false;
        }
        return true;
    }

private:
    static void write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(bytes);
    }
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir fDir;
    const QString fBase;
};

inline void addFuzzItem(TMyFtpFileHeader& parent, const QString& id, const QString& fn, quint32 kind, qint64 size)
{
    auto* item = new TMyFtpFileHeader();
    item->id = id;
    item->fn = fn;
    item->i_k = kind;
    item->s = size;
    parent.addItem(item, false);
}

// Hands the records to the task as received messages until it ends.
inline void feedFuzzRecords(TMyFtpTaskViewer& task, const uint8_t* data, size_t size, const unsigned int (&codes)[8])
{
    size_t at = 0;
    while (at + 3 <= size && !task.closeRequested) {
        const unsigned int code = codes[data[at] % 8];
        const size_t length = size_t(data[at + 1]) | size_t(data[at + 2]) << 8;
        at += 3;
        const size_t take = length < size - at ? length : size - at;
        const QByteArray payload(reinterpret_cast<const char*>(data + at), qsizetype(take));
        at += take;
        if (!task.processor(code, payload))
            break;
    }
}
