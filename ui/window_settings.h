#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

class QWidget;

namespace velmora {

// How a window looks and where it opens, as designed.
struct WindowSettings {
    enum class Border { Sizable, FixedSingle, FixedDialog };
    enum class Start { Design, CentreScreen };

    QString caption;
    Border border = Border::FixedSingle;
    bool ownTaskbarEntry = false;
    QSize clientTwips;         // the client area, without caption and border
    Start start = Start::Design;
    QPoint clientOriginTwips;  // for Start::Design: the client area's top-left on the screen
};

// Sets caption, frame flags, size and start position. No window has
// maximise or minimise buttons.
void ApplyWindowSettings(QWidget *window, const WindowSettings &settings);

}  // namespace velmora
