#!/usr/bin/env bash
# Builds Velmora for 64-bit Windows as a user gets it: cross-builds a Release
# of velmora.exe and velmora-cli.exe with mingw-w64, strips them, and makes
# a per-user installer with NSIS (packaging/windows/velmora.nsi) and a
# portable zip. Installs whatever is missing first. Ends with a table of the
# sizes and, on the last two lines, the paths of the installer and the zip.
#
#   bash scripts/package-windows.sh
#
# Everything is built in build-windows-package:
#   velmora-<version>-setup.exe          the installer (also runs silently, /S)
#   velmora-<version>-windows-x64.zip    velmora-<version>/ with both programs
# scripts/check-windows-package.sh installs, runs and removes them under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh cmake ninja-build g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 nsis zip unzip

build=$PWD/build-windows-package
mkdir -p "$build"

echo "== Release cross build in $build"
source scripts/cross-build.sh
cross_deps
cross_configure "$build" -DVELMORA_TESTS=OFF -DVELMORA_BENCHMARKS=OFF
# With the Qt program not built, the Win32 one is the target velmora.
cmake --build "$build" -j "$(nproc)" --target velmora velmora-cli velmora_opencc_dictionaries

# The version velmora.exe carries in its resources: CMake's project version.
version=$(sed -n 's/^ *VALUE "ProductVersion", "\([0-9.]*\)"$/\1/p' "$build/win32/velmora.rc")
if ! [[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]]; then
    echo "package-windows: no version in $build/win32/velmora.rc" >&2
    exit 1
fi

echo "== Stripped programs"
# Stripped copies; the build's own files keep their symbols.
bin=$build/bin-stripped
rm -rf "$bin"
mkdir -p "$bin"
x86_64-w64-mingw32-strip -o "$bin/velmora.exe" "$build/win32/velmora.exe"
x86_64-w64-mingw32-strip -o "$bin/velmora-cli.exe" "$build/cli/velmora-cli.exe"
# The licence as Notepad and the installer's licence page read it: LICENSE.txt
# with CR LF line ends.
sed -e 's/\r$//' -e 's/$/\r/' LICENSE >"$bin/LICENSE.txt"
# The dictionaries of the Traditional characters, in opencc\ beside the
# programs, where they look for them.
mkdir -p "$bin/opencc"
for dictionary in STPhrases STCharacters TWVariants HKVariants; do
    cp "$build/opencc/$dictionary.ocd2" "$bin/opencc/"
done
# THIRD-PARTY.txt: the software of others the programs hold and their
# licences, OpenCC's own LICENSE (Apache-2.0) at the end; CR LF, as for
# LICENSE.txt.
opencc_package=$(sed -n 's/^VELMORA_OPENCC_PACKAGE_DIR:INTERNAL=//p' "$build/CMakeCache.txt")
[ -f "$opencc_package/LICENSE" ] || { echo "package-windows: no OpenCC LICENSE in '$opencc_package'" >&2; exit 1; }
cat packaging/windows/THIRD-PARTY.txt "$opencc_package/LICENSE" |
    sed -e 's/\r$//' -e 's/$/\r/' >"$bin/THIRD-PARTY.txt"
ls -l "$bin" "$bin/opencc"

installer=$build/velmora-$version-setup.exe
zip=$build/velmora-$version-windows-x64.zip
rm -f "$build"/velmora-*-setup.exe "$build"/velmora-*-windows-x64.zip

echo "== Installer"
# The .nsi is UTF-8; its Chinese strings are read as such on any machine.
makensis -V2 -INPUTCHARSET UTF8 \
    -DVERSION="$version" \
    -DSOURCE_DIR="$PWD" \
    -DBIN_DIR="$bin" \
    -DOUTFILE="$installer" \
    packaging/windows/velmora.nsi
[ -s "$installer" ] || { echo "package-windows: makensis made no $installer" >&2; exit 1; }

echo "== Portable zip"
# velmora-<version>/ with the programs, their dictionaries, LICENSE.txt,
# THIRD-PARTY.txt and a README.txt that Notepad reads on any Windows: CR LF
# line ends, and a byte-order mark so that the Chinese is taken as UTF-8.
staging=$build/zip-staging
folder=$staging/velmora-$version
rm -rf "$staging"
mkdir -p "$folder"
cp -r "$bin/velmora.exe" "$bin/velmora-cli.exe" "$bin/LICENSE.txt" "$bin/THIRD-PARTY.txt" "$bin/opencc" "$folder/"
{
    printf '\xef\xbb\xbf'
    sed -e "s/@VERSION@/$version/g" -e 's/\r$//' -e 's/$/\r/' packaging/windows/README.txt
} >"$folder/README.txt"
(cd "$staging" && zip -q -X -r "$zip" "velmora-$version")
unzip -l "$zip"

echo "== Sizes"
# Goals: velmora.exe under 1 MiB, the installer under 2 MiB. Shown, not
# enforced.
size_row() {
    local file=$1 goal=$2 bytes verdict=
    bytes=$(stat -c %s "$file")
    if [ "$goal" -gt 0 ]; then
        verdict="under $((goal / 1048576)) MiB: "
        if [ "$bytes" -lt "$goal" ]; then verdict+=yes; else verdict+=NO; fi
    fi
    awk -v file="$(basename "$file")" -v bytes="$bytes" -v verdict="$verdict" \
        'BEGIN { printf "%-36s %10d %8.1f  %s\n", file, bytes, bytes / 1024, verdict }'
}
printf '%-36s %10s %8s  %s\n' file bytes KiB goal
size_row "$bin/velmora.exe" 1048576
size_row "$bin/velmora-cli.exe" 0
size_row "$installer" 2097152
size_row "$zip" 0

echo "$installer"
echo "$zip"
