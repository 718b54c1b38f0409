#!/usr/bin/env bash
# Builds quorin with its tests and the benchmark programs (Debug, warnings
# as errors) and runs every test through CTest, among them the check of
# the demo's HTML page in headless Chromium (installed when missing). The
# benchmarks are built so that they keep compiling; they are not run.
# Snakemake (installed when missing) runs the sharded workflow of
# examples/snakemake in the suite as well.
# Pass -DQUORIN_SANITIZE=ON (or any CMake option) to change the build, e.g.
# scripts/test.sh -DQUORIN_SANITIZE=ON.
#
# In CI (CI=true) three stages follow: the whole suite and the demo built
# with AddressSanitizer and UndefinedBehaviorSanitizer; the threaded tests
# built with ThreadSanitizer (QUORIN_TSAN: the batch pool and the runs
# compared across thread counts); then the fuzz targets (scripts/fuzz.sh:
# each saved corpus replayed, each target fuzzed 60 s).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/install-locale.sh"
bash "$root/scripts/install-browser.sh"
bash "$root/scripts/install-snakemake.sh"

# Builds in $1 with the remaining CMake options and runs every test.
run_suite() {
  local build=$1
  shift
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORIN_WERROR=ON "$@"
  cmake --build "$build"
  (cd "$build" && ctest --output-on-failure --no-tests=error -j2)
}

# The demo analysis with the program of build $1, in a scratch copy of the
# demo folder; its console output is shown only when it fails.
run_demo() {
  local program=$1/app/quorin scratch
  scratch=$(mktemp -d)
  cp -r "$root/examples/demo/." "$scratch"
  rm -rf "$scratch/demo_results"
  if ! (cd "$scratch" && "$program" demo_params.txt >"$scratch/console.txt" 2>&1); then
    tail -n 60 "$scratch/console.txt"
    echo "FAILED: the demo under the sanitizers"
    exit 1
  fi
  echo "Demo under the sanitizers: $(grep -c . "$scratch/console.txt") console lines, exit status 0"
  rm -rf "$scratch"
}

# The tests that run more than one thread, built with ThreadSanitizer in
# $1: only the programs they need, so the stage stays a few minutes. A
# race or lock-order report ends the program with a failure status, which
# these tests compare.
run_threaded_tests() {
  local build=$1
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORIN_WERROR=ON -DQUORIN_TSAN=ON \
    -DQUORIN_BENCHMARKS=OFF
  cmake --build "$build" --target quorin util_tests app_tests
  (cd "$build" && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
    ctest --output-on-failure --no-tests=error -j2 -R "$threaded_tests")
}
threaded_tests='OrderedBatchPool|ThreadCount'

build="$root/build-tests"
for option in "$@"; do
  case "$option" in
    *SANITIZE=ON*) build="$root/build-sanitize" ;;
    *TSAN=ON*) build="$root/build-tsan" ;;
  esac
done
run_suite "$build" -DQUORIN_BENCHMARKS=ON "$@"

if [ "${CI:-}" = true ]; then
  echo "== CI: the test suite and the demo under AddressSanitizer and UndefinedBehaviorSanitizer"
  start=$SECONDS
  run_suite "$root/build-sanitize" -DQUORIN_SANITIZE=ON -DQUORIN_BENCHMARKS=OFF
  run_demo "$root/build-sanitize"
  echo "Sanitizer stage: $((SECONDS - start)) s"

  echo "== CI: the threaded tests under ThreadSanitizer"
  start=$SECONDS
  run_threaded_tests "$root/build-tsan"
  echo "ThreadSanitizer stage: $((SECONDS - start)) s"

  echo "== CI: fuzzing"
  start=$SECONDS
  bash "$root/scripts/fuzz.sh" 60
  echo "Fuzzing stage: $((SECONDS - start)) s"
fi
