#pragma once

#include <functional>

class QApplication;
class QWidget;

namespace velmora {

// Makes the application speak Simplified Chinese: Qt's own texts (message
// box buttons, the text boxes' menus) from Qt's zh_CN translation, and one
// Simplified Chinese UI font for every window.
void SetUpApplication(QApplication &app);

// Gives every window the program's icon once window has first been painted:
// decoding the icon's seven pictures takes longer than building the main
// menu, which is to show as soon as it can.
void SetWindowIconAfterFirstPaint(QWidget *window);

// Runs work from the event loop once window has first been painted, unless
// window is gone by then: for what the program needs soon but the user need
// not wait for to see it.
void AfterFirstPaint(QWidget *window, std::function<void()> work);

}  // namespace velmora
