#!/usr/bin/env bash
# What a real window costs: the game plays phase 2 (debug keys, the skip and a weaving player from
# tests/replays/phase2_whole.input) in a window under Xvfb at 60 Hz, muted; after a warm-up it
# reports the share of one core the game process used (all its threads, from /proc) and its
# resident memory (now and at its peak).
#
#   bench/window_load.sh BUILD_DIR/quorvane [SECONDS (default 20)] [SCALE (default 2)]
#
# Extra arguments for the game go in QV_ARGS; QV_SETTINGS names a settings.ini to play with (else
# the window's defaults). Needs Xvfb. Exits non-zero when the game does not
# come up or dies.
set -u

exe=${1:-}
seconds=${2:-20}
scale=${3:-2}
[ -n "$exe" ] && [ -x "$exe" ] || { echo "window load: usage: $0 PATH/TO/quorvane [SECONDS] [SCALE]" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "window load: Xvfb is not installed" >&2; exit 1; }
here=$(cd "$(dirname "$0")/.." && pwd)
input="$here/tests/replays/phase2_whole.input"

xpid="" gpid=""
# A fresh save folder: the window's defaults, and no kept battles in the player's own folder.
saves=$(mktemp -d)
cleanup() {
    [ -n "$gpid" ] && kill "$gpid" 2>/dev/null
    [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$saves"
}
[ -n "${QV_SETTINGS:-}" ] && cp "$QV_SETTINGS" "$saves/settings.ini"
trap cleanup EXIT

disp=""
for n in $(seq 140 199); do [ -e /tmp/.X$n-lock ] || { disp=":$n"; break; }; done
[ -n "$disp" ] || { echo "window load: no free display number" >&2; exit 1; }
Xvfb "$disp" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${disp#:}" ] && break; sleep 0.1; done
[ -e "/tmp/.X11-unix/X${disp#:}" ] || { echo "window load: Xvfb did not start" >&2; exit 1; }

# shellcheck disable=SC2086
DISPLAY=$disp SDL_AUDIODRIVER=dummy "$exe" --mute --save-dir "$saves" --scale "$scale" --practice p2 --seed 11 --input "$input" \
    ${QV_ARGS:-} >/dev/null 2>&1 &
gpid=$!

ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$gpid/stat"; }
sleep 3  # start-up and the first frames
kill -0 "$gpid" 2>/dev/null || { echo "window load: the game exited early" >&2; exit 1; }
c0=$(cpu)
t0=$(date +%s.%N)
sleep "$seconds"
kill -0 "$gpid" 2>/dev/null || { echo "window load: the game died during the run" >&2; exit 1; }
c1=$(cpu)
t1=$(date +%s.%N)
rss=$(awk '/^VmRSS/ {print $2}' "/proc/$gpid/status")
hwm=$(awk '/^VmHWM/ {print $2}' "/proc/$gpid/status")
awk -v c0="$c0" -v c1="$c1" -v t0="$t0" -v t1="$t1" -v hz="$ticks" -v rss="$rss" -v hwm="$hwm" -v s="$scale" 'BEGIN {
    printf "window at scale %d, %.1f s: %.1f %% of one core, resident %.1f MB (peak %.1f MB)\n",
        s, t1 - t0, 100 * (c1 - c0) / hz / (t1 - t0), rss / 1024, hwm / 1024 }'
