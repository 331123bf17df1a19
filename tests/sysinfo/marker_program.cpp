// A program for the start tests to start. It records that it ran, and with
// how many arguments, in a file named after itself with ".ran" appended. On
// POSIX systems the record also lists what the program inherited: its open
// descriptors, the signals it was started with ignored, and the ones blocked.
// The record is written under another name and then renamed, so a test that
// sees the file sees all of it.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <algorithm>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

std::filesystem::path OwnPath([[maybe_unused]] const char *argv0)
{
#ifdef _WIN32
    // argv[0] would come in the ANSI code page; the wide module name keeps
    // every character of the path.
    static wchar_t name[32768];
    GetModuleFileNameW(nullptr, name, 32768);
    return name;
#else
    return argv0;
#endif
}

// "descriptors 0 1 2", "ignored 13", "blocked": one line each, taken before
// this program opens anything of its own.
std::string Inherited()
{
    std::ostringstream lines;
#ifndef _WIN32
    lines << "descriptors";
    const long limit = std::min(sysconf(_SC_OPEN_MAX), 65536L);
    for (int fd = 0; fd < limit; ++fd) {
        if (fcntl(fd, F_GETFD) != -1)
            lines << ' ' << fd;
    }
    lines << "\nignored";
    sigset_t blocked;
    sigprocmask(SIG_SETMASK, nullptr, &blocked);
    for (int sig = 1; sig < NSIG; ++sig) {
        struct sigaction action {};
        if (sigaction(sig, nullptr, &action) == 0 && action.sa_handler == SIG_IGN)
            lines << ' ' << sig;
    }
    lines << "\nblocked";
    for (int sig = 1; sig < NSIG; ++sig) {
        if (sigismember(&blocked, sig) == 1)
            lines << ' ' << sig;
    }
    lines << '\n';
#endif
    return lines.str();
}

}  // namespace

int main(int argc, char **argv)
{
    const std::string inherited = Inherited();
    const std::filesystem::path self = OwnPath(argv[0]);
    std::filesystem::path writing = self;
    writing += ".writing";
    std::filesystem::path marker = self;
    marker += ".ran";
    std::ofstream(writing, std::ios::binary) << "arguments " << argc << '\n' << inherited;
    std::filesystem::rename(writing, marker);
}
