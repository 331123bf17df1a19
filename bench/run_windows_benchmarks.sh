#!/usr/bin/env bash
# Cross-builds velmora.exe and its benchmarks (bench/win32/) with mingw-w64
# and runs them under Wine, headless, in a Wine prefix of their own under the
# build directory: the start-up to the painted main menu against a minimal
# Win32 program, the clicks of 生成, and the programs' sizes. Installs
# whatever is missing first. Any benchmark that fails fails the script.
#
#   bash bench/run_windows_benchmarks.sh [BUILD_DIR]   # default build-windows-bench
#   RUNS=20 CLICKS=200 bash bench/run_windows_benchmarks.sh
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-20}
clicks=${CLICKS:-200}

stage() { printf '== %s\n' "$1"; }

bash scripts/deps.sh cmake ninja-build g++-mingw-w64-x86-64 wine wine64 locales fonts-noto-cjk

build=${1:-build-windows-bench}
mkdir -p "$build"
build=$(cd "$build" && pwd)

stage "Cross build"
source scripts/cross-build.sh
cross_deps
cross_configure "$build" -DVELMORA_BENCHMARKS=ON -DVELMORA_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target velmora velmora-cli minimal_window startup_bench click_bench

# The prefix: the Chinese locale, no display (scripts/wine-prefix.sh).
# One Wine server for every process, as for the tests: started afresh each
# time, it would weigh on each start-up.
source scripts/wine-prefix.sh
locales=$build/locales
wine_prefix_start "$locales" "$build/wine-prefix"

in_chinese() { LOCPATH=$locales LC_ALL=zh_CN.UTF-8 "$@" </dev/null; }
# At 96 DPI, whatever was set before.
in_chinese wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null

stage "Start-up"
in_chinese wine "$build/win32/startup_bench.exe" "$runs"

stage "Clicks"
in_chinese wine "$build/win32/click_bench.exe" "$clicks"

stage "Sizes"
# As shipped: stripped, as scripts/package-windows.sh strips them.
stripped=$build/stripped
mkdir -p "$stripped"
for program in win32/velmora.exe cli/velmora-cli.exe; do
    x86_64-w64-mingw32-strip -o "$stripped/${program##*/}" "$build/$program"
    size=$(stat -c %s "$stripped/${program##*/}")
    awk -v name="${program##*/}" -v size="$size" 'BEGIN { printf "%-20s %9d bytes  %7.1f KiB  (stripped)\n", name, size, size / 1024 }'
done
echo "(goal: velmora.exe under 1 MB)"
