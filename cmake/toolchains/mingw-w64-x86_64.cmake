# Cross-builds for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64):
#   cmake -S . -B build-windows -G Ninja --toolchain cmake/toolchains/mingw-w64-x86_64.cmake \
#         -DVELMORA_GUI=OFF -DVELMORA_BENCHMARKS=OFF
# The core, the system-information layer and their tests build this way;
# scripts/test-windows.sh runs the tests under Wine.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The posix-threads variant: with GCC 12 only it has std::thread and the
# <chrono> sleeps the tests use; the win32 variant lacks them.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Everything linked in, the compiler's runtime and winpthreads included, so
# the executables run under Wine or on a bare Windows with no DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# ctest, and GoogleTest's test discovery, run the executables through Wine,
# trying again only when Wine failed to start one at all (wine-run.sh).
find_program(VELMORA_WINE NAMES wine wine64)
if(VELMORA_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${VELMORA_WINE})
endif()

# No GoogleTest is packaged for mingw-w64; this builds it from Debian's
# sources when the project asks for it.
list(APPEND CMAKE_PROJECT_TOP_LEVEL_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/googletest-from-source.cmake)
