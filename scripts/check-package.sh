#!/usr/bin/env bash
# Builds Velmora's Debian package, installs it with apt-get as a user would,
# checks that the program and its desktop files are where a desktop looks for
# them, starts the installed program without a display and removes the
# package again. Runs as root (or through sudo); exits non-zero on the first
# failure, with a message saying what failed.
set -euo pipefail
cd "$(dirname "$0")/.."

app_id=app.velmora.Velmora
export DEBIAN_FRONTEND=noninteractive
sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi

fail() {
    echo "check-package: FAILED: $*" >&2
    exit 1
}

installed() {
    dpkg-query -W -f='${Status}' velmora 2>/dev/null | grep -q 'install ok installed'
}

app_pid=
scratch=
we_installed=
cleanup() {
    if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    # A failed check must not leave our package on the machine.
    if [ -n "$we_installed" ] && installed; then
        "${sudo[@]}" apt-get remove -y -qq velmora </dev/null >/dev/null 2>&1 || true
    fi
    if [ -n "$scratch" ]; then rm -rf "$scratch"; fi
}
trap cleanup EXIT

bash scripts/package.sh </dev/null
debs=("$PWD"/build-package/velmora_*.deb)
deb=${debs[0]}
[ -f "$deb" ] || fail "scripts/package.sh made no .deb in build-package"

echo "== Installing $deb"
we_installed=yes
# apt-get rather than dpkg -i, so that the dependencies are installed too. If
# the package lists are missing or stale, refresh them once and try again.
if ! "${sudo[@]}" apt-get install -y --no-install-recommends "$deb" </dev/null; then
    "${sudo[@]}" apt-get update -qq </dev/null
    "${sudo[@]}" apt-get install -y --no-install-recommends "$deb" </dev/null ||
        fail "apt-get could not install $deb"
fi
installed || fail "dpkg does not list velmora as installed"

echo "== Installed files"
hash -r
binary=$(command -v velmora) || fail "velmora is not on PATH after installing"
[ "$binary" = /usr/bin/velmora ] || fail "velmora on PATH is $binary, not the packaged /usr/bin/velmora"
expected=(
    /usr/bin/velmora
    "/usr/share/applications/$app_id.desktop"
    "/usr/share/metainfo/$app_id.metainfo.xml"
    "/usr/share/icons/hicolor/scalable/apps/$app_id.svg"
)
for size in 16 24 32 48 64 128 256; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for file in "${expected[@]}"; do
    [ -s "$file" ] || fail "$file is missing or empty"
    dpkg-query -S "$file" >/dev/null 2>&1 || fail "$file is not owned by the velmora package"
    echo "ok  $file"
done
[ -x /usr/bin/velmora ] || fail "/usr/bin/velmora is not executable"

report=$(desktop-file-validate "/usr/share/applications/$app_id.desktop" 2>&1) ||
    fail "desktop-file-validate rejects the installed desktop entry: $report"
[ -z "$report" ] || fail "desktop-file-validate warns about the installed desktop entry: $report"
echo "ok  desktop-file-validate /usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "appstreamcli rejects the installed metainfo"

echo "== Starting the installed program (offscreen)"
scratch=$(mktemp -d)
chmod 700 "$scratch"
log=$scratch/velmora.log
# timeout is a backstop only: the program is stopped below once it has shown
# that it stays up. The sleep is not a measurement; the program just has to
# be alive after it.
(cd "$scratch" && exec env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch" \
    timeout 60 /usr/bin/velmora </dev/null >"$log" 2>&1) &
app_pid=$!
sleep 3
if ! kill -0 "$app_pid" 2>/dev/null; then
    status=0
    wait "$app_pid" || status=$?
    app_pid=
    cat "$log" >&2
    fail "the installed velmora exited within 3 seconds (status $status)"
fi
echo "ok  velmora is running (pid $app_pid)"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=
if [ -s "$log" ]; then
    echo "Its output:"
    sed 's/^/    /' "$log"
fi

echo "== Removing the package"
"${sudo[@]}" apt-get remove -y velmora </dev/null || fail "apt-get could not remove velmora"
we_installed=
hash -r
! installed || fail "dpkg still lists velmora as installed"
[ ! -e /usr/bin/velmora ] || fail "/usr/bin/velmora is still there after removal"
! command -v velmora >/dev/null || fail "velmora is still on PATH after removal: $(command -v velmora)"
[ ! -e "/usr/share/applications/$app_id.desktop" ] || fail "the desktop entry is still there after removal"

echo "check-package: the velmora package builds, installs, starts and removes cleanly"
