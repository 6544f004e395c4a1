"""Builds the map's scenery and its walls.

    Art/build World                  models and walls
    Art/build World -- preview       also pictures of every area, as the game's camera sees it
    Art/build World -- preview Lab   ... or only the views whose names start so
"""
import random

from Kit import ASSETS, MODELS, arguments
from World import clearing, forest, graveyard, junkyard, lab, nature, preview, terrain, walls
from World.layout import AREAS
from World.world import PROPS, TREES, World

AREA_SCRIPTS = (clearing, junkyard, graveyard, lab)
STORY_ROOM = 0.9  # Radius kept clear of scenery round each thing that the story places.


def place_cover(world):
    props = {prop.__name__: prop for script in AREA_SCRIPTS for prop in script.COVER}
    for area in AREAS:
        for cover in area.cover:
            is_wild = hasattr(nature, cover.prop)  # Outlined as the forest is, which low quality does without.
            world.place(TREES if is_wild else PROPS, props[cover.prop], cover.x, cover.z, cover.yaw)
            x, z = cover.middle
            if len(cover.size) == 1:
                world.take(x, z, cover.reach)
                world.shadow(x, z, cover.reach * 1.35 + 0.2)
            else:
                width, depth = cover.size
                world.claim_strip(x, z, cover.yaw + (90 if depth > width else 0), max(cover.size) / 2,
                                  min(cover.size) / 2)
        for points in area.reserved.values():
            for point in points:
                world.take(*point, STORY_ROOM)


def make_world():
    world = World()
    steps = [terrain.build, place_cover, *(script.dress for script in AREA_SCRIPTS), forest.plant_pines,
             *(script.finish for script in AREA_SCRIPTS), forest.plant_undergrowth,
             lambda world: forest.sow_tufts(world, lab.is_paved)]
    for seed, step in enumerate(steps):
        random.seed(seed)
        step(world)
    return world


def main():
    walls.write(ASSETS / 'Templates' / 'World')
    world = make_world()
    for name, scenery in world.files.items():
        scenery.model.export(MODELS / 'World' / f'{name}.glb')
    if arguments()[:1] == ['preview']:
        preview.render(world, arguments()[1:])


main()
