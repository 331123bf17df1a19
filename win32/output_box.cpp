/*
 * Adds behaviour to a multiline edit control that shows a generated list of names, one per line.
 * Attach subclasses the control, and from then on the subclass owns the OutputBox and deletes it
 * on WM_NCDESTROY. handle intercepts mouse moves and tooltip requests to show each line's reading,
 * along with the Ctrl shortcuts, the context menu and its commands, and the two timers that hide
 * tips. The list as made is kept in m_made, and the part lengths of the shown lines in
 * m_partLengths, so a script change can redraw the same names in other characters. Commands find
 * the names they act on from the selection through linesAtCursor.
 */
#include "win32/output_box.h"

#include "win32/clipboard.h"
#include "win32/favourites.h"
#include "win32/wide_text.h"
#include "window_logic/classics_name_model.h"
#include "window_logic/keeping_names.h"
#include "window_logic/keeping_session.h"
#include "window_logic/name_readings.h"

#include <commctrl.h>
#include <windowsx.h>

#include <iterator>
#include <new>

namespace velmora::win32 {

namespace {

// Identifies this subclass; SetWindowSubclass and RemoveWindowSubclass must both use this id
// together with Subclass.
constexpr UINT_PTR kSubclassId = 1;
// The tip that follows the mouse, and the one put at the text cursor.
constexpr UINT_PTR kHoverTool = 1;
constexpr UINT_PTR kCursorTool = 2;
// Apart from the timers the edit control sets itself.
constexpr UINT_PTR kHideCursorTipTimer = 0x564D;
// Both the tip at the cursor and the note hide themselves this many milliseconds after being
// shown.
constexpr UINT kCursorTipMs = 8000;
constexpr UINT_PTR kHideNoteTimer = 0x564E;

bool Down(int key)
{
    // GetKeyState sets the high bit, which makes the short negative, when the key was down as the
    // current message was posted.
    return GetKeyState(key) < 0;
}

TTTOOLINFOW Tool(HWND edit, UINT_PTR id)
{
    TTTOOLINFOW tool {};
    tool.cbSize = sizeof tool;
    tool.hwnd = edit;
    // The hover tool is added with TTF_IDISHWND, so its uId must be the edit's handle; the tracked
    // tool keeps its plain id 2. Every later lookup builds the same structure, so the tooltip
    // finds the tool that was added.
    tool.uId = id == kHoverTool ? reinterpret_cast<UINT_PTR>(edit) : id;
    return tool;
}

// The height of a line of the edit control, in its font.
int LineHeight(HWND edit)
{
    TEXTMETRICW metrics {};
    HDC dc = GetDC(edit);
    // Selects the control's own font into the DC so that tmHeight measures the text as drawn; the
    // old object is put back before the DC is released.
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(edit, WM_GETFONT, 0, 0)));
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(edit, dc);
    return metrics.tmHeight;
}


// A menu entry's text with its shortcut, as Windows menus show it.
std::wstring EntryText(std::u16string_view text, const wchar_t *keys)
{
    // With null keys the entry gets no tab and no shortcut column.
    std::wstring entry = Wide(text);
    if (keys) {
        entry += L'\t';
        entry += keys;
    }
    return entry;
}

} // namespace

// Edit controls break lines only at CR LF, so a CR is put before each LF; for example "ab\ncd" (5
// units) becomes 6. The reserve adds half the length again as a guess at the added CRs.
std::wstring WithCrLf(const Text &list)
{
    std::wstring text;
    text.reserve(list.size() + list.size() / 2);
    for (const char16_t unit : list) {
        if (unit == u'\n')
            text += L'\r';
        text += static_cast<wchar_t>(unit);
    }
    return text;
}

OutputBox *OutputBox::Attach(HWND edit, NameKind kind, Favourites &favourites, ScriptChoice &scripts,
    std::function<void()> openClassics)
{
    // If subclassing fails the box is deleted here and null is returned; on success the subclass
    // data owns it.
    auto *box = new OutputBox(edit, kind, favourites, scripts, std::move(openClassics));
    if (!SetWindowSubclass(edit, Subclass, kSubclassId, reinterpret_cast<DWORD_PTR>(box))) {
        delete box;
        return nullptr;
    }
    return box;
}

OutputBox::OutputBox(HWND edit, NameKind kind, Favourites &favourites, ScriptChoice &scripts,
    std::function<void()> openClassics)
    : m_edit(edit)
    , m_kind(kind)
    , m_favourites(favourites)
    , m_scripts(scripts)
    , m_openClassics(std::move(openClassics))
{
    // The box is registered with the script choice for as long as it lives; the destructor takes
    // it off again.
    m_scripts.add(*this);
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(edit, GWLP_HINSTANCE));
    // The tips are owned by the top-level window, not the edit. If this first tip cannot be made,
    // the note tip is not made either, and the tip methods return early.
    m_tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, GetAncestor(edit, GA_ROOT), nullptr, instance,
        nullptr);
    if (!m_tip)
        return;
    // Wide enough for any reading; a line break in the text starts a line.
    SendMessageW(m_tip, TTM_SETMAXTIPWIDTH, 0, 800);
    TTTOOLINFOW hover = Tool(edit, kHoverTool);
    // TTF_SUBCLASS lets the tooltip see the edit's mouse messages itself. LPSTR_TEXTCALLBACKW
    // makes it ask for its text through TTN_GETDISPINFOW, which handle answers.
    hover.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    hover.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(m_tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&hover));
    TTTOOLINFOW cursor = Tool(edit, kCursorTool);
    // The tracked tool shows only when activated, at the point set by TTM_TRACKPOSITION; its text
    // is replaced before each showing.
    cursor.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    cursor.lpszText = const_cast<wchar_t *>(L"");
    SendMessageW(m_tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&cursor));
    // Notes in a tip of their own: the reading a hover shows next comes in
    // its own, and hides no note.
    m_noteTip = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TRANSPARENT, TOOLTIPS_CLASSW, nullptr,
        WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
        GetAncestor(edit, GA_ROOT), nullptr, instance, nullptr);
    if (m_noteTip) {
        SendMessageW(m_noteTip, TTM_SETMAXTIPWIDTH, 0, 800);
        // The note tip gets the same tool description, id 2 on the edit, so showNote and hideNote
        // reach it through Tool(m_edit, kCursorTool). WS_EX_TRANSPARENT lets mouse clicks pass
        // through it.
        SendMessageW(m_noteTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&cursor));
    }
}

OutputBox::~OutputBox()
{
    m_scripts.remove(*this);
    if (m_tip)
        DestroyWindow(m_tip);
    if (m_noteTip)
        DestroyWindow(m_noteTip);
}

LRESULT CALLBACK OutputBox::Subclass(
    HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    auto *box = reinterpret_cast<OutputBox *>(data);
    // WM_NCDESTROY is the last message the edit gets. The subclass is removed and the box freed,
    // after which data must not be used; the message still goes on to the default handling.
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(hwnd, Subclass, kSubclassId);
        delete box;
        return DefSubclassProc(hwnd, message, wParam, lParam);
    }
    bool handled = false;
    const LRESULT result = box->handle(message, wParam, lParam, &handled);
    // Messages not marked handled go on to the edit unchanged, including ones handle only looked
    // at, such as mouse moves.
    return handled ? result : DefSubclassProc(hwnd, message, wParam, lParam);
}

LRESULT OutputBox::handle(UINT message, WPARAM wParam, LPARAM lParam, bool *handled)
{
    switch (message) {
    case WM_MOUSEMOVE: {
        // A new line under the mouse: the tip is asked for its text again.
        const int line = lineAt({ GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam) });
        if (line != m_hoverLine) {
            m_hoverLine = line;
            if (m_tip)
                SendMessageW(m_tip, TTM_POP, 0, 0);
        }
        break;
    }
    case WM_NOTIFY: {
        const auto *header = reinterpret_cast<const NMHDR *>(lParam);
        if (header->hwndFrom == m_tip && header->code == TTN_GETDISPINFOW) {
            auto *info = reinterpret_cast<NMTTDISPINFOW *>(lParam);
            // Over no line the text is empty, so no tip appears. The string is kept in m_tipText
            // because the tooltip reads info->lpszText after this handler returns.
            const Text name = m_hoverLine >= 0 ? line(m_hoverLine) : Text();
            m_tipText = name.empty() ? std::wstring()
                                     : Wide(NameReadingTip(name, m_kind, partLengthOf(m_hoverLine)));
            info->lpszText = m_tipText.data();
            *handled = true;
            return 0;
        }
        break;
    }
    case WM_KEYDOWN: {
        // Any key hides the tip put at the cursor.
        hideCursorTip();
        const bool control = Down(VK_CONTROL);
        const bool shift = Down(VK_SHIFT);
        // Shift must be up, so Ctrl+Shift+D falls through to the edit.
        if (control && !shift && wParam == 'D') {
            keep();
            *handled = true;
            return 0;
        }
        if (control && shift && wParam == 'P') {
            // Shows the reading of the first name at the cursor; with no name there nothing shows,
            // but the key is still consumed.
            const std::vector<int> lines = linesAtCursor();
            if (!lines.empty())
                showTipAtCursor(NameReadingTip(line(lines.front()), m_kind, partLengthOf(lines.front())));
            *handled = true;
            return 0;
        }
        // Ctrl+C does what 复制 in the menu does: with nothing selected,
        // the name at the cursor.
        if (control && !shift && wParam == 'C') {
            copy();
            *handled = true;
            return 0;
        }
        // In EM_SETSEL, 0 to -1 selects the whole text.
        if (control && !shift && wParam == 'A') {
            SendMessageW(m_edit, EM_SETSEL, 0, -1);
            *handled = true;
            return 0;
        }
        break;
    }
    case WM_CHAR:
        // The characters of the shortcuts above: no beep.
        if (wParam == 0x01 || wParam == 0x03 || wParam == 0x04 || wParam == 0x10) {
            *handled = true;
            return 0;
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_KILLFOCUS:
        // Clicks and the loss of focus hide the tip at the cursor; the note stays until its timer
        // fires.
        hideCursorTip();
        break;
    case WM_TIMER:
        if (wParam == kHideCursorTipTimer) {
            hideCursorTip();
            *handled = true;
            return 0;
        }
        if (wParam == kHideNoteTimer) {
            hideNote();
            *handled = true;
            return 0;
        }
        break;
    case WM_CONTEXTMENU:
        contextMenu({ GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam) });
        *handled = true;
        return 0;
    case WM_COMMAND:
        // Choices from the menu tracked with the edit as owner arrive with lParam 0, unlike
        // notifications from a control.
        if (lParam == 0) {
            command(LOWORD(wParam));
            *handled = true;
            return 0;
        }
        break;
    default:
        break;
    }
    return 0;
}

void OutputBox::showList(NameList made)
{
    // The shown list is the script choice's version of the made list. m_made is replaced only
    // after showing succeeds, so a failure leaves the previous one in place.
    show(m_scripts.shown(made, m_kind, GetAncestor(m_edit, GA_ROOT)));
    m_made = std::move(made);
}

void OutputBox::show(const NameList &shown)
{
    const std::wstring text = WithCrLf(shown.text);
    // The part lengths are copied before the text is set and stored after it, so a failed copy
    // leaves the old lengths alongside the old text.
    std::vector<int> partLengths = shown.partLengths;
    SetWindowTextW(m_edit, text.c_str());
    m_partLengths = std::move(partLengths);
}

void OutputBox::scriptChanged()
{
    // Nothing has been generated yet, so there is no list to redraw.
    if (m_made.text.empty())
        return;
    // The same names in other characters: the user stays where they were
    // in the list, on the same lines, a name selected still selected.
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(m_edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const LRESULT firstLine = SendMessageW(m_edit, EM_GETFIRSTVISIBLELINE, 0, 0);
    try {
        show(m_scripts.shown(m_made, m_kind, GetAncestor(m_edit, GA_ROOT)));
    } catch (const std::bad_alloc &) {
        // The list stays as it was shown; there is nothing to tell that the
        // user would not see.
        return;
    }
    // Scrolls by the difference between the old and new first visible line; for example, 12 before
    // and 0 after the text reset scrolls down 12 lines.
    SendMessageW(m_edit, EM_SETSEL, start, end);
    SendMessageW(m_edit, EM_LINESCROLL, 0, firstLine - SendMessageW(m_edit, EM_GETFIRSTVISIBLELINE, 0, 0));
}

Text OutputBox::text() const
{
    // The buffer has room for the terminator and is then cut to the count GetWindowTextW returns,
    // which is 0 on failure and gives empty text.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(m_edit)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(m_edit, text.data(), static_cast<int>(text.size()))));
    return FromWide(text);
}

Text OutputBox::line(int index) const
{
    return LineOfText(text(), index);
}

int OutputBox::lineAt(POINT client) const
{
    RECT area {};
    GetClientRect(m_edit, &area);
    // A point outside the client area belongs to no line.
    if (!PtInRect(&area, client))
        return -1;
    const LRESULT found = SendMessageW(m_edit, EM_CHARFROMPOS, 0, MAKELPARAM(client.x, client.y));
    if (found == -1)
        return -1;
    // Below the last line of text there is no name.
    const int screenLine = HIWORD(found);
    const LRESULT start = SendMessageW(m_edit, EM_LINEINDEX, static_cast<WPARAM>(screenLine), 0);
    const LRESULT position = SendMessageW(m_edit, EM_POSFROMCHAR, static_cast<WPARAM>(start), 0);
    // EM_CHARFROMPOS answers with the nearest character even below the text, so the point is
    // compared with the bottom of that screen line: its top from EM_POSFROMCHAR plus one line
    // height.
    if (position != -1 && client.y >= GET_Y_LPARAM(position) + LineHeight(m_edit))
        return -1;
    // The name of the list there, however its line is wrapped on screen.
    return LineAtOffset(text(), LOWORD(found));
}

int OutputBox::partLengthOf(int line) const
{
    // A line with no recorded part length, or -1, gives 0.
    return line >= 0 && static_cast<std::size_t>(line) < m_partLengths.size()
        ? m_partLengths[static_cast<std::size_t>(line)]
        : 0;
}

std::vector<Text> OutputBox::namesAtCursor() const
{
    std::vector<Text> names;
    for (const int index : linesAtCursor())
        names.push_back(line(index));
    return names;
}

std::vector<int> OutputBox::linesAtCursor() const
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(m_edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // The lines commands act on are those CommandLines gives for the selection's start and end in
    // the current text.
    return CommandLines(text(), start, end);
}

void OutputBox::contextMenu(POINT screen)
{
    hideCursorTip();
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(m_edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    if (screen.x == -1 && screen.y == -1) {
        // From the keyboard (Shift+F10, the menu key): at the text cursor.
        const LRESULT position = SendMessageW(m_edit, EM_POSFROMCHAR, end, 0);
        POINT at { 0, 0 };
        if (position != -1)
            at = { GET_X_LPARAM(position), GET_Y_LPARAM(position) };
        ClientToScreen(m_edit, &at);
        screen = at;
    } else if (start == end) {
        // Nothing selected: the menu is for the name clicked.
        POINT client = screen;
        ScreenToClient(m_edit, &client);
        const LRESULT found = SendMessageW(m_edit, EM_CHARFROMPOS, 0, MAKELPARAM(client.x, client.y));
        // The caret moves only when the click is on a name, so the menu acts on that name; a click
        // below the text leaves the caret where it was.
        if (lineAt(client) >= 0 && found != -1)
            SendMessageW(m_edit, EM_SETSEL, LOWORD(found), LOWORD(found));
    }
    SetFocus(m_edit);
    // The selection is read again because the click may just have moved the caret.
    SendMessageW(m_edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const bool anyNames = !linesAtCursor().empty();

    HMENU menu = CreatePopupMenu();
    // 复制 works on the names the entries beside it work on.
    AppendMenuW(menu, MF_STRING | (anyNames || start != end ? 0 : MF_GRAYED), kCopyCommandId, L"复制(&C)\tCtrl+C");
    // The reading and keeping entries are greyed unless the selection touches at least one name;
    // 复制 also works on any selected text.
    AppendMenuW(menu, MF_STRING | (anyNames ? 0 : MF_GRAYED), kCopyReadingsCommandId,
        EntryText(kCopyReadingsEntry.text, nullptr).c_str());
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, kSelectAllCommandId, L"全选(&A)\tCtrl+A");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING | (anyNames ? 0 : MF_GRAYED), kKeepCommandId,
        EntryText(kKeepEntry.text, L"Ctrl+D").c_str());
    AppendMenuW(menu, MF_STRING, kOpenFavouritesCommandId,
        EntryText(kOpenFavouritesEntry.text, Wide(kOpenFavouritesKeys).c_str()).c_str());
    AppendMenuW(menu, MF_STRING, kOpenClassicsCommandId,
        EntryText(kOpenClassicsEntry.text, Wide(kOpenClassicsKeys).c_str()).c_str());
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    // The script choice appends its own entries, and their ids reach the default branch of
    // command.
    m_scripts.appendMenu(menu);
    // Without TPM_RETURNCMD the choice is sent to the edit as a WM_COMMAND with lParam 0, which
    // handle passes to command.
    TrackPopupMenu(menu, TPM_RIGHTBUTTON, screen.x, screen.y, 0, m_edit, nullptr);
    DestroyMenu(menu);
}

void OutputBox::command(int id)
{
    switch (id) {
    case kCopyCommandId:
        copy();
        break;
    case kCopyReadingsCommandId:
        copyReadings();
        break;
    case kSelectAllCommandId:
        SendMessageW(m_edit, EM_SETSEL, 0, -1);
        break;
    case kKeepCommandId:
        keep();
        break;
    case kOpenFavouritesCommandId:
        m_favourites.showWindow();
        break;
    case kOpenClassicsCommandId:
        if (m_openClassics)
            m_openClassics();
        break;
    default:
        // Any other id goes to the script choice, along with the top-level window.
        m_scripts.command(id, GetAncestor(m_edit, GA_ROOT));
        break;
    }
}

void OutputBox::keep()
{
    const std::vector<int> lines = linesAtCursor();
    if (lines.empty())
        return;
    // listed fills names as it builds the entries; it is not otherwise used here.
    std::vector<Text> names;
    // A word where the user looks, so that Ctrl+D is seen to have worked.
    showNote(m_favourites.keep(listed(lines, &names), m_kind));
}

std::vector<ListedName> OutputBox::listed(const std::vector<int> &lines, std::vector<Text> *names) const
{
    // All lines are read first, then each name is paired with its part length; names and lines
    // have the same length, so index i matches in both.
    names->clear();
    for (const int index : lines)
        names->push_back(line(index));
    std::vector<ListedName> listed;
    for (std::size_t i = 0; i < lines.size(); ++i)
        listed.push_back({ (*names)[i], partLengthOf(lines[i]) });
    return listed;
}

void OutputBox::copy()
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(m_edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // A selection is copied by the edit itself. Otherwise the names at the cursor are joined with
    // LF, so two names become "name1\nname2".
    if (start != end) {
        SendMessageW(m_edit, WM_COPY, 0, 0);
        return;
    }
    Text names;
    for (const Text &name : namesAtCursor()) {
        if (!names.empty())
            names += u'\n';
        names += name;
    }
    // Nothing is copied when no name is at the cursor.
    if (!names.empty())
        CopyToClipboard(m_edit, names);
}

void OutputBox::copyReadings()
{
    const std::vector<int> lines = linesAtCursor();
    if (lines.empty())
        return;
    std::vector<Text> names;
    CopyToClipboard(m_edit, CopiedReadings(listed(lines, &names), m_kind));
}

void OutputBox::showTipAtCursor(const Text &text)
{
    if (!m_tip)
        return;
    // The text shares m_tipText with the hover tip.
    m_tipText = Wide(text);
    TTTOOLINFOW tool = Tool(m_edit, kCursorTool);
    tool.lpszText = m_tipText.data();
    SendMessageW(m_tip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    // Under the line of the text cursor.
    const LRESULT lineStart = SendMessageW(m_edit, EM_LINEINDEX, static_cast<WPARAM>(-1), 0);
    const LRESULT position = SendMessageW(m_edit, EM_POSFROMCHAR, static_cast<WPARAM>(lineStart), 0);
    POINT at { 0, 0 };
    if (position != -1)
        at = { GET_X_LPARAM(position), GET_Y_LPARAM(position) };
    at.y += LineHeight(m_edit);
    ClientToScreen(m_edit, &at);
    SendMessageW(m_tip, TTM_TRACKPOSITION, 0, MAKELPARAM(at.x, at.y));
    SendMessageW(m_tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    // The timer is restarted on each showing, so the newest tip gets the full 8000 ms.
    SetTimer(m_edit, kHideCursorTipTimer, kCursorTipMs, nullptr);
}

void OutputBox::hideCursorTip()
{
    if (!m_tip)
        return;
    // The timer is killed first so that a late WM_TIMER cannot hide a tip shown afterwards.
    KillTimer(m_edit, kHideCursorTipTimer);
    TTTOOLINFOW tool = Tool(m_edit, kCursorTool);
    SendMessageW(m_tip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
}

void OutputBox::showNote(const Text &text)
{
    if (!m_noteTip)
        return;
    m_noteText = Wide(text);
    TTTOOLINFOW tool = Tool(m_edit, kCursorTool);
    tool.lpszText = m_noteText.data();
    SendMessageW(m_noteTip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    // Above the cursor's line on screen, so that it covers no name below,
    // where the user goes on.
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(m_edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // The selection's end is taken as the cursor, and the tip is placed at the first character of
    // that screen line.
    const LRESULT screenLine = SendMessageW(m_edit, EM_LINEFROMCHAR, end, 0);
    const LRESULT lineStart = SendMessageW(m_edit, EM_LINEINDEX, static_cast<WPARAM>(screenLine), 0);
    const LRESULT position = SendMessageW(m_edit, EM_POSFROMCHAR, static_cast<WPARAM>(lineStart), 0);
    POINT at { 0, 0 };
    if (position != -1)
        at = { GET_X_LPARAM(position), GET_Y_LPARAM(position) };
    ClientToScreen(m_edit, &at);
    SendMessageW(m_noteTip, TTM_TRACKPOSITION, 0, MAKELPARAM(at.x, at.y));
    SendMessageW(m_noteTip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    // The tip is activated first so that its size is known, then moved up by its own height; a tip
    // 20 pixels high at y=300 ends at y=280, with its bottom on the line's top.
    RECT shown {};
    GetWindowRect(m_noteTip, &shown);
    SendMessageW(m_noteTip, TTM_TRACKPOSITION, 0, MAKELPARAM(at.x, at.y - (shown.bottom - shown.top)));
    SetTimer(m_edit, kHideNoteTimer, kCursorTipMs, nullptr);
}

void OutputBox::hideNote()
{
    if (!m_noteTip)
        return;
    KillTimer(m_edit, kHideNoteTimer);
    TTTOOLINFOW tool = Tool(m_edit, kCursorTool);
    SendMessageW(m_noteTip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
}

} // namespace velmora::win32
