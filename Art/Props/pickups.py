"""What the player collects, carries or is pointed at."""
from Kit import GLOW, PLAIN
from Kit.palette import COIN as GOLD
from Kit.parts import pipe
from Props import pieces
from Props.pieces import (CHROME, IRON, ORANGE, ORIGIN, RED, SOOT, STEEL, TURNED, YELLOW, arch, circle, front_decal,
                          star, top_decal)


def wheel(prop):
    pieces.wheel(prop.node(), (0, 0, .54), (-62, 0, 0), 1.15)


def gas(prop):
    pieces.fuel_can(prop.node(), ORIGIN, TURNED, 1.1)


def engine(prop):
    mesh = prop.node()
    with mesh.at(rotation=TURNED):
        mesh.box((.5, .74, .46), (0, 0, .25), STEEL, bevel=.06, taper=(1.3, 1))
        for side in (1, -1):
            mesh.box((.26, .76, .24), (side * .3, 0, .52), RED, (0, side * 35, 0), bevel=.07, segments=2)
            for y in (-.24, 0, .24):
                pipe(mesh, [(side * .34, y, .38), (side * .46, y, .33), (side * .46, y + .04, .18)], .05, CHROME)
            mesh.rod((side * .46, -.3, .16), (side * .46, .48, .16), .085, .1, ORANGE, 8)
        pieces.supercharger(mesh, (0, 0, .54))
        mesh.rod((0, -.36, .27), (0, -.44, .27), .22, .22, SOOT, 10)
        pieces.cog(mesh, (0, -.47, .27), (90, 0, 0), .45, YELLOW)


def spare_part(prop):
    pieces.cog(prop.node(), ORIGIN, (-35, 0, 0), .6, CHROME)


def draw_coin(mesh, sides=10):
    """A coin of radius 0.25 in the XZ plane. Its faces are unlit so that it shines in any shadow."""
    mesh.lathe([(.25, -.045), (.25, .045)], ORIGIN, GOLD, (90, 0, 0), sides, smooth=False, shade=.1)
    for turn in (ORIGIN, TURNED):
        with mesh.at(rotation=turn):
            front_decal(mesh, circle(.18, sides), -.05, 'F59B14', GLOW)
            front_decal(mesh, star(.15, .07, 5), -.056, 'FFF08A', GLOW)


def coin(prop):
    draw_coin(prop.node())


def chest(prop):
    wood, trim = '2E8CF5', GOLD
    base, lid = prop.node('Base'), prop.node('Lid', (0, -.45, .6))
    with base.at(rotation=TURNED):
        base.box((1.2, .8, .56), (0, 0, .3), wood, taper=(1.07, 1.07))
        base.box((1.38, .95, .12), (0, 0, .54), trim, bevel=.03)
        base.box((1.32, .9, .12), (0, 0, .06), trim, bevel=.03)
        for x in (-.45, .45):
            base.box((.16, .85, .5), (x, 0, .3), trim, bevel=.02, taper=(1, 1.07), material=PLAIN)
        top_decal(base, [(-.58, -.36), (.58, -.36), (.58, .36), (-.58, .36)], .605, 'FFB42E', GLOW)
        base.ball((.5, .3, .18), (0, 0, .6), 'FFF6B0', detail=1, material=GLOW, low='FFB42E')
    with lid.at((0, 0, .6), TURNED):
        lid.slab(arch(.45, .42), 1.3, ORIGIN, wood, (0, 0, 90), bevel=.03)
        for x in (-.45, .45):
            lid.slab(arch(.49, .47), .18, (x, 0, -.006), trim, (0, 0, 90), bevel=.02)
        lid.box((1.16, .76, .03), ORIGIN, 'FF5A7A', bevel=0, material=PLAIN)
        lid.box((.34, .12, .38), (0, -.48, 0), trim, bevel=.05)
        lid.ball((.1, .06, .12), (0, -.54, 0), 'FF5A7A', detail=1, material=GLOW, low='D01E50')
        lid.slab(star(.24, .12, 5), .1, (0, -.16, .385), 'FFF08A', (-66, 0, 0))
    prop.socket('Glow', (0, 0, .7))


def hint_arrow(prop):
    mesh = prop.node()
    outline = [(0, .6), (-.48, 0), (-.2, 0), (-.2, -.5), (.2, -.5), (.2, 0), (.48, 0)]
    mesh.slab(outline, .16, ORIGIN, 'FFB41F', (90, 0, 0), bevel=.03)
    face = [(0, -.48), (-.33, -.06), (-.13, -.06), (-.13, .43), (.13, .43), (.13, -.06), (.33, -.06)]
    for roll in (0, 180):
        with mesh.at(rotation=(0, roll, 0)):
            top_decal(mesh, face, .085, 'FFE95C', GLOW)


def pickup_pad(prop):
    base, ring = prop.node('Base'), prop.node('Ring')
    base.lathe([(.8, 0), (.78, .1), (.68, .14)], ORIGIN, IRON, sides=16, smooth=False)
    for radius, z, colour in ((.62, .145, '6FD8FF'), (.54, .15, '2468B8'), (.3, .155, '2E86D8')):
        top_decal(base, circle(radius, 16), z, colour, GLOW)
    rim = circle(1, 40)
    for start in range(0, len(rim), 4):
        dash = rim[start:start + 3]
        top_decal(ring, dash + [(x * .89, y * .89) for x, y in reversed(dash)], .06, 'FFE45C', GLOW)
    prop.socket('Item', (0, 0, .9))
