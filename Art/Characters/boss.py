"""The boss: an antlered giant of a lumberjack, half forest by now, with a tree trunk for a mallet."""
from Kit import GLOW, PLAIN, palette, rgb
from Kit.animation import ease_out, keyframes, layered, overshoot, wave
from Characters.biped import Biped, Gait, controls
from Characters.enemy_clips import SQUASH, STRETCH, Enemy
from Characters.parts import BONE, MOUTH, egg, fangs, fist, glaring_eyes, horn, legs, limb, strap, toadstool

SKIN = '7FC4A8'
FLANNEL, CHECK = 'E84238', '7A1C32'
BEARD = 'E4E0D2'
BARK, HEARTWOOD = '8A5A3A', 'F0CC8A'
EMBER = 'FF9A1F'
BODY = Biped(hip_height=0.72, hip_width=0.28, shoulder=(0.74, 0, 0.86), upper_arm=0.42, forearm=0.42,
             neck=(0, -0.34, 0.96), head_tip=22, size=1.65, extras=(('Jaw', 'Neck', (0, 0, 0.1)),))


def _pine(figure, position, scale, rotation):
    with figure.at(position, rotation, scale):
        for tier, colour in enumerate((palette.PINE, '3FA878', palette.PINE_LIGHT)):
            figure.lathe([(0.3 - tier * 0.07, 0), (0, 0.36)], (0, 0, 0.06 + tier * 0.18), colour, sides=6, smooth=False)


def _trunk(figure):
    with figure.on('Chest'):
        figure.box((1, 0.84, 1.04), (0, 0, 0.58), FLANNEL, bevel=0.24, segments=2, taper=(1.4, 1))
        for x in (-0.27, 0.27):
            strap(figure, x, 0.13, 0.432, 0.2, 1.112, 0.24, CHECK)
        for z in (0.45, 0.74):
            figure.box((0.42 + z * 0.55, 0.852, 0.12), (0, 0, z), 'A02432', bevel=0, material=PLAIN)
        figure.box((1.02, 0.86, 0.34), (0, 0, 0.08), '3A3F6E', bevel=0.14)
        figure.box((0.3, 0.08, 0.22), (0, -0.44, 0.14), palette.COIN, bevel=0)
        figure.ball((0.56, 0.36, 0.24), (0, 0.26, 1.04), '5FA845', detail=1, smooth=False)
        _pine(figure, (0.28, 0.34, 1.08), 1, (-24, 12, 0))
        _pine(figure, (-0.24, 0.4, 1.04), 0.75, (-32, -14, 0))


def _arms(figure):
    for _ in figure.both('Arm'):
        egg(figure, 0.35, (0, 0, 0), FLANNEL)
        figure.rod((0, 0, 0), (0, 0, -0.44), 0.25, 0.26, FLANNEL, sides=8, low=CHECK)
    with figure.on('ArmL'), figure.at((0.08, 0, 0.14), (0, 36, 0)):
        figure.lathe([(0.2, -0.06), (0.4, -0.08), (0.42, 0.1), (0.22, 0.16)], (0, 0, 0), palette.RUBBER, sides=10,
                     cap=False)
        figure.rod((0, 0, 0.1), (0, 0, 0.56), 0.2, 0, palette.CHROME)
    with figure.on('ArmR'):
        toadstool(figure, (-0.1, 0.04, 0.27), 0.85, (0, -26, 0), EMBER)
    for _ in figure.both('Forearm'):
        limb(figure, 0.42, 0.2, 0.25, SKIN, sides=8)
        figure.rod((0, 0, -0.22), (0, 0, -0.36), 0.27, 0.28, palette.IRON, sides=8)
    for _ in figure.both('Hand'):
        fist(figure, 0.46, SKIN)


def _mallet(figure):
    with figure.on('HandR'), figure.at((0, 0, -0.18)):
        figure.rod((0, 0.36, 0), (0, -0.9, 0), 0.07, 0.08, palette.WOOD)
        with figure.at((0, -1, 0)):
            figure.rod((0, 0, -0.42), (0, 0, 0.42), 0.31, 0.31, BARK, sides=9, smooth=False, shade=0.15)
            figure.rod((0, 0, -0.435), (0, 0, 0.435), 0.24, 0.24, HEARTWOOD, sides=9, material=PLAIN, shade=0,
                       smooth=False)
            for z in (-0.3, 0.22):
                figure.rod((0, 0, z), (0, 0, z + 0.08), 0.335, 0.335, palette.STEEL, sides=9, smooth=False)


def _head(figure):
    with figure.on('Neck'):
        figure.box((0.7, 0.58, 0.64), (0, 0, 0.32), SKIN, bevel=0.15, segments=2, shade=0.2)
        figure.box((0.5, 0.1, 0.22), (0, -0.26, 0.11), MOUTH, bevel=0, material=PLAIN)
        figure.dot(0.17, 0.06, (0, -0.314, 0.08), EMBER, material=GLOW)
        fangs(figure, (-0.12, -0.04, 0.04, 0.12), -0.32, 0.22, 0.08, 0.04)
        glaring_eyes(figure, 0.155, -0.295, 0.38, 0.095, '1F2F3A', EMBER, 18)
        figure.ball((0.08, 0.08, 0.07), (0, -0.31, 0.28), rgb(SKIN) * 0.7, detail=1, material=PLAIN)
        for sign in (1, -1):
            figure.dot(0.035, 0.035, (sign * 0.15, -0.31, 0.38), 'FFF7C4', 6, GLOW)
            figure.box((0.32, 0.13, 0.1), (sign * 0.17, -0.29, 0.5), BEARD, (0, -sign * 22, 0), bevel=0, shade=0.1)
            horn(figure, [(sign * 0.24, 0.04, 0.55), (sign * 0.56, 0.02, 0.74), (sign * 0.8, -0.02, 0.98),
                          (sign * 0.8, -0.08, 1.3)], 0.1)
            horn(figure, [(sign * 0.46, 0.02, 0.68), (sign * 0.38, -0.1, 1.08)], 0.075)
            horn(figure, [(sign * 0.7, 0, 0.87), (sign * 1.1, -0.04, 0.96)], 0.07)
    with figure.on('Jaw'):
        figure.box((0.76, 0.5, 0.24), (0, -0.14, -0.15), BEARD, bevel=0.09, shade=0.15)
        for x, length in ((-0.24, 0.46), (0, 0.62), (0.24, 0.46)):
            figure.rod((x, -0.24, -0.16), (x * 0.9, -0.36, -length), 0.17, 0, BEARD, sides=5)
        for sign in (1, -1):
            figure.rod((sign * 0.25, -0.34, -0.06), (sign * 0.33, -0.42, 0.2), 0.065, 0, BONE, sides=5, shade=0)


def _spin(enemy):
    """Winds up, holds the mallet out while the game turns him, and staggers out of it."""
    wound = enemy.pose(Chest=(14, 0, -62), Neck=(-10, 0, 45), Hips_move=(0, 0, -0.14), SwingR=(20, 70, 0), WristR=60,
                       SwingL=(80, 0, -35), Root_scale=(1.05, 1.05, 0.94))
    whirling = enemy.pose(Chest=-12, Swing=(0, 86, 0), Elbow=0, WristR=82, Jaw=25, Step=(-0.08, 0, 0))

    def dizzy(tilt):
        return enemy.pose(Chest=(14, tilt, tilt), Neck=(0, tilt, -tilt), Hips_move=(tilt * 0.006, 0, -0.08), Jaw=20,
                          Swing=(15, 35, 0), Elbow=25)

    enemy.act('SpinWindup', (0, enemy.pose()), (0.14, enemy.pose(Chest=(0, 0, 14))), (0.5, wound, ease_out),
              (0.68, layered(wound, {'Chest': (0, 0, -10)})), (0.8, whirling))
    enemy.animate('Spin', 0.4, lambda time: layered(whirling, controls(
        Chest=(4 * wave(time / 0.4), 4 * wave(time / 0.4 + 0.25), 0), Hips_move=(0, 0, 0.02 * wave(time / 0.2)))))
    enemy.act('SpinRecover', (0, whirling), (0.22, layered(dizzy(16), {'Root_scale': SQUASH}), ease_out),
              (0.52, dizzy(-14)), (0.82, dizzy(9)), (1.2, enemy.pose(), overshoot))


def _roar(enemy):
    """Draws breath, then bellows with his arms flung wide."""
    def bellowing(shake):
        return enemy.pose(Chest=(-8, 0, shake * 0.3), Neck=(-4, shake * 0.5, shake), Jaw=38, SwingL=(20, 95, 0),
                          ElbowL=55, SwingR=(10, 122, 0), ElbowR=15, WristR=70, Step=(0.12, 0, 0),
                          Neck_scale=1.2, Root_scale=STRETCH if shake == 0 else 1)

    hunched = enemy.pose(Chest=26, Neck=6, Hips_move=(0, 0, -0.14), Swing=(20, 30, 0), Elbow=50, Root_scale=SQUASH)
    motion = keyframes((0, enemy.pose()), (0.4, hunched, ease_out), (0.56, bellowing(0), ease_out),
                       *[(0.72 + beat * 0.16, bellowing(9 * (-1) ** beat)) for beat in range(7)],
                       (2.2, enemy.pose(), overshoot))
    enemy.animate('Roar', 2.2, motion, {'Bellow': [0.55]})


def build():
    figure = BODY.figure()
    legs(figure, BODY, 0.21, '3A3F6E', '3A3F6E', '7A4A2E')
    for part in (_trunk, _arms, _mallet, _head):
        part(figure)
    stance = controls(Hips_move=(0, 0, -0.05), Chest=8, Neck=-8, Swing=(8, 24, 0), ElbowL=40, ElbowR=48,
                      SwingR=(6, 24, 14), Step=(0.04, 0, 0), Toe=(0, 0, 10))
    enemy = Enemy(BODY, [figure], stance, Gait(2.4, 30, lift=0.18, bounce=0.05, crouch=0.1), arm_swing=15, sway=5,
                  step_event='Step')
    enemy.slam(wrist=62)
    enemy.slam('Attack1', impact=0.5, wrist=62)
    enemy.throw_rock('L')
    enemy.leap()
    _spin(enemy)
    _roar(enemy)
    return enemy
