// A program for the launcher tests to start. It records that it ran, and with
// how many arguments, in a file named after itself with ".ran" appended. The
// record is written under another name and then renamed, so a test that sees
// the file sees all of it.
#include <filesystem>
#include <fstream>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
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

}  // namespace

int main(int argc, char **argv)
{
    const std::filesystem::path self = OwnPath(argv[0]);
    std::filesystem::path writing = self;
    writing += ".writing";
    std::filesystem::path marker = self;
    marker += ".ran";
    std::ofstream(writing, std::ios::binary) << argc << '\n';
    std::filesystem::rename(writing, marker);
}
