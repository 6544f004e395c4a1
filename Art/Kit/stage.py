"""Renders previews and icons as the game would draw them: one sun, a hemisphere ambient, inverted-hull outlines."""
from math import cos, pi, radians, sin

import bpy
from mathutils import Matrix, Vector, geometry

from . import palette
from .colours import rgb
from .mesh import BLEND, GLOW, LIT, MATERIALS, ZERO, Mesh, transform

SUN_ELEVATION, SUN_AZIMUTH = radians(46), radians(228)
SUN_COLOUR, SUN_STRENGTH = (1, 0.8, 0.5), 1.08
AMBIENT_ABOVE, AMBIENT_BELOW = (0.28, 0.38, 0.62, 1), (0.46, 0.42, 0.56, 1)
OUTLINE_WIDTH, OUTLINE_PUSH = 0.03, 0.07
CAMERA_DISTANCE = 150
HULL = 'hull'


def _material(kind):
    material = bpy.data.materials.new(kind)
    material.use_nodes = True
    material.cycles.sample_as_light = False
    tree = material.node_tree
    tree.nodes.clear()

    def node(node_type, *inputs, **settings):
        made = tree.nodes.new('ShaderNode' + node_type)
        for name, value in settings.items():
            setattr(made, name, value)
        for socket, value in zip(made.inputs, inputs):
            if isinstance(value, bpy.types.NodeSocket):
                tree.links.new(value, socket)
            else:
                socket.default_value = value
        return made.outputs

    colour, alpha = node('VertexColor', layer_name='Colour')
    surface = node('NewGeometry')
    seen = node('LightPath')['Is Camera Ray']
    clear = node('BsdfTransparent')[0]
    if kind == HULL:
        shader = node('Emission', (*rgb(palette.INK), 1), seen)[0]
    elif kind == GLOW:
        shader = node('Emission', colour, seen)[0]
    elif kind == BLEND:
        shader = node('MixShader', alpha, clear, node('Emission', colour, seen)[0])[0]
    else:
        upness = node('Math', node('SeparateXYZ', surface['Normal'])[2], 0.5, 0.5, operation='MULTIPLY_ADD')[0]
        sky = node('MixRGB', upness, AMBIENT_BELOW, AMBIENT_ABOVE)[0]
        ambient = node('Emission', node('MixRGB', 1, colour, sky, blend_type='MULTIPLY')[0], seen)[0]
        shader = node('AddShader', node('BsdfDiffuse', colour)[0], ambient)[0]
    node('OutputMaterial', node('MixShader', surface['Backfacing'], shader, clear)[0])
    return material


class Stage:
    """An empty scene under an orthographic camera that looks along +Y, so that models face it.

    `span` is the length of the picture's longer side in units, `pitch` how far the camera looks down.
    """

    def __init__(self, width, height, span, pitch=50, aim=ZERO, samples=8, yaw=0):
        for collection in (bpy.data.objects, bpy.data.meshes, bpy.data.materials):
            bpy.data.batch_remove(list(collection))
        self.scene = bpy.context.scene
        self.scene.world = None
        self.materials = {kind: _material(kind) for kind in (*MATERIALS, HULL)}
        heading = Matrix.Rotation(radians(yaw), 3, 'Z')
        self.towards_camera = heading @ Vector((0, -cos(radians(pitch)), sin(radians(pitch))))

        camera = self.scene.camera = self._link(bpy.data.cameras.new('Camera'))
        camera.data.type, camera.data.ortho_scale = 'ORTHO', span
        camera.location = Vector(aim) + self.towards_camera * CAMERA_DISTANCE
        camera.rotation_euler = (radians(90 - pitch), 0, radians(yaw))

        sun = self._link(bpy.data.lights.new('Sun', 'SUN'))
        towards_sun = heading @ Vector((sin(SUN_AZIMUTH) * cos(SUN_ELEVATION), cos(SUN_AZIMUTH) * cos(SUN_ELEVATION),
                                        sin(SUN_ELEVATION)))
        sun.rotation_euler = towards_sun.to_track_quat('Z', 'Y').to_euler()
        sun.data.color, sun.data.energy, sun.data.angle = SUN_COLOUR, pi * SUN_STRENGTH, radians(1.6)

        render, cycles = self.scene.render, self.scene.cycles
        render.engine, render.dither_intensity = 'CYCLES', 0
        render.resolution_x, render.resolution_y = width, height
        cycles.samples, cycles.max_bounces, cycles.transparent_max_bounces = samples, 0, 48
        cycles.use_denoising, cycles.use_adaptive_sampling, cycles.filter_width = False, False, 1.2
        self.scene.view_settings.view_transform = 'Standard'

    def _link(self, data):
        made = bpy.data.objects.new(data.name, data)
        self.scene.collection.objects.link(made)
        return made

    def add(self, subject, position=ZERO, rotation=ZERO, scale=1, outline=OUTLINE_WIDTH, pose=None, hide=()):
        """Shows a Mesh, or a Model in a pose and without the nodes named in `hide`."""
        matrix = transform(position, rotation, scale)
        for mesh in [subject] if isinstance(subject, Mesh) else subject.posed_meshes(pose, hide):
            placed = mesh.moved(lambda _: matrix)
            self._add_surface(placed)
            if outline:
                self._add_hull(placed, outline)

    def ground(self, colour=palette.GRASS_DARK, reach=200):
        mesh = Mesh('Ground')
        mesh.poly([(-reach, -reach, 0), (reach, -reach, 0), (reach, reach, 0), (-reach, reach, 0)], colour)
        self._add_surface(mesh)

    def _add_surface(self, mesh):
        data = bpy.data.meshes.new(mesh.name)
        data.from_pydata([vertex.position for vertex in mesh.vertices], [], [face.indices for face in mesh.faces])
        for kind in MATERIALS:
            data.materials.append(self.materials[kind])
        data.polygons.foreach_set('material_index', [MATERIALS.index(face.material) for face in mesh.faces])
        data.polygons.foreach_set('use_smooth', [True] * len(mesh.faces))
        colours = data.color_attributes.new('Colour', 'FLOAT_COLOR', 'POINT')
        colours.data.foreach_set('color', [part for vertex in mesh.vertices for part in vertex.colour])
        data.use_auto_smooth = True
        data.normals_split_custom_set([mesh.vertices[index].normal if face.smooth else polygon.normal
                                       for polygon, face in zip(data.polygons, mesh.faces) for index in face.indices])
        self._link(data)

    def _add_hull(self, mesh, width):
        faces = [face.indices for face in mesh.faces if face.material == LIT]
        outwards = [Vector() for _ in mesh.vertices]
        for face in faces:
            normal = geometry.normal([mesh.vertices[index].position for index in face])
            for index in face:
                outwards[index] += normal
        push = self.towards_camera * -OUTLINE_PUSH
        data = bpy.data.meshes.new('Hull')
        data.from_pydata([vertex.position + push + outward.normalized() * width
                          for vertex, outward in zip(mesh.vertices, outwards)], [], [face[::-1] for face in faces])
        data.materials.append(self.materials[HULL])
        self._link(data).visible_shadow = False

    def render(self, path, transparent=False):
        self.scene.render.film_transparent = transparent
        self.scene.render.filepath = str(path)
        bpy.ops.render.render(write_still=True)
