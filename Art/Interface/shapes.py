"""Flat shapes. A shape is a list of parts, so `a + b` is their union. Angles are degrees, clockwise from the right."""
import math
import re
from collections import namedtuple

# `trace` adds the part's path to a cairo context; the path is stroked `width` wide, and filled too when `filled`.
Part = namedtuple('Part', 'trace width filled')
NUMBER = re.compile(r'-?[\d.]+(?:e-?\d+)?')


def polar(radius, angle):
    return radius * math.cos(math.radians(angle)), radius * math.sin(math.radians(angle))


def path(commands, width=0, filled=True):
    """A shape from absolute M (move), L (line), C (curve) and Z (close) commands. A width rounds its corners."""
    def trace(context):
        steps = {'M': context.move_to, 'L': context.line_to, 'C': context.curve_to, 'Z': context.close_path}
        for letter, numbers in re.findall(r'([MLCZ])([^MLCZ]*)', commands):
            steps[letter](*map(float, NUMBER.findall(numbers)))
    return [Part(trace, width, filled)]


def line(commands, width):
    return path(commands, width, filled=False)


def polygon(points, width=0):
    return path('M' + 'L'.join(f'{x} {y}' for x, y in points) + 'Z', width)


def star(tips, outer, inner, width=0):
    return polygon([polar(inner if i % 2 else outer, i * 180 / tips - 90) for i in range(2 * tips)], width)


def disc(x, y, radius):
    return [Part(lambda context: context.arc(x, y, radius, 0, math.tau), 0, True)]


def arc(radius, start, end, width, x=0, y=0):
    return [Part(lambda context: context.arc(x, y, radius, math.radians(start), math.radians(end)), width, False)]


def ring(radius, width, x=0, y=0):
    return arc(radius, 0, 360, width, x, y)


def box(x, y, width, height, radius=0):
    """A rounded rectangle about its centre."""
    def trace(context):
        for turn, (side_x, side_y) in enumerate(((1, 1), (-1, 1), (-1, -1), (1, -1))):
            context.arc(x + side_x * (width / 2 - radius), y + side_y * (height / 2 - radius), radius,
                        turn * math.pi / 2, (turn + 1) * math.pi / 2)
        context.close_path()
    return [Part(trace, 0, True)]


def lettering(text, size, width):
    """Centred text on the baseline y = 0, fattened by `width`."""
    def trace(context):
        context.select_font_face('Comfortaa', 0, 1)
        context.set_font_size(size)
        context.move_to(-context.text_extents(text).x_advance / 2, 0)
        context.text_path(text)
    return [Part(trace, width, True)]


def placed(shape, x=0, y=0, scale=1, turn=0, mirror=False):
    """The shape mirrored left to right, scaled, turned and then moved."""
    def moved(part):
        def trace(context):
            context.save()
            context.translate(x, y)
            context.rotate(math.radians(turn))
            context.scale(-scale if mirror else scale, scale)
            part.trace(context)
            context.restore()
        return Part(trace, part.width * scale, part.filled)
    return [moved(part) for part in shape]


def around(shape, count, start=0):
    return [part for i in range(count) for part in placed(shape, turn=start + i * 360 / count)]


def mirrored(shape):
    return shape + placed(shape, mirror=True)


HEART = path('M0 38C-12 29-42 10-42-14C-42-39-10-43 0-21C10-43 42-39 42-14C42 10 12 29 0 38Z', 2)
SHIELD = path('M0-40C12-32 24-30 34-29C36 4 28 28 0 42C-28 28-36 4-34-29C-24-30-12-32 0-40Z', 3)
PLUS = box(0, 0, 72, 26, 7) + box(0, 0, 26, 72, 7)
BOLT = path('M10-40L-24 6L-3 6L-10 40L24-10L3-10Z', 4)
ARROW = path('M0-34L29-2L12-2L12 32L-12 32L-12-2L-29-2Z', 7)
FLAME = path('M2-46C4-24 32-16 32 14C32 54-32 54-32 14C-32 2-26-8-20-16C-19-8-16-4-12-2C-16-20-10-36 2-46Z')
SPARKLE = path('M0-46C4-12 12-4 46 0C12 4 4 12 0 46C-4 12-12 4-46 0C-12-4-4-12 0-46Z')
CHECK = line('M-30 2L-10 23L30-23', 19)


def circling_arrow(radius, start, end, width):
    """A clockwise arc that ends in an arrowhead."""
    head = polygon([(-width, 0), (width, 0), (0, width * 1.3)], width * 0.35)
    return arc(radius, start, end, width) + placed(head, *polar(radius, end), turn=end - 4)
