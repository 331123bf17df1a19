#pragma once

#include "sysinfo/sys_info.h"

class QWidget;

namespace velmora {

// A message box captioned with the application title, with an OK button and
// no icon, that waits until the user closes it.
class MessageBoxDisplay final : public MessageDisplay {
public:
    explicit MessageBoxDisplay(QWidget *parent);

    void Show(const std::string &text) override;

private:
    QWidget *m_parent;
};

// The About box's system-information button on this platform: the registry
// lookup and program start, with a failure shown in a message box.
void StartSystemInformation(QWidget *about);

}  // namespace velmora
