"""Parts that the props and the scenery both model. Z is up."""
from math import cos, sin, tau

from mathutils import Vector

from .mesh import PLAIN, ZERO
from .palette import RUBBER

DRUM_BAND = 'E6D8BA'


def pipe(mesh, points, radius, colour, sides=6, joint=None, **style):
    """A tube that bends at each of the points, with a collar of the colour `joint` round each bend if one is given."""
    for start, end in zip(points, points[1:]):
        overlap = (Vector(end) - Vector(start)).normalized() * radius * .4
        mesh.rod(Vector(start) - overlap, Vector(end) + overlap, radius, radius, colour, sides, **style)
    if joint:
        for bend in points[1:-1]:
            mesh.ball(radius * 1.45, bend, joint, detail=1)


def tyre(mesh, position, rotation=ZERO, scale=1, colour=RUBBER):
    """A bare tyre of radius 0.47 and width 0.36 about the Z axis."""
    with mesh.at(position, rotation, scale):
        profile = [(.25, -.14), (.38, -.18), (.47, -.1), (.47, .1), (.38, .18), (.25, .14)]
        mesh.lathe(profile, ZERO, colour, sides=12, cap=False)


def drum(mesh, position, rotation, colour, scale=1, band=DRUM_BAND):
    """An oil drum 0.96 tall, open at the top down to a lid at 0.9, with a band round its middle."""
    with mesh.at(position, rotation, scale):
        profile = [(.38, 0), (.35, .08), (.35, .29), (.39, .33), (.35, .37), (.35, .59), (.39, .63), (.35, .67),
                   (.35, .88), (.385, .9), (.385, .96), (.32, .96), (.32, .9)]
        mesh.lathe(profile, ZERO, colour, sides=10, smooth=False)
        mesh.lathe([(.357, .37), (.357, .59)], ZERO, band, sides=10, material=PLAIN)
        bung = [(.06 * cos(tau * i / 6), .06 * sin(tau * i / 6)) for i in range(6)]
        mesh.poly([(x + .14, y, .91) for x, y in bung], '2C3350')
