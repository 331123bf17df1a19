#pragma once

#include "core/name_generator.h"
#include "core/random_source.h"
#include "favourites/favourites_store.h"
#include "ui/favourites/favourites_feature.h"
#include "ui/windows/window_manager.h"

#include <filesystem>
#include <memory>

namespace velmora {

// What the program is made from that differs between the shipped program
// and its tests and benchmarks.
struct ProgramParts {
    // The source of every draw; a clock-seeded one when null. Must outlive
    // the program.
    RandomSource *random = nullptr;
    // Where the favourites are kept.
    std::filesystem::path dataFolder = FavouritesStore::DefaultFolder();
    // What the About box's system-information button does; the platform's
    // lookup and start when empty.
    WindowManager::SysInfoStarter startSysInfo;
};

// Everything the program is made of, wired together in one place: the
// generator, the windows, and what every list of names offers beyond what it
// shows (the readings, the favourites). main, the window tests and the
// benchmarks all build this. Needs a QApplication set up first; creates no
// window until start().
class Program {
public:
    explicit Program(ProgramParts parts = {});

    // Shows the main menu, then fills the pools.
    void start();

    WindowManager &windows() { return m_windows; }
    NameGenerator &generator() { return m_generator; }
    FavouritesFeature &favourites() { return m_favourites; }

private:
    std::unique_ptr<ClockSeededRandom> m_clockRandom;  // when none is given
    NameGenerator m_generator;
    WindowManager m_windows;
    FavouritesFeature m_favourites;
};

// The whole program: application, windows and event loop.
int RunVelmora(int argc, char **argv);

}  // namespace velmora
