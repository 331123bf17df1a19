/*
 * Builds and runs a top-level window from a WindowDesign. Create() turns the design's border and
 * taskbar flags into window styles, and WM_CREATE makes one child control per designed control,
 * reads the window's DPI, lays the controls out, places the window on screen and then calls
 * created(). Control rectangles are kept in 96-DPI pixels and scaled at each layout, so
 * WM_DPICHANGED needs only a new layout and the suggested rectangle. Child commands reach
 * command() by design name through the identifier table, and menu commands reach menuCommand().
 * Notifications, context menus and colour requests go to their own handlers, and WM_DESTROY
 * reports the window to its WindowHost.
 */
#include "win32/designed_window.h"

#include "win32/control_ids.h"
#include "win32/dpi.h"
#include "win32/fonts.h"
#include "win32/wide_text.h"
#include "core/characters.h"
#include "window_logic/screen_fit.h"

#include <algorithm>

#include <commctrl.h>
#include <windowsx.h>

namespace velmora::win32 {

namespace {

DWORD WindowStyle(const WindowDesign &design)
{
    // No minimize or maximize box on any of them, as designed.
    // Not WS_CLIPCHILDREN: a group box never paints its inside, which the
    // window's background must then fill.
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    // Only a sizable border gets a thick frame; the other borders keep the plain caption frame.
    if (design.border == Border::Sizable)
        style |= WS_THICKFRAME;
    return style;
}

DWORD WindowExStyle(const WindowDesign &design)
{
    // A window without a taskbar entry of its own is kept off the taskbar
    // by its owner, not by a tool window's thin caption.
    DWORD exStyle = design.ownTaskbarEntry ? WS_EX_APPWINDOW : 0;
    if (design.border == Border::FixedDialog)
        exStyle |= WS_EX_DLGMODALFRAME;
    return exStyle;
}

// Whether the design lists the control, by name, among its tab stops.
bool InTabOrder(const WindowDesign &design, std::string_view name)
{
    return std::find(design.tabOrder.begin(), design.tabOrder.end(), name) != design.tabOrder.end();
}

COLORREF ToColorRef(Rgb colour)
{
    return RGB(colour.red, colour.green, colour.blue);
}

} // namespace

DesignedWindow::DesignedWindow(WindowHost &windows, std::optional<WindowId> id, const WindowDesign &design)
    : m_windows(windows)
    , m_id(id)
    , m_design(design)
{
}

// Frees the fonts that layOut() last made and each brush that controlColours() cached.
DesignedWindow::~DesignedWindow()
{
    if (m_uiFont)
        DeleteObject(m_uiFont);
    if (m_listFont)
        DeleteObject(m_listFont);
    for (const auto &[colour, brush] : m_brushes)
        DeleteObject(brush);
}

bool DesignedWindow::RegisterWindowClass(
    HINSTANCE instance, const wchar_t *className, HICON icon, HICON smallIcon)
{
    WNDCLASSEXW windowClass {};
    windowClass.hInstance = instance;
    windowClass.hIcon = icon;
    windowClass.hIconSm = smallIcon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The background is the button face colour, which a group box leaves showing through its
    // inside.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = className;
    return Window::RegisterWindowClass(windowClass);
}

HWND DesignedWindow::Create(
    std::unique_ptr<DesignedWindow> window, HINSTANCE instance, const wchar_t *className, HWND owner)
{
    const WindowDesign &design = window->m_design;
    const std::wstring caption = Wide(window->caption());
    Window::Shape shape;
    shape.exStyle = WindowExStyle(design);
    shape.className = className;
    shape.title = caption.c_str();
    shape.style = WindowStyle(design);
    // An owned window is kept off the taskbar, so a window with its own entry is given no owner.
    shape.owner = design.ownTaskbarEntry ? nullptr : owner;
    // The window object passes to Window::Create.
    return Window::Create(std::move(window), shape, instance);
}

void DesignedWindow::show()
{
    // A minimised window is restored; any other is shown as it stands.
    ShowWindow(hwnd(), IsWindowVisible(hwnd()) && IsIconic(hwnd()) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(hwnd());
}

HWND DesignedWindow::control(std::string_view name) const
{
    // Null for a name that this window has no control of.
    return GetDlgItem(hwnd(), ControlId(name));
}

Text DesignedWindow::caption() const
{
    return Text(m_design.caption);
}

namespace {

constexpr UINT_PTR kNoteTimer = 0x4E4F;  // "NO"
// The note stays up for three seconds.
constexpr UINT kNoteMs = 3000;

} // namespace

// Shows text in a tracking tooltip at the bottom-left corner of the named control. A second call
// replaces the text and restarts the same timer, so the note stays three seconds from the last
// call.
void DesignedWindow::showNoteBeside(std::string_view name, const Text &text)
{
    HWND beside = control(name);
    if (!beside)
        return;
    TTTOOLINFOW tool {};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    tool.hwnd = hwnd();
    tool.uId = 1;
    // m_noteText holds the wide text that the tool's lpszText points at while the messages below
    // use it.
    m_noteText = Wide(text);
    tool.lpszText = m_noteText.data();
    // The tooltip is made on the first note, with one tool of id 1 that every later note updates.
    if (!m_note) {
        m_note = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TRANSPARENT, TOOLTIPS_CLASSW, nullptr,
            WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
            hwnd(), nullptr, instance(), nullptr);
        if (!m_note)
            return;
        SendMessageW(m_note, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    SendMessageW(m_note, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    RECT box {};
    GetWindowRect(beside, &box);
    // GetWindowRect gives screen coordinates, which is what an absolute tracking tooltip takes.
    SendMessageW(m_note, TTM_TRACKPOSITION, 0, MAKELPARAM(box.left, box.bottom));
    SendMessageW(m_note, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    SetTimer(hwnd(), kNoteTimer, kNoteMs, nullptr);
}

LRESULT DesignedWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
        if (wParam == kNoteTimer) {
            // Deactivating the tool hides the note; the tooltip window stays for the next one.
            KillTimer(hwnd(), kNoteTimer);
            TTTOOLINFOW tool {};
            tool.cbSize = sizeof tool;
            tool.hwnd = hwnd();
            tool.uId = 1;
            if (m_note)
                SendMessageW(m_note, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
            return 0;
        }
        // Any other timer goes on to Window.
        break;
    case WM_CREATE:
        // Returning -1 makes the window's creation fail when a control could not be made.
        if (!makeControls())
            return -1;
        // Layout needs the DPI, and placing on screen uses the DPI for the client size; created()
        // comes last, once every control exists and is laid out.
        m_dpi = WindowDpi(hwnd());
        layOut();
        placeOnScreen();
        created();
        return 0;
    case WM_DPICHANGED: {
        // The new DPI is in the high word of wParam, and lParam points to the suggested window
        // rectangle.
        m_dpi = HIWORD(wParam);
        layOut();
        TakeSuggestedPlace(hwnd(), lParam);
        return 0;
    }
    case WM_ACTIVATE:
        // The focus leaves with the window and comes back to where it was,
        // as in a dialog box.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            // Only a focus inside this window is remembered.
            if (focus && IsChild(hwnd(), focus))
                m_focus = focus;
        } else {
            HWND focus = m_focus;
            // A remembered control that was destroyed or disabled gives way to the first tab stop.
            if (!focus || !IsWindow(focus) || !IsWindowEnabled(focus))
                focus = GetNextDlgTabItem(hwnd(), nullptr, FALSE);
            if (focus)
                SetFocus(focus);
        }
        return 0;
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        const int notification = HIWORD(wParam);
        // Enter and Esc, where the dialog manager found no button to press.
        if (id == IDOK) {
            // No design identifier is IDOK or IDCANCEL, so these two come only from Enter and Esc.
            if (!defaultButton().empty())
                command(defaultButton(), BN_CLICKED);
            return 0;
        }
        if (id == IDCANCEL) {
            if (!cancelButton().empty())
                command(cancelButton(), BN_CLICKED);
            return 0;
        }
        // A control's notification carries the control's handle in lParam. menuCommand() gets only
        // commands with no handle and notification 0, and a control whose identifier is not in the
        // table is ignored.
        const std::string_view name = ControlName(id);
        if (!name.empty() && lParam)
            command(name, notification);
        else if (!lParam && notification == 0)
            menuCommand(id);
        return 0;
    }
    case WM_CONTEXTMENU:
        // wParam is the window clicked and lParam the screen point, read signed for monitors left
        // of or above the primary one; when unanswered, the default handling takes the message.
        if (contextMenu(reinterpret_cast<HWND>(wParam), { GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam) }))
            return 0;
        break;
    case WM_NOTIFY: {
        LRESULT result = 0;
        // A handler that answers sets result, which becomes the message's return value.
        if (notify(*reinterpret_cast<const NMHDR *>(lParam), &result))
            return result;
        break;
    }
    case DM_GETDEFID:
        // Tells the dialog manager which button Enter presses.
        return defaultId();
    case WM_CTLCOLORSTATIC:
        return controlColours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_PAINT:
        paint();
        return 0;
    case WM_CLOSE:
        // The last window asks first when kept names are not saved.
        if (m_windows.mayClose(hwnd()))
            DestroyWindow(hwnd());
        return 0;
    case WM_DESTROY:
        // The host is told while this object still exists.
        m_windows.destroyed(*this);
        return 0;
    default:
        break;
    }
    return Window::handleMessage(message, wParam, lParam);
}

bool DesignedWindow::makeControls()
{
    HINSTANCE instance = this->instance();
    // The control before, in design order, decides whether an option starts a new group.
    const ControlDesign *previous = nullptr;
    for (const ControlDesign &designed : m_design.controls) {
        const bool inTabOrder = InTabOrder(m_design, designed.name);
        // The option buttons of a frame are one group: the arrow keys move
        // within it, and Tab stops at its first button only.
        const bool firstOption = designed.kind == ControlKind::Option
            && !(previous && previous->kind == ControlKind::Option && previous->parent == designed.parent);
        DWORD style = WS_CHILD | WS_VISIBLE;
        DWORD exStyle = 0;
        // Every control but an option that follows another in the same frame starts a group; only
        // a group's first control can be a tab stop, and only when the design lists it.
        if (designed.kind != ControlKind::Option || firstOption) {
            style |= WS_GROUP;
            if (inTabOrder)
                style |= WS_TABSTOP;
        }
        // Buttons, frames and options are all of the BUTTON class.
        const wchar_t *className = L"BUTTON";
        switch (designed.kind) {
        case ControlKind::Frame:
            // Drawn under the controls it holds, not over them.
            style |= BS_GROUPBOX | WS_CLIPSIBLINGS;
            break;
        case ControlKind::Option:
            style |= BS_AUTORADIOBUTTON;
            break;
        case ControlKind::TextBox:
            className = L"EDIT";
            style |= ES_AUTOHSCROLL;
            exStyle |= WS_EX_CLIENTEDGE;
            break;
        case ControlKind::OutputList:
            className = L"EDIT";
            style |= ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_NOHIDESEL | WS_VSCROLL;
            exStyle |= WS_EX_CLIENTEDGE;
            break;
        case ControlKind::SourceTable:
            // Its columns are its view's to make; several rows may be selected.
            className = WC_LISTVIEWW;
            style |= LVS_REPORT | LVS_SHOWSELALWAYS;
            exStyle |= WS_EX_CLIENTEDGE;
            break;
        case ControlKind::Button:
            // The default button is drawn as the default from the start.
            style |= designed.name == defaultButton() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
            break;
        case ControlKind::Label:
            className = L"STATIC";
            style |= SS_LEFT | SS_NOPREFIX;
            break;
        case ControlKind::Picture:
            className = L"STATIC";
            style |= SS_ICON | SS_CENTERIMAGE;
            exStyle |= WS_EX_CLIENTEDGE;
            break;
        }
        const std::wstring text = Wide(designed.caption);
        // The child's identifier is its design name's from the table, so GetDlgItem and
        // ControlName find it again.
        HWND made = CreateWindowExW(exStyle, className, text.c_str(), style, 0, 0, 0, 0, hwnd(),
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(designed.name))), instance, nullptr);
        // One control that cannot be made fails the whole window.
        if (!made)
            return false;
        // designPixels is the rectangle at 96 DPI, which layOut() scales to the window's DPI.
        Control control { &designed, made, {} };
        // Positions inside a frame are relative to the frame; each is
        // rounded to pixels on its own, as in the Qt view.
        int left = TwipsToPixels(designed.rect.left);
        int top = TwipsToPixels(designed.rect.top);
        if (!designed.parent.empty()) {
            // Only the frame named as parent is added; a parent not found in the design leaves the
            // position as it is.
            if (const ControlDesign *frame = FindControl(m_design, designed.parent)) {
                left += TwipsToPixels(frame->rect.left);
                top += TwipsToPixels(frame->rect.top);
            }
        }
        control.designPixels = { left, top, left + TwipsToPixels(designed.rect.width),
            top + TwipsToPixels(designed.rect.height) };
        m_controls.push_back(control);
        // The pointer is into the design's own controls, as are the ones in m_controls.
        previous = &designed;
    }
    // A list is as long as BuildNameList lets it be.
    for (Control &control : m_controls) {
        if (control.design->kind == ControlKind::OutputList)
            SendMessageW(control.hwnd, EM_SETLIMITTEXT, 0, 0);
    }
    // A box with a limit says so on hover, so that a cut is no surprise.
    for (const Control &control : m_controls) {
        // Controls with an empty hint get no tool, and the tooltip is made only when the first
        // hint is needed.
        const std::wstring hint = Wide(TextBoxHint(*control.design));
        if (hint.empty())
            continue;
        if (!m_hints) {
            m_hints = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd(), nullptr, instance, nullptr);
        }
        TTTOOLINFOW tool {};
        tool.cbSize = sizeof tool;
        // TTF_SUBCLASS lets the tooltip watch the control's mouse messages itself, and
        // TTF_IDISHWND keys the tool by the control's handle.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = hwnd();
        tool.uId = reinterpret_cast<UINT_PTR>(control.hwnd);
        tool.lpszText = const_cast<wchar_t *>(hint.c_str());  // copied by the tooltip
        // When the tooltip cannot be made the hints are left out, and creation still succeeds.
        if (m_hints)
            SendMessageW(m_hints, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }

    // The dialog manager tabs through the controls in their Z order: the
    // design's tab stops first, in turn, then the rest as made.
    std::vector<HWND> order;
    // A tab-order name with no control is skipped.
    for (std::string_view name : m_design.tabOrder) {
        if (HWND stop = control(name))
            order.push_back(stop);
    }
    for (const Control &control : m_controls) {
        if (std::find(order.begin(), order.end(), control.hwnd) == order.end())
            order.push_back(control.hwnd);
    }
    HWND after = HWND_TOP;
    for (HWND next : order) {
        // Each control goes below the one before it, so the Z order ends up as the list's order.
        SetWindowPos(next, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        after = next;
    }
    // WM_ACTIVATE gives this first tab stop the focus when the window first becomes active; with
    // no tab order the first tab item is used there instead.
    if (!order.empty() && !m_design.tabOrder.empty())
        m_focus = order.front();
    return true;
}

void DesignedWindow::layOut()
{
    // New fonts for this DPI; a font that cannot be made is replaced by the stock GUI font for its
    // controls.
    HFONT uiFont = MakeUiFont(m_dpi);
    HFONT listFont = MakeListFont(m_dpi);
    for (const Control &control : m_controls) {
        const RECT &r = control.designPixels;
        // The edges scaled, not the sizes: controls that share an edge at
        // 96 DPI share it at every DPI.
        const int left = Scale(r.left, m_dpi);
        const int top = Scale(r.top, m_dpi);
        SetWindowPos(control.hwnd, nullptr, left, top, Scale(r.right, m_dpi) - left, Scale(r.bottom, m_dpi) - top,
            SWP_NOZORDER | SWP_NOACTIVATE);
        // The name list and the source table take the list font, and every other control takes the
        // UI font.
        const bool ofNames
            = control.design->kind == ControlKind::OutputList || control.design->kind == ControlKind::SourceTable;
        HFONT font = ofNames ? listFont : uiFont;
        if (!font)
            font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
        SendMessageW(control.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
    // The controls hold the new fonts now; the old ones can go.
    if (m_uiFont)
        DeleteObject(m_uiFont);
    if (m_listFont)
        DeleteObject(m_listFont);
    m_uiFont = uiFont;
    m_listFont = listFont;
    // The whole client area is repainted, so that the design's lines are drawn at the new scale.
    InvalidateRect(hwnd(), nullptr, TRUE);
}

void DesignedWindow::placeOnScreen()
{
    // The window's real styles are read back, so that the frame is added as the window actually
    // has it.
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(hwnd(), GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrW(hwnd(), GWL_EXSTYLE));
    const int width = Scale(TwipsToPixels(m_design.client.width), m_dpi);
    const int height = Scale(TwipsToPixels(m_design.client.height), m_dpi);
    RECT frame { 0, 0, width, height };
    // The frame rectangle now reaches outside the client one, with negative left and top for the
    // border and caption.
    AdjustWindowRectForDpi(frame, style, exStyle, m_dpi);

    // The design gives the client area's position, not the frame's.
    int clientLeft = Scale(TwipsToPixels(m_design.clientOrigin.x), m_dpi);
    int clientTop = Scale(TwipsToPixels(m_design.clientOrigin.y), m_dpi);
    if (m_design.start == StartPosition::CentreScreen) {
        MONITORINFO monitor {};
        monitor.cbSize = sizeof monitor;
        RECT work { 0, 0, width, height };
        // Without monitor information the work area is taken as the client's own size, which
        // centres the client at 0,0.
        if (GetMonitorInfoW(MonitorFromWindow(hwnd(), MONITOR_DEFAULTTOPRIMARY), &monitor))
            work = monitor.rcWork;
        // The client area is centred, not the frame: a 1920-pixel-wide work area and an 800-pixel
        // client give a left edge of (1920 - 800) / 2 = 560.
        clientLeft = work.left + (work.right - work.left - width) / 2;
        clientTop = work.top + (work.bottom - work.top - height) / 2;
    }
    RECT placed { clientLeft + frame.left, clientTop + frame.top, clientLeft + frame.right, clientTop + frame.bottom };
    // The design's place holds where the window fits there; at a large
    // scale on a small screen (175 % on 1920 x 1080) it would reach under
    // the taskbar or off the screen, and moves into the work area of the
    // monitor it would lie on.
    MONITORINFO monitor {};
    monitor.cbSize = sizeof monitor;
    // MonitorFromRect takes the monitor the rectangle overlaps most, or else the nearest one.
    if (GetMonitorInfoW(MonitorFromRect(&placed, MONITOR_DEFAULTTONEAREST), &monitor)) {
        const RECT &work = monitor.rcWork;
        const ScreenRect fitted = FitInWorkArea(
            { placed.left, placed.top, placed.right, placed.bottom }, { work.left, work.top, work.right, work.bottom });
        placed = { fitted.left, fitted.top, fitted.right, fitted.bottom };
    }
    SetWindowPos(hwnd(), nullptr, placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top,
        SWP_NOZORDER | SWP_NOACTIVATE);
}

// Reads the box's text. When the design caps the box's characters, it cuts the text to the cap and
// writes it back, with the caret where KeepToCharacterLimit leaves it.
Text DesignedWindow::typedWithinLimit(std::string_view textBox)
{
    HWND box = control(textBox);
    // One unit more for the null that GetWindowTextW writes; the string is then cut to the count
    // actually copied.
    std::wstring typed(static_cast<std::size_t>(GetWindowTextLengthW(box)) + 1, L'\0');
    typed.resize(static_cast<std::size_t>(GetWindowTextW(box, typed.data(), static_cast<int>(typed.size()))));
    Text text = FromWide(typed);
    const ControlDesign *designed = FindControl(m_design, textBox);
    // m_keepingLimit is set while the cut text is written back. That write raises EN_CHANGE again,
    // and the nested call returns the text as it is instead of cutting it a second time.
    if (m_keepingLimit || !designed || designed->maxCharacters <= 0)
        return text;
    DWORD selectionEnd = 0;
    // Only the selection's end is read, and it is taken as the caret.
    SendMessageW(box, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&selectionEnd));
    std::size_t cursor = selectionEnd;
    const std::size_t before = text.size();
    KeepToCharacterLimit(text, cursor, static_cast<std::size_t>(designed->maxCharacters));
    // Text that fits is not written back, so typing under the limit raises no extra change.
    if (text.size() != before) {
        m_keepingLimit = true;
        SetWindowTextW(box, Wide(text).c_str());
        m_keepingLimit = false;
        // The caret is put back where KeepToCharacterLimit moved it, once the new text is in.
        SendMessageW(box, EM_SETSEL, cursor, cursor);
    }
    return text;
}

void DesignedWindow::paint()
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd(), &ps);
    for (const LineDesign &line : m_design.lines) {
        // A line without a colour of its own takes the window text colour.
        const COLORREF colour = line.colour ? ToColorRef(*line.colour) : GetSysColor(COLOR_WINDOWTEXT);
        // Widths are scaled too, but never drawn thinner than one pixel.
        HPEN pen = CreatePen(PS_SOLID, std::max(1, Scale(line.width, m_dpi)), colour);
        HGDIOBJ old = SelectObject(dc, pen);
        MoveToEx(
            dc, Scale(TwipsToPixels(line.from.x), m_dpi), Scale(TwipsToPixels(line.from.y), m_dpi), nullptr);
        LineTo(dc, Scale(TwipsToPixels(line.to.x), m_dpi), Scale(TwipsToPixels(line.to.y), m_dpi));
        // The old pen goes back into the DC before the new one is deleted.
        SelectObject(dc, old);
        DeleteObject(pen);
    }
    EndPaint(hwnd(), &ps);
}

const DesignedWindow::Control *DesignedWindow::find(HWND child) const
{
    // A linear search; null for a window that is not one of the designed controls.
    for (const Control &control : m_controls) {
        if (control.hwnd == child)
            return &control;
    }
    return nullptr;
}

LRESULT DesignedWindow::controlColours(HDC dc, HWND child)
{
    // Read-only edits also ask their colours through WM_CTLCOLORSTATIC, which is why the output
    // list is singled out here.
    const Control *control = find(child);
    int background = COLOR_BTNFACE;
    // The list of names is read-only, but reads as a list, not as greyed text.
    if (control && control->design->kind == ControlKind::OutputList)
        background = COLOR_WINDOW;
    SetTextColor(dc,
        control && control->design->textColour ? ToColorRef(*control->design->textColour)
                                               : GetSysColor(COLOR_WINDOWTEXT));
    if (control && control->design->backColour) {
        const COLORREF colour = ToColorRef(*control->design->backColour);
        // One brush per colour, made on first use and kept until the window is destroyed; a new
        // map entry starts null.
        HBRUSH &brush = m_brushes[colour];
        if (!brush)
            brush = CreateSolidBrush(colour);
        SetBkColor(dc, colour);
        return reinterpret_cast<LRESULT>(brush);
    }
    SetBkColor(dc, GetSysColor(background));
    // System colour brushes belong to the system and are never deleted.
    return reinterpret_cast<LRESULT>(GetSysColorBrush(background));
}

LRESULT DesignedWindow::defaultId() const
{
    // Enter presses the focused button, in every window; elsewhere the
    // default button, if the window has one.
    const Control *focused = find(GetFocus());
    if (focused && focused->design->kind == ControlKind::Button)
        return MAKELRESULT(ControlId(focused->design->name), DC_HASDEFID);
    if (!defaultButton().empty())
        return MAKELRESULT(ControlId(defaultButton()), DC_HASDEFID);
    // 0 tells the dialog manager that there is no default button.
    return 0;
}

} // namespace velmora::win32
