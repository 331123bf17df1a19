#!/usr/bin/env bash
# Runs a Windows test program under Wine, for ctest and for GoogleTest's test
# discovery (the cross toolchain makes this the emulator):
#
#   wine-run.sh WINE PROGRAM [ARGUMENT...]
#
# Now and then Wine fails to start a process at all: it ends at once without
# a byte of output (seen about once in ten runs of the suite, each time on
# another test). Every program run this way is a GoogleTest program, which
# prints before it does anything, so no output at all means it never ran:
# only such a run is tried again, up to three times in all. A run that printed
# anything stands as it ran, failed or passed, so an intermittent real failure
# still fails. Each retry is noted on standard error and, when
# VELMORA_WINE_RETRY_LOG names a file, added to it as one line.
set -u

wine=$1
shift
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

attempts=3
for ((attempt = 1; ; attempt++)); do
    "$wine" "$@" >"$out" 2>"$err"
    status=$?
    if [ -s "$out" ] || [ -s "$err" ]; then
        break
    fi
    if [ "$attempt" -ge "$attempts" ]; then
        echo "wine-run: Wine did not start $1 in $attempts attempts (last exit status $status)" >&2
        # Nothing ran, whatever the exit status says.
        [ "$status" -ne 0 ] || status=1
        exit "$status"
    fi
    echo "wine-run: Wine did not start $1 (exit status $status); trying again" >&2
    if [ -n "${VELMORA_WINE_RETRY_LOG:-}" ]; then
        echo "$* (exit status $status)" >>"$VELMORA_WINE_RETRY_LOG"
    fi
done

cat "$out"
cat "$err" >&2
exit "$status"
