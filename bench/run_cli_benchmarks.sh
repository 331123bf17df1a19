#!/usr/bin/env bash
# Measures velmora-cli as its users meet it, on a Release build, and prints:
#  - names a second written to /dev/null (default male choices, text format;
#    goal: at least 5,000,000), and with --script traditional for male and
#    place names (goal: at least half the rate without), and with
#    --given-from classics against the ordinary male names (a figure);
#  - the peak memory of a run of 10,000,000 names (goal: under 8 MiB), from
#    /usr/bin/time -v;
#  - the whole-process time of a run of 101 names against /bin/true, run
#    alternately so that drift in the machine's speed hits both alike, as the
#    ratio of the medians (goal: at most 1.5);
#  - every one of the 10,190,537 male names with --unique, to /dev/null
#    (goal: under 10 s), and how soon the first block reaches a reader.
# Exits non-zero when a run fails; a missed goal is printed, not an error,
# since a busy machine can miss it.
#
#   bash bench/run_cli_benchmarks.sh             # build directory build-bench-cli
#   VELMORA_BENCH_BUILD=dir bash bench/run_cli_benchmarks.sh
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh cmake ninja-build libopencc-dev g++ time python3 </dev/null

build=${VELMORA_BENCH_BUILD:-build-bench-cli}
echo "== Release build of velmora-cli in $build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_GUI=OFF \
    -DVELMORA_TESTS=OFF -DVELMORA_BENCHMARKS=OFF -DVELMORA_SANITIZE=OFF >/dev/null
cmake --build "$build" --target velmora-cli -j 2 >/dev/null
cli=$PWD/$build/cli/velmora-cli

goal() {  # goal NAME MET(0/1)
    if [ "$2" = 1 ]; then echo "   goal met: $1"; else echo "   GOAL MISSED: $1"; fi
}

# Microseconds from bash's own clock: no subshell, so no fork inside a timing.
now_us() { local t=${EPOCHREALTIME/[.,]/}; us=$((10#$t)); }

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : int((a[NR / 2] + a[NR / 2 + 1]) / 2)}'; }

report=$(mktemp)
trap 'rm -f "$report"' EXIT

# names_a_second GENERATOR ARGS...: the best of three runs of 20,000,000
# names, in $best. Wall time is the figure; CPU time (user + system) is
# printed beside it, as it hardly changes when other work shares the machine.
names_a_second() {
    local count=20000000 run start end rate cpu_rate
    best=0
    for run in 1 2 3; do
        now_us; start=$us
        /usr/bin/time -f '%U %S' -o "$report" "$cli" "$@" -n "$count" --seed "$run" >/dev/null
        now_us; end=$us
        rate=$((count * 1000000 / (end - start)))
        cpu_rate=$(awk -v n="$count" '{printf "%d", n / ($1 + $2)}' "$report")
        echo "   run $run: $rate names/s ($cpu_rate names per CPU second)"
        if ((rate > best)); then best=$rate; fi
    done
    echo "   best of 3: $best names/s"
}

echo "== Names a second, default male, text, to /dev/null"
names_a_second male
simplified=$best
goal "at least 5000000 names/s" "$((best >= 5000000))"

# Traditional characters: the same names, each part written from a table or,
# once for each part, by OpenCC.
for generator in male place; do
    echo "== Names a second, $generator, --script traditional, to /dev/null"
    if [ "$generator" = place ]; then
        names_a_second place
        simplified=$best
    fi
    names_a_second "$generator" --script traditional
    echo "   $((best * 100 / simplified))% of the rate in Simplified characters"
    goal "at least half the rate in Simplified characters" "$((best * 2 >= simplified))"
done

# Given names from the classics: a line drawn and its characters weighed for
# each name, its line and citation written beside it.
echo "== Names a second, male, --given-from classics, to /dev/null"
names_a_second male
plain_male=$best
names_a_second male --given-from classics
echo "   $((best * 100 / plain_male))% of the rate of ordinary male names"

echo "== Peak memory, 10,000,000 names"
/usr/bin/time -v -o "$report" "$cli" male -n 10000000 >/dev/null
peak_kib=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$report")
echo "   peak resident set: $peak_kib KiB"
goal "under 8 MiB (8192 KiB)" "$((peak_kib < 8192))"
/usr/bin/time -v -o "$report" "$cli" female --unique -n 1000000 --seed 1 >/dev/null
echo "   for comparison, 1,000,000 female names with --unique: $(awk -F': ' '/Maximum resident set size/ {print $2}' "$report") KiB"

echo "== Whole-process time, 101 names against /bin/true, run alternately"
rounds=${VELMORA_BENCH_ROUNDS:-301}
cli_us=()
true_us=()
# One run of each first, so that both start from a warm page cache.
"$cli" male >/dev/null
/bin/true
for ((i = 0; i < rounds; i++)); do
    # Which goes first changes every round, so neither always follows the other.
    if ((i % 2)); then
        now_us; a=$us; "$cli" male >/dev/null; now_us; b=$us; /bin/true >/dev/null; now_us; c=$us
        cli_us+=($((b - a))); true_us+=($((c - b)))
    else
        now_us; a=$us; /bin/true >/dev/null; now_us; b=$us; "$cli" male >/dev/null; now_us; c=$us
        true_us+=($((b - a))); cli_us+=($((c - b)))
    fi
done
median_cli=$(median "${cli_us[@]}")
median_true=$(median "${true_us[@]}")
ratio=$(awk -v a="$median_cli" -v b="$median_true" 'BEGIN {printf "%.2f", a / b}')
echo "   median of $rounds runs each: velmora-cli male $median_cli us, /bin/true $median_true us, ratio $ratio"
goal "at most 1.5 times /bin/true" "$(awk -v r="$ratio" 'BEGIN {print (r <= 1.5) ? 1 : 0}')"

echo "== Every male name once: --unique -n 10190537, to /dev/null"
all_male=10190537
best_us=0
for run in 1 2 3; do
    now_us; start=$us
    /usr/bin/time -f '%U %S %M' -o "$report" "$cli" male --unique -n "$all_male" --seed "$run" >/dev/null
    now_us; end=$us
    read -r user sys peak <"$report"
    echo "   run $run: $(awk -v t=$((end - start)) 'BEGIN {printf "%.2f", t / 1e6}') s" \
        "($(awk -v u="$user" -v s="$sys" 'BEGIN {printf "%.2f", u + s}') s CPU, peak $peak KiB)"
    if ((best_us == 0 || end - start < best_us)); then best_us=$((end - start)); fi
done
echo "   best of 3: $(awk -v t="$best_us" 'BEGIN {printf "%.2f", t / 1e6}') s," \
    "$((all_male * 1000000 / best_us)) names/s"
goal "every male name with --unique under 10 s" "$((best_us < 10000000))"
# A reader that takes the first byte and goes: the time until the first block
# came, and the run stopped.
now_us; start=$us
"$cli" male --unique -n "$all_male" | head -c 1 >/dev/null
now_us; end=$us
echo "   first block read, run stopped: $(((end - start) / 1000)) ms"
