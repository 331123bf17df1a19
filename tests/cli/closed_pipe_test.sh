#!/usr/bin/env bash
# A reader that stops after the first name: velmora-cli must stop too, at
# once, with status 0 and nothing on standard error. Takes the command that
# runs the program (under Wine for the Windows build).
#   bash tests/cli/closed_pipe_test.sh [wine] path/to/velmora-cli
set -uo pipefail
err=$(mktemp)
trap 'rm -f "$err"' EXIT

first=$("$@" male -n 100000000 2>"$err" </dev/null | head -n 1)
status=${PIPESTATUS[0]}
grep -v '^wine: ' "$err" >"$err.kept" || true  # Wine's own notices are not the program's
mv "$err.kept" "$err"
ok=1
[ -n "$first" ] || { echo "FAIL: no first name"; ok=0; }
[ "$status" -eq 0 ] || { echo "FAIL: velmora-cli ended with status $status"; ok=0; }
[ ! -s "$err" ] || { echo "FAIL: velmora-cli wrote to standard error: $(cat "$err")"; ok=0; }
((ok)) && echo "stopped quietly after: $first"
((ok))
