#!/bin/sh
# Builds the sanitizer build (build-asan/) and plays many soak runs of phase 2 with random input,
# four at a time, each replay played back and verified (tests/soak/run.sh).
#
#   scripts/soak.sh [RUNS] [FIRST_SEED]      default: 100 runs from seed 1000
set -eu
cd "$(dirname "$0")/.."
runs=${1:-100}
first=${2:-1000}
scripts/setup.sh
cmake -S . -B build-asan -DQV_WERROR=ON -DQV_SANITIZE=ON -DQV_TESTS=ON -DQV_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-asan -j"$(nproc)" --target quorvane
seq "$first" $((first + runs - 1)) | xargs -n 1 -P 4 tests/soak/run.sh build-asan/quorvane
echo "== $runs soak runs passed"
