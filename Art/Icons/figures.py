"""The subjects of the icons that are made of characters, their armour and their weapons."""
from Kit import GLOW, palette
from Kit.mesh import ZERO
from Characters import boss, survivor, survivor_clips, walkers, weapons
from Characters.parts import MOUTH
from Icons.studio import compose, flatten, presented
from Props.pieces import arch, front_decal, star


def head(model, pose, hide=()):
    """What the neck and the bones that hang from it carry."""
    def on_neck(bone):
        return bone is not None and (bone == 'Neck' or on_neck(model.bones[bone].parent))

    parts = list(model.posed_meshes(pose, hide))
    for mesh in parts:
        mesh.faces = [face for face in mesh.faces if on_neck(mesh.vertices[face.indices[0]].bone)]
    return compose(*((mesh, -model.matrix_of('Neck', pose).translation) for mesh in parts))


def scared(mesh):
    """Beads of sweat."""
    for x, z, scale in ((.35, .44, .9), (-.35, .3, .75)):
        mesh.lathe([(0, -.08), (.06, -.055), (.075, 0), (.04, .08), (0, .17)], (x, -.33, z), 'CFF0FF', scale=scale,
                   low='4FB4F0')


def happy(mesh):
    """A wide grin and rosy cheeks."""
    front_decal(mesh, [(-x, .15 - z) for x, z in arch(.2, .16, 10)], -.385, MOUTH)
    front_decal(mesh, [(-.18, .14), (-.15, .09), (.15, .09), (.18, .14)], -.39, palette.WHITE, GLOW)
    mesh.dot(.08, .03, (0, -.39, .03), 'FF7F8E', 10)
    for side in (1, -1):
        mesh.dot(.06, .035, (side * .23, -.345, .235), 'FF9F88', 10)


def angry(mesh):
    """Gritted teeth."""
    front_decal(mesh, [(-.2, .01), (.2, .01), (.15, .155), (-.15, .155)], -.385, MOUTH)
    for x in (-.12, -.04, .04, .12):
        for z in (.055, .112):
            mesh.dot(.05, .035, (x * (1.15 - z * 2), -.39, z), palette.WHITE, 4, GLOW)


def survivor_portrait(mood, roll=0, flourish=None):
    """His head in a mood, with what `flourish` draws on it to make the mood plain at a small size."""
    model, pose = survivor.build(), survivor_clips.portrait(mood)
    mesh = head(model, pose, survivor.ARMOUR_NODES)
    if flourish:
        mesh.matrix = model.matrix_of('Neck', pose).to_3x3().to_4x4()
        flourish(mesh)
    return presented(mesh, turn=14, tip=9, roll=roll)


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


def boots():
    """The boots with the cuffs, straps and soles that are too small to be seen in play."""
    mesh, model = armour('Boots'), survivor.build()
    for side in 'LR':
        with mesh.at(model.matrix_of('Shin' + side).translation):
            mesh.lathe([(.15, -.04), (.175, .02), (.175, .1), (.12, .1)], ZERO, palette.SURVIVOR_CAP, sides=10)
            mesh.rod(ZERO, (0, 0, .105), .12, .12, palette.INK, 10)
        with mesh.at(model.matrix_of('Foot' + side).translation):
            mesh.box((.34, .5, .08), (0, -.07, -.13), palette.RUBBER, bevel=.02)
            mesh.box((.33, .07, .22), (0, -.16, .005), palette.LEATHER, taper=(.9, 1))
    return presented(mesh, turn=40, roll=-8)


def weapon(model, roll):
    """A weapon from the side, pointing up and to the right."""
    return presented(flatten(model), turn=76, tip=-6, roll=-roll)


SUBJECTS = {
    'HeavyVest': vest,
    'Helmet': lambda: presented(armour('Helmet'), turn=-32, tip=6, roll=6),
    'SteelBoots': boots,
    'Spitter': lambda: presented(flatten(weapons.spitter()), turn=48),
    'Pistol': lambda: weapon(weapons.pistol(), 14),
    'PumpShotgun': lambda: weapon(weapons.pump_shotgun(), 32),
    'Ak': lambda: weapon(weapons.rifle(), 32),
    'Wrench': lambda: weapon(weapons.wrench(), 45),
    'SurvivorNeutral': lambda: survivor_portrait('Neutral'),
    'SurvivorScared': lambda: survivor_portrait('Scared', -5, scared),
    'SurvivorHappy': lambda: survivor_portrait('Happy', -7, happy),
    'SurvivorAngry': lambda: survivor_portrait('Angry', 4, angry),
    'Zombie': lambda: enemy_portrait(walkers.walker_a()),
    'Boss': lambda: enemy_portrait(boss.build()),
}
