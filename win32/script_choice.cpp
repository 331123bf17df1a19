/*
 * ScriptChoice puts the script held by ListScript on screen: it passes the user's choice on, shows
 * any problem in a message box, builds the script submenu and maps its command ids back to
 * scripts. It keeps pointers to the lists added to it and calls each one's scriptChanged when the
 * script really changes, so a list must add itself and remove itself before it goes.
 */
#include "win32/script_choice.h"

#include "win32/list_commands.h"
#include "win32/wide_text.h"
#include "window_logic/app_info.h"
#include "window_logic/classics_rows.h"

#include <algorithm>

namespace velmora::win32 {

namespace {

constexpr int kScriptCommandIds[] = { kScriptSimplifiedCommandId, kScriptTraditionalCommandId,
    kScriptTaiwanCommandId, kScriptHongKongCommandId };
// Command ids pair with kScriptEntries by index, so appendMenu and command read both arrays with
// one index; the assert keeps their lengths equal.
static_assert(std::size(kScriptCommandIds) == std::size(kScriptEntries));

} // namespace

ScriptChoice::ScriptChoice(files::Path folder, std::string dictionaries)
    : m_script(std::move(folder), std::move(dictionaries))
{
}

void ScriptChoice::choose(Script script, HWND owner)
{
    const Script before = m_script.script();
    if (const std::optional<Text> problem = m_script.choose(script)) {
        tell(owner, *problem);
        return;
    }
    // Picking the script already shown changes nothing, so no list is written again.
    if (m_script.script() == before)
        return;
    // A copy: a list may close while another is shown again.
    const std::vector<ScriptedList *> lists = m_lists;
    for (ScriptedList *list : lists) {
        // The copy may still hold a list that an earlier scriptChanged removed; the lookup in
        // m_lists skips it.
        if (std::find(m_lists.begin(), m_lists.end(), list) != m_lists.end())
            list->scriptChanged();
    }
}

NameList ScriptChoice::shown(const NameList &made, NameKind kind, HWND owner)
{
    if (const std::optional<Text> problem = m_script.rememberedProblem())
        tell(owner, *problem);
    return m_script.shown(made, kind);
}

std::vector<ClassicsRow> ScriptChoice::shownRows(const std::vector<ClassicName> &made, HWND owner)
{
    if (const std::optional<Text> problem = m_script.rememberedProblem())
        tell(owner, *problem);
    return ShownRows(made, m_script);
}

void ScriptChoice::tell(HWND owner, const Text &problem)
{
    MessageBoxW(owner, Wide(problem).c_str(), Wide(kAppTitle).c_str(), MB_OK | MB_ICONWARNING);
}

void ScriptChoice::appendMenu(HMENU menu) const
{
    HMENU scripts = CreatePopupMenu();
    // Stays 0 when no entry matches the current script, and then the first entry is checked.
    UINT chosen = 0;
    for (std::size_t i = 0; i < std::size(kScriptEntries); ++i) {
        AppendMenuW(scripts, MF_STRING, static_cast<UINT_PTR>(kScriptCommandIds[i]),
            Wide(kScriptEntries[i].entry.text).c_str());
        if (kScriptEntries[i].script == script())
            chosen = static_cast<UINT>(i);
    }
    // By position, once every entry is there: the range must exist whole.
    CheckMenuRadioItem(scripts, 0, static_cast<UINT>(std::size(kScriptEntries) - 1), chosen, MF_BYPOSITION);
    AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(scripts), Wide(kScriptMenu.text).c_str());
}

bool ScriptChoice::command(int id, HWND owner)
{
    for (std::size_t i = 0; i < std::size(kScriptEntries); ++i) {
        if (id == kScriptCommandIds[i]) {
            choose(kScriptEntries[i].script, owner);
            return true;
        }
    }
    return false;
}

void ScriptChoice::add(ScriptedList &list)
{
    m_lists.push_back(&list);
}

void ScriptChoice::remove(ScriptedList &list)
{
    // Removes every copy of the pointer; a list that was never added leaves m_lists as it was.
    m_lists.erase(std::remove(m_lists.begin(), m_lists.end(), &list), m_lists.end());
}

} // namespace velmora::win32
