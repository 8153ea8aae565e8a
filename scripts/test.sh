#!/bin/sh
# Sets up a fresh machine, builds with warnings as errors, and runs every test: the source checks
# (format, art generators), the unit tests, the same tests under AddressSanitizer and UBSan, and the
# real-window check under Xvfb.
set -eu
cd "$(dirname "$0")/.."
JOBS="$(nproc)"

scripts/setup.sh

echo "== source checks"
scripts/check_format.sh
scripts/check_art.sh

echo "== build and unit tests"
cmake -S . -B build -DQV_WERROR=ON
cmake --build build -j"$JOBS"
ctest --test-dir build --output-on-failure -j"$JOBS"

echo "== sanitizer build and unit tests"
cmake -S . -B build-asan -DQV_WERROR=ON -DQV_SANITIZE=ON -DQV_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-asan -j"$JOBS"
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build-asan --output-on-failure -j"$JOBS"

echo "== window test"
tests/window/run.sh build/quorvane

echo "== all tests passed"
