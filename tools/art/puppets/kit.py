"""Body-part shapes shared by the members: legs, torsos, arms, hands, bones. All in figure space."""
from piece import Piece


def finish(g, line="W"):
    """The white line around the part's silhouette, as the stage style asks."""
    g.outline(line)
    return g


def capsule(g, x0, y0, x1, y1, r, c):
    """A thick segment with round ends."""
    def inside(px, py):
        dx, dy = x1 - x0, y1 - y0
        l2 = dx * dx + dy * dy
        t = 0 if l2 == 0 else max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / l2))
        qx, qy = x0 + t * dx, y0 + t * dy
        return (px - qx) ** 2 + (py - qy) ** 2 <= r * r
    g.shape(inside, c)


def limb(g, pts, r, c):
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        capsule(g, x0, y0, x1, y1, r, c)


def arm(g, pts, sleeve, r=3, hand="F", hand_r=2.6, rim="K", fist=False):
    """An arm from the shoulder along pts with a hand at the last point; a dark rim keeps it apart
    from the body it crosses."""
    hx, hy = pts[-1]
    limb(g, pts, r + 1, rim)
    g.circle(hx, hy, hand_r + 1, rim)
    limb(g, pts, r, sleeve)
    g.circle(hx, hy, hand_r, hand)
    if fist:
        g.dot(int(hx) - 1, int(hy), "f")
        g.dot(int(hx) + 1, int(hy), "f")


def legs(bounds, hip_y, hips, feet, trouser, shoe, width=4.5, shoe_len=6, sole="G", crotch=True):
    """Two legs from the hips down to the feet on the ground line (y 0). hips and feet are x pairs."""
    g = Piece(*bounds)
    for hx, fx in zip(hips, feet):
        capsule(g, hx, hip_y + 2, fx, -4, width, trouser)
    if crotch:
        g.rect(min(hips) - width, hip_y, max(hips) - min(hips) + 2 * width, 6, trouser)
    for fx in feet:
        out = -1 if fx < 0 else 1
        g.ellipse(fx + out * 1.5, -2.6, shoe_len / 2 + 1, 2.6, shoe)
        g.rect(fx + out * 1.5 - shoe_len / 2 - 1, -1, shoe_len + 2, 1, sole)
    return finish(g)


def bone(g, x0, y0, x1, y1, r=1.6, knob=2.3, c="W", shade="L"):
    """A cartoon bone: a shaft with two knobs at each end."""
    capsule(g, x0, y0, x1, y1, r, c)
    dx, dy = x1 - x0, y1 - y0
    l = max(1e-6, (dx * dx + dy * dy) ** 0.5)
    nx, ny = -dy / l * knob * 0.8, dx / l * knob * 0.8
    for ex, ey in ((x0, y0), (x1, y1)):
        g.circle(ex + nx, ey + ny, knob, c)
        g.circle(ex - nx, ey - ny, knob, c)
    capsule(g, x0 + dx * 0.2 + nx * 0.3, y0 + dy * 0.2 + ny * 0.3, x1 - dx * 0.2 + nx * 0.3,
            y1 - dy * 0.2 + ny * 0.3, 0.5, shade)


def bone_part(bounds, x0, y0, x1, y1, r=1.6, knob=2.3):
    g = Piece(*bounds)
    bone(g, x0, y0, x1, y1, r, knob)
    g.outline("K")
    g.outline("G")
    return g


def stubs(g, shoulders, sleeve, length=10):
    """Upper arms tight to the torso, the forearms out of sight behind it: what a body whose hands
    are parts of their own shows while no hand is drawn."""
    for sx, sy in shoulders:
        inward = 1 if sx < 0 else -1
        limb(g, [(sx, sy), (sx + inward * 0.5, sy + length)], 3.6, "K")
        limb(g, [(sx, sy), (sx + inward * 0.5, sy + length)], 2.6, sleeve)
