#pragma once

#include "core/name_generator.h"
#include "core/random_source.h"
#include "ui/favourites/favourites_feature.h"
#include "ui/windows/window_manager.h"

namespace velmora {

// Everything the program is made of, wired together: the generator, the
// windows, and what every list of names offers beyond what it shows (the
// readings, the favourites). Needs a QApplication set up first.
class Program {
public:
    Program();

    // Shows the main menu, then fills the pools.
    void start();

    WindowManager &windows() { return m_windows; }

private:
    ClockSeededRandom m_random;
    NameGenerator m_generator;
    WindowManager m_windows;
    FavouritesFeature m_favourites;
};

// The whole program: application, windows and event loop.
int RunVelmora(int argc, char **argv);

}  // namespace velmora
