/*
 * Adds behaviour to a Win32 list view that shows classics names. Attach subclasses the list, and
 * the subclass procedure routes messages to handle and deletes the object at WM_NCDESTROY.
 * showNames keeps the names as made in m_made and their script-written rows in m_rows.
 * scriptChanged rebuilds m_rows from m_made when the ScriptChoice the table registered with
 * changes. Shortcuts, the context menu and WM_COMMAND all lead to the same copy, select-all and
 * keep actions, which work on commandRows. A tracked tooltip shows notes above the focused row,
 * and it hides on a timer or at the next key.
 */
#include "win32/classics_table.h"

#include "win32/clipboard.h"
#include "win32/favourites.h"
#include "win32/output_box.h"
#include "win32/wide_text.h"
#include "window_logic/keeping_names.h"
#include "window_logic/name_readings.h"

#include <windowsx.h>

#include <algorithm>
#include <iterator>
#include <new>

namespace velmora::win32 {

namespace {

// The same id must be used in SetWindowSubclass and in RemoveWindowSubclass.
constexpr UINT_PTR kSubclassId = 1;
// The only tool of the note tooltip; NoteTool builds this same identity for every message sent to
// the tooltip.
constexpr UINT_PTR kNoteTool = 1;
// The timer is set on the list itself, so its WM_TIMER reaches handle.
constexpr UINT_PTR kHideNoteTimer = 0x564E;
// A note hides itself after this many milliseconds.
constexpr UINT kNoteMs = 8000;
// The name column's share of the table's width; the line takes the rest.
constexpr int kNameColumnPercent = 24;


// GetKeyState sets the high bit, which makes the SHORT negative, while the key is held down.
bool Down(int key)
{
    return GetKeyState(key) < 0;
}

// The shortcut text goes after a tab, which the menu shows right-aligned.
std::wstring EntryText(std::u16string_view text, std::u16string_view keys = {})
{
    std::wstring entry = Wide(text);
    if (!keys.empty()) {
        entry += L'\t';
        entry += Wide(keys);
    }
    return entry;
}

void SetCell(HWND list, int row, int column, const Text &text)
{
    // The wide string stays alive until SendMessageW returns, because the item points into it.
    std::wstring wide = Wide(text);
    LVITEMW item {};
    item.iSubItem = column;
    item.pszText = wide.data();
    SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

// Only hwnd and uId identify the tool to the tooltip, so one helper serves the add, update and
// activate messages.
TTTOOLINFOW NoteTool(HWND list)
{
    TTTOOLINFOW tool {};
    tool.cbSize = sizeof tool;
    tool.hwnd = list;
    tool.uId = kNoteTool;
    return tool;
}

} // namespace

ClassicsTable *ClassicsTable::Attach(HWND list, Favourites &favourites, ScriptChoice &scripts)
{
    auto *table = new ClassicsTable(list, favourites, scripts);
    // The table pointer travels as the subclass's reference data. If subclassing fails, the object
    // is deleted and nullptr is returned, so the caller must check.
    if (!SetWindowSubclass(list, Subclass, kSubclassId, reinterpret_cast<DWORD_PTR>(table))) {
        delete table;
        return nullptr;
    }
    return table;
}

ClassicsTable::ClassicsTable(HWND list, Favourites &favourites, ScriptChoice &scripts)
    : m_list(list)
    , m_favourites(favourites)
    , m_scripts(scripts)
{
    // Registered so that scriptChanged is called; the destructor removes it again.
    m_scripts.add(*this);
    // A row is a name and its line, chosen whole; the tip over it is the
    // reading the window answers for.
    const DWORD extended = LVS_EX_FULLROWSELECT | LVS_EX_INFOTIP | LVS_EX_LABELTIP;
    // The mask and the value are the same flags, so only these bits are turned on.
    SendMessageW(m_list, LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);
    const std::u16string_view headings[] = { kNameHeading, kSourceHeading };
    for (int column = 0; column < 2; ++column) {
        std::wstring heading = Wide(headings[column]);
        LVCOLUMNW made {};
        made.mask = LVCF_TEXT | LVCF_SUBITEM | LVCF_WIDTH;
        made.pszText = heading.data();
        made.iSubItem = column;
        // A starting width only; fitColumns sets the real split at the end of the constructor.
        made.cx = 100;
        SendMessageW(m_list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&made));
    }
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(list, GWLP_HINSTANCE));
    // The tooltip is owned by the root window and floats over it. If creation fails, m_noteTip
    // stays null and every note is then skipped.
    m_noteTip = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TRANSPARENT, TOOLTIPS_CLASSW, nullptr,
        WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
        GetAncestor(list, GA_ROOT), nullptr, instance, nullptr);
    if (m_noteTip) {
        TTTOOLINFOW tool = NoteTool(m_list);
        // TTF_TRACK together with TTF_ABSOLUTE lets showNote place the tip itself, in screen
        // coordinates.
        tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
        // The text starts empty; showNote sets the real text before it activates the tip.
        tool.lpszText = const_cast<wchar_t *>(L"");
        SendMessageW(m_noteTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    fitColumns();
}

ClassicsTable::~ClassicsTable()
{
    m_scripts.remove(*this);
    // The tooltip is a separate popup window, so it is destroyed here along with the table.
    if (m_noteTip)
        DestroyWindow(m_noteTip);
}

LRESULT CALLBACK ClassicsTable::Subclass(
    HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    auto *table = reinterpret_cast<ClassicsTable *>(data);
    // WM_NCDESTROY is the list's last message: the subclass is removed and the table freed, and
    // only then does the default procedure finish the message.
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(hwnd, Subclass, kSubclassId);
        delete table;
        return DefSubclassProc(hwnd, message, wParam, lParam);
    }
    bool handled = false;
    const LRESULT result = table->handle(message, wParam, lParam, &handled);
    // Any message that handle does not mark as handled goes on to the list view's own procedure.
    return handled ? result : DefSubclassProc(hwnd, message, wParam, lParam);
}

LRESULT ClassicsTable::handle(UINT message, WPARAM wParam, LPARAM lParam, bool *handled)
{
    switch (message) {
    case WM_SIZE: {
        // The list resizes first, so that fitColumns reads the new client width.
        const LRESULT result = DefSubclassProc(m_list, message, wParam, lParam);
        fitColumns();
        *handled = true;
        return result;
    }
    case WM_SETFONT: {
        // A new DPI: the columns as wide as the table again.
        const LRESULT result = DefSubclassProc(m_list, message, wParam, lParam);
        fitColumns();
        *handled = true;
        return result;
    }
    case WM_KEYDOWN: {
        // Any key press hides a note that is still showing.
        hideNote();
        const bool control = Down(VK_CONTROL);
        const bool shift = Down(VK_SHIFT);
        // Ctrl+Shift+P: the reading of the focused row's name, as at a
        // generator list's text cursor.
        if (control && shift && wParam == 'P') {
            const int focus = static_cast<int>(
                SendMessageW(m_list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
            // A focus of -1 means no focused row; an index is used only if it lies within m_rows.
            if (focus >= 0 && static_cast<std::size_t>(focus) < m_rows.size()) {
                const ClassicsRow &row = m_rows[static_cast<std::size_t>(focus)];
                showNote(NameReadingTip(row.name, m_kind, row.partLength));
            }
            *handled = true;
            return 0;
        }
        // Shift is excluded here, so Ctrl+Shift+C and the like fall through to the list view.
        if (control && !shift && (wParam == 'C' || wParam == 'D' || wParam == 'A')) {
            if (wParam == 'C')
                copyNames();
            else if (wParam == 'D')
                keep();
            else
                selectAll();
            *handled = true;
            return 0;
        }
        break;
    }
    case WM_CHAR:
        // The characters of the shortcuts above: no search for them.
        if (wParam == 0x01 || wParam == 0x03 || wParam == 0x04 || wParam == 0x10) {
            *handled = true;
            return 0;
        }
        break;
    case WM_TIMER:
        // Only the note timer is taken; any other timer reaches the list view.
        if (wParam == kHideNoteTimer) {
            hideNote();
            *handled = true;
            return 0;
        }
        break;
    case WM_CONTEXTMENU:
        // The coordinates are signed, so GET_X_LPARAM keeps the keyboard's (-1, -1), which
        // contextMenu checks for.
        contextMenu({ GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam) });
        *handled = true;
        return 0;
    case WM_COMMAND:
        // An lParam of 0 marks a menu command, such as an entry chosen from the popup that
        // contextMenu opens with the list as owner. Control notifications carry a window handle
        // instead.
        if (lParam == 0) {
            command(LOWORD(wParam));
            *handled = true;
            return 0;
        }
        break;
    default:
        break;
    }
    // handled stays false on this path, so Subclass passes the message on and this 0 is never
    // used.
    return 0;
}

void ClassicsTable::fitColumns()
{
    RECT area {};
    GetClientRect(m_list, &area);
    const int width = area.right - area.left;
    // A list with no client width leaves the columns as they are.
    if (width <= 0)
        return;
    // MulDiv scales without overflow: a client width of 500 gives 120 pixels for the name column
    // and 380 for the line column.
    const int nameWidth = MulDiv(width, kNameColumnPercent, 100);
    SendMessageW(m_list, LVM_SETCOLUMNWIDTH, 0, MAKELPARAM(nameWidth, 0));
    SendMessageW(m_list, LVM_SETCOLUMNWIDTH, 1, MAKELPARAM(width - nameWidth, 0));
}

void ClassicsTable::showNames(std::vector<ClassicName> made, NameKind kind)
{
    // The rows are built before any member changes, so a throw here leaves the table as it was.
    std::vector<ClassicsRow> rows = m_scripts.shownRows(made, GetAncestor(m_list, GA_ROOT));
    m_made = std::move(made);
    m_rows = std::move(rows);
    m_kind = kind;
    // Redraw is off while every item is deleted and empty items are inserted. show then fills both
    // cells of each row.
    SendMessageW(m_list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(m_list, LVM_DELETEALLITEMS, 0, 0);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        LVITEMW item {};
        item.mask = LVIF_TEXT;
        item.iItem = static_cast<int>(i);
        // Inserted empty, so that show alone writes the text and scriptChanged can reuse it.
        item.pszText = const_cast<wchar_t *>(L"");
        SendMessageW(m_list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    show();
    SendMessageW(m_list, WM_SETREDRAW, TRUE, 0);
    // Turning redraw back on does not repaint by itself, so the whole list is invalidated.
    InvalidateRect(m_list, nullptr, TRUE);
    // Ctrl+D and the menu from the keyboard have a row to work on.
    if (!m_rows.empty()) {
        LVITEMW focus {};
        focus.stateMask = LVIS_FOCUSED;
        focus.state = LVIS_FOCUSED;
        // Item 0 only gets the focus; it is not selected.
        SendMessageW(m_list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&focus));
    }
}

void ClassicsTable::show()
{
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        SetCell(m_list, static_cast<int>(i), 0, m_rows[i].name);
        SetCell(m_list, static_cast<int>(i), 1, m_rows[i].sourceCell);
    }
}

void ClassicsTable::scriptChanged()
{
    if (m_made.empty())
        return;
    try {
        // Only the text of the rows is rebuilt; no items are inserted again.
        m_rows = m_scripts.shownRows(m_made, GetAncestor(m_list, GA_ROOT));
    } catch (const std::bad_alloc &) {
        // The table stays as it was shown.
        return;
    }
    show();
}

bool ClassicsTable::notify(const NMHDR &header, LRESULT *result)
{
    // Returns false for anything but this list's info-tip request, which leaves the request to the
    // owner's other handling.
    if (header.hwndFrom != m_list || header.code != LVN_GETINFOTIPW)
        return false;
    // The notification arrives as its header, and the full struct is reached by the usual cast.
    // const is removed so that its buffer can be filled.
    auto &tip = const_cast<NMLVGETINFOTIPW &>(reinterpret_cast<const NMLVGETINFOTIPW &>(header));
    if (tip.iItem < 0 || static_cast<std::size_t>(tip.iItem) >= m_rows.size() || !tip.pszText || tip.cchTextMax <= 0)
        return false;
    const ClassicsRow &row = m_rows[static_cast<std::size_t>(tip.iItem)];
    // The reading of the name, as over a name of the generator lists, in
    // place of the cell's own text the list view may have put there.
    m_tipText = Wide(NameReadingTip(row.name, m_kind, row.partLength));
    // One unit is kept for the terminator: with a cchTextMax of 80, at most 79 characters are
    // copied, and a longer reading is cut off.
    const std::size_t room = static_cast<std::size_t>(tip.cchTextMax) - 1;
    const std::size_t length = std::min(room, m_tipText.size());
    std::copy_n(m_tipText.data(), length, tip.pszText);
    tip.pszText[length] = L'\0';
    *result = 0;
    return true;
}

std::vector<int> ClassicsTable::commandRows() const
{
    std::vector<int> rows;
    const int count = static_cast<int>(m_rows.size());
    // LVM_GETNEXTITEM from -1 finds the first selected item, and from at the next one, until it
    // returns -1. Indexes past m_rows are not taken.
    for (int at = static_cast<int>(SendMessageW(m_list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
         at >= 0 && at < count;
         at = static_cast<int>(SendMessageW(m_list, LVM_GETNEXTITEM, static_cast<WPARAM>(at), LVNI_SELECTED)))
        rows.push_back(at);
    // With nothing selected, the focused row alone is the target, such as the row 0 that showNames
    // focuses.
    if (rows.empty()) {
        const int focus = static_cast<int>(SendMessageW(m_list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
        if (focus >= 0 && focus < count)
            rows.push_back(focus);
    }
    return rows;
}

std::vector<ListedName> ClassicsTable::listed(const std::vector<int> &rows) const
{
    std::vector<ListedName> names;
    // The indexes come from commandRows, so each one lies within m_rows.
    for (const int row : rows)
        names.push_back(ListedNameOf(m_rows[static_cast<std::size_t>(row)]));
    return names;
}

void ClassicsTable::contextMenu(POINT screen)
{
    hideNote();
    if (screen.x == -1 && screen.y == -1) {
        // From the keyboard (Shift+F10, the menu key): at the focused row.
        POINT at { 0, 0 };
        const int focus = static_cast<int>(SendMessageW(m_list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
        RECT row {};
        // LVM_GETITEMRECT reads which part to measure from left. LVIR_LABEL gives the name cell,
        // and its bottom-left corner places the menu.
        row.left = LVIR_LABEL;
        if (focus >= 0 && SendMessageW(m_list, LVM_GETITEMRECT, static_cast<WPARAM>(focus), reinterpret_cast<LPARAM>(&row)))
            at = { row.left, row.bottom };
        // With no focused row, the menu opens at the list's top-left corner.
        ClientToScreen(m_list, &at);
        screen = at;
    }
    SetFocus(m_list);
    // Row actions are greyed when commandRows finds no row. Select all is greyed only when the
    // table is empty.
    const UINT onRows = commandRows().empty() ? MF_GRAYED : 0;

    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING | onRows, kCopyCommandId, L"复制(&C)\tCtrl+C");
    AppendMenuW(menu, MF_STRING | onRows, kCopyWithSourceCommandId, EntryText(kCopyWithSourceEntry.text).c_str());
    AppendMenuW(menu, MF_STRING | onRows, kCopyReadingsCommandId, EntryText(kCopyReadingsEntry.text).c_str());
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING | (m_rows.empty() ? MF_GRAYED : 0), kSelectAllCommandId, L"全选(&A)\tCtrl+A");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING | onRows, kKeepCommandId, EntryText(kKeepEntry.text, u"Ctrl+D").c_str());
    AppendMenuW(menu, MF_STRING, kOpenFavouritesCommandId,
        EntryText(kOpenFavouritesEntry.text, kOpenFavouritesKeys).c_str());
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    // ScriptChoice adds its own entries, and their ids reach the default branch of command.
    m_scripts.appendMenu(menu);
    // The chosen id comes back to the list as WM_COMMAND with an lParam of 0, so the menu can be
    // destroyed as soon as tracking ends.
    TrackPopupMenu(menu, TPM_RIGHTBUTTON, screen.x, screen.y, 0, m_list, nullptr);
    DestroyMenu(menu);
}

void ClassicsTable::command(int id)
{
    switch (id) {
    case kCopyCommandId:
        copyNames();
        break;
    case kCopyWithSourceCommandId:
        copyWithSources();
        break;
    case kCopyReadingsCommandId:
        copyReadings();
        break;
    case kSelectAllCommandId:
        selectAll();
        break;
    case kKeepCommandId:
        keep();
        break;
    case kOpenFavouritesCommandId:
        m_favourites.showWindow();
        break;
    default:
        // Any id not listed above belongs to the script entries, which ScriptChoice handles over
        // the root window.
        m_scripts.command(id, GetAncestor(m_list, GA_ROOT));
        break;
    }
}

void ClassicsTable::copyNames()
{
    Text names;
    // The names are joined with a newline between them, and none follows the last.
    for (const int row : commandRows()) {
        if (!names.empty())
            names += u'\n';
        names += m_rows[static_cast<std::size_t>(row)].name;
    }
    // With no rows there is nothing to copy, and the clipboard is left untouched.
    if (!names.empty())
        CopyToClipboard(m_list, names);
}

void ClassicsTable::copyWithSources()
{
    std::vector<const ClassicsRow *> rows;
    for (const int row : commandRows())
        rows.push_back(&m_rows[static_cast<std::size_t>(row)]);
    if (!rows.empty())
        CopyToClipboard(m_list, CopiedWithSources(rows));
}

void ClassicsTable::copyReadings()
{
    const std::vector<int> rows = commandRows();
    if (!rows.empty())
        CopyToClipboard(m_list, CopiedReadings(listed(rows), m_kind));
}

void ClassicsTable::keep()
{
    const std::vector<int> rows = commandRows();
    if (rows.empty())
        return;
    // A word where the user looks, so that Ctrl+D is seen to have worked.
    showNote(m_favourites.keep(listed(rows), m_kind));
}

void ClassicsTable::selectAll()
{
    LVITEMW all {};
    all.stateMask = LVIS_SELECTED;
    all.state = LVIS_SELECTED;
    // Item -1 applies this state to every item in the list.
    SendMessageW(m_list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&all));
}

void ClassicsTable::showNote(const Text &text)
{
    // Without the tooltip window, a note is dropped.
    if (!m_noteTip)
        return;
    // m_noteText outlives this call, because the tool's text pointer refers to it.
    m_noteText = Wide(text);
    TTTOOLINFOW tool = NoteTool(m_list);
    tool.lpszText = m_noteText.data();
    SendMessageW(m_noteTip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    // Above the focused row, so that it covers no row below, where the
    // user goes on.
    POINT at { 0, 0 };
    const int focus = static_cast<int>(SendMessageW(m_list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
    RECT row {};
    // LVIR_BOUNDS measures the whole row, so its top-left corner is the anchor.
    row.left = LVIR_BOUNDS;
    if (focus >= 0 && SendMessageW(m_list, LVM_GETITEMRECT, static_cast<WPARAM>(focus), reinterpret_cast<LPARAM>(&row)))
        at = { row.left, row.top };
    ClientToScreen(m_list, &at);
    SendMessageW(m_noteTip, TTM_TRACKPOSITION, 0, MAKELPARAM(at.x, at.y));
    // The tip is activated once at the row's top so that it takes its size, and then moved up by
    // its own height so that its bottom edge meets the row's top. A 20-pixel tip over a row at y
    // 300 ends at y 280.
    SendMessageW(m_noteTip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    RECT shown {};
    GetWindowRect(m_noteTip, &shown);
    SendMessageW(m_noteTip, TTM_TRACKPOSITION, 0, MAKELPARAM(at.x, at.y - (shown.bottom - shown.top)));
    // Setting the same timer id again replaces the pending timer, so each note gets its full time.
    SetTimer(m_list, kHideNoteTimer, kNoteMs, nullptr);
}

void ClassicsTable::hideNote()
{
    if (!m_noteTip)
        return;
    // Killing the timer keeps it from firing after the note is already gone.
    KillTimer(m_list, kHideNoteTimer);
    TTTOOLINFOW tool = NoteTool(m_list);
    SendMessageW(m_noteTip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
}

} // namespace velmora::win32
