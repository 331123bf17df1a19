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

}  // namespace velmora
