#!/usr/bin/env bash
# Installs what is missing, builds the rule-table fuzzer with clang, and runs
# it for a bounded time on a copy of the committed seeds. Fails on any crash,
# sanitizer report or broken property; the input that did it is left in
# build-fuzz/crashes/. (The seeds alone also run in every ordinary build, as
# the CTest test rules_fuzzer_seeds.)
#
#   FUZZ_SECONDS   how long to fuzz (default 60)
#   FUZZ_ARGS      further libFuzzer options, e.g. "-seed=1"
#
# Runs as root or through sudo, with no display and nothing on stdin.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
build="build-fuzz"

bash scripts/deps.sh clang libclang-rt-14-dev cmake ninja-build

echo "== Build"
# The whole build is instrumented, the core included: coverage counters
# (fuzzer-no-link) guide the fuzzer by the branches of the rules, and the
# sanitizers stop it at the first fault. Only rules_fuzzer itself links
# libFuzzer's main.
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
    -DVELMORA_FUZZ=ON -DVELMORA_SANITIZE=ON \
    -DVELMORA_GUI=OFF -DVELMORA_BENCHMARKS=OFF -DVELMORA_TESTS=OFF
cmake --build "$build" --target rules_fuzzer -j "$(nproc)"

# The fuzzer adds what it finds to its corpus directory; a copy keeps the
# committed seeds as they are.
corpus="$build/corpus/rules"
crashes="$build/crashes"
rm -rf "$corpus" "$crashes"
mkdir -p "$corpus" "$crashes"
cp fuzz/corpus/rules/* "$corpus/"

echo "== Fuzz rules_fuzzer for ${seconds}s"
# The large input limit lets typed texts of tens of thousands of characters
# through.
# shellcheck disable=SC2086  # FUZZ_ARGS is a list of options
if ! ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$build/fuzz/rules_fuzzer" "$corpus" \
        -max_total_time="$seconds" \
        -max_len=262144 \
        -timeout=30 \
        -artifact_prefix="$crashes/" \
        -print_final_stats=1 \
        ${FUZZ_ARGS:-} </dev/null; then
    echo "== rules_fuzzer failed; the input is in $crashes/:" >&2
    ls -l "$crashes" >&2
    echo "Replay it with: $build/fuzz/rules_fuzzer $crashes/<file>" >&2
    exit 1
fi

echo "== No failure in ${seconds}s; the corpus copy now holds $(find "$corpus" -type f | wc -l) inputs"
