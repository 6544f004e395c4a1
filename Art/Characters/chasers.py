"""The enemies that run at something: runner, charger, bomber and thief."""
from Kit import GLOW, PLAIN, palette, rgb
from Kit.animation import blend, ease_in, ease_out, keyframes, layered, overshoot, wave
from Characters.biped import Biped, Gait, controls
from Characters.enemy_clips import FORWARDS, SQUASH, Enemy
from Characters.parts import (BONE, FACING_FRONT, MOUTH, TOOTH, bulging_eye, claws, egg, fangs, glaring_eyes, horn,
                              legs, rags)


def _thin_arms(figure, body, sleeve, skin, nails=None):
    for _ in figure.both('Arm'):
        figure.rod((0, 0, 0.06), (0, 0, -body.upper_arm - 0.02), 0.095, 0.085, sleeve, sides=5)
    for _ in figure.both('Forearm'):
        figure.rod((0, 0, 0.03), (0, 0, -body.forearm), 0.055, 0.065, skin, sides=5, shade=0.1)
    for _ in figure.both('Hand'):
        figure.ball(0.115, (0, 0, -0.03), skin, detail=1, shade=0.1)
        if nails:
            claws(figure, 0.05, 0.25, 0.07, nails)


def runner():
    """A skinny sprinter in a pink hood."""
    skin, hood = palette.RUNNER_SKIN, palette.RUNNER_HOOD
    body = Biped(hip_height=0.64, hip_width=0.12, shoulder=(0.25, 0, 0.44), upper_arm=0.28, forearm=0.27,
                 neck=(0, -0.04, 0.52), head_tip=24, extras=(('Load', 'Neck', (0, 0.16, 0.38)),))
    figure = body.figure()
    legs(figure, body, 0.095, '3D3A70', skin, 'F2EBDD')
    _thin_arms(figure, body, hood, skin, BONE)
    with figure.on('Chest'):
        figure.box((0.36, 0.3, 0.58), (0, 0, 0.25), hood, bevel=0.08, taper=(1.35, 1.1))
        rags(figure, 0.36, 0.15, 0, hood)
        for z in (0.1, 0.24, 0.38):
            figure.rod((0, 0.13, z), (0, 0.32, z + 0.03), 0.07, 0, BONE, sides=4)
    with figure.on('Neck'):
        figure.box((0.64, 0.54, 0.62), (0, 0.06, 0.28), hood, bevel=0.2, segments=2, taper=(0.9, 1))
        figure.box((0.42, 0.4, 0.5), (0, -0.11, 0.23), skin, bevel=0.11, segments=2, taper=(1.25, 1))
        glaring_eyes(figure, 0.125, -0.314, 0.3, 0.087, '27284F')
        figure.dot(0.14, 0.095, (0, -0.315, 0.1), MOUTH)
        fangs(figure, (-0.075, 0, 0.075), -0.322, 0.18, 0.09)
    with figure.on('Load'):
        figure.rod((0, 0, 0), (0, 0.48, 0.08), 0.22, 0, hood)
    stance = controls(Hips_move=(0, 0.05, -0.08), Chest=32, Neck=-32, Swing=(35, 32, 0), Elbow=65, Wrist=15)
    enemy = Enemy(body, [figure], stance, Gait(3.6, 14, contact=0.33, lift=0.24, bounce=0.05), arm_swing=58, sway=7,
                  falls=FORWARDS)
    enemy.swipe()
    return enemy


def _charge(enemy):
    """Paws the ground for 0.9 s, runs head down, then skids to a stop."""
    def lowered(**changes):
        return enemy.pose(**{'Chest': 26, 'Neck': 4, 'Hips_move': (0, 0.1, -0.1), 'Swing': (-25, 30, 0), 'Elbow': 70,
                             **changes})

    pawing = [key for start in (0.36, 0.6) for key in (
        (start, lowered(StepR=(0, -0.18, 0.13), Neck=(0, 8, 0))),
        (start + 0.12, lowered(StepR=(0, 0.36, 0.05), ToeR=50, Neck=(6, -8, 0)), ease_in))]
    rushing = lowered(Chest=40, Neck=-2, Hips_move=(0, -0.12, 0), Swing=(-40, 30, 0), Elbow=30)
    motion = keyframes(
        (0, enemy.pose()), (0.18, enemy.pose(Chest=-24, Swing=(60, 70, 0), Elbow=90, Jaw=28), ease_out), *pawing,
        (0.86, lowered(Hips_move=(0, 0.2, -0.16), Root_scale=SQUASH)), (0.94, rushing, ease_out), (1.6, rushing),
        (1.75, enemy.pose(Chest=-28, Hips_move=(0, 0.14, -0.12), Step=(0.04, -0.2, 0), Toe=-30, Swing=(80, 60, 0))),
        (2.2, enemy.pose(), overshoot))
    sprint = Gait(8, 8, contact=0.3, lift=0.22)

    def charging(time):
        effort = max(0, min(1, (time - 0.88) / 0.06, (1.7 - time) / 0.1))
        return layered(motion(time), blend({}, enemy.striding(sprint, time, 15, 4), effort))
    enemy.animate('Attack', 2.2, charging)


def charger():
    """All shoulders, under a horned helmet."""
    skin, red = '9CC48A', 'E23B34'
    body = Biped(hip_height=0.54, hip_width=0.18, shoulder=(0.5, 0, 0.52), upper_arm=0.28, forearm=0.28,
                 neck=(0, -0.2, 0.56), size=1.15, extras=(('Jaw', 'Neck', (0, 0, 0.08)),))
    figure = body.figure()
    legs(figure, body, 0.135, 'E8DCC0', skin)
    with figure.on('Chest'):
        figure.box((0.56, 0.5, 0.74), (0, 0, 0.32), red, bevel=0.12, taper=(1.7, 1.2))
        for x in (-0.1, 0.1):
            figure.poly([(x + 0.05, 0.266, 0.12), (x - 0.05, 0.266, 0.12), (x - 0.05, 0.3, 0.56),
                         (x + 0.05, 0.3, 0.56)], BONE)
    for sign in figure.both('Arm'):
        figure.rod((0, 0, 0), (0, 0, -0.3), 0.13, 0.12, skin, sides=5)
        figure.lathe([(0.28, -0.08), (0.23, 0.12), (0, 0.22)], (sign * 0.04, 0, 0.04), palette.CHROME,
                     (0, sign * 30, 0), 7)
        figure.rod((sign * 0.12, 0, 0.18), (sign * 0.28, 0, 0.42), 0.08, 0, BONE, sides=4)
    for _ in figure.both('Forearm'):
        figure.lathe([(0, -0.44), (0.17, -0.38), (0.17, -0.2), (0.1, 0.04)], (0, 0, 0), skin, sides=6)
        figure.rod((0, 0, -0.08), (0, 0, -0.2), 0.16, 0.19, palette.LEATHER)
    with figure.on('Neck'):
        figure.box((0.54, 0.5, 0.46), (0, 0, 0.25), skin, bevel=0.1)
        figure.lathe([(0.4, 0.36), (0.39, 0.43)], (0, 0.02, 0), palette.CHROME, sides=8, material=PLAIN)
        figure.lathe([(0.38, 0.37), (0.33, 0.56), (0.17, 0.67), (0, 0.69)], (0, 0.02, 0), red, sides=8)
        figure.box((0.11, 0.6, 0.16), (0, 0.02, 0.62), BONE, bevel=0, taper=(1, 0.6))
        glaring_eyes(figure, 0.125, -0.254, 0.28, 0.08, '2F4038')
        figure.dot(0.24, 0.09, (0, -0.254, 0.09), MOUTH, 4)
        for sign in (1, -1):
            horn(figure, [(sign * 0.26, 0, 0.48), (sign * 0.56, -0.08, 0.6), (sign * 0.54, -0.3, 0.98)], 0.12)
    with figure.on('Jaw'):
        figure.box((0.52, 0.36, 0.15), (0, -0.14, -0.07), skin, bevel=0.05)
        fangs(figure, (-0.15, 0.15), -0.29, 0, -0.14, 0.05)
    stance = controls(Hips_move=(0, 0, -0.04), Chest=14, Neck=-14, Swing=(14, 22, 0), Elbow=55)
    enemy = Enemy(body, [figure], stance, Gait(2, 20, contact=0.46, lift=0.16), arm_swing=28)
    _charge(enemy)
    return enemy


def bomber():
    """A panicking runt with a lit bomb, bigger than he is, strapped to his back."""
    skin, shell, fuse_tip = 'FFA347', '565C8E', (0.12, 0.42, 1.2)
    body = Biped(hip_height=0.46, hip_width=0.13, shoulder=(0.27, 0, 0.32), upper_arm=0.22, forearm=0.22,
                 neck=(0, -0.12, 0.36), extras=(('Load', 'Chest', (0, 0.2, 0.2)),))
    figure = body.figure()
    legs(figure, body, 0.1, '5A3D52', skin)
    _thin_arms(figure, body, skin, skin)
    with figure.on('Chest'):
        figure.box((0.46, 0.36, 0.46), (0, 0, 0.18), 'F2E6CC', bevel=0.09)
        for sign in (1, -1):
            figure.dot(0.055, 0.27, (0, -0.184 + sign * 0.001, 0.17), palette.LEATHER, 4, roll=sign * 42)
    with figure.on('Neck'):
        figure.box((0.58, 0.48, 0.5), (0, 0, 0.25), skin, bevel=0.13, segments=2, taper=(1.08, 1))
        bulging_eye(figure, (-0.135, -0.244, 0.32), 0.11, '8A3A2A', pupil=palette.INK)
        bulging_eye(figure, (0.135, -0.244, 0.33), 0.125, '8A3A2A', pupil=palette.INK)
        figure.dot(0.16, 0.07, (0, -0.246, 0.11), MOUTH)
        fangs(figure, (-0.07, 0.07), -0.252, 0.17, 0.07)
    with figure.on('Load'):
        egg(figure, 0.52, (0, 0.34, 0.4), shell, sides=10, rings=5, shade=0.45)
        figure.lathe([(0.535, -0.1), (0.535, 0.1)], (0, 0.34, 0.4), 'FF4B33', sides=10, material=PLAIN, shade=0.1)
        figure.rod((0, 0.34, 0.86), (0, 0.34, 1), 0.16, 0.16, palette.COIN)
        figure.rod((0, 0.34, 1), fuse_tip, 0.035, 0.035, BONE, sides=3)
        figure.ball(0.13, fuse_tip, 'FFF27A', detail=1, material=GLOW, low='FF7A1F')
    stance = controls(Hips_move=(0, 0, -0.04), Chest=16, Neck=-18, Swing=(130, 62, 0), Elbow=30)
    enemy = Enemy(body, [figure], stance, Gait(2.6, 12, contact=0.42, lift=0.16), arm_swing=32, sway=8)
    enemy.socket('Fuse', fuse_tip, parent='Load')
    swollen = dict(Hips_move=(0, 0, -0.14), Swing=(150, 20, 0), Elbow=80, Chest=14)
    enemy.act('Attack', (0, enemy.pose()), (0.2, enemy.pose(Load_scale=1.2, **swollen), overshoot),
              (0.35, enemy.pose(Load_scale=1.05, **swollen)), (0.6, enemy.pose(Load_scale=1.45, **swollen), ease_in),
              (1.5, enemy.pose(), overshoot))
    death = enemy.clip('Death')
    fall = death.motion
    death.motion = lambda time: {**fall(time), 'Load_scale': max(0.01, 1 - time * 15)}
    return enemy


def _goblin_head(figure, skin):
    figure.box((0.6, 0.48, 0.46), (0, 0, 0.22), skin, bevel=0.13, segments=2, taper=(1.08, 1))
    figure.lathe([(0.33, 0.39), (0.25, 0.54), (0, 0.6)], (0, 0.02, 0), '4A4478', sides=7)
    figure.rod((0, -0.2, 0.19), (0, -0.46, 0.14), 0.075, 0, rgb(skin) * 0.85, sides=4)
    glaring_eyes(figure, 0.135, -0.245, 0.28, 0.095, '27244A', slant=16)
    figure.dot(0.16, 0.04, (0.02, -0.243, 0.09), TOOTH, 6, GLOW, roll=-10)
    for sign in (1, -1):
        figure.slab([(sign * 0.26, 0.14), (sign * 0.5, 0.2), (sign * 0.76, 0.5), (sign * 0.26, 0.38)], 0.08, (0, 0, 0),
                    skin, (-15, 0, 0))


def thief():
    """A masked goblin with a vacuum cleaner and a sack of other people's coins."""
    skin, nozzle = '6FE89A', (0, 0, -0.62)
    body = Biped(hip_height=0.46, hip_width=0.12, shoulder=(0.26, 0, 0.32), upper_arm=0.2, forearm=0.2,
                 neck=(0, -0.06, 0.38), extras=(('Load', 'Chest', (0, 0.16, 0.2)),))
    figure = body.figure()
    legs(figure, body, 0.09, '3A3560', skin)
    _thin_arms(figure, body, 'F2EBDD', skin)
    with figure.on('Chest'):
        for stripe, colour in enumerate(('3A3560', 'F2EBDD', '3A3560')):
            figure.rod((0, 0, stripe * 0.15 - 0.04), (0, 0, stripe * 0.15 + 0.11), 0.22, 0.22, colour, shade=0.1)
    with figure.on('Neck'):
        _goblin_head(figure, skin)
    with figure.on('Load'):
        figure.lathe([(0.2, -0.22), (0.41, -0.02), (0.38, 0.3), (0.24, 0.46), (0.33, 0.58)], (0, 0.36, 0), 'D9A85E',
                     (-14, 0, 0), 7)
        figure.lathe([(0.28, 0.58), (0, 0.76)], (0, 0.36, 0), 'FFE96B', (-14, 0, 0), 6, material=GLOW, low='F2A81F')
        figure.rod((0.1, 0.5, 0.74), (0.1, 0.55, 0.77), 0.14, 0.14, palette.COIN, shade=0)
    with figure.on('HandR'):
        figure.rod((0, 0, 0.12), (0, 0, -0.2), 0.13, 0.13, palette.CAR_RED, shade=0.1)
        figure.lathe([(0.22, -0.6), (0.07, -0.4), (0.07, -0.2)], (0, 0, 0), palette.CHROME, sides=6, shade=0)
        with figure.at((0, 0, -0.605), FACING_FRONT):
            figure.dot(0.17, 0.17, (0, 0, 0), palette.INK, 6)
    stance = controls(Hips_move=(0, 0, -0.05), Chest=18, Neck=-18, SwingL=(20, 35, 0), ElbowL=70, SwingR=(46, 22, -14),
                      ElbowR=62)
    enemy = Enemy(body, [figure], stance, Gait(3, 12, contact=0.38, lift=0.18), arm_swing=16, falls=FORWARDS)
    enemy.socket('Vacuum', nozzle, FACING_FRONT, parent='HandR')
    enemy.swipe()
    enemy.animate('Idle', 2, lambda time: enemy.pose(
        Chest=(3 * wave(time), 0, 20 * wave(time / 2)), Neck=(0, 0, -26 * wave(time / 2 - 0.12)),
        Hips_move=(0, 0, 0.015 * wave(2 * time)), WristR=14 + 3 * wave(7.5 * time),
        HandR_scale=1.05 + 0.05 * wave(4 * time), Load_scale=1.04 + 0.05 * wave(2 * time - 0.2)))
    return enemy
