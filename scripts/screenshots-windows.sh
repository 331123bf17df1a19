#!/usr/bin/env bash
# Pictures of velmora.exe's five windows, frames included, under Wine with no
# display, into docs/screenshots/windows/ as PNG files: the lists of names
# filled by one click of 生成, so their names differ from run to run. Builds
# what it needs in the Windows test build (scripts/test-windows.sh) and uses
# its Wine prefix; installs whatever is missing first.
#
#   bash scripts/screenshots-windows.sh            # build directory build-windows
#   VELMORA_WINDOWS_BUILD=dir bash scripts/screenshots-windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."

stage() { printf '== %s\n' "$1"; }

bash scripts/deps.sh cmake ninja-build g++-mingw-w64-x86-64 googletest wine wine64 locales fonts-noto-cjk \
    fonts-wine python3-pil

build=${VELMORA_WINDOWS_BUILD:-build-windows}
mkdir -p "$build"
build=$(cd "$build" && pwd)

stage "Cross build"
# Configured as scripts/test-windows.sh configures it, so that both share it.
source scripts/cross-build.sh
cross_deps
cross_configure "$build" -DVELMORA_BENCHMARKS=OFF -DVELMORA_TESTS=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target window_screenshots

# The prefix: the Chinese locale, no display (scripts/wine-prefix.sh).
source scripts/wine-prefix.sh
locales=$build/locales
wine_prefix_start "$locales" "$build/wine-prefix"
# Wine draws the buttons of a caption in Marlett, a face of its own
# (fonts-wine) that a prefix does not hold by itself.
fonts=$WINEPREFIX/drive_c/windows/Fonts
if [ ! -f "$fonts/marlett.ttf" ]; then
    mkdir -p "$fonts"
    cp /usr/share/wine/fonts/marlett.ttf "$fonts/"
fi

in_chinese() { LOCPATH=$locales LC_ALL=zh_CN.UTF-8 "$@" </dev/null; }
# At 96 DPI, whatever a test run broken off left.
in_chinese wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null

stage "Pictures"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"; wineserver --kill 2>/dev/null || true' EXIT
in_chinese wine "$build/win32/window_screenshots.exe" "Z:${scratch//\//\\}"

out=docs/screenshots/windows
mkdir -p "$out"
# Debian's Python, which has PIL (python3-pil); another python3 may come
# first on the PATH.
/usr/bin/python3 - "$scratch" "$out" <<'EOF'
import pathlib
import sys

from PIL import Image

scratch, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
for bitmap in sorted(scratch.glob("*.bmp")):
    picture = out / (bitmap.stem + ".png")
    Image.open(bitmap).convert("RGB").save(picture, optimize=True)
    print(picture)
EOF
