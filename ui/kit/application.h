#pragma once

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

}  // namespace velmora
