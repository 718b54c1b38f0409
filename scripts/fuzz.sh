#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, replays each target's saved corpus
# (fuzz/corpus/<target>/), then fuzzes each target for a bounded time:
#   bash scripts/fuzz.sh [seconds per target, default 60]
# Inputs found on the way go to build-fuzz/corpus/<target>/ (the saved
# corpus is left as it is); a crash leaves its input in build-fuzz/crashes/
# and makes the script fail. QUORIN_FUZZ_BUILD names another build folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
bash "$root/scripts/install-deps.sh" clang libclang-rt-14-dev

targets=(fuzz_read_fasta fuzz_decode_input fuzz_read_dictionary fuzz_read_parameters fuzz_pattern_search fuzz_read_profiles fuzz_read_statistics)
build="${QUORIN_FUZZ_BUILD:-$root/build-fuzz}"
# Clang's own warnings differ from the project's compiler: not errors here.
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORIN_FUZZ=ON -DQUORIN_SANITIZE=ON -DQUORIN_WERROR=OFF -DBUILD_TESTING=OFF -DQUORIN_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target "${targets[@]}"

mkdir -p "$build/crashes"
summary=()
for target in "${targets[@]}"; do
  program="$build/fuzz/$target"
  saved="$root/fuzz/corpus/$target"
  found="$build/corpus/$target"
  mkdir -p "$found"

  echo "== $target: replaying the saved corpus"
  replay="$build/$target.replay.log"
  if ! "$program" "$saved"/* >"$replay" 2>&1; then
    tail -n 60 "$replay"
    echo "FAILED: $target on a saved input"
    exit 1
  fi
  echo "$(grep -c '^Executed' "$replay") inputs replayed without a fault"

  echo "== $target: fuzzing for $seconds s"
  log="$build/$target.log"
  if ! "$program" "$found" "$saved" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="$build/crashes/$target-" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "FAILED: $target; the input is in $build/crashes/"
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  corpus=$(find "$found" "$saved" -type f | wc -l)
  summary+=("$(printf '%-22s %10s executions in %s s, corpus %s inputs' "$target" "$runs" "$seconds" "$corpus")")
done

echo "== Fuzzing summary"
printf '%s\n' "${summary[@]}"
