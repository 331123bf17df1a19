#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

namespace velmora {

// A drawn line between two points, in twips of its parent: the separators of
// the windows. It takes no focus and no clicks.
class LineWidget : public QWidget {
    Q_OBJECT

public:
    struct Style {
        QColor colour;  // invalid: the palette's window text colour
        int width = 1;  // in pixels
    };

    LineWidget(const QString &name, QPoint fromTwips, QPoint toTwips, Style style, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint m_from;  // in the widget's own pixels
    QPoint m_to;
    Style m_style;
};

}  // namespace velmora
