#pragma once

// What the test peers' command-line programs share: their output lines,
// their command line and the report loop of the long-running ones.

#include <QCommandLineOption>
#include <QList>
#include <QString>

#include <functional>

class QCommandLineParser;
class QCoreApplication;

namespace xvmpeer {

// One line on standard output, flushed at once so that a watching script or
// person sees it while the program runs.
void printLine(const QString& line);

// The --port option with its default 0 (any free port).
QCommandLineOption portOption(const QString& description);

// Describes the program, adds --help and `options`, and reads the command
// line; --help and unknown options end the program there.
void parseCommandLine(QCommandLineParser& parser, const QCoreApplication& app, const QString& description,
                      const QList<QCommandLineOption>& options);

// Calls `report` five times a second until the program is ended from outside.
[[noreturn]] void reportForever(const std::function<void()>& report);

} // namespace xvmpeer
