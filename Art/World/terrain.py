"""The ground: grass, roads, and the misty hollows that the closed areas rise from."""
import random
from collections import namedtuple
from functools import lru_cache
from math import cos, exp, hypot, sin, tau
from random import uniform

from mathutils import Vector, noise

from Kit import GLOW, mix, palette, rgb
from World import nature
from World.layout import CAMPFIRE, FORD, GLADES, GRAVEYARD, JUNKYARD, LAB, floor_distance, highway_z
from World.world import DETAILS, GROUND, RISING_AREAS, hollow_at, rising_area_at, scatter

EXTENT = (-80, -40, 80, 72)
SETTLED = (-56, -18, 56, 52)  # The part of it that is seen from close by.
# Heights of the flat layers, far enough apart never to flicker.
DARK_PATCH, LIGHT_PATCH, VERGE, DIRT, SPOT, RUT, PAVING, PAINT, STAIN = (0.004 * layer for layer in range(1, 10))
MIST_LEVEL = -2
ROAD_GRID = 0.5
COARSE_DEPTH = 6  # Ground this deep in the forest is hardly seen, and is laid in larger squares.
SUNLIT = Vector((1.55, 1.3, 0.95))  # What a glade multiplies the ground by.
RUT_OFFSET, RUT_WIDTH = 0.9, 0.19

Soil = namedtuple('Soil', 'dark light dirt_dark dirt_light mist')
FOREST_SOIL = Soil(palette.GRASS_DARK, palette.GRASS_LIGHT, palette.DIRT_DARK, palette.DIRT_LIGHT, None)
SOILS = {
    JUNKYARD: Soil('86704E', '9C8058', '74605A', '806A60', '3E6470'),
    GRAVEYARD: Soil('284C66', '36646E', '4A4E6E', '545878', '45568A'),
    LAB: Soil('30665C', '427858', '56626C', '606C72', '2E6E68'),
}


def wobble(x, z, frequency, channel=0):
    """Smooth noise, roughly -0.6..0.6."""
    return noise.noise((x * frequency, z * frequency, channel * 7.3))


def smoothstep(start, end, value):
    t = max(0, min(1, (value - start) / (end - start)))
    return t * t * (3 - 2 * t)


class Road:
    """A dirt road along a smooth line through the given points."""

    def __init__(self, points, half_width, ruts=True):
        line = [Vector(point) for point in points]
        while max((b - a).length for a, b in zip(line, line[1:])) > 0.7:
            line = [line[0], *(a.lerp(b, t) for a, b in zip(line, line[1:]) for t in (0.25, 0.75)), line[-1]]
        self.line = line[:1]
        for point in line:
            if (point - self.line[-1]).length > 0.45:
                self.line.append(point)
        self.half_width, self.ruts = half_width, ruts


def circle(x, z, radius, count=10):
    return [(x + radius * cos(tau * i / count), z + radius * sin(tau * i / count)) for i in range(count + 1)]


ROADS = (
    Road([(x / 2, highway_z(x / 2)) for x in range(EXTENT[0] * 2 + 4, EXTENT[2] * 2 - 3)], 1.95),
    Road([(-1, 1), (1.8, 6), (-0.8, 11), (0, 15), (0, 20), (-1, 25), (0.6, 30), (0, 34), (-0.6, 39), (0, 43)], 1.6),
    Road([(-21, 34), (-16, 34), (-10, 33), (-4, 34.6), (4, 33.4), (10, 35), (16, 34), (24, 34)], 1.6),
    Road([(-5.5, 0.5), (-7.5, -3), CAMPFIRE, (-12.6, -5.8)], 0.85, ruts=False),
    Road(circle(*CAMPFIRE, 0.9), 1.15, ruts=False),
)
GRAVEYARD_PATHS = (
    Road([(-20, 34), (-25, 34.4), (-29, 33.4), (-34, 34)], 1.3, ruts=False),
    Road(circle(-36.5, 34, 2.0), 1.3, ruts=False),
    Road([(-36.5, 36), (-37.2, 40), (-36.5, 44), (-36.5, 48.5)], 1.1, ruts=False),
    Road([(-38, 33.5), (-41, 34.4), (-44.5, 33.6)], 0.85, ruts=False),
    Road([(-36.5, 32), (-37, 29), (-35.8, 26.5)], 0.85, ruts=False),
)


def _road_points():
    """Every road's points, filed under each square of ground that they can reach."""
    squares = {}
    for road in ROADS + GRAVEYARD_PATHS:
        for x, z in road.line:
            for i in range(-4, 5):
                for j in range(-4, 5):
                    squares.setdefault((round(x) + i, round(z) + j), []).append((x, z, road.half_width))
    return squares


ROAD_POINTS = _road_points()


@lru_cache(maxsize=None)
def road_distance(x, z):
    """Distance from the ragged edge of the nearest road; negative on it."""
    nearest = min((hypot(x - a, z - b) - half for a, b, half in ROAD_POINTS.get((round(x), round(z)), ())), default=3)
    lay_by = 0.9 * exp(-(x * x + z * z) / 20)
    return nearest - lay_by + wobble(x, z, 0.5, 1) * 0.45 + wobble(x, z, 1.7, 2) * 0.22


def open_distance(x, z):
    """How deep in the forest a point lies."""
    return min(floor_distance(x, z), abs(z - highway_z(x)) - 2.4)


def _soil_colour(x, z, dark, light, amount):
    colour = mix(getattr(FOREST_SOIL, dark), getattr(FOREST_SOIL, light), amount)
    depth = open_distance(x, z)
    for area, soil in SOILS.items():
        share = smoothstep(3.5 + 2.5 * max(0, depth - 1), -1, area.distance(x, z))
        if share:
            colour = colour.lerp(mix(getattr(soil, dark), getattr(soil, light), amount), share)
    sun = max(smoothstep(radius * 1.15, radius * 0.3, hypot(x - a, z - b)) for a, b, radius in GLADES)
    colour = colour.lerp(colour * SUNLIT, sun * (0.8 if dark == 'dark' and z < 17 else 0.4))
    return colour.lerp(colour * Vector((0.24, 0.36, 0.62)), smoothstep(-3.5, 3.5, depth))


@lru_cache(maxsize=None)
def grass(x, z):
    return _soil_colour(x, z, 'dark', 'light', 0.5 + wobble(x, z, 0.22) * 1.3)


@lru_cache(maxsize=None)
def dirt(x, z):
    return _soil_colour(x, z, 'dirt_dark', 'dirt_light', 0.5 + wobble(x, z, 0.5, 3))


def flat(mesh, points, height, colour):
    """A level polygon whose colour is a function of the place."""
    mesh.poly([(x, z, height) for x, z in points], [colour(x, z) for x, z in points])


def blob_outline(x, z, radius, sides=16, stretch=1.2):
    channel = uniform(0, 99)
    turns = [(cos(tau * i / sides), sin(tau * i / sides)) for i in range(sides)]
    return [(x + c * radius * stretch * swell, z + s * radius * swell)
            for c, s in turns for swell in [1 + wobble(c, s, 1.2, channel) * 0.6]]


def blob(world, x, z, radius, height, colour, sides=16):
    """A ragged patch, unless it would hang over the edge of a hollow."""
    outline = blob_outline(x, z, radius, sides)
    if all(rising_area_at(*point) is rising_area_at(x, z) for point in outline):
        flat(world.tile(GROUND, x, z), outline, height, colour)


def puddle(world, x, z, radius):
    """Rainwater that mirrors the sky, in a rim of wet earth."""
    mesh, shore = world.tile(GROUND, x, z), blob_outline(0, 0, radius, 16, 1.5)
    flat(mesh, [(x + a * 1.2, z + b * 1.25) for a, b in shore], PAVING, lambda a, b: dirt(a, b) * 0.62)
    flat(mesh, [(x + a, z + b) for a, b in shore], PAINT, lambda a, b: mix('7FB0C0', '3E6C8C', 0.5 + (b - z) / radius))
    for a, b, length in ((-0.35, 0.1, 0.4), (0.35, -0.25, 0.28)):
        with mesh.at((x + a * radius, z + b * radius, STAIN), scale=radius):
            mesh.poly([(-length, 0, 0), (0, -0.05, 0), (length, 0, 0), (0, 0.05, 0)], 'C4E0E4')
    world.take(x, z, radius * 1.3)


def tracks(world, points, gauge, width, colour):
    """The marks of two tyres along a smooth line, thinning out at both ends."""
    line = Road(points, 0).line
    for side in (-1, 1):
        edges = []
        for step, (before, point, after) in enumerate(zip(line, line[1:], line[2:])):
            left = (after - before).normalized().orthogonal()
            half = width / 2 * min(1, step / 4, (len(line) - 3 - step) / 2)
            edges.append([tuple(point + left * (side * gauge / 2 + edge * half)) for edge in (-1, 1)])
        for (right, left), (next_right, next_left) in zip(edges, edges[1:]):
            flat(world.tile(GROUND, *right), [right, next_right, next_left, left], STAIN + side * 0.001, colour)


def soil(x, z):
    return (dirt if road_distance(x, z) < 0 else grass)(x, z)


def square(x, z, size=1):
    return [(x, z), (x + size, z), (x + size, z + size), (x, z + size)]


def lay_grass(world):
    west, south, east, north = EXTENT
    for x in range(west, east, 2):
        for z in range(south, north, 2):
            if open_distance(x + 1, z + 1) > COARSE_DEPTH:
                flat(world.tile(GROUND, x + 1, z + 1), square(x, z, 2), 0, grass)
            else:
                for corner in square(x, z):
                    flat(world.tile(GROUND, corner[0] + 0.5, corner[1] + 0.5), square(*corner), 0, grass)
    for x, z in scatter(SETTLED, 2.3):
        if open_distance(x, z) < 1.5 and road_distance(x, z) > 0 and LAB.distance(x, z) > -4:
            height, tone = random.choice(((DARK_PATCH, 0.86), (LIGHT_PATCH, 1.13)))
            blob(world, x, z, uniform(0.35, 1.15), height, lambda a, b: grass(a, b) * tone, sides=14)


def _inside(corners, distances):
    """The part of a square where the distance, taken as linear along its sides, is negative."""
    points = []
    for i, (corner, distance) in enumerate(zip(corners, distances)):
        before = distances[i - 1]
        if (before < 0) != (distance < 0):
            points.append(tuple(Vector(corners[i - 1]).lerp(Vector(corner), before / (before - distance))))
        if distance < 0:
            points.append(corner)
    return points


def lay_roads(world):
    for column, row in sorted(ROAD_POINTS):
        if all(road_distance(*corner) < -0.25 for corner in square(column, row)):
            flat(world.tile(GROUND, column, row), square(column, row), DIRT, dirt)
            continue
        for x, z in square(column, row, ROAD_GRID):
            corners = square(x, z, ROAD_GRID)
            road = [road_distance(*corner) for corner in corners]
            verge = [distance - 0.28 - wobble(*corner, 1.1, 4) * 0.35 for distance, corner in zip(road, corners)]
            if min(verge) < 0 and max(road) > 0:
                flat(world.tile(GROUND, x, z), _inside(corners, verge), VERGE,
                     lambda a, b: grass(a, b).lerp(dirt(a, b), 0.4))
            if min(road) < 0:
                flat(world.tile(GROUND, x, z), _inside(corners, road), DIRT, dirt)
    for road in ROADS:
        if road.ruts:
            for side in (-1, 1):
                _lay_rut(world, road, side)
    for x, z in scatter(SETTLED, 1.5):
        if road_distance(x, z) < -0.6 and random.random() < 0.6:
            blob(world, x, z, uniform(0.14, 0.36), SPOT, lambda a, b: dirt(a, b) * 1.12, sides=8)


def _lay_rut(world, road, side):
    edges = []
    last = len(road.line) - 3
    for step, (before, point, after) in enumerate(zip(road.line, road.line[1:], road.line[2:])):
        left = (after - before).normalized().orthogonal()
        width = RUT_WIDTH * min(1, step / 6, (last - step) / 6)
        edges.append([tuple(point + left * (side * RUT_OFFSET * road.half_width / 1.95
                                            + edge * width * (1 + wobble(*point, 1.2, side + edge * 3))))
                      for edge in (-1, 1)])
    for (right, left), (next_right, next_left) in zip(edges, edges[1:]):
        owner = next_right if rising_area_at(*next_right) else right
        flat(world.tile(GROUND, *owner), [right, next_right, next_left, left], RUT,
             lambda x, z: dirt(x, z) * (0.8 + wobble(x, z, 0.4, 5) * 0.25))


def flood_road(world):
    x, z = FORD
    mesh = world.forest.tile(GROUND, x, z)
    turns = [(cos(tau * i / 36), sin(tau * i / 36)) for i in range(36)]
    shore = [(c * swell, s * swell) for c, s in turns for swell in [1 + wobble(c, s, 2.2, 14) * 0.22]]

    def outline(grow, height):
        return [(x + a * (2.3 + grow), z + b * (4.2 + grow), height) for a, b in shore]

    mesh.poly(outline(0.35, PAVING), '54483E')
    mesh.poly(outline(0.07, PAINT), '7FB0B4')
    shallows, deeps = outline(0, STAIN), outline(-1, STAIN)
    mesh.poly(deeps, '22567A')
    for i in range(len(shore)):
        mesh.poly([shallows[i - 1], shallows[i], deeps[i], deeps[i - 1]], ['3E8490', '3E8490', '22567A', '22567A'])
    for a, b in scatter((-1, -2.2, 0.5, 2.4), 1.25):
        length = uniform(0.15, 0.35)
        with mesh.at((x + a, z + b, STAIN + 0.004)):
            mesh.poly([(-length, 0, 0), (0, -0.05, 0), (length, 0, 0), (0, 0.05, 0)], '5A9CB8')
    for a, b, radius in ((-0.7, 2.9, 0.3), (0, 3.2, 0.2), (0.9, 2.4, 0.26), (0.6, -2.7, 0.3), (-0.2, -3, 0.2)):
        with mesh.at((x + a, z + b, STAIN + 0.008), (0, 0, uniform(0, 360))):
            mesh.poly([(0, 0, 0), *nature.disc(radius, 0, 12)[1:]], '58A862')
    for a, b in shore:
        if abs(b) > 0.6 and random.random() < 0.7:
            world.place(DETAILS, nature.reeds, x + a * 2.4, z + b * 4.2, 0, uniform(0.7, 1.1), variants=3)
    for offset in (-2.8, 0, 2.8):
        world.take(x, z + offset, 2.2)


def dig_hollow(world, area):
    """Earth banks, mist and drowned treetops, all below the ground that the area brings with it."""
    west, south, east, north = area.bounds
    mist = SOILS[area].mist

    def mist_colour(x, z):
        return mix('12303E', mist, smoothstep(0.5, -5, area.distance(x, z)) * (0.7 + wobble(x, z, 0.2, 6) * 1.1))

    def bank(x, z):
        if hollow_at(x, z):
            return (x + wobble(x, z, 0.9, 7) * 0.7, z + wobble(x, z, 0.9, 8) * 0.7, MIST_LEVEL - 0.3), rgb('163440')
        return (x, z, 0), rgb('5A4A44')

    for x in range(west - 2, east + 2):
        for z in range(south - 2, north + 2):
            corners = square(x, z)
            if rising_area_at(x, z) is area and not all(hollow_at(*corner) for corner in corners):
                if bool(hollow_at(*corners[0])) != bool(hollow_at(*corners[2])):
                    corners = corners[1:] + corners[:1]
                for triangle in (corners[:3], corners[2:] + corners[:1]):
                    points, colours = zip(*(bank(*corner) for corner in triangle))
                    world.forest.tile(GROUND, x, z).poly(points, list(colours))
                _add_earth_sides(world, area, x, z)
    for x in range(west - 1, east + 1, 2):
        for z in range(south - 1, north + 1, 2):
            corners = square(x, z, 2)
            world.forest.tile(GROUND, x, z).poly([(*corner, MIST_LEVEL) for corner in corners],
                                                 [mist_colour(*corner) for corner in corners], GLOW)
    _fray_lip(world, area)
    for x, z in scatter(area.bounds, 2.3):
        if area.distance(x, z) < -1 and wobble(x, z, 0.25, 9) > -0.2:
            with world.forest.tile(GROUND, x, z).at((x, z, MIST_LEVEL), (0, 0, uniform(0, 360)), uniform(0.65, 1)):
                nature.drowned_pine(world.forest.tile(GROUND, x, z), mist_colour(x, z))


def _fray_lip(world, area):
    """Tongues of turf just under the ground's level, so that the hollow's near edges are not ruled lines."""
    for start, end, normal in area.edges:
        steps = round(hypot(end[0] - start[0], end[1] - start[1]) * 0.9)
        for step in range(steps if normal[1] <= 0 else 0):
            x, z = Vector(start).lerp(Vector(end), step / steps) + Vector(normal) * 1.1
            flat(world.forest.tile(GROUND, x, z), blob_outline(x, z, uniform(0.45, 1), 8, 1), -0.03 - step % 3 * 0.02,
                 lambda a, b: (dirt if road_distance(x, z) < 0 else grass)(a, b) * 0.85)


def _add_earth_sides(world, area, x, z):
    corners = square(x, z)
    for (a, b), (i, j) in zip(zip(corners, corners[1:] + corners[:1]), ((0, -1), (1, 0), (0, 1), (-1, 0))):
        if rising_area_at(x + i, z + j) is not area:
            world.files[area.name].tile(GROUND, x, z).poly([(*a, -1), (*b, -1), (*b, 0), (*a, 0)],
                                                           ['2E2630', '2E2630', '6B4F3C', '6B4F3C'])


def build(world):
    lay_grass(world)
    lay_roads(world)
    flood_road(world)
    for area in RISING_AREAS:
        dig_hollow(world, area)
