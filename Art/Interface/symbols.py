"""The small pictures on buttons and in the HUD, and the language flags."""
from Interface.canvas import (BLUE, GOLD, GREEN, INK, PINK, PURPLE, RED, SKIN, SKY, SLATE, SNOW, STEEL, WHITE, WOOD,
                              Canvas, Sprite, icons, lowered)
from Interface.shapes import (ARROW, CHECK, HEART, arc, around, box, circling_arrow, disc, line, mirrored, path, placed,
                              star)

FLAG_RED, FLAG_BLUE = 'E23A3E', '2A55B8'
# Stripes as (colour, share of the flag), and whether they stand upright.
FLAG_STRIPES = {
    'EN': ([(FLAG_BLUE, 1)], False),
    'RU': ([(WHITE, 1 / 3), (FLAG_BLUE, 1 / 3), (FLAG_RED, 1 / 3)], False),
    'FR': ([(FLAG_BLUE, 1 / 3), (WHITE, 1 / 3), (FLAG_RED, 1 / 3)], True),
    'DE': ([('2C2A36', 1 / 3), (FLAG_RED, 1 / 3), ('FFCE2E', 1 / 3)], False),
    'ES': ([(FLAG_RED, 0.25), ('FFCE2E', 0.5), (FLAG_RED, 0.25)], False),
}
SPEAKER = path('M-40-13L-24-13L-3-32L-3 32L-24 13L-40 13Z', 8)


def gear(canvas):
    canvas.solid(disc(0, 0, 33) + around(path('M28-10L43-6L43 6L28 10Z', 5), 8), SNOW, outline=1.3, lip=0.6)
    canvas.flat(disc(0, 0, 16), INK)


def close(canvas):
    canvas.solid(mirrored(line('M-27-27L27 27', 22)), SNOW, outline=1.3)


def sound_on(canvas):
    canvas.solid(SPEAKER + arc(20, -42, 42, 8, x=2) + arc(39, -46, 46, 8, x=2), SNOW, lip=0.6)


def sound_off(canvas):
    canvas.solid(SPEAKER, STEEL, lip=0.6)
    canvas.solid(placed(mirrored(line('M-12-12L12 12', 11)), 30), RED, lip=0.6)


def phone(canvas, tone, screen):
    canvas.solid(box(0, 0, 44, 80, 10), tone)
    canvas.solid(box(0, -5, 30, 52, 4), screen, outline=0, lip=0)
    canvas.flat(disc(0, 28, 3.5), INK)


def vibration_on(canvas):
    phone(canvas, SNOW, SKY)
    canvas.solid(mirrored(line('M36-22L44-11L36 0L44 11L36 22', 6)), SNOW, lip=0)


def vibration_off(canvas):
    phone(canvas, STEEL, SLATE)
    canvas.solid(line('M-34 34L34-34', 11), RED, lip=0.6)


def ad_badge(canvas):
    canvas.solid(line('M-15-43L0-26L15-43', 6), STEEL, lip=0)
    canvas.solid(box(0, 9, 92, 70, 16), PURPLE)
    canvas.solid(path('M-10-8L17 7L-10 22Z', 7), SNOW, outline=0.7, lip=0.5)


def reroll(canvas):
    canvas.solid(around(circling_arrow(32, 195, 310, 13), 2), SNOW, lip=0.7)


def take_all(canvas):
    for x, y, turn, tone in ((-21, 3, -18, BLUE), (21, 3, 18, PURPLE), (0, -2, 0, GOLD)):
        canvas.solid(placed(box(0, 0, 44, 66, 8), x, y, turn=turn), tone)
    canvas.solid(placed(CHECK, 0, -3, 0.42), SNOW, outline=0.7, lip=0.3)


def drop(canvas):
    canvas.solid(line('M-40 24L-40 40L40 40L40 24', 11), SNOW, lip=0.6)
    canvas.solid(placed(ARROW, 0, -12, 0.88, 180), SNOW)


def lens(canvas):
    canvas.solid(line('M16 16L38 38', 16), WOOD)
    canvas.solid(disc(-11, -11, 35), SNOW)
    canvas.solid(disc(-11, -12, 22), SKY, outline=0.6, lip=0)
    canvas.shine(arc(14, 190, 260, 5, -11, -12), 0.9)


def checkmark(canvas):
    canvas.solid(placed(CHECK, scale=1.15), GREEN, outline=1.2)


def timeline_zombie_on(canvas):
    canvas.solid(box(0, 2, 76, 84, 26) + mirrored(disc(39, 4, 8)), GREEN)
    canvas.solid(disc(10, -35, 11) + disc(25, -30, 12), PINK, outline=0.6, lip=0.5)
    for x, radius in ((-17, 13), (18, 10)):
        canvas.solid(disc(x, -4, radius), SNOW, outline=0.6, lip=0.3)
        canvas.flat(disc(x + 1, -3, 4.5), RED.bottom)
    canvas.flat(box(0, 26, 44, 19, 8), INK)
    canvas.flat(box(-9, 23, 9, 9, 2) + box(4, 23, 9, 9, 2) + box(13, 31, 7, 6, 2))


def timeline_chest_on(canvas):
    canvas.solid(box(0, 18, 84, 42, 7), WOOD)
    canvas.solid(path('M-43 0C-45-30-36-36-24-36L24-36C36-36 45-30 43 0Z'), WOOD)
    canvas.solid(mirrored(box(28, 1, 12, 76, 4)) + box(0, 0, 90, 9, 4), GOLD, outline=0.6, lip=0.5)
    canvas.solid(box(0, 4, 22, 26, 7), GOLD, outline=0.7, lip=0.5)
    canvas.flat(disc(0, 0, 4) + line('M0 0L0 8', 4), INK)


def spent(canvas, painter):
    """A timeline mark that has been passed: smaller and greyed."""
    with canvas.at(scale=0.85):
        painter(canvas)
    canvas.desaturate(SLATE.top)


def timeline_zombie_off(canvas):
    spent(canvas, timeline_zombie_on)


def timeline_chest_off(canvas):
    spent(canvas, timeline_chest_on)


def heart(canvas):
    canvas.solid(HEART, RED)


def skull(canvas):
    canvas.solid(box(0, -10, 84, 68, 33) + box(0, 26, 50, 34, 10), SNOW)
    canvas.flat(mirrored(disc(18, -5, 12.5)) + path('M0 9L5 18L-5 18Z', 3) + mirrored(line('M8 30L8 43', 3.5)), INK)
    canvas.flat(line('M12-44L8-35L15-30L12-25', 2.5), INK)
    canvas.flat(mirrored(disc(17, -4, 4)), RED.bottom)


def trophy(canvas):
    canvas.solid(mirrored(line('M26-32L43-32C44-12 36-4 20-2', 7)), GOLD, lip=0.4)
    canvas.solid(box(0, 20, 14, 26, 3), GOLD)
    canvas.solid(path('M-28-42L28-42C30-8 20 12 0 12C-20 12-30-8-28-42Z', 4), GOLD)
    canvas.solid(box(0, 38, 54, 17, 5), WOOD)
    canvas.shine(placed(star(5, 14, 6.5, 2), 0, -18), 0.9)


def tap_arrow(canvas):
    canvas.solid(path('M-32-22L32-22L0 26Z', 16), GOLD, outline=1.3)


def tap_hand(canvas):
    fingers = line('M-10-38L-10 10', 17) + line('M6-6L6 10', 16) + line('M20-2L20 14', 15) + line('M32 4L32 20', 13)
    canvas.solid(fingers + box(10, 24, 56, 42, 19) + line('M-32 8L-10 32', 16), SKIN)
    canvas.flat(line('M-1-6L-1 8M13-3L13 9M26 2L26 11', 2.5), SKIN.lip)


def skip(canvas):
    canvas.solid(path('M-40-26L-8 0L-40 26ZM-4-26L28 0L-4 26Z', 9) + line('M38-26L38 26', 12), SNOW)


def lock(canvas):
    canvas.solid(line('M-20 0L-20-18C-20-47 20-47 20-18L20 0', 12), STEEL, lip=0.5)
    canvas.solid(box(0, 17, 74, 56, 13), GOLD)
    canvas.flat(disc(0, 10, 8) + line('M0 10L0 26', 7), INK)


def drop_down_arrow(canvas):
    canvas.solid(line('M-30-15L0 17L30-15', 20), SNOW, outline=1.3)


def flag(code):
    canvas = Canvas(144, 104)
    shape = box(0, 0, 132, 92, 16)
    cloth = canvas.coverage(shape)
    canvas.flat(shape, INK, grow=5)
    stripes, upright = FLAG_STRIPES[code]
    across = canvas.grid()[0] * 72 / 132 + 0.5 if upright else canvas.grid()[1] * 52 / 92 + 0.5
    start = 0
    for colour, share in stripes:
        canvas.paint(cloth * (across >= start), colour)
        start += share
    if code == 'EN':
        saltire, cross = 'M-66-46L66 46M-66 46L66-46', 'M-70 0L70 0M0-50L0 50'
        for lines, width, colour in ((saltire, 18, WHITE), (saltire, 7, FLAG_RED), (cross, 30, WHITE),
                                     (cross, 18, FLAG_RED)):
            canvas.paint(cloth * canvas.coverage(line(lines, width)), colour)
    canvas.paint((cloth - lowered(cloth, -7)) * 0.25, INK)
    canvas.paint((cloth - lowered(cloth, 4)) * 0.35, WHITE)
    return Sprite(code, canvas)


def sprites():
    yield from icons(128, [gear, close, sound_on, sound_off, vibration_on, vibration_off, ad_badge, reroll, take_all,
                           drop, lens, checkmark, timeline_zombie_on, timeline_zombie_off, timeline_chest_on,
                           timeline_chest_off, tap_arrow, tap_hand, skip, lock, drop_down_arrow, heart])
    yield from icons(384, [skull, trophy])


def flags():
    return map(flag, FLAG_STRIPES)
