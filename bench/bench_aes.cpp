// AES-256-CBC blobs through TMyEncryptionQt against `openssl speed -evp
// aes-256-cbc` measured in the same run, on 64 KiB and 1 MiB buffers, with
// one thread and with four. The service holds one process-wide lock for
// every cipher operation, so four threads take turns; openssl speed -multi
// runs four processes side by side.
#include "benchsupport.h"

#include "core/encryption.h"

#include <QStringList>

#include <cstdio>
#include <thread>
#include <vector>

namespace {

constexpr qsizetype kBytesPerThreadPerRun = qsizetype(128) << 20;

struct Case
{
    QString name;
    double ours = 0;      // MB/s
    double reference = 0; // MB/s
};

// Bytes per second that `openssl speed` reports, or 0 when it cannot be run.
double opensslSpeed(bool decrypt, qsizetype blockSize, int threads)
{
    QStringList args{"speed", "-elapsed", "-mr", "-seconds", "2", "-bytes", QString::number(blockSize)};
    if (decrypt)
        args << "-decrypt";
    if (threads > 1)
        args << "-multi" << QString::number(threads);
    args << "-evp" << "aes-256-cbc";
    const QByteArray out = xvmbench::runTool(QStringLiteral("openssl"), args);
    // Machine-readable result: "+F:<n>:AES-256-CBC:<bytes per second>". With
    // -multi the children's lines come prefixed with "Got: " and the sum
    // follows as a bare "+F:" line.
    double result = 0;
    for (const QByteArray& line : out.split('\n')) {
        if (!line.startsWith("+F:"))
            continue;
        const QList<QByteArray> fields = line.trimmed().split(':');
        if (fields.size() >= 4)
            result = fields.last().toDouble();
    }
    return result;
}

// Plaintext bytes per second through the service.
double ourSpeed(bool decrypt, qsizetype blockSize, int threads, uint32_t handle)
{
    const QByteArray plain = xvmbench::randomBytes(blockSize, 3);
    QByteArray blob = plain;
    if (!TMyEncryptionQt::encryptData(handle, blob))
        return 0;
    const QByteArray& input = decrypt ? blob : plain;
    const int iterations = int(kBytesPerThreadPerRun / blockSize);
    bool ok = true;
    auto work = [&] {
        for (int i = 0; i < iterations; ++i) {
            QByteArray data = input; // shared, not copied
            const bool done = decrypt ? TMyEncryptionQt::decryptData(handle, data)
                                      : TMyEncryptionQt::encryptData(handle, data);
            if (!done)
                ok = false;
        }
    };
    const double seconds = xvmbench::medianSeconds([&] {
        std::vector<std::thread> pool;
        for (int t = 1; t < threads; ++t)
            pool.emplace_back(work);
        work();
        for (auto& th : pool)
            th.join();
    });
    if (!ok || seconds <= 0)
        return 0;
    return double(iterations) * double(blockSize) * threads / seconds;
}

} // namespace

int main()
{
    const QByteArray key = xvmbench::randomBytes(32, 9);
    const uint32_t handle = TMyEncryption::addOpenSSLKey(TMyEncryption::Bytes(key.begin(), key.end()));
    std::vector<Case> cases;
    for (const int threads : {1, 4}) {
        for (const bool decrypt : {false, true}) {
            for (const qsizetype size : {qsizetype(64) << 10, qsizetype(1) << 20}) {
                Case c;
                c.name = QStringLiteral("aes %1 %2 KiB, %3 thread%4")
                             .arg(decrypt ? "decrypt" : "encrypt")
                             .arg(size >> 10)
                             .arg(threads)
                             .arg(threads > 1 ? "s" : "");
                c.ours = ourSpeed(decrypt, size, threads, handle) / 1e6;
                c.reference = opensslSpeed(decrypt, size, threads) / 1e6;
                xvmbench::printRatio(c.name, c.ours, c.reference, QStringLiteral("MB/s"));
                cases.push_back(c);
            }
        }
    }
    TMyEncryption::removeOpenSSLKey(handle);

    // The closing line: the weakest single-thread case.
    const Case* worst = nullptr;
    for (const Case& c : cases) {
        if (c.name.endsWith(QLatin1String(" 1 thread"))
            && (!worst || c.ours / std::max(c.reference, 1e-9) < worst->ours / std::max(worst->reference, 1e-9)))
            worst = &c;
    }
    std::printf("closing line: weakest single-thread case (%s)\n", qPrintable(worst->name));
    xvmbench::printRatio(QStringLiteral("aes"), worst->ours, worst->reference, QStringLiteral("MB/s"));
    return 0;
}
