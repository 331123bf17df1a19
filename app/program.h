#pragma once

#include "core/name_generator.h"
#include "core/random_source.h"
#include "favourites/favourites_store.h"
#include "ui/favourites/favourites_feature.h"
#include "ui/windows/window_manager.h"

#include <QList>

#include <filesystem>
#include <memory>
#include <string>

namespace velmora {

class ClassicsOpener;
class ListScript;
class ListScriptMenu;
class SourceTable;

// What the program is made from that differs between the shipped program
// and its tests and benchmarks.
struct ProgramParts {
    // The source of every draw; a clock-seeded one when null. Must outlive
    // the program.
    RandomSource *random = nullptr;
    // Where the favourites are kept, and the script the lists are written in.
    std::filesystem::path dataFolder = FavouritesStore::DefaultFolder();
    // What the About box's system-information button does; the platform's
    // lookup and start when empty.
    WindowManager::SysInfoStarter startSysInfo;
    // Where OpenCC's dictionaries are (UTF-8), for the Traditional scripts;
    // where the platform keeps them when empty.
    std::string dictionaries = std::string();
};

// Everything the program is made of, wired together in one place: the
// generator, the windows, and what every list of names offers beyond what it
// shows (the readings, the favourites, the script it is written in). main, the window tests and the
// benchmarks all build this. Needs a QApplication set up first; creates no
// window until start().
class Program {
public:
    explicit Program(ProgramParts parts = {});
    ~Program();

    // Shows the main menu, then fills the pools; the dictionaries of a
    // Traditional script wait for the menu's first paint.
    void start();

    WindowManager &windows() { return m_windows; }
    NameGenerator &generator() { return m_generator; }
    FavouritesFeature &favourites() { return m_favourites; }
    ListScript &script() { return *m_script; }
    ClassicsOpener &classics() { return *m_classics; }

private:
    std::unique_ptr<ClockSeededRandom> m_clockRandom;  // when none is given
    NameGenerator m_generator;
    // Here, not in this header, the script's own names: a test that
    // includes this may have a Script of its own.
    std::unique_ptr<ListScript> m_script;  // before the windows that write in it
    WindowManager m_windows;
    FavouritesFeature m_favourites;
    std::unique_ptr<ListScriptMenu> m_scriptMenu;
    std::unique_ptr<ClassicsOpener> m_classics;

    void keepRows(SourceTable *table, const QList<int> &rows);
};

// The whole program: application, windows and event loop.
int RunVelmora(int argc, char **argv);

}  // namespace velmora
