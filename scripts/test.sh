#!/bin/sh
# Sets up a fresh machine, builds with warnings as errors, and runs every test: the source checks
# (format, art generators), the unit tests, the install into a scratch prefix and the Debian
# package (scripts/check_install.sh), the same tests under AddressSanitizer and UBSan (with
# the soak runs of phase 2), a short run of each fuzz target in a clang build of its own, the
# real-window check under Xvfb (in the plain and the sanitizer build) and the real-audio check
# through a PulseAudio null sink.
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

echo "== install and Debian package"
scripts/check_install.sh build

echo "== sanitizer build and unit tests"
cmake -S . -B build-asan -DQV_WERROR=ON -DQV_SANITIZE=ON -DQV_TESTS=ON -DQV_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-asan -j"$JOBS"
ASAN_OPTIONS=detect_leaks=1 $CTEST --test-dir build-asan

echo "== fuzz build and short fuzz runs"
cmake -S . -B build-fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DQV_FUZZ=ON -DQV_WERROR=ON \
    -DQV_TESTS=OFF -DQV_BENCH=OFF
cmake --build build-fuzz -j"$JOBS"
$CTEST --test-dir build-fuzz

echo "== window test"
tests/window/run.sh build/quorvane
# Again in the sanitizer build, where a leak of ours fails it; the system's libraries' own are
# suppressed (tests/window/lsan.supp). It presents through SDL's software renderer: the GL driver
# leaks at exit too, but is unloaded before the leak check, so no suppression can name it (the
# plain run above covers the GL path).
LSAN_OPTIONS=suppressions="$PWD/tests/window/lsan.supp" ASAN_OPTIONS=detect_leaks=1 \
    SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 tests/window/run.sh build-asan/quorvane

echo "== audio test"
tests/window/audio.sh build

echo "== all tests passed"
