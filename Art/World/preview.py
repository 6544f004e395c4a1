"""Pictures of the map through the game's camera, with a count of the triangles in each."""
from math import cos, radians, sin

from Kit import PREVIEWS, Mesh, Stage, transform
from World.world import PROPS, RISING_AREAS, TREES

PITCH = radians(50)
PHONE, DESKTOP = (13, 23, 42), (34, 20, 40)  # Width and height in units, pixels to the unit.
OUTLINES = {TREES: 0.022, PROPS: 0.026}
VIEWS = {  # x, z, window, whether the areas are open
    'Clearing': (-2, 1, (44, 30, 34), True),
    'ClearingCar': (0, 0, PHONE, True),
    'ClearingCamp': (-9, -3, PHONE, True),
    'ClearingGate': (2, 12, PHONE, False),
    'ClearingCorner': (14, -10, PHONE, True),
    'EastRoad': (20, 0, DESKTOP, False),
    'JunkyardCorner': (-16, 22, PHONE, True),
    'Closed': (-10, 26, (50, 30, 26), False),
    'WestRoad': (-24, 0, DESKTOP, False),
    'Junkyard': (0, 36, (44, 30, 34), True),
    'JunkyardPhone': (1, 42, PHONE, True),
    'Graveyard': (-36, 36, (44, 30, 34), True),
    'GraveyardPhone': (-34, 41, PHONE, True),
    'Lab': (36, 36, (44, 30, 34), True),
    'LabPhone': (34, 41, PHONE, True),
}


def _visible(world, x, z, width, height, is_open):
    """What the view holds, gathered into one mesh for each group."""
    groups = {}
    closed = [] if is_open else [area.name for area in RISING_AREAS]
    half_turn = transform(rotation=(0, 0, 180))
    for name, scenery in world.files.items():
        for node in scenery.model.nodes:
            if node.mesh and node.mesh.faces and name not in closed:
                matrix = half_turn @ node.matrix
                points = (matrix @ vertex.position for vertex in node.mesh.vertices[::7])
                if any(abs(point.x - x) < width / 2 + 1
                       and abs((point.y - z) * sin(PITCH) + point.z * cos(PITCH)) < height / 2 + 1 for point in points):
                    groups.setdefault(node.parent, Mesh(node.parent)).include(node.mesh.moved(lambda _: matrix))
    return groups


def render(world, wanted):
    for name, (x, z, (width, height, pixels), is_open) in VIEWS.items():
        if wanted and not name.startswith(tuple(wanted)):
            continue
        stage = Stage(width * pixels, height * pixels, max(width, height), aim=(x, z, 0), samples=4)
        groups = _visible(world, x, z, width, height, is_open)
        for group, mesh in groups.items():
            stage.add(mesh, outline=OUTLINES.get(group, 0))
        stage.render(PREVIEWS / 'World' / f'{name}.png')
        print(name, {group: mesh.triangle_count() for group, mesh in groups.items()})
