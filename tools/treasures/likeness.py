#!/usr/bin/env python3
"""How alike two treasure shapes are: the most cells they share when one is turned upright by
0, 90, 180 or 270 degrees and shifted by up to one cell along each axis, as a share of all the
cells the two fill together (shared / (a + b - shared): 1.0 for the same shape, 0.0 for shapes
that never meet). Colours do not count. The game's tests hold every two treasures below TOO_ALIKE and every level's decoys below
DECOY_LIMIT against its treasure; make_maps.py picks decoys with it.

usage: likeness.py [--assets DIR]              the pairs of treasures and the levels that break that
       likeness.py [--assets DIR] WORLD/NAME...   the treasures most like each of those
"""
import argparse
import os
import sys

TOO_ALIKE = 0.70
DECOY_LIMIT = 0.50

# A model's cells as one integer, bit (x + 1) * 144 + (y + 1) * 12 + (z + 1) for cell (x, y, z);
# the margin of one cell on each side lets a shift by one cell never wrap around.
_STEP = {"x": 144, "y": 12, "z": 1}


def read_cells(path):
    """The filled cells (x, y, z) of a .rvox model."""
    cells = set()
    y = None
    rows = 0
    with open(path) as text:
        for line in text:
            line = line.split("#")[0].strip()
            if line.startswith("layer"):
                y, rows = int(line.split()[1]), 0
            elif y is not None and len(line) == 10 and not line.startswith("color"):
                z = 9 - rows
                rows += 1
                cells.update((x, y, z) for x, ch in enumerate(line) if ch != ".")
    return cells


def _bits(cells):
    out = 0
    for x, y, z in cells:
        out |= 1 << ((x + 1) * 144 + (y + 1) * 12 + (z + 1))
    return out


def _turned(cells, quarter):
    for _ in range(quarter):
        cells = {(z, y, 9 - x) for x, y, z in cells}
    return cells


class Shape:
    def __init__(self, cells):
        self.count = len(cells)
        self.bits = _bits(cells)
        self.turns = [_bits(_turned(cells, q)) for q in range(4)]


def _shifted(bits, dx, dy, dz):
    s = dx * _STEP["x"] + dy * _STEP["y"] + dz * _STEP["z"]
    return bits << s if s >= 0 else bits >> -s


def likeness(a, b):
    """a, b: Shape."""
    best = 0
    for turned in b.turns:
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                for dz in (-1, 0, 1):
                    best = max(best, (a.bits & _shifted(turned, dx, dy, dz)).bit_count())
    return best / (a.count + b.count - best)


def load_all(assets):
    """{(world, name): Shape} of every committed model."""
    root = os.path.join(assets, "Models", "Worlds")
    shapes = {}
    for world in sorted(os.listdir(root)):
        folder = os.path.join(root, world, "treasures")
        for file in sorted(os.listdir(folder)):
            if file.endswith(".rvox"):
                shapes[(world, file[:-5])] = Shape(read_cells(os.path.join(folder, file)))
    return shapes


def read_levels(path):
    """(level name, treasure, decoys) of a world map."""
    for line in open(path):
        fields = [f.strip() for f in line.split("#")[0].split("|")]
        if len(fields) == 7 and fields[0] == "level":
            yield fields[1], fields[3], fields[4].split()


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--assets", default="assets")
    parser.add_argument("models", nargs="*")
    args = parser.parse_args()
    shapes = load_all(args.assets)
    if args.models:
        for model in args.models:
            a = tuple(model.split("/"))
            if a not in shapes:
                sys.exit("%s: no such treasure (World/name, as under Models/Worlds)" % model)
            near = sorted(((likeness(shapes[a], s), b) for b, s in shapes.items() if b != a),
                          reverse=True)[:4]
            print("%s/%s (%d cells): %s" % (a[0], a[1], shapes[a].count, ", ".join(
                "%s/%s %.2f" % (b[0], b[1], v) for v, b in near)))
        return
    keys = sorted(shapes)
    faults = 0
    for i, a in enumerate(keys):
        for b in keys[i + 1:]:
            v = likeness(shapes[a], shapes[b])
            if v > TOO_ALIKE:
                faults += 1
                print("%.2f  %s/%s  %s/%s" % (v, a[0], a[1], b[0], b[1]))
    maps = os.path.join(args.assets, "Maps")
    for file in sorted(os.listdir(maps)):
        world = file[:-4]
        for level, treasure, decoys in read_levels(os.path.join(maps, file)):
            for d in decoys:
                missing = [t for t in (treasure, d) if (world, t) not in shapes]
                if missing:
                    faults += 1
                    print("%s %s: no model %s" % (world, level, ", ".join(missing)))
                    continue
                v = likeness(shapes[(world, treasure)], shapes[(world, d)])
                if v >= DECOY_LIMIT:
                    faults += 1
                    print("%.2f  %s %s: %s, decoy %s" % (v, world, level, treasure, d))
    print("%d faults" % faults)


if __name__ == "__main__":
    main()
