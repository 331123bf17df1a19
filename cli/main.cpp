// velmora-cli: the name generators on the command line.

#include "cli/run.h"
#include "core/utf8.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <csignal>
#endif

namespace {

#ifdef _WIN32
// A console shows bytes in its own code page, not UTF-8; it is given the
// names (and the favourites store's messages, which are Chinese) as UTF-16
// instead. Files and pipes get the UTF-8 bytes. Blocks end between records,
// so none splits a character.
bool WriteToConsole(std::string_view bytes, DWORD which = STD_OUTPUT_HANDLE)
{
    const HANDLE console = GetStdHandle(which);
    DWORD mode = 0;
    if (console == INVALID_HANDLE_VALUE || !GetConsoleMode(console, &mode))
        return false;
    // The byte-order mark a CSV starts with is for Excel reading a file; on
    // the screen an old console shows it as a blank before the first heading.
    static bool first = true;
    if (first && which == STD_OUTPUT_HANDLE && bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    if (which == STD_OUTPUT_HANDLE)
        first = false;
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), size, wide.data(), length);
    DWORD written = 0;
    return WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) != 0;
}
#endif

int Main(const std::vector<std::string> &arguments)
{
    // Blocks go straight to the descriptor: the run loop buffers already.
    std::setvbuf(stdout, nullptr, _IONBF, 0);

    int writeError = 0;
    const velmora::cli::WriteFunction write = [&writeError](std::string_view bytes) {
#ifdef _WIN32
        if (WriteToConsole(bytes))
            return true;
#endif
        if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size())
            return true;
        writeError = errno != 0 ? errno : EIO;
#ifdef _WIN32
        // The C runtime has no EPIPE of its own: a pipe whose reader has gone
        // fails with EINVAL or EBADF. A pipe write fails for nothing else.
        const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stdout)));
        if (GetFileType(handle) == FILE_TYPE_PIPE)
            writeError = EPIPE;
#endif
        return false;
    };

    const std::vector<std::string_view> args(arguments.begin(), arguments.end());
    std::string error;
    // Messages in the locale's language: Chinese for a Chinese one, else English.
    const velmora::Language language = velmora::ProcessLanguage();
    int status = velmora::cli::RunCommandLine(args, write, error, language);
    // Status 1 also stands for a favourites file that did not read in full;
    // only a failed write sets writeError.
    if (status == velmora::cli::kExitWriteFailed && writeError != 0) {
        // A reader that has all it wants and closes the pipe, as `head` does,
        // is no failure: stop quietly.
        if (writeError == EPIPE)
            return velmora::cli::kExitOk;
        // Help, the version, names or kept names: all go to standard output.
        const std::string reason = velmora::files::ErrnoReason(writeError, language);
        error = language == velmora::Language::Chinese ? "velmora-cli: 无法写入标准输出：" + reason + "\n"
                                                       : "velmora-cli: cannot write to standard output: " + reason + "\n";
    }
    if (!error.empty()) {
#ifdef _WIN32
        if (WriteToConsole(error, STD_ERROR_HANDLE))
            return status;
#endif
        std::fwrite(error.data(), 1, error.size(), stderr);
    }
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
        velmora::AppendUtf8(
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
