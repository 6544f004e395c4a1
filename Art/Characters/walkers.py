"""The common zombie, in three looks that share one body, and the head that comes off it."""
from Kit import GLOW, PLAIN, Mesh, Model, palette, rgb
from Characters.biped import Biped, Gait, controls
from Characters.enemy_clips import Enemy
from Characters.parts import MOUTH, TOOTH, bulging_eye, claws, legs, rags

JAW = (0, 0, 0.08)
HEAD_CENTRE = (0, 0, 0.33)
EYE_RIM = '3F5A45'
BODY = Biped(hip_height=0.56, head_tip=20, extras=(('Jaw', 'Neck', JAW),))


def _torso(shirt, skin, trousers):
    figure = BODY.figure()
    legs(figure, BODY, 0.125, trousers, skin)
    with figure.on('Chest'):
        figure.box((0.54, 0.38, 0.56), (0, 0, 0.25), shirt, bevel=0.08, taper=(1.15, 1))
        rags(figure, 0.5, 0.19, 0.01, shirt)
    for _ in figure.both('Arm'):
        figure.rod((0, 0, 0.09), (0, 0, -0.25), 0.115, 0.13, shirt)
    for _ in figure.both('Forearm'):
        figure.rod((0, 0, 0.03), (0, 0, -0.26), 0.07, 0.08, skin, sides=5, shade=0.1)
    for _ in figure.both('Hand'):
        figure.box((0.23, 0.12, 0.21), (0, 0, -0.07), skin, shade=0.1)
        claws(figure, 0.12, 0.2, 0.075, skin, 0.055)
    return figure


def _skull(mesh, skin, big_eye):
    mesh.box((0.66, 0.6, 0.6), (0, 0, 0.36), skin, bevel=0.15, segments=2, taper=(1.14, 1.05))
    bulging_eye(mesh, (big_eye * 0.16, -0.316, 0.4), 0.135, EYE_RIM)
    bulging_eye(mesh, (-big_eye * 0.17, -0.316, 0.38), 0.1, EYE_RIM)
    mesh.box((0.26, 0.1, 0.07), (-big_eye * 0.17, -0.335, 0.49), rgb(skin) * 0.5, (0, big_eye * 20, 0), bevel=0,
             material=PLAIN)
    mesh.box((0.4, 0.1, 0.22), (0, -0.265, 0.11), MOUTH, bevel=0, material=PLAIN)
    for x in (-0.11, 0.04):
        mesh.dot(0.058, 0.065, (x, -0.32, 0.175), TOOTH, 4, GLOW)
    for sign in (1, -1):
        mesh.rod((sign * 0.32, 0, 0.31), (sign * 0.47, 0, 0.4), 0.09, 0, skin, sides=4)


def _jaw(mesh, skin):
    mesh.box((0.5, 0.44, 0.13), (0, -0.14, -0.05), skin, bevel=0.05)
    mesh.dot(0.05, 0.065, (0.13, -0.335, 0.05), TOOTH, 4, GLOW)


def _brain(mesh):
    for x, y in ((0.07, 0), (0.22, 0.03)):
        mesh.ball((0.14, 0.24, 0.15), (x, y, 0.65), 'FF7FA6', detail=1)
    for y in (-0.1, 0, 0.1):
        mesh.poly([(-0.22, y - 0.014, 0.665), (-0.1, y - 0.014, 0.665), (-0.1, y + 0.014, 0.665),
                   (-0.22, y + 0.014, 0.665)], EYE_RIM)


def _ginger_hair(mesh):
    mesh.box((0.79, 0.42, 0.38), (0, 0.15, 0.5), 'D9622B', bevel=0.12)
    for x, y in ((-0.22, -0.08), (0, -0.12), (0.22, -0.06), (0, 0.14)):
        mesh.rod((x * 0.8, y, 0.58), (x * 1.7, y * 1.6, 0.92 - abs(x) * 0.35), 0.18, 0, 'F07A32', sides=5)


def _straw_hat(mesh):
    with mesh.at((0, 0.07, 0.61), (-10, 7, 0)):
        mesh.lathe([(0.56, 0.04), (0.3, 0.08)], (0, 0, 0), 'F2CC6B', sides=9, shade=0.1)
        mesh.lathe([(0.31, 0.06), (0.24, 0.3), (0, 0.33)], (0, 0, 0), 'F2CC6B', sides=8, low='8A3A2A')


def _walker(torso, skin, headgear, big_eye, stance):
    head = BODY.figure('Head')
    with head.on('Neck'):
        _skull(head, skin, big_eye)
        headgear(head)
    with head.on('Jaw'):
        _jaw(head, skin)
    shamble = controls(Hips_move=(0, 0, -0.03), Chest=(8, 4 * big_eye, 0), Neck=(-8, -10 * big_eye, 0), Elbow=12,
                       Wrist=18)
    enemy = Enemy(BODY, (torso, head), {**shamble, **stance}, Gait(1.6, 22, contact=0.48), arm_swing=10, sway=8)
    enemy.socket('HeadCentre', HEAD_CENTRE, parent='Neck')
    return enemy


def walker_a():
    """Purple shirt, brain on show."""
    torso = _torso(palette.WALKER_SHIRT, palette.WALKER_SKIN, '35407A')
    with torso.on('Chest'):
        torso.dot(0.09, 0.07, (0.1, -0.195, 0.16), palette.WALKER_SKIN, 5)
        with torso.at(rotation=(0, 0, 180)):
            torso.dot(0.11, 0.09, (0.08, -0.195, 0.26), palette.WALKER_SKIN, 5)
    enemy = _walker(torso, palette.WALKER_SKIN, _brain, -1, controls(SwingL=(82, 10, 4), SwingR=(72, 10, 4)))
    enemy.slam()
    return enemy


def walker_b():
    """Still dressed for the office."""
    skin = '9BDB6E'
    torso = _torso('EDE4CC', skin, '4A4468')
    with torso.on('Chest'):
        torso.poly([(0, -0.197, 0.46), (-0.075, -0.197, 0.14), (0, -0.197, 0.04), (0.075, -0.197, 0.14)], 'E03A4E')
    enemy = _walker(torso, skin, _ginger_hair, 1, controls(SwingL=(30, 18, 0), SwingR=(88, 8, 4)))
    enemy.swipe()
    return enemy


def walker_c():
    """A farmer in a straw hat and braces."""
    skin, denim = 'BCDC5E', '3F6FB8'
    torso = _torso('D9523F', skin, denim)
    with torso.on('Chest'):
        for heading in (0, 180):
            with torso.at(rotation=(0, 0, heading)):
                torso.dot(0.28, 0.17, (0, -0.196, 0.14), denim, 4)
                for x in (-0.14, 0.14):
                    torso.dot(0.06, 0.17, (x, -0.196, 0.36), denim, 4)
    enemy = _walker(torso, skin, _straw_hat, -1, controls(SwingL=(66, 20, 6), SwingR=(84, 16, 6)))
    enemy.slam()
    return enemy


def loose_head():
    mesh = Mesh('WalkerHead')
    with mesh.at([-axis for axis in HEAD_CENTRE]):
        _skull(mesh, palette.WALKER_SKIN, -1)
        _brain(mesh)
        with mesh.at(JAW, (18, 0, 0)):
            _jaw(mesh, palette.WALKER_SKIN)
    return Model(mesh)
