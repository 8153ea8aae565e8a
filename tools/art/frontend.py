"""Writes the front end's sprites: assets/sprites/frontend_title.spr (logo, its back face, the title,
the menu entries, background and frame), frontend_credits.spr (the dog, the page's edge mask) and
frontend_gameover.spr (the broken heart, its pieces, the game-over title). Run from the repository root.

Lettering comes from two small faces drawn here, a 5 x 7 one and a bold 8 x 10 one, smoothed once
with scale2x so that diagonals stay crisp pixel steps."""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from pixelgrid import Grid, sprite_text  # noqa: E402

SMALL = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "G": [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "I": ["###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"],
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "Q": [".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"],
}

# Bold display face: 2-pixel strokes on an 8 x 10 grid; Q's tail drops one row below.
BIG = {
    "A": [".######.", "########", "##....##", "##....##", "##....##", "########", "########", "##....##", "##....##", "##....##"],
    "E": ["########", "########", "##......", "##......", "######..", "######..", "##......", "##......", "########", "########"],
    "G": [".######.", "########", "##......", "##......", "##..####", "##..####", "##....##", "##....##", "########", ".######."],
    "M": ["##....##", "###..###", "########", "##.##.##", "##.##.##", "##....##", "##....##", "##....##", "##....##", "##....##"],
    "N": ["##....##", "###...##", "####..##", "##.##.##", "##.##.##", "##..####", "##...###", "##....##", "##....##", "##....##"],
    "O": [".######.", "########", "##....##", "##....##", "##....##", "##....##", "##....##", "##....##", "########", ".######."],
    "Q": [".######..", "########.", "##....##.", "##....##.", "##....##.", "##....##.", "##.##.##.", "##..####.",
          "########.", ".########", ".......##"],
    "R": ["#######.", "########", "##....##", "##....##", "########", "#######.", "##..##..", "##...##.", "##....##", "##....##"],
    "U": ["##....##", "##....##", "##....##", "##....##", "##....##", "##....##", "##....##", "##....##", "########", ".######."],
    "V": ["##....##", "##....##", "##....##", "##....##", "##....##", ".##..##.", ".##..##.", "..####..", "..####..", "...##..."],
}

# The bold face on the coin's back: Q's tail doubled where a lone pixel of it would drop in the squash.
COIN = dict(BIG, Q=[".######..", "########.", "##....##.", "##....##.", "##....##.", "##....##.", "##.##.##.",
                    "##.#####.", "########.", ".########", ".......##"])

PAL = {"W": "#FFFFFF", "G": "#B8B4CC", "D": "#1A1030", "R": "#FF0000", "C": "#00FFFF", "O": "#FFA040",
       "Y": "#FFFF00", "F": "#E0A050", "B": "#B87830", "M": "#F8ECD4", "L": "#3A2414", "P": "#FF7890",
       "T": "#D04860", "K": "#000000", "N": "#606060"}


def from_rows(rows, c):
    w = max(len(r) for r in rows)
    g = Grid(w, len(rows))
    for y, r in enumerate(rows):
        for x, ch in enumerate(r):
            if ch == "#":
                g.px[y][x] = c
    return g


def stamp(dst, src, ox, oy, c=None):
    """Copies the non-clear pixels of src onto dst, in their own colour or in c."""
    for y in range(src.h):
        for x in range(src.w):
            if src.px[y][x] != "." and 0 <= ox + x < dst.w and 0 <= oy + y < dst.h:
                dst.px[oy + y][ox + x] = c or src.px[y][x]


def scale2x(g):
    """Doubles the grid, rounding off the corners of diagonal steps."""
    out = Grid(g.w * 2, g.h * 2)
    for y in range(g.h):
        for x in range(g.w):
            p, a, b, c, d = g.get(x, y), g.get(x, y - 1), g.get(x + 1, y), g.get(x - 1, y), g.get(x, y + 1)
            out.px[2 * y][2 * x] = a if c == a and c != d and a != b else p
            out.px[2 * y][2 * x + 1] = b if a == b and a != c and b != d else p
            out.px[2 * y + 1][2 * x] = c if d == c and d != b and c != a else p
            out.px[2 * y + 1][2 * x + 1] = d if b == d and b != a and d != c else p
    return out


def upscale(g, k):
    out = Grid(g.w * k, g.h * k)
    out.px = [[g.px[y // k][x // k] for x in range(out.w)] for y in range(out.h)]
    return out


def padded(g, n):
    out = Grid(g.w + 2 * n, g.h + 2 * n)
    stamp(out, g, n, n)
    return out


def font(src, smooth=False):
    glyphs = {k: from_rows([r.ljust(max(map(len, rows)), ".") for r in rows], "W") for k, rows in src.items()}
    return {k: scale2x(g) for k, g in glyphs.items()} if smooth else glyphs


def text(face, s, c, spacing=1, space=3):
    items = [face.get(ch) for ch in s]
    w = sum(g.w if g else space for g in items) + spacing * (len(s) - 1)
    out = Grid(w, max(g.h for g in items if g))
    x = 0
    for g in items:
        if g:
            stamp(out, g, x, 0, c)
        x += (g.w if g else space) + spacing
    return out


def big_word(word):
    """The bold face, smoothed, with the lower part of every letter in a cool grey band."""
    g = scale2x(text(font(BIG), word, "W", spacing=1, space=4))
    for y in range(13, g.h):
        g.px[y] = ["G" if p == "W" else p for p in g.px[y]]
    return g


# --- title room ---

def title_name():
    word = big_word("QUORVANE")
    g = Grid(word.w + 6, word.h + 4)
    # the glitch's colour fringes: red to the left, cyan to the right, under the letters
    stamp(g, word, 1, 2, "R")
    stamp(g, word, 5, 2, "C")
    stamp(g, word, 3, 2)
    g.outline("D")
    return g


def entry(label):
    # glyphs smoothed one by one and set close, so that even the widest entry at its largest scale
    # (2.2) is hidden once it has slid off to x -180
    return text(font(SMALL, smooth=True), label, "W", spacing=1, space=4)


def logo():
    g = Grid(100, 60)
    g.ring(50, 20, 15, 2, "W")  # a wick's flame in a ring
    g.polygon([(50, 8), (56, 19), (55, 25), (50, 28), (45, 25), (44, 19)], "O")
    g.polygon([(50, 14), (53, 21), (52, 25), (50, 26), (48, 25), (47, 21)], "Y")
    g.rect(49, 27, 2, 5, "W")
    name = text(font(SMALL), "BRINDLEWICK", "W")
    stamp(g, name, (100 - name.w) // 2, 39)
    sub = text(font(SMALL), "HOLLOW", "G", spacing=3)
    x = (100 - sub.w) // 2
    stamp(g, sub, x, 50)
    g.rect(x - 16, 53, 11, 1, "G")
    g.rect(x + sub.w + 5, 53, 11, 1, "G")
    # drawn at half size by the game: 4 x 4 here shows as the usual 2 x 2
    return upscale(g, 4)


def logo_back():
    """The title on the coin's back. The spin squashes it to a few rows and the view zooms it up to
    four times, so every stroke is two pixels thick and the letters are left whole: the glitch
    slices through the heart instead."""
    g = Grid(100, 60)
    g.rect(3, 2, 94, 56, "W")  # a frame two pixels thick
    g.rect(5, 4, 90, 52, ".")
    heart = ["..####....####..", ".######..######.", "################", "################",
             "################", "################", ".##############.", ".##############.",
             "..############..", "...##########...", "....########....", ".....######.....",
             "......####......", ".......##......."]
    stamp(g, from_rows(heart, "R"), 42, 13)
    for y, shift in ((17, 3), (18, 3), (19, -1), (20, -1)):  # two rows at a time, as two survive the squash
        row = g.px[y][:]
        for x in range(36, 64):
            g.px[y][x] = row[x - shift]
    word = text(font(COIN), "QUORVANE", "W", spacing=2)
    for y in range(6, word.h):  # the lower part in a cool grey band, as on the title
        word.px[y] = ["G" if p == "W" else p for p in word.px[y]]
    stamp(g, word, (100 - word.w) // 2, 35)
    g.px.reverse()  # stored upside down: the spin shows it with a negative y scale
    return g


def menu_background():
    rnd = random.Random(7)
    out = ["fill #07050F", "radial 330 250 380 #231640 #07050F"]
    out += [f"line {x + 0.5} 0 {x + 0.5} 500 1 #8C78C81C" for x in range(0, 660, 30)]
    out += [f"line 0 {y + 0.5} 660 {y + 0.5} 1 #8C78C81C" for y in range(10, 500, 30)]
    for _ in range(70):
        x, y = rnd.randrange(660), rnd.randrange(500)
        size, colour = (2, "#FFFFFFB0") if rnd.random() < 0.25 else (1, "#FFFFFF70")
        out.append(f"rect {x} {y} {size} {size} {colour}")
    return out


def menu_frame():
    out = ["gradient 0 0 320 36 down #000000 #00000000", "gradient 0 204 320 36 up #000000 #00000000",
           "gradient 0 0 44 240 right #000000 #00000000", "gradient 276 0 44 240 left #000000 #00000000",
           "rect 6 6 308 1 #FFFFFF30", "rect 6 233 308 1 #FFFFFF30", "rect 6 6 1 228 #FFFFFF30",
           "rect 313 6 1 228 #FFFFFF30"]
    for x, y, dx, dy in [(6, 6, 1, 1), (313, 6, -1, 1), (6, 233, 1, -1), (313, 233, -1, -1)]:
        out.append(f"rect {min(x, x + 11 * dx)} {y} 12 1 #FFFFFFA0")
        out.append(f"rect {x} {min(y, y + 11 * dy)} 1 12 #FFFFFFA0")
    return out


# --- credits ---

def doge():
    g = Grid(48, 48)
    for m in (lambda x: x, lambda x: 47 - x):
        g.polygon([(m(8), 6), (m(20), 13), (m(6), 21)], "F")
        g.polygon([(m(9.5), 9.5), (m(16), 13.5), (m(8.5), 17)], "B")
    ellipse = lambda cx, cy, rx, ry, c: g.shape(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1, c)
    ellipse(24, 27, 16, 14, "F")
    ellipse(24, 34, 11, 7, "M")
    ellipse(17.5, 22, 2, 1.3, "M")
    ellipse(30.5, 22, 2, 1.3, "M")
    for ex in (16, 30):
        g.rect(ex, 25, 2, 3, "K")
        g.set(ex, 25, "W")
    ellipse(24, 30.5, 3, 2, "K")
    g.set(23, 30, "N")
    g.rect(24, 32, 1, 2, "L")
    for x, y in [(24, 34), (23, 34), (22, 35), (21, 35), (25, 34), (26, 35), (27, 35)]:
        g.set(x, y, "L")
    ellipse(24.5, 37.5, 2, 2, "P")
    g.rect(24, 36, 1, 3, "T")
    g.outline("L")
    g.outline("W")
    return g


# --- game over ---

HEART = ["................", "..####....####..", ".######..######.", "################",
         "################", "################", "################", ".##############.",
         ".##############.", "..############..", "...##########...", "....########....",
         ".....######.....", "......####......", ".......##.......", "................"]


def soul_broken():
    g = from_rows(HEART, "W")
    crack = {2: 8, 3: 7, 4: 6, 5: 7, 6: 8, 7: 9, 8: 8, 9: 7, 10: 6, 11: 7, 12: 8, 13: 8, 14: 7}
    for y, x in crack.items():
        g.px[y][x] = "."
    return g


def piece_frames():
    rows = [".......", ".##....", ".####..", "..####.", "..###..", "...#...", "......."]
    frames = []
    for _ in range(4):
        frames.append(from_rows(rows, "W"))
        rows = ["".join(rows[6 - x][y] for x in range(7)) for y in range(7)]  # a quarter turn
    return frames


def death_text():
    g = padded(big_word("GAME OVER"), 1)
    g.outline("D")
    return upscale(g, 2)


def spr(name, frames, origin, comment):
    used = {p for f in frames for row in f.px for p in row} - {"."}
    palette = {k: v for k, v in PAL.items() if k in used}
    return sprite_text(name, frames[0].w, frames[0].h, origin, palette, frames, comment)


def recipe(name, w, h, steps, comment):
    return "\n".join([f"// {comment}", f"sprite {name}", f"size {w} {h}", "origin center", "frame"] + steps) + "\n"


def write(path, header, parts):
    with open(path, "w") as f:
        f.write(header + "\n" + "\n".join(parts))


def main():
    left_middle = lambda g: f"0 {g.h // 2}"
    title = [
        spr("Spr_Logo", [logo()], "center", "The makers' mark: a wick's flame in a ring over the name. Shown at scale 0.5."),
        spr("Spr_Titles0", [logo_back()], "center",
            "The logo's back face, stored upside down for the spin's negative y scale. Shown at scale 2."),
        spr("Spr_TitleName", [title_name()], "center", "The title, with the glitch's red and cyan fringes. Shown at scale 2."),
    ]
    for name, label in [("Spr_MenuStart", "START"), ("Spr_MenuNewGame", "NEW GAME"), ("Spr_MenuCredits", "CREDITS")]:
        e = entry(label)
        title.append(spr(name, [e], left_middle(e), "Menu entry, origin on its left so the highlight grows to the right."))
    title.append(recipe("Spr_MenuBG1", 660, 500, menu_background(),
                        "Menu background: a dim violet glow, a faint grid, a few stars; 20 px larger than the screen for its drift."))
    title.append(recipe("Spr_MenuBGShadow", 320, 240, menu_frame(),
                        "The frame over the background: dark edges and thin corner brackets. Shown at scale 2."))
    write("assets/sprites/frontend_title.spr",
          "// The title sequence and the main menu. Generated by tools/art/frontend.py.\n", title)
    write("assets/sprites/frontend_credits.spr",
          "// The credits page. Generated by tools/art/frontend.py.\n", [
              spr("Spr_Doge", [doge()], "center", "The greatest dog. Shown at scale 2, spinning."),
              recipe("Spr_Masker", 640, 480, ["gradient 0 0 48 480 right #000000 #00000000",
                                              "gradient 592 0 48 480 left #000000 #00000000"],
                     "Dark side edges the scrolling page slides under; the middle is clear."),
          ])
    write("assets/sprites/frontend_gameover.spr",
          "// The game-over screen. The heart and its pieces are white: the game tints them with the soul's colour.\n"
          "// Generated by tools/art/frontend.py.\n", [
              spr("Spr_Soul_Broken", [soul_broken()], "8 8", "The heart with its crack, a moment before it bursts."),
              spr("Spr_Soul_Piece", piece_frames(), "center", "A shard of the heart, tumbling through four quarter turns."),
              spr("Spr_DeathText", [death_text()], "center", "The game-over title, drawn at scale 1."),
          ])


if __name__ == "__main__":
    main()
