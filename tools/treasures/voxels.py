"""Building blocks for treasure models: a voxel grid with palette colours and the shapes the
treasures are made of (pixel-art sprites given depth, solids of revolution, boxes, balls), and
the writer of the .rvox text.

Coordinates are the cube's cells: x 1 ... 8 from left to right, y 0 ... 8 from the bottom up,
z 1 ... 8 from the front (the side the camera sees) to the back. Nothing is ever put outside
those inner cells, so no treasure shows on the surface of the untouched cube.
"""
import math

# Colour name -> (character in the model text, palette index). The palette strip is made by
# rubblex_palette; see docs/modules/treasures.md for its ramps.
COLOURS = {
    "white": ("w", 1), "offwhite": ("W", 0), "lgrey": ("q", 4), "grey": ("Q", 6),
    "dgrey": ("k", 10), "charcoal": ("K", 13), "black": ("x", 15),
    "lred": ("e", 20), "red": ("r", 23), "dred": ("R", 26),
    "lorange": ("o", 36), "orange": ("O", 39), "dorange": ("0", 42),
    "lgold": ("g", 52), "gold": ("G", 55), "dgold": ("H", 58),
    "lyellow": ("y", 67), "yellow": ("Y", 71), "dyellow": ("u", 74),
    "lime": ("l", 87), "dlime": ("L", 90),
    "lgreen": ("v", 100), "green": ("V", 103), "dgreen": ("n", 106), "vdgreen": ("N", 109),
    "lteal": ("t", 116), "teal": ("T", 119), "dteal": ("7", 122),
    "lsky": ("c", 131), "sky": ("C", 135), "dsky": ("8", 138),
    "lblue": ("a", 148), "blue": ("b", 151), "navy": ("B", 154),
    "lpurple": ("i", 164), "purple": ("I", 167), "dpurple": ("j", 170),
    "lpink": ("p", 180), "pink": ("P", 183), "dpink": ("J", 186),
    "lbrown": ("f", 196), "brown": ("F", 199), "dbrown": ("D", 202),
    "lwood": ("h", 212), "wood": ("X", 215), "dwood": ("Z", 218),
    "skin": ("s", 226), "dskin": ("S", 229), "tan": ("1", 231),
    "sand": ("2", 232), "dune": ("3", 233), "redrock": ("4", 234),
    "leaf": ("5", 235), "darkleaf": ("6", 236), "sea": ("9", 237), "deepsea": ("@", 238),
    "ice": ("%", 239),
    "silver": ("m", 242), "steel": ("M", 245), "iron": ("z", 249), "diron": ("E", 252),
}

X0, X1, Y0, Y1, Z0, Z1 = 1, 8, 0, 8, 1, 8

# The comment line that marks a model text as written by make_treasures.py.
GENERATED = "# Made by tools/treasures/make_treasures.py."


def inside(x, y, z):
    return X0 <= x <= X1 and Y0 <= y <= Y1 and Z0 <= z <= Z1


class Model:
    def __init__(self, name, title):
        self.name = name
        self.title = title
        self.cells = {}

    def set(self, x, y, z, colour):
        if colour is None:
            self.cells.pop((x, y, z), None)
            return self
        assert colour in COLOURS, colour
        if inside(x, y, z):
            self.cells[(x, y, z)] = colour
        return self

    def get(self, x, y, z):
        return self.cells.get((x, y, z))

    # -- shapes ---------------------------------------------------------------------------------

    def box(self, x0, x1, y0, y1, z0, z1, colour):
        for x in range(x0, x1 + 1):
            for y in range(y0, y1 + 1):
                for z in range(z0, z1 + 1):
                    self.set(x, y, z, colour)
        return self

    def sprite(self, art, legend, z=(4, 5), x0=None, y0=0, round=0, depth=None):
        """Pixel art seen from the front, given depth. `art`: rows from the top, '.' empty,
        ' ' empty; `legend`: character -> colour name. Every pixel fills z[0] ... z[1]; with
        `round` n, pixels k steps inside the silhouette reach min(k, n) cells further to the
        front and back, so bodies look round. `depth`: character -> (z0, z1) overrides."""
        rows = [r.rstrip() for r in art.strip("\n").split("\n")]
        rows = [r for r in rows]
        height = len(rows)
        width = max(len(r) for r in rows)
        if x0 is None:
            x0 = X0 + (8 - width) // 2
        filled = {}
        for i, row in enumerate(rows):
            y = y0 + height - 1 - i
            for j, ch in enumerate(row):
                if ch not in ". ":
                    filled[(x0 + j, y)] = ch
        level = _inner_levels(filled) if round else {}
        for (x, y), ch in filled.items():
            za, zb = depth[ch] if depth and ch in depth else z
            k = min(level.get((x, y), 0), round)
            for zz in range(za - k, zb + k + 1):
                self.set(x, y, zz, legend[ch])
        return self

    def lathe(self, profile, cx=5.0, cz=5.0, squash=1.0):
        """A solid of revolution around the vertical line (cx, cz) (cell corners; 5.0 is the
        middle of the cube). `profile`: (y, radius, colour) per layer, or (y, radius, colour,
        inner radius) for a hollow ring."""
        for entry in profile:
            y, r, colour = entry[0], entry[1], entry[2]
            hole = entry[3] if len(entry) > 3 else -1
            for x in range(X0, X1 + 1):
                for z in range(Z0, Z1 + 1):
                    dx, dz = x + 0.5 - cx, (z + 0.5 - cz) / squash
                    d = (dx * dx + dz * dz) ** 0.5
                    if d <= r + 0.01 and d > hole:
                        self.set(x, y, z, colour)
        return self

    def rod(self, x0, x1, cy, cz, r, colour):
        """A cylinder lying along x from x0 to x1, its axis at height cy and depth cz (cell
        corners, like lathe)."""
        for x in range(x0, x1 + 1):
            for y in range(Y0, Y1 + 1):
                for z in range(Z0, Z1 + 1):
                    if ((y + 0.5 - cy) ** 2 + (z + 0.5 - cz) ** 2) ** 0.5 <= r + 0.01:
                        self.set(x, y, z, colour)
        return self

    def ball(self, cx, cy, cz, r, colour, ry=None, rz=None):
        ry = r if ry is None else ry
        rz = r if rz is None else rz
        for x in range(X0, X1 + 1):
            for y in range(Y0, Y1 + 1):
                for z in range(Z0, Z1 + 1):
                    dx, dy, dz = (x + 0.5 - cx) / r, (y + 0.5 - cy) / ry, (z + 0.5 - cz) / rz
                    if dx * dx + dy * dy + dz * dz <= 1.0001:
                        self.set(x, y, z, colour)
        return self

    def tilted_ball(self, cx, cy, cz, ru, rv, rz, angle, colour, bend=0.0):
        """An ellipsoid round (cx, cy, cz) (cell corners) whose long axis (radius ru) rises to the
        right at `angle` degrees in the x-y plane; rv across it, rz in depth. `bend` curves it:
        the part u along the axis moves bend * u * u across it, a positive bend arching it up.
        `colour`: a colour name, or colour(u, v) of a cell's place along and across the axis."""
        a = math.radians(angle)
        for x in range(X0, X1 + 1):
            for y in range(Y0, Y1 + 1):
                for z in range(Z0, Z1 + 1):
                    dx, dy = x + 0.5 - cx, y + 0.5 - cy
                    u = dx * math.cos(a) + dy * math.sin(a)
                    v = -dx * math.sin(a) + dy * math.cos(a) + bend * u * u
                    if (u / ru) ** 2 + (v / rv) ** 2 + ((z + 0.5 - cz) / rz) ** 2 <= 1.0:
                        self.set(x, y, z, colour(u, v) if callable(colour) else colour)
        return self

    def paint(self, where, colour):
        """Recolours every filled cell for which where(x, y, z) is true."""
        for (x, y, z) in list(self.cells):
            if where(x, y, z):
                self.cells[(x, y, z)] = colour
        return self

    def front(self, x, y, colour, dz=0):
        """Recolours the frontmost filled cell of column (x, y), or the one dz behind it."""
        zs = sorted(z for (cx, cy, z) in self.cells if cx == x and cy == y)
        if zs:
            self.cells[(x, y, zs[0] + dz)] = colour
        return self

    def decal(self, art, legend, x0=None, y0=0):
        """Paints pixel art onto the front of what is there (no new cells)."""
        rows = [r.rstrip() for r in art.strip("\n").split("\n")]
        height = len(rows)
        width = max(len(r) for r in rows)
        if x0 is None:
            x0 = X0 + (8 - width) // 2
        for i, row in enumerate(rows):
            for j, ch in enumerate(row):
                if ch not in ". ":
                    self.front(x0 + j, y0 + height - 1 - i, legend[ch])
        return self

    # -- output ---------------------------------------------------------------------------------

    def text(self):
        used = sorted({c for c in self.cells.values()}, key=lambda c: COLOURS[c][1])
        lines = ["rvox 1", "# " + self.title, GENERATED, ""]
        for c in used:
            ch, index = COLOURS[c]
            lines.append("color %s %d   # %s" % (ch, index, c))
        for y in range(0, 10):
            if not any(cy == y for (_, cy, _) in self.cells):
                continue
            lines.append("")
            lines.append("layer %d" % y)
            for z in range(9, -1, -1):
                row = ""
                for x in range(10):
                    c = self.cells.get((x, y, z))
                    row += COLOURS[c][0] if c else "."
                lines.append(row)
        return "\n".join(lines) + "\n"


def _inner_levels(filled):
    """For each pixel, how many 4-neighbour steps it lies inside the silhouette (0 on the edge)."""
    level = {}
    current = set(filled)
    k = 0
    while current:
        edge = {p for p in current
                if any((p[0] + dx, p[1] + dy) not in current
                       for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))}
        for p in edge:
            level[p] = k
        current -= edge
        k += 1
    return level


def check(chars):
    seen = {}
    for name, (ch, _) in COLOURS.items():
        assert ch not in ".# ", name
        assert ch not in seen, (ch, name, seen.get(ch))
        seen[ch] = name


check(COLOURS)
