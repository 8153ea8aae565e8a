"""Writes assets/sprites/phase15.spr: the pictures of phase 1.5's second half. Zenk revealed in
the emblem's medallion, the emblem that the ring of digits turns around, Zenk stepping in, the
close-up of Irel, and the panel behind the last line. The members are put together from the same
part generators as their puppets, so they look the same. Run from the repository root."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "puppets"))
import irel  # noqa: E402
import zenk  # noqa: E402
from faces import E  # noqa: E402
from kit import arm, finish  # noqa: E402
from piece import Piece, sprite  # noqa: E402
from pixelgrid import Grid  # noqa: E402

OUT = os.path.join(HERE, "..", "..", "assets", "sprites", "phase15.spr")

# The emblem's violet: the digits around it are #9200E4.
EMBLEM = {"W": "white", "V": "#9200E4", "v": "#4A0078", "B": "#D8A8FF", "K": "#0E0E16"}


def stamp(dst, src, dx=0, dy=0):
    """Copies the drawn pixels of a figure-space piece onto another, moved by (dx, dy)."""
    for y in range(src.h):
        for x in range(src.w):
            c = src.px[y][x]
            if c != ".":
                dst.set(src.x0 + x + dx, src.y0 + y + dy, c)


def upscale(g, k):
    """Every pixel as a k x k block: a bigger picture in the same pixel style."""
    out = Grid(g.w * k, g.h * k)
    for y in range(out.h):
        for x in range(out.w):
            out.px[y][x] = g.px[y // k][x // k]
    return out


def zenk_figure(face, pose="sleeves"):
    """The whole of Zenk as the puppet stands: legs, body and head in figure space."""
    g = Piece(-32, -96, 32, 0)
    stamp(g, zenk.robed_legs())
    stamp(g, zenk.body(-60, -30, (zenk.BX - 40, -92, zenk.BX + 40, -28), "plain", pose))
    stamp(g, zenk.head(E[face]))
    return g


def zenk_reveal():
    """Head and shoulders at twice the size, in a dark medallion with a green rim."""
    bust = Piece(-32, -97, 28, -37)
    stamp(bust, zenk_figure("smile"))
    big = upscale(bust, 2)
    g = Grid(136, 136)
    c = 68
    g.circle(c, c, 65, "W")
    g.circle(c, c, 64, "A")
    g.circle(c, c, 62, "D")
    g.circle(c, c, 52, "K")
    for y in range(big.h):
        for x in range(big.w):
            px, py = x + 8, y + 8
            if big.px[y][x] != "." and (px + 0.5 - c) ** 2 + (py + 0.5 - c) ** 2 <= 61 ** 2:
                g.px[py][px] = big.px[y][x]
    return g


def emblem():
    """A hollow ring with ticks and four points; the revealed member shows through its middle."""
    g = Grid(180, 180)
    c = 90
    g.ring(c, c, 80, 11, "W")
    g.ring(c, c, 79, 9, "v")
    g.ring(c, c, 76, 3, "V")
    for i in range(24):
        a = math.radians(i * 15)
        r0, r1 = (71, 78) if i % 2 == 0 else (73, 76)
        g.line(c + r0 * math.cos(a), c + r0 * math.sin(a), c + r1 * math.cos(a), c + r1 * math.sin(a),
               "B" if i % 2 == 0 else "V")
    for deg in (0, 90, 180, 270):
        a = math.radians(deg)
        px, py = c + 85 * math.cos(a), c + 85 * math.sin(a)
        g.polygon([(px + 5 * math.cos(a + s), py + 5 * math.sin(a + s)) for s in
                   (0, math.pi / 2, math.pi, 3 * math.pi / 2)], "V")
    g.outline("W", of="V")
    return g


def zenk_entrance():
    """Frame 0: still in the dark, only the line of the figure; frame 1: in the light."""
    lit = zenk_figure("serene")
    dark = zenk_figure("serene")
    dark.recolor({ch: "D" for ch in "KMGLFfPRCAaBHh"})
    dark.recolor({"W": "M"})
    return [dark, lit]


def irel_action(face, hand, flame):
    """One frame of the close-up: Irel's head and a raised fist catching fire, on a dark cut-in
    band with streaks behind."""
    scene = Piece(0, 0, 80, 48)
    dx, dy = 24 - irel.HX, 27 + 71  # the head's centre, (HX, -71) in figure space, lands at (24, 27)
    stamp(scene, irel.body("none", -60, -31, (irel.BX - 36, -90, irel.BX + 36, -29)), dx, dy)
    stamp(scene, irel.head(E[face]), dx, dy)
    if hand:
        limb = Piece(0, 0, 80, 48)
        arm(limb, [(66, 50), (62, 42), (58, 46 - hand * 10)], "D", r=3.4, hand="F", hand_r=3, fist=True)
        stamp(scene, finish(limb))
    if flame:
        stamp(scene, irel.fire(flame, flame % 3), 58, 42 - hand * 10)
    big = upscale(scene, 2)
    g = Grid(160, 96)
    g.rect(0, 0, 160, 96, "K")
    for i in range(-6, 20):  # streaks running up and to the right
        x = i * 11
        g.line(x, 95, x + 40, 0, "a" if i % 3 else "M")
    g.rect(0, 0, 160, 2, "W")
    g.rect(0, 94, 160, 2, "W")
    for y in range(96):
        for x in range(160):
            if big.px[y][x] != ".":
                g.px[y][x] = big.px[y][x]
    return g


def text_backdrop():
    """The panel behind the last line. It is drawn turned half a turn about the middle of the
    screen, so what sits here near the top lands under the line at y 340, and its glow, drawn
    rising above the band here, falls below it there."""
    return ("// The panel behind the last line (drawn turned 180 degrees about its middle).\n"
            "sprite Spr_TextBackdrop\nsize 640 480\norigin center\nframe\n"
            "gradient 40 40 560 70 down #4A007800 #4A007860\n"
            "rect 40 110 560 46 #14061E\n"
            "rect 40 110 560 1 #9200E4\n"
            "rect 40 155 560 1 #9200E4\n"
            "rect 40 111 2 44 #D8A8FF\n"
            "rect 598 111 2 44 #D8A8FF\n")


def main():
    parts = ["// Generated by tools/art/phase15.py; edit the generator, not this file.\n"]
    frame = zenk_reveal()
    parts.append(sprite("Spr_ZenkReveal", [frame], palette=zenk.PAL, origin=(68, 68)))
    ring = emblem()
    parts.append(sprite("Spr_P15", [ring], palette=EMBLEM, origin=(90, 90)))
    steps = zenk_entrance()
    # Its feet sit 48 pixels (96 in the room) below its origin: drawn 97 above the puppet's anchor.
    parts.append(sprite("Spr_ZenkEntrance", steps, palette=zenk.PAL, origin=(32, 96 - 48)))
    poses = [("determined", 0, 0), ("grin", 1, 0), ("grin", 2, 4), ("blaze_a", 2, 8), ("blaze_a", 2, 12),
             ("blaze_b", 2, 15)]
    close = [irel_action(*p) for p in poses]
    parts.append(sprite("Spr_IrelAction", close, palette=irel.PAL, origin=(80, 48)))
    parts.append(text_backdrop())
    with open(OUT, "w") as f:
        f.write("\n".join(parts))


main()
