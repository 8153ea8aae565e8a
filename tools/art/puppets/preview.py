"""Contact sheet of one sprite's frames, for looking at expressions side by side:
python3 tools/art/puppets/preview.py MEMBER SPRITE OUT.png [ZOOM]"""
import struct
import sys
import zlib



def rgb(colour):
    named = {"white": (255, 255, 255)}
    if colour in named:
        return named[colour]
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def write_png(path, w, h, pixels):
    raw = b"".join(b"\0" + bytes(v for px in pixels[y * w:(y + 1) * w] for v in px) for y in range(h))
    chunk = lambda tag, data: struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))
    with open(path, "wb") as fh:
        fh.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
                 chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def main():
    member, name, out = sys.argv[1:4]
    zoom = int(sys.argv[4]) if len(sys.argv) > 4 else 4
    text = open("assets/sprites/puppets_%s.spr" % member).read().split("\nsprite ")
    block = next(b for b in text if b.split("\n")[0].strip() == name)
    lines = block.split("\n")
    w, h = map(int, lines[1].split()[1:3])
    pal = {k: rgb(v) for k, v in (e.split("=") for e in lines[3].split()[1:])}
    frames, i = [], 0
    while i < len(lines):
        if lines[i] == "rows":
            frames.append(lines[i + 1:i + 1 + h])
            i += h
        i += 1
    cols = min(len(frames), 7)
    rows = (len(frames) + cols - 1) // cols
    W, H = cols * (w + 2) * zoom, rows * (h + 2) * zoom
    img = [(20, 20, 28)] * (W * H)
    for n, f in enumerate(frames):
        ox, oy = (n % cols) * (w + 2) * zoom, (n // cols) * (h + 2) * zoom
        for y, row in enumerate(f):
            for x, ch in enumerate(row):
                c = (0, 0, 0) if ch == "." else pal[ch]
                for dy in range(zoom):
                    base = (oy + y * zoom + dy) * W + ox + x * zoom
                    img[base:base + zoom] = [c] * zoom
    write_png(out, W, H, img)


main()
