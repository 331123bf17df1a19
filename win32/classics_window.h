#pragma once

#include "core/name_kind.h"
#include "core/random_source.h"
#include "win32/designed_window.h"
#include "window_logic/classics_name_model.h"

namespace velmora {
class NameGenerator;
}

namespace velmora::win32 {

class ClassicsTable;
class Favourites;
class ScriptChoice;

// 诗文取名: names whose given part is drawn from a line of the classics,
// each beside its line. Laid out from its design as the designed windows
// are, a view over ClassicsNameModel; the table is a ClassicsTable. It is
// none of the five designed windows, and has no WindowId.
class ClassicsWindow final : public DesignedWindow {
public:
    // The generator must outlive the window. Opened from a window of female
    // names it starts with 女 chosen.
    ClassicsWindow(WindowHost &windows, Favourites &favourites, ScriptChoice &scripts, NameGenerator &generator,
        NameKind from);

private:
    void created() override;
    void command(std::string_view control, int notification) override;
    bool notify(const NMHDR &header, LRESULT *result) override;

    void showChoices();
    void generate();

    Favourites &m_favourites;
    ScriptChoice &m_scripts;
    ClockSeededRandom m_random; // before the model, which draws from it
    ClassicsNameModel m_model;
    ClassicsTable *m_table = nullptr; // owned by the table's control
};

} // namespace velmora::win32
