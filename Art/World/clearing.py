"""The clearing, with the survivor's camp, and the road that the boss comes down."""
from itertools import cycle
from math import cos, sin, tau
from random import uniform

from Kit import GLOW, PLAIN, palette
from World import forest, nature
from World.layout import BEDROLL, CAMPFIRE, CLEARING, WEST_ROAD, rim
from World.terrain import STAIN, blob, dirt, puddle, road_distance, soil, tracks
from World.world import GROUND, PROPS, TREES, halo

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
    mesh.box((1.5, 2.7, 0.05), (0, 0, 0.03), '3A8C94', bevel=0, material=PLAIN)
    mesh.box((1.1, 0.55, 0.1), (0, 0.98, 0.09), 'D8CCA8', (0, 0, 6), bevel=0.04, material=PLAIN)
    for y in (-1.1, -0.85, 0.4):
        mesh.poly([(-0.75, y - 0.05, 0.059), (0.75, y - 0.05, 0.059), (0.75, y + 0.05, 0.059),
                   (-0.75, y + 0.05, 0.059)], 'D8CCA8')


def camp_lamp(mesh):
    mesh.lathe([(0.17, 0), (0.15, 0.1)], (0, 0, 0), 'C8453A', sides=7)
    mesh.lathe([(0.11, 0.1), (0.15, 0.25), (0.11, 0.42)], (0, 0, 0), 'FFC84C', sides=7, material=GLOW, low='FFF6C8')
    mesh.lathe([(0.13, 0.42), (0.04, 0.52)], (0, 0, 0), 'C8453A', sides=7)


def supper(mesh):
    """A pan with an egg in it, and a mug."""
    mesh.lathe([(0.27, 0), (0.34, 0.12), (0.3, 0.12), (0.25, 0.05)], (0, 0, 0), palette.IRON, sides=10)
    mesh.rod((0.3, 0, 0.1), (0.75, -0.15, 0.13), 0.04, 0.05, POST, sides=5)
    mesh.poly(nature.disc(0.18, 0.06), palette.CREAM)
    mesh.poly(nature.disc(0.075, 0.066, 7, (0.03, 0.02)), 'F2A52E')
    mesh.lathe([(0.1, 0), (0.11, 0.2)], (-0.3, -0.5, 0), '3F86B8', sides=7)
    mesh.poly(nature.disc(0.08, 0.205, 7, (-0.3, -0.5)), '4A2E22')


def guitar(mesh):
    for y, radius in ((0, 0.33), (0.38, 0.25)):
        mesh.lathe([(radius, 0), (radius, 0.15)], (0, y, 0), 'D08A48', sides=10, smooth=False)
    mesh.poly(nature.disc(0.1, 0.156, 8, (0, 0.24)), '3A2630')
    mesh.box((0.1, 0.75, 0.06), (0, 0.76, 0.16), '5A3A30', bevel=0)
    mesh.box((0.17, 0.22, 0.06), (0, 1.2, 0.16), 'D08A48', bevel=0)


def suitcase(mesh):
    """It fell off the roof and burst."""
    for y, tilt in ((0, 0), (0.66, 14)):
        with mesh.at((0, y, 0.09 + tilt * 0.005), (tilt, 0, 0)):
            mesh.box((0.95, 0.62, 0.16), (0, 0, 0), '9A6440')
            mesh.box((0.8, 0.47, 0.02), (0, 0, 0.08), '5A4468', bevel=0, material=PLAIN)
    mesh.box((0.36, 0.36, 0.08), (-0.19, 0, 0.2), '6CA8C8', (0, 0, 10), bevel=0, material=PLAIN)
    mesh.box((0.3, 0.5, 0.07), (0.22, -0.12, 0.2), 'D8CCA8', (8, 0, -14), bevel=0, material=PLAIN)
    shirt = ((-0.2, -0.3), (0.2, -0.3), (0.2, 0.08), (0.36, 0), (0.44, 0.16), (0.16, 0.32), (-0.16, 0.32),
             (-0.44, 0.16), (-0.36, 0), (-0.2, 0.08))
    with mesh.at((1.05, -0.3, 0.06), (0, 0, -40)):
        mesh.poly([(x, y, 0) for x, y in shirt], 'C87868')


def traffic_cone(mesh, fallen=False):
    with mesh.at((0, 0, 0.22 * fallen), (0, 104 * fallen, 0)):
        mesh.box((0.46, 0.46, 0.06), (0, 0, 0.03), 'C8602A', bevel=0)
        mesh.lathe([(0.18, 0.05), (0.04, 0.58)], (0, 0, 0), 'F07A30', sides=7)
        mesh.lathe([(0.138, 0.25), (0.101, 0.39)], (0, 0, 0), palette.CREAM, sides=7, material=PLAIN)


def marker_post(mesh):
    with mesh.at(rotation=(uniform(-10, 4), uniform(-12, 12), 0)):
        mesh.box((0.2, 0.16, 0.62), (0, 0, 0.28), 'D8D0C0', bevel=0, taper=(0.9, 0.9), shade=0.5)
        mesh.box((0.205, 0.165, 0.13), (0, 0, 0.42), 'C8453A', bevel=0, material=PLAIN)


def mossy_log(mesh):
    """Sunk so deep that it is stepped over."""
    nature.log(mesh, (-0.7, 0, 0.08), (0.7, 0, 0.1), 0.24)
    mesh.ball((0.34, 0.2, 0.09), (-0.15, 0, 0.3), '6FAF4A', detail=1, smooth=False, material=PLAIN)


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


def hedgerow(mesh):
    with mesh.at((0, -0.35, 0)):
        fence_piece(mesh)
    for x, size in ((-1.1, 0.8), (0.2, 0.62)):
        with mesh.at((x, 0.25, 0), scale=size):
            nature.bush(mesh, nature.GREEN)
    nature.rock(mesh, 0.5, (1.3, 0.15, 0))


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


COVER = (campfire, tent, woodpile, hedgerow, nature.boulders, nature.old_stump, nature.grove, nature.young_grove)
FERNS = ((4, nature.fern, (nature.GREEN,)), (1.5, nature.toadstools, ()), (1, nature.flowers, ('E4E4D0',)))
DAISIES = ((3, nature.flowers, ('E4E4D0',)), (1.5, nature.fern, (nature.GREEN,)))
LUPINS = ((3, nature.spikes, ('9C8CF0',)), (1, nature.flowers, ('A8B0F0',)), (1.5, nature.fern, (nature.GREEN,)))
BEDS = (((nature.shrub, (nature.GREEN, 'F0E4D8')), FERNS), ((nature.shrub, (nature.GREEN,)), LUPINS),
        ((nature.shrub, (nature.GREEN, 'E8604C')), DAISIES), ((nature.stones, ()), LUPINS),
        ((nature.stones, ()), FERNS), ((mossy_log, ()), FERNS))
BELONGINGS = (  # prop, x, z, yaw, look, radius
    (camp_lamp, -7.65, -0.9, 0, (), 0.2), (guitar, -4.85, -3.1, 28, (), 0.5), (supper, -7.7, -4.6, 20, (), 0.4),
    (mossy_log, -9.6, -6.7, 8, (), 0.7), (suitcase, -3.9, 4.1, -18, (), 1.2), (traffic_cone, 3.9, 1.3, 20, (), 0.25),
    (traffic_cone, 3.9, -3.5, 150, (True,), 0.3))
MARKER_POSTS = ((-17, 2.9), (-13.5, 3.5), (-8, 4), (6, 1.2), (9.5, 0.9), (13, 1.4), (9, -4.1), (16, -3), (-17.5, -2))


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


def _dress_breakdown(world):
    """The skid that ended the trip, and what the survivor has unpacked since."""
    tracks(world, [(-13, 1.2), (-9.5, 2.4), (-6.5, 1.2), (-3.5, 1.3), (0, 0)], 2, 0.3, lambda x, z: soil(x, z) * 0.6)
    world.place(GROUND, bedroll, BEDROLL[0], BEDROLL[1] + 0.35, radius=1.2, shadow=0)
    for prop, x, z, yaw, look, radius in BELONGINGS:
        world.place(PROPS, prop, x, z, yaw, look=look, radius=radius, shadow=0.3)
    world.light(*BELONGINGS[0][1:3], 1.6, FIRELIGHT, 0.2)
    for x, z in MARKER_POSTS:
        world.place(PROPS, marker_post, x, z, variants=3, radius=0.2)
    for x, z, radius in ((7.4, -1.9, 0.62), (0.7, 8.3, 0.55), (-15.5, 0.2, 0.6), (14.2, -1.2, 0.45)):
        puddle(world, x, z, radius)
    world.take(0, 0, 3)
    world.take(*CLEARING.reserved['Scrap pile'][0], 2)


def dress(world):
    world.light(*CAMPFIRE, 3.4, FIRELIGHT, 0.24)
    _dress_breakdown(world)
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
    forest.plant_beds(world, CLEARING, BEDS, 4.1)
    for area in (CLEARING, WEST_ROAD):
        forest.strew(world, area, forest.FOREST_LITTER, 2.2)
