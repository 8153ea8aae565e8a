#!/usr/bin/env bash
# The real-window check: starts the game under Xvfb, waits for its window titled "Quorvane",
# switches the debug overlay on with real key events (hold D and B, press G), takes a screenshot of
# the screen and checks that the overlay's text shows, then opens and closes the pause menu, with an
# F12 picture taken before and in it. Then it asks the game to quit (SIGTERM, which
# the game takes like the window's close button), and plays the replay the run recorded back
# headless: the key presses must be in it and every checksum must match; watched in the window
# with Tab held, it must verify again and end by itself. Last it kills the X
# connection of a second recording run: its replay must still end with its end line and play back.
#
#   tests/window/run.sh BUILD_DIR/quorvane
#
# Needs Xvfb, xdotool and ImageMagick. Every wait is bounded; exits non-zero on any failure.
set -u

exe=${1:-}
[ -n "$exe" ] && [ -x "$exe" ] || { echo "window test: usage: $0 PATH/TO/quorvane (executable)" >&2; exit 2; }
for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "window test: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
xpid="" gpid=""
cleanup() {
    [ -n "$gpid" ] && kill "$gpid" 2>/dev/null
    [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "window test: FAIL: $*" >&2
    [ -s "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" >&2
    exit 1
}

# Xvfb picks a free display itself, so parallel runs never collide.
timeout 120 Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -1 "$work/display")"

# Muted, so that no audio device's clock takes part and the replay is exact.
timeout 90 "$exe" --scale 1 --mute --seed 1 --record "$work/replay.txt" --save-dir "$work" >"$work/game.log" 2>&1 &
gpid=$!

win=""
for _ in $(seq 100); do
    kill -0 "$gpid" 2>/dev/null || fail "the game exited before its window appeared"
    # The display is ours alone: the game's is the only window with a name.
    win=$(timeout 5 xdotool search --onlyvisible --name '.' 2>/dev/null | head -1)
    [ -n "$win" ] && break
    sleep 0.1
done
[ -n "$win" ] || fail "no window appeared within 10 s"
title=$(timeout 5 xdotool getwindowname "$win")
[ "$title" = "Quorvane" ] || fail "window title is '$title', not 'Quorvane'"
timeout 5 xdotool windowfocus --sync "$win" || fail "cannot focus the window"
sleep 0.5

# The chord must be held over several frames: one key event per command, a frame or two apart.
for step in "keydown d" "keydown b" "key g" "keyup b" "keyup d"; do
    timeout 5 xdotool $step || fail "xdotool $step failed"
    sleep 0.1
done
sleep 1

timeout 20 import -window root "$work/shot.png" || fail "screenshot failed"
# The overlay writes white text near the top-left corner of the port; the rest may well be black.
lit=$(timeout 20 convert "$work/shot.png" -threshold 50% -format "%[fx:int(mean*w*h)]" info:) ||
    fail "cannot read the screenshot"
[ "${lit:-0}" -ge 20 ] || fail "the screenshot is blank ($lit lit pixels): the key presses did not show"

# F12 keeps the frame shown in the save folder's screenshots/, 1:1, and says where; once in play
# and once over the pause menu. It never reaches the game: the replay below has no trace of it.
timeout 5 xdotool key F12 || fail "xdotool key F12 failed"
sleep 0.3

# Escape opens the pause menu (its white frame alone lights thousands of pixels) and closes it
# again; the replay below must not show the pause at all.
timeout 5 xdotool key Escape || fail "xdotool key Escape failed"
sleep 0.5
before=$lit
timeout 20 import -window root "$work/paused.png" || fail "screenshot failed"
lit=$(timeout 20 convert "$work/paused.png" -threshold 50% -format "%[fx:int(mean*w*h)]" info:) ||
    fail "cannot read the screenshot"
[ "${lit:-0}" -ge $((before + 5000)) ] || fail "Escape did not show the pause menu ($before, then $lit lit pixels)"
timeout 5 xdotool key F12 || fail "xdotool key F12 failed"
sleep 1
shots=$(ls "$work"/screenshots/*.png 2>/dev/null | wc -l)
[ "$shots" -eq 2 ] || fail "F12 twice left $shots pictures in screenshots/, not 2"
[ "$(grep -c '^quorvane: screenshot saved as .*screenshots/.*\.png$' "$work/game.log")" -eq 2 ] ||
    fail "F12 did not say twice where its picture went"
for shot in "$work"/screenshots/*.png; do
    size=$(timeout 20 identify -format "%wx%h" "$shot") || fail "cannot read the F12 picture $shot"
    [ "$size" = 640x480 ] || fail "the F12 picture is $size, not the port's 640x480"
done
menu_shot=$(grep '^quorvane: screenshot saved as ' "$work/game.log" | tail -1 | sed 's/^quorvane: screenshot saved as //')
menu_lit=$(timeout 20 convert "$menu_shot" -threshold 50% -format "%[fx:int(mean*w*h)]" info:) ||
    fail "cannot read the F12 picture"
[ "${menu_lit:-0}" -ge 5000 ] || fail "the F12 picture over the pause menu does not show it ($menu_lit lit pixels)"
timeout 5 xdotool key Escape || fail "xdotool key Escape failed"
sleep 0.5

kill -TERM "$gpid"
for _ in $(seq 100); do kill -0 "$gpid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$gpid" 2>/dev/null && fail "the game did not close within 10 s"
wait "$gpid"
code=$?
gpid=""
[ "$code" -eq 0 ] || fail "the game exited with code $code when closed"

grep -q '^[0-9]* g down$' "$work/replay.txt" || fail "the recorded replay has no G press"
grep -q '^[0-9]* check ' "$work/replay.txt" || fail "the recorded replay has no checksum"
grep -qi 'f12' "$work/replay.txt" && fail "F12 reached the recorded replay"
timeout 60 "$exe" --headless --input "$work/replay.txt" --save-dir "$work" >"$work/game.log" 2>&1 ||
    fail "the replay of the window run does not play back headless"

# Watched in the window with Tab held (fast-forward), it verifies again and ends by itself.
timeout 60 "$exe" --replay "$work/replay.txt" --scale 1 --mute --save-dir "$work" >"$work/game.log" 2>&1 &
gpid=$!
win=""
for _ in $(seq 100); do
    kill -0 "$gpid" 2>/dev/null || break
    win=$(timeout 5 xdotool search --onlyvisible --name '.' 2>/dev/null | head -1)
    [ -n "$win" ] && break
    sleep 0.1
done
[ -n "$win" ] && timeout 5 xdotool windowfocus --sync "$win" && timeout 5 xdotool keydown Tab
for _ in $(seq 300); do kill -0 "$gpid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$gpid" 2>/dev/null && fail "the watched replay did not end within 30 s"
wait "$gpid"
code=$?
gpid=""
timeout 5 xdotool keyup Tab
[ "$code" -eq 0 ] || fail "watching the replay exited with code $code"

# A game whose X connection is killed still leaves a whole replay: it ends with its end line and
# plays back.
timeout 90 "$exe" --scale 1 --mute --seed 2 --record "$work/killed.txt" --save-dir "$work" >"$work/game.log" 2>&1 &
gpid=$!
for _ in $(seq 100); do grep -q ' check ' "$work/killed.txt" 2>/dev/null && break; sleep 0.1; done
win=$(timeout 5 xdotool search --onlyvisible --name '.' 2>/dev/null | head -1)
[ -n "$win" ] || fail "no window for the killed run"
timeout 5 xdotool windowkill "$win" || fail "cannot kill the window's X connection"
for _ in $(seq 100); do kill -0 "$gpid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$gpid" 2>/dev/null && fail "the game outlived its X connection by 10 s"
wait "$gpid"
gpid=""
tail -1 "$work/killed.txt" | grep -q '^[0-9]* end$' || fail "the killed run's replay has no end line"
timeout 60 "$exe" --headless --input "$work/killed.txt" --save-dir "$work" >"$work/game.log" 2>&1 ||
    fail "the replay of the killed run does not play back headless"

echo "window test: ok (window 'Quorvane', keys reached the game, $lit lit pixels, F12 pictures kept, replays verified)"
