# Sourced by the scripts that build Velmora for 64-bit Windows with mingw-w64.
#
#   cross_deps
#
# Installs what every cross build needs beyond the compiler and whatever the
# script itself names: Debian's opencc_dict, which compiles OpenCC's
# dictionaries for the Windows programs, and npm, which fetches OpenCC's
# source once into the build directory (cmake/OpenCC.cmake). An npm that came
# with Node.js does as well as Debian's.
#
#   cross_configure DIR [CMAKE_ARGS...]
#
# Configures DIR as a Release cross build of the native Windows program (the
# Qt one is not built), with CMAKE_ARGS after. The toolchain counts only when
# a build directory is first configured: one configured before keeps its own.
cross_deps() {
    bash scripts/deps.sh opencc
    if ! command -v npm >/dev/null; then
        bash scripts/deps.sh npm
    fi
}

cross_configure() {
    local dir=$1
    shift
    local toolchain=()
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        toolchain=(--toolchain cmake/toolchains/mingw-w64-x86_64.cmake)
    fi
    cmake -S . -B "$dir" -G Ninja "${toolchain[@]}" -DCMAKE_BUILD_TYPE=Release -DVELMORA_GUI=OFF "$@"
}
