"""Draws contact sheets of the props as the game's camera sees them:  Art/blender Art/Props/preview.py"""
from Kit import PREVIEWS, Stage
from Props.breakables import STAGES
from Props.catalogue import DRAWINGS, Prop

REPAIRS = ('Hood', 'Wheel', 'Gas', 'Engine')
BARRIERS = ('GateJunk', 'GateIron', 'GateLaser', 'Thicket', 'LogBarrier')
BREAKABLES = ('ScrapPile', 'Crate', 'MarkedCrate', 'Barrel', 'Gravestone', 'Canister')
FACING_AWAY = 180
"""The stage's camera faces a model, while the game's looks along its forward."""


def sheet(name, cells, columns, spacing, pixels=80):
    """Lays out (prop, heading, hidden nodes) cells in a grid."""
    rows = -(-len(cells) // columns)
    stage = Stage(round(columns * spacing * pixels), round(rows * spacing * .8 * pixels), columns * spacing,
                  aim=(0, 0, .7), samples=6)
    stage.ground()
    for index, (prop, heading, hidden) in enumerate(cells):
        row, column = divmod(index, columns)
        position = ((column - (columns - 1) / 2) * spacing, ((rows - 1) / 2 - row) * spacing, 0)
        lowest = min(vertex.position.z for mesh in prop.posed_meshes() for vertex in mesh.vertices)
        centred = lowest < 0 and len(prop.nodes) == 1 and prop.name not in BARRIERS + ('Wheel',)
        stage.add(prop, (*position[:2], .6 if centred else 0), (0, 0, heading), hide=hidden)
    stage.render(PREVIEWS / f'{name}.png')


def hidden_after(repairs):
    """The car's nodes that are off after so many repairs."""
    hidden = [name + ('Broken' if index < repairs else 'Mended') for index, name in enumerate(REPAIRS)]
    return hidden if repairs == len(REPAIRS) else hidden + ['Driver']


car = Prop('Car')
sheet('Car', [(car, 50, hidden_after(repairs)) for repairs in range(5)] + [(car, 120, hidden_after(4))], 3, 6.2)
sheet('Barriers', [(Prop(name), FACING_AWAY + 15, ['Splinters']) for name in BARRIERS], 3, 6.4)
sheet('Breakables', [(Prop(name), FACING_AWAY, [f'Stage{other}' for other in range(STAGES) if other != stage])
                     for stage in range(STAGES) for name in BREAKABLES], 6, 2.8)
sheet('Small', [(Prop(name), 30 if name in ('Drone', 'Turret') else FACING_AWAY, ()) for name in DRAWINGS
                if name not in ('Car', *BARRIERS, *BREAKABLES)], 7, 2.2, pixels=100)
