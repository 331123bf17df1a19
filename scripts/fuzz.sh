#!/usr/bin/env bash
# Installs what is missing, builds the fuzz targets with clang, and runs each
# for its share of a bounded time on a copy of its committed seeds. Fails on
# any crash, sanitizer report or broken property; the input that did it is
# left in build-fuzz/crashes/<target>/. (The seeds alone also run in every
# ordinary build, as the CTest tests <target>_fuzzer_seeds.)
#
#   FUZZ_SECONDS   how long to fuzz, all targets together (default 60)
#   FUZZ_ARGS      further libFuzzer options, e.g. "-seed=1"
#
# Runs as root or through sudo, with no display and nothing on stdin.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
build="build-fuzz"
targets=(rules favourites_file utf8 arguments)

bash scripts/deps.sh clang libclang-rt-14-dev cmake ninja-build libopencc-dev

echo "== Build"
# The whole build is instrumented, the core included: coverage counters
# (fuzzer-no-link) guide the fuzzer by the branches of the code under test,
# and the sanitizers stop it at the first fault. Only the fuzz targets
# themselves link libFuzzer's main.
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
    -DVELMORA_FUZZ=ON -DVELMORA_SANITIZE=ON \
    -DVELMORA_GUI=OFF -DVELMORA_BENCHMARKS=OFF -DVELMORA_TESTS=OFF
cmake --build "$build" --target "${targets[@]/%/_fuzzer}" -j "$(nproc)"

# The fuzzer adds what it finds to its corpus directory; a copy keeps the
# committed seeds as they are.
rm -rf "$build/corpus" "$build/crashes"
failed=()
for i in "${!targets[@]}"; do
    name=${targets[$i]}
    # An equal share each, the odd seconds to the first targets; at least one.
    share=$((seconds / ${#targets[@]} + (i < seconds % ${#targets[@]} ? 1 : 0)))
    share=$((share > 0 ? share : 1))
    # The rules take typed texts of tens of thousands of characters; the
    # others find their faults in short inputs, and libFuzzer's default
    # length keeps them fast.
    max_len=()
    if [ "$name" = rules ]; then max_len=(-max_len=262144); fi

    corpus="$build/corpus/$name"
    crashes="$build/crashes/$name"
    mkdir -p "$corpus" "$crashes"
    cp "fuzz/corpus/$name/"* "$corpus/"

    echo "== Fuzz ${name}_fuzzer for ${share}s"
    # shellcheck disable=SC2086  # FUZZ_ARGS is a list of options
    if ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 \
        UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        "$build/fuzz/${name}_fuzzer" "$corpus" \
            -max_total_time="$share" \
            "${max_len[@]}" \
            -timeout=30 \
            -artifact_prefix="$crashes/" \
            -print_final_stats=1 \
            ${FUZZ_ARGS:-} </dev/null; then
        echo "== ${name}_fuzzer: no failure; its corpus copy now holds $(find "$corpus" -type f | wc -l) inputs"
    else
        echo "== ${name}_fuzzer failed; the input is in $crashes/:" >&2
        ls -l "$crashes" >&2
        echo "Replay it with: $build/fuzz/${name}_fuzzer $crashes/<file>" >&2
        failed+=("$name")
    fi
done

if ((${#failed[@]})); then
    echo "== Failed: ${failed[*]}" >&2
    exit 1
fi
echo "== No failure in ${seconds}s"
