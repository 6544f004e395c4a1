"""Renders the cast into .cache/previews, to be judged by eye.

    Art/blender Art/Characters/preview.py                         the line-up, from the front and from behind
    Art/blender Art/Characters/preview.py Survivor:Run Boss:Cast  a strip of poses for each clip named
"""
from math import radians, sin

from Kit import PREVIEWS, Model, Stage, arguments
from Characters.cast import CHARACTERS, WEAPONS
from Characters.survivor import ARMOUR_NODES

WEAPON_FOR_CLIP = {'Rifle': 'Ak', 'Shotgun': 'PumpShotgun', 'Mine': 'Wrench', 'WakeUp': None, 'Carry': None}
POSES_PER_STRIP = 10


def show(stage, model, clip, time, position, heading, scale=1, hide=ARMOUR_NODES):
    pose = model.clip(clip).motion(time)
    stage.add(model, position, (0, 0, heading), scale, pose=pose, hide=hide)
    sockets = {node.name for node in model.nodes}
    weapon = next((name for word, name in WEAPON_FOR_CLIP.items() if word in clip), 'Pistol')
    for socket, item in (('Weapon', weapon), ('Spitter', 'Spitter' if 'Cap' in hide else None)):
        if socket in sockets and item:
            held = [mesh.moved(lambda _: model.matrix_of(socket, pose)) for mesh in WEAPONS[item][0]().posed_meshes()]
            stage.add(Model(*held), position, (0, 0, heading), scale)


def line_up(name, pitch, heading):
    stage = Stage(1800, 1000, 17, pitch, aim=(0, 0, 1.4), samples=6)
    stage.ground()
    rows = ((-2.7, 2.05, ('Survivor', 'WalkerA', 'WalkerB', 'WalkerC', 'Runner', 'Charger', 'Bomber', 'Thief')),
            (0.6, 2.2, ('Survivor', 'Lobber', 'Leaper', 'Summoner', 'ZombieHand', 'Brute')))
    for row, (height, spacing, names) in enumerate(rows):
        for column, character in enumerate(names):
            position = (column * spacing - 7.4, height / sin(radians(pitch)), 0)
            clip = 'AimRifle' if character == 'Survivor' else 'Idle'
            show(stage, CHARACTERS[character][0](), clip, 0, position, heading,
                 hide=('Cap',) if row else ARMOUR_NODES)
    show(stage, CHARACTERS['Boss'][0](), 'Idle', 0, (6.3, 2.9 / sin(radians(pitch)) - 1, 0), heading, 0.7)
    stage.render(PREVIEWS / f'{name}.png')


def strips(requests):
    pitch, cell = 25, 2.6
    stage = Stage(180 * POSES_PER_STRIP, 180 * len(requests), cell * max(POSES_PER_STRIP, len(requests)), pitch,
                  aim=(0, 0, 1), samples=4)
    stage.ground()
    for row, request in enumerate(requests):
        name, clip = request.split(':')
        model = CHARACTERS[name][0]()
        height = max(vertex.position.z for mesh in model.posed_meshes() for vertex in mesh.vertices)
        y = ((len(requests) - 1) / 2 - row) * cell / sin(radians(pitch))
        for column in range(POSES_PER_STRIP):
            show(stage, model, clip, model.clip(clip).length * column / POSES_PER_STRIP,
                 ((column - (POSES_PER_STRIP - 1) / 2) * cell, y, 0), -55, min(1, 1.9 / height))
    stage.render(PREVIEWS / 'strips.png')


if arguments():
    strips(arguments())
else:
    line_up('front', 35, -18)
    line_up('behind', 50, 160)
