"""City treasures: blocks of houses, streets, a park and an elevated train."""
from functools import partial

from registry import treasure

C = partial(treasure, "City")


def _wheels(m, xs, z0, z1, y=0):
    for x in xs:
        m.box(x, x + 1, y, y + 1, z0, z0, "charcoal").box(x, x + 1, y, y + 1, z1, z1, "charcoal")


@C("car", "Car: a small round blue city car, domed like a beetle, with windows, round"
   " headlights and black wheels.")
def car(m):
    m.ball(4.8, 1.2, 5.0, 3.8, "blue", ry=3.4, rz=2.0)
    m.paint(lambda x, y, z: y == 0, "dgrey")
    m.paint(lambda x, y, z: y == 3 and 3 <= x <= 6, "lsky")
    m.paint(lambda x, y, z: y == 3 and x in (4,) and 4 <= z <= 5, "blue")
    m.set(1, 2, 4, "lyellow").set(1, 2, 5, "lyellow").set(8, 2, 4, "red").set(8, 2, 5, "red")
    for x in (2, 6):
        for z in (2, 7):
            m.box(x, x + 1, 0, 1, z, z, "charcoal")
        m.set(x, 1, 2, "silver").set(x + 1, 0, 2, "silver")


@C("bus", "Bus: a yellow school bus, a row of windows, a windscreen, a black stripe and wheels.")
def bus(m):
    m.box(1, 8, 1, 5, 3, 6, "yellow").box(1, 8, 5, 5, 3, 6, "lyellow")
    for x in range(2, 9):
        m.box(x, x, 3, 4, 3, 3, "lsky" if x % 2 == 0 else "yellow")
        m.box(x, x, 3, 4, 6, 6, "lsky" if x % 2 == 0 else "yellow")
    m.box(1, 1, 3, 4, 4, 5, "lsky").box(1, 8, 2, 2, 3, 3, "charcoal").box(1, 8, 2, 2, 6, 6, "charcoal")
    m.box(1, 1, 1, 1, 3, 6, "charcoal").set(1, 1, 3, "lyellow").set(1, 1, 6, "lyellow")
    m.box(1, 1, 2, 2, 4, 5, "charcoal")
    for x in (2, 6):
        m.box(x, x + 1, 0, 1, 2, 2, "charcoal").box(x, x + 1, 0, 1, 7, 7, "charcoal")


@C("taxi", "Taxi: a yellow cab with a chequered stripe and a TAXI sign on the roof.")
def taxi(m):
    m.box(1, 8, 1, 2, 3, 6, "yellow").box(3, 6, 3, 4, 3, 6, "yellow")
    m.box(3, 6, 3, 3, 3, 3, "lsky").box(3, 6, 3, 3, 6, 6, "lsky").box(6, 6, 3, 3, 3, 6, "lsky")
    m.box(3, 3, 3, 3, 3, 6, "lsky")
    m.paint(lambda x, y, z: y == 2 and (z in (3, 6)) and x % 2 == 0, "black")
    m.box(4, 5, 5, 5, 4, 5, "white").set(4, 5, 4, "red").set(5, 5, 5, "red")
    _wheels(m, (2, 6), 2, 7)


@C("traffic_light", "Traffic light: a dark traffic light with red, amber and green lamps on a pole.")
def traffic_light(m):
    m.box(4, 5, 0, 2, 4, 5, "dgrey").box(3, 6, 0, 0, 3, 6, "grey")
    m.box(3, 6, 3, 8, 4, 6, "charcoal")
    m.box(4, 5, 7, 8, 3, 3, "red").box(4, 5, 5, 6, 3, 3, "orange").box(4, 5, 3, 4, 3, 3, "green")
    m.box(4, 5, 8, 8, 3, 3, "lred")


@C("phone", "Phone: a smartphone leaning back on its stand, a bright screen with app squares, a"
   " camera dot and a button.")
def phone(m):
    for y in range(0, 9):
        z = 2 + y // 2
        m.box(2, 7, y, y, z, z + 1, "charcoal")
        if 1 <= y <= 7:
            m.box(3, 6, y, y, z, z, "sky")
    for x, y, c in ((3, 6, "red"), (5, 6, "yellow"), (3, 4, "green"), (5, 4, "white"),
                    (3, 2, "pink"), (5, 2, "orange")):
        m.set(x, y, 2 + y // 2, c)
    m.set(4, 0, 2, "grey").set(5, 0, 2, "grey").set(4, 8, 6, "black")
    m.box(3, 6, 0, 1, 5, 6, "dgrey").box(4, 5, 2, 3, 6, 7, "dgrey")


@C("camera", "Camera: a black photo camera with a silver top, a raised viewfinder with a flash,"
   " a red button and a big round lens sticking out at the front.")
def camera(m):
    m.box(1, 8, 1, 5, 5, 6, "charcoal").box(1, 8, 5, 5, 5, 6, "silver")
    m.box(3, 6, 6, 6, 5, 6, "charcoal").box(3, 4, 6, 6, 4, 4, "white").set(7, 6, 5, "red")
    cx, cy = 4.5, 3.0
    for x in range(2, 8):
        for y in range(0, 6):
            d = ((x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2) ** 0.5
            if d <= 2.2:
                m.box(x, x, y, y, 3, 4, "steel" if d > 1.2 else "black")
                m.set(x, y, 2, "silver" if d > 1.2 else ("sky" if (x, y) == (4, 3) else "navy"))


@C("headphones", "Headphones: red over-ear headphones with a black headband.")
def headphones(m):
    art = """
..xxxx..
.x....x.
x......x
x......x
RR....RR
RR....RR
RR....RR
"""
    m.sprite(art, {"x": "charcoal", "R": "red"}, z=(4, 5), depth={"R": (3, 6)}, y0=1)
    m.box(2, 2, 2, 4, 4, 5, "charcoal").box(7, 7, 2, 4, 4, 5, "charcoal")


@C("saxophone", "Saxophone: a shining golden saxophone standing up, its body curving at the"
   " bottom into a wide bell that opens upwards, silver keys and a black mouthpiece on its neck.")
def saxophone(m):
    art = """
.kk.....
..GG....
...G....
...GG...
...GG.gg
...GG.GG
...GGGGG
....GGG.
"""
    m.sprite(art, {"G": "gold", "g": "lgold", "k": "black"}, z=(4, 5), x0=1, y0=1)
    m.lathe([(2, 1.2, "gold"), (3, 1.4, "gold"), (4, 1.7, "gold", 0.8),
             (5, 2.0, "lgold", 1.1)], cx=7.0, cz=5.0)
    m.set(4, 3, 3, "silver").set(4, 5, 3, "silver").set(5, 6, 3, "silver")


@C("coffee_cup", "Coffee cup: a paper takeaway cup with a brown sleeve and a white lid.")
def coffee_cup(m):
    m.lathe([(0, 1.8, "white"), (1, 2.0, "white"), (2, 2.2, "wood"), (3, 2.3, "wood"),
             (4, 2.4, "wood"), (5, 2.5, "white"), (6, 2.6, "white"), (7, 2.8, "white"),
             (8, 2.2, "lgrey")])
    m.paint(lambda x, y, z: y == 3 and x in (4, 5) and z <= 3, "dwood")
    m.set(5, 8, 3, "charcoal")


@C("pizza", "Pizza slice: a triangle of pizza with a golden crust, cheese and pepperoni.")
def pizza(m):
    art = """
XXXXXXXX
XyyyyyyX
.yryyry.
.yyyyyy.
..yyry..
..yyyy..
...yy...
...yy...
"""
    m.sprite(art, {"X": "wood", "y": "lyellow", "r": "red"}, z=(4, 4), y0=1,
             depth={"X": (4, 5)})
    m.set(3, 7, 3, "red").set(6, 4, 3, "green").set(5, 3, 3, "red")


@C("hamburger", "Hamburger: a wide burger, a sesame bun on top, lettuce hanging out over the edge,"
   " cheese, tomato and a patty on the bottom bun.")
def hamburger(m):
    m.lathe([(0, 2.9, "wood"), (1, 3.2, "dbrown"), (2, 3.7, "yellow"), (3, 3.2, "red"),
             (4, 3.0, "wood"), (5, 2.3, "wood")])
    m.paint(lambda x, y, z: y >= 4 and (x * 3 + z) % 5 == 0, "offwhite")
    for x, z in ((1, 3), (1, 6), (8, 4), (8, 7), (3, 1), (6, 1), (4, 8), (7, 8), (2, 2), (7, 2),
                 (1, 4), (8, 5), (5, 1), (5, 8)):
        m.set(x, 3, z, "green").set(x, 2, z, "lgreen")
    m.paint(lambda x, y, z: y == 3 and m.get(x, y, z) == "red" and (x + z) % 3 == 0, "green")


@C("hot_dog", "Hot dog: a long red sausage poking out of both ends of a soft split bun, with a"
   " zigzag of yellow mustard on top.")
def hot_dog(m):
    m.rod(2, 7, 1.0, 5.0, 1.4, "lwood")
    m.rod(2, 7, 2.0, 3.4, 0.9, "wood").rod(2, 7, 2.0, 6.6, 0.9, "wood")
    m.rod(1, 8, 3.0, 5.0, 1.0, "dred")
    m.paint(lambda x, y, z: x in (1, 8) and y >= 2, "red")
    for x in range(2, 8):
        m.set(x, 4, 4 if x % 2 else 5, "yellow")


@C("ice_cream", "Ice cream cone: a waffle cone with a pink and a white scoop and a cherry.")
def ice_cream(m):
    m.lathe([(0, 0.6, "wood"), (1, 0.9, "wood"), (2, 1.4, "wood"), (3, 1.8, "wood"),
             (4, 2.4, "pink"), (5, 2.6, "pink"), (6, 2.2, "white"), (7, 1.8, "white"),
             (8, 0.8, "red")])
    m.paint(lambda x, y, z: y <= 3 and (x + y + z) % 2 == 0, "dwood")
    m.paint(lambda x, y, z: y == 5 and (x + z) % 3 == 0, "lpink")


@C("bicycle", "Bicycle: a red bicycle seen from the side, two wheels, a saddle and handlebars.")
def bicycle(m):
    art = """
.xx..kk.
..r...k.
..rrrrr.
.kkr.kkk
k.rrkr.k
k.k.kk.k
.kkk.kk.
"""
    m.sprite(art, {"x": "charcoal", "r": "red", "k": "charcoal"}, z=(4, 4), y0=0,
             depth={"r": (4, 4)})
    m.paint(lambda x, y, z: (x, y) in ((2, 2), (6, 2)), "silver")


@C("skateboard", "Skateboard: a purple deck with a yellow flame, kicked-up tails and green wheels.")
def skateboard(m):
    m.box(2, 7, 1, 1, 3, 6, "purple").box(1, 1, 2, 2, 3, 6, "purple").box(8, 8, 2, 2, 3, 6, "purple")
    m.paint(lambda x, y, z: y == 1 and z in (4, 5) and 3 <= x <= 6, "yellow")
    m.set(4, 1, 3, "orange").set(5, 1, 6, "orange").set(3, 1, 4, "orange")
    for x in (2, 7):
        m.box(x, x, 0, 0, 3, 3, "lgreen").box(x, x, 0, 0, 6, 6, "lgreen").box(x, x, 0, 0, 4, 5, "silver")


@C("umbrella", "Umbrella: an open red and white striped rain umbrella, a deep dome with a"
   " scalloped rim, a spike on top and a curved handle.")
def umbrella(m):
    m.lathe([(4, 3.7, "red", 2.6), (5, 3.5, "red"), (6, 3.0, "red"), (7, 2.0, "red"),
             (8, 0.6, "charcoal")])
    m.paint(lambda x, y, z: (x - z) % 4 in (0, 1) and y >= 4, "white")
    for x, z in ((1, 5), (1, 4), (8, 4), (8, 5), (4, 1), (5, 1), (4, 8), (5, 8)):
        m.set(x, 4, z, None)
    m.box(5, 5, 1, 4, 5, 5, "charcoal").box(4, 4, 0, 0, 5, 5, "charcoal")
    m.box(3, 3, 0, 1, 5, 5, "charcoal")


@C("clock", "Alarm clock: a round red alarm clock with two silver bells and a hammer on top, a"
   " white face with black hands, on two feet.")
def clock(m):
    for x in range(1, 9):
        for y in range(1, 8):
            d = ((x + 0.5 - 5.0) ** 2 + (y + 0.5 - 4.0) ** 2) ** 0.5
            if d <= 3.5:
                face = d <= 2.5
                m.set(x, y, 4, "white" if face else "red")
                m.box(x, x, y, y, 5, 6 if d <= 2.8 else 5, "red")
    m.set(5, 4, 3, "black").set(5, 5, 3, "black").set(6, 4, 3, "black").set(5, 6, 4, "black")
    m.box(2, 3, 8, 8, 4, 5, "silver").box(6, 7, 8, 8, 4, 5, "silver").box(4, 5, 8, 8, 5, 5,
                                                                           "steel")
    m.box(2, 2, 0, 0, 5, 5, "black").box(7, 7, 0, 0, 5, 5, "black")


@C("laptop", "Laptop: an open grey laptop with a blue screen and a keyboard.")
def laptop(m):
    m.box(1, 8, 0, 0, 1, 6, "grey").box(2, 7, 1, 1, 2, 5, "dgrey")
    m.paint(lambda x, y, z: y == 1 and (x + z) % 2 == 0, "charcoal")
    m.box(1, 8, 1, 7, 7, 7, "grey").box(2, 7, 2, 6, 6, 6, "blue")
    m.box(3, 4, 5, 5, 6, 6, "lsky").box(5, 6, 3, 3, 6, 6, "lsky")


@C("robot", "Toy robot: a silver robot with a square head, antenna, blue eyes and boxy arms.")
def robot(m):
    art = """
...rr...
...kk...
.MMMMMM.
.MbMMbM.
.MMxxMM.
mmmmmmmm
m.mrrm.m
..mmmm..
..M..M..
"""
    m.sprite(art, {"r": "red", "k": "dgrey", "M": "steel", "m": "silver", "b": "sky",
                   "x": "charcoal"}, z=(4, 5), depth={"M": (3, 6), "m": (4, 6)})


@C("rocket_toy", "Toy rocket: a red and white space rocket with fins and a round window.")
def rocket_toy(m):
    m.lathe([(1, 1.6, "white"), (2, 1.8, "white"), (3, 1.8, "white"), (4, 1.8, "white"),
             (5, 1.6, "white"), (6, 1.2, "red"), (7, 0.8, "red"), (0, 1.2, "charcoal")])
    m.box(4, 5, 4, 4, 3, 3, "sky")
    m.box(2, 2, 0, 2, 4, 5, "red").box(7, 7, 0, 2, 4, 5, "red").box(4, 5, 0, 2, 7, 7, "red")
    m.set(1, 0, 4, "red").set(8, 0, 4, "red").box(4, 5, 0, 0, 2, 2, "orange")


@C("teddy_bear", "Teddy bear: a brown teddy bear sitting with its legs stretched out to the"
   " front, round ears, a pale muzzle and tummy, and a red bow.")
def teddy_bear(m):
    art = """
.FF..FF.
.FFFFFF.
.FxFFxF.
.FFssFF.
..FrrF..
FFFFFFFF
.FFssFF.
.FFssFF.
"""
    m.sprite(art, {"F": "wood", "x": "black", "s": "lwood", "r": "red"}, z=(5, 6), round=1, y0=1)
    m.set(4, 6, 3, "dbrown").set(5, 6, 3, "dbrown")
    m.box(2, 3, 0, 1, 1, 5, "wood").box(6, 7, 0, 1, 1, 5, "wood")
    m.box(2, 3, 0, 1, 1, 1, "lwood").box(6, 7, 0, 1, 1, 1, "lwood")


@C("fire_hydrant", "Fire hydrant: a red fire hydrant with a domed cap and side outlets.")
def fire_hydrant(m):
    m.lathe([(0, 2.4, "dred"), (1, 1.8, "red"), (2, 1.8, "red"), (3, 1.8, "red"),
             (4, 1.8, "red"), (5, 2.2, "dred"), (6, 1.6, "red"), (7, 0.8, "red")])
    m.box(2, 7, 3, 3, 4, 5, "red").box(2, 2, 3, 3, 4, 5, "silver").box(7, 7, 3, 3, 4, 5, "silver")
    m.box(4, 5, 3, 3, 2, 2, "silver")


@C("mailbox", "Mailbox: a blue letter box with a round top and a red flag raised, on a post.")
def mailbox(m):
    m.box(1, 7, 3, 4, 3, 6, "blue").rod(1, 7, 5.0, 5.0, 2.0, "blue")
    for (x, y, z) in list(m.cells):
        if y < 3:
            m.set(x, y, z, None)
    m.paint(lambda x, y, z: x == 1, "navy")
    m.box(1, 1, 4, 5, 4, 5, "lblue")
    m.box(4, 4, 0, 2, 4, 5, "wood").box(3, 5, 0, 0, 4, 5, "dwood")
    m.box(8, 8, 4, 7, 5, 5, "red").box(7, 8, 7, 8, 5, 5, "red")


@C("bench", "Park bench: a green wooden bench with iron legs and armrests.")
def bench(m):
    m.box(1, 8, 2, 2, 3, 6, "green").paint(lambda x, y, z: y == 2 and z % 2 == 0, "dgreen")
    m.box(1, 8, 3, 5, 7, 7, "green").paint(lambda x, y, z: y == 4 and z == 7, "dgreen")
    for x in (1, 8):
        m.box(x, x, 0, 1, 3, 3, "charcoal").box(x, x, 0, 5, 7, 7, "charcoal")
        m.box(x, x, 3, 3, 3, 6, "charcoal")


@C("lamp_post", "Street lamp: a tall dark green lamp post on a heavy foot, its arm curving over"
   " to a hanging lantern that glows yellow.")
def lamp_post(m):
    m.box(1, 3, 0, 0, 4, 6, "vdgreen").box(2, 2, 1, 1, 4, 6, "vdgreen")
    m.box(2, 2, 1, 7, 5, 5, "vdgreen").box(2, 6, 8, 8, 5, 5, "vdgreen").set(3, 7, 5, "vdgreen")
    m.box(6, 6, 7, 7, 5, 5, "vdgreen")
    m.box(5, 7, 6, 6, 4, 6, "vdgreen").box(5, 7, 4, 5, 4, 6, "lyellow")
    m.box(6, 6, 4, 5, 5, 5, "yellow").box(6, 6, 3, 3, 5, 5, "vdgreen")
    for x in (5, 7):
        for z in (4, 6):
            m.box(x, x, 4, 5, z, z, "vdgreen")


@C("skyscraper", "Skyscraper: a tall slim glass tower with rows of lit windows, a stepped top"
   " with an antenna, and a low wing at its foot.")
def skyscraper(m):
    m.box(3, 6, 0, 6, 3, 5, "sky").box(4, 5, 7, 7, 3, 5, "sky").box(7, 8, 0, 2, 2, 7, "sky")
    m.paint(lambda x, y, z: y % 2 == 1, "dsky")
    m.paint(lambda x, y, z: (x + y) % 3 == 0 and y % 2 == 0, "lyellow")
    m.box(4, 4, 8, 8, 4, 4, "steel").box(3, 4, 0, 0, 3, 3, "grey")


@C("ticket", "Ticket: a big red cinema ticket standing aslant, a notch bitten out of each end, a"
   " white star, a dotted tear-off line and a yellow stub.")
def ticket(m):
    import math
    a = math.radians(22)
    for x in range(1, 9):
        for y in range(0, 9):
            dx, dy = x + 0.5 - 4.8, y + 0.5 - 4.2
            u, v = dx * math.cos(a) + dy * math.sin(a), -dx * math.sin(a) + dy * math.cos(a)
            if abs(u) <= 4.2 and abs(v) <= 2.1 and not (abs(u) > 3.3 and abs(v) < 0.8):
                stub = u > 2.2
                colour = "yellow" if stub else "white" if u > 1.6 and (x + y) % 2 else "red"
                m.set(x, y, 4, colour).set(x, y, 5, "dyellow" if stub else "dred")
    m.front(4, 4, "white").front(3, 4, "white").front(4, 3, "white").front(4, 5, "white")


@C("shoe", "Sneaker: a white running shoe with a blue swoosh, red laces and a thick sole.")
def shoe(m):
    art = """
.....WW.
....wrrW
...wrrwW
wwwwwwwW
wbbbbbwW
GGGGGGGG
"""
    m.sprite(art, {"W": "white", "w": "white", "r": "red", "b": "blue", "G": "lgrey"},
             z=(3, 6), x0=1, y0=0, depth={"r": (4, 5)})
    m.box(5, 7, 4, 4, 4, 5, "white")


@C("cat", "Cat: a grey tabby cat walking, seen from the side, its tail held up, pointed ears,"
   " a green eye and a pink nose.")
def cat(m):
    art = """
Q....Q.Q
Q....QQQ
Q....QvQ
.Q..QQQp
.QQQQQQ.
.QkQkQQ.
.QqqqQQ.
.Q....Q.
.QQ..QQ.
"""
    m.sprite(art, {"Q": "grey", "v": "lgreen", "p": "pink", "q": "lgrey", "k": "dgrey"},
             z=(4, 5), x0=1, round=1)
    m.box(3, 6, 2, 4, 3, 6, "grey").box(6, 8, 5, 7, 3, 6, "grey")
    m.set(6, 8, 4, "grey").set(8, 8, 4, "grey").set(7, 6, 3, "lgreen").set(8, 5, 3, "pink")
    m.set(8, 5, 4, "pink").set(3, 3, 3, "dgrey").set(5, 3, 3, "dgrey").set(4, 4, 3, "dgrey")
