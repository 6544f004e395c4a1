"""The game's logo and the application icon."""
from Interface.canvas import BLUE, CREAM, GOLD, GREEN, INK, PINE, RED, SKY, SLATE, SNOW, STEEL, Canvas, Sprite
from Interface.shapes import around, box, disc, lettering, line, mirrored, path, placed
from Interface.symbols import timeline_zombie_on

# Each letter of the logo: its centre, baseline, size and tilt.
LETTERS = (('S', -408, 128, 215, -7), ('t', -301, 118, 180, -4), ('a', -201, 112, 175, -3), ('l', -112, 108, 170, -1),
           ('l', -54, 106, 170, 2), ('w', 52, 106, 175, 0), ('o', 176, 110, 175, 3), ('o', 286, 115, 175, 4),
           ('d', 398, 124, 180, 6))


def pine(canvas, x, y, scale):
    with canvas.at(x, y, scale):
        for top, half in ((-10, 36), (-30, 28), (-50, 19)):
            canvas.solid(path(f'M0 {top}L{half} {top + 38}L0 {top + 45}L{-half} {top + 38}Z', 3), PINE, gloss=0.2)


def car(canvas, x, y, scale):
    """The stalled car from the front, steaming."""
    with canvas.at(x, y, scale, -5):
        canvas.solid(mirrored(box(29, 32, 16, 22, 5)), SLATE)
        canvas.solid(box(-3, -42, 34, 14, 4), GOLD, lip=0.6)
        canvas.solid(path('M-24-33L24-33L33-4L-33-4Z', 7), CREAM)
        canvas.solid(path('M-20-27L20-27L26-8L-26-8Z', 3), SKY, outline=0.5, lip=0)
        canvas.shine(line('M-8-25L-16-11M0-25L-4-18', 3))
        canvas.solid(box(0, 11, 84, 36, 13), RED)
        canvas.solid(disc(-27, 8, 8), GOLD, outline=0.6, lip=0)
        canvas.solid(disc(27, 8, 8), STEEL, outline=0.6, lip=0)
        canvas.flat(line('M-11 5L11 5M-11 12L11 12', 3.5) + line('M24 5L30 11M30 5L24 11', 2), INK)
        canvas.solid(placed(box(0, 0, 88, 10, 5), 0, 27, turn=5), STEEL, lip=0.6)
        canvas.solid(disc(31, -12, 5) + disc(39, -23, 7) + disc(43, -38, 10) + disc(34, -42, 7), SNOW, outline=0.7)


def logo():
    canvas = Canvas(1000, 440, scale=0.95, outline=8, lip=11)
    for x, y, scale in ((-330, -10, 1.9), (335, -10, 1.9), (-185, -55, 2.5), (225, -55, 2.5)):
        pine(canvas, x, y, scale)
    car(canvas, 22, -80, 2.3)
    glyphs = [placed(lettering(letter, size, 17), x, y + 40, turn=turn) for letter, x, y, size, turn in LETTERS]
    backing = sum(glyphs, []) + line('M-400 110C-200 80 200 80 400 110', 90)
    canvas.flat(placed(backing, y=8), INK, grow=22)
    canvas.flat(backing, INK, grow=18)
    for index, glyph in enumerate(glyphs):
        canvas.solid(glyph, GOLD if index < len('Stall') else GREEN, outline=0.7, gloss=0.7)
    return Sprite('Logo', canvas)


def app_icon():
    canvas = Canvas(512, 512, scale=5, outline=11, lip=14)
    canvas.solid(box(0, 0, 97, 96, 21), BLUE)
    rays = canvas.coverage(around(path('M0 0L80-11L80 11Z'), 12))
    canvas.paint(rays * canvas.coverage(box(0, -1, 97, 93, 21)) * 0.15, SNOW.top)
    for x in (-26, 26):
        pine(canvas, x, -12, 0.52)
    car(canvas, -3, 5, 0.8)
    with canvas.at(27, 27, 0.38, 12):
        canvas.outline, canvas.lip = 9, 9
        timeline_zombie_on(canvas)
    return Sprite('AppIcon', canvas)


def sprites():
    return [logo(), app_icon()]
