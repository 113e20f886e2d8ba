"""Western treasures: the red desert, the saloon town and the railway."""
from functools import partial

from registry import treasure

W = partial(treasure, "Western")


@W("hat", "Cowboy hat: a brown felt hat with a wide brim curled up at the sides and a red band.")
def hat(m):
    m.lathe([(0, 4.0, "brown"), (1, 2.6, "red"), (2, 2.6, "brown"), (3, 2.5, "brown"),
             (4, 2.2, "lbrown")], squash=0.9)
    m.box(1, 1, 1, 1, 2, 7, "brown").box(8, 8, 1, 1, 2, 7, "brown")
    m.paint(lambda x, y, z: y == 4 and x in (4, 5), "dbrown")


@W("boot", "Cowboy boot with a spur: a tall tan boot with stitching, a heel and a silver spur.")
def boot(m):
    art = """
....TTT.
....tTT.
....TsT.
....tTT.
....TTT.
...tTTT.
TTTTTTT.
TTTTTTTm
.hh..hh.
"""
    m.sprite(art, {"T": "wood", "t": "dwood", "s": "lred", "h": "dbrown", "m": "silver"},
             z=(4, 6), x0=1)
    m.box(8, 8, 1, 1, 3, 3, "silver").box(8, 8, 1, 1, 7, 7, "silver")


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


@W("lasso", "Lasso: a coil of rope with a loop and a knot, lying on its side.")
def lasso(m):
    art = """
..hhhh..
.h....h.
h..hh..h
h.h..h.h
h.h..h.h
h..hh..h
.h....h.
..hXXh..
...XX...
"""
    m.sprite(art, {"h": "lwood", "X": "wood"}, z=(4, 5))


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


@W("lantern", "Oil lantern: a red railway lantern, a glass globe with a flame, a wire handle.")
def lantern(m):
    m.lathe([(0, 2.2, "red"), (1, 2.2, "dred"), (2, 1.6, "lyellow"), (3, 1.9, "lyellow"),
             (4, 1.6, "lyellow"), (5, 2.2, "dred"), (6, 1.5, "red")])
    m.paint(lambda x, y, z: 2 <= y <= 4 and x in (4, 5) and z in (4, 5), "orange")
    for x, z in ((3, 3), (6, 3), (3, 6), (6, 6)):
        m.box(x, x, 2, 4, z, z, "diron")
    m.box(3, 3, 7, 8, 5, 5, "diron").box(6, 6, 7, 8, 5, 5, "diron").box(4, 5, 8, 8, 5, 5, "diron")
    m.set(5, 3, 3, "yellow").set(4, 3, 3, "yellow")


@W("milk_bottle", "Milk bottle: a glass bottle of white milk with a red cap and a blue label.")
def milk_bottle(m):
    m.lathe([(0, 2.0, "white"), (1, 2.0, "white"), (2, 2.0, "blue"), (3, 2.0, "blue"),
             (4, 2.0, "white"), (5, 1.6, "white"), (6, 1.0, "white"), (7, 1.0, "white"),
             (8, 1.0, "red")])
    m.decal("""
.ww.
""", {"w": "white"}, x0=4, y0=2)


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


@W("banjo", "Banjo: a round white drum head in a silver rim on a long dark neck with pegs.")
def banjo(m):
    art = """
..mDDm..
...ZZ...
...ZZ...
..mmmm..
.mwwwwm.
mwwwwwwm
mwwFFwwm
.mwwwwm.
..mmmm..
"""
    m.sprite(art, {"D": "dbrown", "Z": "dwood", "m": "silver", "w": "offwhite", "F": "dwood"},
             z=(4, 4), depth={"m": (4, 5)})
    m.box(2, 7, 1, 7, 5, 5, "dwood").box(4, 5, 7, 8, 5, 5, "dwood")


@W("train", "Steam train: a black locomotive with a red cab, a tall funnel and red wheels.")
def train(m):
    # side view along x, two cells deep plus wheels on both sides
    art = """
.xx.....
.xx..RRR
xxxxxRwR
xxxxxRRR
xxxxxRRR
GxxxxRRR
.r.r..r.
"""
    m.sprite(art, {"x": "charcoal", "R": "red", "w": "lsky", "G": "gold", "r": "red"},
             z=(3, 6), depth={"r": (2, 7)})
    m.box(1, 1, 6, 8, 4, 5, "charcoal").box(1, 1, 8, 8, 4, 5, "grey")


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


@W("saddle", "Saddle: a leather saddle seen from the side, a high horn at the front, a high back,"
   " a red blanket under it and a stirrup hanging down.")
def saddle(m):
    art = """
.D......
.DF....F
.FFF..FF
.FFFFFFF
RRRRRRRR
RRRRRRRR
...D....
...D....
..mmm...
"""
    m.sprite(art, {"D": "dbrown", "F": "brown", "R": "red", "m": "silver"}, z=(3, 6),
             depth={"D": (4, 5), "m": (2, 3)})
    m.paint(lambda x, y, z: y == 4 and x in (1, 8), "lred")
    m.box(4, 4, 1, 2, 2, 2, "dbrown").box(3, 5, 0, 0, 2, 2, "silver")


@W("wagon", "Covered wagon: a wooden cart with a white canvas roof and two big wheels.")
def wagon(m):
    m.box(1, 8, 2, 3, 3, 6, "wood")
    m.box(1, 8, 4, 6, 3, 6, "offwhite").box(1, 8, 7, 7, 4, 5, "offwhite")
    m.paint(lambda x, y, z: y >= 4 and x in (3, 6), "lgrey")
    for x in (2, 7):
        m.box(x - 1, x + 1, 0, 2, 2, 2, "dwood").box(x, x, 1, 1, 2, 2, "iron")
        m.box(x - 1, x + 1, 0, 2, 7, 7, "dwood").box(x, x, 1, 1, 7, 7, "iron")


@W("coffee_pot", "Coffee pot: a blue enamel pot with white speckles, a spout and a handle.")
def coffee_pot(m):
    m.lathe([(0, 2.2, "blue"), (1, 2.4, "blue"), (2, 2.4, "blue"), (3, 2.2, "blue"),
             (4, 1.8, "blue"), (5, 1.6, "blue"), (6, 1.0, "navy")], cx=5.0)
    m.paint(lambda x, y, z: (x + y + z) % 4 == 0 and y < 5, "white")
    m.box(2, 2, 3, 3, 5, 5, "blue").box(1, 1, 4, 5, 5, 5, "blue")
    m.box(8, 8, 1, 4, 5, 5, "navy").box(7, 7, 4, 4, 5, 5, "navy").box(7, 7, 1, 1, 5, 5, "navy")


@W("harmonica", "Harmonica: a silver mouth organ held upright, a row of dark holes on its front.")
def harmonica(m):
    m.box(1, 8, 2, 5, 4, 6, "silver")
    m.box(1, 8, 3, 4, 3, 3, "wood")
    for x in range(1, 9):
        m.set(x, 3, 3, "charcoal" if x % 2 else "wood").set(x, 4, 3, "charcoal" if x % 2 else "wood")
    m.box(1, 8, 5, 5, 4, 6, "steel").box(1, 8, 2, 2, 4, 6, "steel")
    m.box(1, 1, 2, 5, 4, 6, "steel").box(8, 8, 2, 5, 4, 6, "steel")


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


@W("windmill", "Windmill: a desert wind pump, a wheel of silver blades and a red tail on a tower.")
def windmill(m):
    art = """
.m.m.m..
mmmmm...
.mmzmRRR
mmmmm...
.m.z.m..
...z....
..z.z...
..z.z...
.z...z..
"""
    m.sprite(art, {"m": "silver", "z": "iron", "R": "red"}, z=(3, 3), x0=1,
             depth={"z": (4, 4), "R": (4, 4)})
    m.box(4, 4, 0, 3, 5, 5, "iron").box(4, 4, 5, 6, 4, 4, "iron")


@W("barrel", "Barrel: a wooden barrel with iron hoops.")
def barrel(m):
    m.lathe([(y, r, "wood") for y, r in enumerate((2.4, 2.8, 3.1, 3.3, 3.3, 3.1, 2.8, 2.4))])
    m.paint(lambda x, y, z: y in (1, 6), "iron")
    m.paint(lambda x, y, z: y == 7 and 4 <= x <= 5, "lwood")
    m.paint(lambda x, y, z: (x + z) % 3 == 0 and y not in (1, 6), "dwood")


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


@W("canteen", "Canteen: a round army water flask in green cloth with a cap and a strap.")
def canteen(m):
    art = """
...mm...
..ZMMZ..
.NNNNNN.
NNnnnnNN
NnnNNnnN
NnnNNnnN
NNnnnnNN
.NNNNNN.
..NNNN..
"""
    m.sprite(art, {"m": "silver", "M": "steel", "Z": "dwood", "N": "dlime", "n": "lime"},
             z=(4, 5), round=1)
    m.box(1, 1, 3, 7, 5, 5, "dwood").box(8, 8, 3, 7, 5, 5, "dwood")


@W("dynamite", "Dynamite: three red sticks tied with rope, with a burning fuse.")
def dynamite(m):
    for cx, cz, c in ((3.0, 4.0, "red"), (5.0, 4.0, "lred"), (7.0, 4.0, "red"),
                      (4.0, 6.0, "lred"), (6.0, 6.0, "red")):
        m.lathe([(y, 1.0, c) for y in range(0, 6)], cx=cx, cz=cz)
    m.paint(lambda x, y, z: y == 2, "wood")
    m.paint(lambda x, y, z: y == 5, "dred")
    m.box(4, 4, 6, 6, 3, 3, "charcoal").box(5, 5, 7, 7, 3, 3, "charcoal")
    m.set(5, 8, 3, "orange").set(6, 8, 3, "yellow")


@W("water_tower", "Water tower: a wooden railway water tank with hoops on four stilts, and a spout.")
def water_tower(m):
    m.lathe([(y, 2.8, "wood") for y in range(4, 8)] + [(8, 1.8, "dwood")])
    m.paint(lambda x, y, z: y in (4, 7) and y < 8, "iron")
    m.paint(lambda x, y, z: y in (5, 6) and (x + z) % 3 == 0, "dwood")
    for x, z in ((3, 3), (6, 3), (3, 6), (6, 6)):
        m.box(x, x, 0, 3, z, z, "dwood")
    m.box(3, 6, 2, 2, 3, 3, "wood").box(3, 6, 2, 2, 6, 6, "wood")
    m.box(2, 2, 4, 4, 5, 5, "iron").box(1, 1, 3, 4, 5, 5, "iron")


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
