"""Jungle treasures: dense trees, vines, a temple ruin and a lake."""
from functools import partial

from registry import treasure

J = partial(treasure, "Jungle")


@J("sloth", "Sloth: a shaggy brown sloth hanging upside down from a branch by its long arms and"
   " legs, its pale face with dark eye patches and a smile turned to the front.")
def sloth(m):
    m.box(1, 8, 8, 8, 4, 5, "dwood").set(8, 7, 4, "green").set(1, 7, 5, "green")
    art = """
.D....D.
.F....F.
.FF..FF.
..FFFF..
..FFFF..
.FFFFFF.
.FsKsKF.
.FsssF..
..FFF...
"""
    m.sprite(art, {"D": "dbrown", "F": "lbrown", "s": "sand", "K": "dbrown"}, z=(4, 5), x0=1,
             round=1, y0=-1)
    m.front(3, 2, "sand").front(5, 2, "sand")


@J("toucan", "Toucan: a black bird with a white chest and a huge orange and yellow beak.")
def toucan(m):
    art = """
.xxx....
xwxxOOOO
xxxOOYYY
xwwx..yY
xwwx....
xxxx....
.xxx....
.xxx....
.o.o....
"""
    m.sprite(art, {"x": "charcoal", "w": "white", "O": "orange", "Y": "yellow", "y": "dyellow",
                   "o": "orange"}, z=(4, 5), x0=1, round=1, depth={"O": (4, 5), "Y": (4, 5)})
    m.set(2, 7, 3, "black").set(2, 7, 3, "sky")


@J("monkey", "Monkey: a brown monkey sitting up, big round ears, a pale face and tummy, its arms"
   " out holding a banana, and a long tail curling at its side.")
def monkey(m):
    art = """
..FFFF..
SFssssFS
.FxssxF.
..sDDs..
.FFFFFF.
FFFssFFF
yyFssF..
..FFFF.F
.FF..FFF
"""
    m.sprite(art, {"F": "brown", "s": "skin", "S": "dskin", "x": "black", "D": "dbrown",
                   "y": "yellow"}, z=(4, 5), round=1)
    m.set(4, 5, 3, "black").set(5, 5, 3, "black")
    m.paint(lambda x, y, z: m.get(x, y, z) == "yellow", "yellow")


@J("banana", "Bananas: a bunch of three curved yellow bananas with a brown stem.")
def banana(m):
    art = """
......DD
.....Yu.
....YYu.
Y..YYYu.
YY.YYu..
YYYYYu..
.YYYu...
..uu....
"""
    m.sprite(art, {"Y": "yellow", "u": "dyellow", "D": "dbrown"}, z=(3, 3), x0=1, y0=1)
    m.sprite(art, {"Y": "lyellow", "u": "yellow", "D": "dbrown"}, z=(5, 5), x0=1, y0=0)
    m.sprite(art, {"Y": "yellow", "u": "dyellow", "D": "dbrown"}, z=(4, 4), x0=1, y0=0)


@J("pineapple", "Pineapple: a golden pineapple with a criss-cross skin and a green crown.")
def pineapple(m):
    m.lathe([(0, 1.8, "gold"), (1, 2.4, "gold"), (2, 2.6, "gold"), (3, 2.6, "gold"),
             (4, 2.4, "gold"), (5, 1.8, "gold")])
    m.paint(lambda x, y, z: (x + y + z) % 2 == 0, "dgold")
    m.lathe([(6, 1.2, "green"), (7, 0.8, "green")])
    m.set(3, 7, 5, "dgreen").set(6, 7, 4, "dgreen").set(5, 8, 4, "green").set(4, 8, 5, "lgreen")
    m.set(3, 6, 3, "green").set(6, 6, 6, "dgreen").set(6, 6, 3, "green").set(3, 6, 6, "green")


@J("coconut", "Coconuts: a whole hairy brown coconut with its three dark eyes, and a half one in"
   " front of it with its white flesh facing up, with a palm leaf.")
def coconut(m):
    m.ball(6.0, 4.6, 6.0, 2.5, "dbrown")
    m.paint(lambda x, y, z: (x + 2 * y + z) % 3 == 0, "brown")
    m.set(5, 5, 4, "black").set(6, 5, 4, "black").set(5, 4, 4, "black")
    for y, r in ((0, 1.5), (1, 2.2), (2, 2.5)):
        for x in range(1, 7):
            for z in range(1, 7):
                d = ((x + 0.5 - 3.2) ** 2 + (z + 0.5 - 3.2) ** 2) ** 0.5
                if d <= r:
                    m.set(x, y, z, "white" if y == 2 and d < 1.7 else "dbrown")
    for x, y, z in ((8, 1, 3), (8, 0, 2), (7, 1, 2), (7, 0, 1), (8, 2, 4), (6, 0, 1)):
        m.set(x, y, z, "green")


@J("mask", "Tribal mask: a long oval wooden mask under a fan of red, yellow and green feathers,"
   " with painted eyes, a long nose and a red mouth with teeth.")
def mask(m):
    art = """
r.y.g.r.
.rygyr..
..XXXX..
.XwxXxwX
.XXXXXX.
.XX.XX..
.XRRRRX.
.XwRwRX.
..XXXX..
"""
    m.sprite(art, {"r": "red", "y": "yellow", "g": "green", "X": "wood", "w": "white",
                   "x": "black", "R": "red"}, z=(5, 5), x0=1)
    m.paint(lambda x, y, z: y == 4 and x in (2, 6), "orange")
    bent = {}
    for (x, y, z), c in m.cells.items():  # the mask curves back towards its sides
        bent[(x, y, z + (0 if 3 <= x <= 6 else 1 if x in (2, 7) else 2))] = c
    m.cells = bent
    m.box(3, 6, 0, 6, 6, 6, "dwood").box(4, 4, 3, 5, 4, 4, "dwood").box(4, 4, 4, 4, 3, 3, "dwood")


@J("idol", "Golden idol: a squat golden figure with a round head, big eyes and folded arms.")
def idol(m):
    art = """
..GGGG..
.GGGGGG.
.GxGGxG.
.GGggGG.
..GGGG..
.GGGGGG.
GG.GG.GG
.GGGGGG.
.GG..GG.
"""
    m.sprite(art, {"G": "gold", "g": "dgold", "x": "red"}, z=(4, 5), round=1)
    m.paint(lambda x, y, z: y in (3, 4) and x in (3, 6), "dgold")


@J("snake", "Snake: a green snake coiled up, its head raised with a red forked tongue.")
def snake(m):
    m.lathe([(0, 3.5, "green", 1.5), (1, 2.8, "green", 1.2), (2, 2.0, "green", 0.5)])
    m.paint(lambda x, y, z: (x + z) % 2 == 0, "lime")
    m.box(5, 6, 3, 5, 5, 5, "green").box(5, 6, 6, 6, 4, 5, "green").box(5, 6, 6, 7, 3, 3, "green")
    m.set(5, 7, 3, "black").set(6, 7, 3, "black")
    m.set(5, 6, 2, "red").set(6, 6, 2, "red").set(5, 6, 1, "red")


@J("frog", "Frog: a bright green tree frog sitting, with big red eyes and orange toes.")
def frog(m):
    art = """
.rr..rr.
rxr..rxr
VVVVVVVV
VVkkkkVV
.VVVVVV.
VVVVVVVV
OV.VV.VO
O......O
"""
    m.sprite(art, {"r": "red", "x": "black", "V": "green", "k": "dgreen", "O": "orange"},
             z=(3, 5), round=1)
    m.box(2, 7, 0, 1, 4, 7, "green").box(1, 8, 0, 0, 6, 7, "lgreen")


@J("butterfly", "Butterfly: a blue morpho butterfly facing the front with its wings spread, big"
   " upper wings with black tips and white spots, smaller lower wings, a dark body and two"
   " antennae.")
def butterfly(m):
    art = """
..x..x..
KbK..KbK
bCbxxbCb
bbbxxbbb
.bbxxbb.
...xx...
.bbxxbb.
.bCxxCb.
..k..k..
"""
    m.sprite(art, {"x": "charcoal", "b": "sky", "C": "white", "K": "charcoal", "k": "navy"},
             z=(4, 4), x0=1, depth={"x": (3, 5)})
    m.paint(lambda x, y, z: m.get(x, y, z) == "sky" and (x in (1, 8) or y in (1, 7)), "blue")


@J("palm_tree", "Palm tree: a curved brown trunk with a crown of green fronds and coconuts.")
def palm_tree(m):
    m.box(4, 4, 0, 2, 4, 5, "brown").box(5, 5, 3, 5, 4, 5, "brown").box(4, 5, 2, 2, 4, 5, "dbrown")
    m.paint(lambda x, y, z: (y + z) % 2 == 0, "dbrown")
    for x, z in ((1, 4), (2, 4), (3, 5), (7, 4), (8, 3), (6, 5), (5, 1), (5, 2), (5, 3),
                 (4, 7), (4, 8), (5, 6), (2, 7), (3, 6), (8, 7), (7, 6)):
        m.set(x, 7, z, "green")
    m.box(4, 6, 7, 8, 4, 5, "green").box(5, 5, 8, 8, 5, 5, "lgreen")
    for x, z in ((1, 4), (8, 3), (5, 1), (4, 8), (2, 7), (8, 7)):
        m.set(x, 6, z, "dgreen")
    m.set(1, 5, 4, "dgreen").set(8, 5, 3, "dgreen").set(5, 5, 1, None)
    m.set(4, 6, 4, "dbrown").set(6, 6, 5, "dbrown").set(5, 6, 3, "dbrown")


@J("flower", "Jungle flower: a big red hibiscus with a yellow centre on green leaves.")
def flower(m):
    art = """
..rr.rr.
.rrrrrrr
rrrRRrr.
.rRyyRr.
rrRyyRrr
.rrRRrr.
.rrr.rr.
...n....
.VVnVV..
VVVnnVVV
"""
    m.sprite("\n".join(art.strip().split("\n")[1:]), {"r": "red", "R": "dred", "y": "yellow",
                                                       "n": "dgreen", "V": "green"},
             z=(4, 4), x0=1, depth={"y": (3, 4), "V": (3, 6)})


@J("drum", "Jungle drum: a tall goblet drum with a pale hide top, a flared wooden bowl, a narrow"
   " waist and a foot, laced with red cords.")
def drum(m):
    m.lathe([(0, 2.2, "dwood"), (1, 1.5, "wood"), (2, 1.2, "wood"), (3, 1.6, "wood"),
             (4, 2.3, "wood"), (5, 2.9, "wood"), (6, 3.3, "wood"), (7, 3.4, "sand")])
    m.paint(lambda x, y, z: 3 <= y <= 5 and (x + z + y) % 2 == 0, "sand")
    m.paint(lambda x, y, z: y == 6, "red").paint(lambda x, y, z: y == 1, "red")


@J("canoe", "Canoe: a long red-brown dugout canoe with a paddle across it.")
def canoe(m):
    m.box(2, 7, 1, 2, 4, 6, "brown").box(1, 8, 2, 3, 4, 6, "brown").box(3, 6, 0, 0, 4, 6, "dbrown")
    m.box(2, 7, 2, 3, 5, 5, "dbrown")
    m.box(1, 1, 3, 4, 5, 5, "brown").box(8, 8, 3, 4, 5, 5, "brown")
    m.box(3, 6, 4, 4, 3, 3, "lwood").box(6, 7, 4, 4, 2, 2, "wood").box(2, 2, 4, 4, 3, 3, "lwood")
    m.paint(lambda x, y, z: y == 3 and z in (4, 6), "wood")


@J("totem_pole", "Totem pole: a carved wooden pole of stacked painted faces with big eyes,"
   " topped by a thunderbird spreading its wings and a hooked beak.")
def totem_pole(m):
    m.box(3, 6, 0, 6, 4, 6, "wood")
    m.paint(lambda x, y, z: 3 <= y <= 4, "red")
    m.paint(lambda x, y, z: y in (5, 6), "teal")
    for y in (1, 4):
        m.set(3, y, 3, "white").set(6, y, 3, "white").set(4, y, 3, "black").set(5, y, 3, "black")
    m.box(4, 5, 0, 0, 3, 3, "dred").box(4, 5, 3, 3, 3, 3, "yellow")
    m.box(1, 8, 6, 6, 5, 5, "teal").box(1, 2, 7, 7, 5, 5, "red").box(7, 8, 7, 7, 5, 5, "red")
    m.box(3, 6, 7, 7, 4, 6, "wood").box(4, 5, 8, 8, 4, 5, "wood").set(4, 7, 3, "black")
    m.set(5, 7, 3, "yellow").set(5, 6, 3, "yellow")


@J("torch", "Torch: a wooden torch wrapped in cloth with a big flame.")
def torch(m):
    m.box(4, 5, 0, 4, 4, 5, "wood").box(4, 5, 0, 0, 4, 5, "dwood")
    m.box(3, 6, 4, 5, 3, 6, "lwood").paint(lambda x, y, z: y == 4 and (x + z) % 2, "dwood")
    m.lathe([(6, 1.6, "orange"), (7, 1.2, "orange"), (8, 0.6, "yellow")])
    m.paint(lambda x, y, z: y == 6 and x in (4, 5) and z in (4, 5), "yellow")
    m.set(4, 7, 4, "yellow").set(3, 8, 4, "orange").set(6, 8, 5, "dorange")


@J("spider", "Spider: a big black tarantula with orange bands, its eight hairy legs bent at the"
   " knees and spread wide to both sides, red eyes at the front.")
def spider(m):
    m.ball(4.9, 3.0, 6.2, 1.9, "charcoal", ry=1.7).ball(5.0, 2.6, 3.6, 1.2, "charcoal", ry=1.0)
    m.set(4, 2, 2, "red").set(5, 2, 2, "red").set(4, 1, 2, "black").set(5, 1, 2, "black")
    m.paint(lambda x, y, z: y == 4 and z >= 6, "orange")
    for z in (2, 3, 5, 7):
        for x, y in ((3, 3), (2, 4), (1, 3), (1, 2), (1, 1), (1, 0)):
            m.set(x, y, z, "black").set(9 - x, y, z, "black")
        m.set(2, 4, z, "orange").set(7, 4, z, "orange")


@J("turtle", "Turtle: a green turtle with a domed patterned shell, a round head with eyes and four"
   " flippers.")
def turtle(m):
    m.lathe([(1, 3.0, "dgreen"), (2, 2.8, "green"), (3, 2.4, "green"), (4, 1.6, "green")],
            cz=5.4)
    m.paint(lambda x, y, z: (x + z) % 3 == 0 and y >= 2, "lime")
    m.box(3, 6, 1, 2, 1, 2, "lgreen").set(3, 2, 1, "black").set(6, 2, 1, "black")
    m.set(4, 1, 1, "dgreen").set(5, 1, 1, "dgreen")
    m.box(1, 2, 0, 0, 3, 4, "lgreen").box(7, 8, 0, 0, 3, 4, "lgreen")
    m.box(1, 1, 0, 0, 7, 7, "lgreen").box(8, 8, 0, 0, 7, 7, "lgreen")
    m.box(5, 5, 0, 0, 8, 8, "lgreen")


@J("chameleon", "Chameleon: a green chameleon on a brown branch, seen from the side, a crest on"
   " its head, a big orange turret eye, and its tail rolled into a spiral.")
def chameleon(m):
    art = """
....VV..
...VVVV.
..VVVVVV
..VVVVyV
lllVVVVV
l.lVV.VV
ll.V..V.
XXXXXXXX
"""
    m.sprite(art, {"V": "green", "y": "orange", "l": "lime", "X": "dbrown"},
             z=(4, 5), x0=1, round=1, y0=0, depth={"X": (3, 6), "l": (4, 5)})
    m.paint(lambda x, y, z: y == 4 and x in (4, 6) and m.get(x, y, z) == "green", "lime")
    m.front(7, 4, "orange", 0).set(7, 4, 2, "black")


@J("mango", "Mango: a ripe kidney-shaped mango lying aslant, green at its stem end, then yellow,"
   " orange and red, with two long leaves on its stem.")
def mango(m):
    m.tilted_ball(4.6, 3.4, 5.0, 3.6, 2.3, 2.0, 35, lambda u, v: "green" if u > 2.0 else
                  "yellow" if u > 0.6 else "orange" if u > -1.2 else "red", bend=-0.08)
    m.set(7, 7, 5, "dbrown").set(6, 8, 5, "dgreen").set(5, 8, 5, "dgreen").set(4, 8, 4, "green")
    m.set(8, 8, 5, "dgreen").set(8, 7, 4, "green")


@J("bamboo", "Bamboo: three green bamboo canes with joints and small leaves.")
def bamboo(m):
    for cx, cz, h in ((3.0, 4.0, 8), (5.5, 5.5, 7), (7.0, 3.5, 6)):
        m.lathe([(y, 1.0, "lime") for y in range(h)], cx=cx, cz=cz)
    m.paint(lambda x, y, z: y in (2, 5), "dlime")
    m.set(1, 6, 4, "green").set(1, 7, 4, "green").set(4, 4, 3, "green").set(5, 5, 4, "dgreen")
    m.set(8, 5, 3, "green").set(8, 6, 2, "green")


@J("waterfall", "Waterfall: water falling over a mossy rock into a blue pool.")
def waterfall(m):
    m.box(1, 8, 0, 0, 1, 8, "sea").box(2, 7, 1, 1, 1, 3, "lsky")
    m.box(1, 8, 1, 8, 6, 8, "grey").box(1, 2, 1, 6, 4, 5, "grey").box(7, 8, 1, 6, 4, 5, "grey")
    m.paint(lambda x, y, z: y >= 7 or (x + y) % 4 == 0, "dgreen")
    m.box(3, 6, 1, 8, 5, 5, "sky").box(3, 6, 8, 8, 5, 8, "sky")
    m.paint(lambda x, y, z: x in (3, 6) and z == 5 and y % 2 == 0, "lsky")
    m.box(3, 6, 1, 1, 3, 4, "white")


@J("jaguar", "Jaguar: a golden jaguar prowling, seen from the side, its spotted body, pointed"
   " ears, a pale muzzle and a long tail curling up behind.")
def jaguar(m):
    art = """
.....G.G
G....GGG
G....GxG
.GGGGGGw
.GGGGGG.
.GG..GG.
.G.G.G.G
"""
    m.sprite(art, {"G": "gold", "x": "black", "w": "sand"}, z=(4, 5), x0=1, round=1)
    m.paint(lambda x, y, z: y in (2, 3) and (x + y + z) % 3 == 0 and x < 7, "dbrown")
    m.paint(lambda x, y, z: x == 1 and y == 5, "dbrown")


@J("stone_head", "Temple head: a grey stone face of the old temple, with deep eyes, a big nose,"
   " a flat crown and moss.")
def stone_head(m):
    m.box(2, 7, 0, 7, 4, 7, "grey").box(1, 8, 8, 8, 3, 7, "dgrey").box(1, 8, 0, 0, 3, 7, "dgrey")
    m.box(3, 3, 5, 5, 4, 4, "charcoal").box(6, 6, 5, 5, 4, 4, "charcoal")
    m.box(2, 3, 6, 6, 4, 4, "lgrey").box(6, 7, 6, 6, 4, 4, "lgrey")
    m.box(4, 5, 3, 5, 3, 3, "lgrey").box(4, 5, 3, 3, 2, 2, "lgrey")
    m.box(3, 6, 1, 1, 4, 4, "charcoal")
    m.paint(lambda x, y, z: (x * 3 + y + z) % 7 == 0 and z > 4, "dgreen")
    m.paint(lambda x, y, z: y == 8 and (x + z) % 3 == 0, "dgreen")


@J("feather", "Feather: a long bright feather, red at the tip, yellow and blue at the quill.")
def feather(m):
    art = """
......rr
.....rrr
....rrwr
...ooOr.
..oYwo..
.yYwY...
.bwb....
.wb.....
w.......
"""
    m.sprite(art, {"r": "red", "o": "orange", "O": "dorange", "Y": "yellow", "y": "lyellow",
                   "b": "blue", "w": "offwhite"}, z=(4, 4), x0=1)


@J("orchid", "Orchid: a wild pink orchid, two open blooms with white lips on an arching green"
   " stem over broad leaves.")
def orchid(m):
    art = """
..nn....
.n..PP..
.n.PppP.
.n.PwwP.
.n..PP..
.nPP....
.nPw....
VVVV.VVV
.VVVVVV.
"""
    m.sprite(art, {"n": "dgreen", "P": "pink", "p": "lpink", "w": "white", "V": "green"},
             z=(4, 4), x0=1, depth={"V": (2, 7), "P": (3, 5), "p": (3, 5), "w": (3, 5)})
    m.paint(lambda x, y, z: y == 1 and z in (2, 7), "dgreen")


@J("hut", "Jungle hut: a hut on stilts with a thatched straw roof and a ladder.")
def hut(m):
    for x, z in ((2, 3), (7, 3), (2, 7), (7, 7)):
        m.box(x, x, 0, 2, z, z, "dwood")
    m.box(2, 7, 3, 3, 3, 7, "wood").box(2, 7, 4, 5, 4, 7, "lwood")
    m.box(4, 5, 4, 5, 4, 4, "dbrown")
    m.box(1, 8, 6, 6, 2, 8, "dune").box(2, 7, 7, 7, 3, 7, "dune").box(3, 6, 8, 8, 4, 6, "sand")
    m.paint(lambda x, y, z: y >= 6 and (x + y) % 3 == 0, "gold")
    m.box(4, 4, 0, 2, 1, 1, "wood").box(5, 5, 0, 2, 1, 1, "wood").set(4, 1, 2, "wood")


@J("crocodile", "Crocodile: a green crocodile seen from the side, jaws open with white teeth, a"
   " bumpy back, short legs and a long tail.")
def crocodile(m):
    art = """
.....y..
wwVVVVV.
RR.VVVVV
wwVVVVVV
VVVVVVVV
.V...V.V
"""
    m.sprite(art, {"V": "green", "y": "yellow", "w": "white", "R": "red"}, z=(4, 6), x0=1,
             y0=1, round=1, depth={"w": (4, 6), "R": (4, 6)})
    m.paint(lambda x, y, z: y == 5 and x >= 4 and x % 2 == 0, "dgreen")
    m.box(8, 8, 1, 2, 7, 8, "green").box(7, 8, 0, 0, 3, 3, "dgreen").box(2, 3, 0, 0, 3, 3, "dgreen")
    m.box(2, 3, 0, 0, 7, 7, "dgreen").box(7, 8, 0, 0, 7, 7, "dgreen")
    m.set(6, 6, 3, "black")
