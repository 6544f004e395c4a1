"""The subjects of the icons that are made of props."""
from Kit import Mesh
from Kit.mesh import ZERO
from Icons.studio import flatten, presented
from Props import pieces
from Props.catalogue import Prop
from Props.combat import draw_flame
from Props.pickups import GOLD, draw_coin


def prop(name, hide=(), **angles):
    return presented(flatten(Prop(name), hide=hide), **angles)


def wheel():
    mesh = Mesh('Wheel')
    pieces.wheel(mesh, ZERO, (84, 0, -26))
    return mesh


def scrap():
    mesh = Mesh('Scrap')
    pieces.cog(mesh, (.42, .2, -.3), (72, 12, -14), .68, pieces.ORANGE)
    pieces.cog(mesh, ZERO, (76, 10, -22), 1, pieces.CHROME)
    return mesh


def coin():
    mesh = Mesh('Coin')
    with mesh.at(rotation=(-10, 0, -20)):
        draw_coin(mesh, sides=24)
    return mesh


def passive_income():
    mesh = Mesh('PassiveIncome')
    for x, y, count in ((-.24, .2, 4), (.22, .35, 7)):
        for level in range(count):
            mesh.lathe([(.22, 0), (.25, .025), (.25, .075), (.22, .1), (.19, .1), (.18, .08)],
                       (x + .02 * (level % 3), y, level * .105), GOLD, sides=16, smooth=False, low='E8860F')
    mesh.include(coin(), (.12, -.25, .2))
    arrow = [(0, .36), (-.2, .12), (-.085, .12), (-.085, -.08), (.085, -.08), (.085, .12), (.2, .12)]
    mesh.slab(arrow, .08, (-.26, .1, .6), '6FE04A', bevel=.02)
    return mesh


def firebelt():
    mesh = Mesh('Firebelt')
    mesh.lathe([(.62, 0), (.68, -.05), (.74, 0), (.68, .05)], ZERO, 'FFB43C', (26, 0, 0), 24, cap=False)
    for position, scale in (((-.56, .3, .25), .78), ((.56, .3, .25), .78), ((0, -.7, -.25), 1.25)):
        with mesh.at(position, scale=scale):
            draw_flame(mesh)
    return mesh


BROKEN_CAR = ('HoodBroken', 'WheelBroken', 'GasBroken', 'EngineBroken', 'Driver')

SUBJECTS = {
    'Wheel': wheel,
    'Gas': lambda: prop('Gas', turn=158, roll=-6),
    'Engine': lambda: prop('Engine', turn=152, tip=8),
    'Scrap': scrap,
    'Car': lambda: prop('Car', turn=34, tip=4, hide=BROKEN_CAR),
    'Chest': lambda: prop('Chest', turn=158, tip=4),
    'Coin': coin,
    'Chainsaw': lambda: prop('SawBlade', tip=52, roll=-14),
    'DroneBuddy': lambda: prop('Drone', turn=24, roll=-8),
    'Firebelt': firebelt,
    'Grenade': lambda: prop('Grenade', turn=-8, roll=14),
    'Landmine': lambda: prop('Landmine', tip=24, roll=-8),
    'PassiveIncome': passive_income,
    'Turret': lambda: prop('Turret', turn=52, tip=4),
}
