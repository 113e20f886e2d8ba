"""Polar treasures: ice floes, snow hills, an igloo village and northern lights."""
from functools import partial

from registry import treasure

O = partial(treasure, "Polar")


def _aurora(y):
    return ("teal", "teal", "lgreen", "lgreen", "lteal", "lpurple", "purple", "purple",
            "lpurple")[y]


def _spike(m, base, tip, r, colour_at):
    """A pointed crystal from base to tip (cell corners), r thick at the base, thinning to the
    tip; colour_at(y) gives each cell's colour."""
    bx, by, bz = base
    dx, dy, dz = tip[0] - bx, tip[1] - by, tip[2] - bz
    length2 = dx * dx + dy * dy + dz * dz
    for x in range(1, 9):
        for y in range(0, 9):
            for z in range(1, 9):
                px, py, pz = x + 0.5 - bx, y + 0.5 - by, z + 0.5 - bz
                t = max(0.0, min(1.0, (px * dx + py * dy + pz * dz) / length2))
                qx, qy, qz = px - t * dx, py - t * dy, pz - t * dz
                if (qx * qx + qy * qy + qz * qz) ** 0.5 <= r * (1.0 - 0.75 * t) + 0.05:
                    m.set(x, y, z, colour_at(y))


@O("penguin", "Penguin: an emperor penguin standing, a black back, a white front and orange beak.")
def penguin(m):
    art = """
..xxxx..
.xxxxxx.
.xwxxwx.
.xxOOxx.
xxwwwwxx
xxwwwwxx
.xwwwwx.
.xwwwwx.
..OO.OO.
"""
    m.sprite(art, {"x": "charcoal", "w": "white", "O": "orange"}, z=(4, 6), round=1)
    m.paint(lambda x, y, z: y == 5 and x in (3, 6) and z <= 3, "yellow")


@O("polar_bear", "Polar bear: a big white bear walking on all fours, seen from the side, small"
   " round ears, a black eye and nose, and heavy paws.")
def polar_bear(m):
    art = """
.....ww.
.wwwwwww
wwwwwwxw
wwwwwwwk
wwwwwww.
.ww..ww.
.ww..ww.
"""
    m.sprite(art, {"w": "offwhite", "x": "black", "k": "black"}, z=(4, 5), x0=1, round=1)
    m.paint(lambda x, y, z: y == 0, "lgrey")


@O("seal", "Seal: a grey seal pup on the ice, big black eyes and whiskers.")
def seal(m):
    m.box(1, 8, 0, 0, 1, 8, "ice")
    m.ball(5.0, 2.6, 5.6, 2.6, "lgrey", ry=1.8, rz=3.0)
    m.ball(5.0, 4.0, 2.8, 1.9, "lgrey")
    m.set(4, 4, 1, "black").set(6, 4, 1, "black").set(5, 3, 1, "charcoal")
    m.box(2, 2, 1, 1, 3, 4, "grey").box(8, 8, 1, 1, 3, 4, "grey").box(4, 6, 1, 1, 8, 8, "grey")


@O("walrus", "Walrus: a brown walrus face with long white tusks and bristly whiskers.")
def walrus(m):
    art = """
..FFFF..
.FFFFFF.
FFxFFxFF
FFFFFFFF
FsssssSF
FsssssSF
.wFFFFw.
.w....w.
.w....w.
"""
    m.sprite(art, {"F": "lbrown", "x": "black", "s": "skin", "S": "dskin", "w": "white"},
             z=(4, 6), round=1, depth={"w": (3, 3)})
    m.set(4, 4, 2, "dbrown").set(5, 4, 2, "dbrown")


@O("igloo", "Igloo: a dome of snow blocks with a round entrance tunnel.")
def igloo(m):
    m.ball(5.0, 0.0, 5.4, 3.6, "white", ry=5.0)
    m.paint(lambda x, y, z: y % 2 == 0 and (x + z) % 3 == 0, "lsky")
    m.paint(lambda x, y, z: y % 2 == 1 and (x + z) % 3 == 1, "lsky")
    m.box(3, 6, 0, 2, 1, 3, "white").box(4, 5, 0, 1, 1, 3, "navy")


@O("snowman", "Snowman: two snowballs with a carrot nose, coal eyes and buttons, a red scarf and"
   " a black hat with a red band.")
def snowman(m):
    m.lathe([(0, 2.4, "white"), (1, 2.8, "white"), (2, 2.3, "white"), (3, 1.7, "red"),
             (4, 1.6, "white"), (5, 1.8, "white"), (6, 1.5, "white"), (7, 1.9, "red"),
             (8, 1.3, "charcoal")])
    m.lathe([(7, 1.3, "charcoal")])
    m.box(6, 6, 1, 2, 3, 3, "red")
    m.front(4, 5, "black").front(6, 5, "black")
    m.front(5, 4, "orange")
    m.set(5, 4, 2, "orange")
    m.front(5, 1, "black").front(5, 2, "black", dz=0)
    m.front(5, 0, "black")
    m.front(5, 1, "white")


@O("sled", "Sled: a wooden sled with red runners curling up at the front.")
def sled(m):
    m.box(2, 7, 2, 2, 3, 6, "wood").paint(lambda x, y, z: x % 2 == 0, "lwood")
    m.box(1, 8, 0, 0, 3, 3, "red").box(1, 8, 0, 0, 6, 6, "red")
    m.box(1, 1, 1, 2, 3, 3, "red").box(1, 1, 1, 2, 6, 6, "red").box(1, 1, 3, 3, 3, 6, "red")
    m.box(3, 3, 1, 1, 3, 3, "dred").box(6, 6, 1, 1, 3, 3, "dred")
    m.box(3, 3, 1, 1, 6, 6, "dred").box(6, 6, 1, 1, 6, 6, "dred")
    m.box(8, 8, 3, 4, 3, 6, "wood")


@O("skis", "Skis: a pair of blue skis standing up with curled tips, and two poles beside them.")
def skis(m):
    for x in (2, 5):
        m.box(x, x + 1, 0, 8, 5, 5, "blue").box(x, x + 1, 8, 8, 4, 4, "blue")
        m.box(x, x + 1, 3, 3, 4, 4, "charcoal").box(x, x + 1, 5, 5, 5, 5, "white")
    m.box(8, 8, 0, 8, 4, 4, "silver").box(7, 7, 0, 8, 6, 6, "silver")
    m.box(8, 8, 1, 1, 3, 4, "charcoal").box(7, 7, 1, 1, 6, 7, "charcoal")
    m.set(8, 8, 4, "red").set(7, 8, 6, "red")


@O("snowflake", "Snowflake: a six-armed white and light blue snowflake with little branches.")
def snowflake(m):
    art = """
c..cc..c
.c.cc.c.
..cwwc..
ccwwwwcc
ccwwwwcc
..cwwc..
.c.cc.c.
c..cc..c
"""
    m.sprite(art, {"c": "sky", "w": "white"}, z=(4, 5), y0=0)
    m.paint(lambda x, y, z: m.get(x, y, z) == "sky" and (x in (1, 8) or y in (0, 7)), "lsky")


@O("ice_crystal", "Ice crystal: a cluster of pale blue ice prisms growing from a block.")
def ice_crystal(m):
    m.box(2, 7, 0, 0, 3, 7, "ice")
    m.box(4, 5, 1, 8, 4, 5, "ice").box(4, 4, 8, 8, 4, 5, "lsky").box(5, 5, 8, 8, 4, 5, None)
    m.box(2, 3, 1, 5, 4, 5, "lsky").box(2, 2, 5, 5, 4, 5, None)
    m.box(6, 7, 1, 6, 5, 6, "sky").box(7, 7, 6, 6, 5, 6, None)
    m.box(5, 6, 1, 3, 3, 3, "lsky")
    m.paint(lambda x, y, z: z <= 4 and x in (4, 2, 6) and y > 1, "white")


@O("mitten", "Mitten: a red knitted mitten with a white snowflake and a white cuff.")
def mitten(m):
    art = """
..rrr...
.rrrrr..
.rrwrr.r
.rwwwrrr
.rrwrrrr
.rrrrrr.
.rrrrr..
.wwwww..
.wwwww..
"""
    m.sprite(art, {"r": "red", "w": "white"}, z=(4, 5), round=1, x0=1)


@O("scarf", "Scarf: a striped red and white knitted scarf wound round, with fringed ends.")
def scarf(m):
    m.lathe([(5, 3.0, "red", 1.5), (6, 3.0, "white", 1.5), (7, 3.0, "red", 1.5)])
    for y in range(0, 5):
        m.box(2, 3, y, y, 2, 3, "red" if y % 2 else "white")
    m.box(2, 3, 0, 0, 2, 2, "white").set(2, 0, 3, None)
    for y in range(1, 5):
        m.box(5, 6, y, y, 2, 2, "white" if y % 2 else "red")
    m.set(5, 0, 2, "red").set(6, 0, 2, "red")


@O("cocoa", "Hot cocoa: a red mug of hot chocolate with a marshmallow and a curl of steam.")
def cocoa(m):
    m.lathe([(0, 2.2, "dred"), (1, 2.4, "red"), (2, 2.4, "red"), (3, 2.4, "red"),
             (4, 2.4, "red"), (5, 2.4, "red", 1.6)])
    m.lathe([(5, 1.6, "dbrown")])
    m.paint(lambda x, y, z: y == 3 and (x + z) % 2 == 0, "white")
    m.box(1, 1, 1, 4, 5, 5, "red").box(2, 2, 1, 1, 5, 5, "red").box(2, 2, 4, 4, 5, 5, "red")
    m.set(5, 6, 5, "white").set(4, 6, 4, "white")
    m.set(5, 7, 5, "lgrey").set(4, 8, 5, "lgrey")


@O("fish", "Arctic char: a silver-blue fish with a pink belly, dark spots, a back fin and a"
   " forked tail, lying on a block of ice.")
def fish(m):
    art = """
...aa...
.aaaa..a
axaaaaaa
aaaappa.
.pppp..a
"""
    m.sprite(art, {"a": "steel", "x": "black", "p": "lpink"}, z=(4, 5), x0=1, y0=2, round=1)
    m.paint(lambda x, y, z: (x + y) % 3 == 0 and y >= 4 and 2 < x < 7, "iron")
    m.box(1, 8, 0, 1, 3, 6, "ice").paint(lambda x, y, z: y == 1 and (x + z) % 3 == 0, "white")


@O("whale_tail", "Whale tail: the dark tail of a diving whale above the blue sea.")
def whale_tail(m):
    m.box(1, 8, 0, 0, 1, 8, "deepsea").paint(lambda x, y, z: (x + z) % 3 == 0, "sea")
    art = """
BB....BB
BBB..BBB
.BBBBBB.
..BBBB..
...BB...
...BB...
...BB...
..wwww..
"""
    m.sprite(art, {"B": "navy", "w": "white"}, z=(4, 5), y0=1)
    m.set(4, 1, 3, "white").set(5, 1, 6, "white")


@O("orca", "Orca: a black killer whale leaping out of the sea in an arc, a white belly and eye"
   " patch, a tall back fin, and a splash below.")
def orca(m):
    m.box(1, 8, 0, 0, 3, 6, "sea").set(2, 1, 4, "lsky").set(3, 1, 5, "white")
    m.tilted_ball(4.6, 4.6, 5.0, 3.9, 1.5, 1.4, 40,
                  lambda u, v: "white" if v < -0.5 else "charcoal", bend=0.1)
    m.set(7, 7, 3, "white").set(3, 5, 4, "charcoal").set(3, 6, 4, "charcoal")
    m.set(2, 6, 4, "charcoal").set(1, 2, 4, "charcoal").set(2, 1, 5, "charcoal")


@O("reindeer", "Reindeer: a brown reindeer's head with big antlers and a red nose.")
def reindeer(m):
    art = """
D.D..D.D
DDD..DDD
..DDDD..
.FFFFFF.
.FxFFxF.
..FFFF..
..FffF..
..FrrF..
"""
    m.sprite(art, {"D": "dwood", "F": "brown", "x": "black", "f": "lbrown", "r": "red"},
             z=(4, 5), round=1, depth={"D": (4, 4)}, y0=1)
    m.set(4, 1, 3, "red").set(5, 1, 3, "red")


@O("fox", "Arctic fox: a white fox standing, seen from the side, a big bushy tail raised behind"
   " it, pointed ears, a black eye and nose.")
def fox(m):
    art = """
.....w.w
qq...www
qww..wxw
qww.wwwk
.wwwwww.
..wwwww.
..wwwww.
..w...w.
..q...q.
"""
    m.sprite(art, {"w": "white", "q": "lgrey", "x": "black", "k": "black"}, z=(4, 5), x0=1,
             round=1)


@O("earmuffs", "Earmuffs: two fluffy pink muffs joined by a silver headband arching over them.")
def earmuffs(m):
    for x in range(1, 9):
        for y in range(2, 9):
            d = ((x + 0.5 - 5.0) ** 2 + (y + 0.5 - 3.0) ** 2) ** 0.5
            if 3.0 <= d <= 3.9 and y >= 3:
                m.box(x, x, y, y, 4, 5, "silver")
    m.ball(2.0, 1.8, 4.5, 1.5, "pink", rz=1.8).ball(8.0, 1.8, 4.5, 1.5, "pink", rz=1.8)
    m.paint(lambda x, y, z: m.get(x, y, z) == "pink" and (x + y + z) % 3 == 0, "lpink")


@O("skate", "Ice skate: a white lace-up boot on a silver blade.")
def skate(m):
    art = """
.www....
.wrw....
.wwr....
.wwwwww.
.wwwwwww
.MMMMMMM
.m....m.
mmmmmmm.
"""
    m.sprite(art, {"w": "white", "r": "red", "M": "steel", "m": "silver"}, z=(4, 6), x0=0,
             depth={"m": (5, 5)})


@O("snow_globe", "Snow globe: a glass ball with a little fir tree and snow on a red base.")
def snow_globe(m):
    m.lathe([(0, 2.6, "dred"), (1, 2.4, "red")])
    m.ball(5.0, 5.0, 5.0, 3.0, "ice")
    m.paint(lambda x, y, z: m.get(x, y, z) == "ice" and y == 2, "white")
    for (x, y, z) in list(m.cells):
        if y >= 3 and 3 <= x <= 6 and z <= 3:
            m.set(x, y, z, None)
    m.set(3, 5, 3, "ice").set(6, 4, 3, "ice")
    m.lathe([(3, 1.2, "dgreen"), (4, 1.0, "dgreen"), (5, 0.8, "green"), (6, 0.6, "green")])
    m.box(4, 5, 3, 3, 3, 3, "white").set(3, 6, 4, "white").set(6, 5, 4, "white")
    m.set(4, 7, 4, "white").set(6, 7, 5, "white")


@O("snowshoes", "Snowshoes: a pair of big wooden snowshoes standing one behind the other, round at"
   " the top and tapering to a tail, laced with a lattice of thongs and a red strap across.")
def snowshoes(m):
    for cx, z in ((3.5, 3), (5.5, 6)):
        for x in range(1, 9):
            for y in range(0, 9):
                half = 2.8 * max(0.0, 1.0 - ((y + 0.5 - 5.6) / 3.5) ** 2) ** 0.5 if y >= 4 \
                    else 0.7 + 0.55 * y
                inside = abs(x + 0.5 - cx) <= half
                edge = abs(x + 0.5 - cx) > half - 1.0 or y in (0, 8)
                if inside and (edge or (x + y) % 2 == 0):
                    m.set(x, y, z, "dwood" if edge else "sand")
        m.box(int(cx) - 1, int(cx) + 1, 5, 5, z, z, "red")


@O("tent", "Tent: an orange polar expedition tent with steep sides, an open dark door, a guy"
   " line and pegs.")
def tent(m):
    art = """
...OO...
...OO...
..OOOO..
..OxxO..
.OOxxOO.
.OxxxxO.
OOxxxxOO
"""
    m.sprite(art, {"O": "orange", "x": "charcoal"}, z=(2, 2), y0=0)
    for z in range(3, 7):
        m.sprite(art.replace("x", "O"), {"O": "orange" if z % 2 else "lorange"}, z=(z, z), y0=0)
    m.box(4, 5, 7, 7, 2, 6, "dorange")
    m.set(1, 0, 1, "dgrey").set(8, 0, 1, "dgrey").set(1, 0, 7, "dgrey").set(8, 0, 7, "dgrey")
    m.set(4, 7, 1, "yellow").set(4, 8, 1, "red")


@O("kayak", "Kayak: a long yellow kayak seen from the side, its pointed ends turned up, a dark"
   " cockpit, and a double paddle with red blades held across it.")
def kayak(m):
    for x in range(1, 9):
        w = 1.9 * (1.0 - ((x + 0.5 - 5.0) / 4.2) ** 2)
        lift = 1 if x in (1, 8) else 0
        for y in (0, 1):
            for z in range(1, 9):
                if abs(z + 0.5 - 5.0) <= w + 0.1:
                    m.set(x, y + lift, z, "yellow" if y else "dyellow")
    m.box(4, 5, 2, 2, 4, 5, "charcoal").box(4, 5, 1, 1, 4, 5, "charcoal")
    for x, y in ((1, 6), (2, 5), (3, 5), (4, 4), (5, 4), (6, 3), (7, 3), (8, 2)):
        m.set(x, y, 3, "dgrey")
    m.box(1, 1, 6, 7, 3, 3, "red").box(8, 8, 1, 2, 3, 3, "red").set(2, 6, 3, "red")
    m.set(7, 2, 3, "red")


@O("aurora_crystal", "Northern-lights crystal: a cluster of pointed crystals on a block of ice,"
   " the tallest in the middle, glowing green at the foot and violet at the tips.")
def aurora_crystal(m):
    m.box(2, 7, 0, 0, 3, 6, "ice")
    _spike(m, (4.6, 0.0, 4.6), (4.8, 9.2, 4.8), 1.5, _aurora)
    _spike(m, (3.2, 0.0, 4.5), (1.2, 6.0, 3.8), 1.1, _aurora)
    _spike(m, (6.2, 0.0, 5.0), (8.4, 6.6, 5.6), 1.1, _aurora)
    _spike(m, (4.5, 0.0, 3.2), (3.6, 4.4, 1.2), 0.9, _aurora)
    m.paint(lambda x, y, z: y > 0 and (x + y - z) % 4 == 0, "white")


@O("fir_tree", "Fir tree: a snowy dark green fir tree of four sharp tiers, snow on each, on a"
   " brown trunk.")
def fir_tree(m):
    m.lathe([(0, 0.8, "dbrown"), (1, 3.7, "dgreen"), (2, 2.2, "white"), (3, 3.0, "dgreen"),
             (4, 1.6, "white"), (5, 2.3, "dgreen"), (6, 1.0, "white"), (7, 1.4, "dgreen"),
             (8, 0.6, "white")])
    m.paint(lambda x, y, z: y in (1, 3, 5) and (x + z) % 3 == 0, "vdgreen")


@O("hat", "Knitted hat: a blue and white winter hat with ear flaps ending in braids and a big"
   " red pompom on top.")
def hat(m):
    m.lathe([(3, 2.9, "white", 2.0), (4, 2.9, "blue"), (5, 2.7, "white"), (6, 2.1, "blue"),
             (7, 1.2, "blue")])
    m.paint(lambda x, y, z: y == 5 and (x + z) % 2 == 0, "navy")
    m.ball(5.0, 8.0, 5.0, 1.2, "red")
    for x in (2, 7):
        m.box(x, x, 1, 3, 4, 5, "blue").box(x, x, 0, 0, 4, 4, "white")


@O("snow_boot", "Snow boot: a tall brown boot with a white fur cuff, red laces and a thick dark"
   " sole.")
def snow_boot(m):
    art = """
WWWWW...
WWWWW...
FFFFF...
FrFFF...
FFrFF...
FrFFFFF.
FFFFFFFF
FFFFFFFF
xxxxxxxx
"""
    m.sprite(art, {"W": "offwhite", "F": "brown", "r": "red", "x": "charcoal"}, z=(3, 6), x0=1,
             round=1)


@O("moose", "Moose: a brown moose's head seen from the side, a long drooping nose, a beard"
   " hanging under its chin, and a wide flat antler.")
def moose(m):
    art = """
hhhh.h.h
.hhhhhh.
...hhh..
...DDD..
..DDxDD.
.DDDDDDD
DDDDDDDD
DxD..DD.
..F..D..
"""
    m.sprite(art, {"h": "lwood", "D": "dbrown", "x": "black", "F": "brown"}, z=(4, 5), x0=1,
             round=1, depth={"h": (3, 3)})
