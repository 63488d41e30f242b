// Event log with day files on: entries per second through TViewerLog::log
// (cleaning, in-memory list, line formatting, one append per entry) against
// writing the same formatted lines to one file that stays open.
#include "benchsupport.h"

#include "core/viewerlog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

namespace {

} // namespace

// Times two loops over the same 20,000 texts, one through the log object and one through a plain
// QFile, and turns the seconds into rates: 0.1 s would be 200,000 entries/s. Both write below one
// temporary folder, which is removed when main returns.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    constexpr int kEntries = 20000;
    const QStringList texts = xvmbench::typicalLogTexts(kEntries);

    // Declared after dir, so it is destroyed before the folder is removed.
    TViewerLog log;
    log.init(dir.path());
    log.applyOptions(true, true, true);
    const double ours = xvmbench::medianSeconds([&] {
        for (int i = 0; i < kEntries; ++i)
            log.log(texts[i], i % 7 == 0 ? TLogLevel::Warning : TLogLevel::Information);
    });

    const QString referencePath = dir.filePath(QStringLiteral("reference.log"));
    const double reference = xvmbench::medianSeconds([&] {
        QFile file(referencePath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
            return;
        for (int i = 0; i < kEntries; ++i) {
            // The same rule as in the loop above (entries 0, 7, 14 and so on are warnings), so
            // both sides format the same mix of levels.
            const TLogLevel level = i % 7 == 0 ? TLogLevel::Warning : TLogLevel::Information;
            TViewerLog::TEntry entry{QDateTime::currentDateTime(), level, texts[i]};
            QByteArray line = TViewerLog::formatLine(entry).toUtf8();
            line += '\n';
            file.write(line);
        }
        // Closing inside the timed part makes the reference pay for writing out what QFile still
        // buffers.
        file.close();
    });

    const QString dayFile =
        QDir(log.logFolder()).filePath(TViewerLog::dayFileName(QDate::currentDate()));
    std::printf("day file %.1f MiB, reference %.1f MiB, peak memory %.1f MiB\n",
                QFileInfo(dayFile).size() / 1048576.0, QFileInfo(referencePath).size() / 1048576.0,
                xvmbench::peakMemoryMiB());
    xvmbench::printRatio(QStringLiteral("eventlog"), kEntries / ours, kEntries / reference,
                         QStringLiteral("entries/s"));
    return 0;
}
