"""Writes the overworld's sprites: assets/sprites/overworld.spr (the walker in three facings with
its walking frames and its probe, the non-player character, the save point, the solid block, the
event blocks with their marks, the dialogue frame). Run from the repository root.

The floor is white, so every figure has a dark outline instead of the battle's white one; figures
are drawn at half size and doubled, like the puppets' parts."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from pixelgrid import Grid, heart, sprite_text  # noqa: E402

PAL = {"K": "#0E0E16", "D": "#262633", "M": "#454559", "G": "#8A8A9E", "L": "#C8C8D6", "W": "#FFFFFF",
       "F": "#F4EEE6", "f": "#CDBFB3", "P": "#F08CA0",
       "H": "#6A4428", "h": "#43281A",          # the walker's hair
       "S": "#E0602A", "s": "#A8401C",          # its scarf
       "J": "#2E5A9C", "j": "#1E3A68",          # its jacket
       "T": "#3A3A4A", "B": "#5A3A22",          # trousers, boots
       "A": "#4E9A5A", "a": "#2E6238", "b": "#8CD08C",  # the character's cloak
       "Y": "#FFE040", "O": "#FFA040", "y": "#FFF8C0",  # the save point
       "r": "#00000050", "l": "#FFFFFF70", "e": "#00000030"}  # shade and light on the event blocks

# --- the walker: 14 x 22, doubled ---

HEAD_FRONT = ["....KKKKKK....", "...KHHHHHHK...", "..KHHHHHHHHK..", "..KHhHHHHhHK..", "..KHFFFFFFHK..",
              "..KFFFFFFFFK..", "..KFKFFFFKFK..", "..KFKFFFFKFK..", "..KfFPFFPFfK..", "...KKFFFFKK..."]
HEAD_BACK = ["....KKKKKK....", "...KHHHHHHK...", "..KHHHHHHHHK..", "..KHHHHHHHHK..", "..KHHhHHhHHK..",
             "..KHHHHHHHHK..", "..KHhHHHHhHK..", "..KhHHHHHHhK..", "...KhhhhhhK...", "...KKFFFFKK..."]
HEAD_SIDE = ["....KKKKKK....", "...KHHHHHHK...", "..KHHHHHHHHK..", "..KHHHHHHhHK..", "..KFFHHHHHHK..",
             "..KFFFHHHHHK..", "..KFKFFhHHHK..", "..KFKFFFHHK...", "..KFPFFFFhK...", "...KKFFFKK...."]
BODY_FRONT = ["..KSSSSSSSSK..", ".KJSSsSSsSSJK.", ".KJJJSSsJJJJK.", "KFKJJJSsJJJKFK", "KFKJJJJJJJJKFK",
              ".KKjjjjjjjjKK."]
BODY_BACK = ["..KSSSSSSSSK..", ".KJSSSSSSSSJK.", ".KJJJJJSsJJJK.", "KFKJJJJSsJJKFK", "KFKJJJJJsJJKFK",
             ".KKjjjjjjjjKK."]
BODY_SIDE = ["...KSSSSSSK...", "..KSSsSSSSSSK.", "..KJJSSJJKSsK.", "..KJFKJJJKKK..", "..KJFKJJJK....",
             "...KKjjjjK...."]
LEGS_FRONT = ["..KTTTTTTTTK..", "..KTTTKKTTTK..", "..KTTK..KTTK..", "..KTTK..KTTK..", "..KBBK..KBBK..",
              "..KKKK..KKKK.."]
LEGS_SIDE = ["...KTTTTTK....", "...KTTTTTK....", "...KTTKTTK....", "...KTTKTTK....", "..KBBBKBBK....",
             "..KKKKKKKK...."]
# Walking: the figure dips a pixel and one foot lifts (front and back), or the legs part (side).
STEPS_FRONT = [["..KTTTKKTTTK..", "..KTTK..KTTK..", "..KBBK..KTTK..", "..KKKK..KBBK..", "........KKKK.."],
               ["..KTTTKKTTTK..", "..KTTK..KTTK..", "..KTTK..KBBK..", "..KBBK..KKKK..", "..KKKK........"]]
STEPS_SIDE = [["...KTTTTTTK...", "..KTTK.KTTK...", ".KTTK...KTTK..", "KBBBK..KBBBK..", "KKKKK..KKKKK.."]]


def from_rows(rows):
    g = Grid(len(rows[0]), len(rows))
    for y, r in enumerate(rows):
        for x, ch in enumerate(r):
            g.px[y][x] = ch
    return g


def doubled(g):
    out = Grid(g.w * 2, g.h * 2)
    out.px = [[g.px[y // 2][x // 2] for x in range(out.w)] for y in range(out.h)]
    return out


def walker(head, body, legs, steps):
    dipped = ["." * 14] + head + body
    return [doubled(from_rows(head + body + legs))] + [doubled(from_rows(dipped + l)) for l in steps]


# --- the character: a small keeper in a hooded green cloak, breathing ---

def keeper(bob, blink):
    g = Grid(16, 24)
    top = 1 + bob
    g.polygon([(2, 23), (3.5, 12 + top), (12.5, 12 + top), (14, 23)], "A")   # cloak
    g.polygon([(8, 13 + top), (12.5, 12 + top), (14, 23), (10, 23)], "a")     # its shaded side
    g.rect(7, 14 + top, 2, 9 - top, "b")                                       # the front seam
    g.circle(8, 7 + top, 6.2, "A")                                             # hood
    g.circle(8, 8 + top, 4.4, "F")                                             # face
    g.rect(4, 3 + top, 8, 2, "A")
    eyes = "f" if blink else "K"
    for ex in (6, 9):
        g.rect(ex, 8 + top, 1, 2 if not blink else 1, eyes)
    g.set(5, 10 + top, "P")
    g.set(10, 10 + top, "P")
    g.rect(7, 11 + top, 2, 1, "f")
    g.outline("K")
    return doubled(g)


def keeper_frames():
    # 24 frames at half speed: 24 steps up, 24 steps a pixel lower, with a blink near the end
    return [keeper(0 if i < 12 else 1, i in (20, 21)) for i in range(24)]


# --- the save point: a four-pointed star and its glint ---

def star(r_long, r_short, glint):
    # 32 pixels square: the four points 20 pixels out from a walker at the save point's solid lie
    # on the picture, which is what finds the save point within reach
    g = Grid(16, 16)
    c = 8
    pts = []
    for k in range(8):
        r = r_long if k % 2 == 0 else r_short
        ang = [(0, -1), (0.7, -0.7), (1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-1, 0), (-0.7, -0.7)][k]
        pts.append((c + ang[0] * r, c + ang[1] * r))
    g.polygon(pts, "Y")
    g.polygon([(c, c), pts[2], pts[3], pts[4]], "O")  # lower right in shade
    g.rect(7, 7, 2, 2, "y")
    if glint:
        for x, y in ((2, 2), (13, 3), (3, 13)):
            g.set(x, y, "y")
    g.outline("K", of="Y")
    g.outline("K", of="O")
    return doubled(g)


# --- blocks ---

def stone_block():
    g = Grid(32, 32)
    g.rect(0, 0, 32, 32, "G")
    g.rect(1, 1, 30, 2, "L")
    g.rect(1, 1, 2, 30, "L")
    g.rect(1, 29, 30, 2, "M")
    g.rect(29, 1, 2, 30, "M")
    for x, y in ((9, 8), (10, 9), (11, 9), (12, 10), (20, 19), (21, 20), (21, 21), (22, 22), (6, 22), (7, 23)):
        g.set(x, y, "M")
    g.rect(0, 0, 32, 1, "K")
    g.rect(0, 31, 32, 1, "K")
    g.rect(0, 0, 1, 32, "K")
    g.rect(31, 0, 1, 32, "K")
    return doubled(g)


def mark_base():
    g = Grid(32, 32)
    g.rect(0, 0, 32, 32, "K")
    g.rect(1, 1, 30, 30, ".")
    g.rect(1, 1, 30, 2, "l")
    g.rect(1, 3, 2, 28, "l")
    g.rect(3, 29, 28, 2, "r")
    g.rect(29, 3, 2, 26, "r")
    g.rect(7, 7, 18, 18, "e")  # a sunken middle under the sign
    return g


def mark_battle():
    g = mark_base()
    heart(g, 16, 16.5, 13, "W")
    g.outline("K", of="W")
    return doubled(g)


def mark_dialogue():
    g = mark_base()
    g.rect(8, 9, 16, 11, "W")
    g.polygon([(11, 19), (15, 19), (10, 24)], "W")
    for x in (11, 15, 19):
        g.rect(x, 13, 2, 2, "K")
    g.outline("K", of="W")
    return doubled(g)


def mark_map():
    g = mark_base()
    g.rect(10, 12, 12, 13, "W")  # a doorway with a round top
    g.circle(16, 12, 6, "W")
    g.rect(13, 14, 6, 11, "K")
    g.circle(16, 14, 3, "K")
    g.set(17, 20, "W")
    g.outline("K", of="W")
    return doubled(g)


def spr(name, frames, origin, comment, bbox=None):
    used = {p for f in frames for row in f.px for p in row} - {"."}
    palette = {k: v for k, v in PAL.items() if k in used}
    return sprite_text(name, frames[0].w, frames[0].h, origin, palette, frames, comment, bbox)


def text_background():
    # Upright the frame lies behind a text at (83, 30); flipped about the view's middle it lies
    # behind one at (83, 340).
    steps = ["rect 23 9 594 150 black", "rect 24 10 592 148 white", "rect 30 16 580 136 black"]
    return "\n".join(["// The dialogue frame behind overworld texts: the whole view, clear but for the frame.",
                      "sprite Spr_TextBackGround", "size 640 480", "origin center", "frame"] + steps) + "\n"


def main():
    probe = Grid(2, 24, "W")
    parts = [
        spr("Spr_Player_Homo_Walk1", walker(HEAD_FRONT, BODY_FRONT, LEGS_FRONT, STEPS_FRONT), "center",
            "The walker facing down: standing, then a step on either foot."),
        spr("Spr_Player_Homo_Walk2", walker(HEAD_SIDE, BODY_SIDE, LEGS_SIDE, STEPS_SIDE), "center",
            "The walker facing left (mirrored for right): standing, then mid-stride."),
        spr("Spr_Player_Homo_Walk3", walker(HEAD_BACK, BODY_BACK, LEGS_FRONT, STEPS_FRONT), "center",
            "The walker facing up: standing, then a step on either foot."),
        # From 10 above the walker's centre to 14 below: the points 20 pixels out that find what is
        # within reach then lie inside a solid the probe has stopped at, from every side.
        spr("Spr_Player_Homo_Collision", [probe], "1 10",
            "The walker's probe, never drawn: a 2-pixel column from the chest to the feet."),
        spr("Spr_Npc", keeper_frames(), "center", "The keeper in the green cloak, breathing at half speed.",
            bbox=(0, 0, 31, 47)),
        # The whole picture is the shape: both images are in reach alike.
        spr("Spr_SavePoint_1", [star(7.5, 2.5, False)], "center", "The save point's star.", bbox=(0, 0, 31, 31)),
        spr("Spr_SavePoint_2", [star(6.3, 3, True)], "center", "The save point's star between its glints.",
            bbox=(0, 0, 31, 31)),
        spr("Spr_Block", [stone_block()], "center", "A solid stone block, 64 pixels square."),
        "// The event blocks' square, tinted by the block's colour and drawn at scale 32.\n"
        "sprite Spr_EventBlock\nsize 2 2\norigin 1 1\nframe\nfill white\n",
        spr("Spr_EventBlockMark", [mark_battle(), mark_dialogue(), mark_map()], "center",
            "The signs on the event blocks, over their colour: battle, dialogue, another map."),
        text_background(),
    ]
    with open("assets/sprites/overworld.spr", "w") as f:
        f.write("// The overworld. Generated by tools/art/overworld.py.\n\n" + "\n".join(parts))


if __name__ == "__main__":
    main()
