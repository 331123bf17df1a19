#pragma once

#include "core/text.h"

#include <windows.h>

namespace velmora {
class KeepingSession;
}

namespace velmora::win32 {

// What the 收藏夹 window asks of the program's keeping of names, which
// made it: the session it shows, leave to close, a message told now, and
// word that it has gone.
class FavouritesHost {
public:
    virtual KeepingSession &session() = 0;

    // Whether a program window may close: the last asks, while changes are
    // not saved, until they are saved, exported or given up.
    virtual bool mayCloseWindow(HWND closing) = 0;

    // Tells the user in a message box over owner.
    virtual void tellNow(HWND owner, const Text &message) = 0;

    // Told by the window as it goes.
    virtual void windowDestroyed() = 0;

protected:
    ~FavouritesHost() = default;
};

} // namespace velmora::win32
