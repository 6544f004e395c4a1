"""The subjects of the icons that are made of characters, their armour and their weapons."""
import sys

from Icons.studio import compose, flatten, presented
from Kit import GLOW, ROOT, palette
from Kit.mesh import ZERO
from Props.pieces import star

sys.path.append(str(ROOT / 'Art' / 'Characters'))

import boss
import survivor
import survivor_clips
import walkers
import weapons

ARMOUR = ('Helmet', 'Vest', 'Boots')


def head(model, pose, hide=()):
    """What the neck and the bones that hang from it carry."""
    def on_neck(bone):
        return bone is not None and (bone == 'Neck' or on_neck(model.bones[bone].parent))

    parts = list(model.posed_meshes(pose, hide))
    for mesh in parts:
        mesh.faces = [face for face in mesh.faces if on_neck(mesh.vertices[face.indices[0]].bone)]
    return compose(*((mesh, -model.matrix_of('Neck', pose).translation) for mesh in parts))


def sweat(mesh):
    for x, z, scale in ((.5, .5, 1), (-.5, .62, .75)):
        mesh.lathe([(0, -.08), (.06, -.055), (.075, 0), (.04, .08), (0, .17)], (x, -.3, z), 'CFF0FF', (0, x * 40, 0),
                   scale=scale, low='4FB4F0')


def sparkles(mesh):
    for x, z, radius in ((.5, .85, .15), (-.52, .2, .11)):
        mesh.slab(star(radius, radius * .38, 4), .02, (x, -.3, z), 'FFE95C', material=GLOW)


def steam(mesh):
    for side in (1, -1):
        for x, z, radius in ((.48, .36, .05), (.54, .46, .07), (.56, .61, .095)):
            mesh.ball(radius, (side * x, -.1, z), 'FF7A5C', low=palette.CAR_RED)


def survivor_portrait(mood, roll=0, flourish=None):
    mesh = presented(head(survivor.build(), survivor_clips.portrait(mood), ARMOUR), turn=14, roll=roll)
    if flourish:
        flourish(mesh)
    return mesh


def enemy_portrait(model):
    return presented(head(model, {'Jaw': (10, 0, 0)}), turn=-14, tip=-12)


def armour(name):
    """One piece of the survivor's armour, without him."""
    model = survivor.build()
    return flatten(model, hide=[node.name for node in model.nodes if node.name != name])


def vest():
    """The vest with a collar, straps and a badge, as there is no wearer to show what it is."""
    mesh = armour('Vest')
    with mesh.at(survivor.build().matrix_of('Chest').translation):
        mesh.lathe([(.13, .44), (.21, .44), (.2, .54), (.14, .54)], ZERO, survivor.ARMOUR, sides=12, cap=False)
        mesh.rod((0, 0, .4), (0, 0, .49), .15, .15, palette.INK, 12)
        mesh.box((.64, .52, .16), (0, 0, -.03), palette.LEATHER)
        mesh.box((.15, .05, .13), (0, -.27, -.04), palette.COIN, bevel=.02)
        mesh.slab(star(.095, .045, 5), .04, (0, -.28, .35), palette.COIN)
    return presented(mesh, turn=-16)


def weapon(model, roll):
    """A weapon from the side, pointing up and to the right."""
    return presented(flatten(model), turn=76, tip=-6, roll=-roll)


SUBJECTS = {
    'HeavyVest': vest,
    'Helmet': lambda: presented(armour('Helmet'), turn=-32, tip=6, roll=6),
    'SteelBoots': lambda: presented(armour('Boots'), turn=48),
    'Spitter': lambda: presented(flatten(weapons.spitter()), turn=48),
    'Pistol': lambda: weapon(weapons.pistol(), 14),
    'PumpShotgun': lambda: weapon(weapons.pump_shotgun(), 32),
    'Ak': lambda: weapon(weapons.rifle(), 32),
    'Wrench': lambda: weapon(weapons.wrench(), 45),
    'SurvivorNeutral': lambda: survivor_portrait('Neutral'),
    'SurvivorScared': lambda: survivor_portrait('Scared', -5, sweat),
    'SurvivorHappy': lambda: survivor_portrait('Happy', -8, sparkles),
    'SurvivorAngry': lambda: survivor_portrait('Angry', 4, steam),
    'Zombie': lambda: enemy_portrait(walkers.walker_a()),
    'Boss': lambda: enemy_portrait(boss.build()),
}
