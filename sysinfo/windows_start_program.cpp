#include "sysinfo/platform.h"
#include "sysinfo/windows_text.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace velmora {

// CreateProcessW on the UTF-16 path keeps every character of the path;
// naming the program outright means no search and no command interpreter is
// involved. The program gets a normal, active window and its own process
// group; it inherits no handle, and Velmora keeps none to it.
bool StartProgram(const std::string &path)
{
    const std::wstring program = Utf8ToWide(path);
    // The command line only gives the program its own name as argument 0,
    // quoted as programs expect; the program itself is the first argument.
    std::wstring commandLine = L"\"" + program + L"\"";

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                        CREATE_NEW_PROCESS_GROUP, nullptr, nullptr, &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

}  // namespace velmora
