#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <type_traits>

class QClipboard;

// How the clipboard classes reach the system clipboard.
namespace ClipboardAccess {

// The application's clipboard; null when there is no GUI application.
QClipboard* appClipboard();

// Runs `call` on the application's thread and gives its result: directly
// when the caller is on that thread or there is no application, else as a
// blocking queued call, which runs wherever the GUI thread next processes
// events (a nested event loop too). The caller must not hold anything the
// GUI thread may wait for meanwhile.
template <typename Call>
std::invoke_result_t<Call&> onGuiThread(Call&& call)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        return call();
    std::invoke_result_t<Call&> result{};
    QMetaObject::invokeMethod(
        app, [&result, &call]() { result = call(); }, Qt::BlockingQueuedConnection);
    return result;
}

} // namespace ClipboardAccess
