// The file manager's listings, as the person waits for them:
// - a local folder of 100,000 files listed and shown in the left pane
//   (TFtpForm::doLoadLocal: the folder read with each entry's details, the
//   owner names looked up once per id, the rows built and sorted), against
//   `ls -l` of the same folder (which also reads every entry's details and
//   names their owners) in the same run;
// - a remote listing of 20,000 entries as the Host sends it, read into the
//   task's header and shown in the right pane, against one QXmlStreamReader
//   pass over the same bytes.
// Each case is the median of 3 runs after one warm-up. Rates are entries per
// second; the closing ratio is the lower of the two cases' ratios.
#include "benchsupport.h"
#include "seamfixture.h"

#include "filetransfer/ftprecords.h"
#include "filetransfer/ui/ftpform.h"

#include "widgets/pluginpaths.h"

#include <QApplication>
#include <QFile>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeView>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

constexpr int kLocalEntries = 100000;
constexpr int kRemoteEntries = 20000;

bool makeFolder(const QString& path)
{
    for (int i = 0; i < kLocalEntries; ++i) {
        QFile f(path + QStringLiteral("/file-%1.dat").arg(i, 6, 10, QLatin1Char('0')));
        if (!f.open(QIODevice::WriteOnly))
            return false;
        if (i % 7 == 0)
            f.write("some bytes");
    }
    return true;
}

QByteArray remoteListing()
{
    TMyFtpFileHeader folder;
    folder.fn = QStringLiteral("C:\\Users\\ann\\Projects");
    folder.i_k = TMyFtpFileHeader::KindFolder;
    for (int i = 0; i < kRemoteEntries; ++i) {
        auto* item = new TMyFtpFileHeader();
        item->id = QStringLiteral("{%1}").arg(i);
        item->p_id = folder.id;
        item->fn = folder.fn + QStringLiteral("\\report-%1.pdf").arg(i, 5, 10, QLatin1Char('0'));
        item->i_k = i % 10 == 0 ? TMyFtpFileHeader::KindFolder : TMyFtpFileHeader::KindFile;
        item->s = qint64(i) * 1337;
        item->dt_w = 1700000000 + i;
        item->win_v = true;
        item->win_a = 0x20;
        folder.items.append(item);
    }
    QByteArray bytes;
    folder.serialize(bytes);
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    pluginpaths::hideInstalledIconEngines();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    xvmbench::printMachineNote();
    // No Host: the window's remote pane gives up at once at its start.
    xvmtest::SeamFixture seam;
    seam.setPause(UiSeam::TPause::FtpTaskWait, 0);

    QTemporaryDir dir;
    if (!makeFolder(dir.path())) {
        std::printf("cannot make the folder\n");
        return 1;
    }
    TFtpForm form(QStringLiteral("{bench}"), nullptr);

    // Local folder.
    const double ours = xvmbench::medianSeconds([&] { form.doLoadLocal(dir.path()); }, 3);
    const int rows = form.localSide().model->rowCount();
    const double ls = xvmbench::medianSeconds(
        [&] { xvmbench::runTool(QStringLiteral("ls"), {QStringLiteral("-l"), dir.path()}); }, 3);
    const double oursLocal = kLocalEntries / ours;
    const double lsRate = kLocalEntries / ls;
    std::printf("local folder, %d entries (%d rows): ours %.3f s (%.0f entries/s), ls -l %.3f s (%.0f entries/s), "
                "ratio %.2f\n",
                kLocalEntries, rows, ours, oursLocal, ls, lsRate, oursLocal / lsRate);

    // Remote listing.
    const QByteArray bytes = remoteListing();
    const double shown = xvmbench::medianSeconds(
        [&] {
            TMyFtpFileHeader listing;
            listing.read(bytes);
            QMutexLocker lock(&listing.itemsMutex);
            form.showRemoteListing(listing);
        },
        3);
    const int remoteRows = form.remoteSide().model->rowCount();
    const double pass = xvmbench::medianSeconds(
        [&] {
            QXmlStreamReader reader(bytes);
            while (!reader.atEnd())
                reader.readNext();
        },
        3);
    const double oursRemote = kRemoteEntries / shown;
    const double passRate = kRemoteEntries / pass;
    std::printf("remote listing, %d entries, %lld bytes (%d rows): ours %.3f s (%.0f entries/s), one reader pass "
                "%.3f s (%.0f entries/s), ratio %.2f\n",
                kRemoteEntries, qlonglong(bytes.size()), remoteRows, shown, oursRemote, pass, passRate,
                oursRemote / passRate);
    std::printf("peak memory %.0f MiB\n", xvmbench::peakMemoryMiB());

    if (oursLocal / lsRate <= oursRemote / passRate)
        xvmbench::printRatio(QStringLiteral("ftp-listing"), oursLocal, lsRate, QStringLiteral("entries/s, local"));
    else
        xvmbench::printRatio(QStringLiteral("ftp-listing"), oursRemote, passRate,
                             QStringLiteral("entries/s, remote"));
    return 0;
}
