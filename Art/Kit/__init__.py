"""The shared modelling kit: vertex-coloured meshes, rigs, clips, glb export and a preview stage.

Everything is authored in Blender's axes: Z is up and a model faces -Y. Angles are degrees.

    mesh = Mesh('Crate')
    with mesh.at((0, 0, 0.5), (0, 0, 15)):
        mesh.box((1, 1, 1), (0, 0, 0), palette.WOOD, bevel=0.06)
    model = Model(mesh)
    model.socket('Lid', (0, 0, 1))
    model.export(MODELS / 'Props' / 'Crate.glb')
"""
from . import palette
from .colours import mix, rgb
from .mesh import BLEND, GLOW, LIT, PLAIN, Mesh, transform
from .model import Model
from .paths import ASSETS, ICONS, MODELS, PREVIEWS, ROOT, arguments
from .stage import Stage
