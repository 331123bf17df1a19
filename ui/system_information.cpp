#include "ui/system_information.h"

#include "ui/app_info.h"
#include "sysinfo/sys_info.h"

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
    StartPlatformSysInfo(messages);
}

}  // namespace velmora
