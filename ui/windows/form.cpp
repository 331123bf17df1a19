#include "ui/windows/form.h"

#include <QCloseEvent>

namespace velmora {

Form::Form(WindowId id)
    : m_id(id)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

void Form::closeEvent(QCloseEvent *event)
{
    // Said at once: the window is deleted only later, and a show in the
    // meantime must create a fresh one.
    emit closing(this);
    QWidget::closeEvent(event);
}

}  // namespace velmora
