#!/bin/sh
# Fuzzes one target for a fixed time, from its seed corpus (left as it is: what the run finds goes to
# a scratch folder). Any crash, sanitizer report, timeout, or an allocation past the limits fails it;
# the input that did it is kept as ./crash-*, ./oom-* or ./timeout-* in the current folder.
#
#   tests/fuzz/run.sh FUZZ_PROGRAM SECONDS [SEED_CORPUS]
set -eu
[ $# -ge 2 ] || { echo "usage: $0 FUZZ_PROGRAM SECONDS [SEED_CORPUS]" >&2; exit 2; }
exe=$1 seconds=$2 seeds=${3:-}
found=$(mktemp -d)
trap 'rm -rf "$found"' EXIT
[ -d "$seeds" ] || seeds=""
# One input is small: no reader needs more than a few MB for 64 KB of text. (The resident size
# counts the address sanitizer's quarantine, a few hundred MB.)
"$exe" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=256 \
    -print_final_stats=1 "$found" ${seeds:+"$seeds"}
