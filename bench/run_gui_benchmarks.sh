#!/usr/bin/env bash
# Runs the window benchmarks on Qt's offscreen platform: the generate clicks
# (Qt Test's QBENCHMARK) and the program's start-up to the first painted main
# menu against a minimal Qt Widgets program (median wall time and peak memory
# over several runs, by /usr/bin/time). Needs a Release build in build/.
# Any benchmark that fails fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${RUNS:-21}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

echo "== Generate clicks"
if ! "$build/bench/gui_bench" -median 5 >"$scratch/clicks" 2>&1; then
    cat "$scratch/clicks"
    echo "gui_bench failed" >&2
    exit 1
fi
grep -E 'RESULT|msecs|^PASS|^FAIL' "$scratch/clicks" | grep -v '^PASS   : GuiBench::initTestCase' || true

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# One run of a program: its wall time from the shell's microsecond clock
# (time(1) counts only to the hundredth of a second) and its peak memory
# (maximum resident set) from time(1), appended to its two files.
run_once() {
    local program=$1 name=$2 start end memory
    start=$EPOCHREALTIME
    if ! /usr/bin/time -f '%M' -o "$scratch/time" "$program" >/dev/null 2>"$scratch/stderr"; then
        cat "$scratch/stderr" >&2
        echo "$program failed" >&2
        exit 1
    fi
    end=$EPOCHREALTIME
    read -r memory <"$scratch/time"
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f\n", b - a }' >>"$scratch/$name.times"
    echo "$memory" >>"$scratch/$name.memory"
}

velmora=$build/bench/startup_probe
minimal=$build/bench/minimal_probe

echo "== Start-up to the first painted window ($runs runs each, alternating, medians)"
# Warm the file cache first, then alternate the two programs, so that a drift
# in the machine's speed weighs on both alike.
"$velmora" >/dev/null 2>&1
"$minimal" >/dev/null 2>&1
for ((i = 0; i < runs; ++i)); do
    run_once "$velmora" velmora
    run_once "$minimal" minimal
done

velmora_time=$(median <"$scratch/velmora.times")
velmora_memory=$(median <"$scratch/velmora.memory")
minimal_time=$(median <"$scratch/minimal.times")
minimal_memory=$(median <"$scratch/minimal.memory")
printf '%-16s %8s s %10s KiB\n' velmora "$velmora_time" "$velmora_memory" minimal "$minimal_time" "$minimal_memory"
awk -v a="$velmora_time" -v b="$minimal_time" -v c="$velmora_memory" -v d="$minimal_memory" \
    'BEGIN { printf "ratio            %8.2f x %10.2f x   (goal: at most 1.05 x each)\n", (b > 0 ? a / b : 0), c / d }'
