#pragma once

#include "core/name_kind.h"
#include "favourites/file_system.h"
#include "traditional/name_converter.h"
#include "window_logic/classics_name_model.h"
#include "window_logic/list_script.h"
#include "window_logic/name_list.h"

#include <windows.h>

#include <string>
#include <vector>

namespace velmora::win32 {

// A list of names shown in the program's script, shown again when the
// choice changes.
class ScriptedList {
public:
    virtual void scriptChanged() = 0;

protected:
    ~ScriptedList() = default;
};

// The one script every generator window writes its names in, chosen in any
// list's context menu. The choice is the window logic's (ListScript); what
// is Win32's is telling the user a problem and showing the new script in
// every open list at once.
class ScriptChoice {
public:
    // The choice is kept in folder, beside the kept names. Nothing is read
    // from the dictionaries until a list is shown in Traditional characters.
    explicit ScriptChoice(files::Path folder, std::string dictionaries = NameConverter::DefaultFolder());
    ScriptChoice(const ScriptChoice &) = delete;
    ScriptChoice &operator=(const ScriptChoice &) = delete;

    Script script() const { return m_script.script(); }

    // A list as made, written in the choice. A choice remembered from a run
    // that could read the dictionaries, where this one cannot, is told once,
    // in a message box over owner, and the list stays Simplified.
    NameList shown(const NameList &made, NameKind kind, HWND owner);
    // Names from the classics as made, each row written in the choice, the
    // same way.
    std::vector<ClassicsRow> shownRows(const std::vector<ClassicName> &made, HWND owner);

    // The user's choice. When it cannot be taken the user is told why, in a
    // message box over owner, and nothing changes; otherwise every list
    // shows its names in the new script.
    void choose(Script script, HWND owner);

    // The 文字 submenu at the end of a list's context menu, the choice
    // checked; the menu owns it from then on.
    void appendMenu(HMENU menu) const;
    // Carries out a command of that submenu, the user told over owner when
    // it cannot be taken; false when id is none of its entries.
    bool command(int id, HWND owner);

    void add(ScriptedList &list);
    void remove(ScriptedList &list);

private:
    void tell(HWND owner, const Text &problem);

    ListScript m_script;
    std::vector<ScriptedList *> m_lists;
};

} // namespace velmora::win32
