#pragma once

#include "window_logic/design.h"

#include <QColor>
#include <QPoint>
#include <QWidget>

namespace velmora {

// A designed line of a window, a separator: drawn between its two points,
// given in twips of its parent. A line of a control array carries its index
// as the property "index". It takes no focus and no clicks.
class LineWidget : public QWidget {
    Q_OBJECT

public:
    LineWidget(const LineDesign &line, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint m_from;  // in the widget's own pixels
    QPoint m_to;
    QColor m_colour;  // invalid: the palette's window text colour
    int m_width;      // in pixels
};

}  // namespace velmora
