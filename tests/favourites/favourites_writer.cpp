// A second program writing the favourites, for the tests:
//   favourites_writer add FOLDER PREFIX COUNT
//       adds PREFIX0 ... PREFIX<COUNT-1> (male), one save each; exit 0 when
//       every one was saved.
//   favourites_writer loop FOLDER PREFIX
//       adds PREFIX0, PREFIX1, ... and removes every third name again, one
//       save each, without end; after each change that was saved it prints
//       "added NAME" or "removed NAME" on a line of its own, and before a
//       removal "removing NAME".
//   favourites_writer loop-background FOLDER PREFIX
//       the same, saving in the background as the windows do: it keeps
//       going while saves run, and says "added" or "removed" only once a
//       save has settled with nothing left unsaved.
//   favourites_writer stop FOLDER NAME STEP
//       adds NAME and kills itself right after the save's step STEP
//       (written, synced, renamed, folder-synced), having printed "at STEP".
//   favourites_writer hold FOLDER
//       takes the favourites' lock, prints "held" and waits to be killed.
#include "core/utf8.h"
#include "favourites/favourites_store.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#else
#include <csignal>
#endif

using velmora::Favourite;
using velmora::FavouritesStore;
using velmora::NameKind;
namespace files = velmora::files;

namespace {

constexpr int kUsage = 64;

void Say(const char *what, const std::string &name)
{
    std::printf("%s %s\n", what, name.c_str());
    std::fflush(stdout);
}

void KillSelf()
{
#ifdef _WIN32
    TerminateProcess(GetCurrentProcess(), 9);
#else
    std::raise(SIGKILL);
#endif
}

bool Add(FavouritesStore &store, const std::string &name)
{
    // With a surname length, as names kept from a list have it.
    return store.add({Favourite{name, NameKind::Male, std::nullopt, 1}}).added == 1 && !store.hasUnsavedChanges();
}

// The arguments as UTF-8. On Windows they are taken as the system holds
// them, UTF-16: the C runtime's own are in the ANSI code page, which has no
// room for every folder's or name's characters.
std::vector<std::string> Arguments([[maybe_unused]] int argc, [[maybe_unused]] char **argv)
{
#ifdef _WIN32
    int count = 0;
    wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 0; wide != nullptr && i < count; ++i) {
        const std::wstring_view argument(wide[i]);
        velmora::AppendUtf8(arguments.emplace_back(),
                            std::u16string_view(reinterpret_cast<const char16_t *>(argument.data()),
                                                argument.size()));
    }
    LocalFree(wide);
    return arguments;
#else
    return std::vector<std::string>(argv, argv + argc);
#endif
}

}  // namespace

int main(int count, char **given)
{
    const std::vector<std::string> argv = Arguments(count, given);
    const int argc = static_cast<int>(argv.size());
    if (argc < 3)
        return kUsage;
    const std::string_view command = argv[1];
    FavouritesStore store(std::filesystem::u8path(argv[2]));
    // Not a window: waiting for the other writers is what it is for.
    store.setLockWait(std::chrono::seconds(60));
    store.setProblemHandler([](const std::string &message) { std::fprintf(stderr, "%s\n", message.c_str()); });

    if (command == "add" && argc == 5) {
        const int count = std::stoi(argv[4]);
        for (int i = 0; i < count; ++i) {
            if (!Add(store, argv[3] + std::to_string(i)))
                return 1;
        }
        return 0;
    }
    if (command == "loop" && argc == 4) {
        for (int i = 0;; ++i) {
            const std::string name = argv[3] + std::to_string(i);
            if (!Add(store, name))
                return 1;
            Say("added", name);
            if (i % 3 == 2) {
                const std::string earlier = argv[3] + std::to_string(i - 1);
                Say("removing", earlier);
                if (store.remove({Favourite{earlier, NameKind::Male, std::nullopt}}).size() != 1 ||
                    store.hasUnsavedChanges())
                    return 1;
                Say("removed", earlier);
            }
        }
    }
    if (command == "loop-background" && argc == 4) {
        store.saveInBackground([] {});
        std::vector<std::pair<const char *, std::string>> told;
        for (int i = 0;; ++i) {
            const std::string name = argv[3] + std::to_string(i);
            store.add({Favourite{name, NameKind::Male, std::nullopt, 1}});
            told.emplace_back("added", name);
            if (i % 3 == 2) {
                const std::string earlier = argv[3] + std::to_string(i - 1);
                // A name not yet said to be added is simply not said to be;
                // one that was may be gone from here on.
                const auto unsaid = std::find_if(told.begin(), told.end(), [&earlier](const auto &record) {
                    return std::string_view(record.first) == "added" && record.second == earlier;
                });
                if (unsaid != told.end())
                    told.erase(unsaid);
                else
                    Say("removing", earlier);
                store.remove({Favourite{earlier, NameKind::Male, std::nullopt}});
                told.emplace_back("removed", earlier);
            }
            store.settle();
            if (i % 5 == 4) {
                store.finishSaving();
                if (store.hasUnsavedChanges())
                    return 1;
                for (const auto &[what, which] : told)
                    Say(what, which);
                told.clear();
            }
        }
    }
    if (command == "stop" && argc == 5) {
        static constexpr std::string_view kSteps[] = {"written", "synced", "renamed", "folder-synced"};
        const std::string_view wanted = argv[4];
        store.setStepHook([wanted](files::SaveStep step) {
            const std::string_view name = kSteps[static_cast<int>(step)];
            if (name == wanted) {
                Say("at", std::string(name));
                KillSelf();
            }
        });
        Add(store, argv[3]);
        return 1;  // the step never came
    }
    if (command == "hold" && argc == 3) {
        files::FileLock lock;
        if (files::FileLock::Take(store.lockPath(), std::chrono::seconds(60), lock))
            return 1;
        Say("held", "");
        for (;;)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    return kUsage;
}
