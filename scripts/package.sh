#!/usr/bin/env bash
# Builds Velmora's Debian package in build-package: installs what building it
# needs and this Debian machine lacks, checks the desktop entry and the
# AppStream metainfo, makes a Release build and runs CPack. The last line
# printed is the path of the .deb.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-package
app_id=app.velmora.Velmora

# dpkg-dev gives dpkg-shlibdeps, which CPack uses to find the package's
# library dependencies; file lets CPack tell which installed files to strip.
bash scripts/deps.sh cmake ninja-build libopencc-dev g++ qt6-base-dev dpkg-dev file desktop-file-utils appstream

echo "== Desktop entry and AppStream metainfo"
# desktop-file-validate succeeds on mere warnings; any word from it fails here.
report=$(desktop-file-validate "packaging/$app_id.desktop" 2>&1) || { echo "$report" >&2; exit 1; }
if [ -n "$report" ]; then
    echo "$report" >&2
    echo "packaging/$app_id.desktop: desktop-file-validate complained" >&2
    exit 1
fi
echo "packaging/$app_id.desktop: valid"
appstreamcli validate --no-net "packaging/$app_id.metainfo.xml"

echo "== Release build in $build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_GUI=ON \
    -DVELMORA_TESTS=OFF -DVELMORA_BENCHMARKS=OFF -DVELMORA_SANITIZE=OFF -DVELMORA_FUZZ=OFF
cmake --build "$build" -j "$(nproc)"

echo "== Debian package"
rm -f "$build"/velmora_*.deb
(cd "$build" && cpack -G DEB)
debs=("$PWD/$build"/velmora_*.deb)
if [ "${#debs[@]}" -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "CPack made no single velmora .deb in $build" >&2
    exit 1
fi
dpkg-deb --field "${debs[0]}" Package Version Architecture Depends
echo "${debs[0]}"
