#include "ui/system_information.h"

#include "ui/message_box.h"

namespace velmora {

MessageBoxDisplay::MessageBoxDisplay(QWidget *parent)
    : m_parent(parent)
{
}

void MessageBoxDisplay::Show(const std::string &text)
{
    ShowMessage(m_parent, QString::fromStdString(text));
}

}  // namespace velmora
