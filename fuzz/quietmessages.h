#pragma once

#include <QtGlobal>

// Drops Qt's log messages for the rest of the run: readers that warn on
// malformed input would otherwise fill the fuzzer's output. Call at the top
// of LLVMFuzzerTestOneInput (or in LLVMFuzzerInitialize); only the first
// call installs the handler.
inline void quietQtMessages()
{
    static const bool installed =
        (qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}), true);
    (void)installed;
}
