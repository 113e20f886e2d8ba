"""Sculptor treasures (the ones made here; fourteen others are drawn by hand). They are shown
in plain plaster while uncovered, so each must read by its shape alone."""
from functools import partial

from registry import treasure

S = partial(treasure, "Sculptor")


@S("dog", "Dog: a sitting puppy with long floppy ears, a black nose, a red tongue and a tail.")
def dog(m):
    art = """
..wwww..
.DwwwwD.
DDxwwxDD
DDwwwwDD
D.wkkw.D
...wr...
..wwww.w
.wwwwwww
.ww..ww.
"""
    m.sprite(art, {"w": "wood", "D": "dbrown", "x": "black", "k": "black", "r": "red"},
             z=(4, 5), round=1)
    m.paint(lambda x, y, z: m.get(x, y, z) == "wood" and y <= 2, "lwood")
    m.box(4, 5, 4, 4, 2, 2, "lwood").set(4, 4, 2, "black").set(5, 4, 2, "black")


@S("key", "Key: a big old key with a round bow and a toothed bit, standing up.")
def key(m):
    art = """
..GGGG..
.GG..GG.
.G....G.
.GG..GG.
..GGGG..
...GG...
...GG...
...GGGG.
...GG...
...GGG..
"""
    rows = art.strip().split("\n")
    m.sprite("\n".join(rows[:4] + rows[5:]), {"G": "gold"}, z=(4, 5))
    m.paint(lambda x, y, z: y >= 6, "dgold")


@S("bell", "Bell: a church bell with a flared rim, a clapper and a hanging loop.")
def bell(m):
    m.lathe([(1, 3.4, "gold", 2.4), (2, 3.0, "gold"), (3, 2.6, "gold"), (4, 2.4, "gold"),
             (5, 2.2, "gold"), (6, 2.2, "gold"), (7, 1.6, "gold")])
    m.lathe([(2, 0.8, "dgold"), (1, 0.8, "dgold"), (0, 0.8, "dgold")])
    m.paint(lambda x, y, z: y == 1 and m.get(x, y, z) == "gold", "dgold")
    m.box(4, 5, 8, 8, 5, 5, "dgold")


@S("crown", "Crown: a king's crown with three tall points, each with a ball, and a jewelled band.")
def crown(m):
    art = """
g..gg..g
G..GG..G
GG.GG.GG
GGGGGGGG
GGGGGGGG
GrGGbGrG
GGGGGGGG
"""
    m.sprite(art, {"g": "lgold", "G": "gold", "r": "red", "b": "blue"}, z=(3, 6), y0=0,
             depth={"g": (4, 5)})
    for (x, y, z) in list(m.cells):
        if 2 <= x <= 7 and 4 <= z <= 5 and y >= 1:
            m.set(x, y, z, None)
    m.box(2, 7, 0, 0, 4, 5, "red")


@S("rabbit", "Rabbit: a rabbit sitting, seen from the side, its long ears up, a round head with"
   " an eye and a pink nose, and a round tail.")
def rabbit(m):
    art = """
.....w.w
.....w.w
.....www
....wwxw
..wwwwwp
.wwwwww.
wwwwwww.
.wwwwww.
..ww.www
"""
    m.sprite(art, {"w": "offwhite", "x": "black", "p": "pink"}, z=(4, 5), x0=1, round=1)
    m.paint(lambda x, y, z: y >= 7, "lgrey")


@S("umbrella", "Umbrella: an open umbrella tipped to one side, blue and yellow panels in a deep"
   " dome, a tip on top and a long hooked handle.")
def umbrella(m):
    import math
    a = math.radians(28)
    px, py = 4.6, 0.6
    for x in range(1, 9):
        for y in range(0, 9):
            for z in range(1, 9):
                dx, dy, dz = x + 0.5 - px, y + 0.5 - py, z + 0.5 - 5.0
                u = dx * math.cos(a) - dy * math.sin(a)  # across the umbrella
                h = dx * math.sin(a) + dy * math.cos(a)  # along its shaft
                r = (u * u + dz * dz) ** 0.5
                if 4.2 <= h <= 8.2:
                    outer = 3.7 * max(0.0, 1.0 - ((h - 4.2) / 4.0) ** 2) ** 0.5
                    if outer - 1.1 < r <= outer:
                        panel = int((math.atan2(dz, u) + math.pi) / (math.pi / 3)) % 2
                        m.set(x, y, z, "blue" if panel else "yellow")
                elif 0.6 <= h < 4.2 and r <= 0.6:
                    m.set(x, y, z, "charcoal")
    m.set(2, 1, 5, "charcoal").set(2, 2, 5, "charcoal").set(3, 0, 5, "charcoal")


@S("kite", "Kite: a diamond kite of four coloured panels with a long wavy tail tied with bows.")
def kite(m):
    art = """
....r...
...rry..
..rrryy.
.rrrryyy
..bbbgg.
...bbg..
....b...
...P.P..
....P...
"""
    m.sprite(art, {"r": "red", "y": "yellow", "b": "blue", "g": "green", "P": "pink"},
             z=(4, 4), x0=1, depth={"P": (4, 4)})
    m.set(5, 5, 3, "dwood").set(5, 6, 3, "dwood").set(5, 4, 3, "dwood").set(4, 5, 3, "dwood")
    m.set(6, 5, 3, "dwood").set(5, 1, 5, "pink").set(6, 0, 5, "pink")


@S("strawberry", "Strawberry: a big red strawberry lying on its side, pointed at one end, dotted"
   " with seeds, with a ruff of green leaves and a stalk at the other.")
def strawberry(m):
    for x, r in zip(range(1, 8), (0.8, 1.5, 2.1, 2.6, 2.9, 3.0, 2.5)):
        for y in range(0, 9):
            for z in range(1, 9):
                if ((y + 0.5 - 3.2) ** 2 + (z + 0.5 - 5.0) ** 2) ** 0.5 <= r:
                    m.set(x, y, z, "red")
    m.paint(lambda x, y, z: (x + 2 * y + 3 * z) % 5 == 0, "lyellow")
    for y in range(0, 9):
        for z in range(1, 9):
            d = ((y + 0.5 - 3.2) ** 2 + (z + 0.5 - 5.0) ** 2) ** 0.5
            if 1.0 <= d <= 3.6 and (y + z) % 2 == 0:
                m.set(8, y, z, "green")
    m.box(8, 8, 3, 3, 4, 5, "dgreen")


@S("airplane", "Airplane: a small propeller plane seen from the side and above, long straight"
   " wings, a tail with a fin, a round cockpit and a propeller at the nose.")
def airplane(m):
    m.rod(2, 7, 3.5, 4.5, 1.0, "white")
    m.box(1, 1, 2, 4, 4, 4, "charcoal").box(1, 1, 3, 3, 3, 5, "charcoal")
    m.box(4, 5, 3, 3, 1, 8, "red")
    m.box(8, 8, 3, 3, 2, 6, "red").box(8, 8, 4, 6, 4, 4, "red")
    m.box(3, 4, 4, 4, 4, 4, "lsky").set(3, 4, 3, "lsky")
    m.box(3, 3, 0, 2, 4, 4, "grey").box(3, 3, 0, 0, 3, 5, "charcoal")


@S("mushroom", "Mushrooms: a big toadstool with a wide red cap spotted white on a thick white"
   " stalk, and a little one at its foot.")
def mushroom(m):
    m.lathe([(0, 1.4, "offwhite"), (1, 1.2, "offwhite"), (2, 1.2, "offwhite"),
             (3, 1.2, "offwhite")], cx=4.0, cz=5.0)
    m.lathe([(4, 3.7, "red", 1.6), (5, 3.5, "red"), (6, 2.8, "red"), (7, 1.6, "red")],
            cx=4.0, cz=5.0)
    m.paint(lambda x, y, z: y >= 5 and (x * 2 + z + y) % 4 == 0, "white")
    m.lathe([(0, 0.6, "offwhite"), (1, 1.3, "red")], cx=7.5, cz=3.0)
