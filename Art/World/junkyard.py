"""The junkyard: rust, rubber and dust, inside a fence of odd sheets."""
import random
from random import uniform

from Kit import GLOW, PLAIN, mix, palette, rgb
from Kit.parts import drum, tyre
from World import forest, nature
from World.layout import JUNKYARD, rim
from World.terrain import blob_outline, grass, puddle, road_distance, soil, tracks
from World.world import GROUND, PROPS, halo, headroom

PAINTS = ('4A9A9C', 'C9A040', '5C7FB8', '9A5C8C', '8C9A6A', 'B0684A')
SHEETS = ('A8603E', '8A4A36', '6C8496', '4A8C8C', 'B88A48')
GLASS, DARK, WORK_LIGHT = '2A4060', '261A30', 'FFC060'


def tyre_stack(mesh, count, x=0, y=0):
    for level in range(count):
        tyre(mesh, (x + uniform(-0.06, 0.06), y + uniform(-0.06, 0.06), 0.17 + level * 0.32),
             (uniform(-4, 4), uniform(-4, 4), uniform(0, 36)),
             colour=random.choice((palette.RUBBER, '4A4C64', '3A3A50')))


def tyre_stacks(mesh):
    for count, x, y in ((4, -0.1, 0.6), (2, -0.55, -0.32), (3, 0.58, -0.2)):
        tyre_stack(mesh, count, x, y)


def oil_drums(mesh):
    for position, colour in (((-0.42, -0.25, 0), '4A6C94'), ((0.42, -0.28, 0), '9A5438'), ((0, 0.48, 0), '6C7C54')):
        drum(mesh, position, (0, 0, uniform(0, 360)), colour)
    tyre(mesh, (0, 0.1, 1.14), (8, 6, 0))


def fire_drum(mesh):
    drum(mesh, (0, 0, 0), (0, 0, 0), '8A4A36', band=DARK)
    mesh.poly(nature.disc(0.3, 0.93), 'F0641E', GLOW)
    for x, y, size, colour in ((0, 0.05, 0.85, 'FF8A1E'), (-0.08, -0.12, 0.55, 'FFE45C')):
        mesh.lathe([(0.15, 0), (0.26, 0.2), (0.13, 0.5), (0, 0.85)], (x, y, 0.92), colour, sides=6, scale=size,
                   material=GLOW, low='FFD83A')


def bale(mesh, position, turn=0):
    """A car pressed into a cube."""
    with mesh.at(position, (0, 0, turn)):
        for level in range(3):
            mesh.box((uniform(0.9, 1), uniform(0.9, 1), 0.27), (0, 0, 0.13 + level * 0.26),
                     mix(random.choice(PAINTS), palette.RUST, 0.25), (uniform(-4, 4), uniform(-4, 4), uniform(-6, 6)),
                     bevel=0)
        for x in (-0.25, 0.25):
            mesh.box((0.07, 1.06, 0.84), (x, 0, 0.42), palette.IRON, bevel=0, material=PLAIN)


def scrap_bales(mesh):
    bale(mesh, (-0.53, 0, 0), 4)
    bale(mesh, (0.53, 0, 0), -5)
    bale(mesh, (-0.2, 0.02, 0.8), 18)


def wreck(mesh, paint, crushed=False):
    """A car that nobody will mend, lying along Y."""
    roof = 0.34 if crushed else 0.62
    mesh.box((1.8, 3.7, 0.66), (0, 0, 0.45), paint, bevel=0.17, taper=(0.95, 0.97), low='5A2E28')
    mesh.box((1.56, 1.9, roof), (0, 0.35, 0.76 + roof / 2), GLASS, bevel=0, taper=(0.84, 0.68), low='3D6C8C')
    mesh.box((1.42, 1.42, 0.12), (0, 0.35, 0.8 + roof), paint, (2, -3, 0), bevel=0.05, shade=0.1)
    for x, y, radius, height in ((0.22, 0.55, 0.36, 0.91 + roof), (-0.3, 0, 0.2, 0.9 + roof), (-0.3, 1.48, 0.2, 0.79)):
        mesh.poly([(*point, height) for point in blob_outline(x, y, radius, 9)], '8A4A36')
    for side in (-1, 1):
        for foot, head in ((-0.6, -0.3), (0.4, 0.4), (1.3, 1)):
            mesh.rod((side * 0.77, foot, 0.74), (side * 0.65, head, 0.78 + roof), 0.07, 0.07, paint, sides=4,
                     material=PLAIN)
        mesh.rod((side * 0.56, -1.7, 0.55), (side * 0.56, -1.9, 0.55), 0.19, 0.19,
                 DARK if side > 0 else palette.CREAM, sides=7, smooth=False)
        for y in (-1.1, 1.15):
            mesh.rod((side * 0.7, y, 0.3), (side * 0.92, y, 0.3), 0.42, 0.42, DARK, sides=8, material=PLAIN)
            mesh.rod((side * 0.9, y, 0.3), (side * 1, y, 0.3), 0.17, 0.13, palette.RUST, sides=6, material=PLAIN)
    mesh.box((1.9, 0.18, 0.17), (0, -1.9, 0.24), palette.STEEL, (0, 7, 0), bevel=0)
    mesh.box((1.25, 0.95, 0.04), (0, -1.15, 0.78), DARK, bevel=0, material=PLAIN)
    mesh.box((1.35, 1.05, 0.07), (0.05, -1.12, 0.84 if crushed else 1), mix(paint, palette.RUST, 0.5),
             (-4 if crushed else -22, 4, 5), bevel=0.03)


def wreck_teal(mesh):
    with mesh.at((0, 0, -0.03), (2, 5, 0)):
        wreck(mesh, mix(PAINTS[0], palette.RUST, 0.1) * 0.8)


def wreck_yellow(mesh):
    with mesh.at((0, 0, -0.03), (-2, -5, 0)):
        wreck(mesh, mix(PAINTS[1], palette.RUST, 0.2) * 0.8, crushed=True)


def wreck_pile(mesh, *paints):
    for level, paint in enumerate(paints):
        with mesh.at((uniform(-0.2, 0.2), 0, level * 0.95), (uniform(-4, 4), uniform(-4, 4),
                                                             random.choice((90, -90)) + uniform(-14, 14))):
            wreck(mesh, paint, crushed=level < len(paints) - 1)


def corrugated(mesh, width, height, colour):
    """An upright sheet, standing on the origin."""
    folds = max(2, round(width / 0.17))
    zigzag = [(width * (i / folds - 0.5), 0.04 if i % 2 else -0.04) for i in range(folds + 1)]
    mesh.slab(zigzag + [(width / 2, 0.09), (-width / 2, 0.09)], height, (0, 0, height / 2), colour, (90, 0, 0),
              shade=0.45)


def sheet_fence(mesh, height):
    for x in (-0.68, 0, 0.68):
        with mesh.at((x, uniform(-0.05, 0.05), -0.05), (uniform(-7, 3), uniform(-4, 4), 180)):
            corrugated(mesh, 0.72, height * uniform(0.82, 1.1), random.choice(SHEETS))
    mesh.box((0.18, 0.18, height * 1.15), (-1, -0.1, height * 0.55), '7A5A44', bevel=0)


def container(mesh, paint):
    mesh.box((4.6, 2, 2), (0, 0, 1), paint, bevel=0.06, shade=0.45)
    for i in range(9):
        mesh.box((0.2, 2.1, 1.84), ((i - 4) * 0.48, 0, 1.13), rgb(paint) * 0.8, bevel=0, material=PLAIN, shade=0.45)


def crane(mesh):
    """A tracked crane with a car hanging from its magnet."""
    yellow = 'E8A82E'
    for y in (-0.9, 0.9):
        mesh.box((3.2, 0.6, 0.7), (0, y, 0.35), palette.RUBBER, bevel=0.25, segments=2)
    for x in (-1.1, -0.37, 0.37, 1.1):
        mesh.dot(0.22, 0.22, (x, -1.21, 0.35), palette.STEEL)
    mesh.box((2.7, 1.9, 1), (0.2, 0, 1.2), yellow, bevel=0.14)
    mesh.box((1.2, 1.3, 1.1), (-0.3, -0.3, 2.2), yellow, bevel=0.12, taper=(0.85, 0.9))
    mesh.box((0.8, 0.05, 0.6), (-0.3, -0.93, 2.25), '6CC4E0', (-4, 0, 0), bevel=0, material=PLAIN, low='27527D')
    mesh.rod((1.1, 0.4, 1.6), (1.1, 0.4, 2.6), 0.11, 0.11, palette.IRON)
    foot, head = (-0.6, 0.6, 1.6), (-4.2, 0, 5.2)
    mesh.rod(foot, head, 0.36, 0.2, yellow, sides=4, smooth=False)
    mesh.rod((1.2, 0.6, 1.7), head, 0.03, 0.03, palette.IRON, sides=4)
    mesh.rod(head, (-4.2, 0, 3.6), 0.04, 0.04, palette.IRON, sides=4)
    mesh.lathe([(0.7, 0), (0.7, 0.25), (0.25, 0.45)], (-4.2, 0, 3.2), 'C8453A', sides=10, smooth=False)
    with mesh.at((-4.2, 0, 1.95), (6, -8, 72), 0.85):
        wreck(mesh, PAINTS[2])


def shack(mesh):
    mesh.box((3.8, 2.4, 2.2), (0, 0, 1.1), '8A6A4C', bevel=0.05, shade=0.5)
    for i in range(6):
        with mesh.at(((i - 2.5) * 0.7, -1.3, 2.3 + uniform(0, 0.05)), (-84, 0, 0)):
            corrugated(mesh, 0.74, uniform(2.5, 2.8), random.choice(SHEETS))
    mesh.box((0.9, 0.08, 1.6), (-0.9, -1.22, 0.8), PAINTS[0])
    mesh.box((1.2, 0.06, 0.8), (0.8, -1.22, 1.15), 'FFD070', bevel=0, material=GLOW, low='F09A3E')
    mesh.box((0.08, 0.1, 0.8), (0.8, -1.24, 1.15), DARK, bevel=0, material=PLAIN)
    mesh.box((1.4, 0.2, 0.1), (0.8, -1.26, 0.72), palette.WOOD, bevel=0)
    mesh.rod((1.2, 0.4, 2.3), (1.25, 0.4, 3.5), 0.14, 0.14, palette.IRON)


def floodlight(mesh, colour=WORK_LIGHT):
    mesh.box((0.5, 0.5, 0.3), (0, 0, 0.15), palette.STONE)
    mesh.rod((0, 0, 0.2), (0, 0, 2.6), 0.08, 0.06, palette.IRON)
    with mesh.at((0, -0.1, 2.7), (-15, 0, 0)):
        mesh.box((0.8, 0.3, 0.5), (0, 0, 0), palette.IRON, bevel=0.06)
        mesh.box((0.64, 0.04, 0.36), (0, -0.15, 0), mix(colour, 'FFFFFF', 0.5), bevel=0, material=GLOW)
    with mesh.at((0, -0.7, 3.3), (40, 0, 0)):
        halo(mesh, (0, 0, 0), 0.95, colour, 0.35)


def junk_heap(mesh):
    mesh.ball((1.15, 0.9, 0.55), (0, 0, 0), '6A5654', detail=2, jitter=0.14, smooth=False)
    tyre(mesh, (uniform(0.3, 0.6), -0.3, 0.45), (uniform(15, 35), 20, 0))
    mesh.box((0.7, 0.6, 0.8), (-0.45, 0.1, 0.55), random.choice(PAINTS), (uniform(-20, 20), -18, uniform(0, 90)),
             bevel=0.06)
    mesh.rod((-0.3, -0.7, 0.2), (0.5, 0.5, 1.05), 0.07, 0.07, palette.STEEL, sides=5)


def weighbridge(mesh):
    """A steel deck, flush with the ground, where the road ends."""
    mesh.box((4, 4.4, 0.08), (0, 0, 0), '8A8480', bevel=0, material=PLAIN)
    for x in (-0.8, 0.8):
        for y in (-1.3, 0, 1.3):
            mesh.box((1.54, 1.24, 0.02), (x, y, 0.04), rgb('6C7488') * uniform(0.88, 1.1), bevel=0, material=PLAIN)
    for x in (-1.8, 1.8):
        for step in range(8):
            mesh.box((0.24, 0.5, 0.1), (x, step * 0.5 - 1.75, 0.05), '4A4C64' if step % 2 else 'B89848', bevel=0,
                     material=PLAIN)


def buried_tyres(mesh):
    tyre(mesh, (0, 0, 0.06), (10, 8, 0), colour='565870')
    tyre(mesh, (0.62, 0.3, 0.02), (62, 0, -30), colour='4A4C64')


def pallet(mesh):
    for y in (-0.38, 0.38):
        mesh.box((1.15, 0.14, 0.1), (0, y, 0.05), '6E5440', bevel=0)
    for x in (-0.45, -0.15, 0.15, 0.45):
        mesh.box((0.22, uniform(0.9, 1.05), 0.05), (x, 0, 0.12), '9A7A56', (0, 0, uniform(-4, 4)), bevel=0)


def old_pipes(mesh):
    for y, turn, colour in ((-0.16, 4, '9A5C40'), (0.16, -7, '74849C')):
        with mesh.at((0, y, 0.1), (0, 0, turn)):
            mesh.rod((-0.7, 0, 0), (0.65, 0, 0), 0.14, 0.14, colour)
            mesh.rod((0.5, 0, 0), (0.7, 0, 0), 0.19, 0.19, colour, smooth=False)


COVER = (wreck_teal, wreck_yellow, tyre_stacks, oil_drums, fire_drum, scrap_bales)
WEEDS = ((4, nature.fern, (nature.DRY,)), (1, nature.flowers, ('D8D0B0',)), (1, nature.spikes, ('C8805C',)))
BEDS = tuple((heart, WEEDS) for heart in ((buried_tyres, ()), (buried_tyres, ()), (pallet, ()), (old_pipes, ()),
                                          (nature.shrub, (nature.DRY,)), (nature.shrub, (nature.DRY,))))
LITTER = ((1, nature.pebbles, ('A89070',)),)
WEEDY_GROUND = '66743E'
TRACKS = ([(-15, 24), (-11, 31), (-6, 33), (-2, 27), (-1, 21)], [(2, 26), (6, 31), (12, 33), (14, 40), (12, 46)],
          [(-15, 35), (-9, 36), (-7, 42), (-2, 46)])
LANDMARKS = (  # prop, x, z, yaw, look, half its length
    (crane, 3.5, 50.3, 0, (), 1.8), (shack, -7, 49.3, 0, (), 2), (container, 9.6, 49.9, 4, ('A8543C',), 2.3),
    (wreck_pile, -1.2, 49.8, 0, PAINTS[5:], 1.8), (wreck_pile, -12.2, 49.9, -8, PAINTS[1:4], 1.8),
    (wreck_pile, 16.3, 48.3, 36, PAINTS[2:5], 1.8), (container, -17.2, 47.3, -52, ('4A7C9C',), 2.3))


def dress(world):
    for prop, x, z, yaw, look, half_length in LANDMARKS:
        world.place_long(prop, x, z, yaw, half_length, 1.3, look)
    world.take(-0.7, 50.3, 1.6)
    world.place(GROUND, weighbridge, *JUNKYARD.reserved['Wheel'][0], radius=2.5, shadow=0)
    for x, z in ((-4.2, 48.8), (6.4, 48.8), (-17.3, 37.1), (17.3, 37.1)):
        world.place(PROPS, floodlight, x, z, radius=0.3)
        world.light(x, z - 1.6, 3, WORK_LIGHT, 0.17)
    world.light(3.8, 37.6, 2.8, 'FF9A3C', 0.22)
    for x, z, yaw, normal, length in rim(JUNKYARD, 2, 0.2):
        if normal[1] and not (normal[1] == 1 and abs(x + 7) < 2.1):  # The shack's front is left open.
            height = 1.7 if headroom(x, z) > 2 else 0.85
            world.place(PROPS, sheet_fence, x, z, (yaw + 90) % 180 - 90, length / 2, (height,), variants=4)
            for along in (-0.6, 0, 0.6):
                world.take(x - normal[1] * along, z + normal[0] * along, 0.15)
    heaps = ((junk_heap, (), 1), (junk_heap, (), 1), (tyre_stack, (3,), 0.55), (tyre_stack, (2,), 0.55),
             (bale, ((0, 0, 0),), 0.65), (drum, ((0, 0, 0), (0, 0, 0), '9A5438'), 0.45),
             (drum, ((0, 0, 0), (0, 0, 0), '4A6C94'), 0.45))
    for x, z, _, normal, _ in rim(JUNKYARD, 0.5, 0):
        prop, look, radius = random.choice(heaps)
        setback = radius * 0.8 + (0.55 if normal[1] else 0)
        x, z = x + normal[0] * setback, z + normal[1] * setback
        if world.is_free(x, z, radius * 0.8) and road_distance(x, z) > radius + 0.6 \
                and (not normal[1] or random.random() < 0.2):
            world.place(PROPS, prop, x, z, uniform(-50, 50), look=look, variants=3, radius=radius)


def finish(world):
    for line in TRACKS:
        tracks(world, line, 1.5, 0.3, lambda x, z: soil(x, z) * 0.84)
    for x, z, radius in ((-6.8, 33.8, 0.6), (8.2, 34.6, 0.5), (-0.3, 24, 0.5)):
        puddle(world, x, z, radius)
    forest.plant_beds(world, JUNKYARD, BEDS, 4, floor=lambda x, z: mix(grass(x, z) * 0.8, WEEDY_GROUND, 0.7))
    forest.strew(world, JUNKYARD, LITTER, 2)
