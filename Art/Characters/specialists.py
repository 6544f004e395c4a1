"""The enemies of the later areas: lobber, brute, leaper and summoner."""
from Kit import GLOW, PLAIN, palette, rgb
from Kit.animation import ease_in, ease_out, spring
from Characters.biped import Biped, Gait, controls
from Characters.enemy_clips import FORWARDS, SQUASH, STRETCH, Enemy
from Characters.parts import (FACING_FRONT, MOUTH, PUPIL, TOOTH, bulging_eye, claws, egg, fangs, fist, legs, limb,
                              strap, toadstool)


def lobber():
    """A pot-bellied slopper with a tub of acid on his back and one overgrown throwing arm."""
    skin = 'F2DC6B'
    body = Biped(hip_height=0.5, hip_width=0.2, shoulder=(0.42, 0, 0.58), upper_arm=0.3, forearm=0.3,
                 neck=(0, -0.16, 0.64), size=1.08,
                 extras=(('Load', 'Chest', (0, 0.3, 0.4)), ('Jaw', 'Neck', (0, 0, 0.08))))
    figure = body.figure()
    legs(figure, body, 0.125, '8A4A7A', '8A4A7A')
    with figure.on('Chest'):
        egg(figure, (0.48, 0.46, 0.46), (0, -0.04, 0.3), skin)
        figure.lathe([(0.3, -0.16), (0.48, 0.04), (0.51, 0.22)], (0, -0.04, 0), '8A4A7A', sides=8)
        for x, z, radius in ((0.2, 0.42, 0.075), (0.05, 0.33, 0.05)):
            figure.ball(radius, (x, -0.45, z), palette.ACID, detail=1, material=GLOW, low='4FB82A')
    for sign in figure.both('Arm'):
        limb(figure, 0.32, 0.13 - sign * 0.04, 0.1 - sign * 0.02, skin, sides=5)
    for sign in figure.both('Forearm'):
        figure.rod((0, 0, 0.04), (0, 0, -0.32), 0.09 - sign * 0.02, 0.13 - sign * 0.05, skin, sides=5,
                   low=palette.ACID if sign < 0 else None)
    with figure.on('HandL'):
        figure.ball(0.12, (0, 0, -0.04), skin, detail=1)
    with figure.on('HandR'):
        egg(figure, 0.23, (0, 0, -0.14), palette.ACID, sides=6, rings=3, material=GLOW, low='4FB82A')
    with figure.on('Neck'):
        figure.box((0.6, 0.48, 0.48), (0, 0, 0.28), skin, bevel=0.13, segments=2, taper=(0.85, 0.95))
        for x, radius in ((-0.13, 0.09), (0.13, 0.11)):
            bulging_eye(figure, (x, -0.245, 0.34), radius, '6B5A2A', 'E6FFB0', palette.INK)
        figure.dot(0.28, 0.12, (0, -0.246, 0.1), MOUTH, 4)
        fangs(figure, (-0.12, 0, 0.12), -0.252, 0.185, 0.09, 0.045)
        figure.slab([(-0.27, 0.5), (-0.25, 0.42), (0, 0.38), (0.25, 0.44), (0.27, 0.53), (0, 0.46)], 0.1, (0, -0.26, 0),
                    '8A6A2A', material=PLAIN)
    with figure.on('Jaw'):
        figure.box((0.6, 0.42, 0.15), (0, -0.14, -0.05), skin, bevel=0.06)
        figure.rod((0.1, -0.33, 0.04), (0.1, -0.38, -0.24), 0.09, 0, palette.ACID, sides=4, material=GLOW)
    with figure.on('Load'), figure.at((0, 0.26, 0), (-12, 0, 0)):
        figure.lathe([(0.3, -0.2), (0.42, 0.25), (0.4, 0.68)], (0, 0, 0), '2FA39A', sides=8)
        figure.lathe([(0.44, 0.2), (0.44, 0.33)], (0, 0, 0), palette.CHROME, sides=8, material=PLAIN)
        figure.lathe([(0.35, 0.685), (0, 0.73)], (0, 0, 0), 'E2FF7A', sides=8, material=GLOW, low='7FE02A')
        figure.ball(0.11, (0.1, 0.05, 0.76), 'EEFFB0', detail=1, material=GLOW, low=palette.ACID)
        figure.rod((0, 0.37, 0.68), (0, 0.44, 0.3), 0.1, 0, palette.ACID, sides=4, material=GLOW)
    stance = controls(Hips_move=(0, 0, -0.03), Chest=8, Neck=-10, SwingL=(10, 30, 0), SwingR=(15, 32, 0), ElbowL=30,
                      ElbowR=60)
    enemy = Enemy(body, [figure], stance, Gait(1.4, 22, lift=0.11), sway=9, falls=FORWARDS)
    enemy.swipe()
    enemy.throw()
    return enemy


def _brute_head(figure):
    skin, scar = 'D2BCF5', '3A2458'
    with figure.on('Neck'), figure.at(scale=1.2):
        figure.box((0.58, 0.5, 0.54), (0, 0, 0.28), skin, bevel=0.13, segments=2, taper=(0.92, 1))
        figure.box((0.48, 0.12, 0.16), (0, -0.23, 0.115), MOUTH, bevel=0, material=PLAIN)
        for sign in (1, -1):
            figure.dot(0.11, 0.09, (sign * 0.13, -0.255, 0.31), scar)
            figure.dot(0.075, 0.06, (sign * 0.13, -0.262, 0.3), 'FFE23D', material=GLOW)
            figure.dot(0.022, 0.026, (sign * 0.12, -0.268, 0.3), PUPIL, 6, GLOW)
            figure.box((0.26, 0.12, 0.09), (sign * 0.13, -0.26, 0.41), '5E4496', (0, -sign * 20, 0), bevel=0.03,
                       material=PLAIN)
        figure.box((0.025, 0.28, 0.012), (0.06, 0, 0.55), scar, bevel=0, material=PLAIN)
        for y in (-0.09, 0, 0.09):
            figure.box((0.15, 0.025, 0.014), (0.06, y, 0.55), scar, bevel=0, material=PLAIN)
    with figure.on('Jaw'), figure.at(scale=1.2):
        figure.box((0.7, 0.5, 0.26), (0, -0.11, -0.05), rgb(skin) * 0.85, bevel=0.09, segments=2)
        for sign in (1, -1):
            figure.box((0.1, 0.05, 0.13 + sign * 0.03), (sign * 0.16, -0.315, 0.11), TOOTH, (0, sign * 9, 0), bevel=0,
                       material=PLAIN)


def brute():
    """A hulk in dungarees, so slow that toadstools grow on him."""
    skin, denim = palette.BRUTE_SKIN, palette.BRUTE_DENIM
    body = Biped(hip_height=0.62, hip_width=0.3, shoulder=(0.76, 0, 0.88), upper_arm=0.44, forearm=0.42,
                 neck=(0, -0.42, 0.9), size=1.11, extras=(('Jaw', 'Neck', (0, 0, 0.08)),))
    figure = body.figure()
    legs(figure, body, 0.21, '34509A', '34509A')
    with figure.on('Chest'):
        figure.box((1, 0.85, 0.95), (0, 0, 0.62), skin, bevel=0.26, segments=2, taper=(1.4, 1))
        figure.box((1.12, 0.96, 0.52), (0, -0.02, 0.2), denim, bevel=0.19, segments=2)
        figure.box((0.58, 0.12, 0.3), (0, -0.44, 0.5), denim)
        for sign in (1, -1):
            strap(figure, sign * 0.27, 0.16, 0.445, 0.36, 1.115, 0.26, denim)
            figure.dot(0.055, 0.055, (sign * 0.2, -0.51, 0.54), 'FFD24A')
        for position, radius in (((0.58, 0.1, 1.15), 0.28), ((0.32, 0.26, 1.08), 0.25)):
            figure.ball((radius, radius, radius * 0.55), position, '7FBF45', detail=1, smooth=False)
        toadstool(figure, (0.58, 0.12, 1.2), 1.25, (0, 16, 0))
        toadstool(figure, (0.82, 0.18, 1.1), 0.75, (-10, 42, 0))
        toadstool(figure, (0.26, 0.3, 1.13), 0.8, (-16, -10, 0))
    for _ in figure.both('Arm'):
        figure.ball(0.34, (0, 0, 0), skin)
        figure.rod((0, 0, 0), (0, 0, -0.46), 0.23, 0.21, skin, sides=8)
    for sign in figure.both('Forearm'):
        limb(figure, 0.42, 0.22, 0.26, skin, sides=8)
        figure.rod((0, 0, -0.1), (0, 0, -0.27), 0.26, 0.285, 'F0E2C4' if sign < 0 else palette.IRON, sides=8)
    for _ in figure.both('Hand'):
        fist(figure, 0.5, skin)
    _brute_head(figure)
    stance = controls(Hips_move=(0, 0, -0.05), Chest=7, Neck=-12, Swing=(8, 22, 0), Elbow=42)
    enemy = Enemy(body, [figure], stance, Gait(1.5, 28, lift=0.15, bounce=0.05, crouch=0.08), arm_swing=20)
    enemy.slam()
    enemy.throw_rock()
    return enemy


def leaper():
    """Something from the lab that is mostly frog."""
    skin, belly, spots = '2FCDBE', 'F5F0B8', 'FF8A2B'
    body = Biped(hip_height=0.8, hip_width=0.26, ankle=0.08, shoulder=(0.34, -0.04, 0.44), upper_arm=0.28, forearm=0.3,
                 neck=(0, -0.06, 0.56), head_tip=14, knee_splay=1.3, size=1.1,
                 extras=(('Jaw', 'Neck', (0, 0.14, 0.08)),))
    figure = body.figure()
    for _ in figure.both('Thigh'):
        egg(figure, (0.19, 0.21, 0.29), (0, 0, -0.17), skin, sides=7, rings=3)
    for _ in figure.both('Shin'):
        limb(figure, 0.38, 0.13, 0.07, skin)
    for _ in figure.both('Foot'):
        figure.slab([(-0.07, -0.1), (0.07, -0.1), (0.24, 0.36), (0.09, 0.28), (0, 0.42), (-0.09, 0.28), (-0.24, 0.36)],
                    0.09, (0, 0, -0.035), spots, FACING_FRONT)
    with figure.on('Chest'):
        egg(figure, (0.39, 0.33, 0.44), (0, 0, 0.26), skin)
        egg(figure, (0.28, 0.2, 0.32), (0, -0.17, 0.24), belly, sides=6, rings=3, material=PLAIN)
        for z, length in ((0.08, 0.46), (0.26, 0.56), (0.44, 0.52)):
            figure.rod((0, 0.22, z), (0, length, z + 0.06), 0.11, 0, spots, sides=4)
    for _ in figure.both('Arm'):
        limb(figure, 0.3, 0.1, 0.075, skin, sides=5)
    for _ in figure.both('Forearm'):
        limb(figure, 0.32, 0.075, 0.09, skin, sides=5)
    for _ in figure.both('Hand'):
        claws(figure, -0.02, 0.24, 0.075, spots, 0.07)
    with figure.on('Neck'):
        figure.box((0.84, 0.62, 0.3), (0, -0.08, 0.24), skin, bevel=0.13, segments=2, taper=(0.85, 0.9), shade=0.15)
        figure.box((0.66, 0.46, 0.16), (0, -0.09, 0.06), MOUTH, bevel=0, material=PLAIN)
        fangs(figure, (-0.24, -0.12, 0, 0.12, 0.24), -0.365, 0.15, 0.12, 0.05)
        for sign in (1, -1):
            egg(figure, 0.19, (sign * 0.25, -0.14, 0.44), skin, sides=7, rings=3, shade=0.1)
            with figure.at((sign * 0.25, -0.325, 0.47), (-10, 0, 0)):
                figure.lathe([(0.135, -0.05), (0.12, 0.01)], (0, 0, 0), 'FFE23D', FACING_FRONT, material=GLOW)
                figure.dot(0.035, 0.095, (0, -0.016, 0), palette.INK, 6, GLOW)
            figure.ball((0.09, 0.09, 0.03), (sign * 0.1, 0.07, 0.385), spots, detail=1, material=PLAIN)
    with figure.on('Jaw'):
        figure.box((0.8, 0.6, 0.16), (0, -0.22, -0.11), belly, bevel=0.07)
    stance = controls(Hips_move=(0, 0.1, -0.3), Chest=30, Neck=-30, Swing=(45, 18, 0), Elbow=25, Step=(0.12, 0, 0),
                      Toe=(0, 0, 24))
    prowl = Gait(2.2, 20, contact=0.45, lift=0.18, bounce=0.07, crouch=0.24)
    enemy = Enemy(body, [figure], stance, prowl, arm_swing=28)
    enemy.slam()
    enemy.leap()
    return enemy


def _summon(enemy):
    """Raises the staff, shakes it and drives it into the ground at 0.7 s."""
    def aloft(shake):
        return enemy.pose(Chest=(-18, shake * 4, 0), Neck=(4, -shake * 6, 0), Swing=(135, 40, 0), Elbow=10, WristR=125,
                          Root_move=(0, 0, 0.18), Toe=35, Jaw=30, Spark_scale=1.6 + shake * 0.2, Root_scale=STRETCH)

    planted = dict(Chest=24, Neck=-22, Hips_move=(0, -0.06, -0.14), SwingR=(70, 20, 0), ElbowR=20, WristR=72,
                   SwingL=(60, 70, 0), Jaw=20)
    enemy.act('Cast', (0, enemy.pose()), (0.12, enemy.pose(Chest=12, Root_scale=SQUASH)), (0.34, aloft(1), ease_out),
              (0.46, aloft(-1)), (0.58, aloft(1)),
              (0.7, enemy.pose(Spark_scale=2.1, Root_scale=SQUASH, **planted), ease_in),
              (1, enemy.pose(**planted), spring), (1.4, enemy.pose()))


def summoner():
    """What is left of the lab's professor, with a staff that wakes the dead."""
    skin, coat, hair, spark = '9FB4E8', 'F0F2FA', 'E4DDF5', 'FF5AE6'
    body = Biped(hip_height=0.7, hip_width=0.13, shoulder=(0.31, 0, 0.52), upper_arm=0.28, forearm=0.28,
                 neck=(0, -0.06, 0.6), extras=(('Jaw', 'Neck', (0, 0, 0.08)), ('Spark', 'HandR', (0, 0, 1.22))))
    figure = body.figure()
    legs(figure, body, 0.1, '3A3560', '3A3560')
    with figure.on('Pelvis'):
        figure.lathe([(0.46, -0.38), (0.28, 0.08)], (0, 0.02, 0), coat, sides=8, scale=(1, 0.9, 1), low='A98FE0')
    with figure.on('Chest'):
        figure.box((0.48, 0.38, 0.62), (0, 0, 0.3), coat, bevel=0.1, taper=(1.15, 1), shade=0.12)
        figure.poly([(-0.13, -0.195, 0.54), (0, -0.195, 0.08), (0.13, -0.195, 0.54)], '6A3CB0')
        for x in (-0.13, 0.13):
            figure.rod((x, 0.28, 0.1), (x, 0.28, 0.46), 0.1, 0.1, spark, material=GLOW, low='8A2AD0')
        for z in (0.08, 0.48):
            figure.box((0.5, 0.24, 0.08), (0, 0.28, z), palette.IRON, bevel=0)
    for _ in figure.both('Arm'):
        limb(figure, 0.3, 0.11, 0.1, coat, shade=0.1)
    for _ in figure.both('Forearm'):
        figure.rod((0, 0, 0.03), (0, 0, -0.22), 0.09, 0.14, coat, shade=0.1)
    for _ in figure.both('Hand'):
        figure.ball(0.125, (0, 0, 0), '6A3CB0', detail=1)
    with figure.on('HandL'):
        claws(figure, 0.04, 0.2, 0.065, '6A3CB0')
    with figure.on('HandR'):
        figure.rod((0, 0, -0.85), (0, 0, 1), 0.04, 0.045, palette.IRON, sides=5)
        for z, radius in ((0.72, 0.11), (0.84, 0.15), (0.96, 0.19)):
            figure.rod((0, 0, z), (0, 0, z + 0.05), radius, radius, 'F09A3E', shade=0.1)
    with figure.on('Spark'):
        egg(figure, 0.2, (0, 0, 0), 'FFD0FA', sides=7, rings=3, material=GLOW, low='D02AE0')
    with figure.on('Neck'):
        figure.box((0.5, 0.5, 0.7), (0, 0, 0.4), skin, bevel=0.15, segments=2, taper=(1.35, 1.05))
        figure.dot(0.2, 0.11, (0, -0.256, 0.13), MOUTH, 4)
        fangs(figure, (-0.08, 0, 0.08), -0.262, 0.21, 0.08)
        for sign in (1, -1):
            figure.rod((sign * 0.15, -0.22, 0.42), (sign * 0.15, -0.34, 0.42), 0.15, 0.15, '3A3560', sides=8)
            figure.dot(0.11, 0.11, (sign * 0.15, -0.345, 0.42), spark, material=GLOW)
            figure.dot(0.035, 0.035, (sign * 0.15 - 0.03, -0.35, 0.46), palette.WHITE, 5, GLOW)
            for x, y, z in ((0.66, 0.06, 0.42), (0.64, 0.08, 0.78), (0.36, 0.26, 1), (0.3, 0.58, 0.56)):
                figure.rod((sign * 0.17, 0.12, 0.52), (sign * x, y, z), 0.19, 0, hair, sides=5, shade=0.15)
    with figure.on('Jaw'):
        figure.box((0.38, 0.36, 0.13), (0, -0.12, -0.06), skin, bevel=0.05)
    stance = controls(Hips_move=(0, 0, -0.03), Chest=8, Neck=-8, SwingL=(30, 25, 0), ElbowL=65, SwingR=(25, 30, 26),
                      ElbowR=55, WristR=(80, -34, 0))
    enemy = Enemy(body, [figure], stance, Gait(1.5, 24, lift=0.1), arm_swing=9, sway=4)
    enemy.socket('Orb', parent='Spark')
    enemy.swipe()
    _summon(enemy)
    return enemy
