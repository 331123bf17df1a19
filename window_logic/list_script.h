#pragma once

#include "core/name_kind.h"
#include "core/text.h"
#include "favourites/file_system.h"
#include "traditional/name_converter.h"
#include "traditional/script.h"
#include "window_logic/name_list.h"
#include "window_logic/name_readings.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The script the generator windows write their names in: one choice for
// every window, made in a list's context menu and remembered between runs.
// The windows keep each list as it was made and show it written in the
// choice, so that a new choice rewrites the list at once and the same draws
// stay the same names.
namespace velmora {

// The context menu's submenu, and its entries, one of which is checked.
inline constexpr MenuEntry kScriptMenu{"scriptMenu", u"文字(&W)", u"名字用简体字或繁体字书写"};
struct ScriptEntry {
    Script script;
    MenuEntry entry;
};
inline constexpr ScriptEntry kScriptEntries[] = {
    {Script::Simplified, {"scriptSimplified", u"简体(&S)", u"用简体字书写名字"}},
    {Script::Traditional, {"scriptTraditional", u"繁体(&T)", u"用繁体字书写名字（OpenCC 标准）"}},
    {Script::Taiwan, {"scriptTaiwan", u"台湾繁体(&W)", u"用台湾通行的繁体字书写名字"}},
    {Script::HongKong, {"scriptHongKong", u"香港繁体(&H)", u"用香港通行的繁体字书写名字"}},
};

// A list written in script: each line converted as the name it is (kind:
// the list's), its part length counting the new line. Simplified gives the
// list as made.
NameList WrittenList(const NameList &made, NameKind kind, Script script, NameConverter &converter);

class ListScript {
public:
    // folder: where the choice is kept, beside the kept names; dictionaries:
    // where OpenCC's are.
    explicit ListScript(files::Path folder, std::string dictionaries = NameConverter::DefaultFolder());

    Script script() const { return m_script; }

    // Takes a new choice and keeps it for the next run. A Traditional script
    // whose dictionaries cannot be read is not taken: the words to tell the
    // user, and the choice stays as it was.
    std::optional<Text> choose(Script script);

    // The list as the windows show it now.
    NameList shown(const NameList &made, NameKind kind);

    // Opens the dictionaries now if the choice needs them, so that a
    // program started in Traditional can read them once its first window is
    // up, not on the first click. Dictionaries that cannot be read change
    // nothing here: the lists stay Simplified, as shown() has them.
    void prepare();

    // A choice remembered from an earlier run whose dictionaries this run
    // cannot read: the words to tell the user, the first time a list is
    // shown, so that a checked 繁体 over Simplified names is not left
    // unexplained. Nothing after that, once the user has chosen, or when
    // the choice is served.
    std::optional<Text> rememberedProblem();

    // The converter the choice writes with, opened when first needed; null
    // for Simplified, or when the dictionaries cannot be read (then the
    // lists stay Simplified, as shown() has them).
    NameConverter *writer();

private:
    NameConverter *converter(Text *problem);

    files::Path m_folder;
    std::string m_dictionaries;
    Script m_script = Script::Simplified;
    std::unique_ptr<NameConverter> m_converter;
    bool m_rememberedAsked = false;
};

}  // namespace velmora
