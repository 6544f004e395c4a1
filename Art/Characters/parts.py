"""Shapes and body parts that several characters share."""
from math import cos, pi, sin

from Kit import GLOW, PLAIN, rgb

MOUTH = '4A1230'
TOOTH = 'FFFBE6'
BONE = 'FFF3D6'
EYE = 'FFF7C4'
PUPIL = 'C4203F'
SHOE = '5A3D52'
FACING_FRONT = (90, 0, 0)


def egg(mesh, radii, position, colour, rotation=(0, 0, 0), sides=8, rings=4, **style):
    """An ellipsoid with a rounder outline than an icosphere of as many triangles."""
    angles = [pi * (ring + 0.7) / (rings + 0.4) for ring in range(rings)]
    profile = [(0, -1), *((sin(angle), -cos(angle)) for angle in angles), (0, 1)]
    mesh.lathe(profile, position, colour, rotation, sides, scale=radii, **style)


def limb(mesh, length, top_radius, bottom_radius, colour, sides=6, **style):
    """A segment that hangs from its joint, with a domed top that fills the joint as it bends."""
    mesh.lathe([(bottom_radius, -length), (top_radius, top_radius * 0.2), (0, top_radius * 0.9)], (0, 0, 0), colour,
               sides=sides, **style)


def legs(figure, body, radius, trousers, shins, shoes=SHOE):
    for _ in figure.both('Thigh'):
        figure.rod((0, 0, 0.05), (0, 0, -body.shin - 0.04), radius, radius * 1.05, trousers)
    for _ in figure.both('Shin'):
        figure.rod((0, 0, 0.04), (0, 0, -body.shin - 0.02), radius * 0.78, radius * 0.7, shins, sides=5)
    for _ in figure.both('Foot'):
        figure.box((radius * 2.1, radius * 3.1, 0.17), (0, -radius * 0.5, 0.085 - body.ankle), shoes, bevel=0.05,
                   taper=(0.9, 0.8))


def claws(mesh, start, length, spacing, colour, radius=0.045):
    """Three spread fingers that hang from `start` below the wrist."""
    for x in (-spacing, 0, spacing):
        mesh.rod((x, 0, -start), (x * 1.6, 0.06, -start - length), radius, 0, colour, sides=4)


def fist(mesh, width, colour):
    mesh.box((width, width * 0.92, width * 0.9), (0, 0, -width * 0.3), colour, bevel=width * 0.26, segments=2)
    for x in (-0.3, 0, 0.3):
        mesh.box((width * 0.29, width * 0.5, width * 0.32), (x * width, -width * 0.16, -width * 0.72), colour,
                 bevel=width * 0.1, material=PLAIN)


def rags(mesh, width, depth, height, colour):
    """A torn hem, front and back."""
    for x in (-0.33, 0, 0.33):
        for y in (-depth, depth):
            tatter = [(width * (x - 0.17), y, height + 0.04), (width * x, y * 1.1, height - 0.12),
                      (width * (x + 0.17), y, height + 0.04)]
            mesh.poly(tatter if y < 0 else tatter[::-1], rgb(colour) * 0.7)


def strap(mesh, x, width, depth, bottom, top, corner, colour):
    """A band that runs up the front of a bevelled trunk, over the shoulder and down the back."""
    inset = corner * 0.29
    front = [(depth, bottom), (depth, top - corner), (depth - inset, top - inset), (depth - corner, top)]
    mesh.slab([*front, *((-y, z) for y, z in reversed(front))], width, (x, 0, 0), colour, (0, 0, 90), material=PLAIN)


def bulging_eye(mesh, position, radius, rim, colour=EYE, pupil=PUPIL):
    with mesh.at(position):
        mesh.dot(radius + 0.035, radius + 0.04, (0, -0.002, -0.005), rim)
        mesh.lathe([(radius, 0), (0, 0.04)], (0, 0, 0), colour, FACING_FRONT, material=GLOW)
        mesh.dot(radius * 0.33, radius * 0.38, (-position[0] * 0.08, -0.045, -0.005), pupil, 6, GLOW)


def glaring_eyes(mesh, spacing, y, z, width, rim, colour='FFE23D', slant=24):
    for sign in (1, -1):
        mesh.dot(width * 1.42, width * 1.1, (sign * spacing, y, z), rim, roll=-sign * slant)
        mesh.dot(width, width * 0.66, (sign * spacing, y - 0.008, z), colour, material=GLOW, roll=-sign * slant)


def fangs(mesh, offsets, y, z, length, width=0.036):
    """Flat teeth that hang from a height, or stand on it when the length is negative."""
    for x in offsets:
        tooth = [(x - width, y, z), (x, y, z - length), (x + width, y, z)]
        mesh.poly(tooth if length > 0 else tooth[::-1], TOOTH, GLOW)


def horn(mesh, points, radius, colour=BONE, sides=5):
    """A spike that bends through the points."""
    segments = len(points) - 1
    for index, (start, end) in enumerate(zip(points, points[1:])):
        mesh.rod(start, end, radius * (1 - (index / segments) ** 2), radius * (1 - ((index + 1) / segments) ** 2),
                 colour, sides, shade=0.1)


def toadstool(mesh, position, scale, rotation=(0, 0, 0), colour='F0503C'):
    with mesh.at(position, rotation, scale):
        mesh.rod((0, 0, 0), (0, 0, 0.24), 0.075, 0.055, BONE, sides=5)
        mesh.lathe([(0.2, 0.2), (0.18, 0.28), (0.1, 0.35), (0, 0.37)], (0, 0, 0), colour)
        for heading in (0, 90, 180, 270):
            with mesh.at(rotation=(0, 0, heading)), mesh.at((0, -0.135, 0.322), (-49, 0, 0)):
                mesh.dot(0.04, 0.035, (0, -0.004, 0), 'FFF6E0', 6)
