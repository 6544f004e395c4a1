"""The survivor: a bearded road-tripper, with the armour that he can earn as meshes of their own."""
from Kit import GLOW, PLAIN, Model, palette
from Kit.palette import CREAM, INK, LEATHER, WHITE
from Characters import survivor_clips
from Characters.parts import MOUTH, egg, limb, strap
from Characters.survivor_clips import BODY

SKIN, COAT = palette.SURVIVOR_SKIN, palette.SURVIVOR_COAT
HAIR = '8A4622'
JEANS = '35599F'
ARMOUR = 'FF9A1F'  # Armour keeps his blue and yellow, by which he is found in a crowd.
ARMOUR_NODES = ('Helmet', 'Vest', 'Boots')


def _limbs(figure):
    for _ in figure.both('Thigh'):
        figure.rod((0, 0, 0.06), (0, 0, -0.27), 0.135, 0.13, JEANS, shade=0.15)
    for _ in figure.both('Shin'):
        limb(figure, 0.23, 0.12, 0.105, JEANS)
    for _ in figure.both('Foot'):
        figure.box((0.26, 0.39, 0.18), (0, -0.06, -0.03), 'A05C30', bevel=0.06, taper=(0.9, 0.8))
    for _ in figure.both('Arm'):
        limb(figure, 0.29, 0.145, 0.12, COAT, sides=7, shade=0.2)
    for _ in figure.both('Forearm'):
        limb(figure, 0.23, 0.11, 0.095, CREAM, shade=0.15)
    for _ in figure.both('Hand'):
        egg(figure, 0.12, (0, 0, 0), SKIN, shade=0.15)


def _trunk(figure):
    with figure.on('Chest'):
        figure.box((0.6, 0.44, 0.56), (0, 0, 0.23), COAT, bevel=0.12, segments=2)
        figure.box((0.17, 0.05, 0.42), (0, -0.205, 0.24), CREAM, bevel=0, material=PLAIN)
        for x in (-0.17, 0.17):
            strap(figure, x, 0.06, 0.23, 0.1, 0.52, 0.12, LEATHER)
    with figure.on('Pack'):
        figure.box((0.5, 0.3, 0.48), (0, 0.15, -0.2), 'C9A05E', bevel=0.1, segments=2)
        figure.box((0.32, 0.1, 0.2), (0, 0.32, -0.27), LEATHER)
        figure.rod((-0.33, 0.26, 0.08), (0.33, 0.26, 0.08), 0.12, 0.12, palette.CAR_RED, sides=8)
        for x in (-0.2, 0.14):
            figure.rod((x, 0.26, 0.08), (x + 0.06, 0.26, 0.08), 0.128, 0.128, CREAM, sides=8, material=PLAIN)


def _head(figure):
    with figure.on('Neck'):
        figure.box((0.74, 0.66, 0.64), (0, 0, 0.32), SKIN, bevel=0.17, segments=3, shade=0.12)
        figure.box((0.78, 0.38, 0.48), (0, 0.18, 0.42), HAIR, bevel=0.12, segments=2)
        figure.box((0.56, 0.46, 0.25), (0, -0.135, 0.07), HAIR, bevel=0.1, segments=2, taper=(1.3, 1), shade=0.15)
        egg(figure, (0.075, 0.07, 0.062), (0, -0.35, 0.235), 'FF9F78', sides=6, rings=3, material=PLAIN)
        for sign in (1, -1):
            egg(figure, (0.06, 0.075, 0.1), (sign * 0.39, -0.03, 0.3), SKIN, sides=6, rings=3)
            # Closed lids, which show when the eyes in front of them are flattened.
            figure.dot(0.085, 0.02, (sign * 0.16, -0.333, 0.345), INK, 6)
    with figure.on('Eyes'):
        for sign in (1, -1):
            figure.dot(0.094, 0.098, (sign * 0.16, -0.007, 0), WHITE, 10, GLOW)
            figure.dot(0.056, 0.072, (sign * 0.15, -0.012, -0.004), INK, 10, GLOW)
            figure.dot(0.02, 0.02, (sign * 0.15 - 0.02, -0.017, 0.026), WHITE, 6, GLOW)
    for _ in figure.both('Brow'):
        figure.box((0.21, 0.05, 0.06), (0, 0, 0), HAIR, bevel=0, material=PLAIN)
    with figure.on('Mouth'):
        grin = ((-0.135, 0.04), (-0.1, -0.015), (-0.04, -0.042), (0.04, -0.042), (0.1, -0.015), (0.135, 0.04))
        figure.poly([(x, -0.002, z) for x, z in grin], MOUTH)
        figure.poly([(x, -0.007, z) for x, z in ((-0.12, 0.035), (-0.09, 0), (0.09, 0), (0.12, 0.035))], WHITE, GLOW)
    with figure.on('Bubble'):
        egg(figure, 0.15, (0.09, -0.11, 0), 'CFF0FF', rings=4, material=GLOW, low='7FC4F0')


def _body():
    figure = BODY.figure()
    _limbs(figure)
    _trunk(figure)
    _head(figure)
    return figure


def _cap():
    figure = BODY.figure('Cap')
    with figure.on('Hat'), figure.at(rotation=(-11, 0, 0)):
        figure.lathe([(0.44, 0), (0.43, 0.1), (0.36, 0.23), (0.21, 0.31), (0, 0.33)], (0, 0, 0), palette.SURVIVOR_CAP,
                     sides=14)
        figure.ball((0.06, 0.06, 0.035), (0, 0, 0.335), CREAM, detail=1)
        figure.lathe([(0.33, 0), (0.32, 0.055)], (0, -0.34, 0.04), 'FFF8E8', (-2, 0, 0), 12, scale=(1.12, 0.85, 1),
                     shade=0.1)
        # From behind, the cap is most of what shows: its seams and the gap over its strap say which way he faces.
        for turn in (30, 90, 150):
            seam = [(0.437, 0.1), (0.367, 0.235), (0.214, 0.317), (0, 0.337)]
            figure.slab([*seam, *((-x, z) for x, z in seam[-2::-1])], 0.022, (0, 0, 0), '1C6CD0', (0, 0, turn + 90),
                        material=PLAIN, shade=0)
        with figure.at((0, 0.425, 0.125), (-22, 0, 180)):
            figure.dot(0.14, 0.1, (0, -0.012, 0), HAIR)
        figure.box((0.36, 0.05, 0.07), (0, 0.44, 0.035), CREAM, bevel=0, material=PLAIN)
    return figure


def _helmet():
    figure = BODY.figure('Helmet')
    with figure.on('Hat'), figure.at(rotation=(-11, 0, 0)):
        figure.lathe([(0.53, -0.04), (0.46, 0.04), (0.42, 0.22), (0.25, 0.36), (0, 0.39)], (0, 0, 0), '4DB8FF',
                     sides=12, low=palette.SURVIVOR_CAP)
        figure.slab([(-0.42, 0.2), (-0.27, 0.41), (0, 0.46), (0.27, 0.41), (0.46, 0.16)], 0.13, (0, 0, 0),
                    COAT, (0, 0, 90))
        figure.rod((0, -0.38, 0.16), (0, -0.52, 0.17), 0.1, 0.12, palette.IRON, sides=8)
        figure.dot(0.09, 0.09, (0, -0.53, 0.17), 'FFF3A8', material=GLOW)
    return figure


def _vest():
    figure = BODY.figure('Vest')
    with figure.on('Chest'):
        figure.box((0.67, 0.54, 0.46), (0, 0, 0.24), ARMOUR, bevel=0.1)
        for x in (-0.14, 0.14):
            figure.box((0.2, 0.08, 0.17), (x, -0.29, 0.17), CREAM, bevel=0)
    for sign in figure.both('Arm'):
        figure.lathe([(0.2, -0.08), (0.17, 0.08), (0, 0.17)], (sign * 0.02, 0, 0), ARMOUR, (0, sign * 20, 0), 7)
    return figure


def _boots():
    figure = BODY.figure('Boots')
    for _ in figure.both('Shin'):
        figure.rod((0, 0, -0.02), (0, 0, -0.23), 0.165, 0.135, palette.CHROME)
    for _ in figure.both('Foot'):
        figure.box((0.32, 0.47, 0.23), (0, -0.07, -0.012), palette.CHROME, bevel=0.06, taper=(0.9, 0.82))
        figure.rod((0, -0.27, 0), (0, -0.42, 0.03), 0.07, 0, palette.COIN, sides=4)
    return figure


def build():
    model = Model(_body(), _cap(), _helmet(), _vest(), _boots())
    model.socket('Weapon', parent='HandR')
    model.socket('Carry', (0, 0.2, 1.28), parent='Chest')
    model.socket('Spitter', (0.6, 0.2, 0.42), parent='Chest')
    model.clips = survivor_clips.clips()
    return model
