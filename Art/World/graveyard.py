"""The graveyard: blue stone, iron railings and cold lanterns."""
import random
from math import cos, pi, sin
from random import uniform

from Kit import GLOW, PLAIN, palette, rgb
from World import forest, nature
from World.layout import GRAVEYARD, rim
from World.terrain import PAVING, blob_outline, dirt, road_distance
from World.world import GROUND, PROPS, halo, headroom, scatter

STONE, DARK_STONE, CARVING, IRON = 'A0A8C4', '7A84A4', '505878', '4A4668'
COLD_LIGHT, CANDLE_LIGHT = '4FE8C8', 'FFB050'
ROUND, CROSS, OBELISK = range(3)


def arch(half_width, shoulder):
    curve = [(half_width * cos(i * pi / 6), shoulder + half_width * sin(i * pi / 6)) for i in range(7)]
    return [(-half_width, 0), (half_width, 0), *curve]


def headstone(mesh, kind, x=0):
    with mesh.at((x, 0, 0)):
        mesh.box((0.82, 0.45, 0.18), (0, 0, 0.07), DARK_STONE, bevel=0, taper=(0.92, 0.85))
        mesh.box((0.66, 1.1, 0.12), (0, -0.8, 0.05), '625A60', bevel=0, taper=(0.7, 0.85), material=PLAIN, low='34465A')
        with mesh.at(rotation=(uniform(-12, -4), uniform(-9, 9), 0)):
            if kind == CROSS:
                mesh.box((0.24, 0.2, 1.25), (0, 0, 0.65), STONE)
                mesh.box((0.74, 0.21, 0.24), (0, 0, 0.88), STONE)
            elif kind == OBELISK:
                mesh.lathe([(0.32, 0.1), (0.21, 1.05), (0, 1.35)], (0, 0, 0), STONE, sides=4, smooth=False)
            else:
                mesh.slab(arch(0.34, 0.7), 0.22, (0, 0, 0), STONE, bevel=0.04)
                for height, half in ((0.72, 0.13), (0.56, 0.19), (0.4, 0.15)):
                    mesh.poly([(-half, -0.116, height), (half, -0.116, height), (half, -0.116, height + 0.06),
                               (-half, -0.116, height + 0.06)], CARVING)


def headstones_a(mesh):
    for kind, x in ((ROUND, -0.95), (CROSS, 0), (ROUND, 0.95)):
        headstone(mesh, kind, x)


def headstones_b(mesh):
    for kind, x in ((CROSS, -0.95), (ROUND, 0), (OBELISK, 0.95)):
        headstone(mesh, kind, x)


def candles(mesh, position=(0, 0, 0)):
    with mesh.at(position):
        for x, y, height in ((0, 0, 0.3), (0.17, -0.08, 0.18), (-0.13, -0.12, 0.13)):
            mesh.rod((x, y, 0), (x, y, height), 0.06, 0.055, palette.CREAM, sides=5, material=PLAIN)
            mesh.lathe([(0, 0), (0.045, 0.05), (0, 0.17)], (x, y, height), 'FFD860', sides=4, material=GLOW)
        halo(mesh, (0, 0, 0.055), 0.6, CANDLE_LIGHT, 0.22, sides=10)


def tomb(mesh):
    """Its lid has been pushed aside, from within."""
    mesh.box((1.35, 2.35, 0.2), (0, 0, 0.1), DARK_STONE, bevel=0.05)
    mesh.box((1.1, 2.1, 0.6), (0, 0, 0.48), STONE, bevel=0.05, shade=0.45)
    mesh.box((0.85, 1.85, 0.02), (0, 0, 0.78), COLD_LIGHT, bevel=0, material=GLOW)
    with mesh.at((0.14, 0.16, 0.89), (0, 0, -13)):
        mesh.box((1.2, 2.15, 0.2), (0, 0, 0), 'B0B8D0', bevel=0.07, taper=(0.88, 0.94))
        mesh.box((0.16, 1.3, 0.07), (0, 0, 0.12), CARVING, bevel=0, material=PLAIN)
        mesh.box((0.64, 0.16, 0.08), (0, 0.28, 0.12), CARVING, bevel=0, material=PLAIN)


def mourner(mesh):
    """A winged, hooded statue."""
    mesh.lathe([(0.98, 0), (0.98, 0.2), (0.74, 0.22), (0.68, 0.55), (0.76, 0.58), (0.76, 0.68)], (0, 0, 0), DARK_STONE,
               smooth=False)
    pale = 'AAB4D0'
    mesh.lathe([(0.5, 0.68), (0.36, 1.15), (0.36, 1.5), (0.18, 1.7)], (0, 0, 0), pale, smooth=False)
    mesh.ball((0.32, 0.32, 0.36), (0, -0.05, 1.88), pale, smooth=False)
    with mesh.at((0, -0.35, 1.95), (-25, 0, 0)):
        mesh.dot(0.18, 0.2, (0, -0.02, 0), '2A2848')
        for x in (-0.07, 0.07):
            mesh.dot(0.04, 0.03, (x, -0.03, 0), '9CFFE0', material=GLOW)
    wing = [(0, 0), (0.35, -0.55), (0.45, -0.15), (0.65, -0.3), (0.68, 0.15), (0.88, 0.12), (0.75, 0.8), (0.3, 0.6)]
    for side in (-1, 1):
        mesh.slab([(x * side, z) for x, z in wing], 0.12, (side * 0.2, 0.25, 1.35), pale, (-10, 0, side * 15))
        mesh.rod((side * 0.34, -0.05, 1.5), (0, -0.45, 1.3), 0.13, 0.09, pale, sides=5)
    candles(mesh, (0.35, -0.75, 0.21))


def lantern(mesh, side=-1):
    """Its halo faces the camera, so it is never turned: the lamp hangs to the given side."""
    mesh.box((0.4, 0.4, 0.25), (0, 0, 0.12), DARK_STONE)
    mesh.box((0.14, 0.14, 2), (0, 0, 1), '6A6488', bevel=0)
    mesh.box((0.7, 0.1, 0.1), (side * 0.26, 0, 1.92), '6A6488', bevel=0)
    with mesh.at((side * 0.5, 0, 0.26)):
        mesh.lathe([(0.17, 1.42), (0.04, 1.6)], (0, 0, 0), '6A6488', sides=6)
        mesh.lathe([(0.15, 0.98), (0.22, 1.2), (0.15, 1.42)], (0, 0, 0), '9CFFE0', sides=6, material=GLOW, low='F0FFF4')
        mesh.lathe([(0.08, 0.9), (0.15, 0.98)], (0, 0, 0), '6A6488', sides=6)
        with mesh.at((0, -0.32, 1.58), (40, 0, 0)):
            halo(mesh, (0, 0, 0), 0.75, '7CFFDC', 0.4)


def pillar(mesh, height, x=0):
    mesh.box((0.55, 0.55, height), (x, 0, height / 2), DARK_STONE, bevel=0, shade=0.45)
    mesh.lathe([(0.5, 0), (0.5, 0.12), (0, 0.36)], (x, 0, height), STONE, sides=4, smooth=False)


def railing(mesh, height):
    """Three units of low wall, with a pillar at one end and spiked bars on top."""
    pillar(mesh, height, -1.5)
    for x in (-0.85, 0, 0.85):
        mesh.box((0.84, uniform(0.36, 0.46), uniform(0.36, 0.46)), (x, 0, 0.19), rgb(DARK_STONE) * uniform(0.8, 1.1),
                 (0, 0, uniform(-3, 3)), bevel=0)
    mesh.box((2.7, 0.06, 0.07), (0, 0, height - 0.2), IRON, bevel=0)
    for bar in range(6):
        mesh.lathe([(0.04, 0), (0.04, height - 0.4), (0.09, height - 0.38), (0, height - 0.15)],
                   (bar * 0.4 - 1, 0, 0.35), IRON, (uniform(-4, 4), uniform(-5, 5), 0), sides=3, smooth=False)


def crypt(mesh, roof):
    for step in range(2):
        mesh.box((4 - step * 0.4, 3.8 - step * 0.5, 0.2), (0, 0, 0.1 + step * 0.2), DARK_STONE, bevel=0.04)
    mesh.box((3, 2.4, 2.2), (0, 0.3, 1.5), STONE, bevel=0.06, shade=0.5)
    mesh.slab([(-1.7, 0), (1.7, 0), (0, 1.05)], 3, (0, 0.1, 2.55), STONE)
    for side in (-1, 1):
        for row in range(3):
            mesh.box((0.75, 3.2, 0.13), (side * (0.3 + row * 0.58), 0.1, 3.52 - row * 0.38),
                     rgb(roof) * (1 - row * 0.12), (0, side * 27, 0), bevel=0.03)
        mesh.lathe([(0.27, 0), (0.18, 0.2), (0.16, 1.95), (0.27, 2.15)], (side * 1.25, -1.2, 0.4), '9AA4C0',
                   smooth=False)
        candles(mesh, (side * 0.8, -1.45, 0.4))
    mesh.slab(arch(0.75, 1.05), 0.12, (0, -0.92, 0.4), CARVING)
    mesh.slab(arch(0.58, 1), 0.06, (0, -0.98, 0.4), '123848', material=GLOW, low=COLD_LIGHT)
    for x in (-0.3, 0, 0.3):
        mesh.box((0.07, 0.05, 1.5), (x, -1.04, 1.15), IRON, bevel=0, material=PLAIN)
    mesh.dot(0.22, 0.22, (0, -1.41, 2.95), '7CFFDC', material=GLOW)
    mesh.box((0.16, 0.16, 0.9), (0, -1.3, 4), STONE)
    mesh.box((0.56, 0.17, 0.16), (0, -1.3, 4.15), STONE)


def pumpkin(mesh):
    for lobe in range(5):
        with mesh.at(rotation=(0, 0, lobe * 72)):
            mesh.ball((0.24, 0.22, 0.26), (0, 0.13, 0.22), 'C0603A', detail=1, shade=0.45)
    mesh.rod((0, 0, 0.42), (0.05, 0, 0.6), 0.05, 0.035, '4C7A4A', sides=4)


def bones(mesh):
    for turn, height in ((0, 0.07), (65, 0.11)):
        with mesh.at((0, 0, height), (0, 0, turn)):
            mesh.slab([(-0.33, -0.09), (-0.2, -0.035), (0.2, -0.035), (0.33, -0.09), (0.3, 0), (0.33, 0.09),
                       (0.2, 0.035), (-0.2, 0.035), (-0.33, 0.09), (-0.3, 0)], 0.05, (0, 0, 0), 'C8C8C0', (90, 0, 0),
                      material=PLAIN)


def ledger(mesh):
    """A gravestone laid flush with the ground."""
    mesh.box((0.85, 1.5, 0.1), (0, 0, 0.005), '626E90', bevel=0, taper=(0.9, 0.95))
    for half_x, half_y, y in ((0.05, 0.42, 0.05), (0.22, 0.05, 0.22)):
        mesh.poly([(-half_x, y - half_y, 0.059), (half_x, y - half_y, 0.059), (half_x, y + half_y, 0.059),
                   (-half_x, y + half_y, 0.059)], '444C6C')


COVER = (mourner, headstones_a, headstones_b, tomb, lantern)
CRYPTS = ((-36.5, 50.2, 1.15, '5A5494'), (-44.2, 50.4, 0.8, '3F6C8C'), (-28.8, 50.4, 0.8, '3F6C8C'))
LITTER = ((2, nature.pebbles, ('7880A0',)), (4, nature.leaves, ('5C6498', '7C6C88')), (0.5, bones, ()))
FRINGE = ((3, nature.fern, (nature.COLD,)), (1.5, nature.spikes, ('A890E0',)), (1, nature.flowers, ('ACB0E0',)),
          (1, nature.toadstools, ('58C8D8', GLOW)), (1, candles, ()))
BEDS = tuple((heart, FRINGE) for heart in ((nature.shrub, (nature.COLD,)), (nature.shrub, (nature.COLD, 'C8C0F0')),
                                           (nature.stones, (DARK_STONE,)), (ledger, ()), (ledger, ())))


def dress(world):
    for x, z, scale, roof in CRYPTS:
        world.place(PROPS, crypt, x, z, 0, scale, (roof,), radius=2.1)
        world.light(x, z - 2.8 * scale, 2.8 * scale, COLD_LIGHT, 0.15)
    lanterns = [(-20.9, 37.6, -1), (-52, 34.4, 1), (-39.6, 48, 1), (-33.4, 48, -1), (-21, 26, -1)]
    for x, z, side in lanterns:
        world.place(PROPS, lantern, x, z, look=(side,))
    for x, z, *_ in lanterns + [(cover.x, cover.z) for cover in GRAVEYARD.cover if cover.prop in ('lantern', 'tomb')]:
        world.light(x, z - 0.3, 2.7, COLD_LIGHT, 0.13)
    for x, z, yaw, normal, length in rim(GRAVEYARD, 3, 0.3):
        if not (z > 48 and abs(x + 36.5) < 2):  # The great crypt's steps are left open.
            height = 1.4 if normal[1] >= 0 else 0.8
            world.place(PROPS, railing, x, z, yaw, length / 3, (height,), variants=2)
            for along in (-1, 0, 1):
                world.take(x - normal[1] * along, z + normal[0] * along, 0.3)
    for x, z, *_ in rim(GRAVEYARD, 1.9, 1.7):
        x, z = x + uniform(-0.3, 0.3), z + uniform(0, 0.5)
        if not world.is_free(x, z, 0.6) or headroom(x, z) < 1.2 or x > -20:
            continue
        if headroom(x, z) > 4 and random.random() < 0.3:
            world.place(PROPS, nature.dead_tree, x, z, uniform(-30, 30), uniform(0.9, 1.2), variants=3, radius=0.8)
        else:
            world.place(PROPS, headstone, x, z, uniform(-15, 15), look=(random.randrange(3),), radius=0.55)
    for cover in GRAVEYARD.cover:
        if cover.prop.startswith('headstones'):
            world.place(PROPS, pumpkin, cover.x + 1.3, cover.z - 0.45, 0, 0.85, radius=0.3)
            world.claim_strip(cover.x, cover.z - 0.8, cover.yaw, 1.3, 0.4)
    for x, z, *_ in rim(GRAVEYARD, 11, -0.1):
        world.place(PROPS, pumpkin, x + uniform(-0.1, 0.1), z, uniform(0, 360), uniform(0.8, 1.2), radius=0.3)


def finish(world):
    for x, z in scatter(GRAVEYARD.bounds, 0.72, jitter=0.1):
        if road_distance(x, z) < -0.2 and random.random() < 0.85:
            colour = dirt(x, z) * uniform(1.35, 1.9)
            world.tile(GROUND, x, z).poly([(*point, PAVING) for point in blob_outline(x, z, 0.26, 6, 1.15)], colour)
    forest.plant_beds(world, GRAVEYARD, BEDS, 3.9)
    forest.strew(world, GRAVEYARD, LITTER, 2)
