#include "ui/control_geometry.h"

namespace velmora {

void ApplyGeometry(QWidget *root, std::span<const ControlGeometry> table)
{
    for (const ControlGeometry &control : table) {
        if (auto *widget = root->findChild<QWidget *>(QLatin1String(control.name)))
            widget->setGeometry(control.rect());
        else
            qWarning("No control %s in %s", control.name, qPrintable(root->objectName()));
    }
}

}  // namespace velmora
