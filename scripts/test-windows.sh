#!/usr/bin/env bash
# Cross-builds the name-generation core and the system-information layer for
# 64-bit Windows with mingw-w64, and runs their tests under Wine: headless,
# in a Wine prefix of its own under the build directory, whose registry the
# system-information tests are free to write. Installs whatever is missing
# first.
#
#   bash scripts/test-windows.sh            # build directory build-windows
#   VELMORA_WINDOWS_BUILD=dir bash scripts/test-windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."

started=$SECONDS
stage() { printf '== %s (%ds)\n' "$1" $((SECONDS - started)); }

stage "Packages"
bash scripts/deps.sh cmake ninja-build g++-mingw-w64-x86-64 googletest wine wine64 locales fonts-noto-cjk
source scripts/cross-build.sh
cross_deps

build=${VELMORA_WINDOWS_BUILD:-build-windows}
mkdir -p "$build"
build=$(cd "$build" && pwd)

stage "Cross build"
cross_configure "$build" -DVELMORA_BENCHMARKS=OFF -DVELMORA_TESTS=ON
cmake --build "$build" -j "$(nproc)"

# The prefix: the Chinese locale, no display (scripts/wine-prefix.sh).
# One Wine server for all the test processes.
source scripts/wine-prefix.sh
locales=$build/locales
wine_prefix_start "$locales" "$build/wine-prefix"

# The tests that write HKEY_LOCAL_MACHINE run only when told the registry is
# a scratch one, which this private prefix is.
export VELMORA_SCRATCH_REGISTRY=1

# The first Wine process in another locale first brings the prefix's settings
# up to date, which takes seconds; done beforehand, that does not count
# against the time limit ctest gives GoogleTest's test discovery.
in_chinese() { LOCPATH=$locales LC_ALL=zh_CN.UTF-8 "$@" </dev/null; }
in_western() { LC_ALL=C.UTF-8 "$@" </dev/null; }

# Now and then Wine fails to start a test process at all. The toolchain's
# wine-run.sh runs such a process again, and only such a one: a test that
# printed anything and failed fails the run. Its retries are counted here.
export VELMORA_WINE_RETRY_LOG=$build/wine-retries.log
: >"$VELMORA_WINE_RETRY_LOG"
report_retries() {
    local retries
    retries=$(wc -l <"$VELMORA_WINE_RETRY_LOG")
    echo "Test processes Wine failed to start and that ran again: $retries"
    sed 's/^/    /' "$VELMORA_WINE_RETRY_LOG"
}
trap 'report_retries; wineserver --kill 2>/dev/null || true' EXIT

# Wine takes the system DPI from the user's LogPixels as each process starts.
# The tests run at 96 DPI, but for those labelled dpi144, which run on their
# own at 144 DPI; each stage sets its DPI, whatever a run broken off left.
system_dpi() {
    in_chinese wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null
}

# A filter that matches nothing is an error, not a pass.
stage "Tests under Wine, Chinese ANSI code page (936)"
in_chinese wine cmd /c exit
system_dpi 96
in_chinese ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$(nproc)" -LE dpi144

# Where the ANSI code page lacks the characters of a path, the registry
# cannot hand the path over; the lookup must end at its message.
stage "System-information tests under Wine, Western ANSI code page (1252)"
in_western wine cmd /c exit
in_western ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$(nproc)" -R sysinfo

stage "Window tests under Wine at 144 DPI"
system_dpi 144
status=0
in_chinese ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$(nproc)" -L dpi144 || status=$?
system_dpi 96
if ((status != 0)); then
    exit "$status"
fi

stage "Done"
