"""The clearing, with the survivor's camp, and the road that the boss comes down."""
from itertools import cycle
from math import cos, sin, tau
from random import uniform

from Kit import GLOW, PLAIN, palette

import forest
import nature
from layout import BEDROLL, CAMPFIRE, CLEARING, WEST_ROAD, rim
from terrain import STAIN, blob, dirt, road_distance
from world import GROUND, PROPS, TREES, halo

POST, FIRELIGHT = '8F6A4A', 'FFA43C'


def campfire(mesh):
    mesh.poly(nature.disc(0.66, 0.06), '2E2630')
    mesh.poly(nature.disc(0.4, 0.07), 'F0641E', GLOW)
    for i in range(9):
        nature.rock(mesh, uniform(0.19, 0.25), (0.68 * cos(tau * i / 9), 0.68 * sin(tau * i / 9), 0))
    for i in range(5):
        with mesh.at(rotation=(0, 0, i * 72 + 15)):
            mesh.rod((0.5, 0, 0.08), (0.08, 0, 0.42), 0.09, 0.07, '3A2630', sides=5, low=nature.BARK)
    for x, y, size, colour in ((0, 0.05, 1, 'FF8A1E'), (0.16, -0.05, 0.6, 'FFB02E'), (-0.06, -0.16, 0.62, 'FFE45C')):
        mesh.lathe([(0.12, 0), (0.24, 0.22), (0.13, 0.5), (0, 0.85)], (x, y, 0.14), colour, sides=6, scale=size,
                   material=GLOW, low='FFD83A')


def tent(mesh):
    mesh.slab([(-1.2, 0), (1.2, 0), (0.55, 0.8), (0, 1.65), (-0.55, 0.8)], 2.2, (0, 0, 0), 'F09A3E', shade=0.45)
    for y in (-1.08, 1.08):
        mesh.slab([(-1.25, 0), (1.25, 0), (0.6, 0.82), (0, 1.71), (-0.6, 0.82)], 0.14, (0, y, 0), palette.CREAM)
        mesh.rod((0, y * 1.08, 1.3), (0, y * 1.08, 1.9), 0.045, 0.045, POST)
    mesh.poly([(-1.02, -1.16, 0.03), (1.02, -1.16, 0.03), (0.46, -1.16, 0.76), (0, -1.16, 1.48), (-0.46, -1.16, 0.76)],
              'D9772E')
    mesh.poly([(-0.55, -1.17, 0.03), (0.55, -1.17, 0.03), (0, -1.17, 1.3)], '261A30')
    with mesh.at((0.87, 0.2, 0.42), (0, 51, 0)):
        mesh.box((0.42, 0.5, 0.03), (0, 0, 0), '3FB3B0', (0, 0, 12), bevel=0, material=PLAIN)
    mesh.box((0.45, 0.32, 0.55), (-0.85, -1.3, 0.27), '3F86B8', (-10, 0, -15), bevel=0.1)
    mesh.box((0.3, 0.1, 0.22), (-0.9, -1.48, 0.2), 'F2B33D', (-10, 0, -15))


def bedroll(mesh):
    mesh.box((1.15, 2.2, 0.05), (0, 0, 0.03), '3A8C94', bevel=0, material=PLAIN)
    mesh.box((0.8, 0.42, 0.1), (0, 0.82, 0.09), 'D8CCA8', (0, 0, 6), bevel=0.04, material=PLAIN)
    for y in (-0.85, -0.6, 0.35):
        mesh.poly([(-0.575, y - 0.05, 0.059), (0.575, y - 0.05, 0.059), (0.575, y + 0.05, 0.059),
                   (-0.575, y + 0.05, 0.059)], 'D8CCA8')


def woodpile(mesh):
    for row, count in enumerate((5, 4, 3)):
        for i in range(count):
            x, slide = (i - (count - 1) / 2) * 0.42, uniform(-0.08, 0.08)
            nature.log(mesh, (x, slide - 0.6, 0.2 + row * 0.35), (x, slide + 0.6, 0.2 + row * 0.35), 0.22)
    for x in (-1.1, 1.1):
        mesh.box((0.14, 0.14, 1.1), (x, 0, 0.5), POST, (0, x * 6, 0))


def _rails(mesh, x, length, broken):
    mesh.box((length + 0.2, 0.07, 0.19), (x, -0.13, 0.34), palette.WOOD, (0, uniform(-4, 4), 0), bevel=0.025)
    mesh.box((length + 0.2, 0.07, 0.19), (x, -0.15, 0.5 if broken else 0.72), palette.WOOD,
             (0, 20 if broken else uniform(-4, 4), 0), bevel=0.025)


def fence_piece(mesh, bays=2):
    for post in range(bays + 1):
        x = (post - bays / 2) * 1.7
        mesh.box((0.2, 0.2, 1), (x, 0, 0.46), POST, (uniform(-6, 6), uniform(-7, 7), uniform(0, 30)),
                 taper=(1.15, 1.15), shade=0.5)
        if post:
            _rails(mesh, x - 0.85, 1.7, broken=post == 2)


def signpost(mesh):
    mesh.box((0.18, 0.18, 2.1), (0, 0, 1), POST, (0, 3, 0), shade=0.5)
    arrow = [(-0.55, -0.18), (0.45, -0.18), (0.72, 0), (0.45, 0.18), (-0.55, 0.18)]
    for height, roll, colour in ((1.75, -6, palette.CREAM), (1.28, 188, '3FB3B0')):
        with mesh.at((0.05, -0.14, height), (-12, roll, 0)):
            mesh.slab(arrow, 0.07, (0, 0, 0), colour, bevel=0.02, shade=0.15)
            mesh.box((0.7, 0.02, 0.08), (0, -0.04, 0), palette.IRON, bevel=0, material=PLAIN)


def warning_sign(mesh):
    mesh.rod((0, 0, 0), (0.1, 0.1, 1.5), 0.06, 0.06, palette.STEEL)
    with mesh.at((0.1, 0, 1.5), (-20, 6, 0)):
        mesh.box((0.85, 0.07, 0.85), (0, 0, 0), 'F2C23D', (0, 45, 0), bevel=0.03, shade=0.15)
        mesh.dot(0.07, 0.22, (0, -0.045, 0.1), palette.INK)
        mesh.dot(0.07, 0.07, (0, -0.045, -0.25), palette.INK)


def lamp_post(mesh):
    mesh.box((0.3, 0.3, 1.5), (0, 0, 0.72), POST, shade=0.5)
    mesh.lathe([(0.2, 1.47), (0.2, 1.55)], (0, 0, 0), palette.IRON, sides=6)
    mesh.lathe([(0.15, 1.55), (0.2, 1.9)], (0, 0, 0), 'FFC84C', sides=6, material=GLOW, low='FFF6C8')
    mesh.lathe([(0.24, 1.9), (0.04, 2.08)], (0, 0, 0), palette.IRON, sides=6)
    with mesh.at((0, -0.3, 2.05), (40, 0, 0)):
        halo(mesh, (0, 0, 0), 0.7, FIRELIGHT, 0.35)


COVER = (campfire, tent, woodpile, fence_piece, nature.boulders, nature.old_stump, nature.shrubbery)


def _dress_west_road(world):
    for x, z, yaw in ((-27, 3.5, 4), (-32, 3.4, -5), (-29, -3.4, 3)):
        world.place(PROPS, fence_piece, x, z, yaw, radius=0.5, shadow=0)
        for end in (-1.2, 1.2):
            world.take(x + end, z, 0.5)
    world.place(PROPS, warning_sign, -20.7, 3.2, radius=0.35)
    world.place(PROPS, nature.dead_tree, -24.6, 4.2, 0, 1.1, radius=0.7)
    for step in range(9):  # Something large has been pacing here.
        x, z = -36 + step * 1.35, 0.5 if step % 2 else -0.5
        for dx, dz, radius in ((0, 0, 0.3), (0.5, 0.22, 0.1), (0.56, 0, 0.11), (0.5, -0.22, 0.1)):
            blob(world, x + dx, z + dz, radius, STAIN, lambda a, b: dirt(a, b) * 0.5, sides=8)


def dress(world):
    world.light(*CAMPFIRE, 3.4, FIRELIGHT, 0.24)
    world.place(GROUND, bedroll, *BEDROLL, 8, radius=1.1, shadow=0)
    world.place(PROPS, signpost, 4.2, 15.3, radius=0.4)
    world.place(PROPS, warning_sign, 18.3, 3.3, radius=0.3)
    for x in (-2.8, 2.8):
        world.place(PROPS, lamp_post, x, 15.4, radius=0.35)
        world.light(x, 15, 1.9, FIRELIGHT)
    _dress_west_road(world)
    turns = cycle((True, True, False))  # Two lengths of fence, then a fallen log.
    for x, z, yaw, normal, _ in rim(CLEARING, 6.4, 0.4):
        ends = [(x - normal[1] * reach, z + normal[0] * reach) for reach in (-2.1, -0.7, 0.7, 2.1)]
        if all(road_distance(*end) > 0.5 and world.is_free(*end, 0.3) for end in ends) and normal[1]:
            if next(turns):
                world.place(PROPS, fence_piece, x, z, (yaw + 90) % 180 - 90 + uniform(-6, 6), look=(3,), variants=2)
                for end in ends:
                    world.take(*end, 0.35)
            else:
                world.place(TREES, nature.fallen_log, x, z, yaw + uniform(-12, 12), radius=0.9)


def finish(world):
    for area in (CLEARING, WEST_ROAD):
        forest.strew(world, area, forest.FOREST_LITTER, 1.55)
