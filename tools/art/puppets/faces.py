"""The face generator every member's heads are made with.

A face is a set of parameters (eyes, pupils' look, brows, mouth, extras); a member's style says
where its features sit and in which colours. The same vocabulary gives every member its whole
range of expressions, so that all frames of one head match.
"""
from dataclasses import dataclass


@dataclass
class Expr:
    name: str
    eyes: str = "open"          # open wide dot narrow half closed happy shut x glow glow1 blank wink
    mouth: str = "flat"         # flat smile bigsmile grin smirk open shout frown wavy teeth cat tongue pout none
    brows: str = "flat"         # flat angry furious sad raised skeptic none
    look: tuple = (0, 0)        # pupils' glance, pixels
    extras: tuple = ()          # sweat blush vein tear shade bandage sparkle


@dataclass
class Style:
    cx: int                     # face centre in figure space
    cy: int
    eye_dx: int = 4             # centre of each eye from the face centre
    eye_y: int = 0
    eye_w: int = 2
    eye_h: int = 3
    mouth_y: int = 5
    mouth_dx: int = 0
    mouth_w: int = 4
    brow_gap: int = 2           # rows between the eye's top and the brow
    brow: str = "K"
    glow: str = "A"
    glint: str = "W"
    skin: str = "F"
    eye_colour: str = "K"
    brow_len: int = 3


def _eye(g, s, ex, ey, e, side, look):
    k, w, h = s.eye_colour, s.eye_w, s.eye_h
    x0, y0 = ex - w // 2 + look[0], ey - h // 2 + look[1]
    if e == "wink":
        e = "open" if side < 0 else "happy"
    if e == "glow1":
        e = "glow" if side > 0 else "half"
    if e == "open":
        g.rect(x0, y0, w, h, k)
        g.dot(x0 + (w - 1 if side < 0 else 0), y0, s.glint)
    elif e == "glow":
        g.rect(x0, y0, w, h, k)
        g.rect(x0, y0 + 1, w, h - 1, s.glow)
        g.dot(x0 + (w - 1 if side < 0 else 0), y0 + 1, s.glint)
    elif e == "wide":
        bx, by = ex - w // 2 - 1, ey - h // 2 - 1
        g.rect(bx, by, w + 2, h + 2, k)
        g.rect(bx + 1, by + 1, w, h, "W")
        g.dot(ex + look[0] - (1 if w % 2 == 0 and side < 0 else 0), ey + look[1], k)
    elif e == "blank":
        bx, by = ex - w // 2 - 1, ey - h // 2 - 1
        g.rect(bx, by, w + 2, h + 2, k)
        g.rect(bx + 1, by + 1, w, h, "W")
    elif e == "dot":
        g.rect(ex - 1 + look[0] + (1 if w == 1 else 0), ey + look[1], max(1, w - 1), 2, k)
    elif e == "narrow":
        g.hline(x0 - 1, x0 + w, ey, k)
        g.hline(x0, x0 + w - 1, ey + 1, k)
    elif e == "half":
        g.hline(x0 - 1, x0 + w, ey - 1, k)
        g.rect(x0, ey, w, max(1, h - h // 2), k)
        g.dot(x0 + (w - 1 if side < 0 else 0), ey, s.glint)
    elif e == "closed":  # calm, lids down: a smile-shaped line
        g.dot(x0 - 1, ey, k)
        g.hline(x0, x0 + w - 1, ey + 1, k)
        g.dot(x0 + w, ey, k)
    elif e == "happy":  # ^ ^
        g.dot(x0 - 1, ey + 1, k)
        g.hline(x0, x0 + w - 1, ey, k)
        g.dot(x0 + w, ey + 1, k)
    elif e == "shut":  # > <, squeezed tight
        inner = x0 + w if side < 0 else x0 - 1
        outer = x0 - 1 if side < 0 else x0 + w
        step = 1 if inner > outer else -1
        g.dot(outer, ey - 1, k)
        for x in range(outer + step, inner + step, step):
            g.dot(x, ey, k)
        g.dot(outer, ey + 1, k)
    elif e == "x":
        for i in range(3):
            g.dot(ex - 1 + i, ey - 1 + i, k)
            g.dot(ex + 1 - i, ey - 1 + i, k)


def _brow(g, s, ex, ey, b, side):
    if b == "none":
        return
    if b == "skeptic":
        b = "raised" if side < 0 else "angry"
    y = ey - s.eye_h // 2 - s.brow_gap
    if b == "raised":
        y -= 1
    half = s.brow_len // 2
    xs = range(ex - half, ex - half + s.brow_len)
    for i, x in enumerate(xs):
        t = i / max(1, s.brow_len - 1)       # 0 at the brow's left end
        inner = t if side < 0 else 1 - t     # 1 at the end nearer the nose
        if b in ("angry", "furious"):
            dy = round(inner * 2) - 1        # inner end pulled down
        elif b == "sad":
            dy = 1 - round(inner * 2)        # inner end pulled up
        else:
            dy = 0
        g.dot(x, y + dy, s.brow)
        if b == "furious":
            g.dot(x, y + dy - 1, s.brow)


def _mouth(g, s, m):
    k = s.eye_colour
    mx, my, w = s.cx + s.mouth_dx, s.cy + s.mouth_y, s.mouth_w
    x0, x1 = mx - w // 2, mx - w // 2 + w - 1
    if m == "flat":
        g.hline(x0, x1, my, k)
    elif m == "smile":
        g.dot(x0, my - 1, k)
        g.hline(x0 + 1, x1 - 1, my, k)
        g.dot(x1, my - 1, k)
    elif m == "bigsmile":
        g.hline(x0 - 1, x1 + 1, my - 1, k)
        g.hline(x0, x1, my, k)
        g.hline(x0 + 1, x1 - 1, my + 1, k)
        if w >= 4:
            g.hline(x0, x1, my - 1, "W")
            g.hline(x0 + 1, x1 - 1, my + 1, "R")
    elif m == "grin":
        g.rect(x0 - 1, my - 1, w + 2, 2, k)
        g.hline(x0, x1, my - 1, "W")
        g.dot(x0 - 1, my - 2, k)
        g.dot(x1 + 1, my - 2, k)
    elif m == "smirk":
        g.hline(x0 + 1, x1 - 1, my, k)
        g.dot(x1, my - 1, k)
        g.dot(x1 + 1, my - 2, k)
    elif m == "open":
        g.rect(mx - 1, my, 2, 2, k)
    elif m == "shout":
        g.rect(x0, my - 1, w, 4, k)
        g.hline(x0 + 1, x1 - 1, my + 2, "R")
        g.hline(x0 + 1, x1 - 1, my - 1, "W")
    elif m == "frown":
        g.dot(x0, my + 1, k)
        g.hline(x0 + 1, x1 - 1, my, k)
        g.dot(x1, my + 1, k)
    elif m == "wavy":
        for i, x in enumerate(range(x0 - 1, x1 + 2)):
            g.dot(x, my + (i % 2), k)
    elif m == "teeth":
        g.rect(x0 - 1, my - 1, w + 2, 3, k)
        g.hline(x0, x1, my, "W")
        for x in range(x0 + 1, x1 + 1, 2):
            g.dot(x, my, k)
    elif m == "cat":
        g.dot(x0, my, k)
        g.dot(x0 + 1, my + 1, k)
        g.dot(mx, my, k)
        g.dot(x1 - 1, my + 1, k)
        g.dot(x1, my, k)
    elif m == "tongue":
        g.dot(x0, my - 1, k)
        g.hline(x0 + 1, x1 - 1, my, k)
        g.dot(x1, my - 1, k)
        g.rect(mx, my + 1, 2, 1, "R")
    elif m == "pout":
        g.hline(mx - 1, mx, my + 1, k)


def _extras(g, s, ex_l, ex_r, ey, extras):
    w = s.eye_w
    for x in extras:
        if x == "sweat":
            sx, sy = ex_r + w + 3, ey - 4
            g.dot(sx, sy, "C")
            g.rect(sx - 1, sy + 1, 2, 2, "C")
        elif x == "blush":
            for ex in (ex_l - 1, ex_r):
                g.hline(ex - 1, ex + 1, ey + s.eye_h // 2 + 2, "P")
        elif x == "vein":
            vx, vy = ex_r + 2, ey - s.eye_h - 4
            for dy, row in enumerate(("RR.", "R.R", ".RR")):
                for dx, ch in enumerate(row):
                    if ch == "R":
                        g.dot(vx + dx, vy + dy, "R")
        elif x == "tear":
            for ex in (ex_l, ex_r):
                g.vline(ex, ey + s.eye_h // 2 + 1, ey + s.eye_h // 2 + 4, "C")
        elif x == "shade":
            for i in range(-3, 4, 2):
                g.vline(s.cx + i * 2, ey - s.eye_h - 4, ey - s.eye_h - 2, "M")
        elif x == "bandage":
            g.rect(ex_l - 3, ey + 2, 4, 2, "L")
            g.dot(ex_l - 2, ey + 2, "G")
        elif x == "sparkle":
            sx, sy = ex_r + w + 4, ey - s.eye_h - 3
            g.dot(sx, sy - 1, "W")
            g.hline(sx - 1, sx + 1, sy, "W")
            g.dot(sx, sy + 1, "W")


def draw_face(g, s, e):
    """Draws expression e onto the head grid g in style s."""
    ex_l, ex_r, ey = s.cx - s.eye_dx, s.cx + s.eye_dx, s.cy + s.eye_y
    _eye(g, s, ex_l, ey, e.eyes, -1, e.look)
    _eye(g, s, ex_r, ey, e.eyes, 1, e.look)
    _brow(g, s, ex_l, ey, e.brows, -1)
    _brow(g, s, ex_r, ey, e.brows, 1)
    _mouth(g, s, e.mouth)
    _extras(g, s, ex_l, ex_r, ey, e.extras)


# The shared vocabulary; each member picks and orders its own list from these.
E = {x.name: x for x in [
    Expr("calm"),
    Expr("smile", mouth="smile"),
    Expr("smirk", mouth="smirk", eyes="half"),
    Expr("grin", mouth="grin", eyes="half", brows="angry"),
    Expr("laugh", eyes="shut", mouth="bigsmile", brows="raised"),
    Expr("glee", eyes="happy", mouth="bigsmile"),
    Expr("wink", eyes="wink", mouth="smile"),
    Expr("glare", eyes="narrow", brows="angry"),
    Expr("anger", eyes="open", brows="angry", mouth="frown", extras=("vein",)),
    Expr("rage", eyes="narrow", brows="furious", mouth="teeth", extras=("vein",)),
    Expr("shout", eyes="open", brows="angry", mouth="shout"),
    Expr("shock", eyes="wide", brows="raised", mouth="open"),
    Expr("fear", eyes="wide", brows="sad", mouth="wavy", extras=("sweat",)),
    Expr("sad", eyes="half", brows="sad", mouth="frown"),
    Expr("cry", eyes="shut", brows="sad", mouth="wavy", extras=("tear",)),
    Expr("hurt", eyes="shut", brows="angry", mouth="teeth", extras=("sweat",)),
    Expr("tired", eyes="half", brows="sad", mouth="flat", extras=("sweat",)),
    Expr("bored", eyes="half", mouth="flat", look=(1, 0)),
    Expr("skeptic", eyes="open", brows="skeptic", mouth="flat", look=(-1, 0)),
    Expr("worried", eyes="open", brows="sad", mouth="wavy"),
    Expr("determined", eyes="open", brows="angry", mouth="flat"),
    Expr("glow", eyes="glow", brows="angry", mouth="grin"),
    Expr("glow1", eyes="glow1", brows="flat", mouth="flat"),
    Expr("blank", eyes="blank", brows="none", mouth="flat"),
    Expr("dizzy", eyes="x", brows="none", mouth="wavy"),
    Expr("embarrassed", eyes="closed", brows="sad", mouth="wavy", extras=("blush", "sweat")),
    Expr("pout", eyes="half", brows="angry", mouth="pout", look=(-1, 0)),
    Expr("cheeky", eyes="wink", mouth="tongue"),
    Expr("serene", eyes="closed", mouth="smile"),
    Expr("look_left", eyes="open", mouth="flat", look=(-1, 0)),
    Expr("look_right", eyes="open", mouth="flat", look=(1, 0)),
    Expr("gloom", eyes="half", brows="flat", mouth="flat", extras=("shade",)),
    Expr("cat", eyes="happy", mouth="cat", extras=("blush",)),
    Expr("battered", eyes="half", brows="angry", mouth="smirk", extras=("bandage", "sweat")),
    Expr("sly", eyes="half", brows="skeptic", mouth="smirk", look=(1, 0)),
    Expr("sparkle", eyes="open", brows="raised", mouth="bigsmile", extras=("sparkle",)),
    Expr("resolve", eyes="closed", brows="angry", mouth="flat"),
    Expr("drowsy", eyes="half", brows="flat", mouth="flat"),
    # Pairs the phase controllers alternate every few frames: two frames of one expression.
    Expr("laugh_a", eyes="shut", mouth="bigsmile", brows="raised"),
    Expr("laugh_b", eyes="shut", mouth="grin", brows="raised"),
    Expr("taunt_a", eyes="half", brows="skeptic", mouth="open"),
    Expr("taunt_b", eyes="half", brows="skeptic", mouth="smirk"),
    Expr("strain_a", eyes="shut", brows="furious", mouth="teeth", extras=("sweat",)),
    Expr("strain_b", eyes="narrow", brows="furious", mouth="shout", extras=("sweat",)),
    Expr("blaze_a", eyes="glow", brows="furious", mouth="shout"),
    Expr("blaze_b", eyes="glow", brows="furious", mouth="teeth"),
    Expr("fury_a", eyes="narrow", brows="furious", mouth="shout", extras=("vein",)),
    Expr("fury_b", eyes="narrow", brows="furious", mouth="teeth", extras=("vein",)),
    Expr("chant_a", eyes="closed", brows="flat", mouth="open"),
    Expr("chant_b", eyes="closed", brows="flat", mouth="flat"),
    Expr("glowchant_a", eyes="glow", brows="sad", mouth="open"),
    Expr("glowchant_b", eyes="glow", brows="sad", mouth="flat"),
]}


def pick(names):
    return [E[n] for n in names]
