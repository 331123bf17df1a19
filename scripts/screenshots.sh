#!/usr/bin/env bash
# Renders every window to docs/screenshots/, at scale 1 and 2, with Qt's
# offscreen platform. Needs a build in build/ (scripts/test.sh makes one).
set -euo pipefail
cd "$(dirname "$0")/.."
out=docs/screenshots
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen ./build/tests/ui/window_screenshots "$out"
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 ./build/tests/ui/window_screenshots "$out"
