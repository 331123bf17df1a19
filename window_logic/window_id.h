#pragma once

namespace velmora {

// The program's windows by what they are for; at most one of each is open.
enum class WindowId { MainMenu, MaleNames, FemaleNames, PlaceNames, AboutBox };

}  // namespace velmora
