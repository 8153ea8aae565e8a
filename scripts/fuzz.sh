#!/bin/sh
# Builds the fuzz targets (clang, build-fuzz/) and fuzzes each in turn for longer than CI does.
#
#   scripts/fuzz.sh [SECONDS_EACH] [NAME...]      default: 600 s, every tests/fuzz/*_fuzz.cpp
#
# A fault stops the run; its input is kept in build-fuzz/ as crash-*, oom-* or timeout-*. Add it,
# once fixed, to tests/fuzz/NAME/corpus/ so CI keeps trying it.
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-600}
[ $# -gt 0 ] && shift
scripts/setup.sh
cmake -S . -B build-fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DQV_FUZZ=ON -DQV_WERROR=ON \
    -DQV_TESTS=OFF -DQV_BENCH=OFF
cmake --build build-fuzz -j"$(nproc)"
names="$*"
[ -n "$names" ] || names=$(for f in tests/fuzz/*_fuzz.cpp; do basename "$f" _fuzz.cpp; done)
cd build-fuzz
for name in $names; do
    echo "== fuzzing $name for $seconds s"
    ../tests/fuzz/run.sh "tests/fuzz/${name}_fuzz" "$seconds" "../tests/fuzz/$name/corpus"
done
echo "== no fault found"
