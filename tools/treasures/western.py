"""Western treasures: the red desert, the saloon town and the railway."""
from functools import partial

from registry import treasure

W = partial(treasure, "Western")


def _wheel(m, cx, z, rim, hub):
    """A small wheel three cells across on the ground, standing in the x-y plane at depth z."""
    for dx, dy in ((-1, 1), (1, 1), (0, 0), (0, 2)):
        m.set(cx + dx, dy, z, rim)
    m.set(cx, 1, z, hub)


@W("hat", "Cowboy hat: a brown felt hat, its wide brim curled up high at both sides, a tall"
   " dented crown and a red band.")
def hat(m):
    m.lathe([(0, 3.6, "brown"), (1, 2.3, "red"), (2, 2.3, "brown"), (3, 2.2, "brown"),
             (4, 2.0, "brown"), (5, 1.6, "lbrown")], squash=0.8)
    for x in (1, 8):
        m.box(x, x, 1, 2, 3, 6, "brown").set(x, 3, 4, "dbrown").set(x, 3, 5, "dbrown")
    m.paint(lambda x, y, z: y == 5 and x in (4, 5), "dbrown")
    m.set(4, 5, 5, None).set(5, 5, 5, None)


@W("boot", "Cowboy boot with a spur: a tall tan boot with a pointed toe, a scalloped top, a"
   " stitched shaft, an underslung heel and a silver spur wheel at the back.")
def boot(m):
    art = """
...TT.TT
...TTTTT
...TtTsT
...TTTTT
...TtTTT
...TTTTT
.TTTTTTT
TTTTTTTT
.hhh..hh
"""
    m.sprite(art, {"T": "wood", "t": "dwood", "s": "lred", "h": "dbrown"}, z=(4, 5), x0=1)
    m.box(2, 3, 1, 2, 6, 6, "wood").box(6, 8, 2, 5, 6, 6, "wood")
    # the spur: a strap round the heel and a star wheel sticking out behind it
    m.box(8, 8, 2, 2, 3, 6, "silver").set(8, 1, 7, "silver").set(8, 2, 8, "steel")
    m.set(8, 0, 8, "steel").set(8, 1, 8, "silver")


@W("sheriff_star", "Sheriff star: a six-pointed golden badge with a round silver middle.")
def sheriff_star(m):
    art = """
...gg...
...GG...
GG.GG.GG
.GGGGGG.
..GmmG..
.GGmmGG.
GG.GG.GG
...GG...
...gg...
"""
    m.sprite(art, {"G": "gold", "g": "lgold", "m": "silver"}, z=(4, 5), depth={"m": (3, 5)})
    for x, y in ((1, 6), (8, 6), (1, 2), (8, 2)):
        m.set(x, y, 4, "lgold")


@W("lasso", "Lasso: a coil of tan rope lying on the ground, the rope running up to a wide open"
   " loop with its knot.")
def lasso(m):
    m.lathe([(0, 3.2, "lwood", 2.0), (1, 2.8, "wood", 1.6)])
    cx, cy = 4.5, 6.0
    for x in range(1, 9):
        for y in range(3, 9):
            d = ((x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2) ** 0.5
            if 1.8 < d <= 2.8:
                m.set(x, y, 4, "lwood")
    m.set(4, 3, 4, "dwood").set(4, 2, 4, "wood").set(4, 2, 3, "wood")


@W("horseshoe", "Horseshoe: an iron horseshoe, open end up, with nail holes.")
def horseshoe(m):
    art = """
MM....MM
MM....MM
MM....MM
zM....Mz
MM....MM
MMz..zMM
.MMMMMM.
..MzzM..
"""
    m.sprite(art, {"M": "steel", "z": "iron"}, z=(4, 5))


@W("cactus", "Cactus: a green saguaro with two arms in a clay pot, with a pink flower.")
def cactus(m):
    art = """
...PP...
...VV...
V..VV...
V..VVn.V
VVVVV..V
...VVVVV
...VV...
..OOOO..
..0OO0..
"""
    m.sprite(art, {"V": "green", "n": "dgreen", "P": "pink", "O": "orange", "0": "dorange"},
             z=(4, 5), round=1)


@W("wagon_wheel", "Wagon wheel: a wooden wheel with an iron rim, eight spokes and a hub.")
def wagon_wheel(m):
    art = """
..MMMM..
.M.XX.M.
M.X.X.XM
MXXDDX.M
M.XDDXXM
MX.X.X.M
.M.XX.M.
..MMMM..
"""
    m.sprite(art, {"M": "iron", "X": "wood", "D": "dwood"}, z=(4, 5), y0=0)


@W("water_pump", "Water pump: a cast-iron hand pump on a stone block, its spout over a wooden"
   " bucket and its long handle raised.")
def water_pump(m):
    m.box(3, 6, 0, 0, 3, 6, "grey").paint(lambda x, y, z: (x + z) % 2 == 0, "lgrey")
    m.lathe([(y, 1.1, "vdgreen") for y in range(1, 7)] + [(7, 0.8, "dgreen")], cx=5.0, cz=5.0)
    m.box(2, 3, 5, 5, 4, 5, "vdgreen").box(2, 2, 4, 4, 4, 5, "dgreen")
    m.box(6, 6, 7, 7, 4, 5, "iron").box(7, 7, 8, 8, 4, 5, "iron").box(8, 8, 8, 8, 4, 5, "iron")
    m.lathe([(0, 1.3, "wood"), (1, 1.3, "iron"), (2, 1.3, "wood", 0.6)], cx=2.0, cz=4.5)


@W("rocking_chair", "Rocking chair: a wooden porch chair seen from the side, curved rockers, a"
   " seat, arm rests and a tall slanted back with spindles.")
def rocking_chair(m):
    for z in (2, 7):
        for x, y in ((1, 1), (2, 0), (3, 0), (4, 0), (5, 0), (6, 0), (7, 1), (8, 2)):
            m.set(x, y, z, "dwood")
        m.box(2, 2, 1, 2, z, z, "wood").box(6, 6, 1, 2, z, z, "wood")
        m.box(2, 6, 5, 5, z, z, "wood").box(2, 2, 4, 4, z, z, "wood")
    m.box(2, 6, 3, 3, 2, 7, "wood")
    m.box(6, 6, 4, 5, 2, 7, "dwood").box(7, 7, 6, 8, 2, 7, "dwood")
    for z in (3, 6):
        m.set(6, 4, z, None).set(7, 6, z, None).set(7, 7, z, None)


@W("guitar", "Acoustic guitar: a wooden body with a sound hole, a long neck and tuning pegs.")
def guitar(m):
    art = """
...DD...
...ZZ...
...ZZ...
...ZZ...
..XXXX..
.XXXXXX.
.XXxxXX.
.XXxxXX.
..XXXX..
"""
    m.sprite(art, {"D": "dbrown", "Z": "dwood", "X": "lwood", "x": "dbrown"}, z=(4, 5),
             depth={"Z": (5, 5), "D": (5, 5)})
    m.paint(lambda x, y, z: y == 1 and x in (4, 5), "dwood")


@W("banjo", "Banjo: a round white drum head in a wooden rim, its long dark neck slanting up to"
   " the right to a peghead with silver pegs.")
def banjo(m):
    cx, cy = 3.5, 2.5
    for x in range(1, 7):
        for y in range(0, 6):
            d = ((x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2) ** 0.5
            if d <= 2.6:
                m.set(x, y, 4, "wood" if d > 1.9 else "white")
                m.set(x, y, 5, "dwood")
    m.set(3, 1, 3, "dwood").set(3, 2, 3, "charcoal")  # the tailpiece and the bridge
    for k in range(4):
        m.set(5 + k, 4 + k, 4, "dbrown").set(4 + k, 4 + k, 4, "dbrown")
    m.set(8, 8, 4, "dwood").set(7, 8, 4, "dwood").set(8, 8, 3, "silver").set(6, 8, 3, "silver")
    m.set(6, 5, 3, "silver")  # the fifth peg, half way up the neck


@W("train", "Steam train: a black locomotive seen from the side, a tall funnel, a gold dome and"
   " lamp, a red cab with a window and a roof, and big red wheels.")
def train(m):
    m.box(1, 5, 3, 5, 3, 6, "charcoal")
    for x in range(1, 6):
        for y, z in ((5, 3), (5, 6), (3, 3), (3, 6)):
            m.set(x, y, z, None)
    m.set(1, 4, 3, "lyellow").set(1, 4, 4, "gold")
    m.box(2, 2, 6, 7, 4, 5, "charcoal").box(1, 3, 8, 8, 4, 5, "dgrey")
    m.box(4, 4, 6, 6, 4, 5, "gold")
    m.box(6, 8, 3, 6, 3, 6, "red").box(5, 8, 7, 7, 2, 7, "dred")
    m.set(7, 5, 3, "lsky").set(7, 5, 6, "lsky")
    m.box(1, 1, 0, 0, 3, 6, "steel").box(2, 8, 2, 2, 3, 6, "dgrey")
    for z in (2, 7):
        for cx in (3, 7):
            _wheel(m, cx, z, "red", "charcoal")
    m.box(2, 8, 0, 1, 3, 6, "dgrey")


@W("bull_skull", "Bull skull: a bleached long skull with dark eye holes and horns curving up.")
def bull_skull(m):
    art = """
q......q
q......q
qw....wq
.wwwwww.
..wwww..
..xwwx..
..wwww..
...ww...
...kk...
"""
    m.sprite(art, {"w": "offwhite", "q": "lgrey", "x": "charcoal", "k": "grey"}, z=(4, 5),
             y0=0, depth={"q": (4, 4)})


@W("saddle", "Saddle on a fence rail: a brown leather saddle with a horn at the front and a high"
   " back over a red blanket, a long fender with a silver stirrup hanging on each side.")
def saddle(m):
    m.box(1, 8, 2, 3, 4, 5, "wood").paint(lambda x, y, z: x in (1, 8), "dwood")
    m.box(2, 7, 4, 4, 3, 6, "red").paint(lambda x, y, z: x in (2, 7), "dred")
    m.box(3, 6, 5, 5, 3, 6, "brown").box(4, 5, 5, 5, 4, 5, "dbrown")
    m.box(7, 7, 5, 6, 3, 6, "brown").box(7, 7, 7, 7, 4, 5, "dbrown")
    m.box(2, 2, 5, 6, 3, 6, "brown").box(2, 2, 7, 7, 4, 5, "dbrown").box(1, 2, 8, 8, 4, 5, "dbrown")
    for z in (2, 7):
        m.box(4, 5, 2, 4, z, z, "brown")
        m.box(3, 6, 0, 0, z, z, "silver").set(3, 1, z, "silver").set(6, 1, z, "silver")


@W("wagon", "Covered wagon: a wooden wagon with a white canvas roof on round hoops, big spoked"
   " wheels at the front and back, and a shaft at the front.")
def wagon(m):
    m.box(2, 7, 2, 3, 3, 6, "wood")
    for x in range(2, 8):
        for y in range(4, 9):
            for z in range(2, 8):
                if ((y + 0.5 - 4.0) ** 2 + (z + 0.5 - 5.0) ** 2) ** 0.5 <= 3.0 and y >= 4:
                    m.set(x, y, z, "offwhite")
    m.box(2, 2, 4, 7, 4, 5, "charcoal")  # the opening at the front of the canvas
    m.paint(lambda x, y, z: x in (4, 7) and y >= 4, "lgrey")
    for cx in (2, 7):
        for z in (2, 7):
            _wheel(m, cx, z, "dwood", "iron")
    m.box(1, 1, 1, 1, 4, 5, "dwood")


@W("coffee_pot", "Coffee pot: a tall blue enamel camp pot with white speckles, narrowing to a"
   " lid with a knob, a long spout and a big handle.")
def coffee_pot(m):
    m.lathe([(0, 2.0, "blue"), (1, 2.0, "blue"), (2, 1.9, "blue"), (3, 1.7, "blue"),
             (4, 1.5, "blue"), (5, 1.3, "blue"), (6, 1.3, "navy"), (7, 0.6, "navy")], cx=4.5)
    m.paint(lambda x, y, z: (x + y + z) % 4 == 0 and y < 6, "white")
    m.set(2, 3, 4, "blue").set(1, 4, 4, "blue").set(1, 5, 4, "blue")
    for x, y in ((6, 6), (7, 6), (8, 5), (8, 4), (8, 3), (8, 2), (7, 1)):
        m.set(x, y, 4, "navy")


@W("harmonica", "Harmonica: a slim silver mouth organ lying across, a row of dark holes along its"
   " wooden comb at the front.")
def harmonica(m):
    m.box(1, 8, 3, 4, 4, 5, "silver").box(1, 8, 3, 3, 3, 3, "wood")
    for x in range(1, 9):
        m.set(x, 3, 3, "charcoal" if x % 2 else "wood")
    m.box(1, 8, 4, 4, 3, 5, "steel")


@W("nugget", "Gold nugget: a lumpy shining nugget of gold.")
def nugget(m):
    m.ball(5.0, 2.6, 5.0, 3.2, "gold", ry=2.6, rz=2.8)
    m.ball(3.4, 4.0, 4.6, 1.6, "gold").ball(6.6, 3.6, 5.6, 1.6, "gold")
    m.paint(lambda x, y, z: (x * 7 + y * 3 + z * 5) % 6 == 0, "lgold")
    m.paint(lambda x, y, z: (x * 5 + y * 11 + z) % 7 == 0, "dgold")
    m.paint(lambda x, y, z: y >= 5, "lyellow")


@W("pickaxe", "Pickaxe: an iron pick head on a wooden handle.")
def pickaxe(m):
    art = """
.zMMMMz.
zM.XX.Mz
z..XX..z
...XX...
...XX...
...XX...
...ZZ...
...ZZ...
...ZZ...
"""
    m.sprite(art, {"M": "steel", "z": "iron", "X": "wood", "Z": "dwood"}, z=(4, 5))


@W("windmill", "Windmill: a desert wind pump, a wheel of red and white blades facing the front on"
   " top of a braced wooden tower, and a red tail vane behind the wheel.")
def windmill(m):
    art = """
r.w.r
.rwr.
wwDww
.rwr.
r.w.r
"""
    m.sprite(art, {"r": "red", "w": "white", "D": "charcoal"}, z=(2, 2), x0=2, y0=4)
    m.box(4, 4, 6, 6, 3, 7, "iron")
    m.box(4, 4, 5, 8, 8, 8, "red")
    for y in range(0, 5):
        left, right = 1 + (y + 1) // 2, 7 - (y + 1) // 2
        for z in (4, 6):
            m.set(left, y, z, "wood").set(right, y, z, "wood")
    for z in (4, 6):
        m.box(2, 6, 2, 2, z, z, "dwood")
    m.box(3, 5, 4, 4, 4, 6, "dwood").box(4, 4, 5, 5, 4, 5, "iron")


@W("barrel", "Barrel: a wooden barrel with dark iron hoops lying on its side on two wooden"
   " chocks.")
def barrel(m):
    for x in range(1, 9):
        r = 3.2 - 0.13 * (x + 0.5 - 5.0) ** 2
        for y in range(1, 9):
            for z in range(1, 9):
                if ((y + 0.5 - 4.6) ** 2 + (z + 0.5 - 5.0) ** 2) ** 0.5 <= r:
                    m.set(x, y, z, "diron" if x in (2, 7) else "wood")
    m.paint(lambda x, y, z: x in (1, 8), "lwood")
    m.paint(lambda x, y, z: x not in (1, 2, 7, 8) and (y + z) % 3 == 0, "dwood")
    m.set(5, 7, 3, "dwood")
    m.box(3, 3, 0, 1, 2, 7, "dwood").box(6, 6, 0, 1, 2, 7, "dwood")


@W("poster", "Wanted poster: a paper sign with a face, a red WANTED band and a nail.")
def poster(m):
    art = """
...kk...
wwwwwwww
wRRRRRRw
wwwwwwww
ww.DD.ww
ww.ss.ww
ww.ss.ww
wwwwwwww
wwGGGGww
"""
    m.sprite(art, {"w": "lwood", "R": "red", "D": "dbrown", "s": "skin", "G": "dgold",
                   "k": "iron", ".": "lwood"}, z=(5, 5))
    m.decal("""
wwwwwwww
wRRRRRRw
wwwwwwww
wwDDDDww
ww.ss.ww
wwssssww
wwwwwwww
wwGGGGww
""".replace(".", "w"), {"w": "lwood", "R": "red", "D": "dbrown", "s": "skin", "G": "dgold"})
    m.box(1, 8, 0, 7, 6, 6, "wood")


@W("cards", "Playing cards: a fanned hand of three cards, the front one the ace of hearts.")
def cards(m):
    m.box(1, 4, 1, 7, 6, 6, "white").box(5, 8, 2, 8, 6, 6, "white")
    m.box(2, 7, 0, 8, 4, 4, "white")
    m.decal("""
.r....
......
..rr..
.rrrr.
..rr..
......
....r.
""", {"r": "red"}, x0=2, y0=1)
    m.paint(lambda x, y, z: z == 6 and (x in (1, 8) or y in (1, 2, 7, 8)), "lblue")
    m.paint(lambda x, y, z: z == 6 and x in (2, 3, 6, 7) and y in (3, 5), "blue")


@W("dice", "Dice: two white dice with black dots, one tipped onto the other.")
def dice(m):
    m.box(1, 4, 0, 3, 2, 5, "white").box(5, 8, 0, 3, 4, 7, "offwhite")
    m.box(3, 6, 4, 7, 3, 6, "white")
    m.set(2, 2, 2, "black").set(3, 1, 2, "black").set(1, 0, 2, None)
    m.set(5, 2, 4, "black").set(6, 1, 4, "black").set(7, 2, 4, "black").set(7, 0, 4, "black")
    m.set(4, 6, 3, "black").set(5, 5, 3, "black")
    m.set(4, 7, 4, "red").set(5, 7, 5, "red")


@W("canteen", "Canteen: a round flat water flask in a grey felt cover with a dark stitched rim, a"
   " silver spout with a cork, and a brown carrying strap in an arch over it.")
def canteen(m):
    cx, cy = 4.5, 3.0
    for x in range(1, 9):
        for y in range(0, 6):
            d = ((x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2) ** 0.5
            if d <= 3.0:
                c = "dgrey" if d > 2.2 else "grey"
                m.set(x, y, 4, c).set(x, y, 5, c)
                if d <= 1.6:
                    m.set(x, y, 3, "lgrey")
    m.box(4, 4, 6, 6, 4, 5, "silver").box(4, 4, 7, 7, 4, 5, "dwood")
    for x, y in ((1, 4), (1, 5), (1, 6), (2, 7), (3, 8), (4, 8), (5, 8), (6, 8), (7, 7),
                 (8, 6), (8, 5), (8, 4)):
        m.set(x, y, 5, "dbrown")


@W("dynamite", "Dynamite: a bundle of three red sticks tied with a brown cord, the middle one"
   " taller, its black fuse curling up to a yellow spark.")
def dynamite(m):
    for x0, top in ((2, 4), (4, 6), (6, 4)):
        m.box(x0, x0 + 1, 0, top, 4, 5, "red")
        m.box(x0, x0 + 1, top, top, 4, 5, "lred")
    m.box(2, 7, 2, 2, 3, 6, "brown")
    m.set(4, 7, 4, "charcoal").set(5, 8, 4, "charcoal").set(6, 8, 4, "charcoal")
    m.set(7, 8, 4, "yellow").set(8, 8, 4, "orange").set(7, 7, 4, "orange").set(8, 7, 3, "lyellow")


@W("water_tower", "Water tower: a wide wooden railway water tank with iron hoops and a pointed"
   " roof on four braced stilts, and a spout hanging from its side.")
def water_tower(m):
    m.lathe([(y, 3.0, "wood") for y in range(4, 7)] + [(7, 2.3, "dwood"), (8, 1.2, "dwood")])
    m.paint(lambda x, y, z: y in (4, 6), "iron")
    m.paint(lambda x, y, z: y == 5 and (x + z) % 3 == 0, "dwood")
    for x, z in ((2, 2), (7, 2), (2, 7), (7, 7)):
        m.box(x, x, 0, 3, z, z, "dwood")
    for z in (2, 7):
        m.set(3, 1, z, "wood").set(4, 2, z, "wood").set(5, 2, z, "wood").set(6, 1, z, "wood")
    m.box(1, 1, 2, 4, 5, 5, "iron")


@W("campfire", "Campfire: crossed logs in a ring of stones under orange and yellow flames.")
def campfire(m):
    m.lathe([(0, 3.6, "grey", 2.4)])
    m.box(2, 7, 1, 1, 4, 5, "wood").box(4, 5, 1, 1, 2, 7, "dwood")
    m.lathe([(1, 1.6, "orange"), (2, 2.0, "orange"), (3, 1.8, "orange"), (4, 1.4, "yellow"),
             (5, 1.0, "yellow"), (6, 0.8, "lyellow")])
    m.paint(lambda x, y, z: y in (2, 3) and x in (4, 5) and z in (4, 5), "yellow")
    m.set(3, 4, 4, "orange").set(6, 5, 5, "orange").set(5, 7, 5, "yellow")
    m.paint(lambda x, y, z: y == 0 and (x + z) % 2 == 0, "dgrey")


@W("eagle", "Eagle: a bald eagle with spread brown wings, a white head and a yellow beak.")
def eagle(m):
    art = """
...ww...
...wwY..
D..ww..D
DD.FF.DD
DDFFFFDD
.DFFFFD.
..FFFF..
...ww...
..Y..Y..
"""
    m.sprite(art, {"w": "white", "Y": "yellow", "D": "dbrown", "F": "brown"}, z=(4, 5),
             depth={"D": (5, 5)}, round=1)
