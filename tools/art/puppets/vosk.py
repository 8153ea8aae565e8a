"""Vosk, the left member of the first phases: tall and severe, swept-back black hair with a crimson
streak, a long coat under a crimson cape; proud and cold. Gone by phase 2, seen there as a still figure."""
from faces import Style, draw_face, pick
from kit import arm, capsule, finish, legs
from piece import Piece, sprite

PAL = {"A": "#D0243C", "a": "#7A1024", "B": "#FF6A7A", "H": "#1E1E2A", "h": "#3A3A50"}

P1_HEADS = ["calm", "glare", "smirk", "anger", "shock", "determined"]
P2_HEADS = ["gloom", "calm", "sad"]
# The monologue of phase 1.5, one head a line or two.
P15_HEADS = ["calm", "gloom", "look_left", "resolve", "determined", "glare", "sad", "smirk", "anger", "shout",
             "tired", "rage", "serene", "glow1"]


def head(e, cx, cy):
    g = Piece(cx - 17, cy - 22, cx + 17, cy + 13)
    # Swept-back hair rising into blades, a crimson streak through the tallest.
    for tip in ((cx - 15, cy - 13), (cx - 9, cy - 20), (cx + 1, cy - 22), (cx + 9, cy - 17)):
        g.polygon([(cx - 9, cy - 7), tip, (cx + 9, cy - 9)], "H")
    g.ellipse(cx, cy - 6, 11.5, 7.5, "H")
    g.polygon([(cx - 11, cy - 5), (cx - 12, cy + 6), (cx - 9, cy + 2)], "H")   # sideburns
    g.polygon([(cx + 11, cy - 5), (cx + 12, cy + 6), (cx + 9, cy + 2)], "H")
    g.polygon([(cx - 9, cy - 6), (cx + 9, cy - 6), (cx + 8, cy + 6), (cx + 3, cy + 11), (cx - 3, cy + 11),
               (cx - 8, cy + 6)], "F")                                           # a long, sharp jaw
    g.polygon([(cx - 3, cy + 11), (cx + 3, cy + 11), (cx + 6, cy + 7), (cx - 6, cy + 7)], "f")
    g.polygon([(cx - 4, cy + 10), (cx + 4, cy + 10), (cx + 6, cy + 7), (cx - 6, cy + 7)], "F")
    g.hline(cx - 9, cx + 9, cy - 7, "H")                                       # hairline, a widow's peak
    g.polygon([(cx - 3, cy - 7.5), (cx + 3, cy - 7.5), (cx, cy - 4.5)], "H")
    g.line(cx, cy - 9, cx + 1, cy - 20, "A", 2)                                # the crimson streak
    g.line(cx - 5, cy - 9, cx - 8, cy - 17, "a")
    g.line(cx - 4, cy - 10, cx + 7, cy - 12, "h")
    g.dot(cx - 1, cy + 3, "f")                                                 # nose
    draw_face(g, Style(cx, cy, eye_dx=4, eye_y=0, eye_w=3, eye_h=2, mouth_y=7, mouth_w=4, brow="H", brow_len=4,
                       brow_gap=2, glow="A"), e)
    return finish(g)


def coat(g, top, bottom, cx=0):
    g.polygon([(cx - 12, top + 1), (cx + 12, top + 1), (cx + 11, bottom), (cx - 11, bottom)], "D")
    g.circle(cx - 11, top + 4, 3.6, "D")
    g.circle(cx + 11, top + 4, 3.6, "D")
    g.polygon([(cx - 7, top - 3), (cx - 2, top + 2), (cx - 5, top + 9), (cx - 9, top + 2)], "A")   # high collar
    g.polygon([(cx + 7, top - 3), (cx + 2, top + 2), (cx + 5, top + 9), (cx + 9, top + 2)], "A")
    g.polygon([(cx - 2, top + 1), (cx + 2, top + 1), (cx, top + 6)], "L")                            # shirt
    g.line(cx, top + 6, cx, bottom - 1, "a")
    for y in range(top + 9, bottom - 3, 5):
        g.dot(cx - 3, y, "G")
        g.dot(cx + 3, y, "G")
    g.rect(cx - 11, bottom - 6, 22, 2, "a")                                                          # belt
    g.rect(cx - 1, bottom - 6, 3, 2, "G")


def cape(sway, flare=0.0):
    """Shoulders at -60, the hem near the ground, its wave shifted by sway; flare spreads it wider
    toward the hem, as when it is flung open."""
    half = 26 if flare == 0 else 31
    g = Piece(-half, -64, half, -2)
    spread = lambda pts: [(x * (1 + flare * (y + 61) / 55), y) for x, y in pts]
    hem = [(x, -6 - abs(x) * 0.12 + (2 if (x // 4 + sway) % 3 == 0 else 0)) for x in range(-22, 23, 4)]
    pts = [(-13, -61), (13, -61)] + [(22 + sway, -6)] + list(reversed([(x + sway * (1 - abs(x) / 30), y)
                                                                        for x, y in hem])) + [(-22 + sway, -6)]
    g.polygon(spread(pts), "a")
    inner = [(-11, -60), (11, -60), (19 + sway, -9), (-19 + sway, -9)]
    g.polygon(spread(inner), "A")
    for x in (-10, -3, 4, 11):
        (x0, y0), (x1, y1) = spread([(x * 0.6, -58), (x + sway * 0.7, -10)])
        g.line(x0, y0, x1, y1, "a")
    return finish(g)


def front_arm(pts, fist=False, held=None):
    g = Piece(-6, -84, 40, -20)
    if held:
        held(g)
    arm(g, pts, "D", r=3, fist=fist)
    return finish(g)


def p15_legs():
    """The phase-1.5 stance, 82 x 54 room pixels standing 6 right of the anchor: a wider step to the
    right, most of the thighs under the long coat."""
    g = legs((-17, -27, 24, 0), -27, (-2, 8), (-7, 13), "M", "H", width=3.6, shoe_len=7, sole="a")
    g.polygon([(-10, -27), (3, -27), (1, -19), (-11, -20)], "D")  # the coat's tails
    g.polygon([(16, -27), (5, -27), (7, -18), (17, -20)], "D")
    return finish(g)


def p15_body(raised):
    """The long coat from the collar (-61) to below the hips (-24); the front arm hangs or is raised
    to the chest as he speaks. The back arm is a part of its own (Hands)."""
    g = Piece(-30, -90, 32, -22)
    coat(g, -61, -24, cx=1)
    rs = (13, -57)
    if raised:
        arm(g, [rs, (18, -46), (6, -47)], "D", r=3)
    else:
        arm(g, [rs, (16, -46), (16, -37)], "D", r=3)
    return finish(g)


def p15_full(head_frame, raised, cape_frame, leg, back):
    """One still image of the phase-1.5 figure at rest, assembled from its jointed parts."""
    g = Piece(-30, -96, 32, 0)
    for part in (cape_frame, leg, back, p15_body(raised), head_frame):
        g.paste(part)
    return g


def sprites():
    out = []
    S = lambda name, frames, at=None: out.append(sprite(name, frames, at, PAL))
    top, bottom = -61, -30  # collar and coat hem; the legs start at -33

    S("Spr_VOSKP1_Heads", [head(e, 0, -73) for e in pick(P1_HEADS)], (0, -146))
    b = Piece(-30, -90, 30, -28)
    coat(b, top, bottom)
    S("Spr_VOSKP1_Bodies", [finish(b)], (0, -90))
    for n, sway in ((1, 0), (2, 1), (3, 2)):
        S("Spr_VOSKP1_Capes%d" % n, [cape(sway)], (0, -60))
    leg = legs((-23, -33, 23, 0), -33, (-6, 6), (-8, 8), "M", "H", width=3.6, shoe_len=7, sole="a")
    # the coat's tails over the thighs
    tails = Piece(-23, -33, 23, 0)
    tails.polygon([(-12, -33), (-1, -33), (-3, -19), (-13, -21)], "D")
    tails.polygon([(12, -33), (1, -33), (3, -19), (13, -21)], "D")
    for y in range(tails.h):
        for x in range(tails.w):
            if tails.px[y][x] != ".":
                leg.px[y][x] = tails.px[y][x]
    S("Spr_VOSKP1_Legs", [finish(leg)])
    ls, rs = (-12, -57), (12, -57)
    back = Piece(-30, -84, 6, -20)
    arm(back, [ls, (-15, -46), (-15, -37)], "D", r=3)
    S("Spr_VOSKP1_Hand1", [finish(back)], (-30, -108))
    S("Spr_VOSKP1_Hand2", [front_arm([rs, (15, -46), (15, -37)])], (26, -112))                   # at rest
    S("Spr_VOSKP1_Hand3", [front_arm([rs, (19, -49), (13, -41)])], (26, -112))                   # on the hip
    S("Spr_VOSKP1_Hand4", [front_arm([rs, (22, -58), (32, -60)])], (26, -112))                   # pointing
    S("Spr_VOSKP1_Hand5", [front_arm([rs, (19, -50), (19, -62)], fist=True)], (26, -112))        # fist raised
    S("Spr_VOSKP1_Hand6", [front_arm([rs, (21, -52), (30, -52)],
                                     held=lambda g: capsule(g, 31, -55, 35, -58, 1.4, "F"))], (38, -98))  # open hand

    # Phase 2: a still figure, faded in colour; the cape loops on its own.
    S("Spr_VoskP2p_Heads", [head(e, -3, -75) for e in pick(P2_HEADS)], (-6, -150))
    b2 = Piece(-33, -92, 27, -28)
    b2.rect(-5, -67, 5, 7, "f")  # the neck: this head sits higher above the collar than in phase 1
    coat(b2, -62, -30, cx=-3)
    arm(b2, [(-15, -58), (-18, -46), (-17, -37)], "D")
    arm(b2, [(9, -58), (12, -46), (11, -37)], "D")
    S("Spr_VoskP2p_Bodies", [finish(b2)], (-6, -92))
    capes = []
    for sway in (0, 1, 2, 3, 2, 1):
        c = cape(sway - 1)
        c.x0 -= 3
        capes.append(c)
    S("Spr_VoskP2p_Capes", capes, (-6, -120))
    leg2 = legs((-23, -33, 23, 0), -33, (-6, 6), (-8, 8), "M", "H", width=3.6, shoe_len=7, sole="a")
    S("Spr_VoskP2p_Legs", [leg2], (0, 0))

    # Phase 1.5, in the middle: the jointed figure sinks as it breathes; every part has a white
    # twin for the white-out. Capes 1 swept open, 2 hanging.
    heads = [head(e, 0, -73) for e in pick(P15_HEADS)]
    capes = [cape(2, flare=0.22), cape(0)]
    leg = p15_legs()
    back = Piece(-30, -84, 6, -20)
    arm(back, [(-11, -57), (-15, -46), (-15, -37)], "D", r=3)
    finish(back)
    bodies = [p15_body(False), p15_body(True)]
    S("Spr_VOSKP15_Heads", heads, (0, -114))
    S("Spr_VOSKP15_Capes1", [capes[0]], (2, -90))
    S("Spr_VOSKP15_Capes2", [capes[1]], (2, -90))
    S("Spr_VOSKP15_Legs", [leg])
    S("Spr_VOSKP15_Hands", [back], (-30, -90))
    S("Spr_VOSKP15_Bodies", bodies, (6, -70))
    S("Spr_VOSKP15_WhiteHead", [h.whitened() for h in heads], (0, -114))
    S("Spr_VOSKP15_WhiteCapes", [capes[1].whitened()], (2, -90))
    S("Spr_VOSKP15_WhiteLegs", [leg.whitened()])
    S("Spr_VOSKP15_WhiteHands", [back.whitened()], (-30, -90))
    S("Spr_VOSKP15_WhiteBody", [b.whitened() for b in bodies], (6, -70))
    # The still images before he moves: head bowed, lifting, looking up, then the hand raised.
    still = [head(e, 0, -73) for e in pick(["gloom", "drowsy", "calm", "determined"])]
    full = [p15_full(still[0], False, capes[1], leg, back), p15_full(still[1], False, capes[1], leg, back),
            p15_full(still[2], False, capes[0], leg, back), p15_full(still[3], True, capes[0], leg, back)]
    S("Spr_VOSKP15_FullImage", full, (0, 0))
    return out
