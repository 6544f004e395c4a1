"""The skeleton that every two-legged character shares, and the solver that turns controls into bone poses.

Besides plain bone channels, a biped's pose may hold these controls, each ending in L or R:

    Step    where the foot is, as an offset from where it rests; the leg bends to suit
    Toe     the foot's rotation against the ground
    Swing   the arm's (lift forwards, spread outwards, sweep outwards) in degrees
    Elbow   the elbow's bend;  Wrist  the hand's bend, downwards
    Reach   where the hand is, measured from the hips; replaces Swing and Elbow
    Grip    the rotation of a hand that is placed by Reach, against the hips

Without L or R, a control sets both sides, mirrored. Distances are in the body's own units, before its `size`.
"""
from contextlib import contextmanager
from dataclasses import dataclass
from math import cos, pi, radians, sin, sqrt

from mathutils import Euler, Matrix, Vector

from Kit import Mesh
from Kit.animation import bone_matrices, channel, layered, rotation_of
from Kit.mesh import Bone

SIDES = (('L', 1), ('R', -1))
MIRRORS = {'Step': (-1, 1, 1), 'Reach': (-1, 1, 1), 'Toe': (1, -1, -1), 'Grip': (1, -1, -1),
           'Swing': (1, 1, 1), 'Elbow': (1, 1, 1), 'Wrist': (1, 1, 1)}
MAX_STRETCH = 1.3


def controls(**values):
    """A pose in which the controls given for both sides are spelled out for each."""
    pose = {}
    for name, mirror in MIRRORS.items():
        if name in values:
            pose[name + 'L'] = channel(values, name)
            pose[name + 'R'] = channel(values, name) * Vector(mirror)
    return {**pose, **{name: value for name, value in values.items() if name not in MIRRORS}}


class Figure(Mesh):
    """A mesh that is modelled bone by bone on a given skeleton."""

    def __init__(self, name, bones, size=1):
        super().__init__(name)
        self.bones = bones
        self.size = size

    @contextmanager
    def on(self, bone):
        """Binds the block to the bone, with the joint as its origin."""
        outer = self.matrix, self.bone
        self.matrix = Matrix.Translation(self.bones[bone].position) @ Matrix.Scale(self.size, 4)
        self.bone = bone
        yield
        self.matrix, self.bone = outer

    def both(self, bone):
        """Loops over a left and right bone, modelling on each; yields +1 for the left and -1 for the right."""
        for side, sign in SIDES:
            with self.on(bone + side):
                yield sign


@dataclass
class Biped:
    """Proportions. At rest the limbs hang straight down; `extras` are (name, parent, offset) of further bones."""
    hip_height: float = 0.58
    hip_width: float = 0.15
    ankle: float = 0.12
    shoulder: tuple = (0.34, 0, 0.42)
    upper_arm: float = 0.24
    forearm: float = 0.25
    neck: tuple = (0, -0.04, 0.5)
    head_tip: float = 20
    knee_splay: float = 0.15
    size: float = 1
    extras: tuple = ()

    def __post_init__(self):
        self.shin = (self.hip_height - self.ankle) / 2
        joints = [('Root', None, (0, 0, 0)), ('Hips', 'Root', (0, 0, self.hip_height)), ('Pelvis', 'Hips', (0, 0, 0)),
                  ('Chest', 'Hips', (0, 0, 0)), ('Neck', 'Chest', self.neck)]
        for side, sign in SIDES:
            joints += [('Thigh' + side, 'Pelvis', (sign * self.hip_width, 0, 0)),
                       ('Shin' + side, 'Thigh' + side, (0, 0, -self.shin)),
                       ('Foot' + side, 'Shin' + side, (0, 0, -self.shin)),
                       ('Arm' + side, 'Chest', (sign * self.shoulder[0], *self.shoulder[1:])),
                       ('Forearm' + side, 'Arm' + side, (0, 0, -self.upper_arm)),
                       ('Hand' + side, 'Forearm' + side, (0, 0, -self.forearm))]
        self.bones = {}
        for name, parent, offset in (*joints, *self.extras):
            origin = self.bones[parent].position if parent else Vector()
            self.bones[name] = Bone(origin + Vector(offset) * self.size, parent)

    def figure(self, name='Body'):
        return Figure(name, self.bones, self.size)

    def solve(self, pose):
        """The bone pose that the controls describe."""
        solved = {name: channel(pose, name) * self.size if name.endswith('_move') else value
                  for name, value in layered(pose, {'Neck': -self.head_tip}).items()}
        matrices = bone_matrices(self.bones, {name: solved[name] for name in solved if not name.startswith('Root')})
        for side, sign in SIDES:
            foot = self.bones['Foot' + side].position + channel(pose, 'Step' + side) * self.size
            self._bend(solved, matrices, ('Thigh' + side, 'Shin' + side, 'Foot' + side), foot,
                       rotation_of(pose, 'Toe' + side), Vector((sign * self.knee_splay, -1, 0.25)))
            if 'Reach' + side in pose:
                hand = matrices['Hips'] @ (channel(pose, 'Reach' + side) * self.size)
                grip = matrices['Hips'].to_quaternion() @ rotation_of(pose, 'Grip' + side)
                self._bend(solved, matrices, ('Arm' + side, 'Forearm' + side, 'Hand' + side), hand, grip,
                           Vector((sign * 0.8, 0.6, -0.5)))
            else:
                lift, spread, sweep = map(radians, channel(pose, 'Swing' + side))
                solved['Arm' + side] = Euler((-lift, -sign * spread, sign * sweep), 'YXZ').to_quaternion()
                solved['Forearm' + side] = -channel(pose, 'Elbow' + side)
                solved['Hand' + side] = channel(pose, 'Wrist' + side)
        return solved

    def _bend(self, solved, matrices, limb, target, end_rotation, pole):
        """Two-bone inverse kinematics. The middle joint points towards `pole`; a limb that falls short stretches."""
        upper, lower, end = limb
        first = (self.bones[lower].position - self.bones[upper].position).length
        second = (self.bones[end].position - self.bones[lower].position).length
        parent = matrices[self.bones[upper].parent]
        span = parent.inverted() @ target - (parent.inverted() @ matrices[upper]).translation
        stretch = min(MAX_STRETCH, max(1, span.length / (first + second)))
        distance = min(max(span.length / stretch, 0.05), first + second)
        direction = span.normalized()
        hinge = pole.cross(direction).normalized()
        along = (first ** 2 - second ** 2 + distance ** 2) / (2 * distance)
        middle = direction * along + direction.cross(hinge) * sqrt(max(0, first ** 2 - along ** 2))
        across = hinge if pole.y < 0 else -hinge

        def pointing(segment):
            up = -segment.normalized()
            return Matrix((across, up.cross(across), up)).transposed().to_quaternion()

        upper_turn, lower_turn = pointing(middle), pointing(direction * distance - middle)
        solved[upper] = upper_turn
        solved[lower] = upper_turn.inverted() @ lower_turn
        solved[end] = (parent.to_quaternion() @ lower_turn).inverted() @ end_rotation
        solved[lower + '_move'] = (0, 0, first * (1 - stretch))
        solved[end + '_move'] = (0, 0, second * (1 - stretch))


@dataclass
class Gait:
    """A walk or run whose planted foot keeps pace with the ground. `contact` is its share of the cycle."""
    speed: float
    frames: int
    contact: float = 0.5
    lift: float = 0.14
    bounce: float = 0.04
    crouch: float = 0.06

    @property
    def length(self):
        return self.frames / 30

    @property
    def footfalls(self):
        return [0.02, self.length / 2 + 0.02]

    def legs(self, body, phase, heading=(0, -1, 0)):
        """The feet and hips at a phase of the cycle; the left foot lands at 0."""
        stride = self.speed * self.length * self.contact / body.size
        pose = {'Hips_move': (0, 0, -self.crouch - self.bounce * cos(4 * pi * (phase - self.contact * 0.4)))}
        for side, offset in (('L', 0), ('R', 0.5)):
            local = (phase + offset) % 1
            if local < self.contact:
                ahead, height, pitch = 0.5 - local / self.contact, 0, 0
            else:
                swing = (local - self.contact) / (1 - self.contact)
                ahead = -0.5 * cos(pi * swing) - 0.2 * sin(2 * pi * swing)
                height = self.lift * sin(pi * swing) ** 0.8 * (1.3 - 0.6 * swing)
                pitch = self.lift * 220 * (sin(2 * pi * swing) + 0.4 * sin(pi * swing))
            pose['Step' + side] = Vector(heading) * ahead * stride + Vector((0, 0, height))
            pose['Toe' + side] = pitch
        return pose
