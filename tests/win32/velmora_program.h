#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

// velmora.exe, started for one test and driven from outside, as a user or
// an accessibility tool would: its windows found by title among the
// process's, its controls by their identifiers, and every action a window
// message. Each wait is bounded, so a program that hangs fails the test
// instead of stalling it; no result depends on how long anything takes.
namespace velmora::testing {

class VelmoraProgram {
public:
    // Starts velmora.exe from the folder of the test program, or the one the
    // environment variable VELMORA_EXE names, and waits for its main menu.
    // Wine now and then fails to create a process; that is tried again a few
    // times.
    VelmoraProgram();
    // Ends the program if it still runs.
    ~VelmoraProgram();
    VelmoraProgram(const VelmoraProgram &) = delete;
    VelmoraProgram &operator=(const VelmoraProgram &) = delete;

    bool started() const { return m_process.hProcess != nullptr; }

    // The program's visible top-level windows.
    std::vector<HWND> windows() const;
    // Its visible window of that title, or null.
    HWND window(std::wstring_view title) const;
    // Waits, bounded, until it has a window of that title; null if not.
    HWND waitForWindow(std::wstring_view title) const;

    bool running() const;
    // Waits, bounded, for the program to end; its exit code, or -1 if it
    // did not.
    long waitForExit() const;

private:
    PROCESS_INFORMATION m_process {};
};

// The velmora.exe the tests start: the one beside the test program, or the
// one the environment variable VELMORA_EXE names (an installed one, say).
std::wstring ProgramPath();

// The main menu's title, as the design gives it.
inline constexpr std::wstring_view kMenuTitle = L"姓名地名生成器";

// A window of the program and the main-menu button that opens it; none for
// the menu itself.
struct Opened {
    std::string_view menuButton;
    std::wstring_view title;
};

inline constexpr Opened kMale { "Command1", L"男姓名生成" };
inline constexpr Opened kFemale { "Command2", L"女姓名生成" };
inline constexpr Opened kPlace { "Command3", L"中国地名生成" };
inline constexpr Opened kAbout { "Command4", L"关于 Velmora" };

// The control of a design name in a window.
HWND Control(HWND window, std::string_view name);
void Click(HWND window, std::string_view name);
void Type(HWND window, std::string_view name, std::wstring_view text);
std::wstring TextOf(HWND hwnd);
bool Checked(HWND window, std::string_view name);
bool Enabled(HWND window, std::string_view name);
// A control's rectangle in its window's client area.
RECT Placement(HWND window, std::string_view name);
// The work area of the window's monitor: the screen less the taskbar.
RECT WorkArea(HWND window);
// Where the window's client area begins on the screen.
POINT ClientOrigin(HWND window);
// Whether inner lies wholly in outer.
bool Inside(const RECT &inner, const RECT &outer);
// The lines of the list of names.
std::vector<std::wstring> ListedNames(HWND window);
// Where an edit control of the window shows the character at that index:
// its top left corner in the control's client area.
POINT CharacterPosition(HWND window, std::string_view name, int index);

} // namespace velmora::testing
