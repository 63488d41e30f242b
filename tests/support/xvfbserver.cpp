/*
 * Runs a private Xvfb for the length of a test program. start forks the server and learns its
 * display number over a pipe whose write end the child hands to Xvfb as descriptor 3. stop ends
 * the child and collects it, and start also calls it when no number arrives. runUnderXvfb keeps
 * the order the tests need: first the server, then the environment, then the test body, since Qt
 * picks its platform and display when the application object is made.
 */
#include "xvfbserver.h"

#include <QByteArray>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace xvmtest {

namespace {

// CLOCK_MONOTONIC does not jump when the wall clock is set, so a deadline computed from it holds.
qint64 monotonicMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

} // namespace

XvfbServer::~XvfbServer()
{
    stop();
}

bool XvfbServer::isInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty();
}

bool XvfbServer::start(QString& error)
{
    // The path is looked up and encoded before the fork, so the child only has to make system
    // calls before exec.
    const QByteArray program = QFile::encodeName(QStandardPaths::findExecutable(QStringLiteral("Xvfb")));
    if (program.isEmpty()) {
        error = QStringLiteral("Xvfb is not installed");
        return false;
    }
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        error = QStringLiteral("pipe: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        error = QStringLiteral("fork: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    if (pid == 0) {
        // The child: the write end stays open across exec for -displayfd;
        // Xvfb's own output is dropped.
        ::dup2(fds[1], 3);
        const int null = ::open("/dev/null", O_RDWR);
        if (null >= 0) {
            ::dup2(null, 0);
            ::dup2(null, 1);
            ::dup2(null, 2);
        }
        // Xvfb ends with the test, also when the test is killed.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::setsid();
        const char* argv[] = {program.constData(), "-displayfd", "3", "-screen", "0", "1280x800x24",
                              "-nolisten", "tcp", "-noreset", nullptr};
        ::execv(program.constData(), const_cast<char* const*>(argv));
        ::_exit(127);
    }
    ::close(fds[1]);
    fPid = pid;

    QByteArray number;
    const qint64 deadline = monotonicMs() + 15000;
    // The number may arrive in pieces; the newline marks it complete.
    while (!number.endsWith('\n')) {
        const qint64 left = deadline - monotonicMs();
        pollfd p{fds[0], POLLIN, 0};
        if (left <= 0 || ::poll(&p, 1, int(left)) <= 0)
            break;
        char chunk[32];
        const ssize_t n = ::read(fds[0], chunk, sizeof chunk);
        // Zero bytes mean that no write end is open any more. As the parent has closed its own, a
        // child that fails to exec ends the wait at once instead of using up the 15 s.
        if (n <= 0)
            break;
        number.append(chunk, qsizetype(n));
    }
    ::close(fds[0]);
    if (!number.endsWith('\n')) {
        stop();
        error = QStringLiteral("Xvfb did not report a display within 15 s");
        return false;
    }
    // "99\n" on the pipe becomes ":99".
    fDisplay = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
    return true;
}

void XvfbServer::stop()
{
    // fPid is -1 before start and after stop, so the destructor may follow an explicit stop.
    if (fPid <= 0)
        return;
    ::kill(fPid, SIGTERM);
    int status = 0;
    // A signal can interrupt the wait; it is repeated until the child is collected, so no zombie
    // stays behind.
    while (::waitpid(fPid, &status, 0) < 0 && errno == EINTR) {
    }
    fPid = -1;
    fDisplay.clear();
}

int runUnderXvfb(int argc, char** argv, const std::function<int(int, char**)>& run)
{
    if (!XvfbServer::isInstalled()) {
        std::printf("SKIP: Xvfb is not installed; this test needs an X server of its own\n");
        return SkipExitCode;
    }
    // Being local, the server outlives the call of run and is stopped by its destructor after run
    // has returned.
    XvfbServer server;
    QString error;
    if (!server.start(error)) {
        std::fprintf(stderr, "FAIL: cannot start Xvfb: %s\n", qPrintable(error));
        return 1;
    }
    ::setenv("DISPLAY", server.display().toLocal8Bit().constData(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    // No session bus or desktop settings of the machine leak in.
    ::unsetenv("WAYLAND_DISPLAY");
    std::fflush(stdout);
    return run(argc, argv);
}

} // namespace xvmtest
