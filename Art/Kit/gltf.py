"""Writes a Model as binary glTF. Blender's (x, y, z) becomes glTF's (x, z, -y)."""
import json
import struct

import numpy
from mathutils import Vector, geometry

from .animation import local_transform
from .mesh import BLEND, MATERIALS

COMPONENT_TYPES = {'uint8': 5121, 'uint16': 5123, 'uint32': 5125, 'float32': 5126}
ELEMENT_TYPES = {1: 'SCALAR', 3: 'VEC3', 4: 'VEC4', 16: 'MAT4'}
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963
TRANSFORM_PATHS = ('translation', 'rotation', 'scale')
STILL = 1e-5


def _point(vector):
    return vector[0], vector[2], -vector[1]


def _transform(translation, rotation, scale):
    rotation = rotation.normalized()
    return _point(translation), (*_point(rotation[1:]), rotation.w), (scale[0], scale[2], scale[1])


def _triangles(mesh, face):
    """The face's triangles as (vertex, normal) corners, wound as the face is."""
    vertices = [mesh.vertices[index] for index in face.indices]
    points = [vertex.position for vertex in vertices]
    flat = geometry.normal(points)
    if flat.length < 0.5:
        return
    for triangle in geometry.tessellate_polygon([points]):
        if geometry.normal([points[i] for i in triangle]).dot(flat) < 0:
            triangle = triangle[::-1]
        yield [(vertices[i], vertices[i].normal if face.smooth and vertices[i].normal.length > 0.5 else flat)
               for i in triangle]


class _Document:
    def __init__(self, model):
        self.model = model
        self.joints = {name: index for index, name in enumerate(model.bones)}
        self.binary = bytearray()
        self.json = {'asset': {'version': '2.0', 'generator': 'Stallwood art kit'}, 'scene': 0,
                     'scenes': [{'nodes': []}]}
        self.known = {}
        self.node_indices = {}

    def append(self, table, entry):
        self.json.setdefault(table, []).append(entry)
        return len(self.json[table]) - 1

    def shared(self, table, key, make_entry):
        """The index of the table's entry for this key, made on first use."""
        if (table, key) not in self.known:
            self.known[table, key] = self.append(table, make_entry())
        return self.known[table, key]

    def accessor(self, values, dtype='float32', target=None, bounds=False, normalized=False):
        data = numpy.array(values, dtype).reshape(len(values), -1)

        def make_entry():
            view = {'buffer': 0, 'byteOffset': len(self.binary), 'byteLength': data.nbytes}
            if target:
                view['target'] = target
            self.binary += data.tobytes() + bytes(-data.nbytes % 4)
            entry = {'bufferView': self.append('bufferViews', view), 'componentType': COMPONENT_TYPES[dtype],
                     'count': len(data), 'type': ELEMENT_TYPES[data.shape[1]]}
            if bounds:
                entry.update(min=data.min(axis=0).tolist(), max=data.max(axis=0).tolist())
            if normalized:
                entry['normalized'] = True
            return entry
        return self.shared('accessors', (data.tobytes(), data.shape, dtype, target, bounds), make_entry)

    def material(self, name):
        return self.shared('materials', name, lambda: {
            'name': name, 'pbrMetallicRoughness': {'metallicFactor': 0},
            'alphaMode': 'BLEND' if name == BLEND else 'OPAQUE'})

    def primitive(self, mesh, material):
        corners, indices = {}, []
        for face in mesh.faces:
            if face.material == material:
                for triangle in _triangles(mesh, face):
                    for vertex, normal in triangle:
                        key = (_point(vertex.position), tuple(round(axis, 4) for axis in _point(normal)),
                               vertex.colour, vertex.bone)
                        indices.append(corners.setdefault(key, len(corners)))
        positions, normals, colours, bones = zip(*corners)
        attributes = {
            'POSITION': self.accessor(positions, target=VERTEX_BUFFER, bounds=True),
            'NORMAL': self.accessor(normals, target=VERTEX_BUFFER),
            'COLOR_0': self.accessor(numpy.rint(numpy.clip(colours, 0, 1) * 65535), 'uint16', VERTEX_BUFFER,
                                     normalized=True)}
        if mesh.bones:
            joints = [(self.joints[bone], 0, 0, 0) for bone in bones]
            attributes['JOINTS_0'] = self.accessor(joints, 'uint8', VERTEX_BUFFER)
            attributes['WEIGHTS_0'] = self.accessor([(1, 0, 0, 0)] * len(bones), target=VERTEX_BUFFER)
        return {'attributes': attributes, 'material': self.material(material),
                'indices': self.accessor(indices, 'uint16' if len(corners) < 65535 else 'uint32', INDEX_BUFFER)}

    def mesh(self, mesh):
        def make_entry():
            used = {face.material for face in mesh.faces}
            return {'name': mesh.name, 'primitives': [self.primitive(mesh, name) for name in MATERIALS if name in used]}
        return self.shared('meshes', id(mesh), make_entry)

    def node(self, name, parent, transform):
        entry = {'name': name}
        for path, value, rest in zip(TRANSFORM_PATHS, _transform(*transform), ([0, 0, 0], [0, 0, 0, 1], [1, 1, 1])):
            value = [round(axis, 6) for axis in value]
            if value != rest:
                entry[path] = value
        index = self.append('nodes', entry)
        if parent:
            self.json['nodes'][self.node_indices[parent]].setdefault('children', []).append(index)
        else:
            self.json['scenes'][0]['nodes'].append(index)
        self.node_indices[name] = index
        return entry

    def skeleton(self):
        bones = self.model.bones
        for name, bone in bones.items():
            self.node(name, bone.parent, local_transform(bones, {}, name))
        inverse_binds = [(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, *_point(-Vector(bone.position)), 1)
                         for bone in bones.values()]
        self.append('skins', {'joints': list(self.joints.values()),
                              'inverseBindMatrices': self.accessor(inverse_binds)})

    def tracks(self, clip):
        """The clip's samples: (bone, path) to an array with a row for each frame."""
        poses = [clip.motion(time) for time in clip.times()]
        tracks = {}
        for bone in clip.bones or self.model.bones:
            samples = zip(*(_transform(*local_transform(self.model.bones, pose, bone)) for pose in poses))
            for path, values in zip(TRANSFORM_PATHS, samples):
                tracks[bone, path] = numpy.array(values)
            turns = tracks[bone, 'rotation']
            for frame in range(1, len(turns)):
                if turns[frame] @ turns[frame - 1] < 0:
                    turns[frame] *= -1
        return tracks

    def animations(self):
        """Every clip keys whatever any clip moves, so that no clip inherits a leftover from the one before it."""
        clips = [(clip, self.tracks(clip)) for clip in self.model.clips]
        rest = {(bone, path): value for bone in self.model.bones
                for path, value in zip(TRANSFORM_PATHS, _transform(*local_transform(self.model.bones, {}, bone)))}
        moving = {key for _, tracks in clips for key, values in tracks.items() if abs(values - rest[key]).max() > STILL}
        for clip, tracks in clips:
            entry = {'name': clip.name, 'channels': [], 'samplers': []}
            for (bone, path), values in tracks.items():
                if (bone, path) not in moving:
                    continue
                times = clip.times()
                if abs(values - values[0]).max() <= STILL:
                    times, values = [0, clip.length], values[[0, 0]]
                entry['channels'].append({'sampler': len(entry['samplers']),
                                          'target': {'node': self.joints[bone], 'path': path}})
                entry['samplers'].append({'input': self.accessor(times, bounds=True), 'output': self.accessor(values)})
            if clip.events:
                entry['extras'] = {'events': {name: [round(time, 4) for time in times]
                                              for name, times in clip.events.items()}}
            self.append('animations', entry)

    def encode(self):
        if self.model.bones:
            self.skeleton()
        for node in self.model.nodes:
            entry = self.node(node.name, node.parent, node.matrix.decompose())
            if node.mesh and node.mesh.faces:
                entry['mesh'] = self.mesh(node.mesh)
                if node.mesh.bones:
                    entry['skin'] = 0
        self.animations()
        if self.binary:
            self.json['buffers'] = [{'byteLength': len(self.binary)}]
        text = json.dumps(self.json, separators=(',', ':')).encode()
        text += b' ' * (-len(text) % 4)
        chunks = struct.pack('<I4s', len(text), b'JSON') + text
        if self.binary:
            chunks += struct.pack('<I4s', len(self.binary), b'BIN') + self.binary
        return struct.pack('<4sII', b'glTF', 2, 12 + len(chunks)) + chunks


def write_glb(model, path):
    """Writes the file and returns its size in bytes."""
    path.parent.mkdir(parents=True, exist_ok=True)
    return path.write_bytes(_Document(model).encode())
