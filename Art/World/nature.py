"""Trees, rocks and everything small that grows."""
from collections import namedtuple
from math import cos, sin, tau
from random import uniform

import bmesh
from Kit import GLOW, PLAIN, mix, palette, rgb
from mathutils import Vector

PINE_HEIGHT = 4
PINE_RADIUS = 0.29  # Of its height.
BARK, CUT_WOOD = '7A5038', 'C9A06A'

Foliage = namedtuple('Foliage', 'low high warm_low warm_high bush fern')
GREEN = Foliage(palette.PINE, '3FA878', '3F8A50', palette.PINE_LIGHT, '4C9A5A', '58A862')
DRY = Foliage('3A7458', '6A9C58', '68803E', 'B4A84A', '8A9448', '9A9C50')
COLD = Foliage('24587A', '3F86A0', '3A5488', '6C88C0', '3F7C8C', '4C8C98')
SICKLY = Foliage('176A6A', '2FA08A', '2A7A58', '6CC068', '3A9470', '48A87C')


def disc(radius, height, sides=9, centre=(0, 0)):
    return [(centre[0] + radius * cos(tau * i / sides), centre[1] + radius * sin(tau * i / sides), height)
            for i in range(sides)]


def _pine_tier(radius, height, sides, lip):
    """A scalloped skirt. Each loop gives (share of the radius, share of the height) for its points and notches."""
    loops = [((1, -0.03), (0.89, 0.07)), ((0.55, 0.46), (0.51, 0.46))]
    if lip:
        loops.insert(0, ((0.97, -0.14), (0.85, -0.04)))
    shape, turn = bmesh.new(), uniform(0, tau)
    rings = [[shape.verts.new((cos(turn + tau * i / sides) * radius * loop[i % 2][0],
                               sin(turn + tau * i / sides) * radius * loop[i % 2][0], height * loop[i % 2][1]))
              for i in range(sides)] for loop in loops]
    tip = shape.verts.new((0, 0, height))
    for i in range(sides):
        for lower, upper in zip(rings, rings[1:]):
            shape.faces.new((lower[i - 1], lower[i], upper[i], upper[i - 1]))
        shape.faces.new((rings[-1][i - 1], rings[-1][i], tip))
    shape.faces.new(rings[0][::-1])
    return shape


def pine(mesh, foliage, warmth, deep):
    """Trees deep in the forest are darker and have half the triangles."""
    light = 0.62 if deep else 0.95
    mesh.rod((0, 0, 0), (0, 0, 1.1), 0.26, 0.18, '6B4433', sides=4 if deep else 6)
    for tier in range(4):
        sides = (12 if tier < 2 else 8) if deep else (14 if tier < 2 else 10)
        shape = _pine_tier(PINE_HEIGHT * (PINE_RADIUS - 0.056 * tier), PINE_HEIGHT * (0.3 - 0.012 * tier), sides,
                           lip=not deep)
        colour = light * mix(mix(foliage.low, foliage.high, tier / 3),
                             mix(foliage.warm_low, foliage.warm_high, tier / 3), warmth)
        mesh.add(shape, colour * 1.3 if tier == 3 else rgb(palette.PINE_DARK) * light,
                 (0, 0, PINE_HEIGHT * (0.19 + 0.183 * tier)), (uniform(-4, 4), uniform(-4, 4), 0),
                 smooth=False, low=colour)


def drowned_pine(mesh, mist):
    """The top of a pine standing out of the mist. Unlit, with the sunny side painted on."""
    tiers = ((0.95, 0.02, 1.1, 0.25, '0A2230'), (0.62, 0.7, 1.55, 0.6, '0A2230'), (0.34, 1.25, 1.93, 1, '2A7468'))
    for radius, base, top, clearness, peak in tiers:
        rim = disc(radius, base, 6)
        for i, point in enumerate(rim):
            needles = mix('0C2C3A', '1F6660', 0.5 - (mesh.matrix.to_3x3() @ Vector(point)).normalized().x * 0.7)
            edge = mix(mist, needles, clearness)
            mesh.poly([rim[i - 1], point, (0, 0, top)], [edge, edge, peak], GLOW)


def dead_tree(mesh):
    bark = dict(colour='5C5274', sides=5, smooth=False)
    trunk = [Vector((0, 0, 0)), Vector((0.15, 0, 1)), Vector((-0.15, 0.1, 1.9)), Vector((0.2, 0, 3.3))]
    for start, end, radii in zip(trunk, trunk[1:], ((0.38, 0.22), (0.23, 0.16), (0.17, 0.02))):
        mesh.rod(start, end, *radii, **bark, shade=0.15)
    for side, start in ((1, trunk[1]), (-1, trunk[1].lerp(trunk[2], 0.5)), (1, trunk[2]), (-1, trunk[2])):
        elbow = start + Vector((side * uniform(0.5, 0.9), uniform(-0.4, 0.4), uniform(0.3, 0.6)))
        mesh.rod(start, elbow, 0.12, 0.08, **bark)
        mesh.rod(elbow, elbow + Vector((side * uniform(0, 0.5), 0, uniform(0.5, 0.8))), 0.085, 0.01, **bark)


def rock(mesh, size=1, position=(0, 0, 0), colour=palette.STONE):
    shape = bmesh.new()
    for count, (near, far), (low, high) in ((7, (0.8, 1.05), (-0.05, -0.05)), (6, (0.5, 0.75), (0.6, 0.9))):
        for i in range(count):
            angle = tau * i / count + uniform(-0.3, 0.3)
            shape.verts.new((cos(angle) * uniform(near, far), sin(angle) * uniform(near, far) * 0.85,
                             uniform(low, high)))
    bmesh.ops.convex_hull(shape, input=shape.verts[:])
    bmesh.ops.delete(shape, geom=[vertex for vertex in shape.verts if not vertex.link_faces])
    bmesh.ops.recalc_face_normals(shape, faces=shape.faces[:])
    mesh.add(shape, colour, position, (0, 0, uniform(0, 360)), size, smooth=False, low='4A5C70')


def boulders(mesh):
    rock(mesh, (1.05, 1.05, 1.45), (-0.15, 0.2, 0))
    rock(mesh, 0.68, (0.62, -0.4, 0))
    rock(mesh, 0.5, (-0.55, -0.72, 0))
    rock(mesh, 0.26, (0.15, -1.05, 0))
    with mesh.at((0.7, 0.55, 0), scale=0.75):
        bush(mesh, GREEN)


def bush(mesh, foliage):
    for x, y, radius, detail in ((0, 0.1, 0.62, 2), (-0.55, -0.1, 0.48, 1), (0.55, -0.12, 0.5, 1), (0, -0.45, 0.4, 1)):
        mesh.ball((radius, radius, radius * 0.85), (x, y, radius * 0.5), foliage.bush, (0, 0, uniform(0, 90)), detail,
                  jitter=0.07, smooth=False, low=palette.PINE_DARK)


def grove(mesh, heights=(4.3, 3)):
    """Pines among bushes. They stand at the front, so that the ground they hide is mostly their own."""
    for (x, y), height, warmth in zip(((-0.35, -0.4), (0.6, -0.15)), heights, (0.35, 0.75)):
        with mesh.at((x, y, 0), scale=height / PINE_HEIGHT):
            pine(mesh, GREEN, warmth, deep=False)
    for x, y, size in ((-0.75, 0.6, 0.95), (0.45, 0.85, 0.8), (0.7, -0.95, 0.72)):
        with mesh.at((x, y, 0), scale=size):
            bush(mesh, GREEN)
    rock(mesh, 0.55, (-0.95, -0.95, 0))
    with mesh.at((-0.15, -1.5, 0), scale=1.3):
        toadstools(mesh)


def young_grove(mesh):
    grove(mesh, (2.9, 3.9))


def shrub(mesh, foliage, berries=None):
    """Knee-high, so that it can be walked through."""
    for x, y, radius, detail in ((0, 0.05, 0.46, 2), (-0.42, -0.1, 0.32, 1), (0.4, -0.14, 0.3, 1)):
        mesh.ball((radius, radius, radius * 0.75), (x, y, radius * 0.25), rgb(foliage.bush) * 1.2,
                  (0, 0, uniform(0, 90)), detail, jitter=0.08, smooth=False, low=palette.PINE_DARK)
    spots = ((-0.16, -0.14, 0.44), (0.14, 0.04, 0.48), (0.2, -0.24, 0.37), (-0.45, -0.16, 0.32))
    for spot in spots if berries else ():
        with mesh.at(spot, (30, 0, 0)):
            mesh.poly(disc(0.065, 0, 5), berries)


def stones(mesh, colour=palette.STONE):
    """Ankle-high, so that they can be walked over."""
    rock(mesh, (0.46, 0.42, 0.38), (0, 0, 0), colour)
    rock(mesh, (0.25, 0.25, 0.22), (0.55, -0.25, 0), colour)


def spikes(mesh, colour):
    """A clump of tall flowers."""
    for x, y, height in ((-0.24, 0, 0.55), (0.02, 0.14, 0.75), (0.27, -0.05, 0.6)):
        mesh.lathe([(0.02, 0), (0.03, height * 0.35), (0.1, height * 0.45), (0, height)], (x, y, 0), colour,
                   (-15, x * 50, 0), sides=4, smooth=False, material=PLAIN, low=rgb(colour) * 0.25)
    tuft(mesh, 0, -0.12, 0.5, rgb(palette.GRASS_LIGHT))


def stump(mesh):
    mesh.lathe([(0.5, 0), (0.35, 0.14), (0.32, 0.45)], (0, 0, 0), BARK, sides=9, smooth=False)
    for radius, height, colour in ((0.27, 0.456, CUT_WOOD), (0.18, 0.462, 'A87C4C'), (0.12, 0.468, CUT_WOOD)):
        mesh.poly(disc(radius, height), colour)


def old_stump(mesh):
    """A great stump with an axe left in it."""
    with mesh.at(scale=(1.9, 1.9, 1.7)):
        stump(mesh)
    mesh.rod((0.1, 0, 0.95), (0.85, -0.1, 1.4), 0.045, 0.055, 'C48D50')
    mesh.box((0.26, 0.07, 0.42), (0.15, 0, 0.92), palette.CHROME, (0, -30, -8), bevel=0.02, taper=(0.6, 1.4))
    with mesh.at((-0.6, -0.75, 0)):
        toadstools(mesh)


def log(mesh, start, end, radius):
    """A log with pale sawn ends."""
    mesh.rod(start, end, radius, radius, BARK, sides=7, smooth=False)
    along = (Vector(end) - Vector(start)).normalized() * 0.012
    mesh.rod(Vector(start) - along, Vector(end) + along, radius * 0.75, radius * 0.75, CUT_WOOD, sides=7,
             smooth=False, material=PLAIN, shade=0.1)


def fallen_log(mesh):
    log(mesh, (-1.1, 0, 0.26), (1.1, 0, 0.28), 0.32)
    mesh.rod((0.3, 0, 0.4), (0.55, 0.1, 0.85), 0.1, 0.07, BARK, sides=5)


def tuft(mesh, x, y, size, ground):
    for blade in (-1.5, -0.5, 0.5, 1.5):
        lean, height = blade * 0.42 + uniform(-0.15, 0.15), size * uniform(0.8, 1.1) * (1.1 - abs(blade) * 0.16)
        root = x + blade * size * 0.15
        mesh.poly([(root - size * 0.15, y + blade * 0.01, 0.02), (root + size * 0.15, y + blade * 0.01, 0.02),
                   (root + sin(lean) * height * 0.8, y + height * 0.55, height * 0.65)],
                  [ground * 0.75, ground * 0.75, ground * 1.9])


def fern(mesh, foliage):
    leaf = rgb(foliage.fern)
    for frond in range(5):
        with mesh.at((0, 0, 0.03), (uniform(0, 25), 0, frond * 72 + uniform(-12, 12)), uniform(0.6, 0.85)):
            for side in (1, -1):
                points = [(0, 0, 0), (side * 0.25, 0.34, 0.24), (side * 0.2, 0.7, 0.31), (0, 0.88, 0.25)]
                mesh.poly(points[::side], [leaf * 0.25, leaf * 0.75, leaf, leaf][::side])


def reeds(mesh):
    for _ in range(6):
        x, y, height, lean = uniform(-0.3, 0.3), uniform(-0.2, 0.2), uniform(0.6, 1), uniform(-0.25, 0.25)
        mesh.poly([(x - 0.06, y, 0), (x + 0.06, y, 0), (x + lean, y + 0.2, height)], ['2C6450', '2C6450', '8CC068'])
    mesh.rod((0, 0.1, 0.65), (0.03, 0.14, 0.95), 0.055, 0.05, '8A4E2A', sides=4, material=PLAIN)


def flowers(mesh, colour):
    for flower in range(3):
        angle = tau * flower / 3 + uniform(-0.6, 0.6)
        with mesh.at((cos(angle) * uniform(0.15, 0.42), sin(angle) * uniform(0.15, 0.42), 0.12 + flower * 0.01),
                     (18, 0, 0), uniform(0.95, 1.35)):
            petals = [(0.04, 0), (0.115, 0.25), (0.115, 0.75)]
            mesh.poly([(reach * cos(tau * (petal + share) / 5), reach * sin(tau * (petal + share) / 5), 0)
                       for petal in range(5) for reach, share in petals], colour)
            mesh.poly(disc(0.036, 0.01, 5), 'E8B040')


def toadstools(mesh, cap='C8453A', material=PLAIN):
    for x, y, size in ((0, 0, 1), (0.3, -0.16, 0.62)):
        with mesh.at((x, y, 0), (uniform(0, 12), uniform(-10, 10), 0), size):
            mesh.rod((0, 0, 0), (0, 0, 0.2), 0.07, 0.05, 'E6D8BA', sides=4, material=PLAIN)
            mesh.lathe([(0.2, 0.18), (0.14, 0.29), (0, 0.33)], (0, 0, 0), cap, sides=7, material=material,
                       low=rgb(cap) * 0.45)
            for spot in range(3):
                with mesh.at(rotation=(0, 0, spot * 120)), mesh.at((0.09, 0, 0.315), (0, 18, 0)):
                    mesh.poly(disc(0.036, 0, 5), palette.CREAM, material)


def pebbles(mesh, colour):
    for _ in range(3):
        size = uniform(0.06, 0.14)
        mesh.lathe([(size, 0), (0, size * 0.7)], (uniform(-0.5, 0.5), uniform(-0.5, 0.5), 0.02),
                   rgb(colour) * uniform(0.8, 1.2), (0, 0, uniform(0, 90)), sides=5, scale=(1.3, 1, 1), smooth=False,
                   material=PLAIN)


def leaves(mesh, first, second):
    for leaf in range(6):
        with mesh.at((uniform(-0.7, 0.7), uniform(-0.6, 0.6), 0.06 + leaf * 0.004), (uniform(-12, 12), 0,
                                                                                     uniform(0, 360))):
            mesh.poly([(-0.14, 0, 0), (-0.02, -0.075, 0), (0.16, 0, 0), (-0.02, 0.075, 0)],
                      mix(first, second, uniform(0, 1)))


def twig(mesh):
    mesh.rod((-0.45, 0, 0.05), (0.45, 0.08, 0.05), 0.055, 0.03, BARK, sides=4, material=PLAIN)
    mesh.rod((0, 0.04, 0.05), (0.28, -0.25, 0.06), 0.035, 0.02, BARK, sides=4, material=PLAIN)
