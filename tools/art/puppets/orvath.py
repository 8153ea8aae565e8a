"""Orvath, the guest of phase 2: a tall, thin figure in a violet cloak under a smooth white mask; it
never breathes, only trembles. Phase 0.5 shows it once, large, alone on black: a head and a body of
their own, drawn about their points (0, 0) at y 247 and y 407, which meet under the collar."""
from kit import finish
from piece import Piece, sprite

PAL = {"A": "#9A5AE8", "a": "#4A2478", "B": "#D8B8FF"}


def mask(calm):
    g = Piece(-16, -94, 17, -56)
    g.polygon([(-12, -84), (0, -91), (12, -84), (13, -70), (6, -58), (-6, -58), (-13, -70)], "a")   # hood
    g.ellipse(0, -74, 9, 12, "W")                                                               # mask
    g.ellipse(0, -71, 7, 9, "L")
    g.ellipse(0, -74, 8, 11, "W")
    if calm:
        g.ellipse(-4, -76, 2, 3, "K")
        g.ellipse(4, -76, 2, 3, "K")
        g.dot(-4, -77, "A")
        g.dot(4, -77, "A")
        g.hline(-2, 2, -67, "G")
    else:  # the mask cracks and the eyes spill violet light
        g.ellipse(-4, -76, 2.5, 3.5, "K")
        g.ellipse(4, -76, 2.5, 3.5, "K")
        g.rect(-5, -77, 2, 2, "B")
        g.rect(3, -77, 2, 2, "B")
        g.line(2, -85, 5, -80, "K")
        g.line(5, -80, 3, -77, "K")
        g.rect(-3, -68, 6, 3, "K")
        g.hline(-2, 2, -67, "A")
    g.outline("K")
    return finish(g)


def cloak():
    g = Piece(-24, -66, 24, 1)
    g.polygon([(-7, -64), (7, -64), (20, -2), (10, 0), (0, -3), (-10, 0), (-20, -2)], "a")
    g.polygon([(-5, -63), (5, -63), (14, -4), (0, -6), (-14, -4)], "A")
    for x in (-8, 0, 8):
        g.line(x * 0.3, -60, x, -6, "a")
    g.polygon([(-9, -62), (9, -62), (11, -56), (-11, -56)], "a")   # mantle
    g.rect(-2, -58, 4, 3, "B")                                     # clasp
    return finish(g)


def great_head():
    """The hood and mask of the large figure; its point is the mask's centre. The body's collar is
    drawn over the hood's lower edge, which reaches just far enough under it for the bob."""
    g = Piece(-42, -58, 43, 30)
    hood = [(0, -54), (20, -47), (33, -30), (39, -6), (37, 16), (31, 27), (-31, 27), (-37, 16), (-39, -6),
            (-33, -30), (-20, -47)]
    g.polygon(hood, "a")
    g.polygon([(0, -50), (13, -45), (4, -30), (-4, -30), (-13, -45)], "A")       # light on the crown
    for x in (-30, 30):
        g.line(x * 0.55, -44, x, 22, "A")                                          # the hood's folds
    g.ellipse(0, -5, 25, 30, "A")                                                  # the rim of the opening
    g.ellipse(0, -5, 23, 28, "K")                                                  # its shadow
    g.ellipse(0, -5, 17, 23, "L")                                                  # the mask, shaded low
    g.ellipse(1, -7, 16, 21, "W")
    for side in (-1, 1):
        ex = side * 7
        g.polygon([(ex - 5 * side, -13), (ex + 5 * side, -15), (ex + 4 * side, -8), (ex - 4 * side, -7)], "K")
        g.rect(ex - 1, -12, 2, 2, "B")                                             # a violet glint
        g.line(ex, -6, ex - side, 2, "A")                                          # a thin trail below
    g.hline(-4, 4, 9, "G")                                                         # the closed mouth
    return finish(g)


def great_body():
    """The cloak from the collar to below the screen's edge, spreading wide over the shoulders;
    its point sits at y 407 and it breathes about it."""
    g = Piece(-116, -68, 117, 44)
    g.polygon([(-34, -62), (34, -62), (50, -52), (80, -38), (100, -16), (112, 44), (-112, 44), (-100, -16),
               (-80, -38), (-50, -52)], "a")
    g.polygon([(-30, -58), (30, -58), (66, -38), (86, -16), (60, -2), (0, 6), (-60, -2), (-86, -16), (-66, -38)],
              "A")                                                                 # the mantle
    for x in (-64, -40, -18, 18, 40, 64):
        g.line(x * 0.4, -54, x, -2 - abs(x) // 10, "a")                            # its folds
    for x in (-96, -70, -44, 44, 70, 96):
        g.line(x * 0.8, 0, x, 44, "A")                                             # the cloak's folds
    g.polygon([(-6, 2), (6, 2), (14, 44), (-14, 44)], "K")                         # where the cloak parts
    g.ellipse(0, -60, 34, 6, "a")                                                  # the collar round the hood
    g.ellipse(0, -59, 30, 3, "A")
    g.rect(-4, -60, 8, 6, "B")                                                     # the clasp
    g.rect(-2, -58, 4, 2, "W")
    return finish(g)


def sprites():
    heads = [mask(True), mask(False)]
    head, body = great_head(), great_body()
    return [sprite("Spr_OrvathP21_Bodies", [cloak()], (0, 0), PAL),
            sprite("Spr_OrvathP21_Heads", heads, (0, -150), PAL),
            sprite("Spr_OrvathHead", [head], palette=PAL, origin=head.zero()),
            sprite("Spr_OrvathBody", [body], palette=PAL, origin=body.zero())]
