#pragma once

#include <QString>

#include <functional>
#include <sys/types.h>

namespace xvmtest {

// An X server of the test's own: Xvfb on a free display, for tests that
// need a real X clipboard and other X programs (xclip) beside Qt's xcb
// platform. Start it before the application object, so that Qt connects to
// it; it is stopped when the object goes.
class XvfbServer
{
public:
    XvfbServer() = default;
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // Starts Xvfb and waits (at most 15 s) for it to report its display.
    // False with the reason in `error` when it cannot be started.
    bool start(QString& error);
    // ":N" once started.
    QString display() const { return fDisplay; }
    void stop();

    // Whether the Xvfb program is installed.
    static bool isInstalled();

private:
    pid_t fPid = -1;
    QString fDisplay;
};

// The body of a test program that needs an X server: starts one, points
// DISPLAY at it and Qt at its xcb platform, and runs `run` (which makes the
// application object and runs the tests). When Xvfb is not installed the
// program prints why and returns SkipExitCode, which CTest reports as a
// skipped test (SKIP_RETURN_CODE); any other failure to start it fails.
constexpr int SkipExitCode = 77;
int runUnderXvfb(int argc, char** argv, const std::function<int(int, char**)>& run);

} // namespace xvmtest

// A test's main under an X server of its own (see runUnderXvfb).
#define XVM_TEST_MAIN_UNDER_XVFB(TestObject)                                                                 \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        return xvmtest::runUnderXvfb(argc, argv, [](int c, char** v) {                                       \
            QGuiApplication app(c, v);                                                                       \
            TestObject test;                                                                                 \
            QTEST_SET_MAIN_SOURCE_PATH                                                                       \
            return QTest::qExec(&test, c, v);                                                                \
        });                                                                                                  \
    }
