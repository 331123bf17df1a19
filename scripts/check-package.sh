#!/usr/bin/env bash
# Builds Velmora's Debian package, checks it with lintian, installs it with
# apt-get as a user would, checks that the programs, their manual pages and
# the desktop files are where a system looks for them, starts the installed
# program without a display, runs the installed velmora-cli through its
# end-to-end checks, and removes the package again. A velmora the machine had
# before is put back afterwards, at the same version. Runs as root (or through
# sudo); exits non-zero on the first failure, with a message saying what
# failed.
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

# lintian checks the package; jq and python3 read velmora-cli's formats back;
# dpkg-repack saves a velmora installed before the run.
bash scripts/deps.sh lintian jq python3 dpkg-repack </dev/null

app_pid=
scratch=$(mktemp -d)
chmod 755 "$scratch"
we_installed=
# A velmora installed before the run: its version, whether apt installed it
# only as a dependency, and a copy of its package to put back.
previous_version=
previous_auto=
previous_deb=
restore_previous() {
    [ -n "$previous_deb" ] || return 0
    echo "== Putting back velmora $previous_version, installed before this check"
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends --allow-downgrades \
        "$previous_deb" </dev/null >/dev/null || return 1
    if [ -n "$previous_auto" ]; then
        "${sudo[@]}" apt-mark auto velmora >/dev/null
    fi
    [ "$(dpkg-query -W -f='${Version}' velmora 2>/dev/null)" = "$previous_version" ] || return 1
    previous_deb=
}
cleanup() {
    if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    # A failed check must not leave our package on the machine.
    if [ -n "$we_installed" ] && installed; then
        "${sudo[@]}" apt-get remove -y -qq velmora </dev/null >/dev/null 2>&1 || true
    fi
    restore_previous || echo "check-package: could not put back velmora $previous_version; its package is $previous_deb" >&2
    if [ -n "$scratch" ] && [ -z "$previous_deb" ]; then rm -rf "$scratch"; fi
}
trap cleanup EXIT

if installed; then
    previous_version=$(dpkg-query -W -f='${Version}' velmora)
    previous_arch=$(dpkg-query -W -f='${Architecture}' velmora)
    if apt-mark showauto velmora | grep -qx velmora; then previous_auto=yes; fi
    echo "== Saving the installed velmora $previous_version, to put it back afterwards"
    # apt's cache holds the very file it installed, if it is still there;
    # otherwise dpkg-repack rebuilds the package from the installed files.
    cached=/var/cache/apt/archives/velmora_${previous_version//:/%3a}_${previous_arch}.deb
    if [ -f "$cached" ]; then
        cp "$cached" "$scratch/"
    else
        (cd "$scratch" && "${sudo[@]}" dpkg-repack velmora >/dev/null) ||
            fail "dpkg-repack could not save the installed velmora $previous_version"
    fi
    saved=("$scratch"/velmora_*.deb)
    [ -f "${saved[0]}" ] || fail "no saved package of the installed velmora $previous_version"
    [ "$(dpkg-deb --field "${saved[0]}" Version)" = "$previous_version" ] ||
        fail "the saved package of velmora is not version $previous_version"
    previous_deb=${saved[0]}
    echo "saved as $previous_deb"
fi

bash scripts/package.sh </dev/null
debs=("$PWD"/build-package/velmora_*.deb)
deb=${debs[0]}
[ -f "$deb" ] || fail "scripts/package.sh made no .deb in build-package"

echo "== lintian $deb"
# Every tag is shown; errors and warnings fail the check.
lintian --display-info --fail-on error,warning "$deb" ||
    fail "lintian reports errors or warnings for $deb"
echo "ok  lintian: no error or warning"

echo "== Dependencies"
# OpenCC's library and, through it, its dictionaries: the Traditional names
# need both, and only the dependency brings them to a user's machine.
depends=$(dpkg-deb --field "$deb" Depends)
grep -qE '(^|, )libopencc1\.1( |,|$)' <<<"$depends" || fail "the package's Depends does not name libopencc1.1: $depends"
echo "ok  Depends names libopencc1.1: $depends"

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
    /usr/bin/velmora-cli
    /usr/share/man/man1/velmora.1.gz
    /usr/share/man/man1/velmora-cli.1.gz
    /usr/share/bash-completion/completions/velmora-cli
    /usr/share/doc/velmora/copyright
    /usr/share/doc/velmora/changelog.gz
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
# OpenCC's dictionaries, where the programs load them, there by the
# dependency's own dependency.
for dictionary in STPhrases STCharacters TWVariants HKVariants; do
    [ -s "/usr/share/opencc/$dictionary.ocd2" ] ||
        fail "/usr/share/opencc/$dictionary.ocd2 is missing or empty after installing the package"
    echo "ok  /usr/share/opencc/$dictionary.ocd2"
done

report=$(desktop-file-validate "/usr/share/applications/$app_id.desktop" 2>&1) ||
    fail "desktop-file-validate rejects the installed desktop entry: $report"
[ -z "$report" ] || fail "desktop-file-validate warns about the installed desktop entry: $report"
echo "ok  desktop-file-validate /usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "appstreamcli rejects the installed metainfo"

for page in velmora velmora-cli; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings "/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null) ||
        fail "man cannot show the manual page of $page"
    [ -z "$warnings" ] || fail "the manual page of $page has mistakes: $warnings"
    echo "ok  man $page"
done
bash -n /usr/share/bash-completion/completions/velmora-cli ||
    fail "the bash completion of velmora-cli is not valid bash"

echo "== The installed velmora-cli"
[ "$(command -v velmora-cli)" = /usr/bin/velmora-cli ] || fail "velmora-cli on PATH is not /usr/bin/velmora-cli"
bash tests/cli/end_to_end.sh /usr/bin/velmora-cli || fail "the installed velmora-cli fails its end-to-end checks"
bash tests/cli/closed_pipe_test.sh /usr/bin/velmora-cli || fail "the installed velmora-cli does not stop quietly when its reader goes"
# A server without a display or Qt: the command line needs neither.
if ldd /usr/bin/velmora-cli | grep -qi 'libQt'; then fail "velmora-cli links Qt"; fi
echo "ok  velmora-cli needs no Qt"

echo "== Starting the installed program (offscreen)"
app_dir=$(mktemp -d -p "$scratch")
chmod 700 "$app_dir"
log=$app_dir/velmora.log
# timeout is a backstop only: the program is stopped below once it has shown
# that it stays up. The sleep is not a measurement; the program just has to
# be alive after it.
(cd "$app_dir" && exec env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$app_dir" \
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
[ ! -e /usr/bin/velmora-cli ] || fail "/usr/bin/velmora-cli is still there after removal"
! command -v velmora >/dev/null || fail "velmora is still on PATH after removal: $(command -v velmora)"
[ ! -e "/usr/share/applications/$app_id.desktop" ] || fail "the desktop entry is still there after removal"

if [ -n "$previous_deb" ]; then
    restore_previous || fail "could not put back velmora $previous_version"
    echo "ok  velmora $previous_version is installed again, as before the check"
fi

echo "check-package: the velmora package builds, installs, starts and removes cleanly"
