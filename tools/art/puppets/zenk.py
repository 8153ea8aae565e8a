"""Zenk, the fourth member: tall and gentle, silver ponytail, round glasses, a long pale robe with a
green sash; the group's healer, calm and a little sly."""
import math

from faces import Style, draw_face, pick
from kit import arm, capsule, finish, legs, stubs
from piece import Piece, sprite

PAL = {"A": "#50D070", "a": "#24703A", "B": "#B0FFC0", "H": "#B8C0D8", "h": "#6E7890"}
HX = -2  # head centre line
BX = -1  # body centre line

P2_OPENING_HEADS = ["serene", "smile", "determined"]
# Phase 1.5's arrival (eyes opening in three steps, then the first words) and phase 1.75's act.
P15_HEADS = ["chant_b", "drowsy", "calm", "smile", "sly", "wink", "glee", "smirk", "cat", "determined"]
P175_HEADS = ["determined", "glare", "chant_a", "glowchant_a", "glowchant_b", "smirk", "serene", "sly", "calm",
              "smile"]
P2_HEADS = ["serene", "smile", "calm", "smirk", "sly", "wink", "glee", "laugh", "cat", "skeptic", "bored", "glare",
            "anger", "shock", "worried", "sad", "determined", "fear", "cry", "hurt", "tired", "battered", "chant_a",
            "chant_b", "glowchant_a", "glowchant_b", "embarrassed", "pout"]


def head(e, cy=-73):
    g = Piece(HX - 22, cy - 17, HX + 16, cy + 14)
    cx = HX
    capsule(g, cx - 9, cy - 6, cx - 15, cy + 2, 3.2, "H")    # ponytail, hanging down behind
    capsule(g, cx - 15, cy + 2, cx - 14, cy + 11, 2.6, "H")
    g.line(cx - 13, cy + 1, cx - 13, cy + 9, "h")
    g.circle(cx - 11, cy - 5, 2, "A")                         # hair tie
    g.ellipse(cx, cy - 3, 11.5, 10, "H")
    g.ellipse(cx, cy + 1, 10, 10.5, "F")
    g.ellipse(cx, cy + 9, 6, 2.2, "f")
    g.ellipse(cx, cy + 1, 9, 9.5, "F")
    # Parted fringe sweeping to the right.
    g.polygon([(cx - 11, cy - 2), (cx - 9, cy - 11), (cx + 2, cy - 13), (cx + 1, cy - 7), (cx - 6, cy - 5)], "H")
    g.polygon([(cx + 1, cy - 13), (cx + 11, cy - 8), (cx + 11, cy + 1), (cx + 7, cy - 6), (cx + 2, cy - 7)], "H")
    g.line(cx - 6, cy - 8, cx - 2, cy - 11, "h")
    glasses = e.eyes not in ("blank",)
    draw_face(g, Style(cx, cy, eye_dx=4, eye_y=0, eye_w=2, eye_h=3, mouth_y=6, mouth_w=4, brow="h", brow_len=3,
                       brow_gap=3), e)
    if glasses:  # round lenses over the eyes, a bridge between
        for s in (-1, 1):
            g.shape(lambda px, py, s=s: 3.1 <= ((px - (cx + s * 4)) ** 2 + (py - cy - 0.5) ** 2) ** 0.5 <= 4, "h")
        g.hline(cx - 1, cx, cy - 1, "h")
    return finish(g)


def torso(g, top, bottom, variant="plain"):
    cx = BX
    robe, trim = ("M", "h") if variant == "dim" else ("L", "G")
    g.rect(HX - 3, top - 5, 6, 7, "f")                                     # neck, under the chin
    g.polygon([(cx - 11, top + 1), (cx + 11, top + 1), (cx + 13, bottom), (cx - 13, bottom)], robe)
    g.circle(cx - 10, top + 4, 3.5, robe)
    g.circle(cx + 10, top + 4, 3.5, robe)
    g.polygon([(cx - 4, top), (cx + 4, top), (cx, top + 9)], "F")        # V neck
    g.line(cx - 4, top + 1, cx + 1, top + 12, trim)
    g.line(cx + 4, top + 1, cx + 1, top + 12, trim)
    for side in (-1, 1):  # the green stole over both shoulders
        g.polygon([(cx + side * 4, top), (cx + side * 10, top + 1), (cx + side * 8, bottom - 2),
                   (cx + side * 5, bottom - 2)], "A")
        g.line(cx + side * 5, top + 2, cx + side * 6, bottom - 3, "a")
    sash = "B" if variant == "glow" else "a"
    g.polygon([(cx - 12, top + 16), (cx + 12, top + 14), (cx + 12, top + 18), (cx - 12, top + 20)], sash)
    g.rect(cx + 6, top + 17, 2, 8, "a")                                      # sash tail
    if variant == "glow":
        for x, y in ((cx - 6, top + 10), (cx + 7, top + 8), (cx - 2, top + 24)):
            g.dot(x, y, "B")
    if variant == "torn":
        g.polygon([(cx + 6, bottom), (cx + 9, bottom - 5), (cx + 12, bottom)], ".")
        g.line(cx - 7, top + 6, cx - 4, top + 10, "G")
    if variant == "book":
        g.rect(cx - 5, top + 8, 8, 6, "a")
        g.rect(cx - 4, top + 9, 6, 4, "B")


def shoulders(top, dx=0):
    return (BX - 11 + dx, top + 4), (BX + 11 + dx, top + 4)


def body(top, bottom, bounds, variant="plain", pose=None):
    g = Piece(*bounds)
    torso(g, top, bottom, variant)
    if not pose:
        stubs(g, shoulders(top), "M" if variant == "dim" else "L")
    else:
        (lx, ly), (rx, ry) = shoulders(top)
        poses = {
            "sides": ([(lx, ly), (lx - 2, ly + 11), (lx - 1, ly + 20)], [(rx, ry), (rx + 2, ry + 11), (rx + 1, ry + 20)]),
            "prayer": ([(lx, ly), (lx - 2, ly + 10), (BX - 1, ly + 5)], [(rx, ry), (rx + 2, ry + 10), (BX + 1, ly + 5)]),
            "offer": ([(lx, ly), (lx - 2, ly + 11), (lx - 1, ly + 20)], [(rx, ry), (rx + 8, ry + 7), (rx + 16, ry + 5)]),
            "heal": ([(lx, ly), (lx - 9, ly - 3), (lx - 17, ly - 9)], [(rx, ry), (rx + 2, ry + 11), (rx + 1, ry + 20)]),
            "sleeves": ([(lx, ly), (lx - 1, ly + 9), (BX + 5, ly + 11)], [(rx, ry), (rx + 1, ry + 9), (BX - 5, ly + 11)]),
        }
        for a in poses[pose]:
            arm(g, a, "L", r=3.2, hand="F")
    finish(g)
    # The robe goes on below, in the legs part: no line across it where the two overlap.
    robe = "M" if variant == "dim" else "L"
    for x in range(BX - 11, BX + 12):
        if g.get(x, bottom) == "W":
            g.set(x, bottom, robe)
    return g


def hand(pts, bounds, held=None, sleeve="L"):
    g = Piece(*bounds)
    arm(g, pts, sleeve, r=3.2)
    if held:
        held(g)
    return finish(g)


def act_card():
    """The member's ACT charm: a small floating tag with a star."""
    g = Piece(-7, -9, 8, 9)
    g.rect(-6, -7, 12, 14, "a")
    g.rect(-5, -6, 10, 12, "A")
    for dx, dy in ((0, -3), (-1, -2), (0, -2), (1, -2), (-3, -1), (-2, -1), (-1, -1), (0, -1), (1, -1), (2, -1), (3, -1),
                   (-2, 0), (-1, 0), (0, 0), (1, 0), (2, 0), (-2, 1), (-1, 1), (1, 1), (2, 1), (-2, 2), (2, 2)):
        g.dot(dx, dy, "W")
    g.dot(0, -8, "G")
    g.vline(0, -9, -8, "G")
    return finish(g)


def healing(kind):
    g = Piece(-14, -14, 15, 15)
    if kind == 1:  # a soft green cross
        g.circle(0, 0, 11, "a")
        g.circle(0, 0, 9, "A")
        g.rect(-2, -7, 5, 15, "B")
        g.rect(-7, -2, 15, 5, "B")
        g.rect(-1, -6, 3, 13, "W")
        g.rect(-6, -1, 13, 3, "W")
    else:  # a ring of sparks
        g.ring(0, 0, 12, 2, "A")
        for i in range(8):
            a = i * math.pi / 4
            x, y = round(9 * math.cos(a)), round(9 * math.sin(a))
            g.dot(x, y, "B")
            if i % 2 == 0:
                g.dot(x + 1, y, "W")
        g.circle(0, 0, 3, "B")
    return g


def robed_legs(feet=(-12, 12), hip=-34):
    """Trousers under the hem of the long robe, which hangs to mid-shin."""
    g = legs((-25, hip, 25, 0), hip_y=hip, hips=(-6, 6), feet=feet, trouser="M", shoe="D", width=4, sole="A")
    g.polygon([(-13, hip), (13, hip), (17, -13), (-17, -13)], "L")
    g.polygon([(-17, -15), (17, -15), (17, -13), (-17, -13)], "A")
    g.line(0, hip + 1, 0, -16, "G")
    g.polygon([(4, hip), (8, hip), (9, -16), (6, -16)], "a")   # the sash's tail
    return finish(g)


def silhouette():
    """The fourth member before it arrives: head and shoulders in shadow, a grey rim, the glasses
    catching a green light. Drawn around its centre, high above the group."""
    g = Piece(-26, -94, 24, -34)
    g.paste(body(-60, -30, (BX - 40, -92, BX + 40, -28), "plain", "sleeves"))
    g.paste(head(pick(["calm"])[0]))
    fill = Piece(g.x0, g.y0, g.x0 + g.w, g.y0 + g.h)
    for y, row in enumerate(g.px):
        for x, ch in enumerate(row):
            if ch != ".":
                fill.px[y][x] = "D" if ch != "W" else "M"
    for y in range(fill.h):  # the body fades out downward: every other pixel gone below the chest
        for x in range(fill.w):
            if y + fill.y0 > -44 and (x + y) % 2 == 0:
                fill.px[y][x] = "."
    fill.outline("G")
    for s in (-1, 1):
        fill.dot(HX + s * 4 - 1, -73, "B")
        fill.dot(HX + s * 4, -73, "B")
    return fill


ACT_LETTERS = {"A": [".#.", "#.#", "###", "#.#", "#.#"], "C": ["###", "#..", "#..", "#..", "###"],
               "T": ["###", ".#.", ".#.", ".#.", ".#."]}


def act_panel(open_rows, letters, star):
    """Zenk's act display: a green panel with a star and the word ACT, drawn around its centre.
    open_rows is how far it has unfolded from its middle line (0 to 9)."""
    g = Piece(-17, -12, 18, 12)
    if open_rows <= 0:
        g.dot(0, 0, "B")
        g.dot(-1, 0, "W")
        g.dot(1, 0, "W")
        return g
    top, bottom = -open_rows, open_rows
    g.rect(-15, top - 1, 31, bottom - top + 3, "a")
    g.rect(-14, top, 29, bottom - top + 1, "A")
    for y in range(top, bottom + 1):
        if y in (-9, 9):
            g.hline(-14, 14, y, "a")
    if star:
        for dx, dy in ((0, -3), (-1, -2), (0, -2), (1, -2), (-3, -1), (-2, -1), (-1, -1), (0, -1), (1, -1), (2, -1),
                       (3, -1), (-2, 0), (-1, 0), (0, 0), (1, 0), (2, 0), (-2, 1), (-1, 1), (1, 1), (2, 1), (-2, 2),
                       (2, 2)):
            if top <= dy - 3 <= bottom:
                g.dot(dx - 8, dy - 3, "W")
    for i, ch in enumerate("ACT"[:letters]):
        for r, row in enumerate(ACT_LETTERS[ch]):
            for c, v in enumerate(row):
                if v == "#" and top <= r - 3 <= bottom:
                    g.dot(-1 + i * 5 + c, r - 3, "W")
    g.outline("W")
    return g


def sprites():
    out = []
    S = lambda name, frames, at=None: out.append(sprite(name, frames, at, PAL))
    bounds = (BX - 40, -92, BX + 40, -28)

    # Phase-2 opening.
    S("Spr_ZenkP2_Heads", [head(e) for e in pick(P2_OPENING_HEADS)], (-4, -146))
    S("Spr_ZenkP2_Bodies", [body(-60, -30, bounds, v, p) for v, p in
                            (("plain", "sleeves"), ("plain", "sides"), ("book", "prayer"))], (-2, -92))
    S("Spr_ZenkP2_Legs", [robed_legs()])

    # Phase 2, first set: the arms are part of the body.
    heads = [head(e) for e in pick(P2_HEADS)]
    S("Spr_ZenkP2p_Heads", heads, (-4, -146))
    S("Spr_ZenkP2p_Bodies", [body(-60, -30, bounds, v, p) for v, p in
                             (("plain", "sleeves"), ("plain", "sides"), ("book", "prayer"), ("glow", "offer"),
                              ("torn", "heal"))], (-2, -92))
    S("Spr_ZenkP2p_Legs", [robed_legs()])
    card = act_card()
    out.append(sprite("Spr_ZenkP2p_Act", [card], palette=PAL, origin=card.zero()))

    # Phase 2, second set: bare bodies, hands of their own.
    variants = ["plain", "glow", "book", "torn", "dim"]
    S("Spr_ZenkP21_Bodies", [body(-60, -30, bounds, v) for v in variants], (-2, -92))
    S("Spr_ZenkP21_Heads", heads, (-4, -146))
    S("Spr_ZenkP21_Legs", [robed_legs((-13, 13))])
    out.append(sprite("Spr_ZenkP21_Act", [card], palette=PAL, origin=card.zero()))
    (lx, ly), (rx, ry) = shoulders(-60)
    sleeves = {"plain": "L", "glow": "L", "book": "L", "torn": "L", "dim": "M"}
    back1 = [hand([(lx, ly), (lx - 3, ly + 11), (lx - 2, ly + 20)], (lx - 24, ly - 26, lx + 20, ly + 28),
                  sleeve=sleeves[v]) for v in variants]
    back2 = [hand([(lx, ly), (lx + 2, ly + 10), (lx + 10, ly + 13)], (lx - 20, ly - 20, lx + 24, ly + 28),
                  sleeve=sleeves[v]) for v in variants]
    S("Spr_ZenkP24_Hands", back1, (-40, -100))
    S("Spr_ZenkP25_Hands", back2, (-20, -84))
    fb = (rx - 14, ry - 30, rx + 30, ry + 28)
    S("Spr_ZenkP21_Hands", [hand([(rx, ry), (rx + 2, ry + 11), (rx + 1, ry + 20)], fb)], (26, -100))        # resting
    S("Spr_ZenkP22_Hands", [hand([(rx, ry), (rx + 8, ry + 6), (rx + 16, ry + 3)], fb)], (26, -110))         # offering
    S("Spr_ZenkP23_Hands", [hand([(rx, ry), (rx + 5, ry - 8), (rx + 7, ry - 19)], fb,
                                 held=lambda g: g.circle(rx + 7, ry - 23, 2, "B"))], (26, -110))            # raised, glowing
    for n in (1, 2):
        h = healing(n)
        out.append(sprite("Spr_ZenkP21_Healing%d" % n, [h], palette=PAL, origin=h.zero()))

    # Phase 1.5: the silhouette that rises above Vosk.
    sil = silhouette()
    out.append(sprite("Spr_ZenkIdx", [sil], palette=PAL, origin=(-1 - sil.x0, -64 - sil.y0)))  # mid-bust

    # Phase 1.75, first set: the robe on shorter legs (they start at -31, the hem goes to -28).
    bounds15 = (BX - 40, -92, BX + 40, -26)
    S("Spr_ZenkP15_Heads", [head(e) for e in pick(P15_HEADS)], (-6, -150))
    S("Spr_ZenkP15_Bodies", [body(-60, -28, bounds15, "plain", p) for p in ("sleeves", "sides")], (-6, -96))
    S("Spr_ZenkP15_Legs", [robed_legs(hip=-31)])

    # Second set: the left hand raised toward the act display, which unfolds in seven steps and
    # is then shown whole as the act sprite.
    S("Spr_ZenkP175_Heads", [head(e) for e in pick(P175_HEADS)], (-4, -150))
    S("Spr_ZenkP175_Bodies", [body(-60, -30, bounds, "plain", p) for p in ("sleeves", "heal")], (-2, -96))
    S("Spr_ZenkP175_Legs", [robed_legs((-13, 13))])
    steps = [act_panel(0, 0, False)] + [act_panel(n, 0, n >= 6) for n in (2, 4, 6, 8, 9)]
    steps += [act_panel(9, 2, True), act_panel(9, 3, True)]
    out.append(sprite("Spr_ZenkP175_ActIdx", steps, palette=PAL, origin=steps[0].zero()))
    act = act_panel(9, 3, True)
    out.append(sprite("Spr_ZenkP175_Act", [act], palette=PAL, origin=act.zero()))
    return out
