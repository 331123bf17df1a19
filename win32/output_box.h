#pragma once

#include "core/name_kind.h"
#include "core/text.h"
#include "win32/list_commands.h"
#include "win32/script_choice.h"
#include "window_logic/name_list.h"
#include "window_logic/name_readings.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace velmora::win32 {

class Favourites;

// A list's text as the edit control shows it: it breaks lines at CR LF only.
std::wstring WithCrLf(const Text &list);

// What the list of names in a generator window offers beyond its edit
// control: the reading of the name under the mouse in a tooltip, and of
// the name at the text cursor with Ctrl+Shift+P; a context menu of 复制,
// 复制拼音, 收藏, 收藏夹... and 诗文取名..., and the script the names are written in;
// Ctrl+D keeps the names at the cursor. A command
// works on every line the selection touches, whole, or else on the line of
// the text cursor; a right click with nothing selected first puts the
// cursor on the line clicked.
class OutputBox final : public ScriptedList {
public:
    // Hooks the edit control; the object lives as long as the control.
    // openClassics is what 诗文取名... does.
    static OutputBox *Attach(HWND edit, NameKind kind, Favourites &favourites, ScriptChoice &scripts,
        std::function<void()> openClassics);

    // Shows a click's list written in the chosen script, and keeps it as
    // made, to be written again in another. Running out of memory throws
    // std::bad_alloc and leaves the list shown before.
    void showList(NameList made);

    // The lines of the names a command works on.
    std::vector<int> linesAtCursor() const;

private:
    OutputBox(HWND edit, NameKind kind, Favourites &favourites, ScriptChoice &scripts,
        std::function<void()> openClassics);
    ~OutputBox();
    OutputBox(const OutputBox &) = delete;
    OutputBox &operator=(const OutputBox &) = delete;

    static LRESULT CALLBACK Subclass(
        HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR data);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam, bool *handled);

    // The whole list, and its lines: the names, whole, however they wrap.
    Text text() const;
    Text line(int index) const;
    int partLengthOf(int line) const;
    // The names on lines with their part lengths; names holds their text.
    std::vector<ListedName> listed(const std::vector<int> &lines, std::vector<Text> *names) const;
    std::vector<Text> namesAtCursor() const;
    int lineAt(POINT client) const;
    void contextMenu(POINT screen);
    void scriptChanged() override;
    // The list written as shown: its text, and the part lengths the
    // readings and the kept names take.
    void show(const NameList &shown);
    void command(int id);
    void keep();
    // The selection as it is, or else the name at the text cursor.
    void copy();
    void copyReadings();
    // Shows text in a tip at the text cursor's line, until the next key,
    // click or a few seconds.
    void showTipAtCursor(const Text &text);
    void hideCursorTip();
    // Shows that a command worked, above the text cursor's line, in a tip
    // of its own, for a few seconds.
    void showNote(const Text &text);
    void hideNote();

    HWND m_edit;
    NameKind m_kind;
    Favourites &m_favourites;
    ScriptChoice &m_scripts;
    std::function<void()> m_openClassics;
    // The list as the last click made it: every script is written from it.
    NameList m_made;
    std::vector<int> m_partLengths;
    HWND m_tip = nullptr;
    int m_hoverLine = -1; // the line whose reading the hover tip shows
    std::wstring m_tipText;
    HWND m_noteTip = nullptr;
    std::wstring m_noteText;
};

} // namespace velmora::win32
