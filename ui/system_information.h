#pragma once

class QWidget;

namespace velmora {

// The About box's system-information button on this platform: the registry
// lookup and program start, with the failure message in a Qt message box.
void StartSystemInformation(QWidget *about);

}  // namespace velmora
