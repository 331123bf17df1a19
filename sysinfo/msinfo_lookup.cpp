#include "sysinfo/msinfo_lookup.h"

#include "sysinfo/get_key_value.h"

namespace velmora {

namespace {

constexpr char kSysInfoKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr char kSysInfoLocationKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";

bool IsSlash(char c)
{
    return c == '\\' || c == '/';
}

// Installers often store a path with blanks in double quotes, as on a command
// line; the quotes are not part of the file's name. Only a pair around the
// whole value is dropped: a quote inside (a quoted program followed by
// arguments) leaves a value that names no file.
std::string WithoutQuotes(const std::string &value)
{
    if (value.size() >= 2 && value.front() == '"' && value.find('"', 1) == value.size() - 1)
        return value.substr(1, value.size() - 2);
    return value;
}

std::string AbsoluteOrEmpty(const std::string &path)
{
    return IsAbsoluteWindowsPath(path) ? path : std::string();
}

}  // namespace

bool IsAbsoluteWindowsPath(const std::string &path)
{
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (path.size() >= 3 && letter(path[0]) && path[1] == ':' && IsSlash(path[2]))
        return true;
    return path.size() >= 3 && IsSlash(path[0]) && IsSlash(path[1]) && !IsSlash(path[2]);
}

std::string FindMsInfo(Registry &registry, const FileProbe &files)
{
    std::string value;
    if (GetKeyValue(registry, kHkeyLocalMachine, kSysInfoKey, "PATH", value))
        return AbsoluteOrEmpty(WithoutQuotes(value));

    if (!GetKeyValue(registry, kHkeyLocalMachine, kSysInfoLocationKey, "MSINFO", value))
        return {};
    const std::string program = AbsoluteOrEmpty(WithoutQuotes(value) + "\\MSINFO32.EXE");
    return !program.empty() && files.IsPlainFile(program) ? program : std::string();
}

}  // namespace velmora
