"""Figure space for the puppet parts.

Every member is drawn in one coordinate system, in sprite pixels (half the room pixels the game
shows at scale 2): the anchor between the feet is (0, 0), the ground line is y = 0 and up is
negative. A part's tabled offset from the anchor (in room pixels) becomes its sprite origin, so
parts drawn here in figure space land where the puppet tables put them, and join.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from pixelgrid import Grid  # noqa: E402

# One palette for the whole group; each member adds its accent as A (main), a (dark), B (light).
BASE_PALETTE = {
    "W": "white",      # outlines and highlights
    "K": "#0E0E16",    # features, deepest shade
    "D": "#262633",    # dark cloth
    "M": "#454559",    # mid cloth
    "G": "#8A8A9E",    # grey
    "L": "#C8C8D6",    # light grey
    "F": "#F4EEE6",    # skin
    "f": "#CDBFB3",    # skin shade
    "P": "#F08CA0",    # blush
    "R": "#E03040",    # anger, tongue
    "C": "#7FE0FF",    # sweat and tears
}


class Piece(Grid):
    """A grid whose drawing calls take figure coordinates; (left, top) is its top-left pixel."""

    def __init__(self, left, top, right, bottom):
        super().__init__(right - left, bottom - top)
        self.x0, self.y0 = left, top

    def shape(self, inside, c):
        super().shape(lambda px, py: inside(px + self.x0, py + self.y0), c)

    def set(self, x, y, c):
        super().set(x - self.x0, y - self.y0, c)

    def get(self, x, y):
        return super().get(int(round(x - self.x0)), int(round(y - self.y0)))

    def ellipse(self, cx, cy, rx, ry, c):
        self.shape(lambda px, py: ((px - cx) / rx) ** 2 + ((py - cy) / ry) ** 2 <= 1, c)

    def dot(self, x, y, c):
        """One pixel whose top-left corner is (x, y)."""
        self.set(x, y, c)

    def hline(self, x0, x1, y, c):
        for x in range(int(x0), int(x1) + 1):
            self.dot(x, y, c)

    def vline(self, x, y0, y1, c):
        for y in range(int(y0), int(y1) + 1):
            self.dot(x, y, c)

    def recolor(self, mapping):
        for row in self.px:
            for i, ch in enumerate(row):
                row[i] = mapping.get(ch, ch)

    def paste(self, other):
        """Draws another piece over this one where it has pixels, both in figure space."""
        for y, row in enumerate(other.px):
            for x, ch in enumerate(row):
                if ch != ".":
                    self.set(x + other.x0, y + other.y0, ch)

    def whitened(self):
        """A copy with every pixel white: the part's silhouette, for the white-out overlays."""
        g = Piece(self.x0, self.y0, self.x0 + self.w, self.y0 + self.h)
        g.px = [["." if ch == "." else "W" for ch in row] for row in self.px]
        return g

    def zero(self):
        """Origin at the figure point (0, 0): for props drawn around their own centre."""
        return -self.x0, -self.y0

    def origin_of(self, at):
        """Sprite origin for a part whose point is `at` room pixels from the anchor."""
        ox, oy = at[0] / 2 - self.x0, at[1] / 2 - self.y0
        assert ox == int(ox) and oy == int(oy), (at, self.x0, self.y0)
        return int(ox), int(oy)


def sprite(name, frames, at=None, palette=None, origin=None):
    """The .spr text of one sprite. `at` is the tabled point (room pixels) or None for a stretched
    part, whose origin plays no part; a prop placed freely gives its origin in grid pixels."""
    g = frames[0]
    if origin is None:
        origin = g.origin_of(at) if at is not None else (0, 0)
    origin = "%d %d" % origin
    pal = dict(BASE_PALETTE)
    pal.update(palette or {})
    used = sorted({ch for f in frames for row in f.px for ch in row} - {"."})
    out = ["sprite " + name, "size %d %d" % (g.w, g.h), "origin " + origin]
    out.append("palette " + " ".join("%s=%s" % (k, pal[k]) for k in used))
    for f in frames:
        out.append("frame")
        out.append("rows")
        out.extend(f.rows())
    return "\n".join(out) + "\n"


def write(path, header, texts):
    with open(path, "w") as fh:
        fh.write("// " + header + "\n// Written by tools/art/puppets/make_all.py; edit the generator, not this file.\n\n")
        fh.write("\n".join(texts))
