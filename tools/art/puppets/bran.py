"""Bran, the guest of phase 1.5: broad and weathered, cropped iron-grey hair and a short beard, a heavy
ochre greatcoat with a fur collar, arms folded. Seen only as a faint still figure beside Vosk."""
from faces import Style, draw_face, pick
from kit import arm, finish, legs
from piece import Piece, sprite

PAL = {"A": "#C8902E", "a": "#6E4A16", "B": "#F0D08A", "H": "#6E6E7C", "h": "#3E3E48"}


def head(cx=0, cy=-74):
    g = Piece(cx - 16, cy - 17, cx + 16, cy + 16)
    g.ellipse(cx, cy - 5, 11.5, 8.5, "H")                     # cropped hair, rather flat on top
    g.rect(cx - 8, cy - 14, 17, 3, "H")
    g.ellipse(cx - 11, cy + 1, 1.5, 2.5, "f")                 # ears
    g.ellipse(cx + 11, cy + 1, 1.5, 2.5, "f")
    g.shape(lambda px, py: py > cy - 8 and ((px - cx) / 10.5) ** 2 + ((py - cy - 1) / 11) ** 2 <= 1, "F")  # broad face
    g.hline(cx - 9, cx + 9, cy - 8, "H")                      # hairline, straight across
    g.hline(cx - 8, cx + 8, cy - 7, "H")
    # A short beard along the jaw and round the chin, the mouth clear above it.
    g.shape(lambda px, py: py > cy + 6 and ((px - cx) / 10.5) ** 2 + ((py - cy - 1) / 11) ** 2 <= 1, "H")
    g.shape(lambda px, py: abs(px - cx) > 8 and cy + 1 < py and ((px - cx) / 10.5) ** 2 + ((py - cy - 1) / 11) ** 2 <= 1,
            "H")
    g.hline(cx - 3, cx + 3, cy + 5, "H")                      # moustache
    g.line(cx - 6, cy + 9, cx - 3, cy + 11, "h")
    g.line(cx + 6, cy + 9, cx + 3, cy + 11, "h")
    g.rect(cx - 1, cy + 2, 2, 2, "f")                         # a heavy nose
    draw_face(g, Style(cx, cy, eye_dx=5, eye_y=-1, eye_w=3, eye_h=2, mouth_y=7, mouth_w=4, brow="h", brow_len=5,
                       brow_gap=1), pick(["calm"])[0])
    return finish(g)


def coat(g, top, bottom):
    g.polygon([(-16, top + 2), (16, top + 2), (18, bottom), (-18, bottom)], "A")
    g.circle(-15, top + 5, 4.5, "A")
    g.circle(15, top + 5, 4.5, "A")
    g.line(0, top + 6, 0, bottom - 1, "a")                    # the front edge
    for y in range(top + 10, bottom - 2, 6):                  # toggles
        g.rect(-3, y, 2, 1, "B")
        g.rect(2, y, 2, 1, "B")
    g.rect(-18, bottom - 2, 36, 2, "a")                       # hem
    g.ellipse(0, top + 1, 13, 4.5, "L")                       # the fur collar
    g.ellipse(0, top + 2, 9, 2.5, "G")


def full_image():
    g = Piece(-30, -94, 30, 0)
    g.paste(legs((-24, -31, 24, 0), -31, (-7, 7), (-10, 10), "D", "a", width=5, shoe_len=8, sole="h"))
    body = Piece(-30, -70, 30, -20)
    coat(body, -60, -22)
    ls, rs = (-15, -55), (15, -55)                             # arms folded over the chest
    arm(body, [ls, (-18, -44), (6, -42)], "A", r=3.6, hand_r=3)
    arm(body, [rs, (18, -45), (-6, -44)], "A", r=3.6, hand_r=3)
    g.paste(finish(body))
    g.paste(head())
    return g


def sprites():
    return [sprite("Spr_BrannicP15_FullImage", [full_image()], palette=PAL, origin=(30, 94))]
