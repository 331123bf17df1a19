#include "ui/system_information.h"

#include "ui/app_info.h"
#include "ui/sysinfo/platform_services.h"

#include <QMessageBox>

namespace velmora {

MessageBoxDisplay::MessageBoxDisplay(QWidget *parent)
    : m_parent(parent)
{
}

void MessageBoxDisplay::Show(const std::string &text)
{
    QMessageBox box(QMessageBox::NoIcon, AppTitle(), QString::fromStdString(text), QMessageBox::Ok, m_parent);
    box.exec();
}

void StartSystemInformation(QWidget *about)
{
    MessageBoxDisplay messages(about);
    StartSysInfo(messages);
}

}  // namespace velmora
