"""The palette, the outlined and glossy way of painting a shape, and the writing of sprites."""
import math
import struct
import zlib
from collections import namedtuple
from contextlib import contextmanager

import cairo
import numpy as np
from scipy import ndimage

INK = '1B1430'
WHITE = 'FFFFFF'

# A gradient from `top` to `bottom`, over a darker `lip` that gives the shape its thickness.
Tone = namedtuple('Tone', 'top bottom lip')
NAVY = Tone('454B86', '33376A', '23244B')
NIGHT = Tone('23244B', '2F3159', '3E4278')
CREAM = Tone('FFF8E6', 'F8E4BC', 'C99F66')
BLUE = Tone('62BCFF', '2E86EE', '1C56B0')
SKY = Tone('7BE6FF', '2392F5', '1C6FD0')
GOLD = Tone('FFE45C', 'FFA51F', 'C96A12')
ORANGE = Tone('FFC244', 'FF8A1F', 'C25612')
GREEN = Tone('A4F05A', '46B932', '278029')
RED = Tone('FF7A68', 'E8383A', 'A31F3A')
PURPLE = Tone('C48CFF', '8A4FE0', '5A2DA6')
PINK = Tone('FFA3C6', 'EE4483', 'AE2865')
STEEL = Tone('D9E2F2', '8F9BB8', '5F688C')
SLATE = Tone('7A82AA', '596088', '3E4368')
SNOW = Tone(WHITE, 'F0F4FF', 'B4C0E4')
WOOD = Tone('D9995A', 'A96534', '74401F')
SKIN = Tone('FFDDB8', 'FFB988', 'D4855A')
PINE = Tone('84BC58', '1E7A6C', '12505A')

ICON_GRID = 112


def rgb(colour):
    return [int(colour[i:i + 2], 16) / 255 for i in (0, 2, 4)]


class Canvas:
    """A picture with its origin in the middle and y down. Outlines, lips and glosses are measured in pixels."""

    def __init__(self, width, height, scale=1, outline=5, lip=8):
        self.width, self.height, self.outline, self.lip = width, height, outline, lip
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
        self.context = cairo.Context(self.surface)
        self.context.set_line_join(cairo.LINE_JOIN_ROUND)
        self.context.set_line_cap(cairo.LINE_CAP_ROUND)
        self.context.translate(width / 2, height / 2)
        self.context.scale(scale, scale)

    @classmethod
    def icon(cls, size):
        """A square canvas whose drawing keeps within -50..50, with room for the outline."""
        return cls(size, size, size / ICON_GRID, outline=size / 32, lip=size / 28)

    @contextmanager
    def at(self, x=0, y=0, scale=1, turn=0):
        self.context.save()
        self.context.translate(x, y)
        self.context.rotate(math.radians(turn))
        self.context.scale(scale, scale)
        yield
        self.context.restore()

    def coverage(self, shape, grow=0):
        """How much of each pixel the shape covers, when grown by `grow` pixels."""
        context = self.context
        pixel = math.hypot(*context.device_to_user_distance(1, 0))
        mask = cairo.ImageSurface(cairo.FORMAT_ARGB32, self.width, self.height)
        pen = cairo.Context(mask)
        pen.set_matrix(context.get_matrix())
        pen.set_line_join(cairo.LINE_JOIN_ROUND)
        pen.set_line_cap(cairo.LINE_CAP_ROUND)
        for part in shape:
            part.trace(pen)
            if part.filled:
                pen.fill_preserve()
            pen.set_line_width(part.width + 2 * grow * pixel)
            pen.stroke()
        return self._pixels(mask)[..., 3] / 255

    def paint(self, coverage, colour):
        """Lays a colour (hex, or an array of RGB) over the picture."""
        colour = np.array(rgb(colour)) if isinstance(colour, str) else colour
        alpha = np.clip(coverage, 0, 1)[..., None]
        layer = np.ones((self.height, self.width, 4))
        layer[..., :3] = colour[..., ::-1]
        pixels = self._pixels(self.surface)
        pixels[...] = np.rint(layer * alpha * 255 + pixels * (1 - alpha))

    def flat(self, shape, colour=WHITE, alpha=1, grow=0):
        self.paint(self.coverage(shape, grow) * alpha, colour)

    def solid(self, shape, tone, outline=1, lip=1, gloss=0.45):
        """The house style: dark outline, gradient face, darker lip below and a bright rim above."""
        depth = self.lip * lip
        if outline:
            edge = self.coverage(shape, self.outline * outline)
            self.paint(np.maximum(edge, lowered(edge, self.outline * outline * 0.3)), INK)
        body = self.coverage(shape)
        rows = np.flatnonzero(body.any(axis=1))
        blend = np.clip((np.arange(self.height) - rows[0]) / max(rows[-1] - rows[0] - depth, 1), 0, 1)[:, None, None]
        self.paint(body, np.array(rgb(tone.top)) * (1 - blend) + np.array(rgb(tone.bottom)) * blend)
        self.paint(body - lowered(body, -depth), tone.lip)
        self.paint((body - lowered(body, self.lip * 0.5)) * gloss, WHITE)

    def shine(self, shape, alpha=0.6):
        self.flat(shape, WHITE, alpha)

    def desaturate(self, tint):
        """Turns everything drawn so far into shades of one colour."""
        pixels = self._pixels(self.surface)
        brightness = pixels[..., :3].mean(axis=2, keepdims=True)
        pixels[..., :3] = np.minimum(brightness * np.array(rgb(tint))[::-1] * 1.5, pixels[..., 3:])

    def grid(self):
        """Each pixel's x and y, from -1 to 1."""
        return np.meshgrid(*[(np.arange(count) + 0.5) * 2 / count - 1 for count in (self.width, self.height)])

    def radius(self):
        return np.hypot(*self.grid())

    def save(self, file):
        """Writes a straight-alpha PNG whose clear pixels take the nearest colour, so filtering leaves no fringe."""
        pixels = self._pixels(self.surface).astype(float)
        alpha = pixels[..., 3:]
        colour = pixels[..., 2::-1] * 255 / np.maximum(alpha, 1)
        nearest = ndimage.distance_transform_edt(alpha[..., 0] < 8, return_distances=False, return_indices=True)
        rows = np.rint(np.dstack([colour[tuple(nearest)], alpha])).clip(0, 255).astype(np.uint8)
        rows = rows.reshape(self.height, -1)
        rows[1:] -= rows[:-1].copy()
        up_filter = np.full((self.height, 1), 2, np.uint8)
        header = struct.pack('>IIBBBBB', self.width, self.height, 8, 6, 0, 0, 0)
        data = zlib.compress(np.hstack([up_filter, rows]).tobytes(), 9)
        file.write_bytes(b'\x89PNG\r\n\x1a\n' + _chunk(b'IHDR', header) + _chunk(b'IDAT', data) + _chunk(b'IEND', b''))

    def _pixels(self, surface):
        surface.flush()
        return np.ndarray((self.height, self.width, 4), np.uint8, surface.get_data())


def lowered(coverage, pixels):
    return ndimage.shift(coverage, (pixels, 0), order=1)


def fade(values, clear, full):
    """A smooth step: 0 where the value is at `clear`, 1 where it is at `full`."""
    t = np.clip((values - clear) / (full - clear), 0, 1)
    return t * t * (3 - 2 * t)


def _chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))


Sprite = namedtuple('Sprite', 'name canvas border', defaults=[None])


def icons(size, painters):
    """A square sprite for each painting function, named after it: `max_health` becomes MaxHealth."""
    for painter in painters:
        canvas = Canvas.icon(size)
        painter(canvas)
        yield Sprite(painter.__name__.title().replace('_', ''), canvas)
