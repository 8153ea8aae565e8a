#!/bin/sh
# Sets up a fresh machine, builds the game and starts it. Arguments go to the game.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DQV_TESTS=OFF -DQV_BENCH=OFF
cmake --build build -j"$(nproc)" --target quorvane
exec build/quorvane "$@"
