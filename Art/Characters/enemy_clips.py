"""The moves of the two-legged enemies, written as departures from each one's stance."""
from Kit import Model
from Kit.animation import (Clip, bone_matrices, channel, ease_in, ease_out, keyframes, layered, linear, overshoot,
                           spring, wave)
from Characters.biped import controls

ARM_CONTROLS = ('Swing', 'Elbow', 'Wrist')
LOAD_BEARING = ('Chest', 'Neck', 'Hips', 'FootL', 'FootR')
SQUASH, STRETCH = (1.12, 1.12, 0.84), (0.92, 0.92, 1.14)
DEFLATED = (1.04, 0.5, 0.94)  # Seen from above, a body that keeps its depth looks as if it were still standing.
BACKWARDS, FORWARDS = -1, 1


class Enemy(Model):
    """A model with the clips that every enemy has. Its other methods each add further clips."""

    def __init__(self, body, meshes, stance, gait, arm_swing=14, sway=6, falls=BACKWARDS, step_event=None):
        super().__init__(*meshes)
        self.body = body
        self.stance = stance
        self.gait = gait
        self._spawn()
        self._idle()
        self._walk(arm_swing, sway, step_event)
        self._death(falls)

    def pose(self, **changes):
        """The stance with the changes added to it, except that arm controls replace the stance's own."""
        changes = controls(**changes)
        kept = {name: value for name, value in self.stance.items()
                if not (name in changes and name.startswith(ARM_CONTROLS))}
        return layered(kept, changes)

    def animate(self, name, length, motion, events=None):
        """Adds a clip, or replaces the one of that name."""
        self.clips = [clip for clip in self.clips if clip.name != name]
        self.clips.append(Clip(name, length, lambda time: self.body.solve(motion(time)), events or {}))

    def act(self, name, *keys, events=None):
        """Adds a clip of keyframes in which the head and wrists trail a moment behind the rest."""
        motion, length = keyframes(*keys), keys[-1][0]

        def with_drag(time):
            pose, late = motion(time), motion(max(0, time - min(0.05, length - time)))
            return {**pose, **{part: channel(late, part) for part in ('Neck', 'WristL')}}
        self.animate(name, length, with_drag, events)

    def _spawn(self):
        depth = max(vertex.position.z for node in self.nodes for vertex in node.mesh.vertices) / self.body.size
        waist = -self.body.hip_height - 0.12
        self.act(
            'Spawn',
            (0, self.pose(Root_move=(0, 0, -depth - 0.5), Swing=(170, 25, 0), Elbow=0)),
            (0.28, self.pose(Root_move=(0, 0, waist - 0.45), Chest=(-14, 14, 0), SwingL=(120, 30, 0),
                             SwingR=(175, 25, 0), Elbow=10, Neck=(-10, 0, 20), Jaw=20), ease_out),
            (0.5, self.pose(Root_move=(0, 0, waist - 0.2), Chest=(8, -14, 0), SwingL=(170, 30, 0), SwingR=(80, 35, 0),
                            Elbow=15, Neck=(-10, 0, -24))),
            (0.7, self.pose(Root_move=(0, 0, waist + 0.08), Chest=(22, 6, 0), Swing=(75, 35, 0), Elbow=10, Wrist=-30,
                            Neck=(-24, 0, 10))),
            (0.84, self.pose(Root_move=(0, 0, waist - 0.06), Root_scale=SQUASH, Chest=28, Swing=(80, 45, 0), Elbow=40)),
            (1.04, self.pose(Root_move=(0, 0, 0.28), Root_scale=STRETCH, Chest=-12, Swing=(10, 50, 0), Jaw=28,
                             Step=(0.04, 0.05, 0.14), Toe=30), ease_out),
            (1.18, self.pose(Root_scale=SQUASH, Hips_move=(0, 0, -0.1), Chest=16, Swing=(70, 40, 0)), ease_in),
            (1.5, self.pose(), overshoot))

    def _idle(self):
        def motion(time):
            phase = time / 2
            return layered(self.stance, controls(
                Hips_move=(0.025 * wave(phase), 0, 0.015 * wave(2 * phase) - 0.015),
                Chest=(3 * wave(2 * phase - 0.15), 4 * wave(phase - 0.1), 0),
                Neck=(3 * wave(2 * phase - 0.3), 5 * wave(phase - 0.25), 9 * wave(phase + 0.1)),
                Jaw=6 + 6 * wave(2 * phase - 0.4), Wrist=8 * wave(2 * phase - 0.45),
                SwingL=6 * wave(2 * phase - 0.3), SwingR=6 * wave(2 * phase - 0.42)))
        self.animate('Idle', 2, motion)

    def striding(self, gait, time, arm_swing, sway):
        """What walking adds to a pose."""
        phase = time / gait.length
        opposed = wave(phase + 0.2)
        return layered(gait.legs(self.body, phase), controls(
            Hips_move=(0.005 * sway * wave(phase), 0, 0), Pelvis=(0, 0, -9 * opposed),
            Chest=(4 + 3 * wave(2 * phase - 0.1), sway * wave(phase - 0.05), sway * opposed),
            Neck=(-4 + 4 * wave(2 * phase - 0.3), -sway * wave(phase - 0.2), -sway * 0.7 * opposed),
            Jaw=8 + 8 * wave(2 * phase - 0.35), Load=(5 * wave(2 * phase - 0.3), sway * wave(phase - 0.25), 0),
            SwingL=-arm_swing * opposed, SwingR=arm_swing * opposed, Wrist=10 * wave(2 * phase - 0.3)))

    def _walk(self, arm_swing, sway, step_event):
        upright = {name: value for name, value in self.stance.items() if name != 'Hips_move'}
        self.animate('Walk', self.gait.length,
                     lambda time: layered(upright, self.striding(self.gait, time, arm_swing, sway)),
                     step_event and {step_event: self.gait.footfalls})

    def _death(self, falls):
        def fallen(angle, **changes):
            return controls(Root=(falls * angle, 0, angle * 0.15), Root_move=(0, angle * (falls + 0.6) * 0.005, 0),
                            Jaw=25, **changes)

        resting_head = (self.body.head_tip if falls == BACKWARDS else 0, 0, 35)
        motion = keyframes(
            (0, self.pose()),
            (0.1, self.pose(Chest=-26, Neck=-18, Swing=(110, 45, 0), Root_scale=STRETCH, Jaw=30), ease_out),
            (0.28, fallen(40, Hop=0.3, Chest=-falls * 12, Swing=(120, 50, 0), Elbow=30, StepL=(0, -0.15, 0.15)),
             linear),
            (0.46, fallen(90, Swing=(30, 80, 0), Step=(0.08, falls * 0.25, 0.08), Neck=resting_head), linear),
            (0.6, fallen(98, Hop=0.13, Swing=(-falls * 40, 85, 0), Step=(0.1, falls * 0.35, 0.15), Neck=20), ease_out),
            (0.76, fallen(88, Swing=(0, 80, 0), Step=(0.12, falls * 0.15, 0.03), Neck=resting_head), ease_in),
            (1.2, fallen(86, SwingL=(falls * 14, 115, 0), SwingR=(falls * 16, 60, 0), Step=(0.13, -falls * 0.08, 0),
                         Toe=(0, 30, 0), Neck=resting_head, Root_scale=DEFLATED), spring))
        self.animate('Death', 1.2, lambda time: self._grounded(motion(time)))

    def _grounded(self, pose):
        """The pose raised until the body rests on the ground, and then by its `Hop`."""
        matrices = bone_matrices(self.bones, self.body.solve(pose))
        lowest = min((matrices[vertex.bone] @ (vertex.position - self.bones[vertex.bone].position)).z
                     for node in self.nodes if node.mesh
                     for vertex in node.mesh.vertices if vertex.bone in LOAD_BEARING) / self.body.size
        settled = abs(channel(pose, 'Root').x) / 90 * 0.02
        return layered(pose, {'Root_move': (0, 0, channel(pose, 'Hop').x - lowest - settled)})

    def slam(self, name='Attack', impact=0.6, wrist=14):
        """Both arms go up and come down."""
        struck = dict(Chest=32, Neck=-20, Hips_move=(0, -0.2, -0.12), StepL=(0, -0.3, 0), Elbow=5, Wrist=wrist)
        self.act(
            name,
            (0, self.pose()),
            (impact * 0.2, self.pose(Chest=8, Hips_move=(0, 0, -0.05))),
            (impact - 0.2, self.pose(Chest=-22, Neck=6, Hips_move=(0, 0.07, 0.02), Swing=(155, 40, 0), Elbow=25,
                                     Wrist=-10, Jaw=30, StepL=(0, -0.05, 0.1)), ease_out),
            (impact - 0.11, self.pose(Chest=-28, Neck=6, Hips_move=(0, 0.08, 0.03), Swing=(168, 38, 0), Elbow=35,
                                      Jaw=34, StepL=(0, -0.1, 0.16), Root_scale=(0.96, 0.96, 1.07))),
            (impact, self.pose(Swing=(102, 4, -6), Root_scale=(1.06, 1.06, 0.92), **struck), ease_in),
            (impact + 0.3, self.pose(Swing=(94, 6, -4), **struck), spring),
            (1.25, self.pose(Chest=-5, StepL=(0, -0.04, 0.04))),
            (1.5, self.pose()))

    def swipe(self):
        """The right arm is drawn back and rakes across."""
        struck = dict(Hips_move=(0, -0.22, -0.08), StepR=(0, -0.32, 0), SwingL=(-10, 35, 0), ElbowR=10, Jaw=24)
        self.act(
            'Attack',
            (0, self.pose()),
            (0.38, self.pose(Chest=(-16, 10, -42), Neck=(4, 0, 32), Hips_move=(0, 0.08, 0), SwingR=(130, 50, 45),
                             ElbowR=45, SwingL=(80, 10, 0), Jaw=25), ease_out),
            (0.5, self.pose(Chest=(-20, 12, -50), Neck=(4, 0, 38), Hips_move=(0, 0.1, 0), SwingR=(140, 55, 55),
                            ElbowR=55, SwingL=(85, 10, 0), Jaw=30, StepR=(0, -0.05, 0.12))),
            (0.6, self.pose(Chest=(20, -6, 28), Neck=(-16, 0, -20), SwingR=(105, 0, 10), **struck), ease_in),
            (0.85, self.pose(Chest=(24, -8, 44), Neck=(-16, 0, -26), SwingR=(70, 0, -30), **struck), overshoot),
            (1.25, self.pose(Chest=(-4, 0, -6), StepR=(0, -0.04, 0.04))),
            (1.5, self.pose()))

    def throw(self, hand='R', events=None):
        """Scoops something up and bowls it overarm, letting go at 0.7 s."""
        free, turn = ('L', 1) if hand == 'R' else ('R', -1)

        def throwing(twist, lean, swing, elbow, **changes):
            return self.pose(Chest=(lean, 0, twist * turn), Neck=(-lean * 0.6, 0, -twist * turn * 0.7),
                             **{'Swing' + hand: swing, 'Elbow' + hand: elbow}, **changes)

        stride = {'Step' + free: (0, -0.28, 0), 'Hips_move': (0, -0.16, -0.08)}
        self.act(
            'Cast',
            (0, self.pose()),
            (0.18, throwing(10, 22, (45, 20, 0), 10, Hips_move=(0, 0, -0.12))),
            (0.46, throwing(-38, -22, (195, 30, 0), 45, Hips_move=(0, 0.08, 0), Jaw=15), ease_out),
            (0.58, throwing(-46, -28, (210, 30, 0), 55, Hips_move=(0, 0.1, 0), Jaw=20,
                            **{'Step' + free: (0, -0.12, 0.16)})),
            (0.7, throwing(20, 16, (130, 10, 0), 0, Jaw=32, Root_scale=(0.96, 0.96, 1.06), **stride), ease_in),
            (0.95, throwing(34, 28, (55, 0, -15), 10, Jaw=12, **stride), overshoot),
            (1.4, self.pose()), events=events)

    def throw_rock(self, hand='R'):
        """A throw that tells the game where and when to show the rock."""
        self.socket('Rock', (0, 0, -0.6 * self.body.size), parent='Hand' + hand)
        self.throw(hand, {'Scoop': [0.16], 'Release': [0.67]})

    def leap(self):
        """The three clips of a jump; the game moves the body along the arc."""
        coiled = self.pose(Hips_move=(0, 0.08, -0.2), Chest=22, Neck=-22, Swing=(-45, 30, 0), Root_scale=SQUASH)
        falling = self.pose(Chest=10, Swing=(150, 35, 0), Step=(0.08, -0.14, 0), Toe=-15, Jaw=30, Root_scale=STRETCH)
        self.act('JumpWindup', (0, self.pose()), (0.16, self.pose(Chest=-12, Swing=(90, 30, 0), Root_scale=STRETCH)),
                 (0.5, coiled, overshoot), (0.7, layered(coiled, {'Root_scale': (1.04, 1.04, 0.93)})))
        self.act('Jump', (0, coiled),
                 (0.12, self.pose(Hips_move=(0, 0, 0.12), Chest=-14, Swing=(150, 25, 0), Step=(0, 0.2, -0.12), Toe=60,
                                  Root_scale=(0.86, 0.86, 1.25)), ease_out),
                 (0.45, self.pose(Chest=-10, Swing=(165, 50, 0), Elbow=35, Step=(0.1, -0.15, 0.22), Jaw=25)),
                 (0.8, falling))
        landed = dict(Hips_move=(0, -0.05, -0.22), Chest=30, Neck=-22, Swing=(70, 35, 0), Elbow=10, Wrist=35)
        self.act('JumpRecover', (0, falling), (0.07, self.pose(Root_scale=(1.22, 1.22, 0.72), **landed), ease_out),
                 (0.36, self.pose(**landed), overshoot), (0.8, self.pose(), overshoot))
