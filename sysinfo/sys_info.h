#pragma once

#include <string>

namespace velmora {

// Tells the user something in a message box.
class MessageDisplay {
public:
    virtual ~MessageDisplay() = default;

    // Shows text (UTF-8) with an OK button, no icon and the application's
    // title, and returns once the user has closed it.
    virtual void Show(const std::string &text) = 0;
};

// The text shown when the system-information program cannot be found or
// started.
inline constexpr char kSysInfoUnavailable[] = "此时系统信息不可用";

// What the About box's system-information button does: finds this system's
// system-information program and starts it without waiting for it, or else
// shows kSysInfoUnavailable once through messages. Nothing thrown on the way
// escapes; it ends at the message.
void StartPlatformSysInfo(MessageDisplay &messages);

}  // namespace velmora
