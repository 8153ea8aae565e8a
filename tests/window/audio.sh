#!/usr/bin/env bash
# The real-audio check: plays the phase-2 opening in a window under Xvfb into a PulseAudio null
# sink, which runs on the system clock like a sound card, and records the sink's monitor with
# parec. The four blows (frames 610, 720, 830, 940) must be heard within 0.02 s of frame / 60
# after the music's first sample, nothing may reach full scale, and the mixer must not have
# pulled a voice back to its frame position (the state dump's "resyncs"). The whole fight is
# checked for that faster than real time by the audio tests (DeviceFight).
#
#   tests/window/audio.sh BUILD_DIR
#
# Starts its own PulseAudio (as root too, without a session bus) on a socket of its own, and
# stops it. Needs Xvfb, pulseaudio and parec. Every wait is bounded; exits non-zero on failure.
set -u

build=${1:-}
exe=$build/quorvane check=$build/tests/qv_heard_check music=$build/assets/sounds/Snd_MusicP2.wav
[ -n "$build" ] && [ -x "$exe" ] && [ -x "$check" ] && [ -f "$music" ] ||
    { echo "audio test: usage: $0 BUILD_DIR (with quorvane, tests/qv_heard_check and the assets)" >&2; exit 2; }
for tool in Xvfb pulseaudio parec pactl; do
    command -v "$tool" >/dev/null || { echo "audio test: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
xpid="" pulse="" rpid=""
cleanup() {
    for pid in $rpid $pulse $xpid; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "audio test: FAIL: $*" >&2
    for log in pulse.log game.log; do
        [ -s "$work/$log" ] && sed "s/^/  ${log%.log}: /" "$work/$log" >&2
    done
    exit 1
}

# PulseAudio keeps everything in the scratch folder: no user's configuration, cookie or daemon
# is touched, and no client may start a daemon of its own.
mkdir -p "$work/home" "$work/run"
export HOME=$work/home XDG_RUNTIME_DIR=$work/run PULSE_SERVER=unix:$work/pulse.sock
export PULSE_CLIENTCONFIG=$work/client.conf
echo "autospawn = no" >"$PULSE_CLIENTCONFIG"
unset DBUS_SESSION_BUS_ADDRESS DISPLAY
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
    --log-target=file:"$work/pulse.log" \
    -L "module-null-sink sink_name=heard rate=44100 channels=2 format=float32le" \
    -L "module-native-protocol-unix socket=$work/pulse.sock auth-anonymous=1" >/dev/null 2>&1 &
pulse=$!
for _ in $(seq 100); do timeout 2 pactl info >/dev/null 2>&1 && break; sleep 0.1; done
timeout 2 pactl info >/dev/null 2>&1 || fail "PulseAudio did not start"

timeout 120 Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -1 "$work/display")"

timeout 60 parec -d heard.monitor --format=float32le --rate=44100 --channels=2 --latency-msec=10 \
    >"$work/heard.raw" 2>"$work/parec.log" &
rpid=$!
# A fresh null sink works ahead in blocks of 2 s until a client asks for less: the first data of
# the recording shows that it has come down to parec's short blocks, so the game's stream is
# played from its first chunk.
for _ in $(seq 100); do [ -s "$work/heard.raw" ] && break; sleep 0.05; done
kill -0 "$rpid" 2>/dev/null || fail "parec could not record the sink: $(cat "$work/parec.log")"
[ -s "$work/heard.raw" ] || fail "the sink's monitor delivered nothing within 5 s"
sleep 0.2

# The opening in real time, a second past the last blow.
SDL_AUDIODRIVER=pulseaudio timeout 60 "$exe" --practice p2 --seed 1 --scale 1 --frames 1000 \
    --dump 1000:"$work/state.json" --save-dir "$work" >"$work/game.log" 2>&1 || fail "the game did not run to frame 1000"
sleep 0.3
kill "$rpid" 2>/dev/null
wait "$rpid" 2>/dev/null
rpid=""
grep -q "no audio device" "$work/game.log" && fail "the game found no audio device"

resyncs=$(grep -o '"resyncs": *[0-9]*' "$work/state.json" | grep -o '[0-9]*$')
[ -n "$resyncs" ] || fail "the state dump has no resyncs count"
[ "$resyncs" -eq 0 ] || fail "the mixer pulled a voice back to its frame position $resyncs times"
"$check" "$work/heard.raw" "$music" 610 720 830 940 || fail "what the device played is off (above)"

echo "audio test: ok (the blows on time, no clipping, no voice pulled back)"
