#include "ui/line_widget.h"

#include "ui/twips.h"

#include <QPainter>

namespace velmora {

LineWidget::LineWidget(const QString &name, QPoint fromTwips, QPoint toTwips, Style style, QWidget *parent)
    : QWidget(parent)
    , m_style(style)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);

    const QPoint from = twips::Point(fromTwips.x(), fromTwips.y());
    const QPoint to = twips::Point(toTwips.x(), toTwips.y());
    // The widget covers the line and its width, however the line runs.
    const QRect bounds = QRect(from, to).normalized().adjusted(0, 0, m_style.width - 1, m_style.width - 1);
    setGeometry(bounds);
    m_from = from - bounds.topLeft();
    m_to = to - bounds.topLeft();
}

void LineWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor colour = m_style.colour.isValid() ? m_style.colour : palette().color(QPalette::WindowText);
    // The separators are all level or upright: fill the pixels they cover,
    // so a line of width w is exactly w pixels thick, as designed.
    if (m_from.y() == m_to.y() || m_from.x() == m_to.x()) {
        painter.fillRect(rect(), colour);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, m_style.width));
    const QPointF half(m_style.width / 2.0, m_style.width / 2.0);
    painter.drawLine(QPointF(m_from) + half, QPointF(m_to) + half);
}

}  // namespace velmora
