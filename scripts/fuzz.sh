#!/usr/bin/env bash
# Fuzzes the readers with libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer.
#   scripts/fuzz.sh TARGET SECONDS   one target: header, markers, coordinates, project, filters,
#                                    palette, datafile or segy
#   scripts/fuzz.sh all SECONDS      every target, two at a time
# The fuzz build is build-fuzz/ (or $TARVIX_FUZZ_BUILD_DIR), configured with clang on first use.
# Each target's corpus grows in BUILD/corpus/TARGET from the seeds in BUILD/seeds/TARGET; whatever
# crashes, hangs, leaks or runs out of memory is kept in BUILD/findings/TARGET and fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TARVIX_FUZZ_BUILD_DIR:-$root/build-fuzz}
targets=(header markers coordinates project filters palette datafile segy)

if [[ $# -ne 2 || ! $2 =~ ^[0-9]+$ ]]; then
  echo "usage: $0 TARGET|all SECONDS (targets: ${targets[*]})" >&2
  exit 2
fi
if [[ $1 == all ]]; then
  chosen=("${targets[@]}")
elif [[ " ${targets[*]} " == *" $1 "* ]]; then
  chosen=("$1")
else
  echo "$0: unknown target $1 (targets: ${targets[*]})" >&2
  exit 2
fi
seconds=$2

if [[ ! -f $build/build.ninja ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVIX_FUZZ=ON -DTARVIX_BUILD_GUI=OFF -DTARVIX_BUILD_TESTS=OFF \
    -DTARVIX_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target tarvix-fuzz-seeds "${chosen[@]/#/fuzz_}"
"$build/tests/fuzz/tarvix-fuzz-seeds" "$build/seeds"

run() {
  local target=$1
  local corpus=$build/corpus/$target findings=$build/findings/$target
  mkdir -p "$corpus" "$findings"
  # The process's memory is bounded well below the machine's: a header that makes a reader
  # allocate from its claims is a finding, not a slow run.
  "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$build/seeds/$target" \
    >"$build/fuzz-$target.log" 2>&1
}

status=0
for ((i = 0; i < ${#chosen[@]}; i += 2)); do
  pids=()
  for target in "${chosen[@]:i:2}"; do
    run "$target" &
    pids+=("$!:$target")
  done
  for entry in "${pids[@]}"; do
    target=${entry#*:}
    if wait "${entry%%:*}"; then
      echo "fuzz $target: $(grep -E '^(#[0-9]+.*DONE|stat::number_of_executed_units)' "$build/fuzz-$target.log" | tr '\n' ' ')"
    else
      echo "fuzz $target FAILED: see $build/fuzz-$target.log and $build/findings/$target" >&2
      tail -n 30 "$build/fuzz-$target.log" >&2
      status=1
    fi
  done
done
exit $status
