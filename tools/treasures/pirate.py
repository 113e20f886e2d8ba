"""Pirate treasures: islands in a blue sea, a wreck, palm beaches and a fort."""
from functools import partial

from registry import treasure

P = partial(treasure, "Pirate")


@P("chest", "Treasure chest: a wooden chest with iron bands, open and full of gold coins.")
def chest(m):
    m.box(1, 8, 0, 4, 2, 7, "wood").box(1, 8, 5, 5, 2, 7, "gold")
    m.box(2, 7, 6, 6, 3, 6, "gold").box(3, 5, 7, 7, 4, 5, "lgold")
    m.paint(lambda x, y, z: y >= 5 and (x + z) % 3 == 0, "lyellow")
    m.box(1, 8, 5, 8, 8, 8, "dwood").box(1, 8, 8, 8, 7, 7, "dwood")
    m.paint(lambda x, y, z: x in (2, 7) and y <= 4, "iron")
    m.box(4, 5, 3, 4, 1, 1, "gold").set(4, 3, 1, "charcoal")
    m.set(2, 6, 2, "red").set(6, 7, 4, "sky")


@P("anchor", "Anchor: a black iron ship's anchor with a ring, a cross bar and curved flukes.")
def anchor(m):
    art = """
...zz...
..z..z..
...zz...
.zzzzzz.
...zz...
...zz...
z..zz..z
zz.zz.zz
.zzzzzz.
"""
    m.sprite(art, {"z": "diron"}, z=(4, 5))
    m.paint(lambda x, y, z: y == 8, "iron")


@P("ship", "Pirate ship: a galleon seen from the side on blue waves, white sails on two masts and"
   " a black flag.")
def ship(m):
    art = """
...x..x.
..www...
..www.ww
..www.ww
..www.ww
...D...D
XXXXXXXX
.XDXDXX.
..XXXX..
"""
    m.sprite(art, {"x": "black", "w": "white", "D": "dwood", "X": "wood"}, z=(4, 5),
             depth={"w": (4, 4)}, y0=0)
    m.box(1, 8, 0, 0, 3, 7, "sea").paint(lambda x, y, z: y == 0 and (x + z) % 3 == 0, "lsky")
    m.box(1, 1, 3, 3, 4, 5, "wood").box(8, 8, 3, 4, 4, 5, "dwood")


@P("parrot", "Pirate parrot: a green parrot with a red head and a tiny black eye patch.")
def parrot(m):
    art = """
..rr....
.rrrr...
wxrrr...
Kkrrr...
..VVVV..
..VVyV..
...VVV..
...VVb..
...bb...
"""
    m.sprite(art, {"r": "red", "w": "yellow", "x": "black", "K": "charcoal", "k": "lgrey",
                   "V": "green", "y": "yellow", "b": "blue"}, z=(4, 5), round=1)
    m.box(3, 6, 0, 0, 4, 5, "dwood")


@P("hook", "Pirate hook: a big curved silver hook rising from a wooden cuff at the end of a red"
   " and white striped sleeve.")
def hook(m):
    art = """
..mmmm..
.m....m.
.m....m.
.mm...m.
......m.
.....DDD
.....DDD
....rrrrr
....wwwww
"""
    m.sprite(art, {"m": "silver", "D": "dwood", "r": "red", "w": "white"}, z=(4, 4), x0=1,
             depth={"D": (3, 5), "r": (2, 6), "w": (2, 6)})
    m.paint(lambda x, y, z: y <= 1 and z in (2, 6), "dred")


@P("spyglass", "Spyglass: a brass telescope pulled out to three sections, lying across.")
def spyglass(m):
    m.rod(1, 3, 3.0, 5.0, 1.6, "gold").rod(4, 6, 3.0, 5.0, 1.2, "dgold").rod(7, 8, 3.0, 5.0, 0.8, "gold")
    m.paint(lambda x, y, z: x == 3 or x == 6, "lgold")
    m.paint(lambda x, y, z: x in (1, 2) and m.get(x, y, z) == "gold" and y in (1, 4), "dwood")
    m.rod(1, 1, 3.0, 5.0, 1.0, "sky").set(1, 3, 5, "lsky")
    m.box(2, 7, 0, 0, 4, 5, "dwood")


@P("compass", "Pirate compass: a round brass compass standing up, a ring on top, a cream face"
   " with a four-pointed compass rose, its north point red.")
def compass(m):
    art = """
..GGGG..
.GwwrwG.
GwwwrwwG
GwwrrrwG
GkkkKkkG
GwwkkkwG
GwwwkwwG
.GwwkwG.
..GGGG..
"""
    m.sprite(art, {"G": "gold", "w": "offwhite", "r": "red", "k": "charcoal", "K": "dgold"},
             z=(3, 3), y0=0)
    m.sprite(art.replace("w", ".").replace("r", ".").replace("k", ".").replace("K", "G"),
             {"G": "dgold"}, z=(4, 4), y0=0)  # the case's rim and the pivot behind the face
    # the lid, opened back from the hinge at the top
    for x, y, z in ((3, 7, 5), (4, 7, 5), (5, 7, 5), (6, 7, 5), (2, 7, 6), (3, 7, 6), (6, 7, 6),
                    (7, 7, 6), (2, 8, 7), (3, 8, 7), (4, 8, 7), (5, 8, 7), (6, 8, 7), (7, 8, 7),
                    (3, 8, 8), (4, 8, 8), (5, 8, 8), (6, 8, 8), (4, 7, 6), (5, 7, 6)):
        m.set(x, y, z, "gold")
    m.box(4, 5, 8, 8, 3, 3, "gold")
    for (x, y, z) in list(m.cells):
        if y == 8 and z == 3 and m.get(x, y, 3) == "gold" and x in (3, 6):
            m.set(x, y, z, None)
    m.box(4, 5, 8, 8, 4, 4, "dgold").set(4, 8, 3, "lgold").set(5, 8, 3, "lgold")


@P("map", "Treasure map: an old parchment with a dotted path, islands and a red X.")
def map_(m):
    art = """
33333333
32222s23
322222.3
3s22r2r3
32.22r23
3.2r2r23
32s222.3
33333333
"""
    m.sprite(art, {"3": "dune", "2": "sand", "s": "sea", ".": "dune", "r": "red"}, z=(5, 5),
             y0=0)
    m.box(1, 8, 8, 8, 5, 6, "dune").box(1, 8, 0, 0, 4, 5, "dune")
    m.box(2, 3, 6, 6, 4, 4, "green").set(6, 2, 4, "dgreen")


@P("cannon", "Cannon: a big black iron cannon barrel with a muzzle ring, seen from the side, on two"
   " wooden wheels, with a cannon ball.")
def cannon(m):
    m.rod(2, 7, 4.0, 5.0, 1.5, "charcoal")
    m.rod(1, 1, 4.0, 5.0, 1.8, "dgrey").rod(8, 8, 4.0, 5.0, 0.8, "dgrey")
    m.rod(1, 1, 4.0, 5.0, 0.8, "black")
    m.paint(lambda x, y, z: x == 6 and m.get(x, y, z) == "charcoal", "dgrey")
    for z in (2, 7):
        m.sprite("""
.DD.
DhhD
DhhD
.DD.
""", {"D": "dwood", "h": "wood"}, z=(z, z), x0=4, y0=0)
    m.box(4, 7, 1, 2, 3, 6, "dwood")
    m.ball(2.0, 0.5, 2.5, 0.6, "black").ball(2.0, 0.5, 3.5, 0.6, "black")


@P("barrel", "Rum barrel: a dark barrel with brass hoops lying on a wooden rack, a brass tap at"
   " its front end.")
def barrel(m):
    for y in range(1, 8):
        for z in range(1, 9):
            d = ((y + 0.5 - 4.2) ** 2 + (z + 0.5 - 5.0) ** 2) ** 0.5
            for x in range(2, 9):
                r = 2.8 - 0.12 * abs(x + 0.5 - 5.5) ** 1.5 / 2
                if d <= r:
                    m.set(x, y, z, "dwood")
    m.paint(lambda x, y, z: x in (3, 7), "gold")
    m.paint(lambda x, y, z: (y + z) % 3 == 0 and x not in (3, 7), "wood")
    m.box(1, 1, 4, 4, 4, 5, "gold").box(1, 1, 3, 3, 4, 4, "gold")
    for x in (3, 7):
        m.box(x, x, 0, 1, 2, 3, "lwood").box(x, x, 0, 1, 6, 7, "lwood")


@P("bottle", "Message in a bottle: a green glass bottle with a rolled letter inside and a cork,"
   " bobbing aslant on a blue wave.")
def bottle(m):
    m.box(1, 8, 0, 0, 3, 6, "sea").paint(lambda x, y, z: (x + z) % 3 == 0, "lsky")
    for x in range(1, 9):
        for y in range(0, 9):
            for z in range(2, 8):
                u = (x + 0.5 - 2.4 + y + 0.5 - 1.4) / 2 ** 0.5  # along the bottle
                w = (x + 0.5 - 2.4 - (y + 0.5 - 1.4)) / 2 ** 0.5
                r = ((w ** 2) + (z + 0.5 - 4.5) ** 2) ** 0.5
                if -0.5 <= u <= 4.0 and r <= 1.7 or 4.0 < u <= 6.6 and r <= 0.8:
                    m.set(x, y, z, "teal" if u <= 6.0 else "wood")
    m.paint(lambda x, y, z: m.get(x, y, z) == "teal" and z <= 3 and (x + y) % 3 == 0, "lteal")
    m.set(3, 2, 3, "sand").set(4, 3, 3, "sand").set(3, 3, 3, "sand")


@P("skull_flag", "Jolly Roger: a black pirate flag with a white skull and crossed bones.")
def skull_flag(m):
    art = """
xxxxxxx
xwxxxwx
xxwwwxx
xwxwxwx
xxwwwxx
xxwxwxx
xwxxxwx
xxxxxxx
"""
    m.sprite(art, {"x": "charcoal", "w": "white"}, z=(4, 4), x0=2, y0=1)
    m.box(1, 1, 0, 8, 5, 5, "dwood")


@P("pirate_hat", "Pirate hat: a black bicorne hat seen from the front, its two points raised"
   " at the sides, gold trim, and a white skull and crossbones.")
def pirate_hat(m):
    art = """
x......x
xx....xx
xxx..xxx
xxxwwxxx
xxwKKwxx
xxxwwxxx
xxwxxwxx
GGGGGGGG
"""
    m.ball(4.9, 1.0, 6.0, 2.8, "charcoal", ry=4.6, rz=1.6)
    m.sprite(art, {"x": "charcoal", "w": "white", "K": "black", "G": "gold"}, z=(4, 4),
             y0=1)


@P("coin", "Gold doubloon: a big gold coin with a cross stamped on it, standing on edge.")
def coin(m):
    art = """
..GGGG..
.GggggG.
GggHHggG
GgHHHHgG
GgHHHHgG
GggHHggG
.GggggG.
..GGGG..
"""
    m.sprite(art, {"G": "dgold", "g": "gold", "H": "lgold"}, z=(4, 5), y0=0,
             depth={"H": (3, 5)})


@P("gem", "Gem: a big brilliant-cut emerald standing on its point, a wide flat table on top and"
   " sparkling facets.")
def gem(m):
    m.lathe([(0, 0.7, "dgreen"), (1, 1.5, "dgreen"), (2, 2.3, "green"), (3, 3.1, "green"),
             (4, 3.7, "lgreen"), (5, 3.0, "green"), (6, 2.2, "lgreen")])
    m.paint(lambda x, y, z: (x + z + y) % 4 == 0, "dgreen")
    m.paint(lambda x, y, z: y == 6 and (x + z) % 3 == 0, "white")


@P("pearl", "Pearl: a big white pearl in an open oyster, its ribbed lid raised behind it.")
def pearl(m):
    m.lathe([(0, 3.4, "grey"), (1, 3.4, "lpink")], cz=4.2)
    m.paint(lambda x, y, z: y == 1 and ((x + 0.5 - 5) ** 2 + (z + 0.5 - 4.2) ** 2) > 8, "grey")
    m.sprite("""
..qqqq..
.qQqqQq.
qQqQQqQq
qqQqqQqq
QqqQQqqQ
""", {"q": "grey", "Q": "dgrey"}, z=(8, 8), y0=2)
    m.sprite("""
..pppp..
.pppppp.
pppppppp
""", {"p": "lpink"}, z=(7, 7), y0=2)
    m.ball(5.0, 3.0, 4.2, 1.6, "white")
    m.paint(lambda x, y, z: y >= 3 and x <= 4 and z <= 3 and m.get(x, y, z) == "white", "offwhite")


@P("octopus", "Octopus: a purple octopus with big eyes and curling tentacles.")
def octopus(m):
    m.ball(5.0, 5.6, 5.0, 2.8, "purple", ry=2.8)
    m.set(3, 5, 2, "white").set(6, 5, 2, "white").set(3, 4, 2, "black").set(6, 4, 2, "black")
    for x, z in ((1, 3), (3, 2), (6, 2), (8, 3), (1, 6), (8, 6), (3, 8), (6, 8)):
        m.box(x, x, 0, 2, z, z, "purple").set(x, 0, z, "lpurple")
    m.box(2, 7, 2, 2, 2, 7, "purple")
    m.paint(lambda x, y, z: y >= 7 and (x + z) % 3 == 0, "lpurple")


@P("shark", "Shark: a grey shark swimming, seen from the side, a tall back fin, a forked tail, a"
   " pointed snout with an eye and sharp white teeth, and a white belly.")
def shark(m):
    art = """
...Q....
...QQ..Q
..QQQ.QQ
.QQQQQQ.
QxQQQQQ.
RwQQQQQ.
.wwww.QQ
..Q....Q
"""
    m.sprite(art, {"Q": "steel", "x": "black", "w": "white", "R": "dred"}, z=(4, 5), x0=1,
             y0=1, round=1)
    m.paint(lambda x, y, z: y >= 5 and m.get(x, y, z) == "steel", "iron")


@P("crab", "Crab: a red crab with raised claws and eyes on stalks.")
def crab(m):
    m.ball(5.0, 2.0, 5.0, 2.8, "red", ry=1.6, rz=2.2)
    m.box(1, 2, 3, 5, 3, 4, "red").box(7, 8, 3, 5, 3, 4, "red")
    m.set(1, 5, 3, None).set(8, 5, 3, None).set(2, 6, 3, "red").set(7, 6, 3, "red")
    m.box(4, 4, 3, 4, 3, 3, "dred").box(6, 6, 3, 4, 3, 3, "dred")
    m.set(4, 5, 3, "black").set(6, 5, 3, "black")
    for x in (1, 8):
        for z in (5, 7):
            m.set(x, 0, z, "dred").set(x, 1, z, "dred")


@P("starfish", "Starfish: an orange five-armed starfish with light dots, standing on a patch of"
   " sand.")
def starfish(m):
    art = """
...OO...
...OO...
OOOOOOOO
.OOOOOO.
..OOOO..
.OOOOOO.
OOO..OOO
"""
    m.sprite(art, {"O": "orange"}, z=(4, 5), y0=2, round=1)
    m.paint(lambda x, y, z: (x + y) % 3 == 0, "lorange")
    m.box(1, 8, 0, 1, 3, 6, "sand").paint(lambda x, y, z: y <= 1 and (x * 3 + z) % 5 == 0, "dune")
    m.box(1, 8, 1, 1, 3, 6, None).box(2, 7, 1, 1, 4, 5, "sand")


@P("lighthouse", "Lighthouse: a red and white striped tower with a lamp room on a rock.")
def lighthouse(m):
    m.lathe([(0, 3.6, "grey"), (1, 2.0, "white"), (2, 2.0, "red"), (3, 1.8, "white"),
             (4, 1.8, "red"), (5, 1.6, "white"), (6, 2.0, "charcoal"), (7, 1.4, "lyellow"),
             (8, 1.2, "red")])
    m.paint(lambda x, y, z: y == 7 and x in (4, 5) and z in (4, 5), "yellow")
    m.paint(lambda x, y, z: y == 0 and (x + z) % 3 == 0, "dgrey")


@P("ship_wheel", "Ship's wheel: a wooden steering wheel with eight handles and a brass hub.")
def ship_wheel(m):
    art = """
.X..X..X
..XXXXX.
.XX.X.XX
.XXXGXXX
.XX.X.XX
..XXXXX.
.X..X..X
"""
    m.sprite(art, {"X": "wood", "G": "gold"}, z=(4, 4), x0=0, y0=1)
    m.paint(lambda x, y, z: (x, y) in ((2, 7), (5, 7), (8, 7), (2, 1), (5, 1), (8, 1)), "dwood")
    m.box(5, 5, 4, 4, 5, 6, "dwood")


@P("cutlass", "Cutlass: a pirate sword with a curved silver blade and a golden basket hilt.")
def cutlass(m):
    art = """
.......m
......mm
.....mm.
....mm..
...mm...
..mm....
GGGG....
.DGG....
D.G.....
"""
    m.sprite(art, {"m": "silver", "G": "gold", "D": "dwood"}, z=(4, 5), x0=1,
             depth={"m": (4, 4)})


@P("jug", "Grog jug: a brown stoneware jug with a pale top half, a narrow neck with a cork and"
   " a big loop handle, marked XXX.")
def jug(m):
    m.lathe([(0, 2.0, "brown"), (1, 2.3, "brown"), (2, 2.3, "brown"), (3, 2.2, "brown"),
             (4, 1.9, "sand"), (5, 1.4, "sand"), (6, 0.8, "sand"), (7, 0.8, "sand"),
             (8, 0.7, "wood")], cx=4.5)
    for x, y in ((5, 7), (6, 7), (7, 7), (8, 6), (8, 5), (8, 4), (7, 3)):
        m.set(x, y, 4, "sand")
    m.set(3, 2, 2, "charcoal").set(4, 2, 2, "charcoal").set(5, 2, 2, "charcoal")


@P("island", "Island: a sandy island with a palm tree in the blue sea.")
def island(m):
    m.box(1, 8, 0, 0, 1, 8, "sea").paint(lambda x, y, z: (x + z) % 4 == 0, "lsky")
    m.lathe([(1, 3.0, "sand"), (2, 2.0, "sand")])
    m.box(4, 4, 3, 5, 5, 5, "brown").box(5, 5, 6, 6, 5, 5, "brown")
    for x, z in ((2, 5), (3, 5), (4, 5), (6, 5), (7, 5), (8, 4), (5, 3), (5, 2), (5, 7), (5, 8),
                 (4, 4), (6, 6), (3, 3), (7, 7)):
        m.set(x, 7, z, "green")
    m.set(5, 7, 5, "green").set(5, 8, 5, "lgreen").set(2, 6, 5, "dgreen").set(8, 6, 4, "dgreen")
    m.set(5, 6, 2, "dgreen").set(5, 6, 8, "dgreen")


@P("whale", "Whale: a big blue whale with a pale belly and a water spout.")
def whale(m):
    art = """
..c.c...
...c....
.BBBB...
BBBBBB.B
BxBBBBBB
aaaaBBB.
.aaa....
"""
    m.sprite(art, {"B": "blue", "x": "black", "a": "lsky", "c": "lsky"}, z=(4, 5), x0=1,
             round=1, depth={"c": (4, 4)})


@P("seagull", "Seagull: a white seagull with grey wings and a yellow beak, standing.")
def seagull(m):
    art = """
..ww....
.wwwYY..
.wxw....
.www....
.wwqqq..
.wwqqqq.
..wwqqkk
...ww...
...YY...
"""
    m.sprite(art, {"w": "white", "Y": "yellow", "x": "black", "q": "lgrey", "k": "charcoal"},
             z=(4, 5), x0=1, round=1)
    m.box(4, 4, 0, 0, 5, 5, "yellow")


@P("peg_leg", "Peg leg: a pirate's wooden peg leg leaning over, a padded cup at the top with two"
   " leather straps, tapering to an iron-shod tip.")
def peg_leg(m):
    import math
    a = math.radians(30)
    ux, uy = math.sin(a), math.cos(a)  # along the leg, from the tip up
    bx, by = 2.2, 0.2
    for x in range(1, 9):
        for y in range(0, 9):
            for z in range(1, 9):
                px, py, pz = x + 0.5 - bx, y + 0.5 - by, z + 0.5 - 4.5
                t = px * ux + py * uy
                d = ((px - t * ux) ** 2 + (py - t * uy) ** 2 + pz * pz) ** 0.5
                if t < 0 or t > 9.5:
                    continue
                if t < 1.2:
                    r, c = 0.7, "iron"
                elif t < 6.2:
                    r, c = 0.7 + 0.12 * (t - 1.2), "wood"
                else:
                    r, c = 2.0, "brown" if 7.0 < t < 7.9 or t > 9.0 else "lwood"
                if d <= r:
                    m.set(x, y, z, c)
    for (x, y, z) in list(m.cells):
        px, py = x + 0.5 - bx, y + 0.5 - by
        t = px * ux + py * uy
        d = ((px - t * ux) ** 2 + (py - t * uy) ** 2 + (z + 0.5 - 4.5) ** 2) ** 0.5
        if t > 8.2 and d < 1.1:
            m.set(x, y, z, None)


@P("rowing_boat", "Rowing boat: a little wooden rowing boat with a red stripe along its side, a"
   " seat across it and two oars resting in it with their blades up.")
def rowing_boat(m):
    for y, (a, b) in ((0, (3, 6)), (1, (2, 7)), (2, (1, 8))):
        m.box(a, b, y, y, 3, 6, "wood")
    m.box(2, 7, 2, 2, 4, 5, None).box(2, 7, 1, 1, 4, 5, "dwood")
    m.paint(lambda x, y, z: y == 2 and z in (3, 6), "red")
    m.box(4, 5, 2, 2, 4, 5, "lwood")
    for z, x0 in ((3, 2), (6, 6)):
        m.set(x0, 3, z, "lwood").set(x0 + 1 if x0 < 5 else x0 - 1, 3, z, None)
    for x, y, z in ((3, 3, 4), (2, 4, 4), (2, 5, 4), (2, 6, 4), (6, 3, 5), (7, 4, 5),
                    (7, 5, 5), (7, 6, 5)):
        m.set(x, y, z, "lwood" if y < 5 else "wood")
    m.set(1, 6, 4, "wood").set(1, 5, 4, "wood").set(8, 6, 5, "wood").set(8, 5, 5, "wood")
