#!/usr/bin/env bash
# Installs what is missing, builds the Release program and starts it,
# optionally on a file or folder: scripts/run.sh [FILE|FOLDER]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMENTO_BUILD_TESTS=OFF -DLUMENTO_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target lumento
exec "$build/lumento" "$@"
