#include "ui/kit/line_widget.h"

#include "ui/kit/text.h"
#include "ui/kit/twips.h"

#include <QPainter>

namespace velmora {

LineWidget::LineWidget(const LineDesign &line, QWidget *parent)
    : QWidget(parent)
    , m_colour(line.colour ? QColor(line.colour->red, line.colour->green, line.colour->blue) : QColor())
    , m_width(line.width)
{
    setObjectName(ObjectName(line.name));
    if (line.index >= 0)
        setProperty("index", line.index);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);

    const QPoint from = twips::Point(line.from);
    const QPoint to = twips::Point(line.to);
    // The widget covers the line and its width, however the line runs.
    const QRect bounds = QRect(from, to).normalized().adjusted(0, 0, m_width - 1, m_width - 1);
    setGeometry(bounds);
    m_from = from - bounds.topLeft();
    m_to = to - bounds.topLeft();
}

void LineWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor colour = m_colour.isValid() ? m_colour : palette().color(QPalette::WindowText);
    // The separators are all level or upright: fill the pixels they cover,
    // so a line of width w is exactly w pixels thick, as designed.
    if (m_from.y() == m_to.y() || m_from.x() == m_to.x()) {
        painter.fillRect(rect(), colour);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, m_width));
    const QPointF half(m_width / 2.0, m_width / 2.0);
    painter.drawLine(QPointF(m_from) + half, QPointF(m_to) + half);
}

}  // namespace velmora
