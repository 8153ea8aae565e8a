#!/bin/sh
# Sets up a fresh machine, builds with warnings as errors, and runs every test: the source checks
# (format, art generators), the unit tests, the same tests under AddressSanitizer and UBSan, the
# real-window check under Xvfb and the real-audio check through a PulseAudio null sink.
set -eu
cd "$(dirname "$0")/.."
JOBS="$(nproc)"
# Tests (and the benchmarks, for their build) are configured on every time: build/ may hold the
# cached QV_TESTS=OFF and QV_BENCH=OFF of scripts/play.sh.
# A ctest run that finds no test fails rather than passing empty.
CTEST="ctest --output-on-failure --no-tests=error -j$JOBS"

scripts/setup.sh

echo "== source checks"
scripts/check_format.sh
scripts/check_art.sh

echo "== build and unit tests"
cmake -S . -B build -DQV_WERROR=ON -DQV_TESTS=ON -DQV_BENCH=ON
cmake --build build -j"$JOBS"
$CTEST --test-dir build

echo "== sanitizer build and unit tests"
cmake -S . -B build-asan -DQV_WERROR=ON -DQV_SANITIZE=ON -DQV_TESTS=ON -DQV_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-asan -j"$JOBS"
ASAN_OPTIONS=detect_leaks=1 $CTEST --test-dir build-asan

echo "== window test"
tests/window/run.sh build/quorvane

echo "== audio test"
tests/window/audio.sh build

echo "== all tests passed"
