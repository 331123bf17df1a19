#!/usr/bin/env bash
# Installs what is missing, builds Velmora and its command line, and starts
# the program (a desktop session is needed; arguments go to velmora).
# Configures the build only the first time: later starts just build what
# changed. velmora-cli is left in build/cli/ beside it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
build=build
if [ ! -f "$build/CMakeCache.txt" ]; then
    # CMake's notes on optional packages it looked for (XKB, the fuzzer's
    # header) concern other builds; kept in a log, shown if it fails.
    mkdir -p "$build"
    if ! cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_GUI=ON >"$build/configure.log" 2>&1; then
        cat "$build/configure.log" >&2
        exit 1
    fi
fi
cmake --build "$build" --target velmora velmora-cli
echo "velmora-cli: $PWD/$build/cli/velmora-cli (its manual: man -l $build/cli/velmora-cli.1)"
exec "./$build/app/velmora" "$@"
