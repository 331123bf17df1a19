#include "sysinfo/platform.h"

#include <cerrno>
#include <climits>
#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// glibc 2.34 brought _Fork and close_range.
#if defined(__GLIBC__)
#if __GLIBC_PREREQ(2, 34)
#define VELMORA_GLIBC_2_34 1
#endif
#endif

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

// fork runs the handlers registered with pthread_atfork and is not
// async-signal-safe itself; _Fork does neither, which is all a child that
// only goes on to exec needs.
pid_t ForkProcess()
{
#ifdef VELMORA_GLIBC_2_34
    return _Fork();
#else
    return fork();
#endif
}

// Closes the descriptors first to last; limit bounds the one-by-one closing
// where the system cannot close a range at once.
void CloseRange(unsigned first, unsigned last, unsigned limit)
{
    if (first > last)
        return;
#ifdef VELMORA_GLIBC_2_34
    if (close_range(first, last, 0) == 0)
        return;
#endif
    for (unsigned fd = first; fd <= last && fd < limit; ++fd)
        close(static_cast<int>(fd));
}

// Leaves the program standard input, output and error and nothing else that
// Velmora holds, whoever opened it without close-on-exec. keep, the report
// pipe, is closed by the exec itself.
void CloseInheritedDescriptors(int keep, unsigned limit)
{
    if (keep < 3) {
        CloseRange(3, UINT_MAX, limit);
        return;
    }
    CloseRange(3, static_cast<unsigned>(keep) - 1, limit);
    CloseRange(static_cast<unsigned>(keep) + 1, UINT_MAX, limit);
}

// An exec resets caught signals but keeps ignored ones ignored and the mask
// blocked; the program should start as if from a fresh session. Setting
// SIGKILL, SIGSTOP or the C library's own signals fails harmlessly.
void RestoreDefaultSignals()
{
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    for (int sig = 1; sig < NSIG; ++sig)
        sigaction(sig, &standard, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

// The highest descriptor number plus one, found before forking (getrlimit is
// not among the async-signal-safe calls).
unsigned DescriptorLimit()
{
    struct rlimit limit {};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > INT_MAX)
        return INT_MAX;
    return static_cast<unsigned>(limit.rlim_cur);
}

}  // namespace

// Starts the program with execv, argument 0 being the path and no other: no
// shell and no PATH search, so blanks, semicolons or quotes in the path are
// just part of its name. The program runs in a session of its own and is not
// a child of this process, so nothing has to wait for it. Returns once the
// program has been executed, or with false when it could not be.
bool StartProgram(const std::string &path)
{
    char *const argv[] = {const_cast<char *>(path.c_str()), nullptr};
    const unsigned limit = DescriptorLimit();

    // The exec closes the write end; an error number arriving on it instead
    // means the exec failed.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return false;

    // Two forks: the middle process starts a new session and exits at once,
    // so the program is adopted by init, which reaps it, and no terminal
    // signal meant for Velmora reaches it.
    const pid_t middle = ForkProcess();
    if (middle == 0) {
        close(report[0]);
        setsid();
        const pid_t program = ForkProcess();
        if (program == 0) {
            CloseInheritedDescriptors(report[1], limit);
            RestoreDefaultSignals();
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
