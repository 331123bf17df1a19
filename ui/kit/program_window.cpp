#include "ui/kit/program_window.h"

#include <QWidget>

namespace velmora {

bool IsProgramWindow(const QWidget *widget)
{
    const Qt::WindowType type = widget->windowType();
    return widget->isWindow() && widget->isVisible() && (type == Qt::Window || type == Qt::Tool) &&
           widget->testAttribute(Qt::WA_QuitOnClose);
}

}  // namespace velmora
