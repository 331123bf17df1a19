#pragma once

#include "core/name_kind.h"
#include "window_logic/window_id.h"

#include <windows.h>

namespace velmora::win32 {

class DesignedWindow;

// What a designed window asks of the program that holds it: the few calls
// it makes on its way in and out. The program's window manager answers
// them; a window never sees the manager itself.
class WindowHost {
public:
    // Opens the window, or brings the open one to the front. Null when it
    // cannot be made.
    virtual HWND show(WindowId id) = 0;

    // 诗文取名, opened from a window of names of kind (its sex chosen when
    // the window is made: female from the female names, else male), or
    // the open one brought to the front.
    virtual HWND showClassics(NameKind from) = 0;
    // 收藏夹, opened or brought to the front.
    virtual void showFavourites() = 0;

    // What "关闭" of a generator and "确定" of the About box do: the main
    // menu comes back, and the window closes.
    virtual void backToMenu(DesignedWindow &from) = 0;

    // Whether a window may close now: when it is the program's last, with
    // kept names not saved, the user is asked first.
    virtual bool mayClose(HWND closing) = 0;

    // Told by a window as it goes.
    virtual void destroyed(DesignedWindow &window) = 0;

protected:
    ~WindowHost() = default;
};

} // namespace velmora::win32
