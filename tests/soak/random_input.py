#!/usr/bin/env python3
"""Writes a random input script for one soak run of phase 2: python3 random_input.py SEED FRAMES.

Random input only means something when it looks like a player: keys are held for spans of frames,
never flipped frame by frame. Debug mode goes on first (the D B G chord) so the soul survives and
the whole phase is played. Then, each on its own schedule:
  arrows   a direction (one of the eight, or none) held for 8 to 90 frames at a time
  X        held for 30 to 240 frames (half speed), then let go for 60 to 600
  W A S D  the extra soul's direction, like the arrows but idle half of the time
  Z        tapped, 1 to 8 frames down, every 10 to 120 frames (fires, confirms)
  C H      C tapped now and then during the opening (skips it); H every 300 to 2000 frames (heals)
  F4       tapped up to three times (full screen, nothing headless)
  F2       in one run of three, tapped once before frame 1500: the game starts again, and the
           frames left still hold the whole phase
The same seed gives the same script."""
import random
import sys

CHORD = [(1, "d", "down"), (1, "b", "down"), (2, "g", "down"), (3, "g", "up"), (3, "d", "up"), (3, "b", "up")]
DIRECTIONS = [(), ("up",), ("down",), ("left",), ("right",), ("up", "left"), ("up", "right"), ("down", "left"),
              ("down", "right")]
START = 10  # after the chord


def held_directions(rng, frames, keys, idle, events):
    """Holds one direction after another; idle is the chance of holding none."""
    up, down, left, right = keys
    names = {"up": up, "down": down, "left": left, "right": right}
    held = set()
    f = START
    while f < frames:
        direction = () if rng.random() < idle else DIRECTIONS[rng.randint(1, 8)]
        want = {names[d] for d in direction}
        for k in sorted(held - want):
            events.append((f, k, "up"))
        for k in sorted(want - held):
            events.append((f, k, "down"))
        held = want
        f += rng.randint(8, 90)


def spans(rng, frames, key, down_span, up_span, events, start=START, until=None):
    """Presses key for down_span frames, lets go for up_span frames, and again."""
    f = start + rng.randint(*up_span)
    end = frames if until is None else min(until, frames)
    while f < end:
        events.append((f, key, "down"))
        f += rng.randint(*down_span)
        events.append((f, key, "up"))
        f += rng.randint(*up_span)


def script(seed, frames):
    rng = random.Random(seed)
    events = list(CHORD)
    held_directions(rng, frames, ("up", "down", "left", "right"), 1 / 9, events)
    held_directions(rng, frames, ("w", "s", "a", "d"), 1 / 2, events)
    spans(rng, frames, "x", (30, 240), (60, 600), events)
    spans(rng, frames, "z", (1, 8), (10, 120), events)
    spans(rng, frames, "c", (1, 4), (200, 1200), events, until=1900)
    spans(rng, frames, "h", (1, 4), (300, 2000), events)
    for _ in range(rng.randint(0, 3)):
        f = rng.randint(START, frames - 10)
        events += [(f, "f4", "down"), (f + 2, "f4", "up")]
    if rng.randint(0, 2) == 0:
        f = rng.randint(100, 1500)
        events += [(f, "f2", "down"), (f + 2, "f2", "up")]
    # By frame, in the order made within a frame (no key goes down and up in the same frame).
    events.sort(key=lambda e: e[0])
    return "".join(f"{f} {k} {s}\n" for f, k, s in events if f < frames)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: random_input.py SEED FRAMES")
    sys.stdout.write(f"# soak run, seed {sys.argv[1]}\n" + script(int(sys.argv[1]), int(sys.argv[2])))
