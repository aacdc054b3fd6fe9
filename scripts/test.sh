#!/usr/bin/env bash
# Installs what is missing, builds the program with its tests and runs them all.
# Extra arguments go to ctest (e.g. -R tst_settings). LUMENTO_BUILD_BENCH=ON builds
# the benchmarks too.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
start=$SECONDS
built=
report() {
  local status=$?
  local end=$SECONDS
  if [ -n "$built" ]; then
    echo "test.sh: build $((built - start)) s, tests $((end - built)) s, in all $((end - start)) s on $(nproc) processors (status $status)"
  else
    echo "test.sh: stopped before the tests after $((end - start)) s (status $status)"
  fi
}
trap report EXIT
"$root/scripts/install-deps.sh"
build="$root/build/test"
# the fuzz targets join when clang++ can link a libFuzzer program here
fuzz=OFF
if command -v clang++ >/dev/null 2>&1; then
  probe="$(mktemp -d)"
  echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char *, unsigned long) { return 0; }' >"$probe/probe.cpp"
  if clang++ -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" >/dev/null 2>&1; then fuzz=ON; fi
  rm -rf "$probe"
fi
# One Release build, flags as scripts/run.sh builds the program: the end-to-end checks
# drive this build's lumento as users get it, and the tests link the same back end.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMENTO_BUILD_TESTS=ON \
  -DLUMENTO_BUILD_BENCH="${LUMENTO_BUILD_BENCH:-OFF}" -DLUMENTO_BUILD_FUZZ="$fuzz" \
  -DLUMENTO_E2E_PROGRAM="$build/lumento" >/dev/null
cmake --build "$build"
built=$SECONDS
cd "$build"
# no second try: a test that fails under load has a fault to find, not to hide
ctest --output-on-failure -j "$(nproc)" --resource-spec-file "$build/tests/e2e-resources.json" "$@"
