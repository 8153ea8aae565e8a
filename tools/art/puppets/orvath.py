"""Orvath, the guest of phase 2: a tall, thin figure in a violet cloak under a smooth white mask; it
never breathes, only trembles."""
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


def sprites():
    heads = [mask(True), mask(False)]
    return [sprite("Spr_OrvathP21_Bodies", [cloak()], (0, 0), PAL),
            sprite("Spr_OrvathP21_Heads", heads, (0, -150), PAL)]
