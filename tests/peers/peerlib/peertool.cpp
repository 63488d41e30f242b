/*
 * Small helpers for console programs: they print flushed lines, set up and parse the command line,
 * and repeat a report on the calling thread.
 */
#include "peertool.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <thread>

namespace xvmpeer {

void printLine(const QString& line)
{
    std::fprintf(stdout, "%s\n", qPrintable(line));
    std::fflush(stdout);
}

QCommandLineOption portOption(const QString& description)
{
    return QCommandLineOption(QStringLiteral("port"), description, QStringLiteral("N"), QStringLiteral("0"));
}

void parseCommandLine(QCommandLineParser& parser, const QCoreApplication& app, const QString& description,
                      const QList<QCommandLineOption>& options)
{
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    parser.addOptions(options);
    // process() exits the program itself on an error or --help, so callers need no result to
    // check.
    parser.process(app);
}

void reportForever(const std::function<void()>& report)
{
    for (;;) {
        // Sleeping first puts the first report 200 ms after the call.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        report();
    }
}

} // namespace xvmpeer
