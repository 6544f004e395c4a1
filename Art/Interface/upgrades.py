"""The pictures on the level-up cards."""
from Interface.canvas import (BLUE, GOLD, GREEN, INK, ORANGE, PINK, PURPLE, RED, SKIN, SKY, SLATE, SNOW, STEEL, WOOD,
                              icons)
from Interface.shapes import (ARROW, BOLT, HEART, PLUS, SHIELD, SPARKLE, arc, around, box, circling_arrow, disc, line,
                              mirrored, path, placed, ring, star)

WING = path('M0 8C0-14 16-26 38-30C38-20 34-14 28-11L33-10C31-2 26 2 20 3L23 6C18 14 8 16 0 8Z', 2)


def bullet(canvas, x, y, scale, turn=0):
    """A cartridge pointing up."""
    with canvas.at(x, y, scale, turn):
        canvas.solid(path('M-13-8C-13-26-7-37 0-43C7-37 13-26 13-8Z'), RED, lip=0)
        canvas.solid(box(0, 13, 29, 44, 3) + box(0, 37, 35, 9, 3), GOLD, outline=0.85, lip=0.7)
        canvas.shine(line('M-7-2L-7 24', 4.5) + line('M-6-17L-3-27', 3.5), 0.7)


def heart(canvas, x, y, scale, tone=RED):
    with canvas.at(x, y, scale):
        canvas.solid(HEART, tone)
        canvas.shine(line('M-32-13C-32-21-27-25-21-25', 6), 0.7)


def coin(canvas, x, y, scale):
    with canvas.at(x, y, scale):
        canvas.solid(disc(0, 0, 20), GOLD, lip=0.6)
        canvas.flat(disc(0, -1, 14), ORANGE.bottom)
        canvas.shine(placed(star(5, 10, 4.5, 2), y=-1), 0.9)


def speed_lines(canvas, commands):
    canvas.solid(line(commands, 6), SKY, outline=0.8, lip=0)


def raise_badge(canvas):
    canvas.solid(placed(ARROW, 29, 25, 0.58), GREEN)


def attack(canvas):
    canvas.solid(star(9, 49, 33, 2), RED)
    canvas.solid(star(9, 34, 24), ORANGE, outline=0, lip=0, gloss=0)
    bullet(canvas, -2, 0, 0.95, 35)
    raise_badge(canvas)


def godmode(canvas):
    canvas.solid(placed(SHIELD, y=4, scale=1.05), GOLD)
    canvas.solid(placed(SHIELD, y=3, scale=0.76), PURPLE, outline=0.5, lip=0)
    canvas.solid(placed(star(5, 19, 9, 3), y=1), SNOW, outline=0.6, lip=0.5)
    canvas.solid(placed(SPARKLE, 34, -34, 0.32) + placed(SPARKLE, -35, 30, 0.27), SNOW, outline=0.7, lip=0)


def heal(canvas):
    canvas.solid(line('M-15-22L-15-36L15-36L15-22', 8), SLATE, lip=0.4)
    canvas.solid(box(0, 9, 92, 68, 14), SNOW, lip=1.4)
    canvas.solid(placed(PLUS, y=7, scale=0.62), GREEN, outline=0.6, lip=0.6)


def max_health(canvas):
    heart(canvas, -2, -2, 1.08)
    raise_badge(canvas)


def multibullet(canvas):
    for x, y, turn in ((-29, 6, -24), (29, 6, 24), (0, -5, 0)):
        bullet(canvas, x, y, 0.8, turn)


def multishot(canvas):
    speed_lines(canvas, 'M-46-30L-30-30M-40-16L-30-16M-34 16L-16 16M-26 30L-16 30')
    bullet(canvas, 8, -23, 0.78, 90)
    bullet(canvas, 17, 22, 0.78, 90)


def penetration(canvas):
    canvas.solid(placed(box(0, 0, 20, 44, 4), -8, -25, turn=12) + placed(box(0, 0, 20, 44, 4), -8, 25, turn=-12), WOOD)
    canvas.solid(placed(star(3, 6, 4, 2), 22, -30) + placed(star(3, 7, 4, 2), 26, 29, turn=30), WOOD, lip=0.4)
    speed_lines(canvas, 'M-47-6L-10-6M-39 6L-10 6')
    bullet(canvas, 17, 0, 0.76, 90)


def regeneration(canvas):
    canvas.solid(around(circling_arrow(39, 195, 325, 9), 2), GREEN, lip=0.6)
    heart(canvas, 0, 2, 0.6)


def reload_speed(canvas):
    canvas.solid(circling_arrow(38, -20, 275, 10), SKY, lip=0.6)
    bullet(canvas, 0, 2, 0.62, 25)


def second_wind(canvas):
    canvas.solid(mirrored(placed(WING, 14, 4, 0.95)), SNOW, lip=0.7)
    heart(canvas, 0, 17, 0.7, PINK)
    canvas.solid(line('M-19-33C-19-44 19-44 19-33C19-22-19-22-19-33', 5), GOLD, outline=0.8, lip=0)


def attack_speed(canvas):
    speed_lines(canvas, 'M-45 22L-32 9M-38 38L-26 26')
    bullet(canvas, -3, -12, 0.92, 45)
    canvas.solid(placed(BOLT, 27, 17, 0.74, 8), SKY, lip=0.6)


def carry_speed(canvas):
    speed_lines(canvas, 'M-47-18L-28-18M-42 0L-28 0M-47 18L-32 18')
    with canvas.at(12, 0, 1, 10):
        canvas.solid(box(0, 0, 64, 64, 6), WOOD)
        canvas.flat(box(0, -1, 42, 42, 2), WOOD.lip)
        canvas.solid(mirrored(line('M-19-20L19 18', 9)), WOOD, outline=0.4, lip=0.3)
        canvas.flat(around(disc(26, 25, 2.2), 4), INK)


def combat_stance(canvas):
    canvas.solid(path('M-38 10C-40-48 40-48 38 10L46 22C20 14-20 14-46 22Z', 4), GREEN)
    canvas.solid(line('M-27 22C-22 48 22 48 27 22', 7), WOOD, lip=0.3)
    canvas.solid(line('M-43 19C-20 10 20 10 43 19', 10), SLATE, lip=0.5)
    canvas.solid(placed(star(5, 14, 6.5, 2), y=-11), GOLD, outline=0.6, lip=0.4)


def crit_chance(canvas):
    canvas.solid(disc(0, 0, 40), RED)
    canvas.flat(ring(24, 11))
    canvas.solid(around(line('M0-32L0-46', 7), 4), SNOW, outline=0.8, lip=0)
    canvas.solid(star(8, 19, 9, 1), GOLD, outline=0.6, lip=0)


def evasion(canvas):
    figure = disc(12, -33, 12) + line('M6-14L-2 10', 17) + line('M-22-6L-12-18L8-15L18-2L30-6', 9)
    figure += line('M-2 10L15 21L12 41M-2 10L-10 27L-26 32', 11)
    canvas.flat(placed(figure, -22), PURPLE.top, 0.6)
    canvas.flat(placed(figure, -6), PURPLE.bottom, 0.7)
    canvas.solid(placed(figure, 13), SKY, lip=0.6)


def knockback(canvas):
    canvas.solid(placed(star(8, 30, 17, 1), 20, -16), GOLD, lip=0.5)
    with canvas.at(-6, 7, 1, -30):
        canvas.solid(box(-31, 2, 20, 36, 5), SNOW)
        canvas.solid(box(5, 2, 60, 48, 22), RED)
        canvas.solid(line('M-10-19L6-21', 17), RED, outline=0.7, lip=0.6)
        canvas.shine(arc(17, -40, 20, 5, 10, 1))


def magazine_extension(canvas):
    bullet(canvas, -10, -35, 0.56, 90)
    canvas.solid(path('M-32-23L8-23C8 0 10 16 20 32L-16 45C-28 24-32 4-32-23Z', 4), STEEL)
    canvas.flat(line('M-20-12C-19 6-16 18-10 30M-5-12C-4 4-2 14 4 25', 4.5), SLATE.bottom)
    canvas.solid(placed(PLUS, 28, 6, 0.52), GREEN, lip=0.7)


def money_radius(canvas):
    with canvas.at(-11, 11, 1, 45):
        canvas.solid(line('M-22-12L-22 4C-22 34 22 34 22 4L22-12', 19), RED)
        canvas.solid(mirrored(box(22, -17, 20, 15, 2)), SNOW, lip=0.6)
    coin(canvas, 29, -29, 0.95)


def movement_speed(canvas):
    canvas.solid(path('M-22-30L8-30C8-8 14-2 30 3C44 7 46 16 45 26L-26 26Z', 4), BLUE)
    canvas.solid(box(10, 31, 78, 14, 6), SNOW, lip=0.7)
    canvas.solid(box(-7, -31, 38, 12, 5), SKIN, lip=0.5)
    canvas.shine(line('M2-10L10-14M7-1L15-6M16 6L22 0', 4), 0.95)
    canvas.solid(placed(WING, -10, 5, 1, mirror=True), GOLD, lip=0.6)


def ricochet(canvas):
    canvas.solid(box(0, 39, 84, 15, 5), STEEL)
    canvas.solid(line('M-43-26L-10 25L8-1', 8), SKY, lip=0)
    canvas.solid(placed(star(7, 18, 9, 1), -10, 25), GOLD, outline=0.8, lip=0)
    bullet(canvas, 22, -19, 0.7, 36)


def sprites():
    return icons(256, [attack, godmode, heal, max_health, multibullet, multishot, penetration, regeneration,
                       reload_speed, second_wind, attack_speed, carry_speed, combat_stance, crit_chance, evasion,
                       knockback, magazine_extension, money_radius, movement_speed, ricochet])
