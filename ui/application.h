#pragma once

class QApplication;

namespace velmora {

class Module1;
class WindowManager;

// Makes the application speak Simplified Chinese: Qt's own texts (message
// box buttons, the text boxes' menus) from Qt's zh_CN translation, and one
// Simplified Chinese UI font for every window.
void SetUpApplication(QApplication &app);

// The program's start: shows the main menu, then fills the pools. Events are
// handled only after this returns, so no click can come before the pools
// are full.
void Main(WindowManager &windows, Module1 &generator);

}  // namespace velmora
