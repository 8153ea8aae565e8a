#!/bin/sh
# Sets up a fresh machine, builds with warnings as errors, and runs every test: the unit tests,
# the same tests under AddressSanitizer and UBSan, the real-window check under Xvfb and the
# real-audio check through a PulseAudio null sink.
set -eu
cd "$(dirname "$0")/.."
JOBS="$(nproc)"

scripts/setup.sh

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

echo "== audio test"
tests/window/audio.sh build

echo "== all tests passed"
