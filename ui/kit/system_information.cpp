#include "ui/kit/system_information.h"

#include "ui/kit/message_box.h"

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
