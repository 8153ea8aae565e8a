"""A tiny pixel canvas for the art generators: shapes in, .spr rows out."""
import math


class Grid:
    def __init__(self, w, h, fill="."):
        self.w, self.h = w, h
        self.px = [[fill] * w for _ in range(h)]

    def set(self, x, y, c):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def get(self, x, y):
        return self.px[y][x] if 0 <= x < self.w and 0 <= y < self.h else "."

    def shape(self, inside, c):
        """Fills every pixel whose centre passes the test inside(x, y)."""
        for y in range(self.h):
            for x in range(self.w):
                if inside(x + 0.5, y + 0.5):
                    self.px[y][x] = c

    def rect(self, x, y, w, h, c):
        self.shape(lambda px, py: x <= px < x + w and y <= py < y + h, c)

    def circle(self, cx, cy, r, c):
        self.shape(lambda px, py: (px - cx) ** 2 + (py - cy) ** 2 <= r * r, c)

    def ring(self, cx, cy, r, width, c):
        self.shape(lambda px, py: (r - width) ** 2 <= (px - cx) ** 2 + (py - cy) ** 2 <= r * r, c)

    def polygon(self, pts, c):
        def inside(px, py):
            hit = False
            for i in range(len(pts)):
                (x0, y0), (x1, y1) = pts[i], pts[i - 1]
                if (y0 > py) != (y1 > py) and px < x0 + (py - y0) * (x1 - x0) / (y1 - y0):
                    hit = not hit
            return hit
        self.shape(inside, c)

    def line(self, x0, y0, x1, y1, c, width=1):
        n = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        for i in range(n + 1):
            t = i / n
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            for dy in range(width):
                for dx in range(width):
                    self.set(x - width / 2 + dx + 0.5, y - width / 2 + dy + 0.5, c)

    def outline(self, c, of=None):
        """Draws c around every non-clear pixel (or every pixel of colour `of`)."""
        src = [row[:] for row in self.px]
        for y in range(self.h):
            for x in range(self.w):
                if src[y][x] != ".":
                    continue
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    xx, yy = x + dx, y + dy
                    if 0 <= xx < self.w and 0 <= yy < self.h and src[yy][xx] != "." and (of is None or src[yy][xx] == of):
                        self.px[y][x] = c
                        break

    def mirror(self):
        """Flips the picture left to right."""
        for row in self.px:
            row.reverse()

    def rows(self):
        return ["".join(r) for r in self.px]


def heart(g, cx, cy, size, c):
    """A heart filling about size x size, its point at the bottom."""
    r = size * 0.27
    g.circle(cx - r * 0.95, cy - size * 0.18, r, c)
    g.circle(cx + r * 0.95, cy - size * 0.18, r, c)
    g.polygon([(cx - size * 0.5, cy - size * 0.12), (cx + size * 0.5, cy - size * 0.12), (cx, cy + size * 0.48)], c)


def sprite_text(name, w, h, origin, palette, frames, comment=None, bbox=None):
    out = []
    if comment:
        out.append("// " + comment)
    out.append(f"sprite {name}")
    out.append(f"size {w} {h}")
    out.append(f"origin {origin}")
    if bbox:
        out.append("bbox " + " ".join(str(v) for v in bbox))
    out.append("palette " + " ".join(f"{k}={v}" for k, v in palette.items()))
    for g in frames:
        out.append("frame")
        out.append("rows")
        out.extend(g.rows())
    return "\n".join(out) + "\n"


def polar(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy - r * math.sin(a)
