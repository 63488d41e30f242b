#pragma once

#include <QByteArray>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QList>
#include <QMimeData>
#include <QProcess>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>
#include <vector>

namespace xvmtest {

// xclip as a second X program beside the test, on the clipboard selection
// or on the selection buffer (PRIMARY). Reading spins the test's event loop,
// as the test's own clipboard must answer xclip while it waits.
class XClip
{
public:
    explicit XClip(QClipboard::Mode mode = QClipboard::Clipboard)
        : fMode(mode)
        , fSelection(mode == QClipboard::Selection ? QStringLiteral("primary") : QStringLiteral("clipboard"))
    {
    }
    ~XClip() { stopOwners(); }

    // Takes the clipboard over with `bytes` offered as `target` (an X
    // target: UTF8_STRING, text/html, image/png, text/uri-list...), and
    // waits until this process's clipboard reads them and has handled the
    // owner's change notice: that notice brings Qt's X time past the
    // owner's, without which Qt could not take the clipboard back. xclip
    // keeps running until another program takes the clipboard or
    // stopOwners.
    bool offer(const QByteArray& target, const QByteArray& bytes)
    {
        auto process = std::make_unique<QProcess>();
        process->setProgram(QStringLiteral("xclip"));
        process->setArguments({QStringLiteral("-quiet"), QStringLiteral("-i"), QStringLiteral("-selection"),
                               fSelection, QStringLiteral("-t"), QString::fromLatin1(target)});
        process->start();
        if (!process->waitForStarted(10000))
            return false;
        process->write(bytes);
        process->closeWriteChannel();
        fOwners.push_back(std::move(process));
        const QString mime = target == "UTF8_STRING" ? QStringLiteral("text/plain") : QString::fromLatin1(target);
        // Each read is a round trip on Qt's own X connection, behind the
        // change notice; the event loop then handles the notice.
        const bool read = QTest::qWaitFor(
            [&]() {
                const QMimeData* data = QGuiApplication::clipboard()->mimeData(fMode);
                return data && data->data(mime) == bytes;
            },
            20000);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return read;
    }

    // What the clipboard's owner gives for `target`; false when xclip
    // fails (no owner, no such target) or does not end within 20 s.
    bool read(const QByteArray& target, QByteArray& out)
    {
        QProcess process;
        process.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), fSelection,
                                                QStringLiteral("-t"),
                                                QString::fromLatin1(target)});
        if (!process.waitForStarted(10000))
            return false;
        // The event loop runs meanwhile: the owner may be this process.
        if (!QTest::qWaitFor([&]() { return process.state() == QProcess::NotRunning; }, 20000)) {
            process.kill();
            process.waitForFinished(5000);
            return false;
        }
        out = process.readAllStandardOutput();
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    QStringList targets()
    {
        QByteArray out;
        if (!read("TARGETS", out))
            return {};
        return QString::fromLatin1(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Stops the xclip processes that own the clipboard, and waits until
    // this process has seen the owner go (so no late change notice of this
    // test reaches the next one).
    void stopOwners()
    {
        QSignalSpy changed(QGuiApplication::clipboard(), fMode == QClipboard::Selection
                                                              ? &QClipboard::selectionChanged
                                                              : &QClipboard::dataChanged);
        bool owned = false;
        for (auto& process : fOwners) {
            if (process->state() != QProcess::NotRunning) {
                owned = true;
                process->kill();
                process->waitForFinished(5000);
            }
        }
        fOwners.clear();
        if (owned && changed.isEmpty())
            changed.wait(5000);
    }

private:
    const QClipboard::Mode fMode;
    const QString fSelection;
    std::vector<std::unique_ptr<QProcess>> fOwners;
};

// The local paths of a URI list as another program reads it.
inline QStringList uriListPaths(const QByteArray& list)
{
    QStringList paths;
    for (const QByteArray& line : list.split('\n'))
        if (!line.trimmed().isEmpty())
            paths.append(QUrl::fromEncoded(line.trimmed()).toLocalFile());
    return paths;
}

// A paste by `cp -r` of the links another program read, into a folder of
// its own, as a person pastes in a terminal.
class CpPaste
{
public:
    // Whether cp copied every link and ended well within a minute.
    bool run(const QStringList& links)
    {
        QProcess cp;
        cp.start(QStringLiteral("cp"), QStringList{QStringLiteral("-r")} + links + QStringList{fTarget.path()});
        return cp.waitForFinished(60000) && cp.exitStatus() == QProcess::NormalExit && cp.exitCode() == 0;
    }
    // The bytes of a pasted file by its path below the folder, "<missing>"
    // when it is not there.
    QByteArray file(const QString& name) const
    {
        QFile f(fTarget.path() + QLatin1Char('/') + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

private:
    QTemporaryDir fTarget;
};

} // namespace xvmtest
