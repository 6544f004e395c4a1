"""Measures loudness, brings a clip to its level, and reads and writes Ogg Vorbis files."""
import io
import subprocess

import numpy as np
from scipy import ndimage
from scipy.io import wavfile

from Sound.synth import RATE, decibels, fade, gain, highpass, samples

MOMENT_SECONDS = 0.15
PEAK_ABOVE_LEVEL = 14
SILENCE_BELOW_PEAK = -54
SUBSONIC = 40


def loudness(sound):
    """The level of the loudest moment, weighted like hearing: little bass, extra treble."""
    padded = np.pad(sound.reshape(len(sound), -1), ((0, samples(MOMENT_SECONDS)), (0, 0)))
    weighted = highpass(padded, 110) + 0.5 * highpass(padded, 1500)
    power = ndimage.uniform_filter1d(np.mean(weighted ** 2, axis=1), samples(MOMENT_SECONDS), mode='constant')
    return decibels(np.sqrt(power.max()))


def master(sound, level, loops):
    """Removes subsonics and sets the level. A one-shot is also trimmed, faded and has its peaks rounded off."""
    if loops:
        lead_in = samples(1)
        sound = highpass(np.concatenate((sound[-lead_in:], sound)), SUBSONIC)[lead_in:]
        return sound * gain(level - loudness(sound))
    sound = highpass(sound, SUBSONIC)
    audible = np.flatnonzero(np.abs(sound) > np.abs(sound).max() * gain(SILENCE_BELOW_PEAK))
    # Leading silence gives the encoder's pre-echo somewhere to go.
    sound = np.pad(fade(sound[audible[0]:audible[-1]], 0.0005, 0.015), samples(0.004))
    ceiling = gain(level + PEAK_ABOVE_LEVEL)
    for _ in range(2):
        sound = ceiling * np.tanh(sound * gain(level - loudness(sound)) / ceiling)
    return sound


def encode(sound, path):
    wave = io.BytesIO()
    wavfile.write(wave, RATE, np.round(sound * 32767).astype(np.int16))
    subprocess.run(['oggenc', '-Q', '-q5', '--serial', '1', '-o', path, '-'], input=wave.getvalue(), check=True)


def decode(path):
    """The file's samples, as one column for each channel."""
    wave = subprocess.run(['oggdec', '-Q', '-o', '-', path], capture_output=True, check=True).stdout
    channels = int.from_bytes(wave[22:24], 'little')
    return np.frombuffer(wave, np.int16, offset=44).reshape(-1, channels) / 32768
