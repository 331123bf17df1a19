#include "core/name_generator.h"
#include "core/random_source.h"
#include "win32/window_manager.h"
#include "window_logic/keeping_session.h"

#include <windows.h>

#include <commctrl.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    using namespace velmora;
    // The manifest asks for Common Controls 6: themed buttons and edit boxes.
    INITCOMMONCONTROLSEX controls { sizeof controls, ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES };
    InitCommonControlsEx(&controls);

    ClockSeededRandom random;
    NameGenerator generator(random);
    win32::WindowManager windows(instance, generator);
    if (!windows.registerClasses())
        return 1;
    bool shown = false;
    StartProgram([&] { shown = windows.show(WindowId::MainMenu) != nullptr; }, [&] { generator.InitPools(); });
    if (!shown)
        return 1;

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Tab, Enter, Esc and the access keys work in every window as in a
        // dialog box.
        HWND window = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
        if (windows.handleKey(message))
            continue;
        if (windows.isOpen(window) && IsDialogMessageW(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
