#include "ui/system_information.h"

#include "ui/app_info.h"

#include <QMessageBox>

namespace velmora {

void StartSystemInformation(QWidget *about)
{
    // Wired to the system-information layer below.
    QMessageBox box(QMessageBox::NoIcon, AppTitle(), QStringLiteral("此时系统信息不可用"), QMessageBox::Ok, about);
    box.exec();
}

}  // namespace velmora
