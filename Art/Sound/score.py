"""A small notation for tunes, and their rendering through a General MIDI sound font.

A line is bars of 4/4 parted by `|`. A bar's words share its time equally: a note (`C#5`), `-` to hold, `.` to rest.
In an accompaniment pattern a word is made of chord degrees instead: `1`, `3`, `5`, `8`, `v` (the fifth below), or
several at once (`135`). A drum pattern has one character a step: `X` accented, `x` plain, `o` faint, `.` silent.
"""
import subprocess
import tempfile
from dataclasses import dataclass, field
from pathlib import Path

import mido
import numpy as np

from Sound.mastering import loudness
from Sound.synth import RATE, between, gain, wrap

SOUND_FONT = '/usr/share/sounds/sf2/FluidR3_GM.sf2'
BEATS = 4
TICKS = 480
DRUM_CHANNEL = 9
PAN, REVERB_SEND = 10, 91
SEMITONES = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}
DRUM_VELOCITIES = {'X': 110, 'x': 85, 'o': 55}


def pitch_class(name):
    return SEMITONES[name[0]] + name.count('#') - name.count('b')


@dataclass
class Player:
    """One instrument. Its level is in decibels against the other players; no program means the drum kit."""
    program: int | None
    level: float
    pan: int = 64
    reverb: int = 45
    legato: float = 0.9
    notes: list = field(default_factory=list)

    def melody(self, bar, line, transpose=0):
        self._play(bar, line, lambda word, _: [12 * (int(word[-1]) + 1) + pitch_class(word) + transpose])

    def accompany(self, bar, chords, pattern, lowest):
        """Plays the pattern over one chord a bar, each root in the octave from `lowest` up."""
        chords = chords.split()

        def pitches(word, index):
            root = lowest + (pitch_class(chords[index]) - lowest) % 12
            intervals = {'1': 0, '3': 3 if chords[index].endswith('m') else 4, '5': 7, '8': 12, 'v': -5}
            return [root + intervals[degree] for degree in word]

        bars = pattern.split('|')
        self._play(bar, '|'.join(bars[index % len(bars)] for index in range(len(chords))), pitches)

    def drum(self, bar, bars, patterns):
        for index in range(bar, bar + bars):
            for drum, pattern in patterns.items():
                self.notes += [[BEATS * (index + step / len(pattern)), 0.1, drum, DRUM_VELOCITIES[stroke]]
                               for step, stroke in enumerate(pattern) if stroke != '.']

    def _play(self, bar, line, pitches):
        sounding = []
        for index, text in enumerate(line.split('|')):
            words = text.split()
            length = BEATS / len(words)
            for step, word in enumerate(words):
                if word == '-':
                    for held in sounding:
                        held[1] += length
                    continue
                beat = BEATS * (bar + index) + step * length
                velocity = 94 if beat % 1 == 0 else 84
                sounding = [] if word == '.' else [[beat, length, pitch, velocity] for pitch in pitches(word, index)]
                self.notes += sounding


def _midi(player, tempo, swing):
    def tick(beat):
        return round(TICKS * (beat // 1 + np.interp(beat % 1, (0, 0.5, 1), (0, swing, 1))))

    channel = DRUM_CHANNEL if player.program is None else 0
    events = [(0, mido.MetaMessage('set_tempo', tempo=mido.bpm2tempo(tempo))),
              (0, mido.Message('program_change', channel=channel, program=player.program or 0)),
              (0, mido.Message('control_change', channel=channel, control=PAN, value=player.pan)),
              (0, mido.Message('control_change', channel=channel, control=REVERB_SEND, value=player.reverb))]
    for beat, length, pitch, velocity in player.notes:
        touch = round(velocity + between(-6, 6))
        events.append((tick(beat), mido.Message('note_on', channel=channel, note=pitch, velocity=touch)))
        events.append((tick(beat + length * player.legato), mido.Message('note_off', channel=channel, note=pitch)))
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + 2 * BEATS * TICKS, mido.MetaMessage('end_of_track')))
    track = mido.MidiTrack()
    now = 0
    for moment, message in events:
        track.append(message.copy(time=moment - now))
        now = moment
    return mido.MidiFile(ticks_per_beat=TICKS, tracks=[track])


def _record(midi):
    with tempfile.TemporaryDirectory() as folder:
        source, take = Path(folder, 'take.mid'), Path(folder, 'take.raw')
        midi.save(source)
        subprocess.run(['fluidsynth', '-ni', '-q', '-C0', '-r', str(RATE), '-T', 'raw', '-O', 'float',
                        '-o', 'synth.dynamic-sample-loading=1', '-F', take, SOUND_FONT, source], check=True)
        return np.fromfile(take, np.float32).reshape(-1, 2).astype(float)


def perform(players, bars, tempo, swing=0.5):
    """Records each player alone, balances them, and wraps the last notes' ring round to the start."""
    total = 0
    for player in players:
        take = wrap(_record(_midi(player, tempo, swing)), bars * BEATS * 60 / tempo)
        total = total + take * gain(player.level - loudness(take))
    return total
