"""Colours and small parts that several props share. Z is up and a part faces -Y."""
import random
from math import cos, pi, sin, tau

from mathutils import Vector

from Kit import GLOW, PLAIN
from Kit.parts import pipe, tyre
from Kit.palette import CAR_RED as RED, CHROME, CREAM, IRON, RUST

ORIGIN = (0, 0, 0)
TURNED = (0, 0, 180)
"""The rotation that makes a part face the game's camera rather than the game's forward."""

YELLOW, ORANGE, TEAL, BLUE = 'FFD23E', 'F09A3E', '3FB3B0', '2E9BFF'
STEEL, SOOT = '8792AE', '261A30'
DARK_RUST, WOOD, DARK_WOOD, CUT_WOOD, BARK = '8A4A36', 'C48D50', '93613A', 'E6BE80', '7A5038'
STONE, DARK_STONE, BONE, ACID = '9AA3BE', '4A5C70', 'F2EBD8', '9CFF3C'


def circle(radius, count, phase=0.0):
    """Points spread evenly on a circle, counter-clockwise."""
    return [(radius * cos(phase + tau * i / count), radius * sin(phase + tau * i / count)) for i in range(count)]


def star(outer, inner, tips):
    """The outline of a star with one tip straight up, counter-clockwise."""
    return [(x * (inner if i % 2 else outer), y * (inner if i % 2 else outer))
            for i, (x, y) in enumerate(circle(1, 2 * tips, pi / 2))]


def arch(half_width, height, steps=8):
    """The upper half of an ellipse, from right to left."""
    return [(half_width * cos(pi * i / steps), height * sin(pi * i / steps)) for i in range(steps + 1)]


def decal(mesh, points, colours, facing, material=PLAIN):
    """A flat patch, wound so that it is seen from the direction `facing`."""
    points = [Vector(point) for point in points]
    normal = sum((points[i - 1].cross(points[i]) for i in range(len(points))), Vector())
    if normal.dot(Vector(facing)) < 0:
        points.reverse()
        colours = colours[::-1] if isinstance(colours, list) else colours
    mesh.poly(points, colours, material=material)


def front_decal(mesh, outline, y, colour, material=PLAIN):
    """An XZ outline painted on a surface that faces -Y."""
    decal(mesh, [(x, y, z) for x, z in outline], colour, (0, -1, 0), material)


def top_decal(mesh, outline, z, colour, material=PLAIN):
    """An XY outline painted on a surface that faces up."""
    decal(mesh, [(x, y, z) for x, y in outline], colour, (0, 0, 1), material)


def blotch(radius, centre=(0, 0), corners=14):
    """The ragged outline of a stain."""
    reaches = [random.uniform(.8, 1.08) for _ in range(corners)]
    return [(centre[0] + x * reach, centre[1] + y * reach) for (x, y), reach in zip(circle(radius, corners), reaches)]


def chunks(mesh, count, spread, size, colours):
    """Faceted lumps strewn on the ground round the origin."""
    for i, (x, y) in enumerate(circle(spread, count, random.uniform(0, tau))):
        reach, radius = random.uniform(.75, 1.1), size * random.uniform(.7, 1.2)
        mesh.ball((radius * 1.2, radius, radius * .8), (x * reach, y * reach, radius * .4), colours[i % len(colours)],
                  (0, 0, random.uniform(0, 180)), detail=1, jitter=.15, smooth=False)


def wheel(mesh, position, rotation=ORIGIN, scale=1):
    """A treaded tyre on a cream rim whose cap faces +Z."""
    with mesh.at(position, rotation, scale):
        tyre(mesh, ORIGIN)
        for angle in range(0, 360, 30):
            with mesh.at(rotation=(0, 0, angle)):
                mesh.box((.07, .13, .24), (.45, 0, 0), '565976', bevel=0, material=PLAIN)
        mesh.lathe([(.28, -.15), (.28, .17), (.21, .17), (.18, .11), (0, .11)], ORIGIN, CREAM, sides=12, smooth=False,
                   material=PLAIN)
        mesh.lathe([(.1, .11), (.08, .19), (0, .22)], ORIGIN, 'A9B6CE', material=PLAIN)
        for x, y in circle(.145, 5):
            top_decal(mesh, [(x + u, y + v) for u, v in circle(.027, 5)], .115, IRON)


def cog(mesh, position, rotation, scale, colour):
    """An eight-toothed cog of radius 0.44 about the Z axis."""
    with mesh.at(position, rotation, scale):
        mesh.lathe([(.13, -.07), (.32, -.07), (.32, .07), (.13, .07)], ORIGIN, colour, cap=False, smooth=False)
        for angle in range(0, 360, 45):
            with mesh.at(rotation=(0, 0, angle)):
                mesh.box((.16, .16, .136), (.36, 0, 0), colour, bevel=0)


def tin_sheet(mesh, position, rotation, colours=(DARK_RUST, 'A8603E'), length=.9, ribs=5):
    """A corrugated sheet lying in the XY plane, its ribs along Y."""
    with mesh.at(position, rotation):
        for i in range(ribs):
            mesh.box((.15, length, .05), ((i - (ribs - 1) / 2) * .13, 0, i % 2 * .04), colours[i % 2], bevel=0)


def fuel_can(mesh, position, rotation=ORIGIN, scale=1, colour=RED):
    """A fuel can about 1 tall, marked with a drop."""
    with mesh.at(position, rotation, scale):
        outline = [(-.36, 0), (.36, 0), (.36, .76), (-.14, .76), (-.36, .56)]
        mesh.slab(outline, .36, ORIGIN, colour, bevel=.06, segments=2)
        pipe(mesh, [(-.06, 0, .74), (0, 0, .92), (.24, 0, .92), (.29, 0, .74)], .045, colour)
        mesh.rod((-.22, 0, .62), (-.33, 0, .76), .1, .1, SOOT, 8)
        mesh.rod((-.31, 0, .74), (-.47, 0, .95), .075, .05, YELLOW, 8)
        drop = [(0, .6)] + [(-x, .3 - z) for x, z in arch(.15, .16, 6)]
        for turn in (ORIGIN, TURNED):
            with mesh.at(rotation=turn):
                front_decal(mesh, drop, -.185, CREAM)


def supercharger(mesh, position, scale=1):
    """The chrome blower with three red throats that crowns the new engine."""
    with mesh.at(position, ORIGIN, scale):
        mesh.box((.42, .5, .22), (0, 0, .11), STEEL, bevel=.05)
        mesh.box((.5, .5, .2), (0, -.04, .31), 'E6EDF8', bevel=.07, segments=2, taper=(.95, .8), shift=-.04)
        for x in (-.15, 0, .15):
            mesh.rod((x, -.2, .31), (x, -.33, .31), .075, .08, CHROME, 8, material=PLAIN)
            front_decal(mesh, [(x + u, .31 + v) for u, v in circle(.058, 8)], -.335, 'FF4A3A', GLOW)


def skull(mesh, position, rotation, scale, eyes):
    """A comic skull of width 0.5 with glowing eyes."""
    with mesh.at(position, rotation, scale):
        mesh.box((.5, .44, .4), (0, 0, .06), BONE, bevel=.12, segments=2)
        mesh.box((.3, .3, .18), (0, -.06, -.18), BONE)
        for side in (1, -1):
            for radius, y, colour, material in ((.095, -.225, SOOT, PLAIN), (.055, -.23, eyes, GLOW)):
                front_decal(mesh, [(side * .115 + x, .05 + z) for x, z in circle(radius, 8)], y, colour, material)
            mesh.box((.025, .02, .1), (side * .045, -.21, -.2), SOOT, bevel=0, material=PLAIN)
