#!/usr/bin/env bash
# Runs the window benchmarks on Qt's offscreen platform: the generate clicks
# (Qt Test's QBENCHMARK) and the program's start-up to the first painted main
# menu against a minimal Qt Widgets program (median wall time and peak memory
# over several runs, by /usr/bin/time). Needs a Release build in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${RUNS:-21}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

echo "== Generate clicks"
"$build/bench/gui_bench" -median 5 2>&1 | grep -E 'RESULT|msecs|^PASS|^FAIL' | grep -v '^PASS   : GuiBench::initTestCase' || true

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Wall time from the shell's microsecond clock (time(1) counts only to the
# hundredth of a second); peak memory (maximum resident set) from time(1).
measure() {
    local program=$1 times=() memory=() start end m
    "$program" >/dev/null 2>&1  # warm the file cache first
    for ((i = 0; i < runs; ++i)); do
        start=$EPOCHREALTIME
        /usr/bin/time -f '%M' -o /tmp/velmora-time.$$ "$program" >/dev/null 2>&1
        end=$EPOCHREALTIME
        read -r m < /tmp/velmora-time.$$
        times+=("$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }')")
        memory+=("$m")
    done
    rm -f /tmp/velmora-time.$$
    printf '%s %s\n' "$(printf '%s\n' "${times[@]}" | median)" "$(printf '%s\n' "${memory[@]}" | median)"
}

echo "== Start-up to the first painted window ($runs runs each, medians)"
read -r velmora_time velmora_memory < <(measure "$build/bench/startup_probe")
read -r minimal_time minimal_memory < <(measure "$build/bench/minimal_probe")
printf '%-16s %8s s %10s KiB\n' velmora "$velmora_time" "$velmora_memory" minimal "$minimal_time" "$minimal_memory"
awk -v a="$velmora_time" -v b="$minimal_time" -v c="$velmora_memory" -v d="$minimal_memory" \
    'BEGIN { printf "ratio            %8.2f x %10.2f x   (goal: at most 1.2 x each)\n", (b > 0 ? a / b : 0), c / d }'
