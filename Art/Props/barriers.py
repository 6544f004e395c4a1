"""What bars the way between areas. All span the X axis, and have depth enough to be read when seen end-on."""
import random

from Kit import GLOW, PLAIN
from Kit.parts import drum, tyre
from Props.pieces import (BARK, CHROME, CREAM, CUT_WOOD, DARK_RUST, IRON, ORIGIN, RED, RUST, SOOT, STEEL, STONE, TURNED,
                          YELLOW, circle, decal, front_decal, skull, tin_sheet, top_decal)

GATE_WIDTH = 5.5
POST_X = 2.45


def sill(prop, colour, stripes=None):
    """The slot in the ground that a gate rises from."""
    mesh = prop.node('Base')
    mesh.box((GATE_WIDTH, .7, .06), (0, 0, .03), colour, bevel=0, material=PLAIN)
    if stripes:
        for x in (-2.7 + .5 * i for i in range(11)):
            top_decal(mesh, [(x, -.33), (x + .22, -.33), (x + .42, .33), (x + .2, .33)], .065, stripes)
    top_decal(mesh, [(-2.6, -.1), (2.6, -.1), (2.6, .1), (-2.6, .1)], .07, SOOT)


def gate_junk(prop):
    sill(prop, IRON, 'C9A23A')
    mesh = prop.node('Barrier')
    paints = ((DARK_RUST, RUST), ('2F7F8C', '3FA3A8'), (IRON, STEEL))
    for i in range(6):
        length = random.uniform(1.15, 1.45)
        tin_sheet(mesh, (-1.75 + .7 * i, i % 2 * .06, length / 2), (90, random.uniform(-6, 6), 0), paints[i % 3],
                  length)
    for turn in (ORIGIN, TURNED):
        with mesh.at(rotation=turn):
            with mesh.at((0, -.16, .85), (0, 3, 0)):
                mesh.box((4.4, .14, .34), ORIGIN, CREAM, bevel=.03)
                for x in (-2.05 + .72 * i for i in range(6)):
                    front_decal(mesh, [(x, -.14), (x + .34, -.14), (x + .5, .14), (x + .16, .14)], -.075, RED)
                    top_decal(mesh, [(x + .16, -.05), (x + .5, -.05), (x + .5, .05), (x + .16, .05)], .175, RED)
            for x in (-1.5, 0, 1.5):
                mesh.rod((x, -.75, 0), (x, .38, 1.35), .1, .08, CUT_WOOD, 4, smooth=False, low=BARK)
                mesh.rod((x, .38, 1.35), (x, .56, 1.56), .08, 0, CREAM, 4, smooth=False)
            with mesh.at((0, -.56, .36), (-40, 0, 0)):
                mesh.box((4.2, .1, .36), ORIGIN, YELLOW, bevel=.03)
                for x in (-1.95 + .68 * i for i in range(6)):
                    front_decal(mesh, [(x, -.15), (x + .3, -.15), (x + .46, .15), (x + .16, .15)], -.055, SOOT)
            tyre(mesh, (POST_X - .1, 0, .18))
            drum(mesh, (POST_X - .1, 0, .3), ORIGIN, 'E8A02E')
            mesh.ball((.15, .15, .2), (POST_X - .1, 0, 1.34), 'FF5A3A', material=GLOW)


def gate_iron(prop):
    sill(prop, '5E6886')
    mesh = prop.node('Barrier')
    bars = '9A94C8'
    for i in range(-5, 6):
        with mesh.at((i * .4, 0, .6), (38 if i % 2 else -38, 0, 0)):
            mesh.rod((0, 0, -.8), (0, 0, .72), .065, .065, bars, 4)
            mesh.lathe([(0, -.08), (.15, .06), (0, .4)], (0, 0, .72), CHROME, sides=4, smooth=False)
    mesh.rod((-2.3, 0, .6), (2.3, 0, .6), .13, .13, '5A5484')
    skull(mesh, (0, 0, 1.1), (-40, 0, -90), 1.3, '7CFFDC')
    for turn in (ORIGIN, TURNED):
        with mesh.at(rotation=turn):
            mesh.box((.56, .56, 1.1), (POST_X, 0, .55), STONE, bevel=.05, taper=(.9, .9), smooth=False)
            mesh.box((.66, .66, .14), (POST_X, 0, 1.13), STONE, smooth=False)
            mesh.lathe([(.1, 1.2), (.18, 1.32), (0, 1.58)], (POST_X, 0, 0), '7CFFDC', sides=6, material=GLOW,
                       low='F0FFF4')
            skull(mesh, (0, -.14, .68), (-15, 0, 0), (1, .6, 1), '7CFFDC')


def gate_laser(prop):
    sill(prop, IRON, YELLOW)
    mesh = prop.node('Barrier')
    beams = ((-.5, .4), (0, 1.15), (.5, .4))
    for side in (1, -1):
        x = side * POST_X
        mesh.box((.6, 1.5, .62), (x, 0, .31), IRON, bevel=.08, taper=(.9, .9))
        mesh.box((.46, .6, 1.25), (x, 0, .8), 'DCE4F2', bevel=.09, segments=2, taper=(.9, .85))
        mesh.box((.5, .64, .14), (x, 0, .8), YELLOW, bevel=.03, material=PLAIN)
        mesh.ball((.14, .14, .13), (x, 0, 1.44), 'FF3C6A', material=GLOW)
        for y, z in beams:
            mesh.rod((x, y, z), (x - side * .45, y, z), .17, .12, STEEL, 8)
    for y, z in beams:
        mesh.box((4.3, .15, .11), (0, y, z), 'FF3C6A', bevel=0, material=GLOW)
        mesh.box((4.3, .05, .14), (0, y, z), 'FFE0E8', bevel=0, material=GLOW)
    for i in range(8):
        x, y = -2 + .5 * i, .5 if i % 2 else -.5
        mesh.rod((x, y, .4), (x + .5, -y, .4), .035, .035, 'FF7A9A', 4, material=GLOW)


def thicket(prop):
    mesh = prop.node()
    for i in range(11):
        radius = random.uniform(.52, .7)
        x, y = -2.25 + .45 * i, (.25 if i % 2 else -.25)
        mesh.ball((radius, radius * .9, radius), (x, y, radius * .65), random.choice(('3F8A58', '2F7A62', '4C9A5A')),
                  (0, 0, random.uniform(0, 90)), jitter=.09, smooth=False, low='0A2C3C')
        if i % 2 == 0:
            mesh.ball(.07, (x + .15, y * 1.6, radius * 1.58), 'F0503C', detail=1, material=PLAIN)
    for i in range(6):
        with mesh.at((-2.1 + .84 * i, 0, 0), (0, 0, 90 + (35 if i % 2 else -35))):
            vine = [(-.9, 0, 0), (-.72, 0, .8), (-.25, 0, 1.2), (.3, 0, 1.18), (.75, 0, .75), (.9, 0, 0)]
            for j, (start, end) in enumerate(zip(vine, vine[1:])):
                mesh.rod(start, end, .07, .06, '7A4A52', 4, smooth=False)
                if j:
                    thorn = (start[0] * 1.2, .14 if j % 2 else -.14, start[2] + .18)
                    mesh.rod(start, thorn, .06, 0, 'E6C8A0', 3, smooth=False)


def half_log(mesh, side):
    """One half of the trunk, along +X, with a sawn outer end and a splintered inner one."""
    radius = .6
    with mesh.at((0, 0, radius), (0, 90, 0)):
        mesh.lathe([(radius, 0), (radius * .95, 1.1), (radius * 1.03, 2.2), (radius * 1.06, 3)], ORIGIN, '96643F',
                   sides=10, smooth=False, shade=.5)
        for ring, z, colour in ((.54, 3.005, CUT_WOOD), (.36, 3.01, 'B98A54'), (.27, 3.015, CUT_WOOD)):
            top_decal(mesh, circle(ring, 10), z, colour)
        decal(mesh, [(x, y, -.005) for x, y in circle(.53, 10)], CUT_WOOD, (0, 0, -1))
        for x, y in circle(.3, 5, side):
            mesh.rod((x, y, 0), (x, y, -random.uniform(.3, .6)), .18, 0, CUT_WOOD, 4, smooth=False)
    for x, roll in ((.7, 38), (1.5, -30), (2.3, 25), (1.9, 72), (1, -70), (.6, -8)):
        with mesh.at((x, 0, radius), (roll, 0, 0)):
            mesh.box((random.uniform(.6, 1), .07, .06), (0, 0, .57), '54342C', bevel=0, material=PLAIN)
    mesh.rod((1.5 + side * .4, 0, .9), (1.8 + side * .4, .4, 1.5), .18, .12, BARK, smooth=False)
    mesh.ball((.55, .36, .16), (1.7 - side * .6, 0, 1.13), '6FAF4A', jitter=.12, smooth=False, material=PLAIN)


def log_barrier(prop):
    for name, side, turn in (('Left', 1, ORIGIN), ('Right', -1, TURNED)):
        mesh = prop.node(name, (side * 3, 0, .6))
        with mesh.at(rotation=turn):
            half_log(mesh, side)
    mesh = prop.node('Splinters', (0, 0, .6))
    for i, (x, y) in enumerate(circle(1, 14)):
        reach, z = random.uniform(.6, 1.4), random.uniform(.2, 1.5)
        mesh.rod((x * reach, y * reach, z), (x * (reach + .55), y * (reach + .55), z * 1.25), .11, 0,
                 CUT_WOOD if i % 3 else BARK, 4, smooth=False)
