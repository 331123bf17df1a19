#pragma once

#include "sysinfo/sys_info.h"

class QWidget;

namespace velmora {

// The system-information lookup's messages, each in a message box over
// parent (see ShowMessage).
class MessageBoxDisplay final : public MessageDisplay {
public:
    explicit MessageBoxDisplay(QWidget *parent);

    void Show(const std::string &text) override;

private:
    QWidget *m_parent;
};

}  // namespace velmora
