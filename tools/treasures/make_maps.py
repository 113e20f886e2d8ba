#!/usr/bin/env python3
"""Writes the world maps assets/Maps/<World>.map: 29 levels per world along x from the start gate
to the final gate, a step node between each two levels where the path bends, every level with its
own treasure of the world and two decoys of the same world that differ from it in shape, and the
levels that hand out keys.
The first world's first twelve levels keep the places, treasures and keys they always had.

usage: make_maps.py [--assets DIR]
"""
import argparse
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from likeness import DECOY_LIMIT, Shape, likeness, read_cells  # noqa: E402

LEVELS = 29  # as the world catalogue (assets/Worlds/Catalogue.txt) says; checked there

# world: keys that open the final gate (as in the catalogue; checked there), keys handed out,
# level spacing, how far levels stand off the axis, and the order in which the treasures are met.
WORLDS = {
    "Medieval": dict(required=3, keys=6, spacing=(33, 35), side=10, treasures="""
        sword shield crown goblet key helmet axe bow lantern potion bell candle
        apple bread cheese boot scroll ring cart_wheel hammer anvil drum lute banner
        owl tower well knight dragon_egg"""),
    "Western": dict(required=4, keys=6, spacing=(34, 36), side=9, treasures="""
        hat cactus horseshoe sheriff_star boot lasso barrel wagon_wheel rocking_chair
        water_pump guitar pickaxe nugget coffee_pot cards dice canteen saddle poster
        bull_skull harmonica banjo campfire dynamite eagle windmill wagon water_tower train"""),
    "Jungle": dict(required=4, keys=6, spacing=(31, 34), side=8, treasures="""
        banana sloth pineapple coconut monkey frog toucan palm_tree snake butterfly
        flower mango drum mask torch totem_pole canoe bamboo turtle spider orchid feather
        chameleon idol crocodile jaguar hut waterfall stone_head"""),
    "City": dict(required=5, keys=6, spacing=(34, 34), side=10, treasures="""
        car traffic_light taxi phone coffee_cup pizza hamburger ice_cream bus hot_dog
        umbrella clock headphones camera bicycle skateboard laptop teddy_bear robot
        rocket_toy saxophone fire_hydrant mailbox bench lamp_post ticket shoe cat skyscraper"""),
    "Pirate": dict(required=5, keys=6, spacing=(34, 37), side=9, treasures="""
        chest anchor coin parrot skull_flag cutlass hook spyglass map compass barrel
        bottle pirate_hat gem pearl starfish crab octopus shark peg_leg cannon jug
        rowing_boat ship_wheel seagull whale lighthouse island ship"""),
    "Polar": dict(required=6, keys=7, spacing=(35, 35), side=9, treasures="""
        snowman penguin igloo mitten snowflake fish hat scarf cocoa fir_tree skis sled
        polar_bear seal ice_crystal snowshoes snow_boot skate snow_globe fox earmuffs walrus
        reindeer tent kayak whale_tail orca moose aurora_crystal"""),
}

# Pairs a player mixes up at a glance although their cells differ enough: never offered in one
# level (a test checks the maps against the same table).
LOOK_ALIKES = {
    "Medieval": [("bread", "lute"), ("hammer", "anvil")],
    "Western": [("train", "wagon"), ("guitar", "banjo")],
    "Jungle": [("mask", "monkey"), ("crocodile", "turtle")],
    "Pirate": [("hook", "anchor")],
    "Polar": [("skate", "snow_boot")],
}


def apart(world, a, b, shapes):
    """Whether b may be offered in a level with a (either as its treasure or as the other
    decoy)."""
    pairs = LOOK_ALIKES.get(world, [])
    return likeness(shapes[a], shapes[b]) < DECOY_LIMIT and (a, b) not in pairs \
        and (b, a) not in pairs


# The first world's map as it was: the levels that hand out keys.
MEDIEVAL_KEYS = {2, 6, 10}


def key_levels(world, count):
    if world == "Medieval":
        keys = set(MEDIEVAL_KEYS)
        extra = [15, 20, 25, 28, 18, 23]
        return keys | set(extra[:count - len(keys)])
    # spread over the map, the first after a couple of levels, the last near the end
    return {round(2 + i * (LEVELS - 4) / (count - 1)) for i in range(count)}


def decoys(world, treasures, index, rng, used, shapes):
    """Two different treasures of the same world, neither the level's own, each differing from
    it in shape (sharing less than DECOY_LIMIT of their cells, and no look-alike); each treasure
    is a decoy about as often as the others (`used` counts how often each has been one)."""
    own = treasures[index]
    others = [t for t in treasures if t != own and apart(world, own, t, shapes)]
    rng.shuffle(others)
    others.sort(key=lambda t: used[t])
    picks = others[:1] + [t for t in others[1:] if apart(world, others[0], t, shapes)][:1]
    assert len(picks) == 2, "%s: fewer than two treasures differ from it in shape" % own
    for t in picks:
        used[t] += 1
    return picks


def keep_decoys_apart(world, line, shapes, used):
    """A kept level line with any decoy that looks like its treasure swapped for the least used
    treasure that does not."""
    fields = [f.strip() for f in line.split("|")]
    own, picks = fields[3], fields[4].split()
    for i, d in enumerate(picks):
        other = picks[1 - i]
        if not apart(world, own, d, shapes) or not apart(world, other, d, shapes):
            choices = sorted((t for t in shapes if t != own and t not in picks
                              and apart(world, own, t, shapes)
                              and apart(world, other, t, shapes)),
                             key=lambda t: (used[t], t))
            picks[i] = choices[0]
    for t in picks:
        used[t] += 1
    fields[4] = " ".join(picks)
    return " | ".join(fields)


def write(world, plan, folder, medieval_lines, shapes):
    treasures = plan["treasures"].split()
    assert len(treasures) == LEVELS and len(set(treasures)) == LEVELS, world
    keys = key_levels(world, plan["keys"])
    assert len(keys) == plan["keys"] >= plan["required"], world
    rng = random.Random(world)
    used = {t: 0 for t in treasures}
    lines = [
        "# The %s world's map: gates, levels and steps; the path runs along x from the start gate"
        % world,
        "# to the final gate. %d keys open the final gate; %d levels hand one out."
        % (plan["required"], plan["keys"]),
        "# kind | name | x y z | treasure | decoys | key | orientation",
        "world | %s" % world,
        # The start gate stands off the origin: a placement at the zero position reads as none.
        "gate | Start | -5 0 0",
    ]
    x = 35
    edges = ["Start"]
    a, b = plan["spacing"]
    for i in range(LEVELS):
        name = "Level %d" % i
        if world == "Medieval" and i in medieval_lines:
            lines.append(keep_decoys_apart(world, medieval_lines[i], shapes, used))
        else:
            z = plan["side"] if i % 2 == 0 else -plan["side"]
            d = decoys(world, treasures, i, rng, used, shapes)
            lines.append("level | %s | %d 0 %d | %s | %s | %s | %d" % (
                name, x, z, treasures[i], " ".join(d), "yes" if i in keys else "no",
                (i % 4) * 90))
        edges.append(name)
        if i < LEVELS - 1:
            step = x + (a if i % 2 == 0 else b) // 2
            if world == "Medieval" and i in medieval_lines and i + 1 in medieval_lines:
                step = None
            if step is not None:
                lines.append("step | Step %d | %d 0 0" % (i, step))
            else:
                lines.append(medieval_lines["Step %d" % i])
            edges.append("Step %d" % i)
            x += a if i % 2 == 0 else b
    lines.append("gate | Finish | %d 0 0" % (x + 35))
    edges.append("Finish")
    for p, q in zip(edges, edges[1:]):
        lines.append("edge | %s | %s" % (p, q))
    with open(os.path.join(folder, world + ".map"), "w") as out:
        out.write("\n".join(lines) + "\n")


def read_medieval(path):
    """The lines of the first world's levels and steps as committed, by level index and step
    name, so that they stay as they are."""
    kept = {}
    if not os.path.exists(path):
        return kept
    for line in open(path):
        fields = [f.strip() for f in line.split("#")[0].split("|")]
        if len(fields) == 7 and fields[0] == "level" and int(fields[1].split()[1]) < 12:
            kept[int(fields[1].split()[1])] = line.rstrip("\n")
        elif len(fields) == 3 and fields[0] == "step" and int(fields[1].split()[1]) < 11:
            kept[fields[1]] = line.rstrip("\n")
    return kept


def check_catalogue(path):
    """The catalogue's keys, levels and steps must be what the maps are made with."""
    for line in open(path):
        fields = [f.strip() for f in line.split("#")[0].split("|")]
        if len(fields) != 6 or fields[0] not in WORLDS:
            continue
        plan = WORLDS[fields[0]]
        wanted = (plan["required"], LEVELS, LEVELS - 1)
        found = tuple(int(f) for f in fields[1:4])
        assert found == wanted, "%s: the catalogue says keys, levels, steps %s, the maps %s" % (
            fields[0], found, wanted)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--assets", default="assets")
    args = parser.parse_args()
    folder = os.path.join(args.assets, "Maps")
    os.makedirs(folder, exist_ok=True)
    check_catalogue(os.path.join(args.assets, "Worlds", "Catalogue.txt"))
    medieval = read_medieval(os.path.join(folder, "Medieval.map"))
    for world, plan in WORLDS.items():
        shapes = {}
        for t in plan["treasures"].split():
            model = os.path.join(args.assets, "Models", "Worlds", world, "treasures", t + ".rvox")
            assert os.path.exists(model), model
            shapes[t] = Shape(read_cells(model))
        write(world, plan, folder, medieval, shapes)
        print("%s: %d levels" % (world, LEVELS))


if __name__ == "__main__":
    main()
