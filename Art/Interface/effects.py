"""Particle and ground-marker textures: white and grey, to be tinted. Directed ones point right (+u)."""
import random

import numpy as np

from Interface import shapes
from Interface.canvas import WHITE, Canvas, Sprite, Tone, fade, icons
from Interface.shapes import arc, around, line, path, placed, polar, polygon

SHADED = Tone(WHITE, 'EEEEEE', 'BEBEBE')
RIM = 'D0D0D0'


def jagged(seed, tips, outer, inner):
    """An uneven star."""
    chance = random.Random(seed)
    return polygon([polar((inner if i % 2 else outer) * chance.uniform(0.72, 1), i * 180 / tips)
                    for i in range(2 * tips)])


def hot_core(canvas, shape, x=0, y=0):
    canvas.flat(shape, RIM)
    canvas.flat(placed(shape, x, y, 0.62))


def soft_glow(canvas):
    canvas.paint(fade(canvas.radius(), 1, 0) ** 1.5, WHITE)


def disc(canvas):
    canvas.flat(shapes.disc(0, 0, 55))


def ring(canvas):
    canvas.flat(shapes.ring(51.5, 7))


def thin_ring(canvas):
    canvas.flat(shapes.ring(55, 0.8))


def soft_ring(canvas):
    radius = canvas.radius()
    canvas.paint(fade(radius, 0.45, 0.92) ** 2 * fade(radius, 1, 0.92), WHITE)


def dashed_ring(canvas):
    canvas.flat(around(arc(52, -8, 8, 5), 12))


def target_ring(canvas):
    canvas.paint(canvas.coverage(shapes.disc(0, 0, 54)) * (0.18 + 0.3 * fade(canvas.radius(), 0.5, 1)), WHITE)
    canvas.flat(shapes.ring(8, 3))
    warning_rim(canvas)


def warning_rim(canvas):
    canvas.flat(shapes.ring(53, 4) + around(path('M50-6L39 0L50 6Z', 2), 4))


def spark_streak(canvas):
    canvas.flat(path('M-54 0L38-9C58-9 58 9 38 9Z'))


def star(canvas):
    canvas.flat(placed(shapes.SPARKLE, scale=1.18))


def hit_burst(canvas):
    hot_core(canvas, jagged(3, 9, 55, 26))


def crit_burst(canvas):
    hot_core(canvas, jagged(8, 12, 54, 29))
    canvas.flat(around(path('M33 0L53-2.5L53 2.5Z'), 6, 15))


def muzzle_flash(canvas):
    hot_core(canvas, path('M-52 0L-42-14L-36-36L-22-17L6-32L-1-12L55 0L-1 12L6 32L-22 17L-36 36L-42 14Z'), x=-14)


def smoke_puff(canvas):
    for x, y, radius in ((-14, -23, 26), (20, -18, 25), (-29, 9, 24), (29, 14, 23), (0, 18, 31)):
        canvas.solid(shapes.disc(x, y, radius), SHADED, outline=0, lip=1.6, gloss=0)


def flame(canvas):
    hot_core(canvas, placed(shapes.FLAME, scale=1.15), y=15)


def splat(canvas):
    chance = random.Random(5)
    blot = shapes.disc(0, 0, 28)
    for i in range(9):
        reach, size = chance.uniform(25, 42), chance.uniform(5, 10)
        arm = path(f'M14-13C26-3 {reach} -3 {reach} 0C{reach} 3 26 3 14 13Z') + shapes.disc(reach, 0, size)
        blot += placed(arm + placed(shapes.disc(48, 0, size * 0.35), turn=19), turn=i * 40 + chance.uniform(-8, 8))
    canvas.solid(blot, SHADED, outline=0, lip=0.5, gloss=0)


def bubble(canvas):
    canvas.flat(shapes.disc(0, 0, 51), alpha=0.28)
    canvas.flat(shapes.ring(50, 7) + arc(33, 200, 255, 10))


def shard(canvas):
    canvas.flat(path('M-8-52L36-10L16 50L-34 18Z'), 'BEBEBE')
    canvas.flat(path('M-8-52L6 4L-34 18Z'))
    canvas.flat(path('M-8-52L36-10L6 4Z'), 'E2E2E2')


def plus(canvas):
    canvas.solid(placed(shapes.PLUS, scale=1.35), SHADED, outline=0)


def crack(canvas):
    chance = random.Random(11)
    for branch in range(7):
        reach = chance.uniform(42, 54)
        spine = [(reach * i / 5, chance.uniform(-5, 5) if i else 0, 3.4 * (1 - i / 5)) for i in range(6)]
        edge = [(x, y - half) for x, y, half in spine] + [(x, y + half) for x, y, half in reversed(spine)]
        fork_x, fork_y, _ = spine[2]
        fork = polygon([(fork_x - 3, fork_y), (fork_x + 13, fork_y + 13), (fork_x + 2, fork_y)])
        canvas.flat(placed(polygon(edge) + fork, turn=branch * 360 / 7 + chance.uniform(-10, 10)))


def scorch(canvas):
    radius = canvas.radius()
    canvas.paint(np.maximum(canvas.coverage(jagged(2, 18, 56, 36)) * fade(radius, 1.1, 0.2), fade(radius, 0.8, 0.3)),
                 WHITE)


def chevron_strip(canvas):
    canvas.flat(shapes.box(0, 0, 120, 110), alpha=0.35)
    canvas.flat(strip_edges() + path('M-30-36L-2-36L32 0L-2 36L-30 36L4 0Z', 3))


def strip_edges():
    return around(line('M-60 52L60 52', 6), 2)


def floor_dot(canvas):
    canvas.solid(shapes.disc(0, 0, 36), SHADED, lip=0)


def floor_arrow(canvas):
    canvas.solid(line('M-16-32L18 0L-16 32', 22), SHADED, lip=0)


def trail():
    canvas = Canvas(128, 64)
    along, across = canvas.grid()
    canvas.paint(fade(along, -1, 1) * fade(np.abs(across), 1, 0.35), WHITE)
    return Sprite('Trail', canvas)


def sprites():
    yield from icons(128, [soft_glow, spark_streak, star, hit_burst, muzzle_flash, smoke_puff, flame, bubble,
                           shard, plus, chevron_strip, floor_dot, floor_arrow])
    yield from icons(256, [disc, ring, soft_ring, dashed_ring, target_ring, warning_rim, crit_burst, splat, crack,
                           scorch])
    yield from icons(768, [thin_ring])
    yield trail()
