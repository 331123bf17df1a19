// velmora-cli: the name generators on the command line.

#include "cli/run.h"
#include "cli/utf8.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <csignal>
#endif

namespace {

int Main(const std::vector<std::string> &arguments)
{
    // Blocks go straight to the descriptor: the run loop buffers already.
    std::setvbuf(stdout, nullptr, _IONBF, 0);

    int writeError = 0;
    const velmora::cli::WriteFunction write = [&writeError](std::string_view bytes) {
        if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size())
            return true;
        writeError = errno != 0 ? errno : EIO;
        return false;
    };

    const std::vector<std::string_view> args(arguments.begin(), arguments.end());
    std::string error;
    int status = velmora::cli::RunCommandLine(args, write, error);
    if (status == velmora::cli::kExitWriteFailed) {
        // A reader that has all it wants and closes the pipe, as `head` does,
        // is no failure: stop quietly.
        if (writeError == EPIPE)
            return velmora::cli::kExitOk;
#ifdef _WIN32
        if (writeError == EINVAL)
            return velmora::cli::kExitOk;  // the C runtime's word for a closed pipe
#endif
        error = std::string("velmora-cli: cannot write the names: ") +
                std::strerror(writeError) + "\n";
    }
    if (!error.empty())
        std::fwrite(error.data(), 1, error.size(), stderr);
    return status;
}

}  // namespace

#ifdef _WIN32
// The arguments as Windows holds them, UTF-16, whatever the code page.
int wmain(int argc, wchar_t **argv)
{
    _setmode(_fileno(stdout), _O_BINARY);
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        std::string utf8;
        const std::wstring_view wide(argv[i]);
        velmora::cli::AppendUtf8(
            utf8, std::u16string_view(reinterpret_cast<const char16_t *>(wide.data()), wide.size()));
        arguments.push_back(std::move(utf8));
    }
    return Main(arguments);
}
#else
int main(int argc, char **argv)
{
    // A closed pipe shows as EPIPE from the write, handled above, rather than
    // as a signal that ends the process.
    std::signal(SIGPIPE, SIG_IGN);
    return Main(std::vector<std::string>(argv + 1, argv + argc));
}
#endif
