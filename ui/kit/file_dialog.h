#pragma once

class QFileDialog;

namespace velmora {

// Makes Qt's own file dialog show its file sizes, kinds and dates as the
// rest of the program speaks: "1.2 kB", "文件夹", "2026/12/13 08:30", also
// on a system set to another language, whose locale the dialog's list
// otherwise follows. A dialog of the desktop's own is left as the desktop
// shows it.
void ShowFileDetailsInProgramLanguage(QFileDialog &dialog);

}  // namespace velmora
