// Saves an options file over and over until it is killed. Used by the
// options-file test to kill a writer at random moments.
// Usage: optfile_saver FILE PAYLOAD_BYTES
#include "testoptions.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const int payloadBytes = QByteArray(argv[2]).toInt();
    TTestOptions options(QString::fromLocal8Bit(argv[1]));
    options.load();
    qint64 generation = qMax<qint64>(options.fGeneration, 0);
    bool announced = false;
    for (;;) {
        ++generation;
        options.fGeneration = generation;
        options.fPayload = TTestOptions::payloadFor(generation, payloadBytes);
        if (!options.save(true))
            return 1;
        if (!announced) {
            std::puts("saving");
            std::fflush(stdout);
            announced = true;
        }
    }
}
