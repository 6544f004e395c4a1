"""Photographs a mesh as an icon: framed to fill the picture, brightly lit and boldly outlined."""
from math import cos, radians, sin

import numpy
from mathutils import Vector
from PIL import Image
from scipy import ndimage

from Kit import PREVIEWS, Mesh, Stage, palette
from Kit.mesh import ZERO

SIZE = 256
OVERSAMPLING = 2
OUTLINE_PIXELS = 8
MARGIN_PIXELS = OUTLINE_PIXELS + 4
INNER_LINE = 0.011
"""The width of the lines between overlapping pieces, as a share of the picture."""
PITCH = 16
TOWARDS_LIGHT = Vector((-0.45, -0.7, 0.65))
LIGHT_COLOUR = (0.86, 0.76, 0.52)


def compose(*placements):
    """One mesh made of (mesh, position, rotation, scale) placements; all but the mesh may be left out."""
    result = Mesh('Icon')
    for placement in placements:
        result.include(*placement)
    return result


def flatten(model, pose=None, hide=()):
    """A model's visible nodes as one mesh."""
    return compose(*((mesh,) for mesh in model.posed_meshes(pose, hide)))


def presented(mesh, turn=0, tip=0, roll=0):
    """The mesh turned about Z, then tipped towards the camera and rolled in the picture."""
    return compose((compose((mesh, ZERO, (0, 0, turn))), ZERO, (tip, roll, 0)))


def _framing(mesh):
    """The point to aim at and the span that fits the mesh inside the margin."""
    right, up = Vector((1, 0, 0)), Vector((0, sin(radians(PITCH)), cos(radians(PITCH))))
    aim, span = Vector(), 0
    for axis in (right, up):
        along = [mesh.vertices[index].position.dot(axis) for face in mesh.faces for index in face.indices]
        aim += axis * (min(along) + max(along)) / 2
        span = max(span, max(along) - min(along))
    return aim, span * SIZE / (SIZE - 2 * MARGIN_PIXELS)


def _outlined(picture):
    """The picture over its own grown silhouette. Clear pixels hold the outline's colour, so filtering adds no halo."""
    backing = Image.new('RGBA', picture.size, '#' + palette.INK)
    backing.alpha_composite(picture)
    distance = ndimage.distance_transform_edt(numpy.array(picture.getchannel('A')) < 128)
    coverage = numpy.clip(OUTLINE_PIXELS * OVERSAMPLING + 0.5 - distance, 0, 1)
    result = backing.convert('RGB').reduce(OVERSAMPLING)
    result.putalpha(Image.fromarray((coverage * 255).astype('uint8')).reduce(OVERSAMPLING))
    return result


def photograph(mesh, path):
    """Writes the icon of the mesh."""
    aim, span = _framing(mesh)
    stage = Stage(SIZE * OVERSAMPLING, SIZE * OVERSAMPLING, span, PITCH, aim, samples=4)
    sun = next(thing for thing in stage.scene.objects if thing.type == 'LIGHT')
    sun.rotation_euler = TOWARDS_LIGHT.to_track_quat('Z', 'Y').to_euler()
    sun.data.color = LIGHT_COLOUR
    stage.add(mesh, outline=span * INNER_LINE)
    negative = PREVIEWS / 'Icon.png'
    stage.render(negative, transparent=True)
    path.parent.mkdir(parents=True, exist_ok=True)
    _outlined(Image.open(negative)).save(path, optimize=True)
