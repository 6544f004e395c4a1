"""The giant hand that lurks in the graveyard's soil and slaps whoever comes near."""
import random
from math import cos, sin, tau

from Kit import Mesh, Model, palette
from Kit.animation import Clip, ease_in, ease_out, keyframes, layered, overshoot, spring, wave
from Characters.parts import BONE, bulging_eye

SKIN = '9FD98A'
SOIL = '6B5040'
# Each finger's knuckle on the palm, its splay in degrees and its length.
FINGERS = {'Thumb': ((0.26, -0.03, 0.14), 58, 0.2), 'Index': ((0.21, 0, 0.46), 16, 0.25),
           'Middle': ((0, 0, 0.49), 0, 0.28), 'Little': ((-0.21, 0, 0.45), -18, 0.22)}


def _arm():
    mesh = Mesh('Body')
    with mesh.at((0, 0, -0.1), bone='Root'):
        mesh.rod((0, 0, -0.2), (0, 0, 0.44), 0.25, 0.27, palette.WALKER_SHIRT, sides=7)
        with mesh.at((0, 0, 0.38), bone='Forearm'):
            mesh.rod((0, 0, -0.08), (0, 0, 0.46), 0.19, 0.15, SKIN, sides=7)
            with mesh.at((0, 0, 0.42), bone='Palm'):
                mesh.box((0.54, 0.25, 0.54), (0, 0, 0.24), SKIN, bevel=0.1, segments=2, taper=(1.22, 0.9), shade=0.15)
                bulging_eye(mesh, (0, -0.126, 0.26), 0.13, '3F5A45')
                with mesh.at(rotation=(0, 0, 180)):
                    mesh.dot(0.19, 0.018, (0, -0.126, 0.26), '3F5A45', 4)
                    for x in (-0.09, 0, 0.09):
                        mesh.dot(0.018, 0.08, (x, -0.127, 0.26), '3F5A45', 4)
                for name, (knuckle, splay, length) in FINGERS.items():
                    with mesh.at(knuckle, (0, splay, 0), bone=name):
                        mesh.rod((0, 0, -0.06), (0, 0, length + 0.03), 0.1, 0.095, SKIN, shade=0.1)
                        with mesh.at((0, 0, length), bone=name + 'Tip'):
                            mesh.rod((0, 0, -0.03), (0, 0, length * 0.7), 0.095, 0.08, SKIN, shade=0)
                            mesh.rod((0, 0, length * 0.7), (0, -0.04, length * 1.4), 0.07, 0, BONE, sides=4, shade=0)
    return mesh


def _mound():
    chance = random.Random(7)
    mesh = Mesh('Mound')
    mesh.lathe([(0.66, 0), (0.42, 0.15), (0.2, 0.17)], (0, 0, 0), SOIL, sides=9, smooth=False)
    for clod in range(6):
        angle = tau * (clod + chance.random() * 0.5) / 6
        mesh.ball(chance.uniform(0.1, 0.17), (0.5 * cos(angle), 0.5 * sin(angle), 0.1), palette.DIRT_DARK, detail=1,
                  smooth=False)
    return mesh


def _pose(root=0, forearm=0, palm=0, curl=0, **changes):
    fingers = {name + joint: curl for name in FINGERS for joint in ('', 'Tip')}
    return {'Root': root, 'Forearm': forearm, 'Palm': palm, **fingers, **changes}


def _idle(time):
    phase = time / 2
    drumming = {name + joint: 20 + 18 * wave(2 * phase - index * 0.14 - lag)
                for index, name in enumerate(FINGERS) for joint, lag in (('', 0), ('Tip', 0.1))}
    return layered(drumming, {'Root': (-6, 6 * wave(phase), 0), 'Forearm': (-6, 7 * wave(phase - 0.12), 0),
                              'Palm': (-6, 8 * wave(phase - 0.24), 14 * wave(phase))})


def build():
    model = Model(_arm(), _mound())
    flat = _pose(48, 36, 8, 0, Root_move=(0, 0, 0.04))
    model.clips = [
        Clip('Idle', 2, _idle),
        Clip('Attack', 1, keyframes(
            (0, _idle(0)), (0.14, _pose(6, 8, 10, 55)),
            (0.45, _pose(-22, -18, -16, -14, Root_move=(0, 0, 0.14), Palm_scale=1.15), ease_out),
            (0.63, _pose(-28, -22, -22, -20, Root_move=(0, 0, 0.18), Palm_scale=1.2)),
            (0.75, {**flat, 'Palm_scale': 1.35}, ease_in), (1, flat, spring)), {'DealDamage': [0.75]}),
        Clip('Recover', 0.9, keyframes((0, flat), (0.25, _pose(40, 26, 28, 45)), (0.9, _idle(0), overshoot))),
        Clip('Death', 1.2, keyframes(
            (0, _idle(0)), (0.12, _pose(-10, -8, -14, -25, Root_move=(0, 0, 0.2), Palm_scale=1.2), ease_out),
            (0.3, _pose((0, 14, 0), (0, 14, 0), 10, 30)), (0.48, _pose((0, -12, 0), (8, -14, 0), 25, 50)),
            (0.65, _pose(4, 14, 50, 65, Root_move=(0, 0, 0.08))),
            (1.2, _pose(0, 0, 10, 70, Root_move=(0, 0, -1.9)), ease_in)))]
    return model
