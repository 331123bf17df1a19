#pragma once

#include "classics/classic_names.h"
#include "core/name_kind.h"
#include "core/text.h"
#include "win32/script_choice.h"
#include "window_logic/classics_name_model.h"

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

namespace velmora::win32 {

class Favourites;

// The table of 诗文取名: a report list view of names and the lines they come
// from, hooked as the generator lists are. The reading of a name in its
// tooltip (Ctrl+Shift+P: the focused row's); a context menu of 复制 (the names), 复制姓名及出处, 复制拼音, 全选,
// 收藏 (Ctrl+D), 收藏夹... and the 文字 submenu, each entry a WM_COMMAND of
// the generator lists' identifier (output_box.h) to the table. A command
// works on the selected rows, or else on the focused one.
class ClassicsTable final : public ScriptedList {
public:
    // Hooks the list view and gives it its two columns; the object lives
    // as long as the control.
    static ClassicsTable *Attach(HWND list, Favourites &favourites, ScriptChoice &scripts);

    // Shows a click's names, of kind, written in the chosen script, and
    // keeps them as made, to be written again in another.
    void showNames(std::vector<ClassicName> made, NameKind kind);

    // The list view's notifications to its window; true when answered.
    bool notify(const NMHDR &header, LRESULT *result);

private:
    ClassicsTable(HWND list, Favourites &favourites, ScriptChoice &scripts);
    ~ClassicsTable();
    ClassicsTable(const ClassicsTable &) = delete;
    ClassicsTable &operator=(const ClassicsTable &) = delete;

    static LRESULT CALLBACK Subclass(
        HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR data);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam, bool *handled);

    void scriptChanged() override;
    // The rows written as shown, in place: a selection stays.
    void show();
    void fitColumns();
    std::vector<int> commandRows() const;
    std::vector<ListedName> listed(const std::vector<int> &rows) const;
    void contextMenu(POINT screen);
    void command(int id);
    void copyNames();
    void copyWithSources();
    void copyReadings();
    void keep();
    void selectAll();
    // Shows that a command worked, above the focused row, for a few seconds.
    void showNote(const Text &text);
    void hideNote();

    HWND m_list;
    Favourites &m_favourites;
    ScriptChoice &m_scripts;
    NameKind m_kind = NameKind::Male;
    std::vector<ClassicName> m_made;
    std::vector<ClassicsRow> m_rows;
    std::wstring m_tipText;
    HWND m_noteTip = nullptr;
    std::wstring m_noteText;
};

} // namespace velmora::win32
