"""Plants the forest round the open ground, and sprinkles the ground itself."""
import random
from math import cos, sin, tau
from random import uniform

from World import nature
from World.layout import AREAS, GRAVEYARD, JUNKYARD, LAB, PASSAGES, floor_distance, nearest_area, rim
from World.terrain import EXTENT, SETTLED, SPOT, blob, grass, open_distance, road_distance, wobble
from World.world import DETAILS, HIDDEN_PER_HEIGHT, TREES, rising_area_at, scatter

FOLIAGE = {JUNKYARD: nature.DRY, GRAVEYARD: nature.COLD, LAB: nature.SICKLY}
EDGE_DEPTH = 4.5  # Pines this near to open ground get the fine mesh.
SHORTEST_PINE = 2.6
SIGHT = 27  # No camera sees farther than this from open ground.

# What lies about in each area: (weight, prop, look).
FOREST_LITTER = (
    (2.6, nature.flowers, ('D0D4C0',)), (1, nature.flowers, ('9898DC',)),
    (3.5, nature.fern, (nature.GREEN,)), (1.3, nature.toadstools, ()), (2, nature.pebbles, ('8791A8',)),
    (1, nature.twig, ()), (1.5, nature.leaves, ('5C9448', '84A04C')))


def foliage_at(x, z):
    return FOLIAGE.get(nearest_area(x + uniform(-1.5, 1.5), z + uniform(-1.5, 1.5)), nature.GREEN)


def _fits(x, z, height):
    """Whether a pine neither stands on open ground nor hides any."""
    radius = height * nature.PINE_RADIUS
    return all(open_distance(x, z + height * share * HIDDEN_PER_HEIGHT) > radius * (1 - share)
               for share in (0, 0.3, 0.65, 1))


def plant_pines(world):
    """The edge is planted first and closely, so that it reads as a wall; the depths fill in behind it."""
    for deep, spacing, tallest in ((False, 1.1, (3.6, 4.9)), (True, 1.4, (4.6, 6.2))):
        points = list(scatter(EXTENT, spacing))
        random.shuffle(points)
        for x, z in points:
            depth = open_distance(x, z)
            if depth < 0.8 or depth > SIGHT or (depth > EDGE_DEPTH) != deep:
                continue
            height = uniform(*tallest)
            while height >= SHORTEST_PINE and not _fits(x, z, height):
                height -= 0.3
            radius = height * nature.PINE_RADIUS * 0.76
            if height >= SHORTEST_PINE and world.is_free(x, z, radius) and not rising_area_at(x, z):
                world.place(TREES, nature.pine, x, z, random.randrange(360), height / nature.PINE_HEIGHT,
                            (foliage_at(x, z), random.choice((0, 0.35, 0.75)), deep))
                world.take(x, z, radius)


def bush_or_rock(world, x, z, size=1, shadow=0.4):
    kind = random.random()
    if kind < 0.68:
        world.place(TREES, nature.bush, x, z, uniform(-40, 40), size * uniform(0.9, 1.3), (foliage_at(x, z),), 2,
                    radius=0.7, shadow=shadow)
    elif kind < 0.92:
        world.place(TREES, nature.rock, x, z, uniform(0, 360), size * uniform(0.55, 0.95), variants=4, radius=0.85,
                    shadow=shadow)
    else:
        world.place(TREES, nature.stump, x, z, uniform(0, 360), size * uniform(1, 1.3), radius=0.5, shadow=shadow)


def hedge(world, area):
    """Closes whatever is still open along a floor's edge, so that every wall can be seen."""
    for x, z, *_ in rim(area, 0.45, 0.65):
        x, z = x + uniform(-0.2, 0.2), z + uniform(-0.2, 0.2)
        if world.is_free(x, z, 0.6) and road_distance(x, z) > 0.2 and floor_distance(x, z) > 0.4:
            bush_or_rock(world, x, z)


def plant_undergrowth(world):
    for gate in PASSAGES:
        for side in (-1, 1):
            for along in (-1.2, 0, 1.2):
                x, z = (gate.x + along, gate.z + side * 3.2) if gate.yaw else (gate.x + side * 3.2, gate.z + along)
                if world.is_free(x, z, 0.25):
                    bush_or_rock(world, x, z, 0.9)
    for area in AREAS:
        hedge(world, area)
    for x, z in scatter(SETTLED, 1.2):
        depth = open_distance(x, z)
        if 0.9 < depth < 4.5 and world.is_free(x, z, 0.55):
            if random.random() < 0.5:
                bush_or_rock(world, x, z, shadow=0)
            else:
                world.place(DETAILS, nature.fern, x, z, uniform(0, 360), uniform(0.9, 1.3), (foliage_at(x, z),))


def plant_bed(world, x, z, heart, fringe, radius=1.15, floor=None):
    """An island of low growth on darker ground: one outlined thing, as (prop, look), amid a ring of small ones.

    Gathering the detail into beds leaves calm ground between them for the fight to be read against.
    """
    if road_distance(x, z) > radius * 0.9:
        blob(world, x, z, radius, SPOT, floor or (lambda a, b: grass(a, b) * 0.68))
    if heart:
        world.place(TREES, heart[0], x, z, uniform(-35, 35), uniform(1, 1.25), heart[1], 2, radius=0.5, shadow=0.35)
    count, start = round(radius * 4), uniform(0, tau)
    for step in range(count):
        angle, reach = start + tau * step / count + uniform(-0.3, 0.3), radius * uniform(0.8, 1.05)
        a, b = x + cos(angle) * reach * 1.15, z + sin(angle) * reach * 0.9
        if road_distance(a, b) > 0.1 and world.is_free(a, b, 0.1):
            _drop(world, fringe, a, b)
    world.take(x, z, radius * 0.8)


def plant_beds(world, area, kinds, spacing, allowed=lambda x, z: True, floor=None):
    """Beds round the foot of the area's round cover, and then wherever there is room. A kind is (heart, fringe)."""
    for cover in area.cover:
        if len(cover.size) == 1 and cover.prop != 'campfire' and allowed(cover.x, cover.z):
            plant_bed(world, cover.x, cover.z, None, random.choice(kinds)[1], cover.reach + 0.55, floor)
    beds = []
    points = list(scatter(area.bounds, 1))
    for x, z in sorted(points, key=lambda point: -area.distance(*point) + uniform(0, 5)):
        if area.distance(x, z) < -0.9 and road_distance(x, z) > 0.9 and allowed(x, z) and world.is_free(x, z, 1.15) \
                and all((x - a) ** 2 + (z - b) ** 2 > spacing ** 2 for a, b in beds):
            beds.append((x, z))
            plant_bed(world, x, z, *random.choice(kinds), uniform(0.95, 1.3), floor)


def _drop(world, litter, x, z):
    _, prop, look = random.choices(litter, [weight for weight, _, _ in litter])[0]
    yaw = uniform(-30, 30) if prop in (nature.flowers, nature.spikes) else uniform(0, 360)
    world.place(DETAILS, prop, x, z, yaw, uniform(0.85, 1.2), look, variants=2)
    world.take(x, z, 0.3)


def strew(world, area, litter, spacing, allowed=lambda x, z: road_distance(x, z) > 0.3):
    """Scatters small things that can be walked over: in drifts, and thickest by the edge, to leave calm ground."""
    for x, z in scatter(area.bounds, spacing):
        inside = -area.distance(x, z)
        likelihood = 0.8 if inside < 2.2 else 0.42 + wobble(x, z, 0.25, 13) * 1.3
        if inside > 0.3 and random.random() < likelihood and allowed(x, z) and world.is_free(x, z, 0.35):
            _drop(world, litter, x, z)


def sow_tufts(world, is_paved):
    for x, z in scatter(SETTLED, 0.8):
        road = road_distance(x, z)
        likelihood = 0.55 if road < 0.35 else 0.1 + wobble(x, z, 0.4, 10) * 1.5
        if road > -0.15 and open_distance(x, z) < 1.2 and random.random() < likelihood and not is_paved(x, z) \
                and world.is_free(x, z, 0):
            nature.tuft(world.tile(DETAILS, x, z), x, z, uniform(0.26, 0.46), grass(x, z))
    for x, z in scatter(SETTLED, 1.5):
        if road_distance(x, z) < -0.4 and world.is_free(x, z, 0.3) and nearest_area(x, z) not in (GRAVEYARD, LAB):
            world.place(DETAILS, nature.pebbles, x, z, uniform(0, 360), uniform(0.7, 1.1), ('9A8062',), variants=3)
