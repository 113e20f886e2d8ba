"""Medieval treasures (the ones made here; ten others are drawn by hand)."""
from functools import partial

from registry import treasure

M = partial(treasure, "Medieval")


@M("scroll", "Scroll: a parchment scroll, half unrolled, with a red wax seal.")
def scroll(m):
    m.box(2, 7, 1, 7, 5, 5, "sand")
    m.rod(1, 8, 8.0, 5.0, 1.0, "dune").rod(1, 8, 1.0, 5.0, 1.0, "dune")
    m.paint(lambda x, y, z: x in (1, 8), "dwood")
    for y, x1 in ((6, 6), (4, 5), (2, 4)):
        for x in range(3, x1 + 1):
            m.front(x, y, "brown" if x % 3 else "dwood")
    m.box(6, 6, 2, 2, 4, 4, "red").box(6, 6, 1, 1, 4, 4, "dred")


@M("well", "Village well: a round stone well with a wooden roof, a crank and a bucket.")
def well(m):
    m.lathe([(0, 3.0, "grey", 1.8), (1, 3.0, "lgrey", 1.8), (2, 3.0, "grey", 1.8)])
    m.lathe([(0, 1.8, "sea")])
    m.paint(lambda x, y, z: (x + z + y) % 3 == 0 and m.get(x, y, z) != "sea", "dgrey")
    m.box(2, 2, 3, 6, 5, 5, "dwood").box(7, 7, 3, 6, 5, 5, "dwood").box(2, 7, 5, 5, 5, 5, "wood")
    for y, (a, b) in ((6, (2, 7)), (7, (3, 6)), (8, (4, 5))):
        m.box(1 + (y - 6), 8 - (y - 6), y, y, 2, 8, "red")
    m.paint(lambda x, y, z: y >= 6 and z in (2, 8), "dred")
    m.box(5, 5, 3, 4, 5, 5, "lgrey").box(4, 5, 2, 2, 5, 5, "wood")
    m.box(8, 8, 4, 5, 5, 5, "dwood")


@M("drum", "War drum: a low red drum with a white skin and gold laces, two drumsticks crossed"
   " above it.")
def drum(m):
    m.lathe([(0, 2.4, "dred"), (1, 2.6, "red"), (2, 2.6, "red"), (3, 2.6, "red"),
             (4, 2.6, "dred"), (5, 2.4, "offwhite")])
    m.paint(lambda x, y, z: 1 <= y <= 2 and (x + z + y) % 3 == 0, "gold")
    for k in range(4):
        m.set(2 + k, 5 + k, 2, "wood").set(7 - k, 5 + k, 2, "wood")
    m.set(1, 8, 2, "lwood").set(8, 8, 2, "lwood")


@M("lute", "Lute: a big pear-shaped wooden lute with a round back, a carved rose hole, a thin"
   " neck and its peg box bent far back, with pegs on both sides.")
def lute(m):
    art = """
...Z....
...Z....
...Z....
..XXX...
.XXXXX..
XXXxXXX.
XXxxxXX.
XXXxXXX.
.XXXXX..
"""
    m.sprite(art, {"Z": "dwood", "X": "wood", "x": "dbrown"}, z=(3, 3), x0=1, round=2,
             depth={"Z": (3, 3)})
    m.paint(lambda x, y, z: y == 1 and x == 4, "dwood")
    m.box(4, 4, 8, 8, 4, 7, "dbrown").box(3, 3, 8, 8, 5, 5, "lwood").box(5, 5, 8, 8, 6, 6, "lwood")
    m.box(3, 3, 8, 8, 7, 7, "lwood").box(5, 5, 8, 8, 4, 4, "lwood")


@M("ring", "Ring: a golden ring with a big blue sapphire, standing up.")
def ring(m):
    art = """
...bb...
..bBBb..
..GGGG..
.GG..GG.
G......G
G......G
G......G
.GG..GG.
..GGGG..
"""
    m.sprite(art, {"b": "lblue", "B": "blue", "G": "gold"}, z=(4, 5), depth={"b": (3, 5),
                                                                      "B": (3, 5)})
    m.paint(lambda x, y, z: y <= 1, "dgold")


@M("dragon_egg", "Dragon egg: an egg with green and gold scales in a wide nest of straw with"
   " twigs sticking out.")
def dragon_egg(m):
    m.ball(5.0, 4.0, 5.0, 2.3, "green", ry=3.7)
    m.paint(lambda x, y, z: (x + 2 * y + z) % 4 == 0, "dgreen")
    m.paint(lambda x, y, z: (x + 2 * y + z) % 4 == 2 and y > 4, "gold")
    m.lathe([(0, 3.8, "wood", 0.5), (1, 3.8, "lwood", 2.4)])
    m.paint(lambda x, y, z: y <= 1 and (x + z) % 2 == 0 and m.get(x, y, z) in ("wood", "lwood"),
            "dwood")
    m.set(1, 2, 3, "dwood").set(8, 2, 6, "dwood").set(3, 2, 8, "dwood").set(6, 2, 1, "dwood")


@M("banner", "Banner: a blue castle banner with a gold lion shape, hanging from a pole.")
def banner(m):
    art = """
gDDDDDDg
.bbbbbb.
.bbGGbb.
.bGGGGb.
.bbGGbb.
.bGbbGb.
.bbbbbb.
.bb..bb.
.b....b.
"""
    m.sprite(art, {"g": "gold", "D": "dwood", "b": "blue", "G": "gold"}, z=(4, 4),
             depth={"D": (4, 5), "g": (4, 5)})
    m.paint(lambda x, y, z: m.get(x, y, z) == "blue" and x in (2, 7), "navy")


@M("knight", "Chess knight: a white chess knight, a horse's head with ears, an eye and a dark"
   " mane looking left, on a round base with a dark ring.")
def knight(m):
    art = """
...ww...
..wwww..
.wxwwwk.
wwwwwwk.
ww..wwk.
...wwwk.
"""
    m.sprite(art, {"w": "offwhite", "x": "black", "k": "dgrey"}, z=(4, 5), round=1, x0=1,
             y0=3)
    m.lathe([(0, 3.2, "offwhite"), (1, 2.8, "charcoal"), (2, 2.0, "offwhite")])
    m.set(1, 5, 3, "charcoal")


@M("anvil", "Anvil: a dark iron blacksmith's anvil with a horn, on a wooden block.")
def anvil(m):
    art = """
zzzzzzzz
.zzzzzzz
...zzz..
...zzz..
..zzzzz.
"""
    m.sprite(art, {"z": "iron"}, z=(3, 6), y0=2, x0=1)
    m.box(1, 2, 6, 6, 4, 5, "iron").box(1, 1, 6, 6, 3, 6, None).box(1, 1, 6, 6, 4, 5, "iron")
    m.box(1, 1, 5, 5, 3, 6, None).box(2, 2, 5, 5, 4, 5, "iron")
    m.box(3, 7, 0, 1, 3, 6, "dwood").paint(lambda x, y, z: y == 6, "steel")


@M("hammer", "Smith's hammer: a heavy iron hammer head on a wooden handle.")
def hammer(m):
    art = """
zMMMMMz.
zMMMMMz.
...X....
...X....
...X....
...X....
...Z....
...Z....
"""
    m.sprite(art, {"z": "iron", "M": "steel", "X": "wood", "Z": "dwood"}, z=(4, 5), x0=1,
             depth={"M": (3, 6), "z": (3, 6)})
    m.box(4, 5, 0, 5, 4, 5, "wood").box(4, 5, 0, 1, 4, 5, "dwood").box(4, 4, 0, 5, 4, 5, None)


@M("bread", "Bread: a long golden loaf lying across with slashes in its crust, and a cut slice"
   " standing in front of it showing the white crumb in a brown crust.")
def bread(m):
    for x in range(1, 9):
        for y in range(0, 5):
            for z in range(3, 9):
                if ((x + 0.5 - 4.5) / 3.6) ** 2 + ((y - 0.2) / 3.4) ** 2 + \
                        ((z + 0.5 - 6.0) / 2.2) ** 2 <= 1.0:
                    m.set(x, y, z, "wood")
    m.paint(lambda x, y, z: y >= 2 and (x - z) % 3 == 0 and 2 <= x <= 7, "sand")
    m.paint(lambda x, y, z: y == 0, "dwood")
    m.box(5, 8, 0, 3, 1, 1, "offwhite")
    m.paint(lambda x, y, z: z == 1 and (x in (5, 8) or y == 3), "dwood")
    m.set(5, 3, 1, None).set(8, 3, 1, None).set(6, 0, 1, "dwood").set(7, 0, 1, "dwood")


@M("apple", "Apple: a shiny red apple with a bite out of its side showing the white flesh, a"
   " brown stalk and a green leaf.")
def apple(m):
    m.ball(4.8, 3.0, 5.0, 3.0, "red", ry=2.9)
    m.paint(lambda x, y, z: x <= 3 and y >= 3 and z <= 4, "lred")
    for (x, y, z) in list(m.cells):
        if ((x + 0.5 - 8.0) ** 2 + (y + 0.5 - 3.4) ** 2 + (z + 0.5 - 3.4) ** 2) ** 0.5 < 2.8:
            m.set(x, y, z, None)
    for (x, y, z) in list(m.cells):
        if ((x + 0.5 - 8.0) ** 2 + (y + 0.5 - 3.4) ** 2 + (z + 0.5 - 3.4) ** 2) ** 0.5 < 3.7:
            m.cells[(x, y, z)] = "offwhite"
    m.box(5, 5, 6, 7, 5, 5, "dbrown").set(6, 7, 5, "green").set(6, 8, 5, "green")
    m.set(7, 8, 5, "dgreen")


@M("cheese", "Cheese: a wedge of yellow cheese with round holes in its sides and top.")
def cheese(m):
    for x in range(1, 9):
        h = 1 + (x - 1) * 5 // 7
        m.box(x, x, 0, h, 2, 7, "yellow")
    for x, y in ((2, 0), (3, 1), (5, 1), (6, 3), (7, 5), (4, 3), (8, 2)):
        m.front(x, y, "dgold")
    for x, z in ((2, 4), (4, 6), (6, 3), (7, 6), (3, 2)):
        h = 1 + (x - 1) * 5 // 7
        m.set(x, h, z, "dgold")
    m.paint(lambda x, y, z: x == 8 and m.get(x, y, z) == "yellow", "lyellow")


@M("boot", "Leather boot: a tall brown riding boot with a cuff and a buckle.")
def boot(m):
    art = """
.DDDD...
..FFF...
..FFF...
..FGF...
..FFF...
..FFFF..
..FFFFFF
.FFFFFFF
.DD...DD
"""
    m.sprite(art, {"D": "dbrown", "F": "brown", "G": "gold"}, z=(4, 6), x0=1)


@M("tower", "Castle tower: a tall slim stone tower with a window, a door and a wide pointed blue"
   " slate roof with a yellow pennant.")
def tower(m):
    m.box(3, 5, 0, 5, 4, 6, "grey").paint(lambda x, y, z: (x + z + y) % 3 == 0, "lgrey")
    m.set(4, 0, 3, "dwood").set(4, 1, 3, "dwood").set(4, 4, 3, "charcoal")
    m.box(2, 6, 6, 6, 3, 7, "blue").box(3, 5, 7, 7, 4, 6, "navy").box(4, 4, 8, 8, 5, 5, "navy")
    m.set(5, 8, 5, "lyellow").set(6, 8, 5, "lyellow")


@M("cart_wheel", "Cart wheel: a wooden wheel with eight spokes, an iron tyre and a hub.")
def cart_wheel(m):
    art = """
..zzzz..
.zX..Xz.
z..XX..z
zXXDDXXz
zXXDDXXz
z..XX..z
.zX..Xz.
..zzzz..
"""
    m.sprite(art, {"z": "diron", "X": "wood", "D": "dwood"}, z=(4, 4), y0=0,
             depth={"z": (4, 5), "D": (3, 5)})


@M("owl", "Owl: a brown barn owl perched on a branch, ear tufts, a pale heart-shaped face with"
   " big dark eyes and a gold beak, its wings folded.")
def owl(m):
    art = """
F....F
FFFFFF
wwwwww
wxwwxw
wwGGww
FwwwwF
FFffFF
.FffF.
"""
    m.sprite(art, {"F": "brown", "w": "sand", "x": "black", "G": "gold", "f": "lbrown"},
             z=(4, 5), x0=2, y0=1)
    m.box(3, 6, 2, 6, 6, 6, "brown").set(4, 4, 3, "gold").set(5, 4, 3, "gold")
    m.box(1, 8, 0, 0, 4, 5, "dwood").set(8, 1, 4, "green").set(1, 1, 5, "green")


@M("key", "Key: a large golden castle key standing up, a round bow with a hole at the top, a"
   " dark collar, a long shaft and a bit with two teeth.")
def key(m):
    art = """
..GGGG..
.g....g.
.g....g.
.g....g.
..GGGG..
...dd...
...GG...
...GGdd.
...GGd..
"""
    m.sprite(art, {"g": "lgold", "G": "gold", "d": "dgold"}, z=(4, 5), depth={"d": (4, 5)})
    m.box(4, 5, 3, 3, 3, 6, "dgold")


@M("potion", "Potion: a glass flask with a wide flat bottom and a narrow neck, full of purple"
   " liquid with bubbles, stopped with a cork.")
def potion(m):
    m.lathe([(0, 3.2, "purple"), (1, 2.8, "purple"), (2, 2.3, "purple"), (3, 1.8, "lpurple"),
             (4, 1.2, "lsky"), (5, 0.8, "lsky"), (6, 0.8, "lsky"), (7, 1.0, "lsky"),
             (8, 0.8, "wood")])
    m.paint(lambda x, y, z: y <= 2 and (x + y + z) % 5 == 0, "lpink")
