"""What the survivor holds or wears to fight with. A weapon's origin is the middle of the fist that grips it."""
from math import cos, radians, sin

from Kit import GLOW, PLAIN, Mesh, Model, palette
from Kit.animation import Clip, ease_out, keyframes, spring
from Kit.palette import CHROME, IRON, LEATHER, STEEL
from Characters.parts import FACING_FRONT, TOOTH

STOCK = 'D98440'
BRIGHT_STEEL = 'DCE4F2'


def _weapon(mesh, muzzle):
    model = Model(mesh)
    model.socket('Muzzle', muzzle)
    return model


def _barrel(mesh, start, end, height, radius, colour):
    mesh.rod((0, start, height), (0, end, height), radius, radius, colour, sides=8)
    mesh.dot(radius * 0.6, radius * 0.6, (0, end - 0.004, height), palette.INK)


def _grip(mesh):
    mesh.box((0.11, 0.14, 0.28), (0, 0.02, -0.03), LEATHER, (14, 0, 0), bevel=0.03)


def pistol():
    mesh = Mesh('Pistol')
    _grip(mesh)
    mesh.box((0.15, 0.52, 0.15), (0, -0.16, 0.17), BRIGHT_STEEL)
    mesh.box((0.12, 0.38, 0.09), (0, -0.17, 0.07), IRON, bevel=0.02)
    _barrel(mesh, -0.4, -0.48, 0.17, 0.055, IRON)
    mesh.box((0.04, 0.06, 0.05), (0, -0.36, 0.26), palette.CAR_RED, bevel=0)
    mesh.box((0.1, 0.05, 0.05), (0, 0.04, 0.26), IRON, bevel=0)
    return _weapon(mesh, (0, -0.5, 0.17))


def pump_shotgun():
    mesh = Mesh('PumpShotgun')
    _grip(mesh)
    mesh.box((0.13, 0.28, 0.2), (0, 0.19, 0.06), 'B5552E', (-14, 0, 0))
    mesh.box((0.17, 0.36, 0.21), (0, -0.08, 0.13), IRON)
    _barrel(mesh, -0.24, -0.8, 0.18, 0.07, BRIGHT_STEEL)
    _barrel(mesh, -0.74, -0.88, 0.18, 0.1, STEEL)
    mesh.rod((0, -0.24, 0.06), (0, -0.74, 0.06), 0.045, 0.045, IRON)
    mesh.box((0.21, 0.3, 0.16), (0, -0.44, 0.07), 'B5552E', bevel=0.05)
    for y in (-0.18, -0.09, 0):
        mesh.box((0.22, 0.055, 0.13), (0, y, 0.14), palette.CAR_RED, bevel=0, material=PLAIN, low=palette.COIN)
    return _weapon(mesh, (0, -0.9, 0.18))


def rifle():
    mesh = Mesh('Ak')
    _grip(mesh)
    mesh.box((0.13, 0.3, 0.21), (0, 0.22, 0.08), STOCK, (-10, 0, 0))
    mesh.box((0.16, 0.48, 0.2), (0, -0.12, 0.14), STEEL)
    mesh.box((0.08, 0.32, 0.06), (0, -0.1, 0.26), CHROME, bevel=0.02)
    mesh.box((0.18, 0.27, 0.17), (0, -0.47, 0.12), STOCK)
    mesh.rod((0, -0.5, 0.17), (0, -0.9, 0.17), 0.05, 0.05, BRIGHT_STEEL)
    _barrel(mesh, -0.85, -0.98, 0.17, 0.078, STEEL)
    mesh.box((0.04, 0.06, 0.12), (0, -0.8, 0.26), IRON, bevel=0)
    mesh.slab([(-0.14, 0.06), (-0.29, 0.06), (-0.32, -0.1), (-0.42, -0.22), (-0.3, -0.31), (-0.18, -0.15)], 0.1,
              (0, 0, 0), '4A5270', (0, 0, 90), bevel=0.02)
    return _weapon(mesh, (0, -1, 0.17))


def wrench():
    mesh = Mesh('Wrench')
    mesh.box((0.08, 0.66, 0.13), (0, -0.25, 0), CHROME, bevel=0.03)
    mesh.box((0.12, 0.42, 0.16), (0, -0.06, 0), palette.CAR_RED, bevel=0.05)
    half = [(0.14, 0.08), (0.06, 0.2), (-0.08, 0.23), (-0.24, 0.13), (-0.23, 0.085), (-0.05, 0.085)]
    with mesh.at((0, -0.66, 0), (0, 35, 0)):
        mesh.slab([*half, (0, 0), *((x, -z) for x, z in reversed(half))], 0.12, (0, 0, 0), BRIGHT_STEEL, (0, 0, 90),
                  bevel=0.02)
    return _weapon(mesh, (0, -0.75, 0))


def _spitter_jaw(mesh, up, colour):
    """Half of the pod, opening towards -Y: the upper for up = 1, the lower for -1."""
    with mesh.at((0, -0.17, 0), (0, 0 if up > 0 else 180, 0)):
        mesh.lathe([(0.24, 0.01), (0.21, 0.12), (0.11, 0.19), (0, 0.2)], (0, 0, 0), colour, sides=10,
                   scale=(1, 1.15, 1))
        mesh.lathe([(0.2, -0.012), (0.265, -0.012), (0.265, 0.045), (0.2, 0.045)], (0, 0, 0), 'FF6F8E', sides=10,
                   cap=False, scale=(1, 1.15, 1), shade=0.1)
        with mesh.at(rotation=FACING_FRONT):
            mesh.dot(0.21, 0.24, (0, -0.002, 0), '7A1238')
        for heading in range(-70 - up * 8, 90, 36):
            x, y = 0.2 * sin(radians(heading)), -0.23 * cos(radians(heading))
            mesh.rod((x, y, 0), (x * 0.95, y * 0.95, -0.11), 0.04, 0, TOOTH, sides=4, material=GLOW)
        if up > 0:
            for x, y in ((0.1, 0.06), (-0.1, 0.03), (0, -0.12)):
                mesh.ball((0.05, 0.05, 0.025), (x, y, 0.18), 'FFE9A8', detail=1, material=PLAIN)


def spitter():
    mesh = Mesh('Body')
    with mesh.at(bone='Stalk'):
        for heading in (20, 140, 260):
            with mesh.at(rotation=(0, 0, heading)):
                mesh.ball((0.09, 0.19, 0.04), (0, -0.12, 0.05), '5FBF45', (-20, 0, 0), detail=1)
        mesh.rod((0, 0, -0.05), (0, 0.1, 0.28), 0.07, 0.06, '4FA83F')
        with mesh.at((0, 0.1, 0.26), bone='Stem'):
            mesh.rod((0, 0, 0), (0, 0.02, 0.26), 0.06, 0.075, '5FBF45', shade=0.1)
            with mesh.at((0, 0.03, 0.27), (-38, 0, 0), bone='UpperJaw'):
                _spitter_jaw(mesh, 1, '9BE04A')
            with mesh.at((0, 0.03, 0.27), (8, 0, 0), bone='LowerJaw'):
                _spitter_jaw(mesh, -1, '6FC23C')
    model = Model(mesh)
    model.socket('Muzzle', (0, -0.42, 0.34), parent='Stem')
    model.clips.append(Clip('Spit', 0.5, keyframes(
        (0, {}), (0.07, {'Stalk': 20, 'Stem': -8, 'UpperJaw': -32, 'LowerJaw': 22, 'Stem_scale': 1.25}, ease_out),
        (0.2, {'Stalk': -16, 'Stem': -6, 'UpperJaw': 30, 'LowerJaw': -8, 'Stem_scale': 0.92}), (0.5, {}, spring))))
    return model
