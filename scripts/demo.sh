#!/usr/bin/env bash
# Builds quorin (Release) and runs the bundled demo analysis.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"

build="$root/build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target quorin

# The analysis is not wired up yet: show how the program is called.
status=0
"$build/app/quorin" --usage --text || status=$?
echo "quorin exited with status $status (the usage error)."
