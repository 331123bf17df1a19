#pragma once

#include "temp_dir.h"

#include <chrono>
#include <filesystem>
#include <thread>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace velmora::testing {

// The marker program built with the tests (marker_program.cpp).
inline std::filesystem::path MarkerProgram()
{
#ifdef _WIN32
    static wchar_t self[32768];
    GetModuleFileNameW(nullptr, self, 32768);
    return std::filesystem::path(self).parent_path() / "sysinfo_marker.exe";
#else
    return VELMORA_MARKER_PROGRAM;
#endif
}

// A copy of the marker program at path.
inline void PlaceMarkerProgram(const std::filesystem::path &path)
{
    std::filesystem::copy_file(MarkerProgram(), path);
}

// The record a marker program at path leaves when it runs.
inline std::filesystem::path MarkerOf(const std::filesystem::path &program)
{
    std::filesystem::path marker = program;
    marker += ".ran";
    return marker;
}

// Programs are started without waiting for them, so their record appears
// some time after the start returned. The bound only matters when the program
// never runs; the poll ends as soon as the record is there.
inline bool WaitForMarker(const std::filesystem::path &program)
{
    // The record is renamed into place whole; under Wine it can still refuse
    // to be opened for a moment after it appears, so wait until it reads.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (ReadFile(MarkerOf(program)).empty()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace velmora::testing
