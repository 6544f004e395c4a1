"""The lab yard: cracked concrete, pipes, and something green in the vats."""
import random
from math import cos, floor, radians, sin
from random import uniform

from mathutils import Vector

from Kit import GLOW, PLAIN, mix, palette, rgb
from Kit.parts import drum, pipe
from World import forest, junkyard, nature
from World.layout import LAB, rim
from World.terrain import PAINT, PAVING, RUT, STAIN, Road, flat, smoothstep, square, wobble
from World.world import DETAILS, GROUND, PROPS, halo

CONCRETE, PANEL, TRIM, HAZARD, DARK = '8C9AA8', 'B8C8D0', '2F8C94', 'E8B830', '2A2C44'
GOO, DEEP_GOO, SPARK = '9CFF4C', '1FA85A', '7FE8FF'
FLOOR, PAINTED_FLOOR = '74849A', '4C8890'
SLAB, JOINT = 2, 0.035
CENTRE = (36.5, 34)


def vat(mesh):
    """A glass tank with someone afloat in it."""
    mesh.lathe([(1.12, 0), (1.12, 0.22), (0.98, 0.42)], (0, 0, 0), palette.IRON, sides=12, smooth=False)
    mesh.lathe([(0.88, 0.42), (0.88, 1.4)], (0, 0, 0), '6CE848', sides=12, material=GLOW, low='128858')
    mesh.lathe([(0.8, 1.36), (1, 1.36), (1, 1.54), (0.8, 1.54)], (0, 0, 0), palette.STEEL, sides=12, cap=False,
               smooth=False)
    mesh.poly(nature.disc(0.82, 1.45, 12), GOO, GLOW)
    for x, y, radius in ((0.4, 0.25, 0.13), (-0.45, -0.2, 0.1), (0.3, -0.45, 0.07)):
        mesh.ball(radius, (x, y, 1.47), 'E4FFB0', detail=1, material=GLOW)
    mesh.ball(0.3, (-0.1, 0.1, 1.5), '6CA858')
    for x, radius in ((-0.21, 0.085), (0.02, 0.065)):
        with mesh.at((x, -0.14, 1.68), (-40, 0, 0)):
            mesh.dot(radius, radius, (0, 0, 0), 'FFFFFF', material=GLOW)
            mesh.dot(0.03, 0.03, (0, -0.01, 0), palette.INK, material=GLOW)
    for strut in range(4):
        with mesh.at(rotation=(0, 0, 45 + strut * 90)):
            mesh.box((0.16, 0.2, 1.1), (0.93, 0, 0.88), palette.STEEL, bevel=0)
    pipe(mesh, [(0, 1.1, 0.2), (0, 1.1, 1.95), (0, 0.55, 1.95), (0, 0.55, 1.65)], 0.1, TRIM, joint=palette.STEEL,
         shade=0.15)


def stripes(mesh, width, height, count):
    """A hazard band facing -Y, centred on the origin."""
    step = width / count
    for i in range(count):
        left = i * step - width / 2
        slant_left, slant_right = (step * 0.6 * (0 < edge < count) for edge in (i, i + 1))
        mesh.poly([(left, 0, -height / 2), (left + step, 0, -height / 2), (left + step + slant_right, 0, height / 2),
                   (left + slant_left, 0, height / 2)], DARK if i % 2 else HAZARD)


def generator(mesh):
    mesh.box((2.3, 1.3, 0.2), (0, 0, 0.1), palette.IRON)
    mesh.box((2.1, 1.1, 0.95), (0, 0, 0.66), TRIM, bevel=0.12)
    with mesh.at((0, -0.56, 0.42)):
        stripes(mesh, 1.8, 0.2, 9)
    mesh.box((0.7, 0.04, 0.34), (-0.45, -0.55, 0.8), SPARK, bevel=0, material=GLOW, low='2A78A8')
    for x, colour in ((0.25, 'FF5A4A'), (0.5, HAZARD), (0.75, GOO)):
        mesh.dot(0.07, 0.07, (x, -0.56, 0.8), colour, material=GLOW)
    mesh.lathe([(0.42, 0), (0.42, 0.1), (0.34, 0.1), (0.34, 0.03)], (-0.45, 0, 1.13), palette.STEEL, sides=10,
               smooth=False, low=DARK)
    for turn in (20, 110):
        mesh.box((0.62, 0.12, 0.02), (-0.45, 0, 1.2), PANEL, (0, 0, turn), bevel=0, material=PLAIN)
    pipe(mesh, [(0.6, 0.1, 1.1), (0.6, 0.1, 1.55), (0.9, 0.1, 1.65)], 0.1, palette.IRON, joint=palette.STEEL,
         shade=0.15)


def toxic_drum(mesh, position=(0, 0, 0)):
    drum(mesh, position, (0, 0, 0), 'C8A830', band=DARK)
    mesh.poly(nature.disc(0.3, 0.925, 9, position), GOO, GLOW)


def toxic_drums(mesh):
    for position in ((-0.42, -0.25, 0), (0.42, -0.28, 0), (0, 0.48, 0)):
        toxic_drum(mesh, position)


def coil(mesh):
    mesh.lathe([(0.72, 0), (0.72, 0.25), (0.4, 0.5), (0.16, 0.55), (0.12, 1.9)], (0, 0, 0), palette.IRON, smooth=False)
    for height, radius in ((0.8, 0.46), (1.15, 0.38), (1.5, 0.3)):
        mesh.lathe([(0.1, 0), (radius, -0.07), (radius, 0.07)], (0, 0, height), 'D08A48', sides=10, cap=False)
    mesh.ball(0.3, (0, 0, 2.05), 'E8FFFF', material=GLOW, low='38B8F0')
    with mesh.at((0, -0.32, 2.43), (40, 0, 0)):
        halo(mesh, (0, 0, 0), 0.85, SPARK, 0.4)


def barrier(mesh):
    with mesh.at(rotation=(0, 0, 90)):
        mesh.slab([(-0.36, 0), (0.36, 0), (0.36, 0.16), (0.17, 0.36), (0.14, 0.8), (-0.14, 0.8), (-0.17, 0.36),
                   (-0.36, 0.16)], 1.86, (0, 0, 0), CONCRETE, shade=0.45)
    with mesh.at((0, -0.175, 0.6)):
        stripes(mesh, 1.7, 0.26, 7)
    with mesh.at((0, 0, 0.806), (-90, 0, 0)):
        stripes(mesh, 1.7, 0.2, 7)


def pipe_run(mesh):
    """Three units of pipeline on a trestle."""
    for y, height, radius, colour in ((-0.1, 0.5, 0.24, TRIM), (0.4, 0.9, 0.18, 'B87848')):
        mesh.rod((-1.5, y, height), (1.5, y, height), radius, radius, colour, sides=7)
        flange = radius * 1.3
        mesh.rod((-1.5, y, height), (-1.3, y, height), flange, flange, palette.STEEL, sides=7, smooth=False)
    mesh.rod((-0.3, -0.1, 0.5), (0.3, -0.1, 0.5), 0.255, 0.255, GOO, sides=7, material=GLOW, low=DEEP_GOO)
    mesh.box((0.25, 1, 0.75), (0.85, 0.15, 0.37), palette.IRON, bevel=0, taper=(1, 0.7), shift=0.15)


def silo(mesh):
    mesh.lathe([(1.5, 0), (1.5, 0.3), (1.35, 0.32), (1.35, 2.9), (1, 3.45), (0.4, 3.7), (0.4, 3.9)], (0, 0, 0), PANEL,
               sides=12, smooth=False, shade=0.55)
    for height in (0.9, 2.4):
        mesh.lathe([(1.39, 0), (1.39, 0.3)], (0, 0, height), TRIM, sides=12, smooth=False, material=PLAIN)
    mesh.box((0.3, 0.1, 1), (0, -1.33, 1.8), GOO, bevel=0, material=GLOW, low=DEEP_GOO)
    pipe(mesh, [(0, 0, 3.8), (1.7, -0.4, 3.8), (1.7, -0.4, 0)], 0.13, 'B87848', joint=palette.STEEL, shade=0.15)


def laboratory(mesh):
    mesh.box((10, 3.6, 3), (0, 0, 1.5), PANEL, bevel=0.12, shade=0.55)
    mesh.box((10.3, 3.9, 0.3), (0, 0, 3.05), TRIM, bevel=0.08)
    mesh.box((9.7, 3.3, 0.04), (0, 0, 3.21), '4C5C70', bevel=0, material=PLAIN)
    mesh.box((3.3, 0.5, 2.6), (0, -1.85, 1.3), palette.IRON, bevel=0.1)
    for side in (-1, 1):
        mesh.box((1.15, 0.1, 1.9), (side * 0.66, -2.1, 0.95), palette.STEEL)
        for x in (2.6, 4):
            mesh.box((1.15, 0.12, 1.15), (side * x, -1.8, 1.7), DARK)
            mesh.box((0.92, 0.04, 0.92), (side * x, -1.86, 1.7), DEEP_GOO, bevel=0, material=GLOW, low=GOO)
    mesh.box((0.16, 0.04, 1.9), (0, -2.11, 0.95), GOO, bevel=0, material=GLOW)
    with mesh.at((0, -2.11, 2.2)):
        stripes(mesh, 2.9, 0.32, 11)
    mesh.lathe([(1.5, 0), (1.5, 0.3)], (0, 0, 3.2), palette.STEEL, sides=12, smooth=False)
    mesh.lathe([(1.3, 0), (1.15, 0.6), (0.7, 1.05), (0, 1.25)], (0, 0, 3.5), GOO, sides=12, material=GLOW, low=DEEP_GOO)
    for turn in (0, 60, 120):
        mesh.slab([(1.36 * cos(radians(a)), 1.32 * sin(radians(a))) for a in range(0, 181, 30)], 0.1, (0, 0, 3.5),
                  palette.IRON, (0, 0, turn))
    mesh.rod((-3.4, 0, 3.2), (-3.4, 0, 4), 0.2, 0.12, palette.IRON)
    mesh.lathe([(0.1, -0.1), (0.95, 0.3), (0.9, 0.34), (0.06, 0.05), (0.03, 0.8)], (-3.4, 0, 4.05), PANEL, (35, -20, 0),
               sides=10, smooth=False)
    for x, height in ((3, 1.6), (3.9, 1.1)):
        mesh.lathe([(0.36, 0), (0.3, height), (0.38, height), (0.38, height + 0.2)], (x, 0.3, 3.2), 'B87848',
                   smooth=False)
        mesh.poly(nature.disc(0.26, 3.41 + height, 8, (x, 0.3)), DARK)


def drain(mesh):
    mesh.box((0.95, 0.95, 0.06), (0, 0, 0.02), '66748A', bevel=0, material=PLAIN)
    for slot in range(4):
        x = slot * 0.2 - 0.3
        mesh.poly([(x - 0.045, -0.34, 0.056), (x + 0.045, -0.34, 0.056), (x + 0.045, 0.34, 0.056),
                   (x - 0.045, 0.34, 0.056)], '404C62')


COVER = (vat, generator, toxic_drums, coil)
YARD_LITTER = ((1, nature.pebbles, ('8894A0',)),)
WEEDS = ((4, nature.fern, (nature.SICKLY,)), (1.2, nature.toadstools, ('9C58C8', GLOW)),
         (1, nature.spikes, ('58D0C0',)))
BEDS = (((nature.shrub, (nature.SICKLY, 'C878F0')), WEEDS), ((nature.shrub, (nature.SICKLY,)), WEEDS),
        ((nature.stones, (CONCRETE,)), WEEDS))
CABLES = (
    [(28.4, 27.2), (30.5, 28.5), (32, 25.8), (34.5, 27.6), (36.5, 27)],
    [(31, 40), (30, 43), (32, 45.5), (31.5, 48.5)],
    [(42, 40), (43.2, 43), (41, 45), (41.5, 48.5)],
    [(46.6, 34), (46.5, 37), (44, 37.6), (42, 40)],
    [(46.6, 34), (48.5, 32), (50, 33.6), (52.4, 32.6)])


def _slab_centre(x, z):
    return tuple((floor((value - origin) / SLAB) + 0.5) * SLAB + origin for value, origin in zip((x, z), (0.5, 0)))


def _is_drive(x, z):
    """The painted way from the gate, through the middle of the yard, to the laboratory's door."""
    across, along = abs(x - CENTRE[0]), z - CENTRE[1]
    return (abs(along) < 2 and x < CENTRE[0]) or (across < 2 and along > 0) or max(across, abs(along)) < 4


def is_paved(x, z):
    """The concrete gives way to weeds towards the yard's edge, and in a few holes."""
    x, z = _slab_centre(x, z)
    inside = -LAB.distance(x, z)
    if inside < 0.4:
        return False
    return _is_drive(x, z) or any(cover.distance(x, z) < 1.8 for cover in LAB.cover) or \
        min(inside, 4) * 0.17 + wobble(x, z, 0.37, 12) > 0.46


def _pave(world):
    west, south, east, north = LAB.bounds
    half = SLAB / 2 - JOINT
    for x, z in sorted({_slab_centre(x, z) for x in range(west, east) for z in range(south, north)}):
        if not is_paved(x, z):
            continue
        mesh = world.tile(GROUND, x, z)
        dusk = 0.55 + 0.45 * smoothstep(0, 8, -LAB.distance(x, z))
        tone = rgb(PAINTED_FLOOR if _is_drive(x, z) else FLOOR) * dusk * uniform(0.94, 1.06)
        flat(mesh, square(x - SLAB / 2, z - SLAB / 2, SLAB), (RUT + PAVING) / 2, lambda a, b: tone * 0.68)
        with mesh.at((x, z, PAVING), (0, 0, random.randrange(4) * 90)):
            chip = uniform(0.2, 0.55) if random.random() < 0.35 else 0.05
            points = [(-half, -half), (half, -half), (half, half - chip), (half - chip * 1.3, half), (-half, half)]
            mesh.poly([(*point, 0) for point in points], [tone * uniform(0.95, 1.04) for _ in points])
            if random.random() < 0.16:
                start = uniform(-0.5, 0.3)
                crack = [(start, -half), (start + 0.25, -0.5), (start + 0.05, -0.1), (start + 0.45, 0.4)]
                _ribbon(mesh, crack, 0.03, PAINT - PAVING, tone * 0.66, taper=True)


def _ribbon(mesh, line, half_width, height, colour, taper=False):
    line = [Vector(point) for point in line]
    edges = []
    for i, point in enumerate(line):
        left = (line[min(i + 1, len(line) - 1)] - line[max(i - 1, 0)]).normalized().orthogonal()
        left *= half_width * (1.3 - i / len(line) if taper else 1)
        edges.append(((*(point - left), height), (*(point + left), height)))
    for (right, left), (next_right, next_left) in zip(edges, edges[1:]):
        mesh.poly([right, next_right, next_left, left], colour)


def _paint_arc(mesh, centre, inner, outer, start, end, colour):
    steps = max(1, round((end - start) / 10))
    angles = [radians(start + (end - start) * i / steps) for i in range(steps + 1)]
    for near, far in zip(angles, angles[1:]):
        mesh.poly([(centre[0] + radius * cos(angle), centre[1] + radius * sin(angle), STAIN)
                   for radius, angle in ((inner, near), (outer, near), (outer, far), (inner, far))], colour)


def _paint(world):
    worn = mix('C8E0D8', PAINTED_FLOOR, 0.78)
    mesh = world.tile(GROUND, *CENTRE)
    _paint_arc(mesh, CENTRE, 3.1, 3.35, 0, 360, worn)
    _paint_arc(mesh, CENTRE, 0.01, 0.45, 0, 360, worn)
    for blade in (0, 120, 240):
        _paint_arc(mesh, CENTRE, 0.75, 2.7, blade, blade + 60, worn)
    for centre in [(cover.x, cover.z) for cover in LAB.cover if cover.prop == 'vat'] + LAB.reserved['Engine']:
        for dash in range(16):
            _paint_arc(world.tile(GROUND, *centre), centre, 1.4, 1.68, dash * 22.5, (dash + 1) * 22.5,
                       '48546A' if dash % 2 else mix(HAZARD, FLOOR, 0.45))
    for x in (23.5, 26, 28.5, 31):
        world.tile(GROUND, x, 34).poly([(x + a, 34 + b, STAIN) for a, b in (
            (-0.6, -0.9), (-0.1, -0.9), (0.6, 0), (-0.1, 0.9), (-0.6, 0.9), (0.1, 0))], worn)
    for cable in CABLES:
        _ribbon(world.tile(GROUND, *cable[1]), Road(cable, 0).line, 0.055, STAIN + 0.004, '4A566C')


def dress(world):
    world.place_long(laboratory, 36.5, 50.3, 0, 5, 2.1)
    world.light(36.5, 47, 4, GOO, 0.13)
    for x, z in ((28.8, 49.8), (25.2, 49.6), (44.2, 49.8), (52.6, 47.9)):
        world.place(PROPS, silo, x, z, radius=1.6)
    for x, z in ((19.9, 37.1), (47.4, 49.1), (53.4, 29), (53.4, 40)):
        world.place(PROPS, junkyard.floodlight, x, z, look=('A0FFD0',), radius=0.3)
        world.light(x, z - 1.4, 2.8, 'A0FFD0', 0.11)
    for cover in LAB.cover:
        if cover.prop != 'generator':
            world.light(cover.x, cover.z, 3.3 if cover.prop == 'vat' else 2.3, SPARK if cover.prop == 'coil' else GOO,
                        0.2 if cover.prop == 'vat' else 0.13)
    for prop, spacing, offset in ((pipe_run, 3, 0.55), (barrier, 2, 0.4)):
        for x, z, yaw, normal, length in rim(LAB, spacing, offset):
            if (normal == (1, 0)) == (prop is pipe_run) and (normal[1] != 1 or world.is_free(x, z, 0)):
                turn = yaw if prop is pipe_run else (yaw + 90) % 180 - 90 + uniform(-5, 5)
                world.place(PROPS, prop, x, z, turn, length / spacing)
                for along in (-0.3, 0.3):
                    world.take(x - normal[1] * along * length, z + normal[0] * along * length, 0.5)
    for x, z, *_ in rim(LAB, 7, 1.45):
        if world.is_free(x, z, 0.3):
            world.place(PROPS, toxic_drum, x, z, uniform(0, 360), radius=0.45)


def finish(world):
    _pave(world)
    _paint(world)
    for x, z in ((27.5, 37), (33.5, 45), (45.5, 31), (31.5, 31)):
        world.place(DETAILS, drain, x, z, radius=0.7, shadow=0)
    world.take(*CENTRE, 3)
    forest.plant_beds(world, LAB, BEDS, 2.6,
                      lambda x, z: not any(is_paved(*at) for at in square(x - 0.4, z - 0.4, 0.8)))
    forest.strew(world, LAB, YARD_LITTER, 2.8, is_paved)
    forest.strew(world, LAB, WEEDS, 1.5, lambda x, z: not is_paved(x, z))
