"""Collects scenery into the model files.

Scenery is authored as the player sees it: X east, Y north (the game's z), Z up, and a prop's front faces -Y, the
camera. Every node is given the half turn that takes this to the game's axes.
"""
import random
from collections import defaultdict
from math import ceil, cos, floor, hypot, radians, sin, tan, tau

from Kit import BLEND, Mesh, Model
from World.layout import AREAS, floor_distance, nearest_area

GROUND, TREES, PROPS, DETAILS = GROUPS = ('Ground', 'Trees', 'Props', 'Details')
TILE = 8
HIDDEN_PER_HEIGHT = 1 / tan(radians(50))  # Ground that the camera loses behind each unit of height.
SHADOW_COLOUR, SHADOW_LEVEL, LIGHT_LEVEL = '101C30', 0.042, 0.05
RISING_AREAS = [area for area in AREAS if area.rises]


def hollow_at(x, z):
    """The area whose hollow this corner of the ground's grid lies in, if any."""
    return next((area for area in RISING_AREAS if area.distance(x, z) < 0.3), None)


def rising_area_at(x, z):
    """The area that brings this square of ground with it when it rises, if any."""
    west, south = floor(x), floor(z)
    return next(filter(None, (hollow_at(west + i, south + j) for i in (0, 1) for j in (0, 1))), None)


def headroom(x, z, limit=8):
    """How tall something here can be before it hides ground that is fought on."""
    return next((step / 4 for step in range(limit * 4) if floor_distance(x, z + step / 4 * HIDDEN_PER_HEIGHT) < 0),
                limit)


def halo(mesh, position, radius, colour, alpha, core=0, sides=12):
    """A translucent disc that fades out from the share `core` of its radius."""
    if core:
        with mesh.at(position):
            mesh.poly([(radius * core * cos(tau * i / sides), radius * core * sin(tau * i / sides), 0)
                       for i in range(sides)], colour, BLEND, alpha)
    mesh.ring(position, radius * core, radius, colour, alpha, 0, sides)


class Scenery:
    """One model file."""

    def __init__(self):
        self.model = Model()
        self.tiles = {}
        for group in GROUPS:
            self.model.socket(group)

    def tile(self, group, x, z):
        """The mesh that takes one-off geometry around this point, in the map's coordinates."""
        key = (group, floor(x / TILE), floor(z / TILE))
        if key not in self.tiles:
            self.tiles[key] = Mesh(f'{group}Tile')
            self.add(self.tiles[key], group, 0, 0)
        return self.tiles[key]

    def add(self, mesh, group, x, z, yaw=0, scale=1, height=0):
        self.model.add(mesh, f'{mesh.name}{len(self.model.nodes)}', (-round(x, 2), -round(z, 2), height),
                       (0, 0, 180 - yaw), round(scale, 2), group)


class World:
    """All the files, and the ground that is already taken."""

    def __init__(self):
        self.files = {name: Scenery() for name in ('Forest', *(area.name for area in AREAS))}
        self.forest = self.files['Forest']
        self._meshes = {}
        self._taken = defaultdict(list)

    def file_at(self, x, z, group):
        """Props go with the nearest area, so that its landmarks rise with it; what grows stays with its ground."""
        area = nearest_area(x, z) if group == PROPS else rising_area_at(x, z)
        if not area and group != GROUND:
            area = next((area for area in AREAS if not area.rises and area.distance(x, z) < 1), None)
        return self.files[area.name] if area else self.forest

    def tile(self, group, x, z):
        return self.file_at(x, z, group).tile(group, x, z)

    def mesh(self, prop, *look, variant=0):
        """The shared mesh that `prop(mesh, *look)` makes. It has its own seed, so it never changes with the map."""
        key = (prop.__name__, look, variant)
        if key not in self._meshes:
            state = random.getstate()
            random.seed(repr(key))
            self._meshes[key] = Mesh(prop.__name__.title().replace('_', ''))
            prop(self._meshes[key], *look)
            random.setstate(state)
        return self._meshes[key]

    def place(self, group, prop, x, z, yaw=0, scale=1, look=(), variants=1, radius=0, shadow=0.45):
        """Stands a prop on the ground. With a `radius` it takes that ground and gets a contact shadow."""
        mesh = self.mesh(prop, *look, variant=random.randrange(variants))
        self.file_at(x, z, group).add(mesh, group, x, z, yaw, scale)
        if radius:
            self.take(x, z, radius * scale)
            if shadow:
                self.shadow(x, z, radius * scale * 1.45, shadow)

    def place_long(self, prop, x, z, yaw, half_length, half_depth, look=()):
        """Stands a prop that is long in X, taking and shading the ground all along it."""
        self.place(PROPS, prop, x, z, yaw, look=look)
        self.claim_strip(x, z, yaw, half_length, half_depth)

    def claim_strip(self, x, z, yaw, half_length, half_depth):
        reach = max(0, half_length - half_depth * 0.7)
        steps = ceil(reach / max(half_depth, 0.5))
        for step in range(-steps, steps + 1):
            along = reach * step / steps if steps else 0
            point = (x + cos(radians(yaw)) * along, z - sin(radians(yaw)) * along)
            self.take(*point, half_depth)
            self.shadow(*point, half_depth * 1.2 + 0.35, 0.32)

    def shadow(self, x, z, radius, alpha=0.45):
        halo(self.tile(DETAILS, x, z), (x, z, SHADOW_LEVEL + random.uniform(0, 0.004)), radius, SHADOW_COLOUR, alpha,
             core=0.45, sides=10)

    def light(self, x, z, radius, colour, alpha=0.16):
        halo(self.tile(DETAILS, x, z), (x, z, LIGHT_LEVEL + random.uniform(0, 0.004)), radius, colour, alpha, sides=16)

    def take(self, x, z, radius):
        self._taken[floor(x / TILE), floor(z / TILE)].append((x, z, radius))

    def is_free(self, x, z, radius):
        column, row = floor(x / TILE), floor(z / TILE)
        return all(hypot(x - other_x, z - other_z) > radius + other_radius for i in (-1, 0, 1) for j in (-1, 0, 1)
                   for other_x, other_z, other_radius in self._taken[column + i, row + j])


def scatter(bounds, spacing, jitter=0.45):
    """Yields evenly spread points with no visible rows."""
    west, south, east, north = bounds
    for row in range(int((north - south) / (spacing * 0.87)) + 1):
        for column in range(int((east - west) / spacing) + 1):
            yield (west + (column + row % 2 / 2 + random.uniform(-jitter, jitter)) * spacing,
                   south + (row * 0.87 + random.uniform(-jitter, jitter)) * spacing)
