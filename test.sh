#!/usr/bin/env bash
# Builds the game twice (release, and AddressSanitizer + UndefinedBehaviorSanitizer) and
# runs every test of both; builds it once more with g++ at Release optimisation and the fuzz
# targets with clang, and runs each fuzz target briefly. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
kz_install_deps

jobs=${KZ_JOBS:-$(nproc)}  # KZ_JOBS limits parallel jobs on a shared machine
# Our builds treat every warning as an error (KZ_WERROR); a plain cmake build does not.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKZ_WERROR=ON >/dev/null
cmake --build build/release -j "$jobs"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKZ_SANITIZE=ON -DKZ_BENCH=OFF -DKZ_WERROR=ON >/dev/null
cmake --build build/asan -j "$jobs"
# A packager's optimised build with g++: built (it warns where -O2 does not), not tested again.
CC=gcc CXX=g++ cmake -S . -B build/gcc-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKZ_WERROR=ON >/dev/null
cmake --build build/gcc-release -j "$jobs"
if command -v clang++ >/dev/null; then
  CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKZ_FUZZ=ON -DKZ_WERROR=ON >/dev/null
  cmake --build build/fuzz -j "$jobs"
fi

export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
echo "== release tests"
ctest --test-dir build/release -j "$jobs" --output-on-failure || status=1
echo "== sanitizer tests"
ctest --test-dir build/asan -j "$jobs" --output-on-failure || status=1
echo "== fuzzing (${KZ_FUZZ_SECONDS:-5} s a target)"
scripts/fuzz.sh "${KZ_FUZZ_SECONDS:-5}" || status=1
exit $status
