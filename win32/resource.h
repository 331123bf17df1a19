#pragma once

// The resources of velmora.exe, for velmora.rc and the C++ sources alike.
#define IDI_VELMORA 1
