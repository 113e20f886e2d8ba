#!/usr/bin/env python3
"""Draws the UI's small icons (coin, hammer, gift box and its two halves, question mark, the map's speech bubble) into assets/Ui as PNGs.

Shapes are signed-distance tests sampled 4 x 4 per pixel, so the edges come out smooth.
Run from anywhere: python3 tools/uiicons/make_ui_icons.py
"""
import math
import os
import struct
import zlib

SIZE = 128
SS = 4
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Ui")


def png(path, pixels):
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def render(layers):
    """layers: list of (inside(x, y) -> bool, (r, g, b) or (r, g, b, a)) painted in order, each
    over the ones before it; x, y in 0..1, y up."""
    rows = []
    for py in range(SIZE - 1, -1, -1):  # PNG rows run from the top
        row = []
        for px in range(SIZE):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SS):
                for sx in range(SS):
                    x = (px + (sx + 0.5) / SS) / SIZE
                    y = (py + (sy + 0.5) / SS) / SIZE
                    r = g = b = a = 0.0
                    for inside, c in layers:
                        if inside(x, y):
                            alpha = c[3] / 255 if len(c) > 3 else 1.0
                            r = c[0] * alpha + r * (1 - alpha)
                            g = c[1] * alpha + g * (1 - alpha)
                            b = c[2] * alpha + b * (1 - alpha)
                            a = alpha + a * (1 - alpha)
                    acc[0] += r; acc[1] += g; acc[2] += b; acc[3] += a
            n = acc[3]
            if n:
                row += [int(acc[0] / n), int(acc[1] / n), int(acc[2] / n), int(255 * n / (SS * SS))]
            else:
                row += [0, 0, 0, 0]
        rows.append(row)
    return rows


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def box(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def rotated_box(cx, cy, w, h, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    def inside(x, y):
        dx, dy = x - cx, y - cy
        u, v = dx * c + dy * s, -dx * s + dy * c
        return abs(u) <= w / 2 and abs(v) <= h / 2
    return inside


def ring(cx, cy, r0, r1, from_deg, to_deg):
    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        if not r0 <= d <= r1:
            return False
        ang = math.degrees(math.atan2(y - cy, x - cx)) % 360
        return from_deg <= ang <= to_deg if from_deg <= to_deg else ang >= from_deg or ang <= to_deg
    return inside


def coin():
    return render([
        (disc(0.5, 0.5, 0.46), (176, 112, 16)),
        (disc(0.5, 0.5, 0.40), (255, 200, 40)),
        (disc(0.5, 0.5, 0.30), (240, 176, 28)),
        (box(0.44, 0.30, 0.56, 0.70), (255, 214, 80)),
        (disc(0.36, 0.64, 0.06), (255, 240, 170)),
    ])


def hammer():
    return render([
        (rotated_box(0.42, 0.40, 0.12, 0.70, -40), (120, 72, 36)),
        (rotated_box(0.42, 0.40, 0.06, 0.66, -40), (150, 94, 50)),
        (rotated_box(0.64, 0.66, 0.50, 0.22, -40), (96, 104, 118)),
        (rotated_box(0.62, 0.68, 0.44, 0.12, -40), (150, 160, 176)),
    ])


def gift():
    return render([
        (box(0.12, 0.08, 0.88, 0.62), (128, 70, 200)),
        (box(0.06, 0.56, 0.94, 0.74), (150, 90, 220)),
        (box(0.44, 0.08, 0.56, 0.74), (255, 206, 50)),
        (disc(0.36, 0.82, 0.11), (255, 206, 50)),
        (disc(0.64, 0.82, 0.11), (255, 206, 50)),
        (disc(0.36, 0.82, 0.05), (200, 150, 30)),
        (disc(0.64, 0.82, 0.05), (200, 150, 30)),
    ])


def gift_bottom():
    """The box without its lid, in the frame of the whole gift (the halves stack into it)."""
    return render([
        (box(0.12, 0.08, 0.88, 0.56), (128, 70, 200)),
        (box(0.44, 0.08, 0.56, 0.56), (255, 206, 50)),
    ])


def gift_top():
    """The lid with its bow, in the frame of the whole gift."""
    return render([
        (box(0.06, 0.56, 0.94, 0.74), (150, 90, 220)),
        (box(0.44, 0.56, 0.56, 0.74), (255, 206, 50)),
        (disc(0.36, 0.82, 0.11), (255, 206, 50)),
        (disc(0.64, 0.82, 0.11), (255, 206, 50)),
        (disc(0.36, 0.82, 0.05), (200, 150, 30)),
        (disc(0.64, 0.82, 0.05), (200, 150, 30)),
    ])


def question():
    blue = (40, 110, 220)
    return render([
        (ring(0.5, 0.64, 0.13, 0.25, 300, 180), blue),
        (box(0.44, 0.30, 0.56, 0.46), blue),
        (rotated_box(0.56, 0.45, 0.12, 0.14, 35), blue),
        (disc(0.5, 0.16, 0.075), blue),
    ])


def rounded_box(x0, y0, x1, y1, r):
    def inside(x, y):
        dx = max(x0 + r - x, 0, x - (x1 - r))
        dy = max(y0 + r - y, 0, y - (y1 - r))
        return dx * dx + dy * dy <= r * r and x0 <= x <= x1 and y0 <= y <= y1
    return inside


def triangle(a, b, c):
    def side(p, q, x, y):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])
    def inside(x, y):
        s0, s1, s2 = side(a, b, x, y), side(b, c, x, y), side(c, a, x, y)
        return (s0 >= 0 and s1 >= 0 and s2 >= 0) or (s0 <= 0 and s1 <= 0 and s2 <= 0)
    return inside


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def offset(shape, dx, dy):
    return lambda x, y: shape(x - dx, y - dy)


def bubble():
    """The speech bubble over the figure on the map: a rounded cream body with a navy outline, its
    tail pointing down at the speaker from the middle of the bottom edge (its tip at the
    picture's bottom), and a soft shadow below and to the right so it reads on snow."""
    def shape(grow):
        g = grow
        body = rounded_box(0.06 - g, 0.30 - g, 0.90 + g, 0.94 + g, 0.17 + g)
        tail = triangle((0.38 - g * 1.4, 0.34), (0.58 + g * 1.4, 0.34), (0.48, 0.03 - g * 1.6))
        return union(body, tail)
    return render([
        (offset(shape(0.035), 0.035, -0.03), (10, 20, 40, 70)),
        (shape(0.035), (34, 52, 92)),
        (shape(0.0), (255, 252, 242)),
        (rounded_box(0.12, 0.76, 0.84, 0.88, 0.06), (255, 255, 255)),
    ])


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, draw in [("coin", coin), ("hammer", hammer), ("gift", gift), ("gift_bottom", gift_bottom),
                       ("gift_top", gift_top), ("question", question),
                       ("bubble", bubble)]:
        png(os.path.join(OUT, name + ".png"), draw())
        print("wrote", os.path.normpath(os.path.join(OUT, name + ".png")))


if __name__ == "__main__":
    main()
