"""A model file: named mesh nodes, sockets and, for a rig, bones and clips."""
from collections import namedtuple

from mathutils import Matrix

from .animation import bone_matrices
from .gltf import write_glb
from .mesh import ZERO, transform

Node = namedtuple('Node', 'name mesh matrix parent')


class Model:
    """Meshes with bones are skinned, and share one skeleton whose joints rest unrotated in the model's axes."""

    def __init__(self, *meshes):
        self.nodes = []
        self.bones = {}
        self.clips = []
        for mesh in meshes:
            self.add(mesh)

    def add(self, mesh, name=None, position=ZERO, rotation=ZERO, scale=1, parent=None):
        """Adds a node that draws the mesh, placed relative to the node named `parent`. Nodes may share a mesh."""
        for bone_name, bone in mesh.bones.items():
            self.bones.setdefault(bone_name, bone)
        self.nodes.append(Node(name or mesh.name, mesh, transform(position, rotation, scale), parent))

    def socket(self, name, position=ZERO, rotation=ZERO, scale=1, parent=None):
        """Adds an empty node, placed relative to the node or bone named `parent`."""
        self.nodes.append(Node(name, None, transform(position, rotation, scale), parent))

    def clip(self, name):
        return next(clip for clip in self.clips if clip.name == name)

    def matrix_of(self, name, pose=None):
        """Where a node or bone is in the model's space."""
        if name is None:
            return Matrix()
        if name in self.bones:
            return bone_matrices(self.bones, pose or {})[name]
        node = next(node for node in self.nodes if node.name == name)
        return self.matrix_of(node.parent, pose) @ node.matrix

    def posed_meshes(self, pose=None, hide=()):
        """Every mesh node as a mesh in the model's space."""
        skin = {name: matrix @ Matrix.Translation(-self.bones[name].position)
                for name, matrix in bone_matrices(self.bones, pose or {}).items()}
        for node in self.nodes:
            if node.mesh and node.name not in hide:
                rigid = self.matrix_of(node.parent, pose) @ node.matrix
                yield node.mesh.moved(lambda bone: skin.get(bone, rigid))

    def triangle_count(self):
        return sum(node.mesh.triangle_count() for node in self.nodes if node.mesh)

    def export(self, path):
        size = write_glb(self, path)
        print(f'{path.name}: {self.triangle_count()} triangles, {size // 1024} KB')
