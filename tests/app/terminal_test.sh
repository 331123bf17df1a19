#!/usr/bin/env bash
# velmora run from a terminal without a display, as over ssh or in a
# container: --help and --version answer on standard output; anything else
# says in one line that a desktop session is needed and exits 1, at once.
#   bash tests/app/terminal_test.sh path/to/velmora VERSION
set -uo pipefail

velmora=${1:?usage: terminal_test.sh path/to/velmora VERSION}
version=${2:?usage: terminal_test.sh path/to/velmora VERSION}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# run ARGS...: velmora with no display of any kind, in the C locale unless
# LANG says otherwise; status in $status.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_MESSAGES LANG=${LANG_FOR_RUN:-C} \
        timeout 20 "$velmora" "$@" >"$scratch/out" 2>"$scratch/err" </dev/null
    status=$?
}

for help in --help -h; do
    run "$help"
    [ "$status" -eq 0 ] || fail "$help: status $status"
    grep -q '^Usage: velmora' "$scratch/out" || fail "$help: no usage on standard output"
    grep -q 'velmora-cli' "$scratch/out" || fail "$help: does not point at velmora-cli"
    [ -s "$scratch/err" ] && fail "$help: wrote to standard error: $(head -n 2 "$scratch/err")"
done

run --version
[ "$status" -eq 0 ] || fail "--version: status $status"
[ "$(cat "$scratch/out")" = "velmora $version" ] || fail "--version: '$(cat "$scratch/out")'"

run
[ "$status" -eq 1 ] || fail "no display: status $status, not 1"
[ -s "$scratch/out" ] && fail "no display: wrote to standard output"
[ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "no display: not one line: $(cat "$scratch/err")"
grep -q 'desktop session' "$scratch/err" || fail "no display: '$(cat "$scratch/err")'"

# A Chinese locale hears Chinese.
LANG_FOR_RUN=zh_CN.UTF-8 run --help
[ "$status" -eq 0 ] || fail "Chinese --help: status $status"
grep -q '^用法：velmora' "$scratch/out" || fail "Chinese --help: '$(head -n 1 "$scratch/out")'"
LANG_FOR_RUN=zh_CN.UTF-8 run
[ "$status" -eq 1 ] || fail "Chinese, no display: status $status"
grep -q '图形桌面会话' "$scratch/err" || fail "Chinese, no display: '$(cat "$scratch/err")'"

if ((failures)); then
    exit 1
fi
echo "velmora answers in the terminal without a display"
