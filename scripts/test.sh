#!/usr/bin/env bash
# Installs what is missing, builds everything with the tests and runs them all.
# Extra arguments go to ctest (e.g. -R tst_settings).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMENTO_BUILD_TESTS=ON -DLUMENTO_BUILD_BENCH=ON >/dev/null
cmake --build "$build"
cd "$build"
ctest --output-on-failure -j "$(nproc)" "$@"
