#include "win32/script_choice.h"

#include "win32/wide_text.h"
#include "window_logic/app_info.h"
#include "window_logic/classics_rows.h"

#include <algorithm>

namespace velmora::win32 {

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
    if (m_script.script() == before)
        return;
    // A copy: a list may close while another is shown again.
    const std::vector<ScriptedList *> lists = m_lists;
    for (ScriptedList *list : lists) {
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

void ScriptChoice::add(ScriptedList &list)
{
    m_lists.push_back(&list);
}

void ScriptChoice::remove(ScriptedList &list)
{
    m_lists.erase(std::remove(m_lists.begin(), m_lists.end(), &list), m_lists.end());
}

} // namespace velmora::win32
