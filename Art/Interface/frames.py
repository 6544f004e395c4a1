"""Panels, buttons, cards, bars and backdrops. Borders are (left, bottom, right, top)."""
import numpy as np

from Interface.canvas import (BLUE, CREAM, GOLD, GREEN, INK, NAVY, NIGHT, ORANGE, PURPLE, RED, SKY, SLATE, SNOW, WHITE,
                              Canvas, Sprite, Tone, fade, icons)
from Interface.shapes import around, box, disc, line, mirrored, path, placed, polar, polygon, ring

BUTTON_TONES = {'Blue': BLUE, 'Orange': ORANGE, 'Green': GREEN, 'Red': RED, 'Grey': SLATE}
FILL_TONES = {'Blue': SKY, 'Green': GREEN, 'Yellow': GOLD, 'Red': RED, 'White': Tone('F4F4F4', 'C8C8C8', 'B0B0B0')}
TILE_TONES = {'Orange': Tone('FFD04D', 'FF9F24', 'E5821A'), 'Blue': SKY, 'Navy': Tone('626CB0', '4F579A', '434A88')}


def slab(width, height, radius, tone):
    """An outlined slab over its shadow, filling the canvas."""
    canvas = Canvas(width, height)
    face = box(0, -4, width - 12, height - 20, radius)
    canvas.flat(placed(face, y=8), '000814', 0.3, grow=5)
    canvas.solid(face, tone)
    return canvas


def panels():
    for name, tone in (('PanelNavy', NAVY), ('PanelCream', CREAM)):
        yield Sprite(name, slab(160, 160, 28, tone), (40, 52, 40, 40))
    yield Sprite('Tooltip', slab(112, 112, 18, CREAM), (28, 42, 28, 30))
    yield Sprite('KeyCap', slab(80, 88, 13, SNOW), (22, 36, 22, 24))
    for name, tone in (('PanelInset', NIGHT), ('PanelWhite', Tone(WHITE, WHITE, WHITE))):
        canvas = Canvas(96, 96)
        canvas.solid(box(0, 0, 94, 94, 22), tone, outline=0, lip=0.4, gloss=0)
        yield Sprite(name, canvas, (28,) * 4)
    tail = Canvas(56, 36)
    tail.flat(path('M-20-22L0 8L20-22Z', 4), INK, grow=5)
    tail.flat(path('M-20-22L0 8L20-22Z', 4), CREAM.top)
    yield Sprite('TooltipTail', tail)
    for name, tone in TILE_TONES.items():
        canvas = Canvas(128, 128)
        canvas.solid(box(0, 0, 126, 126, 24), tone, outline=0, lip=0.5, gloss=0.3)
        yield Sprite('Tile' + name, canvas, (30,) * 4)


def buttons():
    for prefix, width, names in (('Button', 192, BUTTON_TONES), ('ButtonSquare', 128, ('Blue', 'Orange', 'Red'))):
        for name in names:
            canvas = slab(width, 128, 30, BUTTON_TONES[name])
            canvas.shine(placed(line('M0 14C1 6 6 1 14 0', 6), 19 - width / 2, -45), 0.65)
            yield Sprite(prefix + name, canvas, (44, 52, 44, 44))


def cards():
    for name, tone in (('Common', BLUE), ('Rare', GOLD), ('Ability', PURPLE)):
        canvas = slab(224, 224, 36, tone)
        page = box(0, -7, 184, 170, 24)
        canvas.flat(page, tone.lip, grow=3)
        canvas.solid(page, CREAM, outline=0, lip=0)
        if name != 'Common':
            for y in (-89, 75):
                canvas.solid(mirrored(placed(path('M0-9L9 0L0 9L-9 0Z', 3), 88, y)),
                             RED if name == 'Rare' else SKY, outline=0.6, lip=0.4)
        yield Sprite('Card' + name, canvas, (52, 64, 52, 52))
    for name, tone in (('Ribbon', ORANGE), ('RibbonBlue', BLUE), ('RibbonRed', RED)):
        canvas = Canvas(448, 168, outline=6)
        canvas.solid(mirrored(path('M130-30L212-30L188 20L212 70L130 70Z', 6)), Tone(tone.bottom, tone.lip, tone.lip),
                     gloss=0.2)
        canvas.flat(mirrored(path('M130 40L166 40L130 72Z', 4)), INK)
        canvas.solid(box(0, -16, 336, 120, 16), tone)
        yield Sprite(name, canvas, (112, 0, 112, 0))


def bars():
    for suffix, height, rim, names in (('', 56, 6, FILL_TONES), ('Small', 24, 4, ('Green', 'Yellow', 'Red', 'White'))):
        inner = height - 2 * rim
        frame = Canvas(height * 2, height)
        frame.flat(box(0, 0, height * 2, height, height / 2), INK)
        frame.flat(box(0, 0, height * 2 - 2 * rim, inner, inner / 2), NIGHT.bottom)
        yield Sprite('BarFrame' + suffix, frame, (height // 2, 0, height // 2, 0))
        for name in names:
            fill = Canvas(inner * 2, inner)
            fill.solid(box(0, 0, inner * 2, inner, inner / 2), FILL_TONES[name], outline=0, lip=0, gloss=0)
            fill.shine(box(0, -inner * 0.26, inner * 1.4, inner * 0.22, inner * 0.11), 0.45)
            yield Sprite(f'BarFill{name}{suffix}', fill, (inner // 2, 0, inner // 2, 0))
    for name, tone in (('On', GOLD), ('Off', Tone('E6D8BC', 'D8C8A8', 'C4B28E'))):
        pip = Canvas(48, 48, outline=4, lip=4)
        pip.solid(path('M0-14L14 0L0 14L-14 0Z', 8), tone)
        yield Sprite('Pip' + name, pip)
    rounds = Canvas(220, 32, lip=3)
    for i in range(10):
        rounds.solid(box(22 * i - 99, 0, 16, 30, 6), Tone('FFFFFF', 'F2E6DC', 'C0A898'), outline=0, gloss=0)
    yield Sprite('AmmoRow', rounds)


def level_hexagon(canvas):
    canvas.solid(polygon([polar(41, 30 + 60 * i) for i in range(6)], 17), GOLD, lip=1.2)


def hint_frame():
    """A holder for an icon with an arrowhead beyond it, apart, so that it points away and marks no place.

    The frame is turned to point its top at something off the screen; the icon stays upright in the middle.
    """
    size = 256
    canvas = Canvas(size, size, size / 160, outline=size / 34, lip=size / 30)
    canvas.solid(path('M0-72L34-45L-34-45Z', 6), ORANGE, lip=0.6)
    canvas.solid(disc(0, 0, 34), GOLD, lip=0)
    canvas.flat(disc(0, 0, 28), CREAM.top)
    return Sprite('HintFrame', canvas)


def circle(canvas):
    canvas.flat(disc(0, 0, 55))


def ring_fill(canvas):
    canvas.flat(ring(48, 13))


def joystick():
    base = Canvas(288, 288)
    base.flat(disc(0, 0, 138), '0E1428', 0.26)
    base.shine(ring(138, 5) + around(line('M102-13L115 0L102 13', 7), 4), 0.45)
    yield Sprite('JoystickBase', base)
    stick = Canvas(144, 144)
    stick.flat(disc(0, 8, 60), '0E1428', 0.22)
    for shape, alpha in ((disc(0, 0, 60), 0.55), (ring(60, 4), 0.8), (disc(0, 0, 42), 0.22)):
        stick.shine(shape, alpha)
    yield Sprite('JoystickStick', stick)


def backdrops():
    rays, glow, vignette = (Canvas(size, size) for size in (512, 256, 256))
    beams = rays.coverage(around(path('M0 0L300-42L300 42Z'), 12))
    rays.paint(np.maximum(beams, fade(rays.radius(), 0.5, 0)) * fade(rays.radius(), 1, 0.1), WHITE)
    glow.paint(fade(glow.radius(), 1, 0), WHITE)
    vignette.paint(fade(vignette.radius(), 0.55, 1.4), WHITE)
    return [Sprite('Rays', rays), Sprite('Glow', glow), Sprite('Vignette', vignette)]


def sprites():
    for group in (panels, buttons, cards, bars, joystick, backdrops):
        yield from group()
    yield from icons(160, [level_hexagon, circle, ring_fill])
    yield hint_frame()
