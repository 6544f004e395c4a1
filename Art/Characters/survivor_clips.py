"""The survivor's skeleton, faces and clips. His hands are always placed, so that weapons point where they should."""
from mathutils import Vector

from Kit.animation import Clip, ease_in, ease_out, keyframes, layered, overshoot, spring, wave
from Characters.biped import Biped, Gait, controls

BODY = Biped(hip_height=0.58, hip_width=0.16, shoulder=(0.33, 0, 0.38), upper_arm=0.26, forearm=0.27, neck=(0, 0, 0.5),
             head_tip=15, extras=(
                 ('Pack', 'Chest', (0, 0.2, 0.44)), ('Hat', 'Neck', (0, 0.01, 0.55)),
                 ('Eyes', 'Neck', (0, -0.33, 0.345)), ('Mouth', 'Neck', (0, -0.368, 0.085)),
                 ('BrowL', 'Neck', (0.16, -0.335, 0.465)), ('BrowR', 'Neck', (-0.16, -0.335, 0.465)),
                 ('Bubble', 'Neck', (0, 0, 0.3))))  # the snore bubble waits inside the head
LOWER_BODY = ('Root', 'Hips', 'Pelvis', 'Thigh', 'Shin', 'Foot')
UPPER_BODY = tuple(name for name in BODY.bones if not name.startswith(LOWER_BODY))
RUN = Gait(speed=5, frames=16, contact=0.23, lift=0.22, bounce=0.05, crouch=0.04)


def _face(frown=0, raised=0, eyes=1, mouth=(1, 1)):
    return {'BrowL': (0, -frown, 0), 'BrowR': (0, frown, 0), 'BrowL_move': (0, 0, raised), 'BrowR_move': (0, 0, raised),
            'Eyes_scale': (1, 1 if eyes > 0.1 else 0.01, eyes), 'Mouth_scale': (mouth[0], 1, mouth[1])}


SHUT = 0.01
FACES = {'Neutral': _face(4), 'Angry': _face(18, -0.015, 0.92, (0.85, 0.8)),
         'Scared': _face(-20, 0.04, 1.25, (0.6, 2.1)), 'Happy': _face(-3, 0.03, 0.9, (1.35, 1.9)),
         'Asleep': _face(-10, -0.02, SHUT, (0.5, 0.8)), 'Groggy': _face(-6, -0.02, 0.5, (0.7, 0.6)),
         'Yawning': _face(-18, 0.02, SHUT, (0.7, 2.2))}

STANDING = controls(Hips_move=(0, 0, -0.015), Step=(0.02, 0, 0), Toe=(0, 0, 10), ReachL=(0.46, -0.05, -0.07),
                    ReachR=(-0.47, -0.14, 0), GripR=(18, 0, -6), **FACES['Neutral'])
BRACED = controls(Hips_move=(0, 0, -0.06), Pelvis=(0, 0, -18), StepL=(0.04, -0.15, 0), StepR=(-0.06, 0.13, 0),
                  ToeR=(0, 0, -28))
PISTOL = controls(Chest=(3, 0, 8), Neck=(-3, 0, -8), ReachR=(-0.1, -0.58, 0.28), ReachL=(0.04, -0.5, 0.22),
                  **FACES['Angry'])
RIFLE = controls(Chest=(3, 0, -26), Neck=(-3, 0, 24), ReachR=(-0.17, -0.34, 0.2), ReachL=(-0.11, -0.7, 0.2),
                 **FACES['Angry'])


def portrait(mood):
    """A standing pose with one of the faces, for pictures."""
    return BODY.solve({**STANDING, **FACES[mood]})


def _clip(name, length, motion, events=None, bones=()):
    return Clip(name, length, lambda time: BODY.solve(motion(time)), events or {}, bones)


def _upper(name, *keys):
    return _clip(name, keys[-1][0], keyframes(*keys), bones=UPPER_BODY)


def _standing(face='Neutral', **changes):
    return {**STANDING, **FACES[face], **controls(**changes)}


def _nudged(pose, hands=(0, 0, 0), **changes):
    """The pose with both hands moved alike and the changes added."""
    return layered(pose, {'ReachL': hands, 'ReachR': hands}, changes)


def _idle(time):
    phase = time / 2.4
    blink = SHUT if 1.68 < time < 1.78 else 1
    return _nudged(STANDING, (0, 0, 0.015 * wave(2 * phase - 0.15)), Hips_move=(0.015 * wave(phase), 0,
                                                                                0.012 * wave(2 * phase)),
                   Chest=(2 * wave(2 * phase - 0.1), 0, 0), Neck=(2 * wave(2 * phase - 0.25), 0, 9 * wave(phase)),
                   Eyes_scale=(1, 1, blink))


def _jolts(phase):
    """How the loose things bounce behind each running step."""
    return {'Pack': 9 + 9 * wave(2 * phase - 0.2), 'Hat_move': (0, 0, 0.012 + 0.012 * wave(2 * phase - 0.2)),
            'Neck': 3 * wave(2 * phase - 0.1)}


def _run(time):
    phase = time / RUN.length
    pump = wave(phase + 0.3)
    return layered(RUN.legs(BODY, phase), _jolts(phase), FACES['Neutral'], controls(
        Pelvis=(0, 0, -12 * pump), Chest=(13, 3 * wave(phase), 13 * pump), Neck=(-11, 0, -10 * pump),
        ReachL=(0.45, -0.1 + 0.3 * pump, 0.14 - 0.08 * pump), ReachR=(-0.47, -0.2 - 0.2 * pump, 0.14 + 0.06 * pump),
        GripR=(-8 - 14 * pump, 0, 0)))


def _aiming(hold):
    return lambda time: _nudged(hold, (0, 0, 0.012 * wave(time / 1.2 - 0.15)), Chest=1.5 * wave(time / 1.2))


def _battle_idle(time):
    return layered(BRACED, _aiming(PISTOL)(time), {'Hips_move': (0, 0, 0.014 * wave(time / 1.2))})


def _strafe(name, heading, turn):
    """Runs along `heading` with the legs turned by `turn` degrees, while the hips and the aim stay square."""
    def motion(time):
        phase = time / RUN.length
        return layered(RUN.legs(BODY, phase, heading), _jolts(phase), PISTOL,
                       {'Pelvis': (0, 0, turn), 'ToeL': (0, 0, turn), 'ToeR': (0, 0, turn),
                        'StepL': (-abs(turn) * 0.001, turn * 0.002, 0), 'StepR': (abs(turn) * 0.001, -turn * 0.002, 0)})
    return _clip(name, RUN.length, motion, {'step': RUN.footfalls})


def _shots():
    def kicked(hold, power, climb):
        return _nudged(hold, (0, 0.13 * power, 0.05 * power), GripR=-climb, Chest=-8 * power, Neck=3 * power,
                       Hat_move=(0, 0, 0.03 * power), Pack=8 * power)
    return [
        _upper('ShootPistol', (0, PISTOL), (1 / 30, kicked(PISTOL, 0.9, 26)), (8 / 30, PISTOL, overshoot)),
        _upper('ShootRifle', (0, RIFLE), (1 / 30, kicked(RIFLE, 0.55, 4)), (4 / 30, RIFLE, ease_out)),
        _upper('ShootShotgun', (0, RIFLE), (0.06, _nudged(kicked(RIFLE, 1.5, 24), ReachL=(0, 0.03, 0.14)), ease_out),
               (0.26, RIFLE), (0.38, _nudged(RIFLE, ReachL=(0, 0.19, 0.03), GripR=-9, Chest=(0, 0, 7)), ease_out),
               (0.6, RIFLE, overshoot))]


def _reloads():
    def tilted(hold, left_hand, jolt=0):
        return {**_nudged(hold, Neck=(14, 0, -6), Chest=-jolt * 60), 'ReachL': left_hand,
                'ReachR': (-0.2, -0.42, 0.24 + jolt), 'GripR': (-32 - jolt * 150, -20, 28)}

    belt, magazine, breech = (0.4, -0.08, -0.02), (-0.04, -0.52, 0.14), (-0.04, -0.56, 0.42)

    def swap(name, hold, length):
        keys = [(0, hold), (0.16, tilted(hold, magazine), overshoot), (0.38, tilted(hold, belt)),
                (0.55, tilted(hold, (0.06, -0.5, 0))), (0.62, tilted(hold, magazine, 0.06), ease_in),
                (0.74, tilted(hold, breech)), (0.83, tilted(hold, (-0.08, -0.4, 0.34), -0.03)), (1, hold, overshoot)]
        return _upper(name, *[(share * length, *rest) for share, *rest in keys])

    shells = [key for start in (0.32, 0.68) for key in ((start, tilted(RIFLE, belt)),
                                                        (start + 0.18, tilted(RIFLE, magazine, 0.04), ease_in))]
    return [swap('ReloadPistol', PISTOL, 1), swap('ReloadRifle', RIFLE, 1.5),
            _upper('ReloadShotgun', (0, RIFLE), (0.16, tilted(RIFLE, magazine)), *shells,
                   (1.02, _nudged(RIFLE, ReachL=(0, 0.19, 0.03), GripR=-10)), (1.2, RIFLE, overshoot))]


def _carry(time):
    """The load rides on his head, where it shows from every side, and he steadies it with both hands."""
    stride = time / RUN.length
    return controls(Chest=(3 + 1.5 * wave(2 * stride), 3 * wave(stride), 0), Neck=3, Reach=(0.58, -0.02, 1.04),
                    Hat_scale=(1.05, 1.05, 0.6), **_face(-12, 0, 0.85, (1.2, 0.8)))


def _mine():
    def swing(hand, grip, chest, drop, **changes):
        return layered(BRACED, FACES['Angry'], controls(
            ReachR=hand, GripR=grip, Chest=chest, Neck=(-chest[0] * 0.5, 0, -chest[2] * 0.7), Hips_move=(0, 0, -drop),
            ReachL=(0.45, -0.12 + chest[2] * 0.007, 0.12), **changes))

    ready = swing((-0.36, -0.42, 0.3), (-30, 0, 0), (6, 0, 0), 0)
    return _clip('Mine', 0.5, keyframes(
        (0, ready), (0.19, swing((-0.58, 0.14, 0.78), (-135, 0, 10), (-16, 6, -32), -0.05), ease_out),
        (0.3, swing((-0.14, -0.7, 0.22), (14, 0, 8), (24, -4, 24), 0.06, Root_scale=(1.05, 1.05, 0.94), Pack=20),
         ease_in),
        (0.37, swing((-0.18, -0.62, 0.26), (-6, 0, 8), (20, -3, 20), 0.05, Hat_move=(0, 0, 0.05)), ease_out),
        (0.5, ready)), {'breakLoot': [0.3]})


def _wake_up():
    def lying(face, breath=0, **changes):
        return _standing(face, **{
            'Hips': -72, 'Hips_move': (0, -0.1, -0.38), 'Chest': 3 * breath, 'Neck': (20 - 5 * breath, 0, 10),
            'Pack_scale': (1.2, 0.6, 1), 'Step': (0.1, -0.54, 0.06), 'Toe': (-70, 0, 25), 'GripR': 0,
            'ReachL': (0.1, -0.3 - 0.03 * breath, 0.14), 'ReachR': (-0.72, 0.1, 0.1), **changes})

    def snoring(breath):
        return lying('Asleep', breath, Bubble_move=(0.03, -0.37, -0.1), Bubble_scale=0.3 + breath * 0.75,
                     Mouth_scale=(0.5, 1, 0.6 + breath))

    def sitting(face, **changes):
        return lying(face, **{'Hips': -8, 'Hips_move': (0, -0.1, -0.42), 'Chest': 10, 'Neck': -14, 'Pack_scale': 1,
                              'ReachL': (0.5, -0.05, -0.04), 'ReachR': (-0.5, -0.05, -0.04), **changes})

    def rubbing(stroke):
        return sitting('Groggy', Neck=(-10, -12, -8 + stroke * 4), ReachR=(-0.52, -0.04 + stroke * 0.09, 0.88),
                       Hat=(stroke * 5, 9, 0), Hat_move=(0, 0, 0.03))

    def stretching(tilt):
        return sitting('Yawning', Chest=(-10, tilt, 0), Neck=-8, ReachL=(0.66 + tilt * 0.008, 0, 0.84),
                       ReachR=(-0.66 + tilt * 0.008, 0, 0.84))

    last_snore = snoring(1.35)
    return _clip('WakeUp', 13.5, keyframes(
        (0, snoring(0)), (1.1, snoring(1)), (2.1, snoring(0)), (3.1, snoring(1)), (3.9, snoring(0)), (4.8, last_snore),
        (4.83, {**last_snore, 'Bubble_scale': 0.01}),
        (4.95, lying('Scared', Hips=-60, Step=(0.1, -0.5, 0.2), Hat_move=(0, 0, 0.1), Bubble_scale=0.01), ease_out),
        (5.3, lying('Groggy'), overshoot), (5.6, lying('Groggy')), (5.7, lying('Asleep')),
        (5.9, lying('Groggy', Neck=(20, 0, -18))), (6.2, lying('Groggy', Hips=-78, Step=(0.08, -0.48, 0.22))),
        (6.8, sitting('Groggy', Chest=18), overshoot), (7.1, sitting('Groggy')),
        (7.7, stretching(-9)), (8.3, stretching(9)), (8.7, sitting('Groggy', Chest=18), overshoot),
        *[(9.1 + index * 0.2, rubbing((-1) ** index)) for index in range(5)],
        (10.3, sitting('Neutral', Neck=(-14, 0, 38))), (10.55, sitting('Neutral', Neck=(-14, 0, 40))),
        (10.85, sitting('Neutral', Neck=(-14, 0, -38))), (11.05, sitting('Neutral', Neck=(-14, 0, -40))),
        (11.4, sitting('Angry', Hips=-20, Step=(0.06, -0.3, 0.04), Toe=-15)),
        (11.85, _standing('Angry', Hips_move=(0, 0.05, -0.27), Chest=38, Neck=-30, Reach=(0.3, -0.36, 0))),
        (12.25, _standing(Hips_move=(0, 0, 0.02), Chest=-10, Root_scale=(0.96, 0.96, 1.07), Pack=16)),
        (12.55, _standing(Chest=(4, 0, 14), Neck=(0, 8, -16), Hat=(0, -6, 0))),
        (12.8, _standing(Chest=(2, 0, -12), Neck=(0, -8, 14), Hat=(0, 6, 0))), (13.5, _idle(0), spring)))


def _scared():
    cowering = _standing('Scared', Chest=-12, Neck=8, Hips_move=(0, 0.06, -0.1), Reach=(0.3, -0.42, 0.42), GripR=-60)
    motion = keyframes(
        (0, STANDING), (0.07, _standing('Asleep', Root_scale=(1.12, 1.12, 0.85))),
        (0.24, _standing('Scared', Root_move=(0, 0.08, 0.4), Root_scale=(0.92, 0.92, 1.14), Reach=(0.72, -0.1, 0.72),
                         Step=(0.14, -0.1, 0.16), Hat_move=(0, 0.05, 0.3), Hat=-20, GripR=-70, Pack=30), ease_out),
        (0.42, {**cowering, 'Root_scale': (1.1, 1.1, 0.88), 'Hat_move': (0, 0, 0.4), 'Hat': 12}, ease_in),
        (0.54, cowering, ease_in), (1.1, cowering))

    def trembling(time):
        shiver = wave(time * 7.5) * (time > 0.5)
        return _nudged(motion(time), (0.015 * shiver, 0, 0), Neck=(0, 0, 3 * shiver))
    return _clip('Scared', 1.1, trembling)


def _draw_weapon():
    def braced(**changes):
        return {**BRACED, **PISTOL, 'ReachL': (0.44, -0.2, 0.12), **changes}

    return _clip('DrawWeapon', 0.9, keyframes(
        (0, _standing('Scared', Reach=(0.3, -0.42, 0.42))),
        (0.24, braced(Chest=(8, 0, -32), Neck=(0, 0, 12), ReachR=(-0.42, 0.26, 0.06), GripR=80), ease_out),
        (0.3, braced(Chest=(10, 0, -34), Neck=(0, 0, 16), ReachR=(-0.44, 0.24, 0.02), GripR=80)),
        (0.58, braced(Chest=(-8, 0, -8), ReachR=(-0.6, -0.3, 0.66), GripR=-430), ease_out),
        (0.9, {**_battle_idle(0), 'GripR': -360}, overshoot)), {'DrawWeapon': [0.3]})


def _cheer():
    def hop(start, tilt):
        crouch = _standing('Happy', Hips_move=(0, 0, -0.16), Chest=12, Neck=-10, Reach=(0.44, -0.24, 0.24), GripR=-50,
                           Root_scale=(1.07, 1.07, 0.92))
        high = _standing('Happy', Root_move=(0, 0, 0.45), Chest=(-10, tilt, 0), Neck=(0, tilt, 0), GripR=-90, Pack=25,
                         Reach=(0.74, -0.08, 0.84), Step=(0.1, 0.12, 0.16), Toe=35, Hat_move=(0, 0, 0.08),
                         Root_scale=(0.96, 0.96, 1.07))
        landing = _standing('Happy', Reach=(0.72, -0.14, 0.66), GripR=-80, Hat_move=(0, 0, 0.14))
        return [(start, crouch, ease_out), (start + 0.27, high, ease_out), (start + 0.47, landing, ease_in)]
    return _clip('Cheer', 1.2, keyframes(*hop(0, 8), *hop(0.6, -8), hop(1.2, 0)[0]), {'Hooray': [0.15]})


def clips():
    return [
        _clip('Idle', 2.4, _idle), _clip('Run', RUN.length, _run, {'step': RUN.footfalls}),
        _clip('BattleIdle', 1.2, _battle_idle),
        _strafe('RunForward', Vector((0, -1, 0)), 0), _strafe('RunBack', Vector((0, 1, 0)), 0),
        _strafe('RunLeft', Vector((1, 0, 0)), 60), _strafe('RunRight', Vector((-1, 0, 0)), -60),
        _clip('AimPistol', 1.2, _aiming(PISTOL), bones=UPPER_BODY),
        _clip('AimRifle', 1.2, _aiming(RIFLE), bones=UPPER_BODY), *_shots(), *_reloads(),
        _clip('Carry', RUN.length, _carry, bones=UPPER_BODY), _mine(), _wake_up(), _scared(), _draw_weapon(), _cheer()]
