"""Checks the encoded clips for wrong levels, clicks and seams, and a simulated late fight for clipping."""
import numpy as np

from Sound.catalogue import CLIP_FOLDER, SOUNDS, clip_path
from Sound.mastering import decode, loudness
from Sound.synth import RATE, decibels, samples

LEVEL_TOLERANCE = 1.5
PEAK_LIMIT = -1
EDGE_LIMIT = -50
SEAM_LIMIT = 1.5
REPEAT_GUARD = 0.1
FIGHT_SECONDS = 60
# Requests a second at the height of a late wave.
FIGHT = {'rifle_shoot': 9, 'bullet_hit': 12, 'crit': 2, 'zombie_death': 5, 'zombie_grunt': 3, 'zombie_attack': 2,
         'plop': 10, 'step': 3, 'enemy_spawn': 3, 'saw_hit': 5, 'fire_hit': 4, 'drone_shoot': 3, 'turret_shoot': 4,
         'explosion': 1, 'hero_hurt': 0.5, 'acid_splash': 0.5, 'jump_land': 0.3, 'repeller': 0.3, 'boss_roar': 0.05}


def seam(clip):
    """The step from a loop's last sample to its first, against the large steps on either side."""
    reach = samples(0.01)
    steps = np.abs(np.diff(np.concatenate((clip[-reach:], clip[:reach])), axis=0)).max(axis=1)
    return steps[reach - 1] / np.percentile(steps, 98)


def clip_faults(sound, clip):
    if abs(loudness(clip) - sound.level) > LEVEL_TOLERANCE:
        yield f'loudness is {loudness(clip):.1f} dB, not {sound.level}'
    if decibels(np.abs(clip).max()) > PEAK_LIMIT:
        yield 'peaks too high'
    if sound.loops and seam(clip) > SEAM_LIMIT:
        yield f'jumps at the seam ({seam(clip):.1f} times its other steps)'
    if not sound.loops and decibels(np.abs(clip[[0, -1]]).max()) > EDGE_LIMIT:
        yield 'clicks at an end'


def fight(clips):
    """The effects of a late fight, all at full volume, and the mean number of voices playing."""
    random = np.random.default_rng(1)
    length = samples(FIGHT_SECONDS)
    total = np.zeros((length, 1))
    voices = 0
    for key, rate in FIGHT.items():
        last_start = {}
        for start in np.sort(random.integers(0, length, int(rate * FIGHT_SECONDS))):
            name = random.choice(SOUNDS[key].clips)
            if start - last_start.get(name, -RATE) >= samples(REPEAT_GUARD):
                last_start[name] = start
                heard = clips[name][:length - start]
                total[start:start + len(heard)] += heard
                voices += len(heard) / length
    return total, voices


def mean_level(sound):
    return decibels(np.sqrt(np.mean(sound ** 2)))


def main():
    clips = {name: decode(clip_path(name)) for sound in SOUNDS.values() for name in sound.clips}
    faults = [f'{name}: {fault}' for sound in SOUNDS.values() for name in sound.clips
              for fault in clip_faults(sound, clips[name])]
    faults += [f'{path.name}: not in the catalogue' for path in CLIP_FOLDER.glob('*.ogg') if path.stem not in clips]
    action, voices = fight(clips)
    tune = np.resize(clips['music_battle'], (len(action), 2))
    peak = decibels(np.abs(action + tune).max())
    if peak > PEAK_LIMIT:
        faults.append('the fight peaks too high')
    print(f'{len(SOUNDS)} sounds, {len(clips)} clips. Fight: {voices:.0f} voices, peak {peak:.1f} dB, '
          f'effects {mean_level(action):.1f} dB, music {mean_level(tune):.1f} dB.')
    return '\n'.join(faults) or 0
