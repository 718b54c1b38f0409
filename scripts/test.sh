#!/usr/bin/env bash
# Builds quorin with its tests (Debug, warnings as errors) and runs every
# test through CTest. Pass -DQUORIN_SANITIZE=ON (or any CMake option) to
# change the build, e.g. scripts/test.sh -DQUORIN_SANITIZE=ON.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/install-locale.sh"

build="$root/build-tests"
for option in "$@"; do
  case "$option" in *SANITIZE=ON*) build="$root/build-sanitize" ;; esac
done
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORIN_WERROR=ON "$@" >/dev/null
cmake --build "$build"
cd "$build"
ctest --output-on-failure --no-tests=error -j2
