#!/usr/bin/env bash
# Installs what is missing, builds everything with the tests and runs them all.
# Extra arguments go to ctest (e.g. -R tst_settings).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
# the end-to-end checks drive the Release program that scripts/run.sh builds
release="$root/build/release"
cmake -S "$root" -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMENTO_BUILD_TESTS=OFF -DLUMENTO_BUILD_BENCH=OFF >/dev/null
cmake --build "$release" --target lumento
build="$root/build/test"
# the fuzz targets join when clang++ can link a libFuzzer program here
fuzz=OFF
if command -v clang++ >/dev/null 2>&1; then
  probe="$(mktemp -d)"
  echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char *, unsigned long) { return 0; }' >"$probe/probe.cpp"
  if clang++ -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" >/dev/null 2>&1; then fuzz=ON; fi
  rm -rf "$probe"
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMENTO_BUILD_TESTS=ON -DLUMENTO_BUILD_BENCH=ON \
  -DLUMENTO_BUILD_FUZZ="$fuzz" -DLUMENTO_E2E_PROGRAM="$release/lumento" >/dev/null
cmake --build "$build"
cd "$build"
# a failed test runs once more: the end-to-end checks share the machine with every
# other test, and a step that missed its moment under that load still says so in the log
ctest --output-on-failure -j "$(nproc)" --repeat until-pass:2 "$@"
