/*
 * Runs the Win32 About box. created fills in the title, version and icon from the model. command
 * reacts to clicks: the OK button goes back to the menu, and the system-information button calls
 * StartPlatformSysInfo, whose failures MessageBoxDisplay shows.
 */
#include "win32/about_box.h"

#include "sysinfo/sys_info.h"
#include "win32/resource.h"
#include "win32/wide_text.h"
#include "window_logic/app_info.h"

#include <string>

namespace velmora::win32 {

namespace {

// The system-information lookup tells its failure in a message box over
// the About box.
class MessageBoxDisplay final : public MessageDisplay {
public:
    explicit MessageBoxDisplay(HWND owner)
        : m_owner(owner)
    {
    }

    void Show(const std::string &text) override
    {
        // The first call, with no buffer, returns the number of UTF-16 units needed. The string is
        // sized to that number, and the second call fills it. The length is passed explicitly, so
        // no terminator is counted.
        std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(
                              CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0)),
            L'\0');
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
            static_cast<int>(wide.size()));
        // If the About box is gone by now, the message box gets no owner instead of a dead handle.
        MessageBoxW(IsWindow(m_owner) ? m_owner : nullptr, wide.c_str(), Wide(kAppTitle).c_str(), MB_OK);
    }

private:
    HWND m_owner;
};

} // namespace

AboutBox::AboutBox(WindowHost &windows)
    : DesignedWindow(windows, WindowId::AboutBox, AboutBoxDesign())
{
}

Text AboutBox::caption() const
{
    return m_model.caption();
}

void AboutBox::created()
{
    SetWindowTextW(control("lblTitle"), Wide(m_model.title()).c_str());
    SetWindowTextW(control("lblVersion"), Wide(m_model.versionText()).c_str());
    // The icon is loaded at the system's large-icon size. With LR_SHARED the system owns the icon,
    // and it is not destroyed here.
    const int size = GetSystemMetrics(SM_CXICON);
    if (HANDLE icon = LoadImageW(instance(), MAKEINTRESOURCEW(IDI_VELMORA), IMAGE_ICON, size, size, LR_SHARED))
        SendMessageW(control("picIcon"), STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
}

void AboutBox::command(std::string_view control, int notification)
{
    // Only button clicks are handled; every other notification is ignored.
    if (notification != BN_CLICKED)
        return;
    if (control == AboutBoxModel::kOkButton) {
        windows().backToMenu(*this);
    } else if (control == AboutBoxModel::kSysInfoButton) {
        // The box may close while the message is open: nothing of it is
        // touched afterwards.
        MessageBoxDisplay messages(hwnd());
        StartPlatformSysInfo(messages);
    }
}

} // namespace velmora::win32
