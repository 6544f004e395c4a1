"""Vertex-coloured primitives, gathered into one mesh through a transform stack."""
import random
from collections import namedtuple
from contextlib import contextmanager
from math import cos, degrees, radians, sin, tau

import bmesh
from mathutils import Euler, Matrix, Vector

from .colours import rgb, shaded

LIT = 'lit'  # lit and outlined
PLAIN = 'plain'  # lit, never outlined
GLOW = 'glow'  # unlit
BLEND = 'blend'  # unlit, with vertex alpha
MATERIALS = (LIT, PLAIN, GLOW, BLEND)
ZERO = (0, 0, 0)

Vertex = namedtuple('Vertex', 'position normal colour bone')
Face = namedtuple('Face', 'indices material smooth')
Bone = namedtuple('Bone', 'position parent')


def transform(position=ZERO, rotation=ZERO, scale=1):
    """The matrix that scales, rotates (degrees about X, then Y, then Z) and moves."""
    if isinstance(scale, (int, float)):
        scale = (scale,) * 3
    turn = Euler([radians(angle) for angle in rotation]).to_matrix().to_4x4()
    return Matrix.Translation(position) @ turn @ Matrix.Diagonal((*scale, 1))


def _bevel(shape, width, segments):
    shape.normal_update()
    bmesh.ops.bevel(shape, geom=shape.edges[:], offset=width, segments=segments, profile=0.5, affect='EDGES')


class Mesh:
    """A named mesh. The solid primitives all take the style keywords of `add`."""

    def __init__(self, name):
        self.name = name
        self.vertices = []
        self.faces = []
        self.bones = {}
        self.matrix = Matrix()
        self.bone = None

    @contextmanager
    def at(self, position=ZERO, rotation=ZERO, scale=1, bone=None):
        """Places what is added inside the block. Naming a bone puts a joint here and binds the block to it."""
        outer_matrix, outer_bone = self.matrix, self.bone
        self.matrix = outer_matrix @ transform(position, rotation, scale)
        if bone:
            self.bones.setdefault(bone, Bone(self.matrix.translation.copy(), outer_bone))
            self.bone = bone
        yield
        self.matrix, self.bone = outer_matrix, outer_bone

    def add(self, shape, colour, position=ZERO, rotation=ZERO, scale=1, smooth=True, material=LIT, shade=0.3, low=None):
        """Takes over a bmesh. Lit pieces darken by `shade` towards their base, or fade to the colour `low`."""
        bmesh.ops.transform(shape, matrix=self.matrix @ transform(position, rotation, scale), verts=shape.verts)
        shape.normal_update()
        shape.verts.index_update()
        top_colour = rgb(colour)
        base_colour = rgb(low) if low is not None else shaded(colour, shade if material in (LIT, PLAIN) else 0)
        bottom = min(vertex.co.z for vertex in shape.verts)
        height = max(vertex.co.z for vertex in shape.verts) - bottom
        first = len(self.vertices)
        for vertex in shape.verts:
            tint = base_colour.lerp(top_colour, (vertex.co.z - bottom) / height if height > 1e-4 else 1)
            normal = sum((face.normal * face.calc_area() for face in vertex.link_faces), Vector()).normalized()
            self.vertices.append(Vertex(vertex.co.copy(), normal, (*tint, 1), self.bone))
        self.faces += [Face([first + vertex.index for vertex in face.verts], material, smooth) for face in shape.faces]
        shape.free()

    def box(self, size, position, colour, rotation=ZERO, bevel=0.04, segments=1, taper=(1, 1), shift=0, **style):
        """A bevelled box about its centre. Its top is scaled by `taper` and slid along Y by `shift`."""
        shape = bmesh.new()
        bmesh.ops.create_cube(shape, size=1)
        for vertex in shape.verts:
            vertex.co *= Vector(size)
            if vertex.co.z > 0:
                vertex.co.x *= taper[0]
                vertex.co.y = vertex.co.y * taper[1] + shift
        if bevel:
            _bevel(shape, min(bevel, min(size) * 0.45), segments)
        style.setdefault('smooth', bool(bevel))
        self.add(shape, colour, position, rotation, **style)

    def lathe(self, profile, position, colour, rotation=ZERO, sides=8, cap=True, **style):
        """Turns (radius, height) pairs about Z. Without caps the profile is a closed loop, as for a tyre."""
        shape = bmesh.new()
        angles = [tau * (i + 0.5) / sides for i in range(sides)]
        rings = [[shape.verts.new((radius * cos(angle), radius * sin(angle), height))
                  for angle in (angles if radius else angles[:1])] for radius, height in profile]
        for lower, upper in zip(rings, rings[1:] if cap else rings[1:] + rings[:1]):
            for i in range(sides):
                corners = (lower[i % len(lower)], lower[(i + 1) % len(lower)],
                           upper[(i + 1) % len(upper)], upper[i % len(upper)])
                shape.faces.new(list(dict.fromkeys(corners)))
        for end in (rings[0], rings[-1]):
            if cap and len(end) > 1:
                shape.faces.new(end)
        bmesh.ops.recalc_face_normals(shape, faces=shape.faces[:])
        self.add(shape, colour, position, rotation, **style)

    def rod(self, start, end, start_radius, end_radius, colour, sides=6, **style):
        """A cylinder or cone between two points."""
        span = Vector(end) - Vector(start)
        rotation = [degrees(angle) for angle in span.to_track_quat('Z', 'Y').to_euler()]
        self.lathe([(start_radius, 0), (end_radius, span.length)], start, colour, rotation, sides, **style)

    def ball(self, radius, position, colour, rotation=ZERO, detail=2, jitter=0, **style):
        """An icosphere (detail 1: 20 triangles, 2: 80) of one radius or three. Jitter draws on `random`."""
        shape = bmesh.new()
        bmesh.ops.create_icosphere(shape, subdivisions=detail, radius=1)
        if jitter:
            for vertex in shape.verts:
                vertex.co *= 1 + random.uniform(-jitter, jitter)
        self.add(shape, colour, position, rotation, radius, **style)

    def slab(self, outline, thickness, position, colour, rotation=ZERO, bevel=0, segments=1, **style):
        """An outline of (x, z) points, extruded along Y."""
        shape = bmesh.new()
        front, back = ([shape.verts.new((x, y, z)) for x, z in outline] for y in (-thickness / 2, thickness / 2))
        shape.faces.new(front)
        shape.faces.new(back[::-1])
        for i in range(len(front)):
            shape.faces.new((front[i], front[i - 1], back[i - 1], back[i]))
        bmesh.ops.recalc_face_normals(shape, faces=shape.faces[:])
        if bevel:
            _bevel(shape, bevel, segments)
        style.setdefault('smooth', bool(bevel))
        self.add(shape, colour, position, rotation, **style)

    def poly(self, points, colour, material=PLAIN, alpha=1):
        """One face, seen from the side where its points run anticlockwise. Colour and alpha may be lists."""
        colours = colour if isinstance(colour, list) else [colour] * len(points)
        alphas = alpha if isinstance(alpha, list) else [alpha] * len(points)
        first = len(self.vertices)
        for point, tint, opacity in zip(points, colours, alphas):
            self.vertices.append(Vertex(self.matrix @ Vector(point), Vector((0, 0, 1)), (*rgb(tint), opacity),
                                        self.bone))
        self.faces.append(Face(list(range(first, len(self.vertices))), material, False))

    def dot(self, width, height, position, colour, sides=8, material=PLAIN, roll=0):
        """A flat ellipse of these radii facing -Y: an eye, a button, a patch."""
        angles = [tau * (i + 0.5) / sides for i in range(sides)]
        with self.at(position, (0, roll, 0)):
            self.poly([(width * cos(angle), 0, height * sin(angle)) for angle in angles], colour, material)

    def ring(self, position, inner, outer, colour, inner_alpha, outer_alpha, sides=32, start=0, end=360):
        """A translucent ring or disc lying flat: a contact shadow, a pool of light."""
        with self.at(position):
            for i in range(sides):
                near, far = (radians(start + (end - start) * step / sides) for step in (i, i + 1))
                corners = [(inner, near, inner_alpha), (outer, near, outer_alpha), (outer, far, outer_alpha)]
                if inner:
                    corners.append((inner, far, inner_alpha))
                self.poly([(radius * cos(angle), radius * sin(angle), 0) for radius, angle, _ in corners],
                          colour, BLEND, [alpha for _, _, alpha in corners])

    def include(self, other, position=ZERO, rotation=ZERO, scale=1):
        """Copies another mesh into this one."""
        matrix = self.matrix @ transform(position, rotation, scale)
        first = len(self.vertices)
        self.vertices += [vertex._replace(bone=self.bone) for vertex in other.moved(lambda _: matrix).vertices]
        self.faces += [face._replace(indices=[first + i for i in face.indices]) for face in other.faces]

    def moved(self, matrix_of_bone):
        """A copy in which every vertex is transformed by the matrix that the function gives for its bone."""
        matrices = {bone: matrix_of_bone(bone) for bone in {vertex.bone for vertex in self.vertices}}
        turns = {bone: matrix.to_3x3().inverted_safe().transposed() for bone, matrix in matrices.items()}
        copy = Mesh(self.name)
        copy.faces = list(self.faces)
        copy.vertices = [vertex._replace(position=matrices[vertex.bone] @ vertex.position,
                                         normal=(turns[vertex.bone] @ vertex.normal).normalized())
                         for vertex in self.vertices]
        return copy

    def triangle_count(self):
        return sum(len(face.indices) - 2 for face in self.faces)
