#pragma once

#include "core/text.h"
#include "win32/window.h"
#include "win32/window_host.h"
#include "window_logic/design.h"
#include "window_logic/window_id.h"

#include <windows.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::win32 {

// One of the designed windows on plain Win32: its controls made from the
// design data, each a direct child of the window under the identifier of
// its name (control_ids.h), placed in twips scaled to the window's DPI and
// placed again when the DPI changes. The Tab order is the design's: the
// controls lie in the Z order the dialog manager walks. A window class of
// its own for each kind of window; the object lives as long as its window.
class DesignedWindow : public Window {
public:
    // id: none for a window of the program's own, not one of the five
    // designed ones, that is laid out from a design as they are.
    DesignedWindow(WindowHost &windows, std::optional<WindowId> id, const WindowDesign &design);
    ~DesignedWindow() override;

    // Registers a window class whose windows are DesignedWindows.
    static bool RegisterWindowClass(
        HINSTANCE instance, const wchar_t *className, HICON icon, HICON smallIcon);

    // Makes the window, hidden, with its controls, at its designed place.
    // A window the design keeps off the taskbar is owned by owner, a window
    // never shown, as Windows leaves owned windows off the taskbar. From
    // then on the window owns the object and deletes it when it is
    // destroyed; when it cannot be made, the object is deleted at once and
    // the result is null.
    static HWND Create(
        std::unique_ptr<DesignedWindow> window, HINSTANCE instance, const wchar_t *className, HWND owner);

    std::optional<WindowId> id() const { return m_id; }

    // Shows the window, brought to the front.
    void show();

protected:
    WindowHost &windows() const { return m_windows; }
    const WindowDesign &design() const { return m_design; }
    HWND control(std::string_view name) const;
    // A word beside a control, under it, for a few seconds, in a tooltip's
    // colours; the next one replaces it.
    void showNoteBeside(std::string_view control, const Text &text);

    // The title bar's text; the design's caption unless a window says else.
    virtual Text caption() const;
    // Called once the controls are made and placed.
    virtual void created() { }
    // A notification of a control: BN_CLICKED, EN_CHANGE.
    virtual void command(std::string_view control, int notification) = 0;
    // The buttons Enter and Esc press when the focus is not on a button;
    // empty for none.
    virtual std::string_view defaultButton() const { return {}; }
    virtual std::string_view cancelButton() const { return {}; }
    // A context menu asked for on the window or a control that has none of
    // its own (clicked: that one); screen is (-1, -1) from the keyboard.
    // False: none.
    virtual bool contextMenu(HWND /*clicked*/, POINT /*screen*/) { return false; }
    // A command of such a menu, by its identifier.
    virtual void menuCommand(int /*id*/) { }
    // A notification of a common control; false to leave it unanswered.
    virtual bool notify(const NMHDR & /*header*/, LRESULT * /*result*/) { return false; }

    // The text of a text box as typed, cut to the design's limit of
    // characters (the cursor kept where it was) when it is longer.
    Text typedWithinLimit(std::string_view textBox);

private:
    struct Control {
        const ControlDesign *design = nullptr;
        HWND hwnd = nullptr;
        RECT designPixels {}; // in the client area, at 96 DPI
    };

    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    bool makeControls();
    void layOut();
    void placeOnScreen();
    void paint();
    const Control *find(HWND child) const;
    LRESULT controlColours(HDC dc, HWND child);
    LRESULT defaultId() const;

    WindowHost &m_windows;
    std::optional<WindowId> m_id;
    const WindowDesign &m_design;
    UINT m_dpi = 96;
    std::vector<Control> m_controls;
    HFONT m_uiFont = nullptr;
    HFONT m_listFont = nullptr; // null: the stock GUI font
    std::map<COLORREF, HBRUSH> m_brushes;
    HWND m_focus = nullptr; // the control that had the focus when the window was last left
    HWND m_hints = nullptr; // the limited text boxes' tooltips; owned by the window, gone with it
    HWND m_note = nullptr; // showNoteBeside's, made when first needed
    std::wstring m_noteText;
    bool m_keepingLimit = false; // typedWithinLimit's own cut, not the user's typing
};

} // namespace velmora::win32
