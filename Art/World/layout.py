"""The plan of the map: floors, gates, roads, cover and the ground kept free for the story.

Points are the game's (x, z). A yaw is in degrees and turns +z towards +x.
"""
from dataclasses import dataclass
from math import atan2, cos, degrees, exp, hypot, radians, sin

GATE_WIDTH = 5
FORD = (20.6, 0)  # Water over the road out: the reason why nobody leaves on foot.
CAMPFIRE = (-9.3, -4.8)
BEDROLL = (-6.3, -2.0)
# Where the evening sun reaches the ground: (x, z, radius).
GLADES = ((0, -0.5, 8), (-9, -4, 4.5), (11, 0, 5), (-14, 2, 4), (0, 34, 11), (-36.5, 34, 7))


@dataclass(frozen=True)
class Cover:
    """A solid prop. `size` is (radius,) for a round one and (width, depth) for a box. `shift` takes the middle of
    what it blocks off the prop's place, along the prop's own x and z, for a prop that reaches out to one side."""
    prop: str
    x: float
    z: float
    size: tuple
    yaw: float = 0
    shift: tuple = (0, 0)

    @property
    def reach(self):
        return self.size[0] if len(self.size) == 1 else hypot(*self.size) / 2

    @property
    def middle(self):
        c, s = cos(radians(self.yaw)), sin(radians(self.yaw))
        return self.x + self.shift[0] * c + self.shift[1] * s, self.z - self.shift[0] * s + self.shift[1] * c

    def distance(self, x, z):
        """Distance from the footprint; negative inside."""
        middle_x, middle_z = self.middle
        dx, dz = x - middle_x, z - middle_z
        if len(self.size) == 1:
            return hypot(dx, dz) - self.size[0]
        c, s = cos(radians(self.yaw)), sin(radians(self.yaw))
        u, v = abs(dx * c - dz * s) - self.size[0] / 2, abs(dx * s + dz * c) - self.size[1] / 2
        return hypot(max(u, 0), max(v, 0)) + min(max(u, v), 0)


class Area:
    """Open ground: the rectangle of its bounds, less four corners that the forest cuts off."""

    def __init__(self, name, bounds, cuts, cover=(), reserved=None, rises=False):
        """`bounds` is (west, south, east, north); `cuts` are the corners' legs (x, z), anticlockwise from south-west.

        `reserved` names the points where the scene puts things, which scenery stays clear of.
        """
        self.name, self.bounds, self.cover, self.reserved, self.rises = name, bounds, cover, reserved or {}, rises
        west, south, east, north = bounds
        sw, se, ne, nw = cuts
        self.outline = list(dict.fromkeys([
            (west, south + sw[1]), (west + sw[0], south), (east - se[0], south), (east, south + se[1]),
            (east, north - ne[1]), (east - ne[0], north), (west + nw[0], north), (west, north - nw[1])]))
        self.edges = []  # (start, end, outward normal)
        for a, b in zip(self.outline, self.outline[1:] + self.outline[:1]):
            length = hypot(b[0] - a[0], b[1] - a[1])
            self.edges.append((a, b, ((b[1] - a[1]) / length, (a[0] - b[0]) / length)))

    def distance(self, x, z):
        """How far outside the floor a point lies; negative inside."""
        return max((x - a[0]) * n[0] + (z - a[1]) * n[1] for a, _, n in self.edges)


CLEARING = Area(
    'Clearing', (-20, -14, 18, 15), ((6, 5), (6, 5), (6, 5), (4, 3)),
    cover=(
        Cover('campfire', *CAMPFIRE, (0.9,)),
        Cover('tent', -14.4, -4.2, (2.4, 2.4), -25),
        Cover('boulders', 11.6, 5.2, (1.4,)),
        Cover('grove', -5.4, 8.0, (1.75,)),  # To the bushes round the trunks.
        Cover('young_grove', 5.9, -7.7, (1.75,)),
        Cover('woodpile', 13.2, -6.0, (2.2, 1.3), 20),
        Cover('old_stump', -11.4, 4.9, (1.0,)),
        Cover('hedgerow', -3.3, -8.5, (3.6, 1.1), 18),
    ),
    reserved={
        'Player start': [(-13, 8.33)],
        'Wake-up anchor': [BEDROLL],
        'First zombie': [(-3.2, 1.15)],
        'Scrap pile': [(5.4, 7.6)],
        'Breakables': [(-9.6, 11.6), (9.4, 10.8), (-16.2, 5.4), (-8.2, -10.6), (2.4, -11.0)],
    })

JUNKYARD = Area(
    'Junkyard', (-17, 19, 17, 48), ((3, 3), (3, 3), (4, 3), (3, 4)), rises=True,
    cover=(
        Cover('wreck_teal', -9.0, 27.0, (1.9, 3.8), 62),
        Cover('wreck_yellow', 9.0, 40.6, (1.9, 3.8), -58),
        Cover('tyre_stacks', 9.6, 27.4, (1.15,)),
        Cover('tyre_stacks', -10.6, 40.4, (1.15,), 110),
        Cover('oil_drums', -4.6, 38.6, (0.95,)),
        Cover('fire_drum', 3.8, 37.6, (0.45,)),
        Cover('scrap_bales', 4.6, 23.6, (2.1, 1.1), -12),
    ),
    reserved={
        'Shotgun': [(0, 28.5)],
        'Marked crates': [(-3.8, 30.6), (4.2, 30.2), (0.2, 37.0)],
        'Wheel': [(0, 42.5)],
        'Breakables': [(-4.6, 22.8), (-13.6, 30.2), (13.4, 30.4), (13.2, 23.6), (-6.2, 44.4), (4.6, 44.6),
                       (-13.6, 37.2)],
        'Filler enemies': [(-7.5, 35.5), (7.5, 35), (-2.8, 42), (3, 41.2), (13, 37.5)],
        'Zoom target': [(0, 33.5)],
    })

GRAVEYARD = Area(
    'Graveyard', (-52, 20, -21, 48), ((5, 4), (4, 4), (4, 4), (5, 5)), rises=True,
    cover=(
        Cover('mourner', -36.5, 34, (1.15,)),  # To the wing tips, which reach over a passer-by's head.
        Cover('headstones_a', -28.4, 40.2, (2.7, 0.6), 6),
        Cover('headstones_b', -29.0, 27.6, (2.7, 0.6), -8),
        Cover('headstones_b', -43.4, 41.4, (2.7, 0.6), -7),
        Cover('headstones_a', -42.6, 26.4, (2.7, 0.6), 9),
        Cover('tomb', -46.4, 33.8, (1.5, 2.45), 12),  # With the lid that is pushed aside.
        Cover('tomb', -35.6, 25.0, (1.5, 2.45), 80),
        Cover('lantern', -32.6, 38.2, (0.47,), shift=(-0.26, 0)),  # With the lamp that hangs to the west.
        Cover('lantern', -40.4, 30.4, (0.47,), shift=(-0.26, 0)),
    ),
    reserved={
        'Rifle': [(-26, 34)],
        'Gas': [(-36.5, 44)],
        'Breakables': [(-24.6, 38.2), (-24.6, 29.6), (-31.6, 44.6), (-48.4, 39.2), (-48, 27.8), (-40.6, 44.8)],
        'Zombie hands': [(-32.4, 30.4), (-40.4, 37.8), (-34.2, 41.6), (-43.6, 30.4), (-32, 23.6), (-45.4, 37.6)],
        'Filler enemies': [(-39, 41.5), (-31, 41.8), (-42.5, 34), (-38, 28.5), (-45, 24)],
        'Zoom target': [(-36.5, 36.3)],
    })

LAB = Area(
    'Lab', (21, 20, 52, 48), ((3, 3), (4, 4), (3, 3), (3, 3)), rises=True,
    cover=(
        Cover('vat', 31.0, 40.0, (1.1,)),
        Cover('vat', 42.0, 40.0, (1.1,), 40),
        Cover('vat', 36.5, 27.0, (1.1,), -50),
        Cover('generator', 28.4, 27.2, (2.3, 1.3), 0),
        Cover('toxic_drums', 44.6, 27.6, (0.95,)),
        Cover('coil', 46.6, 34.0, (0.7,)),
    ),
    reserved={
        'Engine': [(36.5, 43.5)],
        'Breakables': [(24.8, 39.2), (24.6, 30.0), (27, 44.4), (47.6, 43.6), (48.6, 38.4), (40.8, 23.4), (32.2, 23.4)],
        'Filler enemies': [(34, 41.5), (39, 41.5), (42, 33), (33, 30.5), (45.5, 39.5)],
        'Guard spawners': [(32.5, 35), (41, 31)],
        'Zoom target': [(36.5, 36)],
    })

WEST_ROAD = Area('WestRoad', (-34, -3, -24, 3), ((0, 0),) * 4, reserved={'Boss': [(-26, 0)]})

AREAS = (CLEARING, JUNKYARD, GRAVEYARD, LAB, WEST_ROAD)

# Each passage is GATE_WIDTH wide and joins two floors that lie 4 apart; a gate stands across its middle.
PASSAGES = (
    Cover('junkyard gate', 0, 17, (GATE_WIDTH, 4.02)),
    Cover('graveyard gate', -19, 34, (GATE_WIDTH, 4.02), 90),
    Cover('lab gate', 19, 34, (GATE_WIDTH, 4.02), 90),
    Cover('west gate', -22, 0, (GATE_WIDTH, 4.02), 90),
)


def highway_z(x):
    """The middle of the road that the car stands on."""
    return -0.364 * x * exp(-(x / 11) ** 2)


def floor_distance(x, z):
    """How far a point lies from all ground that can be walked on; negative on it."""
    return min(place.distance(x, z) for place in AREAS + PASSAGES)


def nearest_area(x, z):
    return min(AREAS, key=lambda area: area.distance(x, z))


def rim(area, spacing, offset):
    """Yields (x, z, yaw, outward normal, length) for even steps along a floor's edge, `offset` outside it.

    The gates stay open. The yaw lays a prop's x axis along the edge, with its front to the floor.
    """
    for a, b, normal in solid_edges(area):
        length = hypot(b[0] - a[0], b[1] - a[1])
        count = max(1, round(length / spacing))
        for step in range(count):
            t = (step + 0.5) / count
            yield (a[0] + (b[0] - a[0]) * t + normal[0] * offset, a[1] + (b[1] - a[1]) * t + normal[1] * offset,
                   degrees(atan2(*normal)), normal, length / count)


def solid_edges(area):
    """The edges of a floor as (start, end, outward normal), cut where a passage meets them."""
    for a, b, normal in area.edges:
        along = (-normal[1], normal[0])
        for gate in PASSAGES:
            mouth = (gate.x - normal[0] * 2, gate.z - normal[1] * 2)
            if abs((mouth[0] - a[0]) * normal[0] + (mouth[1] - a[1]) * normal[1]) < 1e-6 \
                    and abs(area.distance(*mouth)) < 1e-6:
                half = GATE_WIDTH / 2
                yield a, (mouth[0] - along[0] * half, mouth[1] - along[1] * half), normal
                a = (mouth[0] + along[0] * half, mouth[1] + along[1] * half)
        yield a, b, normal
