#!/usr/bin/env bash
# Builds Velmora's Windows installer and portable zip (scripts/package-windows.sh)
# and uses them as a Windows user would, under Wine, in a fresh prefix of its
# own (build-windows-package/wine-prefix, set up by scripts/wine-prefix.sh):
#
#   - installs silently (setup.exe /S) and checks the installed files (the
#     licence as LICENSE.txt with CR LF line ends, the notices of the software
#     of others in it as THIRD-PARTY.txt, OpenCC's four dictionaries in
#     opencc\ beside the programs, velmora.exe described as
#     姓名地名生成器), the Start-menu shortcut 姓名地名生成器.lnk, the uninstall
#     entry in HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmora
#     and the folder added once to the user's Path (HKCU\Environment), still
#     REG_EXPAND_SZ with the %...% in it unexpanded;
#   - runs the window tests (tests/win32, from the build scripts/test-windows.sh
#     makes, build-windows, built there when missing) against the installed
#     velmora.exe, and the installed velmora-cli.exe once, by name, as a new
#     Command Prompt finds it on the Path;
#   - runs the setup and the uninstaller silently while velmora.exe runs, and
#     while velmora-cli.exe is held open: both must fail and change nothing;
#     then, with the program closed, the setup replaces the files;
#   - uninstalls silently and checks that the folder (the dictionaries with
#     it), the shortcut, the Path entry and the uninstall entry are gone and
#     that the user's kept names in %APPDATA%\velmora\favourites.txt are
#     still there, unchanged;
#   - installs and uninstalls with other Paths: none at all, one that already
#     names the folder, and two too long to change whole, left as they are;
#   - unpacks the zip and checks what it holds.
#
#   bash scripts/check-windows-package.sh
#
# Headless, with nothing read from standard input; runs as root or any user.
# Exits non-zero on the first failure, with a message saying what failed.
set -euo pipefail
cd "$(dirname "$0")/.."

started=$SECONDS
stage() { printf '== %s (%ds)\n' "$1" $((SECONDS - started)); }
fail() {
    echo "check-windows-package: FAILED: $*" >&2
    exit 1
}
ok() { echo "ok  $*"; }

stage "Packages"
bash scripts/deps.sh cmake ninja-build g++-mingw-w64-x86-64 googletest wine wine64 locales fonts-noto-cjk \
    unzip </dev/null

stage "Installer and portable zip"
bash scripts/package-windows.sh </dev/null
build=$PWD/build-windows-package
installers=("$build"/velmora-*-setup.exe)
zips=("$build"/velmora-*-windows-x64.zip)
[ "${#installers[@]}" -eq 1 ] && [ -f "${installers[0]}" ] || fail "no single installer in $build"
[ "${#zips[@]}" -eq 1 ] && [ -f "${zips[0]}" ] || fail "no single portable zip in $build"
installer=${installers[0]}
zip=${zips[0]}
version=${installer##*/velmora-}
version=${version%-setup.exe}
[ "$zip" = "$build/velmora-$version-windows-x64.zip" ] || fail "the zip $zip is not of version $version"
# What package-windows.sh put in both.
programs=$build/bin-stripped

stage "Window tests, cross build"
tests_build=${VELMORA_WINDOWS_BUILD:-build-windows}
mkdir -p "$tests_build"
tests_build=$(cd "$tests_build" && pwd)
source scripts/cross-build.sh
cross_deps
cross_configure "$tests_build" -DVELMORA_TESTS=ON -DVELMORA_BENCHMARKS=OFF
cmake --build "$tests_build" -j "$(nproc)" --target win32_tests
# The test program alone in a folder: with no velmora.exe beside it, the
# tests can only start the one VELMORA_EXE names. The menu reader they load
# into that program goes with them.
tests_dir=$build/win32-tests
rm -rf "$tests_dir"
mkdir -p "$tests_dir"
cp "$tests_build/win32/win32_tests.exe" "$tests_build/win32/menu_reader.dll" "$tests_dir/"
# What the check asks of Windows itself (a file's description, a window, a
# file held open) goes beside them.
x86_64-w64-mingw32-g++ -std=c++20 -O2 -Wall -Wextra -Werror -municode -static \
    -o "$tests_dir/package_probe.exe" packaging/windows/tests/package_probe.cpp -lversion
probe() { in_chinese wine "$tests_dir/package_probe.exe" "$@"; }

stage "Fresh Wine prefix"
prefix=$build/wine-prefix
# A server a failed run left behind for this prefix goes first.
WINEPREFIX=$prefix wineserver --kill 2>/dev/null || true
rm -rf "$prefix"
source scripts/wine-prefix.sh
locales=$build/locales
wine_prefix_create "$locales" "$prefix"
# Whatever still runs in the prefix at the end (a program a failed test left
# open) ends with the check.
trap 'wineserver --kill 2>/dev/null || true' EXIT
wine_prefix_settings "$locales"

in_chinese() { LOCPATH=$locales LC_ALL=zh_CN.UTF-8 "$@" </dev/null; }
# Every Wine process has ended, and the server has written the registry to
# the prefix's files. Bounded: a process that hangs fails the check.
wine_idle() { timeout 300 wineserver --wait || fail "Wine processes still ran 300 s after $1"; }

# A folder the prefix's Windows names by an environment variable.
windows_folder() {
    local folder
    folder=$(in_chinese wine cmd /c "echo %$1%" | tr -d '\r')
    [[ $folder == [A-Z]:\\* ]] || fail "Wine gives no folder for %$1%: '$folder'"
    echo "$folder"
}
unix_path() { in_chinese winepath -u "$1"; }

local_app_data=$(windows_folder LOCALAPPDATA)
app_data=$(windows_folder APPDATA)
install_folder="$local_app_data\\Programs\\Velmora"
installed=$(unix_path "$install_folder")
shortcut=$(unix_path "$app_data\\Microsoft\\Windows\\Start Menu\\Programs")/姓名地名生成器.lnk
favourites=$(unix_path "$app_data\\velmora")/favourites.txt
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmora'
# How the prefix's user.reg heads the key.
uninstall_section='[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Velmora]'

# Names the user kept before installing: the uninstaller must leave them.
mkdir -p "$(dirname "$favourites")"
printf 'velmora-favourites 1\n2026-01-31T08:00:00.000Z\t男\t欧阳明\n2026-02-01T09:30:00.250Z\t地名\t桃花镇\n' \
    >"$favourites"
cp "$favourites" "$build/favourites-before.txt"

# The user's own Path, as a Windows user's often is: REG_EXPAND_SZ with a
# %...% to expand. The setup adds to it and the uninstaller takes away only
# what the setup added.
environment_key='HKCU\Environment'
user_path_before='%USERPROFILE%\bin;C:\Tools'
set_user_path() {
    in_chinese wine reg add "$environment_key" /v Path /t REG_EXPAND_SZ /d "$1" /f >/dev/null ||
        fail "cannot set $environment_key Path"
    wine_idle "reg add"
}
# The Path's type and value, as "REG_EXPAND_SZ value", or "absent".
user_path() {
    local query
    query=$(in_chinese wine reg query "$environment_key" /v Path 2>/dev/null | iconv -f GB18030 -t UTF-8 |
        tr -d '\r') || { echo absent; return; }
    sed -n 's/^    Path    \(REG_[A-Z_]*\)    \(.*\)$/\1 \2/p' <<<"$query"
}
set_user_path "$user_path_before"

stage "Silent install"
in_chinese timeout 300 wine "$installer" /S || fail "the installer ended with status $?"
wine_idle "the installer"

[ -d "$installed" ] || fail "nothing installed in $install_folder"
listing=$(cd "$installed" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort | paste -sd ' ')
dictionaries="opencc opencc/HKVariants.ocd2 opencc/STCharacters.ocd2 opencc/STPhrases.ocd2 opencc/TWVariants.ocd2"
[ "$listing" = "LICENSE.txt THIRD-PARTY.txt $dictionaries uninstall.exe velmora-cli.exe velmora.exe" ] ||
    fail "$install_folder holds '$listing', not LICENSE.txt, THIRD-PARTY.txt, opencc\ with its four dictionaries, uninstall.exe, velmora-cli.exe and velmora.exe"
for file in velmora.exe velmora-cli.exe opencc/STPhrases.ocd2 opencc/STCharacters.ocd2 opencc/TWVariants.ocd2 opencc/HKVariants.ocd2; do
    cmp -s "$installed/$file" "$programs/$file" || fail "the installed $file is not the one built"
done
ok "files in $install_folder: $listing"

# Notepad's reading: every line ends in CR LF, and the text is the licence's.
licence_as_notepad_reads_it() {
    ! grep -qv $'\r$' "$1" || fail "$2 has lines without a CR LF end"
    sed 's/\r$//' "$1" | cmp -s - LICENSE || fail "$2 is not the project's licence"
}
licence_as_notepad_reads_it "$installed/LICENSE.txt" "the installed LICENSE.txt"
ok "LICENSE.txt: the licence, every line ending in CR LF"

# The notices of the software of others: each library by name with its
# licence, and the Apache License's own text, which OpenCC's terms ask to go
# with it.
notices_as_notepad_reads_them() {
    ! grep -qv $'\r$' "$1" || fail "$2 has lines without a CR LF end"
    local line
    for line in "OpenCC 1.1.8 (Open Chinese Convert)" "Licence: Apache License, Version 2.0" \
        "marisa-trie 0.2.6" "Copyright (c) 2010-2019, Susumu Yata" "RapidJSON 1.1.0" \
        "Licence: MIT, below." "TERMS AND CONDITIONS FOR USE, REPRODUCTION, AND DISTRIBUTION" \
        "END OF TERMS AND CONDITIONS"; do
        grep -qF "$line" "$1" || fail "$2 does not say '$line'"
    done
}
notices_as_notepad_reads_them "$installed/THIRD-PARTY.txt" "the installed THIRD-PARTY.txt"
ok "THIRD-PARTY.txt: OpenCC, marisa-trie and RapidJSON with their licences, every line ending in CR LF"

# What Task Manager and Explorer call the program.
description=$(probe description "$install_folder\\velmora.exe" | tr -d '\r') ||
    fail "velmora.exe has no FileDescription Windows can read"
[ "$description" = "姓名地名生成器" ] || fail "velmora.exe is described as '$description', not 姓名地名生成器"
ok "velmora.exe's FileDescription: $description"

path_after_install=$(user_path)
[ "$path_after_install" = "REG_EXPAND_SZ $user_path_before;$install_folder" ] ||
    fail "the user's Path is '$path_after_install', not REG_EXPAND_SZ $user_path_before;$install_folder"
ok "user's Path: $install_folder added once at its end, REG_EXPAND_SZ"

[ -s "$shortcut" ] || fail "no Start-menu shortcut $shortcut"
# The link keeps its target's full path as text too.
grep -qaF "$install_folder\\velmora.exe" "$shortcut" ||
    fail "the shortcut 姓名地名生成器.lnk does not point at $install_folder\\velmora.exe"
ok "Start-menu shortcut 姓名地名生成器.lnk to $install_folder\\velmora.exe"

# reg prints in the console's code page, 936 here.
entry=$(in_chinese wine reg query "$uninstall_key" | iconv -f GB18030 -t UTF-8 | tr -d '\r') ||
    fail "no uninstall entry $uninstall_key"
value_of() { sed -n "s/^    $1    REG_[A-Z_]*    //p" <<<"$entry"; }
expected=(
    "DisplayName=Velmora 姓名地名生成器"
    "DisplayVersion=$version"
    "Publisher=Velmora"
    "DisplayIcon=$install_folder\\velmora.exe,0"
    "UninstallString=\"$install_folder\\uninstall.exe\""
    "QuietUninstallString=\"$install_folder\\uninstall.exe\" /S"
    "InstallLocation=$install_folder"
    "NoModify=0x1"
    "NoRepair=0x1"
)
for pair in "${expected[@]}"; do
    name=${pair%%=*}
    want=${pair#*=}
    got=$(value_of "$name")
    [ "$got" = "$want" ] || fail "the uninstall entry's $name is '$got', not '$want'"
done
# In KiB: the installed files' size, give or take rounding.
size=$(value_of EstimatedSize)
[[ $size =~ ^0x[0-9a-f]+$ ]] || fail "the uninstall entry's EstimatedSize is '$size', no DWORD"
bytes=$(find "$installed" -type f -exec cat {} + | wc -c)
((size * 1024 <= bytes + 4096 && size * 1024 >= bytes - 4096)) ||
    fail "the uninstall entry's EstimatedSize is $((size)) KiB; the files take $bytes bytes"
grep -qF "$uninstall_section" "$prefix/user.reg" || fail "user.reg has no $uninstall_key"
ok "uninstall entry $uninstall_key: ${#expected[@]} values as expected, EstimatedSize $((size)) KiB"

stage "Window tests against the installed velmora.exe"
# Every test starts the installed program and drives its windows.
export VELMORA_EXE="$install_folder\\velmora.exe"
in_chinese timeout 900 cmake/toolchains/wine-run.sh wine "$tests_dir/win32_tests.exe" --gtest_brief=1 ||
    fail "the window tests fail against the installed velmora.exe"
unset VELMORA_EXE
ok "window tests pass against $install_folder\\velmora.exe"

stage "The installed velmora-cli.exe, found on the Path"
# A new Command Prompt reads the user's Path from the registry.
names=$(in_chinese timeout 120 wine cmd /c "velmora-cli male -n 3" | tr -d '\r') ||
    fail "velmora-cli in a new Command Prompt ended with status $?"
# Three male names, one a line: a surname of one or two characters and a
# given name of one or two.
lines=$(LC_ALL=C.UTF-8 grep -cP '^\p{Han}{2,4}$' <<<"$names" || true)
[ "$(wc -l <<<"$names")" -eq 3 ] && [ "$lines" -eq 3 ] ||
    fail "velmora-cli male -n 3 printed, instead of three names: $names"
ok "velmora-cli male -n 3: $(paste -sd ' ' <<<"$names")"

stage "Setup and uninstaller while a program runs"
# The installed programs made to differ from the setup's, as an older
# version's would: a byte past each one's end, which Windows ignores.
for program in velmora.exe velmora-cli.exe; do printf '\0' >>"$installed/$program"; done
snapshot=$build/installed-before
rm -rf "$snapshot"
cp -a "$installed" "$snapshot"
entry_before=$(in_chinese wine reg query "$uninstall_key" | iconv -f GB18030 -t UTF-8 | tr -d '\r')

# Nothing in the folder, the shortcut, the uninstall entry or the Path has
# changed since the snapshot.
unchanged_since_snapshot() {
    diff -r "$snapshot" "$installed" >/dev/null || fail "$1 changed $install_folder: $(diff -rq "$snapshot" "$installed")"
    [ -s "$shortcut" ] || fail "$1 removed the shortcut 姓名地名生成器.lnk"
    [ "$(in_chinese wine reg query "$uninstall_key" | iconv -f GB18030 -t UTF-8 | tr -d '\r')" = "$entry_before" ] ||
        fail "$1 changed the uninstall entry"
    [ "$(user_path)" = "$path_after_install" ] || fail "$1 changed the user's Path to '$(user_path)'"
}

# Each way a program of ours can be running: the windows, and velmora-cli.exe
# in a Command Prompt (its file held open as a running program holds it).
for running in velmora.exe velmora-cli.exe; do
    if [ "$running" = velmora.exe ]; then
        in_chinese wine "$installed/velmora.exe" >/dev/null 2>&1 &
        runner=$!
        probe wait-window 姓名地名生成器 || fail "velmora.exe showed no window 姓名地名生成器"
    else
        held=$build/held.txt
        rm -f "$held"
        in_chinese wine "$tests_dir/package_probe.exe" hold "$install_folder\\velmora-cli.exe" >"$held" 2>/dev/null &
        runner=$!
        for _ in $(seq 600); do
            grep -q held "$held" 2>/dev/null && break
            kill -0 "$runner" 2>/dev/null || fail "package_probe could not hold velmora-cli.exe open"
            sleep 0.1
        done
        grep -q held "$held" || fail "package_probe did not hold velmora-cli.exe open"
    fi

    status=0
    in_chinese timeout 300 wine "$installer" /S || status=$?
    [ "$status" -ne 0 ] || fail "the setup reported success while $running ran"
    unchanged_since_snapshot "the setup, failing while $running ran,"
    ok "setup /S while $running runs: status $status, nothing changed"

    # Run in place (_?=) the uninstaller ends with its own status instead of
    # a copy's.
    status=0
    in_chinese timeout 300 wine "$installed/uninstall.exe" /S "_?=$install_folder" || status=$?
    [ "$status" -ne 0 ] || fail "the uninstaller reported success while $running ran"
    unchanged_since_snapshot "the uninstaller, failing while $running ran,"
    ok "uninstall.exe /S while $running runs: status $status, nothing changed"

    if [ "$running" = velmora.exe ]; then
        probe close-window 姓名地名生成器 || fail "velmora.exe did not close"
    else
        probe release || fail "package_probe did not let go of velmora-cli.exe"
    fi
    wait "$runner" || true
    wine_idle "$running"
done

# Closed, the program is replaced, and the Path keeps its one entry.
in_chinese timeout 300 wine "$installer" /S || fail "with nothing running, the setup ended with status $?"
wine_idle "the setup"
cmp -s "$installed/velmora.exe" "$programs/velmora.exe" || fail "the setup did not replace velmora.exe"
cmp -s "$installed/velmora-cli.exe" "$programs/velmora-cli.exe" || fail "the setup did not replace velmora-cli.exe"
[ "$(user_path)" = "$path_after_install" ] || fail "a second install made the user's Path '$(user_path)'"
ok "setup /S with the program closed: both programs replaced, the Path entry still there once"

stage "Silent uninstall"
# The uninstaller copies itself to the temporary folder, starts the copy and
# ends at once; the copy does the work. Done once every Wine process is.
in_chinese timeout 300 wine "$installed/uninstall.exe" /S || fail "the uninstaller ended with status $?"
wine_idle "the uninstaller"
[ ! -e "$installed" ] || fail "$install_folder is still there: $(ls -A "$installed" | paste -sd ' ')"
[ ! -e "$shortcut" ] || fail "the shortcut 姓名地名生成器.lnk is still there"
! grep -qF "$uninstall_section" "$prefix/user.reg" || fail "user.reg still has $uninstall_key"
if in_chinese wine reg query "$uninstall_key" >/dev/null 2>&1; then fail "$uninstall_key is still there"; fi
ok "program folder, shortcut and uninstall entry removed"
path_after_uninstall=$(user_path)
[ "$path_after_uninstall" = "REG_EXPAND_SZ $user_path_before" ] ||
    fail "after the uninstall the user's Path is '$path_after_uninstall', not REG_EXPAND_SZ $user_path_before"
ok "user's Path as it was before the install: $path_after_uninstall"
cmp -s "$favourites" "$build/favourites-before.txt" ||
    fail "the uninstaller removed or changed the user's %APPDATA%\\velmora\\favourites.txt"
ok "the user's %APPDATA%\\velmora\\favourites.txt kept, unchanged"

stage "Other Paths a user may have"
# Each row: the user's Path before the install, after it, and after the
# uninstall ("absent" for no Path at all). A Path the user already points at
# the folder (in another case, with a closing backslash) gets no second entry
# and keeps the user's. NSIS strings hold 1024 characters with their end: a
# Path that fits but leaves no room for the folder, and one that does not fit
# at all, are left as they are, never cut.
long_path() {
    local path='%USERPROFILE%\bin'
    while [ "${#path}" -lt "$1" ]; do path+=';C:\Tools\long-path-entry'; done
    echo "${path:0:$1}"
}
own_entry="${install_folder,,}\\;C:\\Tools"
paths=(
    "absent|REG_EXPAND_SZ $install_folder|absent"
    "REG_EXPAND_SZ $own_entry|REG_EXPAND_SZ $own_entry|REG_EXPAND_SZ $own_entry"
    "REG_EXPAND_SZ $(long_path 1000)|REG_EXPAND_SZ $(long_path 1000)|REG_EXPAND_SZ $(long_path 1000)"
    "REG_EXPAND_SZ $(long_path 1500)|REG_EXPAND_SZ $(long_path 1500)|REG_EXPAND_SZ $(long_path 1500)"
)
for row in "${paths[@]}"; do
    IFS='|' read -r before after_install after_uninstall <<<"$row"
    value=${before#REG_EXPAND_SZ }
    if [ "$before" = absent ]; then
        label="no Path"
        in_chinese wine reg delete "$environment_key" /v Path /f >/dev/null || fail "cannot remove $environment_key Path"
        wine_idle "reg delete"
    else
        label="a Path of ${#value} characters, '${value:0:40}...'"
        set_user_path "$value"
    fi
    [ "$(user_path)" = "$before" ] || fail "the Path set is '$(user_path)', not '$before'"
    in_chinese timeout 300 wine "$installer" /S || fail "with $label the setup ended with status $?"
    wine_idle "the setup"
    [ -f "$installed/velmora.exe" ] || fail "with $label nothing was installed"
    [ "$(user_path)" = "$after_install" ] || fail "with $label the setup made the Path '$(user_path)', not '$after_install'"
    in_chinese timeout 300 wine "$installed/uninstall.exe" /S || fail "the uninstaller ended with status $?"
    wine_idle "the uninstaller"
    [ ! -e "$installed" ] || fail "with $label, $install_folder is still there"
    [ "$(user_path)" = "$after_uninstall" ] ||
        fail "with $label the uninstaller made the Path '$(user_path)', not '$after_uninstall'"
    ok "$label: as expected after the install and after the uninstall"
done

stage "Portable zip"
top=velmora-$version
listing=$(unzip -Z1 "$zip" | LC_ALL=C sort | paste -sd ' ')
zip_dictionaries="$top/opencc/ $top/opencc/HKVariants.ocd2 $top/opencc/STCharacters.ocd2 $top/opencc/STPhrases.ocd2 $top/opencc/TWVariants.ocd2"
[ "$listing" = "$top/ $top/LICENSE.txt $top/README.txt $top/THIRD-PARTY.txt $zip_dictionaries $top/velmora-cli.exe $top/velmora.exe" ] ||
    fail "$zip holds '$listing', not $top/ with LICENSE.txt, README.txt, THIRD-PARTY.txt, opencc/ with its four dictionaries, velmora-cli.exe and velmora.exe"
unpacked=$build/zip-check
rm -rf "$unpacked"
unzip -q "$zip" -d "$unpacked" || fail "unzip cannot unpack $zip"
for file in velmora.exe velmora-cli.exe opencc/STPhrases.ocd2 opencc/STCharacters.ocd2 opencc/TWVariants.ocd2 opencc/HKVariants.ocd2; do
    cmp -s "$unpacked/$top/$file" "$programs/$file" || fail "the zip's $file is not the one built"
done
licence_as_notepad_reads_it "$unpacked/$top/LICENSE.txt" "the zip's LICENSE.txt"
notices_as_notepad_reads_them "$unpacked/$top/THIRD-PARTY.txt" "the zip's THIRD-PARTY.txt"
readme=$unpacked/$top/README.txt
[ "$(head -c 3 "$readme" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "README.txt does not start with a UTF-8 byte-order mark"
! grep -qv $'\r$' "$readme" || fail "README.txt has lines without a CR LF end"
grep -qF "Velmora $version 姓名地名生成器" "$readme" || fail "README.txt does not name Velmora $version 姓名地名生成器"
grep -qF "== 中文 ==" "$readme" && grep -qF "== English ==" "$readme" || fail "README.txt lacks its Chinese or its English half"
ok "$(basename "$zip"): $listing"

stage "Done"
echo "check-windows-package: the installer installs, runs and uninstalls cleanly; the zip holds what it should"
