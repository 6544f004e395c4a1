"""Colours are given as sRGB hex strings ('FFC226') or as linear triples, and stored linear."""
from mathutils import Vector


def _to_linear(channel):
    return channel / 12.92 if channel <= 0.04045 else ((channel + 0.055) / 1.055) ** 2.4


def rgb(colour):
    """The linear colour as a Vector, so that `rgb(WOOD) * 0.7` darkens it."""
    if isinstance(colour, str):
        return Vector([_to_linear(int(colour[i:i + 2], 16) / 255) for i in (0, 2, 4)])
    return Vector(colour)


def mix(first, second, amount):
    """Blends two colours in linear space; the amount is clamped to 0..1."""
    return rgb(first).lerp(rgb(second), max(0, min(1, amount)))


def shaded(colour, amount):
    """The colour darkened and turned a little towards violet, as at the base of every piece."""
    red, green, blue = rgb(colour)
    return Vector((red * (1 - amount), green * (1 - amount * 1.15), blue * (1 - amount * 0.7)))
