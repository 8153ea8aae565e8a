"""Irel, the right member: lanky, flame-orange spiked hair and scarf, a short fuse; bones and fire."""
import math

from faces import Style, draw_face, pick
from kit import arm, bone, bone_part, capsule, finish, legs, stubs
from piece import Piece, sprite

PAL = {"A": "#FF8A30", "a": "#A04A10", "B": "#FFD040", "H": "#FF8A30", "h": "#7A3008"}
HX = 7  # the head leans forward, right of the body's centre line
BX = 3  # the body's centre line

P1_HEADS = ["determined", "grin", "anger", "shout", "laugh", "shock"]
P2_OPENING_HEADS = ["determined", "grin", "glare", "shout", "smirk", "rage", "laugh_a", "laugh_b"]
P15_HEADS = ["determined", "bored", "skeptic", "shock", "worried", "anger"]
P175_HEADS = ["determined", "grin", "blaze_a"]
P2_HEADS = ["determined", "grin", "glare", "anger", "smirk", "shock", "laugh_a", "laugh_b", "calm", "blaze_a",
            "blaze_b", "rage", "shout", "fear", "strain_a", "strain_b", "fury_a", "fury_b", "hurt", "tired",
            "battered", "sad", "glow1", "dizzy", "sly"]


def head(e, cy=-71):
    g = Piece(HX - 18, cy - 22, HX + 20, cy + 13)
    cx = HX
    # Spikes swept back and up, tipped with yellow.
    spikes = [(-13, -3, -17, -9), (-11, -8, -13, -17), (-6, -10, -4, -21), (0, -11, 4, -20), (5, -10, 12, -17),
              (8, -8, 16, -15), (10, -4, 17, -8)]
    for bx, by, tx, ty in spikes:
        g.polygon([(cx + bx - 3, cy + by + 2), (cx + tx, cy + ty), (cx + bx + 4, cy + by)], "H")
    for bx, by, tx, ty in spikes:  # yellow tips, just inside each point
        g.set(cx + tx + (bx - tx) * 0.2, cy + ty + (by - ty) * 0.2 + 0.5, "B")
    g.ellipse(cx, cy - 4, 11.5, 8.5, "H")
    g.ellipse(cx, cy + 1, 10, 10.5, "F")                     # face, a little narrow
    g.ellipse(cx + 1, cy + 9, 6, 2.2, "f")
    g.ellipse(cx, cy + 1, 9, 9.5, "F")
    for x in range(cx - 11, cx + 12):                        # fringe: sharp points down
        bottom = cy - 7 + (2 if (x - cx) % 5 == 0 else (1 if (x - cx) % 5 in (1, 4) else 0))
        for y in range(cy - 12, bottom + 1):
            if g.get(x, y) != ".":
                g.dot(x, y, "H")
    g.ellipse(cx - 10, cy + 1, 1.5, 2.5, "f")                # ear
    draw_face(g, Style(cx + 1, cy, eye_dx=4, eye_y=0, eye_w=3, eye_h=3, mouth_y=6, mouth_w=4, brow="h",
                       brow_len=4, glow="A"), e)
    return finish(g)


def torso(g, top, bottom, scarf_tail=True):
    cx = BX
    if scarf_tail:
        capsule(g, cx - 6, top + 2, cx - 13, top + 14, 2.2, "a")
    g.polygon([(cx - 11, top + 1), (cx + 11, top + 1), (cx + 9, bottom), (cx - 9, bottom)], "D")
    g.circle(cx - 10, top + 4, 3.5, "D")
    g.circle(cx + 10, top + 4, 3.5, "D")
    g.line(cx, top + 4, cx, bottom - 1, "M")                  # zip
    g.rect(cx - 9, bottom - 4, 18, 2, "M")                    # belt
    g.rect(cx - 1, bottom - 4, 3, 2, "B")
    g.ellipse(cx, top, 8, 3.5, "A")                           # scarf
    g.ellipse(cx, top + 1, 6, 2, "a")
    g.rect(cx - 10, top + 8, 2, 6, "A")                       # orange stripes down the jacket
    g.rect(cx + 9, top + 8, 2, 6, "A")


def shoulders(top):
    return (BX - 11, top + 4), (BX + 11, top + 4)


def arms(pose, top):
    (lx, ly), (rx, ry) = shoulders(top)
    down_l = [(lx, ly), (lx - 2, ly + 11), (lx - 1, ly + 20)]
    down_r = [(rx, ry), (rx + 2, ry + 11), (rx + 1, ry + 20)]
    poses = {
        "pockets": ([(lx, ly), (lx - 3, ly + 10), (lx + 1, ly + 17)], [(rx, ry), (rx + 3, ry + 10), (rx - 1, ry + 17)]),
        "crossed": ([(lx, ly), (lx - 1, ly + 10), (BX + 6, ly + 8)], [(rx, ry), (rx + 1, ry + 10), (BX - 6, ly + 7)]),
        "point": ([(lx, ly), (lx - 10, ly + 1), (lx - 20, ly)], down_r),
        "fist": (down_l, [(rx, ry), (rx + 6, ry + 7), (rx + 6, ry - 4)]),
        "raise": (down_l, [(rx, ry), (rx + 4, ry - 10), (rx + 5, ry - 21)]),
        "throw": (down_l, [(rx, ry), (rx + 10, ry + 2), (rx + 20, ry - 2)]),
        "spread": ([(lx, ly), (lx - 9, ly + 4), (lx - 18, ly + 2)], [(rx, ry), (rx + 9, ry + 4), (rx + 18, ry + 2)]),
        "sides": (down_l, down_r),
        "left": (down_l, None),
        "none": (None, None),
    }
    return poses[pose]


def body(pose, top, bottom, bounds):
    g = Piece(*bounds)
    left, right = arms(pose, top)
    torso(g, top, bottom)
    for a in (left, right):
        if a:
            arm(g, a, "D", hand="F", fist=pose in ("fist",))
    return finish(g)


def bare_body(variant, bounds):
    """Phase 2's torso without arms (both hands are parts of their own)."""
    g = Piece(*bounds)
    top, bottom = -60, -31
    if variant == "flare":  # the scarf's tail streams out behind
        capsule(g, BX - 6, top + 2, BX - 22, top - 2, 2.4, "a")
        capsule(g, BX - 18, top - 1, BX - 26, top - 6, 1.8, "A")
    torso(g, top, bottom, scarf_tail=variant != "flare")
    stubs(g, shoulders(top), "D")
    if variant == "open":
        g.polygon([(BX - 4, top + 3), (BX + 4, top + 3), (BX + 3, bottom - 4), (BX - 3, bottom - 4)], "A")
        g.line(BX, top + 5, BX, bottom - 6, "B")
    if variant == "battered":
        for x0, y0 in ((BX - 6, top + 8), (BX + 3, top + 14), (BX - 2, top + 20)):
            g.line(x0, y0, x0 + 4, y0 + 3, "K")
        g.rect(BX + 5, top + 6, 3, 2, "F")
    return finish(g)


def hand(pts, bounds, held=None, fist=False):
    g = Piece(*bounds)
    if held:
        held(g)
    arm(g, pts, "D", fist=fist or held is not None)
    return finish(g)


def blaster_head(facing):
    """A small floating emitter, the battle's blaster in miniature: fins, one lens, a two-plated maw
    turned toward `facing`."""
    g = Piece(-12, -10, 13, 11)
    s = facing
    for dy in (-5, 0, 5):                                                     # fins at the back
        g.polygon([(-6 * s, dy - 1), (-11 * s, dy - 2), (-11 * s, dy + 2), (-6 * s, dy + 1)], "L")
    g.circle(-1 * s, 0, 7, "W")
    g.circle(-1 * s, 0, 5, "L")
    g.circle(-1 * s, 0, 3, "K")
    g.circle(-1 * s, 0, 1.5, "A")                                             # the lens
    g.polygon([(5 * s, -6), (11 * s, -4), (11 * s, -1), (5 * s, -1)], "W")    # upper plate
    g.polygon([(5 * s, 1), (11 * s, 1), (11 * s, 4), (5 * s, 6)], "W")        # lower plate
    g.line(6 * s, 0, 11 * s, 0, "K")
    g.outline("K")
    return g


def fire(size, phase):
    """One frame of the flame: a tongue rising from the point (0, 0), licking up and back."""
    g = Piece(-8, -30, 22, 6)
    if size <= 0:
        return g
    for colour, k in (("a", 1.0), ("A", 0.75), ("B", 0.5), ("W", 0.25)):
        length, width = size * 1.7 * (0.55 + 0.45 * k), size * 0.5 * k
        left, right = [], []
        for i in range(11):
            t = i / 10
            sx = size * 0.55 * t ** 1.6 + math.sin(t * 5 + phase * 2.2) * size * 0.09 * t
            sy = -length * t
            hw = width * (1 - t) ** 0.8
            left.append((sx - hw, sy))
            right.append((sx + hw, sy))
        g.polygon(left + list(reversed(right)), colour)
        g.circle(0, -width * 0.2, width * 0.95, colour)
    return g


def fire_set(size, fade):
    frames = []
    for phase in range(3):
        f = fire(size, phase)
        if fade:  # the last sets thin out into embers
            for y in range(f.h):
                for x in range(f.w):
                    if f.px[y][x] != "." and (x * 7 + y * 3 + phase) % fade == 0:
                        f.px[y][x] = "."
        frames.append(f)
    return frames


def sprites():
    out = []
    S = lambda name, frames, at=None: out.append(sprite(name, frames, at, PAL))

    # Phase 1: jacket and scarf; collar at -60, hem at -31 (the legs start at -34).
    S("Spr_IRELP1_Heads", [head(e) for e in pick(P1_HEADS)], (14, -142))
    bounds = (BX - 36, -90, BX + 36, -29)
    S("Spr_IRELP1_Bodies", [body("pockets", -60, -31, bounds), body("left", -60, -31, bounds)], (4, -96))
    S("Spr_IRELP1_Legs", [legs((-25, -34, 25, 0), -34, (-5, 7), (-11, 11), "M", "D", width=4, sole="A")])
    (rx, ry) = shoulders(-60)[1]
    hb = (rx - 14, ry - 30, rx + 34, ry + 28)
    S("Spr_IRELP1_Hand1", [hand([(rx, ry), (rx + 9, ry + 3), (rx + 19, ry + 1)], hb)], (28, -100))       # pointing
    S("Spr_IRELP1_Hand2", [hand([(rx, ry), (rx + 6, ry + 8), (rx + 7, ry - 3)], hb)], (28, -100))        # fist up
    S("Spr_IRELP1_Hand3", [hand([(rx, ry), (rx + 4, ry + 10), (rx + 9, ry + 15)], hb,
                                held=lambda g: bone(g, rx + 3, ry + 21, rx + 16, ry + 9))], (28, -100))  # bone

    # Phase 1.5: hands in pockets, on shorter legs (the hem at -29, the legs start at -31).
    S("Spr_IRELP15_Heads", [head(e) for e in pick(P15_HEADS)], (6, -150))
    S("Spr_IRELP15_Bodies", [body("pockets", -60, -29, (BX - 36, -90, BX + 36, -27))], (6, -96))
    S("Spr_IRELP15_Legs", [legs((-25, -31, 25, 0), -31, (-5, 7), (-11, 11), "M", "D", width=4, sole="A")])

    # Phase 1.75: the plain body in pockets, then, squaring up, a bare torso with the scarf
    # streaming, the front fist at the chest and the back arm raised.
    S("Spr_IRELP1625_Bodies", [body("pockets", -60, -31, bounds)], (6, -96))
    S("Spr_IrelP175_Bodies", [bare_body("plain", bounds), bare_body("flare", bounds)], (6, -96))
    S("Spr_IrelP175_Legs", [legs((-25, -34, 25, 0), -34, (-6, 8), (-13, 13), "M", "D", width=4, sole="A")])
    S("Spr_IrelP175_Heads", [head(e) for e in pick(P175_HEADS)], (14, -142))
    (lx, ly), (rx, ry) = shoulders(-60)
    S("Spr_IrelP175_Arm1", [hand([(lx, ly), (lx - 6, ly + 9), (lx - 4, ly - 1)], (lx - 26, ly - 26, lx + 26, ly + 28),
                                 fist=True)], (-14, -114))
    S("Spr_IrelP175_Arm2", [hand([(rx, ry), (rx + 6, ry - 8), (rx + 8, ry - 19)], (rx - 26, ry - 34, rx + 26, ry + 26),
                                 fist=True)], (30, -110))

    # Phase-2 opening.
    S("Spr_IrelP2_Heads", [head(e) for e in pick(P2_OPENING_HEADS)], (14, -142))
    poses = ["pockets", "crossed", "point", "fist", "raise", "throw", "spread", "sides"]
    bounds2 = (BX - 36, -92, BX + 36, -29)
    S("Spr_IrelP2_Bodies", [body(p, -60, -31, bounds2) for p in poses], (6, -90))
    S("Spr_IrelP2_Legs", [legs((-25, -34, 25, 0), -34, (-5, 7), (-12, 12), "M", "D", width=4, sole="A")])
    big = Piece(-36, -10, 36, 10)
    bone(big, -28, 0, 28, 0, 3.2, 4.6)
    big.outline("K")
    big.outline("A")
    out.append(sprite("Spr_IrelP2_Bone", [big], None, PAL, origin=big.zero()))

    # Phase 2.
    S("Spr_IrelP21_Heads", [head(e) for e in pick(P2_HEADS)], (14, -142))
    for name, facing in (("Spr_IrelP21_OB", -1), ("Spr_IrelP22_OB", 1)):
        ob = blaster_head(facing)
        out.append(sprite(name, [ob], palette=PAL, origin=ob.zero()))
    S("Spr_IrelP21_Legs", [legs((-25, -34, 25, 0), -34, (-5, 7), (-13, 12), "M", "D", width=4, sole="A")])
    bounds3 = (BX - 30, -90, BX + 30, -29)
    S("Spr_IrelP21_Bodies", [bare_body(v, bounds3) for v in ("plain", "flare", "open", "battered")], (6, -86))
    # Hovers over the hair, clear of the face; it swings about its point down at the shoulder.
    bone_at = ((-14, -112, 26, -64), -6, -102, 18, -106, 1.8, 2.6)
    bone0 = bone_part(*bone_at)
    bone1 = bone_part(*bone_at)
    bone1.recolor({"G": "A", "L": "B"})
    S("Spr_IrelP21_Bones", [bone0, bone1], (-20, -132))
    (rx, ry) = shoulders(-60)[1]
    hb = (rx - 16, ry - 34, rx + 30, ry + 30)
    S("Spr_IrelP24_Hand", [hand([(rx, ry), (rx + 2, ry + 11), (rx + 1, ry + 20)], hb)], (28, -104))
    S("Spr_IrelP25_Hand", [hand([(rx, ry), (rx + 6, ry + 8), (rx + 12, ry + 4)], hb)], (30, -104))
    S("Spr_IrelP26_Hand", [hand([(rx, ry), (rx + 5, ry - 9), (rx + 6, ry - 20)], hb)], (30, -120))
    S("Spr_IrelP27_Hand", [hand([(rx, ry), (rx + 3, ry + 10), (rx + 8, ry + 16)], hb,
                                held=lambda g: bone(g, rx + 2, ry + 24, rx + 17, ry + 10))], (30, -104))
    (lx, ly) = shoulders(-60)[0]
    fb = (lx - 34, ly - 26, lx + 26, ly + 28)
    S("Spr_IrelP21_Hand", [hand([(lx, ly), (lx - 3, ly + 9), (lx + 6, ly + 4)], fb)], (-16, -116))     # at the chest
    S("Spr_IrelP22_Hand", [hand([(lx, ly), (lx - 10, ly + 1), (lx - 21, ly - 1)], fb)], (-64, -96))    # pointing
    S("Spr_IrelP23_Hand", [hand([(lx, ly), (lx - 4, ly + 10), (lx + 1, ly + 16)], fb)], (-20, -80))    # on the hip
    sizes = [(4, 0), (8, 0), (12, 0), (15, 0), (14, 5), (11, 3), (7, 2)]
    for i, (size, fade) in enumerate(sizes):
        frames = fire_set(size, fade)
        for f in frames:  # the flame starts at the eye, 19 pixels right of and 65 above the anchor
            f.x0 += 19
            f.y0 += -65
        S("Spr_IrelP2%d_Fire" % (i + 1), frames, (38, -130))
    return out
