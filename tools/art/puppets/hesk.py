"""HESK, the middle member: stocky, big round head under cyan headphones, hoodie; smug and playful."""
from faces import Style, draw_face, pick
from kit import arm, bone_part, finish, legs
from piece import Piece, sprite

PAL = {"A": "#30C8E0", "a": "#1A6E80", "B": "#9AF0FF", "H": "#2B3F66", "h": "#1A2744"}
CX = -3  # the centre line of the upper body

# 27 expressions of phase 2, in frame order (the earlier sets use the first ones of their lists).
P2_HEADS = ["calm", "smirk", "grin", "smile", "glee", "wink", "skeptic", "bored", "glare", "anger", "determined",
            "laugh_a", "laugh_b", "taunt_a", "taunt_b", "strain_a", "strain_b", "shock", "fear", "worried", "sad",
            "cry", "hurt", "tired", "glow", "dizzy", "battered"]
P1_HEADS = ["calm", "smirk", "grin", "laugh", "shock", "anger", "bored", "wink"]
P2_OPENING_HEADS = ["determined", "smirk", "glow1"]
P15_HEADS = ["calm", "determined", "worried", "sad", "shock"]   # listening to the monologue
P175_HEADS = ["calm", "smirk", "grin", "determined", "glow"]


def head(e, cy):
    g = Piece(CX - 19, cy - 19, CX + 19, cy + 15)
    cx = CX
    g.ellipse(cx, cy - 6, 13, 9, "H")                       # hair cap
    for i, dx in enumerate(range(-10, 11, 4)):               # tufts
        g.polygon([(cx + dx - 3, cy - 12), (cx + dx + 1 - (i % 2) * 2, cy - 18 + (i % 2)), (cx + dx + 3, cy - 12)], "H")
    g.ellipse(cx, cy + 1, 12, 11.5, "F")                      # face
    g.ellipse(cx, cy + 10, 7, 2.5, "f")                       # jaw shade
    g.ellipse(cx, cy + 1, 11, 10.5, "F")
    for x in range(cx - 12, cx + 13):                         # fringe with a ragged edge
        bottom = cy - 9 + (1 if (x - cx) % 4 in (1, 2) else 0)
        for y in range(cy - 12, bottom + 1):
            if g.get(x, y) != ".":
                g.dot(x, y, "H")
    g.shape(lambda px, py: py < cy - 2 and 14 <= ((px - cx) ** 2 + (py - cy) ** 2) ** 0.5 <= 16, "M")  # band
    for s in (-1, 1):                                          # cups
        g.ellipse(cx + s * 13, cy + 1, 3.5, 5.5, "a")
        g.ellipse(cx + s * 13.5, cy + 1, 2.2, 4, "A")
        g.dot(cx + s * 13 - (1 if s > 0 else 0), cy - 1, "B")
    draw_face(g, Style(cx, cy, eye_dx=5, eye_y=0, eye_w=3, eye_h=4, mouth_y=6, mouth_w=5, brow="h", brow_len=4), e)
    return finish(g)


def torso(g, top, bottom, jacket, lean=0):
    """Hoodie (and in phase 2 an open jacket over it) from the collar to the hem; lean moves the
    collar sideways while the hem stays."""
    cx, tx = CX, CX - lean
    g.ellipse(tx, top - 2, 9, 4, "a")                          # hood bunched behind the neck
    g.polygon([(tx - 14, top), (tx + 14, top), (cx + 17, bottom), (cx - 17, bottom)], "A")
    g.circle(tx - 13, top + 3, 4, "A")
    g.circle(tx + 13, top + 3, 4, "A")
    g.rect(cx - 17, bottom - 2, 34, 2, "a")                    # hem
    g.rect(cx - 7, bottom - 11, 14, 6, "a")                    # pocket
    g.line(tx - 3, top + 1, tx - 4, top + 8, "W")              # drawstrings
    g.line(tx + 3, top + 1, tx + 4, top + 8, "W")
    if jacket:
        g.polygon([(tx - 17, top + 1), (tx - 5, top), (cx - 7, bottom), (cx - 18, bottom)], "M")
        g.polygon([(tx + 17, top + 1), (tx + 5, top), (cx + 7, bottom), (cx + 18, bottom)], "M")
        g.circle(tx - 14, top + 3, 4, "M")
        g.circle(tx + 14, top + 3, 4, "M")
        g.line(tx - 5, top + 1, cx - 7, bottom - 1, "D")
        g.line(tx + 5, top + 1, cx + 7, bottom - 1, "D")
        g.rect(cx - 17, top + 12, 3, 2, "A")                   # sleeve badge


def sleeve(jacket):
    return "M" if jacket else "A"


# Arm poses by the two shoulders, as point lists from the shoulder to the hand.
def shoulders(top):
    return (CX - 15, top + 3), (CX + 15, top + 3)


def posed_arms(pose, top):
    (lx, ly), (rx, ry) = shoulders(top)
    poses = {
        "sides": ([(lx, ly), (lx - 3, ly + 12), (lx - 2, ly + 22)], [(rx, ry), (rx + 3, ly + 12), (rx + 2, ly + 22)]),
        "folded": ([(lx, ly), (lx - 2, ly + 10), (CX + 6, ly + 9)], [(rx, ry), (rx + 2, ly + 10), (CX - 6, ly + 8)]),
        "hips": ([(lx, ly), (lx - 7, ly + 8), (lx - 2, ly + 15)], [(rx, ry), (rx + 7, ly + 8), (rx + 2, ly + 15)]),
        "point_r": ([(lx, ly), (lx - 3, ly + 12), (lx - 2, ly + 22)], [(rx, ry), (rx + 10, ry - 1), (rx + 19, ry - 2)]),
        "point_l": ([(lx, ly), (lx - 10, ly - 1), (lx - 19, ly - 2)], [(rx, ry), (rx + 3, ly + 12), (rx + 2, ly + 22)]),
        "shrug": ([(lx, ly), (lx - 4, ly + 11), (lx - 11, ly + 8)], [(rx, ry), (rx + 4, ry + 11), (rx + 11, ry + 8)]),
        "fists": ([(lx, ly), (lx - 6, ly + 9), (lx - 5, ly - 1)], [(rx, ry), (rx + 6, ry + 9), (rx + 5, ry - 1)]),
        "behind": ([(lx, ly), (lx - 6, ly - 6), (CX - 9, top - 13)], [(rx, ry), (rx + 6, ry - 6), (CX + 9, top - 13)]),
        "raise": ([(lx, ly), (lx - 3, ly + 12), (lx - 2, ly + 22)], [(rx, ry), (rx + 5, ry - 10), (rx + 7, ry - 21)]),
        "left_only": ([(lx, ly), (lx - 3, ly + 12), (lx - 2, ly + 22)], None),
        "none": (None, None),
    }
    return poses[pose]


def body(top, bottom, pose, jacket, fists=False):
    g = Piece(CX - 40, top - 30, CX + 40, bottom + 2)
    left, right = posed_arms(pose, top)
    behind = pose == "behind"
    if behind:  # hands tucked behind the head: arms first, then the torso
        for a in (left, right):
            arm(g, a, sleeve(jacket), hand="F")
    torso(g, top, bottom, jacket)
    if not behind:
        for a in (left, right):
            if a:
                arm(g, a, sleeve(jacket), fist=fists)
    return finish(g)


def hand(shoulder, pts, jacket):
    g = Piece(shoulder[0] - 26, shoulder[1] - 28, shoulder[0] + 26, shoulder[1] + 28)
    arm(g, pts, sleeve(jacket))
    return finish(g)


def tablet(w, h, screen):
    g = Piece(-w // 2 - 1, -h // 2 - 1, w // 2 + 2, h // 2 + 2)
    g.rect(-w // 2, -h // 2, w, h, "D")
    g.rect(-w // 2 + 1, -h // 2 + 1, w - 2, h - 3, "a")
    screen(g, -w // 2 + 1, -h // 2 + 1, w - 2, h - 3)
    g.dot(0, h // 2 - 1, "G")
    return finish(g)


def chart(g, x, y, w, h):
    for i in range(w):
        yy = y + h - 2 - (i * 7 // 3) % (h - 3)
        g.dot(x + i, yy, "B")
    g.rect(x + 1, y + 1, 3, 1, "W")


def warning(g, x, y, w, h):
    cx, cy = x + w // 2, y + h // 2
    g.polygon([(cx - 4, cy + 3), (cx + 4, cy + 3), (cx, cy - 4)], "B")
    g.vline(cx, cy - 2, cy, "K")
    g.dot(cx, cy + 2, "K")


def sprites():
    out = []
    S = lambda name, frames, at=None: out.append(sprite(name, frames, at, PAL))

    # Phase 1: hoodie only. Head at -75, collar at -57, hem at -29 (the legs start at -31).
    S("Spr_HESKP1_Heads", [head(e, -75) for e in pick(P1_HEADS)], (-6, -150))
    S("Spr_HESKP1_Bodies", [body(-57, -29, p, False) for p in ("folded", "left_only", "none")], (-6, -96))
    S("Spr_HESKP1_Legs", [legs((-25, -31, 25, 0), -31, (-9, 3), (-11, 6), "D", "L", sole="A")])
    S("Spr_HESKP1_Hand1", [hand((13, -54), [(12, -54), (16, -43), (22, -46)], False)], (26, -106))
    S("Spr_HESKP1_Hand2", [hand((-18, -54), [(-18, -54), (-22, -43), (-28, -46)], False)], (-36, -106))

    # Phase 1.5: the phase-1 figure, listening. Body 0 arms folded, 1 the left arm down and the
    # right one a hand of its own, hanging loose.
    S("Spr_HESKP15_Heads", [head(e, -75) for e in pick(P15_HEADS)], (-6, -150))
    S("Spr_HESKP15_Bodies", [body(-57, -29, p, False) for p in ("folded", "left_only")], (-6, -96))
    S("Spr_HESKP15_Legs", [legs((-25, -31, 25, 0), -31, (-9, 3), (-11, 6), "D", "L", sole="A")])
    S("Spr_HESKP15_Hands", [hand((13, -55), [(12, -54), (16, -44), (16, -34)], False)], (26, -110))

    # Phase 1.75: the right arm rises through three poses, each with its own left arm on the body:
    # 1 hanging beside the left arm down, 2 held out with the left hand on the hip, 3 raised high
    # with the left fist up.
    S("Spr_HESKP175_Heads", [head(e, -75) for e in pick(P175_HEADS)], (-6, -150))
    (lx, ly), sh = shoulders(-57)
    lefts = [None, [(lx, ly), (lx - 3, ly + 12), (lx - 2, ly + 22)], [(lx, ly), (lx - 7, ly + 8), (lx - 2, ly + 15)],
             [(lx, ly), (lx - 6, ly + 9), (lx - 5, ly - 1)]]
    bodies = [body(-57, -29, "folded", False)]
    for left in lefts[1:]:
        g = Piece(CX - 40, -87, CX + 40, -27)
        torso(g, -57, -29, False)
        arm(g, left, "A", fist=left is lefts[3])
        bodies.append(finish(g))
    S("Spr_HESKP175_Bodies", bodies, (-12, -96))
    S("Spr_HESKP175_Legs", [legs((-25, -31, 25, 0), -31, (-10, 4), (-13, 8), "D", "L", sole="A")])
    S("Spr_HESKP175_Arm1", [hand((13, -56), [sh, (16, -43), (22, -46)], False)], (26, -112))        # open hand
    S("Spr_HESKP175_Arm2", [hand((13, -68), [sh, (22, -58), (32, -61)], False)], (26, -136))        # held out
    S("Spr_HESKP175_Arm3", [hand((13, -70), [sh, (18, -65), (20, -77)], False)], (26, -140))        # raised

    # Phase-2 opening: the jacket and the tablet.
    S("Spr_HESKP2_Heads", [head(e, -75) for e in pick(P2_OPENING_HEADS)], (-6, -150))
    top = -57
    (lx, ly), (rx, ry) = shoulders(top)
    down = [(lx, ly), (lx - 3, ly + 12), (lx - 2, ly + 22)]
    on_hip = [(lx, ly), (lx - 7, ly + 8), (lx - 2, ly + 15)]
    at_hip = [(rx, ry), (rx + 6, ry + 10), (25, -40)]     # holding the tablet (Ipad1) at the hip
    raised = [(rx, ry), (rx + 8, ry + 5), (24, -57)]      # showing it (Ipad2) at shoulder height
    bodies = []
    for left, right in ((down, at_hip), (on_hip, at_hip), (down, raised)):
        g = Piece(CX - 40, top - 30, CX + 40, -27)
        torso(g, top, -29, True)
        arm(g, left, "M")
        arm(g, right, "M")
        bodies.append(finish(g))
    S("Spr_HESKP2_Bodies", bodies, (-12, -96))
    S("Spr_HESKP2_Legs", [legs((-25, -31, 25, 0), -31, (-9, 3), (-12, 7), "D", "L", sole="A")])
    ip1, ip2 = tablet(11, 15, chart), tablet(15, 11, warning)
    out.append(sprite("Spr_HESKP2_Ipad1", [ip1], palette=PAL, origin=ip1.zero()))
    out.append(sprite("Spr_HESKP2_Ipad2", [ip2], palette=PAL, origin=ip2.zero()))

    # Phase 2, the still set: head lower (-71), collar at -55. Bodies carry their own arms.
    heads = [head(e, -71) for e in pick(P2_HEADS)]
    S("Spr_HESKP2p_Heads", heads, (-6, -142))
    poses = ["sides", "folded", "hips", "point_r", "point_l", "shrug", "fists", "behind", "raise"]
    S("Spr_HESKP2p_Bodies", [body(-55, -29, p, True, fists=p == "fists") for p in poses], (-6, -92))
    stances = [((-9, 3), (-11, 6)), ((-10, 4), (-16, 11)), ((-7, 1), (-7, 3)), ((-9, 3), (-13, 9))]
    lg = [legs((-25, -31, 25, 0), -31, h, f, "D", "L", sole="A") for h, f in stances]
    S("Spr_HESKP2p_Legs", lg, (0, 0))

    # Phase 2, the breathing set.
    S("Spr_HESKP21_Heads", heads, (-6, -142))
    S("Spr_HESKP21_Legs", [legs((-25, -31, 25, 0), -31, (-9, 3), (-12, 7), "D", "L", sole="A")])
    S("Spr_HESKP22_Legs", [legs((-24, -34, 24, 0), -34, (-8, 2), (-14, 9), "D", "L", sole="A")])
    sh = (13, -53)
    S("Spr_HESKP21_Hands", [hand(sh, [sh, (16, -42), (15, -32)], True)], (26, -114))          # hanging
    S("Spr_HESKP22_Hands", [hand(sh, [sh, (20, -46), (27, -50)], True)], (26, -114))          # reaching out
    S("Spr_HESKP23_Hands", [hand(sh, [sh, (24, -56), (34, -58)], True)], (26, -114))          # flung sideways
    S("Spr_HESKP24_Hands", [hand((13, -60), [(13, -57), (17, -68), (19, -80)], True)], (26, -128))  # raised
    (lx, ly), _ = shoulders(-55)
    g1 = Piece(CX - 40, -85, CX + 40, -27)
    torso(g1, -55, -29, True)
    arm(g1, [(lx, ly), (lx - 3, ly + 12), (lx - 2, ly + 22)], "M")
    g2 = Piece(CX - 40, -85, CX + 40, -27)
    torso(g2, -55, -29, True)
    arm(g2, [(lx, ly), (lx - 2, ly + 10), (CX + 6, ly + 9)], "M")
    g3 = Piece(CX - 40, -85, CX + 40, -27)  # leaning left: the collar follows the head, 4 pixels over
    torso(g3, -55, -29, True, lean=4)
    arm(g3, [(lx - 4, ly), (lx - 9, ly + 11), (lx - 7, ly + 21)], "M")
    S("Spr_HESKP21_Bodies", [finish(g1)], (-12, -92))
    S("Spr_HESKP22_Bodies", [finish(g2)], (-12, -92))
    S("Spr_HESKP23_Bodies", [finish(g3)], (-12, -92))
    S("Spr_HESKP21_Bones", [bone_part((28, -62, 50, -4), 38, -57, 38, -10, 2, 3)], (76, -70))
    S("Spr_HESKP22_Bones", [bone_part((-50, -62, -28, -4), -38, -57, -38, -10, 2, 3)], (-76, -70))
    S("Spr_HESKP23_Bones", [bone_part((26, -64, 54, -4), 33, -57, 45, -12, 2, 3)], (76, -70))
    return out
