#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: once as
# shipped, once under AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer, where any report fails the run. The window
# tests run on Qt's offscreen platform: no display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

jobs=$(nproc)

echo "== Release build and tests"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_GUI=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure --no-tests=error -j "$jobs"

echo "== Sanitizer build and tests (address, undefined)"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_GUI=ON -DVELMORA_SANITIZE=ON -DVELMORA_BENCHMARKS=OFF
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1 \
LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp":print_suppressions=0 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure --no-tests=error -j "$jobs"

echo "== Windows build of the core and the system-information lookup, under Wine"
bash scripts/test-windows.sh

echo "== Windows installer and portable zip: build, install under Wine, run, uninstall"
bash scripts/check-windows-package.sh

echo "== Fuzzing the name rules (bounded)"
bash scripts/fuzz.sh

echo "== Debian package: build, install, start, remove"
bash scripts/check-package.sh
