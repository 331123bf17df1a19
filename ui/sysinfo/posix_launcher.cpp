#include "ui/sysinfo/posix_launcher.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora {

namespace {

// Between fork and exec only async-signal-safe calls are allowed (other
// threads may hold locks the child would inherit), so the children below use
// nothing else and report through this.
void ReportErrno(int fd)
{
    const int error = errno;
    [[maybe_unused]] const ssize_t written = write(fd, &error, sizeof error);
}

}  // namespace

bool PosixLauncher::Start(const std::string &path)
{
    char *const argv[] = {const_cast<char *>(path.c_str()), nullptr};

    // The exec closes the write end; an error number arriving on it instead
    // means the exec failed.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return false;

    // Two forks: the middle process starts a new session and exits at once,
    // so the program is adopted by init, which reaps it, and no terminal
    // signal meant for Velmora reaches it.
    const pid_t middle = fork();
    if (middle == 0) {
        close(report[0]);
        setsid();
        const pid_t program = fork();
        if (program == 0) {
            // Velmora may block signals in the thread that asks; the program
            // should start with none blocked.
            sigset_t none;
            sigemptyset(&none);
            sigprocmask(SIG_SETMASK, &none, nullptr);
            execv(path.c_str(), argv);
            ReportErrno(report[1]);
            _exit(127);
        }
        if (program < 0)
            ReportErrno(report[1]);
        _exit(0);
    }

    close(report[1]);
    bool started = false;
    if (middle > 0) {
        while (waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
        }
        int error = 0;
        ssize_t got;
        while ((got = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
        }
        started = got == 0;
    }
    close(report[0]);
    return started;
}

}  // namespace velmora
