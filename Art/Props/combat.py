"""What abilities and enemies put into the world."""
from Kit import GLOW, PLAIN
from Kit.parts import pipe
from Props.pieces import (ACID, BARK, BLUE, BONE, CHROME, DARK_STONE, IRON, ORANGE, ORIGIN, RED, STEEL, STONE, TURNED,
                          YELLOW, chunks, circle, front_decal, skull, top_decal)

MAGIC = 'D070FF'
OLIVE = '6FA043'


def saw_blade(prop):
    mesh = prop.node()
    teeth = [point for pair in zip(circle(.4, 10), circle(.57, 10, .06)) for point in pair]
    mesh.slab(teeth, .06, ORIGIN, 'E6EDF8', (90, 0, 0), shade=.1)
    top_decal(mesh, circle(.33, 14), .035, STEEL)
    mesh.lathe([(.22, -.06), (.22, .06), (.17, .09)], ORIGIN, RED, sides=10)
    mesh.rod(ORIGIN, (0, 0, .13), .08, .07, YELLOW, material=PLAIN)


def drone(prop):
    hover = 1.5
    body, rotors = prop.node('Body', (0, 0, hover)), prop.node('Rotors', (0, 0, hover + .42))
    with body.at((0, 0, hover)):
        body.box((.62, .62, .48), ORIGIN, 'F4F0E6', bevel=.18, segments=3)
        body.lathe([(.24, .2), (.18, .29), (.05, .32), (.04, .42)], ORIGIN, BLUE)
        with body.at((0, -.27, .07), (-22, 0, 0)):
            body.box((.44, .12, .24), ORIGIN, '27284F', bevel=.05, material=PLAIN)
            for side in (1, -1):
                front_decal(body, [(side * .1 + x * .75, z) for x, z in circle(.07, 8)], -.065, '6FF0FF', GLOW)
        for side in (1, -1):
            body.lathe([(.07, -.2), (.14, -.1), (.14, .14), (.1, .2)], (side * .4, 0, -.04), BLUE, (90, 0, 0))
        body.rod((0, -.1, -.2), (0, -.52, -.14), .07, .06, IRON)
        body.rod((0, -.48, -.145), (0, -.6, -.13), .085, .085, ORANGE)
        body.slab([(0, -.08), (.34, .06), (.38, .28), (0, .12)], .06, (0, .26, 0), ORANGE, (0, 0, 90))
    with rotors.at((0, 0, hover + .42)):
        rotors.ball((.08, .08, .06), ORIGIN, YELLOW, detail=1)
        for angle in (20, 140, 260):
            with rotors.at(rotation=(0, 0, angle)):
                rotors.box((.42, .12, .03), (.25, 0, 0), CHROME, bevel=0)
                rotors.box((.14, .13, .035), (.53, 0, 0), ORANGE, bevel=0)
    prop.socket('Muzzle', (0, -.6, hover - .1))


def draw_flame(mesh):
    """A ball of fire whose tongues trail along +Z. The bright layers sit towards -Y, the side that is seen."""
    for size, lift, tip, heart in ((1, 0, 'F0361E', 'FF8A1E'), (.72, .16, 'FFA81E', 'FFD83A'),
                                   (.42, .32, 'FFF08A', 'FFFFFF')):
        with mesh.at((0, -lift, 0), scale=size):
            profile = [(0, -.3), (.2, -.23), (.3, -.03), (.25, .2), (.11, .45), (0, .75)]
            mesh.lathe(profile, ORIGIN, tip, material=GLOW, low=heart)
            for side in (1, -1):
                mesh.rod((side * .17, 0, .02), (side * .31, 0, .46 + side * .06), .13, 0, tip, 5, material=GLOW)


def fire_orb(prop):
    mesh = prop.node()
    with mesh.at(rotation=(-90, 0, -90)):
        draw_flame(mesh)


def grenade(prop):
    mesh = prop.node()
    mesh.ball((.19, .19, .23), ORIGIN, '2F5230')
    for z, radius, tilt in ((-.125, .15, 32), (0, .185, 0), (.125, .15, -32)):
        for angle in range(0, 360, 45):
            with mesh.at(rotation=(0, 0, angle)):
                mesh.box((radius * .74, .115, .05), (0, -radius, z), OLIVE, (90 + tilt, 0, 0), bevel=0, taper=(.7, .7))
    mesh.rod((0, 0, .19), (0, 0, .32), .075, .075, STEEL, 8)
    mesh.slab([(-.08, .31), (.12, .3), (.22, .17), (.25, -.04), (.29, -.04), (.27, .2), (.15, .36), (-.08, .37)], .09,
              ORIGIN, RED)
    mesh.lathe([(.06, 0), (.08, -.02), (.1, 0), (.08, .02)], (-.15, -.04, .28), YELLOW, (90, 0, 0), 10, cap=False)


def landmine(prop):
    body = prop.node('Body')
    body.lathe([(.4, 0), (.4, .08), (.35, .15), (.2, .19)], ORIGIN, IRON, sides=12, smooth=False)
    for angle in range(0, 360, 60):
        with body.at(rotation=(0, 0, angle)):
            body.box((.2, .15, .12), (.32, 0, .115), YELLOW, (0, 18, 0), bevel=0, material=PLAIN)
    body.lathe([(.19, .17), (.18, .23), (.1, .235)], ORIGIN, CHROME, sides=10)
    prop.node('Light', (0, 0, .23)).lathe([(.135, .23), (.11, .31), (0, .35)], ORIGIN, 'FF8A6A', sides=10,
                                          material=GLOW, low='E01E2E')


def turret(prop):
    """The origin is inside the car, so the base starts at the height of the roof."""
    base, head = prop.node('Base'), prop.node('Head', (0, 0, 1.55))
    base.lathe([(.34, .95), (.32, 1.15), (.24, 1.22), (.12, 1.25), (.12, 1.42)], ORIGIN, STEEL, sides=10, smooth=False)
    with head.at((0, 0, 1.55)):
        head.box((.46, .58, .36), (0, .02, 0), OLIVE, bevel=.1, segments=2)
        head.box((.6, .07, .46), (0, -.29, .02), YELLOW, (-12, 0, 0), bevel=.03, taper=(.8, 1))
        for side in (1, -1):
            head.rod((side * .1, -.2, 0), (side * .1, -.76, 0), .055, .055, CHROME)
            head.rod((side * .1, -.7, 0), (side * .1, -.85, 0), .08, .08, IRON, 8)
            head.rod((side * .2, .06, 0), (side * .32, .06, 0), .16, .14, IRON, 8)
        head.ball(.08, (0, .05, .2), 'FF4A3A', detail=1, material=GLOW)
    prop.socket('Muzzle', (0, -.85, 1.55))


def rock(prop):
    mesh = prop.node()
    mesh.ball((.52, .46, .44), ORIGIN, STONE, jitter=.14, smooth=False, low=DARK_STONE)
    mesh.ball((.3, .26, .14), (.08, 0, .34), '7FBF45', detail=1, smooth=False, material=PLAIN)


def acid_blob(prop):
    mesh = prop.node()
    mesh.lathe([(0, -.28), (.19, -.21), (.28, 0), (.2, .22), (.08, .4), (0, .5)], ORIGIN, ACID, (-90, 0, 0), shade=.2)
    mesh.ball((.1, .12, .05), (.05, -.03, .245), 'F0FFC0', detail=1, material=GLOW)
    for radius, position in ((.09, (.16, .55, .04)), (.06, (-.12, .68, 0))):
        mesh.ball(radius, position, ACID, detail=1)


def summon_totem(prop):
    body = prop.node('Body')
    with body.at(rotation=TURNED):
        top_decal(body, circle(.68, 16), .03, '8A3CD0', GLOW)
        top_decal(body, circle(.58, 16), .036, '3A2458', GLOW)
        chunks(body, 5, .3, .17, (STONE, DARK_STONE))
        body.rod(ORIGIN, (0, 0, 1), .17, .13, BARK, smooth=False)
        for tilt in (28, -28):
            body.box((.85, .09, .09), (0, -.16, .55), BONE, (0, tilt, 0), bevel=.03)
        skull(body, (0, -.03, 1.02), (-20, 0, 0), 1.2, MAGIC)
        for side in (1, -1):
            pipe(body, [(side * .25, .05, 1.2), (side * .46, .08, 1.33)], .075, '8A55D6')
            body.rod((side * .46, .08, 1.31), (side * .38, .1, 1.68), .08, 0, '8A55D6')
    prop.node('Orb', (0, -.1, 1.58)).ball(.16, (0, -.1, 1.58), 'F4D8FF', material=GLOW, low='A03CF0')
