/*
 * Builds and runs the favourites window: a find box, an owner-data report list, a row of command
 * buttons and a status line, all children made in WM_CREATE and placed by layOut in pixels scaled
 * from 96 DPI. The list holds no rows of its own; it asks for each cell through LVN_GETDISPINFOW
 * and the session answers, so a reload only sets the row count and selects again. Each action,
 * whether typing a find, a button, a context-menu item or a key passed in through handleKey, goes
 * to the session, and showState then refreshes the status line and which commands are enabled.
 * Closing goes through the host, which may ask about unsaved changes, and WM_NCDESTROY tells the
 * host the window has gone.
 */
#include "win32/favourites_window.h"

#include "favourites/file_system.h"
#include "win32/clipboard.h"
#include "win32/dpi.h"
#include "win32/export_dialog.h"
#include "win32/favourites_host.h"
#include "win32/fonts.h"
#include "win32/wide_text.h"
#include "window_logic/keeping_names.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <memory>

namespace velmora::win32 {

namespace {

constexpr const wchar_t *kClassName = L"VelmoraFavourites";

// The layout, in pixels at 96 DPI.
constexpr int kMargin = 8;
constexpr int kGap = 6;
constexpr int kFindHeight = 24;
constexpr int kButtonHeight = 26;
constexpr int kStatusHeight = 20;
// The window's outer size at first, scaled in WM_CREATE; kSmallestClient is a client size, turned
// into a frame size for the smallest size the user can drag to.
constexpr SIZE kInitialSize { 560, 440 };
constexpr SIZE kSmallestClient { 360, 220 };

// A button's control identifier and the command whose caption it shows; the menu uses the same
// identifiers, so a menu item and its button reach command alike.
struct CommandButton {
    int id;
    const FavouritesCommand &command;
};
// The order here is both the Tab order, as makeControls makes them in it, and the left-to-right
// order of layOut, apart from the close button, which goes to the right.
const CommandButton kButtons[] = {
    { kRemoveButtonId, kRemoveCommand },
    { kUndoButtonId, kUndoCommand },
    { kCopyButtonId, kCopyCommand },
    { kExportButtonId, kExportCommand },
    { kCloseButtonId, kCloseCommand },
};

// Column widths, in pixels at 96 DPI: from the font, not from the rows,
// which could be a hundred thousand.
constexpr int kColumnWidths[kFavouritesColumnCount] = { 130, 50, 130, 160, 300 };

bool ControlDown()
{
    // The high bit makes the state negative while Ctrl is down, as it stood when the key message
    // being handled was queued.
    return GetKeyState(VK_CONTROL) < 0;
}

std::wstring WindowText(HWND hwnd)
{
    // One more place for the terminating null; GetWindowTextW returns the count copied without it,
    // and resize trims to that count.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

} // namespace

bool FavouritesWindow::RegisterWindowClass(HINSTANCE instance, HICON icon, HICON smallIcon)
{
    WNDCLASSEXW windowClass {};
    // CS_HREDRAW and CS_VREDRAW repaint the whole window on every resize, as the controls move
    // with its size.
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon;
    windowClass.hIconSm = smallIcon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = kClassName;
    return Window::RegisterWindowClass(windowClass);
}

FavouritesWindow *FavouritesWindow::Create(FavouritesHost &host, HINSTANCE instance)
{
    std::unique_ptr<FavouritesWindow> window(new FavouritesWindow(host));
    FavouritesWindow *object = window.get();
    const std::wstring title = Wide(kFavouritesTitle);
    Window::Shape shape;
    // WS_EX_CONTROLPARENT lets the dialog manager's Tab and arrow handling walk into this window's
    // children.
    shape.exStyle = WS_EX_CONTROLPARENT;
    shape.className = kClassName;
    shape.title = title.c_str();
    // WS_CLIPCHILDREN keeps the window's background painting off its controls.
    shape.style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    shape.width = kInitialSize.cx;
    shape.height = kInitialSize.cy;
    // The raw pointer is returned only when the window was made; the unique_ptr has already been
    // handed to Window::Create.
    return Window::Create(std::move(window), shape, instance) ? object : nullptr;
}

FavouritesWindow::FavouritesWindow(FavouritesHost &host)
    : m_host(host)
    , m_session(host.session())
{
}

FavouritesWindow::~FavouritesWindow()
{
    if (m_font)
        DeleteObject(m_font);
    if (m_listFont)
        DeleteObject(m_listFont);
}

LRESULT FavouritesWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // The last message of the window; the host drops its pointer here, and break lets the base
    // class handle the message as well.
    case WM_NCDESTROY:
        m_host.windowDestroyed();
        break;
    case WM_CREATE: {
        // Read before the controls are made, since their fonts and column widths are scaled by it.
        m_dpi = WindowDpi(hwnd());
        // Returning -1 from WM_CREATE makes the window's creation fail, so Create returns null.
        if (!makeControls())
            return -1;
        setFonts();
        // The initial size scaled to the DPI: at 144 DPI, 560 by 440 becomes 840 by 660;
        // SWP_NOMOVE keeps the position Windows chose.
        RECT frame { 0, 0, Scale(kInitialSize.cx, m_dpi), Scale(kInitialSize.cy, m_dpi) };
        SetWindowPos(hwnd(), nullptr, 0, 0, frame.right, frame.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        layOut();
        return 0;
    }
    case WM_SIZE:
        layOut();
        return 0;
    case WM_GETMINMAXINFO: {
        // The smallest client size grown by the frame at this DPI: at 96 DPI, a 360 by 220 client
        // plus the borders and title bar.
        RECT smallest { 0, 0, Scale(kSmallestClient.cx, m_dpi), Scale(kSmallestClient.cy, m_dpi) };
        AdjustWindowRectForDpi(smallest, WS_OVERLAPPEDWINDOW, WS_EX_CONTROLPARENT, m_dpi);
        auto *limits = reinterpret_cast<MINMAXINFO *>(lParam);
        limits->ptMinTrackSize = { smallest.right - smallest.left, smallest.bottom - smallest.top };
        return 0;
    }
    case WM_DPICHANGED: {
        // The new DPI is stored before setFonts and before the move, as the resize sends WM_SIZE
        // and layOut then scales by it.
        m_dpi = HIWORD(wParam);
        setFonts();
        TakeSuggestedPlace(hwnd(), lParam);
        return 0;
    }
    case WM_ACTIVATE:
        // Every activation puts the focus on the list, whichever control had it when the window
        // was left.
        if (LOWORD(wParam) != WA_INACTIVE)
            SetFocus(item(kFavouritesListId));
        return 0;
    case WM_COMMAND:
        // When handleKey lets Esc pass, the dialog manager sends IDCANCEL.
        if (LOWORD(wParam) == IDCANCEL) {
            // Esc, as in a dialog box.
            SendMessageW(hwnd(), WM_CLOSE, 0, 0);
            return 0;
        }
        // Enter arrives as IDOK; where there is nothing to move to, it does nothing.
        if (LOWORD(wParam) == IDOK) {
            // Enter in the find box goes on to the names found.
            if (GetFocus() == item(kFindBoxId) && m_session.shownCount() > 0)
                SetFocus(item(kFavouritesListId));
            return 0;
        }
        // The low word is the control or menu identifier, the high word its notification:
        // BN_CLICKED, EN_CHANGE, or 0 from a menu.
        command(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_NOTIFY:
        return notify(*reinterpret_cast<const NMHDR *>(lParam));
    case WM_CONTEXTMENU:
        // Only the list has a menu; a context menu elsewhere falls through to the base class.
        if (reinterpret_cast<HWND>(wParam) == item(kFavouritesListId)) {
            HMENU menu = CreatePopupMenu();
            const bool any = !selectedRows().empty();
            // Whether Remove is offered is the session's answer, given whether any row is
            // selected.
            const bool canRemove = m_session.canRemove(any);
            AppendMenuW(menu, MF_STRING | (canRemove ? 0 : MF_GRAYED), kRemoveButtonId, L"删除\tDelete");
            AppendMenuW(menu, MF_STRING | (m_session.canUndo() ? 0 : MF_GRAYED), kUndoButtonId, L"撤销删除\tCtrl+Z");
            AppendMenuW(menu, MF_STRING | (any ? 0 : MF_GRAYED), kCopyButtonId, L"复制\tCtrl+C");
            // Export is always enabled, with or without a selection.
            AppendMenuW(menu, MF_STRING, kExportButtonId, L"导出...\tCtrl+S");
            POINT at { GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam) };
            // (-1, -1) means the menu key or Shift+F10.
            if (at.x == -1 && at.y == -1) {
                // From the keyboard: at the focused row.
                RECT row {};
                const int focused = static_cast<int>(
                    SendMessageW(item(kFavouritesListId), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
                // LVM_GETITEMRECT reads which part of the row to measure from the rectangle's left
                // member.
                row.left = LVIR_LABEL;
                if (focused < 0
                    || !SendMessageW(item(kFavouritesListId), LVM_GETITEMRECT, static_cast<WPARAM>(focused),
                        reinterpret_cast<LPARAM>(&row)))
                    row = {};
                at = { row.left, row.bottom };
                ClientToScreen(item(kFavouritesListId), &at);
            }
            // Without TPM_RETURNCMD the chosen item comes back as WM_COMMAND with notification 0,
            // which command lets through like BN_CLICKED.
            TrackPopupMenu(menu, TPM_RIGHTBUTTON, at.x, at.y, 0, hwnd(), nullptr);
            // TrackPopupMenu returns only once the menu is closed, so it can go now.
            DestroyMenu(menu);
            return 0;
        }
        break;
    case WM_CLOSE:
        // The host may ask about unsaved changes; the window is destroyed only when it agrees, and
        // returning 0 keeps the default handling from destroying it.
        if (m_host.mayCloseWindow(hwnd()))
            DestroyWindow(hwnd());
        return 0;
    default:
        break;
    }
    return Window::handleMessage(message, wParam, lParam);
}

bool FavouritesWindow::makeControls()
{
    HINSTANCE instance = this->instance();
    // Every control starts at zero size; layOut places them all once they exist.
    const auto make = [&](DWORD exStyle, const wchar_t *className, const std::wstring &text, DWORD style, int id) {
        return CreateWindowExW(exStyle, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, hwnd(),
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    };
    // Made in the order Tab walks them.
    HWND find = make(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, kFindBoxId);
    // Any control that cannot be made fails the whole window.
    if (!find)
        return false;
    // The placeholder shows while the box is empty; the temporary string lasts until SendMessageW
    // returns.
    SendMessageW(find, EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(Wide(kFindPlaceholder).c_str()));
    // LVS_OWNERDATA: the list keeps only a row count and asks for each cell's text when it draws
    // it.
    HWND list = make(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
        WS_TABSTOP | WS_GROUP | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS, kFavouritesListId);
    if (!list)
        return false;
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    // What a screen reader says for the list, as for the Qt one: a list
    // view shows no text of its own, and no label stands before it.
    SetWindowTextW(list, Wide(kFavouritesListName).c_str());
    // The column index is the FavouritesColumn value, the same one notify passes to the session
    // for a cell.
    for (int column = 0; column < kFavouritesColumnCount; ++column) {
        std::wstring heading = Wide(ColumnHeading(static_cast<FavouritesColumn>(column)));
        LVCOLUMNW shown {};
        shown.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        shown.pszText = heading.data();
        // Measured in the list's font of the moment; setFonts sets every width again once the list
        // has its own font.
        shown.cx = columnWidth(column);
        shown.iSubItem = column;
        SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&shown));
    }
    for (const CommandButton &button : kButtons) {
        if (!make(0, L"BUTTON", Wide(button.command.caption), WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON, button.id))
            return false;
    }
    // SS_NOPREFIX shows an ampersand as it is, and SS_ENDELLIPSIS cuts a long status with an
    // ellipsis.
    return make(0, L"STATIC", L"", SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS, kStatusLineId) != nullptr;
}

void FavouritesWindow::setFonts()
{
    // A null font leaves the controls on the stock GUI font.
    HFONT font = MakeUiFont(m_dpi);
    HFONT shown = font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    // Every control except the list, which takes its own font below.
    for (int id : { int(kFindBoxId), int(kRemoveButtonId), int(kUndoButtonId), int(kCopyButtonId),
             int(kExportButtonId), int(kCloseButtonId), int(kStatusLineId) })
        SendMessageW(item(id), WM_SETFONT, reinterpret_cast<WPARAM>(shown), TRUE);
    // The names in the face of the lists they came from.
    HFONT listFont = MakeListFont(m_dpi);
    SendMessageW(item(kFavouritesListId), WM_SETFONT,
        reinterpret_cast<WPARAM>(listFont ? listFont : shown), TRUE);
    // The old list font is deleted only after the list has the new one, so the list never holds a
    // deleted font; m_font is swapped the same way below.
    if (m_listFont)
        DeleteObject(m_listFont);
    m_listFont = listFont;
    // Widths are set after the fonts, as the time column is measured in the list's new font.
    for (int column = 0; column < kFavouritesColumnCount; ++column)
        SendMessageW(item(kFavouritesListId), LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column),
            columnWidth(column));
    if (m_font)
        DeleteObject(m_font);
    m_font = font;
}

// The find box goes at the top, the status line and buttons are stacked up from the bottom, and
// the list fills what lies between.
void FavouritesWindow::layOut()
{
    RECT client {};
    GetClientRect(hwnd(), &client);
    const int margin = Scale(kMargin, m_dpi);
    const int gap = Scale(kGap, m_dpi);
    const int width = client.right - 2 * margin;
    const int buttonHeight = Scale(kButtonHeight, m_dpi);
    const int statusHeight = Scale(kStatusHeight, m_dpi);
    int top = margin;
    MoveWindow(item(kFindBoxId), margin, top, width, Scale(kFindHeight, m_dpi), TRUE);
    top += Scale(kFindHeight, m_dpi) + gap;
    // At 96 DPI with a 400-pixel-high client, the status line starts at 372, the buttons at 340,
    // and the list runs from 38 to 334.
    const int statusTop = client.bottom - margin - statusHeight;
    const int buttonsTop = statusTop - gap - buttonHeight;
    // Held at zero height when the window is too small to leave any room for it.
    MoveWindow(item(kFavouritesListId), margin, top, width, std::max(0, buttonsTop - gap - top), TRUE);

    // The buttons fit their captions; 关闭 on the right.
    HDC dc = GetDC(hwnd());
    // Captions are measured in the font the buttons use.
    HGDIOBJ old = SelectObject(dc, m_font ? m_font : GetStockObject(DEFAULT_GUI_FONT));
    int left = margin;
    for (const CommandButton &button : kButtons) {
        const std::wstring caption = WindowText(item(button.id));
        RECT text {};
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text, DT_CALCRECT | DT_SINGLELINE);
        // At least 75 pixels at 96 DPI, else the caption plus 20: a 30-pixel caption gives 75, a
        // 70-pixel one 90.
        const int buttonWidth = std::max(Scale(75, m_dpi), static_cast<int>(text.right) + Scale(20, m_dpi));
        // The close button goes to the right edge; left still moves on past it, which leaves the
        // buttons before it where they are.
        const int x = button.id == kCloseButtonId ? client.right - margin - buttonWidth : left;
        MoveWindow(item(button.id), x, buttonsTop, buttonWidth, buttonHeight, TRUE);
        left += buttonWidth + gap;
    }
    SelectObject(dc, old);
    ReleaseDC(hwnd(), dc);
    MoveWindow(item(kStatusLineId), margin, statusTop, width, statusHeight, TRUE);
}

void FavouritesWindow::show()
{
    // Read on opening, so that names kept by another Velmora meanwhile show.
    m_session.refresh();
    // A minimised window is restored; otherwise it is only shown.
    ShowWindow(hwnd(), IsIconic(hwnd()) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(hwnd());
    SetFocus(item(kFavouritesListId));
}

void FavouritesWindow::changed()
{
    // Called through the session's changed hook.
    reload();
}

int FavouritesWindow::columnWidth(int column) const
{
    // The time as the column shows it, whole, measured in the list's face:
    // a fixed width cut it short where the face is wider.
    if (column == int(FavouritesColumn::Added)) {
        HWND list = item(kFavouritesListId);
        HDC dc = GetDC(list);
        // The list's own font, taken with WM_GETFONT, so the width follows whatever face setFonts
        // gave it.
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(list, WM_GETFONT, 0, 0)));
        SIZE text {};
        const std::wstring widest = L"2026-12-31 23:59";
        GetTextExtentPoint32W(dc, widest.c_str(), static_cast<int>(widest.size()), &text);
        SelectObject(dc, old);
        ReleaseDC(list, dc);
        // The measured time plus 16 pixels of padding, or the scaled default width when that is
        // wider.
        return std::max(static_cast<int>(text.cx) + Scale(16, m_dpi), Scale(kColumnWidths[column], m_dpi));
    }
    return Scale(kColumnWidths[column], m_dpi);
}

void FavouritesWindow::reload()
{
    // The same names stay selected, wherever they are now.
    const std::vector<Favourite> selected = m_session.favouritesAt(selectedRows());
    HWND list = item(kFavouritesListId);
    // An owner-data list only needs its new count; its cells come from the session when drawn.
    SendMessageW(list, LVM_SETITEMCOUNT, m_session.shownCount(), 0);
    select(m_session.shownRowsOf(selected));
    InvalidateRect(list, nullptr, TRUE);
    showState();
}

void FavouritesWindow::showState()
{
    SetWindowTextW(item(kStatusLineId), Wide(m_session.status()).c_str());
    enableCommands();
}

void FavouritesWindow::enableCommands()
{
    const bool any = !selectedRows().empty();
    EnableWindow(item(kRemoveButtonId), m_session.canRemove(any));
    EnableWindow(item(kCopyButtonId), any);
    EnableWindow(item(kUndoButtonId), m_session.canUndo());
}

// Walks the selected rows from index -1 upwards; a row at or past the session's shown count ends
// the walk, so only rows the session can answer for are returned.
std::vector<std::size_t> FavouritesWindow::selectedRows() const
{
    std::vector<std::size_t> rows;
    HWND list = item(kFavouritesListId);
    int shown = -1;
    while ((shown = static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(shown), LVNI_SELECTED)))
        >= 0) {
        if (static_cast<std::size_t>(shown) >= m_session.shownCount())
            break;
        rows.push_back(static_cast<std::size_t>(shown));
    }
    return rows;
}

void FavouritesWindow::select(const std::vector<std::size_t> &rows)
{
    HWND list = item(kFavouritesListId);
    LVITEMW state {};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    // Index -1 clears selection and focus from every row first.
    SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The first row given also takes the focus, which makes it the caret row.
        state.state = LVIS_SELECTED | (i == 0 ? LVIS_FOCUSED : 0);
        SendMessageW(list, LVM_SETITEMSTATE, rows[i], reinterpret_cast<LPARAM>(&state));
    }
    if (!rows.empty()) {
        // Scrolled so the first row is wholly in view; the selection mark is where a Shift+click
        // selects from.
        SendMessageW(list, LVM_ENSUREVISIBLE, rows.front(), FALSE);
        SendMessageW(list, LVM_SETSELECTIONMARK, 0, static_cast<LPARAM>(rows.front()));
    }
}

void FavouritesWindow::command(int id, int notification)
{
    // Each change to the find text filters again and selects the first row found, or none when
    // nothing is found.
    if (id == kFindBoxId && notification == EN_CHANGE) {
        m_session.find(FromWide(WindowText(item(kFindBoxId))));
        SendMessageW(item(kFavouritesListId), LVM_SETITEMCOUNT, m_session.shownCount(), 0);
        select(m_session.shownCount() == 0 ? std::vector<std::size_t> {} : std::vector<std::size_t> { 0 });
        InvalidateRect(item(kFavouritesListId), nullptr, TRUE);
        showState();
        return;
    }
    // Notification 0 is a menu item; other notifications from the buttons are ignored.
    if (notification != BN_CLICKED && notification != 0)
        return;
    switch (id) {
    case kRemoveButtonId:
        removeSelected();
        break;
    case kUndoButtonId:
        undoRemoval();
        break;
    case kCopyButtonId:
        copySelected();
        break;
    case kExportButtonId:
        exportList();
        break;
    case kCloseButtonId:
        // Goes through WM_CLOSE, so the host's question about unsaved changes still applies.
        SendMessageW(hwnd(), WM_CLOSE, 0, 0);
        break;
    default:
        break;
    }
}

LRESULT FavouritesWindow::notify(const NMHDR &header)
{
    if (header.idFrom != kFavouritesListId)
        return 0;
    switch (header.code) {
    case LVN_GETDISPINFOW: {
        // The list reads the text back from this structure, so it is written through despite the
        // const header.
        auto &info = const_cast<NMLVDISPINFOW &>(reinterpret_cast<const NMLVDISPINFOW &>(header));
        if ((info.item.mask & LVIF_TEXT) && info.item.iItem >= 0
            && static_cast<std::size_t>(info.item.iItem) < m_session.shownCount() && info.item.iSubItem >= 0
            && info.item.iSubItem < kFavouritesColumnCount) {
            // m_cell keeps the text alive after this returns, as the list reads pszText
            // afterwards; each request overwrites it.
            m_cell = Wide(m_session.cell(static_cast<std::size_t>(info.item.iItem),
                static_cast<FavouritesColumn>(info.item.iSubItem)));
            info.item.pszText = m_cell.data();
        }
        return 0;
    }
    // Any change of selection, a range of rows in an owner-data list included, refreshes which
    // commands are enabled.
    case LVN_ITEMCHANGED:
    case LVN_ODSTATECHANGED:
        enableCommands();
        return 0;
    default:
        return 0;
    }
}

bool FavouritesWindow::handleKey(const MSG &message)
{
    // Only key presses are handled; everything else goes on to the dialog manager.
    if (message.message != WM_KEYDOWN)
        return false;
    // The list's commands work wherever the focus is in the window, on a
    // button just clicked too, but in the find box, whose keys edit it.
    const bool inFind = message.hwnd == item(kFindBoxId);
    const bool control = ControlDown();
    switch (message.wParam) {
    case VK_ESCAPE:
        // Esc in the find box clears a find first; the next closes.
        if (!inFind || GetWindowTextLengthW(item(kFindBoxId)) == 0)
            return false;
        SetWindowTextW(item(kFindBoxId), L"");
        return true;
    case 'F':
        if (!control)
            return false;
        // The find box's whole text is selected, so typing replaces it.
        SetFocus(item(kFindBoxId));
        SendMessageW(item(kFindBoxId), EM_SETSEL, 0, -1);
        return true;
    case 'S':
        if (!control)
            return false;
        // Ctrl+S exports from anywhere in the window, the find box included.
        exportList();
        return true;
    case VK_DELETE:
        // In the find box, Delete edits the text.
        if (inFind)
            return false;
        removeSelected();
        return true;
    case 'Z':
        if (!control || inFind)
            return false;
        undoRemoval();
        return true;
    case 'C':
        if (!control || inFind)
            return false;
        copySelected();
        return true;
    case 'A':
        if (!control || inFind)
            return false;
        {
            // Every shown row, in order: with 3 rows shown, rows 0, 1 and 2.
            std::vector<std::size_t> all(m_session.shownCount());
            for (std::size_t i = 0; i < all.size(); ++i)
                all[i] = i;
            select(all);
        }
        return true;
    default:
        return false;
    }
}

void FavouritesWindow::removeSelected()
{
    // The list goes on from where the removed names were.
    if (const std::optional<std::size_t> next = m_session.remove(selectedRows()))
        select({ *next });
    showState();
}

void FavouritesWindow::undoRemoval()
{
    // The names are back where they were, selected, as far as they are found.
    if (m_session.canUndo())
        select(m_session.undo());
    showState();
}

void FavouritesWindow::copySelected()
{
    // With no row selected, the row of the caret: what 复制 in the menu
    // promises for Ctrl+C.
    std::vector<std::size_t> rows = selectedRows();
    // With nothing selected and no focused row either, rows stays empty and nothing is copied.
    if (rows.empty()) {
        const int focused = static_cast<int>(
            SendMessageW(item(kFavouritesListId), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
        if (focused >= 0)
            rows.push_back(static_cast<std::size_t>(focused));
    }
    const Text names = m_session.copyText(rows);
    // An empty text leaves the clipboard as it was.
    if (!names.empty())
        CopyToClipboard(hwnd(), names);
}

void FavouritesWindow::exportList()
{
    const files::Path path = ChooseExportPath(hwnd());
    // An empty path means the user declined the dialog; nothing is exported.
    if (path.empty())
        return;
    // A failure is told in a box over this window, and the status line is refreshed after it.
    if (const std::optional<Text> failure = m_session.exportShown(path))
        m_host.tellNow(hwnd(), *failure);
    showState();
}

} // namespace velmora::win32
