#!/usr/bin/env python3
"""Writes the generated treasure models (.rvox) of every world under
assets/Models/Worlds/<World>/treasures/. Models that are drawn by hand (not defined here) are
left alone; a generated model that is no longer defined here is removed with its baked matrix
and picture. Afterwards bake them: rubblex_bake --assets assets.

usage: make_treasures.py [--assets DIR] [--world W] [--model NAME] [--list]
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import registry  # noqa: E402
from voxels import GENERATED  # noqa: E402
import medieval, western, jungle, city, pirate, polar, sculptor  # noqa: E402,F401


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--assets", default="assets")
    parser.add_argument("--world")
    parser.add_argument("--model")
    parser.add_argument("--list", action="store_true", help="print the models, write nothing")
    args = parser.parse_args()
    written = 0
    for world, name, title, build in registry.MODELS:
        if args.world and world != args.world or args.model and name != args.model:
            continue
        if args.list:
            print("%s/%s: %s" % (world, name, title))
            continue
        model = registry.make(name, title, build)
        if len(model.cells) < 12:
            sys.exit("%s/%s: only %d cells" % (world, name, len(model.cells)))
        folder = os.path.join(args.assets, "Models", "Worlds", world, "treasures")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, name + ".rvox"), "w") as out:
            out.write(model.text())
        written += 1
    if not args.list:
        print("%d models written" % written)
        if not args.model:
            remove_stale(args.assets, args.world)


def remove_stale(assets, only_world):
    """Removes the generated models (their second line says so) that no module defines any more,
    and what was baked from them."""
    defined = {(world, name) for world, name, _, _ in registry.MODELS}
    root = os.path.join(assets, "Models", "Worlds")
    for world in sorted(os.listdir(root)):
        folder = os.path.join(root, world, "treasures")
        if only_world and world != only_world or not os.path.isdir(folder):
            continue
        for file in sorted(os.listdir(folder)):
            name, ext = os.path.splitext(file)
            if ext != ".rvox" or (world, name) in defined:
                continue
            with open(os.path.join(folder, file)) as text:
                generated = GENERATED in text.read(400)
            if not generated:
                continue
            for path in (os.path.join(folder, file),
                         os.path.join(assets, "Matrices", world, "treasures", name + ".txt"),
                         os.path.join(assets, "Thumbnails", world, "treasures", name + ".png")):
                if os.path.exists(path):
                    os.remove(path)
            print("removed %s/%s (no longer generated)" % (world, name))


if __name__ == "__main__":
    main()
