#pragma once

class QApplication;

namespace velmora {

// Makes the application speak Simplified Chinese: Qt's own texts (message
// box buttons, the text boxes' menus) from Qt's zh_CN translation, and one
// Simplified Chinese UI font for every window.
void SetUpApplication(QApplication &app);

}  // namespace velmora
