"""Things to smash. Each is drawn by a function of its stage, from 0 (whole) to 2 (nearly gone)."""
import random

from Kit import GLOW, PLAIN
from Kit.parts import drum, pipe, tyre
from Props.pieces import (ACID, CHROME, DARK_STONE, DARK_WOOD, IRON, ORIGIN, RUST, SOOT, STEEL, STONE, TURNED, WOOD,
                          YELLOW, arch, blotch, chunks, circle, cog, front_decal, tin_sheet, top_decal)

STAGES = 3


def staged(draw):
    """Turns `draw(mesh, stage)` into a prop with one node for each stage, facing the camera."""
    def build(prop):
        for stage in range(STAGES):
            mesh = prop.node(f'Stage{stage}')
            with mesh.at(rotation=TURNED):
                draw(mesh, stage)
    return build


def crack(mesh, x, top, y, length, colour=SOOT):
    """A zigzag crack running down a face that looks along -Y."""
    zigzag = [(-.05, 0), (.03, -.3), (-.08, -.55), (.04, -1), (0, -.57), (.12, -.3), (.06, 0)]
    front_decal(mesh, [(x + u, top + v * length) for u, v in zigzag], y, colour)


@staged
def scrap_pile(mesh, stage):
    with mesh.at(scale=1.1):
        size = 1 - .17 * stage
        mesh.lathe([(1.15 * size, 0), (.85 * size, .3 * size), (.35 * size, .5 * size), (0, .52 * size)], ORIGIN,
                   '6A6074', sides=9, smooth=False)
        chunks(mesh, 5, 1.15, .11, (STEEL, RUST))
        tyre(mesh, (.75, -.3, .2), (0, 6, 0), .9)
        cog(mesh, (.3, -1.0, .1), (12, 0, 0), .55, 'D08A48')
        cog(mesh, (0, -.12, .74 - .13 * stage), (42, 8, 0), .95, 'C3CEE2')
        tin_sheet(mesh, (-.8, .15, .4 - .08 * stage), (25, -30, -35))
        if stage < 2:
            drum(mesh, (-.2, -.55, .36), (0, -84, 28), RUST)
            pipe(mesh, [(.1, .2, .3), (.3, .45, 1.45 - .4 * stage), (.6, .4, 1.52 - .5 * stage)], .07, STEEL)
        if stage < 1:
            drum(mesh, (-.3, .5, .2), (-6, -8, 0), '3F86B8')
            tyre(mesh, (.66, -.2, .52), (8, 14, 0), .9)
            mesh.box((.7, .55, .8), (.58, .55, .5), '3FB3B0', (-8, 10, 20), bevel=.07)


def draw_crate(mesh, stage, boards, frame, marked):
    """A framed crate that loses its lid and then most of its walls."""
    with mesh.at(scale=1.1):
        height = (.95, .8, .36)[stage]
        mesh.box((.9, .9, height), (0, 0, height / 2), boards, bevel=0)
        for side in range(4):
            with mesh.at(rotation=(0, 0, 90 * side)):
                post = 1 if stage < 2 else (.45, .8, .55, .4)[side]
                mesh.box((.18, .18, post), (.42, -.42, post / 2), frame, bevel=0)
                mesh.box((.68, .15, .17), (0, -.42, .085), frame, bevel=0)
                if stage == 0 or (stage == 1 and side):
                    mesh.box((.68, .15, .17), (0, -.42, .905), frame, bevel=0)
                if stage < 2 and not marked:
                    mesh.box((1, .06, .15), (0, -.45, .48), frame, (0, 45 - 14 * stage, 0), bevel=0)
        if stage == 0 and not marked:
            mesh.box((1, .16, .06), (0, 0, .95), frame, (0, 0, 45), bevel=0)
        if stage > 0:
            top_decal(mesh, circle(.5, 4, .785), height + .005, '3A2630')
            mesh.box((.95, .2, .06), (.05, .1, height + .14), boards, (0, -16, 25), bevel=0)
            for x, y in circle(.78, 2 * stage, 4):
                mesh.box((.55, .16, .06), (x, y, .04), frame, (0, 0, random.uniform(0, 180)), bevel=0)
        if marked:
            cog(mesh, (0, -.04 * stage, height + .03), (14 * stage, 0, 0), .68, 'F4F8FF')
            if stage < 2:
                for x in (-.36, -.1, .16):
                    front_decal(mesh, [(x, .2), (x + .12, .2), (x + .26, .76), (x + .14, .76)], -.456, SOOT)


@staged
def crate(mesh, stage):
    draw_crate(mesh, stage, DARK_WOOD, WOOD, marked=False)


@staged
def marked_crate(mesh, stage):
    draw_crate(mesh, stage, 'FFC226', 'E8642E', marked=True)


@staged
def barrel(mesh, stage):
    paint = '3F96D0'
    if stage == 0:
        drum(mesh, ORIGIN, ORIGIN, paint, 1.2)
        return
    top_decal(mesh, blotch(.5 + .15 * stage, (.1, -.15)), .03, '2A2140')
    if stage == 1:
        drum(mesh, ORIGIN, (5, 9, 0), paint, (1.28, 1.1, .98))
        crack(mesh, .1, .85, -.47, .6)
        return
    mesh.lathe([(.46, 0), (.4, .12), (.5, .22), (.41, .32), (.48, .48), (.4, .46), (.36, .2)], ORIGIN, paint,
               (0, -8, 0), 9, smooth=False)
    top_decal(mesh, circle(.37, 9), .3, SOOT)
    mesh.lathe([(.4, 0), (.4, .06), (.33, .03)], (.5, -.3, .2), paint, (14, 32, 0), 10, smooth=False)


@staged
def gravestone(mesh, stage):
    stone, carving = 'B4BCD8', '505878'
    mesh.box((1.1, .6, .2), (0, 0, .1), '7E88A8', bevel=.05)
    crowns = (
        [(x, .9 + z) for x, z in arch(.43, .43, 6)],
        [(.43, .75), (.2, .88), (.12, 1.1), (-.08, 1.08), (-.2, 1.27), (-.37, 1.12), (-.43, .9)],
        [(.43, .36), (.18, .55), (0, .42), (-.22, .68), (-.43, .55)],
    )
    with mesh.at((0, 0, .08), (-8, 4 * stage, 0)):
        mesh.slab([(-.43, 0), (.43, 0)] + crowns[stage], .28, ORIGIN, stone, bevel=.04)
        if stage < 2:
            for size in ((.1, .02, .52), (.34, .024, .1)):
                mesh.box(size, (-.08 * stage, -.14, .85 - size[2] * .14 - .15 * stage), '7CFFDC', bevel=0,
                         material=GLOW)
        mesh.box((.5, .02, .06), (0, -.14, .28), carving, bevel=0, material=PLAIN)
        if stage == 1:
            crack(mesh, .22, .82, -.146, .5, carving)
    if stage:
        chunks(mesh, 3 * stage, .68, .14, (stone, STONE, DARK_STONE))


@staged
def canister(mesh, stage):
    mesh.lathe([(.5, 0), (.5, .16), (.42, .28)], ORIGIN, STEEL, sides=10, smooth=False)
    mesh.lathe([(.51, .05), (.51, .13)], ORIGIN, YELLOW, sides=10, material=PLAIN)
    level = (1.15, .75, .38)[stage]
    mesh.lathe([(.36, .28), (.36, level)], ORIGIN, ACID, sides=10, material=GLOW, low='1FA84E')
    for i, (x, y) in enumerate(circle(.39, 4, .785)):
        top = 1.15 if stage < 2 else .5 + .12 * i
        mesh.rod((x, y, .25), (x, y, top), .05, .05, IRON, 4)
    if stage == 0:
        for x, z, radius in ((-.1, .5, .05), (.08, .7, .07), (-.04, .92, .04)):
            front_decal(mesh, [(x + u, z + v) for u, v in circle(radius, 6)], -.365, 'EEFFD0', GLOW)
    if stage == 1:
        mesh.lathe([(.36, level), (.36, 1.15)], ORIGIN, '5C9AA8', sides=10)
        crack(mesh, 0, 1.1, -.365, .7, 'EEFFF8')
    lid_place = (((0, 0, 1.13), ORIGIN), ((0, 0, 1.17), (-6, 12, 0)), ((.55, .4, .22), (-20, 35, 0)))[stage]
    with mesh.at(*lid_place):
        mesh.lathe([(.46, 0), (.46, .1), (.3, .22), (.14, .22)], ORIGIN, CHROME, sides=10, smooth=False)
        mesh.rod((0, 0, .2), (0, 0, .31), .13, .15, ACID, 8, material=GLOW)
    if stage:
        top_decal(mesh, blotch(.4 + .2 * stage, (-.1, -.25), 18), .03, '5CCB3A', GLOW)
