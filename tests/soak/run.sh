#!/bin/sh
# Soak runs: plays the whole of phase 2 once for each seed with random input (random_input.py),
# recording a replay, then plays that replay back headless: every checksum must match. Meant for the
# sanitizer build, where any fault on the way also fails the run.
#
#   tests/soak/run.sh PATH/TO/quorvane SEED...
set -u
[ $# -ge 2 ] && [ -x "$1" ] || { echo "usage: $0 PATH/TO/quorvane SEED..." >&2; exit 2; }
exe=$1
shift
# The phase is some 13,100 frames; a restart (F2) may come as late as frame 1500.
frames=14800
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    cp "$work/input" "$work.$seed.input"
    echo "soak run $seed: FAIL: $* (its input: $work.$seed.input)" >&2
    sed 's/^/  game: /' "$work/game.log" >&2
    exit 1
}
for seed in "$@"; do
    python3 "$here/random_input.py" "$seed" "$frames" >"$work/input" || exit 1
    "$exe" --headless --practice p2 --seed "$seed" --frames "$frames" --input "$work/input" \
        --record "$work/replay" --save-dir "$work" >"$work/game.log" 2>&1 || fail "the run failed"
    last=$(grep ' check ' "$work/replay" | tail -1 | cut -d' ' -f1)
    [ "${last:-0}" -ge $((frames - 60)) ] || fail "the replay stops at frame ${last:-0} of $frames"
    "$exe" --headless --input "$work/replay" --save-dir "$work" >"$work/game.log" 2>&1 || fail "its replay does not play back"
    echo "soak run $seed: ok ($frames frames, replay verified)"
done
