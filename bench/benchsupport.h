#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace xvmbench {

// Runs fn once to warm up, then `runs` times; returns the median wall time
// of one run in seconds.
double medianSeconds(const std::function<void()>& fn, int runs = 5);

// Runs an outside program and returns its standard output and error merged;
// an empty result when it cannot be started or fails.
QByteArray runTool(const QString& program, const QStringList& args, int timeoutMs = 300000);

// A mixed corpus that compresses like real traffic: text, XML records and
// screen-like bitmap rows. Deterministic for a given size.
QByteArray typicalCorpus(qsizetype size);
// Bytes that do not compress.
QByteArray randomBytes(qsizetype size, quint32 seed = 1);
// Writes a file of `size` random bytes (16 MiB at a time), making its folder;
// false when it cannot be written.
bool writeRandomFile(const QString& path, qint64 size);

// `count` lines such as the connection log holds: logons, sessions, transfer
// notes and Qt's own messages, about a hundred connections' names.
QStringList typicalLogTexts(int count);

// Prints the closing line: "NAME: ratio R (ours X, reference Y, unit)".
// Higher-is-better values: R = ours / reference.
void printRatio(const QString& name, double ours, double reference, const QString& unit);

// Peak resident memory of this process in MiB.
double peakMemoryMiB();

// Prints whether the machine was quiet when the benchmark started: its load
// average over the last minute against its cores (quiet is a load under 1;
// benchmarks of other programs running beside this one make it busy).
void printMachineNote();

} // namespace xvmbench
