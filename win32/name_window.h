#pragma once

#include "core/name_kind.h"
#include "win32/designed_window.h"
#include "window_logic/name_window_model.h"

#include <memory>

namespace velmora {
class NameGenerator;
}

namespace velmora::win32 {

class Favourites;
class OutputBox;
class ScriptChoice;

// A generator window: the male, female and place-name windows alike. It
// shows its model's choices and list and tells the model what the user did;
// the model decides what is selected, what is in play and what a click of
// "生成" gives.
class NameWindow final : public DesignedWindow {
public:
    // The names kept from the list go to favourites; the list is written in
    // the script scripts holds.
    NameWindow(WindowHost &windows, Favourites &favourites, ScriptChoice &scripts, WindowId id,
        std::unique_ptr<NameWindowModel> model);

private:
    void created() override;
    void command(std::string_view control, int notification) override;

    void showChoices();
    void typed(std::string_view textBox);
    void generate();
    HWND outputList() const;

    Favourites &m_favourites;
    ScriptChoice &m_scripts;
    std::unique_ptr<NameWindowModel> m_model;
    OutputBox *m_outputBox = nullptr; // owned by the list's control
};

// The generator must outlive the window.
std::unique_ptr<DesignedWindow> MakePersonNameWindow(WindowHost &windows, Favourites &favourites,
    ScriptChoice &scripts, NameGenerator &generator, NameKind kind);
std::unique_ptr<DesignedWindow> MakePlaceNameWindow(
    WindowHost &windows, Favourites &favourites, ScriptChoice &scripts, NameGenerator &generator);

} // namespace velmora::win32
