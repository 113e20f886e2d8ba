"""Sculptor treasures (the ones made here; the first twenty are drawn by hand). They are shown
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


@S("cat", "Cat: an orange cat sitting up, pointed ears, green eyes, a pink nose and a tail curled"
   " round its paws.")
def cat(m):
    art = """
.O..O...
.OOOO...
OvOOvO..
OOpOOO..
.OOOO...
.OwwO...
OOwwOO.O
OOwwOOOO
OOOOOOO.
"""
    m.sprite(art, {"O": "orange", "v": "lgreen", "p": "pink", "w": "lorange"}, z=(4, 5), x0=1,
             round=1)
    m.paint(lambda x, y, z: m.get(x, y, z) == "orange" and y in (1, 5, 7) and x in (1, 6),
            "dorange")


@S("umbrella", "Umbrella: an open umbrella with blue and yellow panels, a tip and a hooked handle.")
def umbrella(m):
    import math
    m.lathe([(4, 3.6, "blue"), (5, 3.3, "blue"), (6, 2.6, "blue"), (7, 1.6, "blue"),
             (8, 0.6, "charcoal")])
    for (x, y, z) in list(m.cells):
        if y == 4 and ((x + 0.5 - 5) ** 2 + (z + 0.5 - 5) ** 2) ** 0.5 < 2.7:
            m.set(x, y, z, None)
    m.paint(lambda x, y, z: y <= 7 and int((math.atan2(z + 0.5 - 5, x + 0.5 - 5) + math.pi)
                                           / (math.pi / 3)) % 2 == 0, "yellow")
    m.box(5, 5, 1, 5, 5, 5, "charcoal").box(4, 4, 0, 0, 5, 5, "charcoal").box(3, 3, 0, 1, 5, 5,
                                                                             "charcoal")
    m.set(5, 0, 5, "charcoal")
