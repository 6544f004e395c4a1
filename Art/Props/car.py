"""The survivor's car, with a broken and a mended node for each of its four repairs."""
from mathutils import Vector

from Kit import GLOW, PLAIN
from Kit.parts import pipe
from Props.pieces import (BLUE, CHROME, CREAM, DARK_RUST, IRON, ORANGE, ORIGIN, RED, RUST, SOOT, STEEL, TEAL, YELLOW,
                          arch, blotch, circle, decal, fuel_can, supercharger, top_decal, wheel)

SCALE = 1.15
LEFT, RIGHT = 1, -1
FRONT_AXLE, REAR_AXLE, HUB_HEIGHT = -1.25, 1.2, .47
ENGINE_Y = -1.32
GLASS = ['27527D', '27527D', '6CC4E0', '6CC4E0']
GLINT = 'BDEBF5'
SILL, WINDOW_TOP = 1.22, 1.68


def windscreen_point(across, up, lift=0.0):
    """A point on the windscreen: `across` runs from -1 to 1 and `up` from 0 to 1."""
    return across * (.69 - .08 * up), -.72 + .2 * up - lift, SILL + (WINDOW_TOP - SILL) * up


def side_pane(mesh, side, bottom, top, colours, lift=0.0):
    """A side window between two pairs of Y coordinates."""
    low, high = side * (.848 + lift), side * (.777 + lift)
    corners = [(low, bottom[0], SILL), (low, bottom[1], SILL), (high, top[1], WINDOW_TOP), (high, top[0], WINDOW_TOP)]
    decal(mesh, corners, colours, (side, 0, 0))


def cabin(mesh):
    """The cream cabin with its windows and roof rack. The front of the roof stays clear for turrets."""
    mesh.box((1.72, 2.5, .78), (0, .48, 1.44), CREAM, bevel=.16, segments=3, taper=(.86, .8), shift=.08, shade=.15)
    decal(mesh, [windscreen_point(*at) for at in ((-1, 0), (1, 0), (1, 1), (-1, 1))], GLASS, (0, -1, 0))
    decal(mesh, [windscreen_point(*at, .008) for at in ((-.45, 0), (-.12, 0), (.33, 1), (0, 1))], GLINT, (0, -1, 0))
    decal(mesh, [(-.66, 1.71, SILL), (.66, 1.71, SILL), (.58, 1.61, WINDOW_TOP), (-.58, 1.61, WINDOW_TOP)], GLASS,
          (0, 1, 0))
    for side in (LEFT, RIGHT):
        side_pane(mesh, side, (-.52, .45), (-.32, .45), GLASS)
        side_pane(mesh, side, (.6, 1.52), (.6, 1.4), GLASS)
        side_pane(mesh, side, (.78, .94), (1, 1.16), GLINT, lift=.006)
        pipe(mesh, [(side * .6, .55, 1.82), (side * .6, .62, 1.92), (side * .6, 1.38, 1.92), (side * .6, 1.44, 1.8)],
             .035, '6B7694')


def body(mesh):
    """Everything that no repair changes."""
    mesh.box((1.9, 3.9, .78), (0, 0, .74), RED, bevel=.24, segments=3, taper=(.96, .97))
    cabin(mesh)
    for side in (LEFT, RIGHT):
        mesh.box((.06, 3.2, .1), (side * .93, 0, .95), CREAM, bevel=.025, material=PLAIN)
        mesh.box((.07, .22, .06), (side * .96, .3, .8), CHROME, bevel=.02, material=PLAIN)
        mesh.box((.24, .1, .17), (side * 1.0, -.62, 1.22), RED)
        for axle in (FRONT_AXLE, REAR_AXLE):
            mesh.slab(arch(.66, .64), .36, (side * .88, axle, .44), RED, (0, 0, 90), bevel=.06)
            well = [(side * 1.065, axle + y, .44 + z) for y, z in arch(.54, .52)]
            decal(mesh, well, SOOT, (side, 0, 0))
        mesh.lathe([(.27, -.25), (.28, .08), (.22, .12)], (side * .62, -1.9, .87), CHROME, (90, 0, 0), 12)
        mesh.box((.3, .1, .18), (side * .6, 1.92, .85), 'FF8A3C', bevel=.03, material=GLOW)
    mesh.box((.66, .1, .36), (0, -1.95, .76), SOOT, material=PLAIN)
    mesh.box((2, .24, .2), (0, 2, .46), CHROME, bevel=.08)
    mesh.rod((-.55, 1.8, .3), (-.55, 2.2, .3), .07, .085, STEEL, 8)
    mesh.box((1.36, .98, .06), (0, ENGINE_Y, 1.11), SOOT, bevel=.02, material=PLAIN)


def hood_panel(mesh, colour):
    """The hood, hinged at the origin and reaching along -Y."""
    outline = [(-.78, 0), (.78, 0), (.78, .8), (.68, 1.04), (.45, 1.13), (-.45, 1.13), (-.68, 1.04), (-.78, .8)]
    mesh.slab(outline, .13, ORIGIN, colour, (90, 0, 0), bevel=.04)


def hood_broken(mesh):
    """The hood stuck open, a hanging bumper, a gap-toothed grille, dead lamps and a cracked windscreen."""
    with mesh.at((0, -.8, 1.15), (-82, 0, 5)):
        hood_panel(mesh, 'C9423A')
        mesh.box((1.2, .8, .03), (0, -.54, -.07), '8F2733', bevel=0, material=PLAIN)
        for angle, depth in ((33, -.095), (-33, -.09)):
            mesh.box((1.33, .11, .04), (0, -.54, depth), 'D8463C', (0, 0, angle), bevel=0, material=PLAIN)
        top_decal(mesh, blotch(.3, (.25, -.7)), .07, DARK_RUST)
    mesh.rod((.62, -1.7, 1.1), (.62, -.98, 2.05), .022, .022, CHROME)
    mesh.box((2.05, .26, .2), (0, -2.12, .3), STEEL, (0, -11, -6), bevel=.08, segments=2)
    mesh.box((.5, .04, .2), (-.2, -2.26, .25), 'D9A83A', (0, 16, -6), bevel=.015)
    for z, tilt in ((.68, 14), (.87, -6)):
        mesh.box((.56, .06, .05), (0, -2.01, z), STEEL, (0, tilt, 0), bevel=0, material=PLAIN)
    mesh.ball((.21, .06, .21), (.62, -2.01, .87), '3A4668', material=PLAIN)
    mesh.ball((.21, .04, .21), (-.62, -2.01, .87), SOOT, material=PLAIN)
    pipe(mesh, [(-.62, -2, .87), (-.66, -2.2, .86), (-.72, -2.27, .7)], .025, IRON, 4)
    mesh.ball((.16, .12, .16), (-.74, -2.28, .6), 'D8D2A8')
    for x, y in circle(1, 6, .3):
        crack = [(.45 - y * .03, .55 + x * .04), (.45 + y * .03, .55 - x * .04), (.45 + x * .48, .55 + y * .44)]
        decal(mesh, [windscreen_point(*at, .014) for at in crack], 'FFFFFF', (0, -1, 0))


def hood_mended(mesh):
    """A shut, striped hood with a hatch for the engine, and a straight bright front."""
    with mesh.at((0, -.76, 1.17), (2, 0, 0)):
        hood_panel(mesh, 'F5523F')
        for x in (-.53, .39):
            top_decal(mesh, [(x, -.05), (x + .14, -.05), (x + .14, -1.05), (x, -1.05)], .07, CREAM)
        mesh.box((.66, .68, .04), (0, -.56, .06), SOOT, bevel=.015, material=PLAIN)
    mesh.box((2.05, .26, .2), (0, -2.06, .42), CHROME, bevel=.08, segments=2)
    mesh.box((.5, .04, .2), (0, -2.2, .42), YELLOW, bevel=.015)
    for z in (.66, .77, .88):
        mesh.box((.62, .06, .05), (0, -2.01, z), CHROME, bevel=0, material=PLAIN)
    for side in (LEFT, RIGHT):
        mesh.ball((.21, .08, .21), (side * .62, -2.02, .87), 'D6E6F0', material=PLAIN)


def wheel_broken(mesh):
    """A bare hub propped on bricks, with the toolbox left beside it."""
    with mesh.at((-1.5, .1, 0), (0, 0, -72)):
        mesh.box((.58, .32, .28), (0, 0, .14), '3F86B8')
        mesh.box((.61, .35, .12), (0, 0, .32), '58A6D8')
        mesh.box((.3, .06, .07), (0, 0, .42), CHROME, bevel=.02)
        mesh.box((.1, .04, .12), (0, -.18, .25), YELLOW, bevel=0)
    mesh.lathe([(.22, 0), (.22, .07), (.09, .08), (.08, .18)], (-1.06, FRONT_AXLE, .58), CHROME, (0, -90, 0), 10,
               smooth=False)
    for y, z, turn in ((-.17, .09, 84), (.17, .09, 98), (0, .27, 8)):
        mesh.box((.28, .44, .18), (-1.1, FRONT_AXLE + y, z), RUST, (0, 0, turn), bevel=.03)


def suitcase(mesh, size, position, colour, rotation):
    """A case with two straps."""
    with mesh.at(position, rotation):
        mesh.box(size, ORIGIN, colour, bevel=.07, segments=2)
        for side in (1, -1):
            mesh.box((.07, size[1] + .03, size[2] + .03), (side * size[0] * .28, 0, 0), '6B3F2A', bevel=.03,
                     material=PLAIN)


def gas_broken(mesh):
    """A leaking tank, rust, a boarded window and the luggage thrown off the rack."""
    top_decal(mesh, blotch(.62, (-1.35, 1.7), 20), .03, '2A2140')
    top_decal(mesh, blotch(.24, (-1.5, 1.65)), .036, '5A4A8C')
    pipe(mesh, [(-.85, 1.7, 1), (-1.1, 1.85, .98), (-1.25, 1.9, .6), (-1.3, 1.85, .1)], .045, IRON)
    for radius, centre in ((.26, (-.22, .1)), (.14, (.33, -.08)), (.26, (.18, .85))):
        top_decal(mesh, blotch(radius * 1.25, centre), 1.835, 'DDB88A')
        top_decal(mesh, blotch(radius * .85, centre), 1.841, 'B06E42')
    for side in (LEFT, RIGHT):
        mesh.box((.04, .9, .4), (side * .94, -.02, .68), TEAL if side == RIGHT else STEEL, (4, 0, 0), bevel=.015,
                 material=PLAIN)
        decal(mesh, [(side * .965, y, z) for y, z in blotch(.17, (-.2, .62))], DARK_RUST, (side, 0, 0))
        for tilt, out in ((20, .86), (-17, .88)):
            mesh.box((.05, 1.05, .15), (side * out, 1.03, 1.45), 'A67E58', (tilt, -side * 9, 0), bevel=.015)
    suitcase(mesh, (.7, .5, .22), (.1, 1.05, 1.99), 'F2B33D', (0, 9, 32))


def gas_mended(mesh):
    """Clean paint, a full rack and spare cans."""
    suitcase(mesh, (1.05, .62, .28), (0, 1.1, 2.0), TEAL, (0, 0, 3))
    suitcase(mesh, (.7, .46, .2), (.05, 1.14, 2.23), 'F2B33D', (0, 0, -12))
    for side in (LEFT, RIGHT):
        fuel_can(mesh, (side * .3, 2.07, .56), (0, 0, 90 + side * 90), .7, YELLOW if side == LEFT else TEAL)
        flame = [(-.56, .52), (.1, .5), (.52, .58), (.14, .62), (.46, .72), (.02, .72), (.18, .84), (-.56, .8)]
        decal(mesh, [(side * .955, y, z) for y, z in flame], YELLOW, (side, 0, 0))


def engine_broken(mesh):
    """A burnt block with loose hoses and a sprung spring, seen through the hatch even when the hood is shut."""
    mesh.box((.52, .54, .26), (0, ENGINE_Y, 1.22), '5A5262', (6, -8, 8), bevel=.06)
    mesh.lathe([(.17, 0), (.17, .07), (0, .1)], (.05, ENGINE_Y, 1.35), RUST, (14, 16, 0), 8)
    pipe(mesh, [(-.18, -1.45, 1.3), (-.26, -1.5, 1.52), (-.44, -1.6, 1.55), (-.54, -1.66, 1.42)], .04, ORANGE)
    coil = [(.2 + x + i * .014, -1.14 + y, 1.3 + i * .03) for i, (x, y) in enumerate(circle(.07, 4) * 3)]
    pipe(mesh, coil, .018, CHROME, 3, material=PLAIN)


def engine_mended(mesh):
    """The new engine's blower and side pipes; the lamps come on."""
    supercharger(mesh, (0, ENGINE_Y, 1.18), 1.15)
    for side in (LEFT, RIGHT):
        mesh.ball((.22, .1, .22), (side * .62, -2.03, .87), 'FFF3A8', material=GLOW)
        for y in (-1.5, -1.3, -1.1):
            pipe(mesh, [(side * .7, y, 1.1), (side * .9, y + .04, 1.2), (side * .98, y + .16, 1.4)], .06, CHROME)


def driver(mesh):
    """The survivor leaning out of the window with a fist in the air."""
    skin, coat, hair = 'FFCFA3', 'FFC226', '8A4622'
    mesh.rod((-.55, 0, 1.2), (-1, 0, 1.45), .24, .22, coat, 8)
    pipe(mesh, [(-1, .1, 1.35), (-1.45, .2, 1.45), (-1.62, .15, 1.8)], .095, coat)
    mesh.ball(.125, (-1.65, .14, 1.92), skin)
    with mesh.at((-1.06, -.04, 1.5), (-20, -10, -35), .85):
        mesh.box((.74, .66, .64), (0, 0, .32), skin, bevel=.17, segments=2, shade=.12)
        mesh.box((.78, .36, .42), (0, .19, .38), hair, bevel=.12)
        mesh.box((.56, .46, .25), (0, -.135, .07), hair, bevel=.1, taper=(1.3, 1))
        decal(mesh, [(x, -.372, .13 - z) for x, z in arch(.15, .1)], 'FFFFFF', (0, -1, 0), GLOW)
        mesh.ball(.065, (0, -.35, .24), 'FF9F78', detail=1, material=PLAIN)
        for side in (1, -1):
            for radius, y, colour in ((.095, -.334, 'FFFFFF'), (.06, -.34, SOOT)):
                decal(mesh, [(side * .16 + x, y, .35 + z) for x, z in circle(radius, 10)], colour, (0, -1, 0), GLOW)
        with mesh.at((0, .01, .54), (-8, 0, 0)):
            mesh.lathe([(.43, 0), (.425, .1), (.36, .23), (.21, .31), (0, .33)], ORIGIN, BLUE, sides=12)
            mesh.lathe([(.3, 0), (.34, .025), (.3, .06)], (0, -.44, .04), 'FFF8E8', (-7, 0, 0), 12, shade=.1)


PANELS = {
    'Body': body, 'HoodBroken': hood_broken, 'HoodMended': hood_mended, 'WheelBroken': wheel_broken,
    'GasBroken': gas_broken, 'GasMended': gas_mended, 'EngineBroken': engine_broken, 'EngineMended': engine_mended,
}
WHEELS = {
    'WheelFrontLeft': (LEFT, FRONT_AXLE), 'WheelMended': (RIGHT, FRONT_AXLE),
    'WheelRearLeft': (LEFT, REAR_AXLE), 'WheelRearRight': (RIGHT, REAR_AXLE),
}
SOCKETS = {
    'Smoke': (0, ENGINE_Y, 1.5), 'UnderHood': (0, ENGINE_Y, 1.15), 'Exhaust': (-.55, 2.22, .3),
    'WheelSpot': (-1.85, FRONT_AXLE, 0),
}


def car(prop):
    """Assembles the car's nodes at their final size."""
    for name, draw in PANELS.items():
        mesh = prop.node(name)
        with mesh.at(scale=SCALE):
            draw(mesh)
    for name, (side, axle) in WHEELS.items():
        hub = Vector((side, axle, HUB_HEIGHT)) * SCALE
        wheel(prop.node(name, hub), hub, (0, 90 * side, 0), SCALE)
    mesh = prop.node('Driver', Vector((-.7, 0, 1.25)) * SCALE)
    with mesh.at(scale=SCALE):
        driver(mesh)
    for name, position in SOCKETS.items():
        prop.socket(name, Vector(position) * SCALE)
