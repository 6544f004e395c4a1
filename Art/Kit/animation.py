"""Poses, eased keyframes and clips.

A pose is a dict of channels, each a triple: 'Chest' is that bone's rotation in degrees, 'Chest_move' its offset and
'Chest_scale' its scale. A channel that is left out is at rest. A motion is a function from seconds to a pose.
"""
from dataclasses import dataclass, field
from math import cos, exp, pi, radians, sin, tau
from typing import Callable

from mathutils import Euler, Matrix, Quaternion, Vector

FRAME_RATE = 30


def linear(t):
    return t


def smooth(t):
    return t * t * (3 - 2 * t)


def ease_in(t):
    return t ** 2.5


def ease_out(t):
    return 1 - (1 - t) ** 2.5


def overshoot(t):
    """Arrives fast, passes the target by about a seventh and comes back."""
    return 1 + 3.2 * (t - 1) ** 3 + 2.2 * (t - 1) ** 2


def spring(t):
    """Arrives fast and wobbles to rest."""
    return 1 - exp(-4 * t) * cos(3.5 * pi * t)


def wave(turns):
    """A sine with a period of one."""
    return sin(tau * turns)


def channel(pose, name):
    """A channel's value as a Vector. A lone number is a uniform scale, or else the X component."""
    is_scale = name.endswith('_scale')
    value = pose.get(name, 1 if is_scale else 0)
    if isinstance(value, (int, float)):
        return Vector((value,) * 3 if is_scale else (value, 0, 0))
    return Vector(value)


def blend(first, second, amount):
    return {name: channel(first, name) + (channel(second, name) - channel(first, name)) * amount
            for name in {**first, **second}}


def layered(*poses):
    """The poses added together; scales multiply."""
    result = {}
    for pose in poses:
        for name in pose:
            below, above = channel(result, name), channel(pose, name)
            result[name] = below * above if name.endswith('_scale') else below + above
    return result


def keyframes(*keys):
    """The motion through (seconds, pose) or (seconds, pose, easing) keys; an easing shapes the way to its key."""
    def motion(time):
        for (start, before, *_), (end, after, *easing) in zip(keys, keys[1:]):
            if time <= end:
                progress = max(0, (time - start) / (end - start))
                return blend(before, after, easing[0](progress) if easing else smooth(progress))
        return blend(keys[-1][1], {}, 0)
    return motion


@dataclass
class Clip:
    """A named motion. It keys every bone unless `bones` lists some; `events` maps names to times in seconds."""
    name: str
    length: float
    motion: Callable
    events: dict = field(default_factory=dict)
    bones: tuple = ()

    def times(self):
        frames = max(1, round(self.length * FRAME_RATE))
        return [self.length * frame / frames for frame in range(frames + 1)]


def rotation_of(pose, bone):
    """The bone's rotation, which a solver may have left in the pose as a Quaternion."""
    if isinstance(pose.get(bone), Quaternion):
        return pose[bone]
    return Euler([radians(angle) for angle in channel(pose, bone)]).to_quaternion()


def local_transform(bones, pose, name):
    """The bone's translation, rotation and scale relative to its parent."""
    bone = bones[name]
    rest = bone.position - bones[bone.parent].position if bone.parent else bone.position
    return rest + channel(pose, name + '_move'), rotation_of(pose, name), channel(pose, name + '_scale')


def bone_matrices(bones, pose):
    """Every bone's matrix in the model's space."""
    matrices = {}
    for name, bone in bones.items():
        local = Matrix.LocRotScale(*local_transform(bones, pose, name))
        matrices[name] = matrices[bone.parent] @ local if bone.parent else local
    return matrices
