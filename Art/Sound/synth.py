"""Signal building blocks. A signal is a numpy array at RATE; times are in seconds and frequencies in hertz.

Wherever a curve is taken it may be one number, a few values spread evenly over the sound, or one value a sample.
"""
import zlib

import numpy as np
from scipy import signal

RATE = 44100
_random = np.random.default_rng(0)


def reseed(name):
    """Restarts the random stream, so that a clip depends on its name alone."""
    global _random
    _random = np.random.default_rng(zlib.crc32(name.encode()))


def between(low, high):
    return _random.uniform(low, high)


def vary(value, spread=0.08):
    return value * between(1 - spread, 1 + spread)


def samples(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(level):
    return 10 ** (level / 20)


def decibels(amplitude):
    return 20 * np.log10(np.maximum(amplitude, 1e-9))


def note(number):
    """The frequency of a MIDI note number."""
    return 440 * 2 ** ((number - 69) / 12)


def curve(values, count):
    values = np.atleast_1d(values)
    return np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(values)), values)


def drop(seconds, start, end, time_constant):
    """A curve that moves quickly from start and settles at end."""
    return end + (start - end) * np.exp(-clock(seconds) / time_constant)


def phase(seconds, frequency):
    return 2 * np.pi * np.cumsum(curve(frequency, samples(seconds))) / RATE


def sine(seconds, frequency):
    return np.sin(phase(seconds, frequency))


def buzz(seconds, frequency, rolloff=1.0):
    """A band-limited sawtooth; a larger rolloff makes it duller."""
    angle = phase(seconds, frequency)
    harmonics = min(80, int(12000 / np.max(frequency)))
    return sum(np.sin(angle * n) / n ** rolloff for n in range(1, harmonics + 1))


def noise(seconds):
    return _random.standard_normal(samples(seconds))


def wander(seconds, rate):
    """A random curve between -1 and 1 that turns about `rate` times a second."""
    return curve(_random.uniform(-1, 1, int(seconds * rate) + 2), samples(seconds))


def unit(sound):
    return sound / np.max(np.abs(sound))


def _filtered(sound, frequency, kind):
    return signal.sosfilt(signal.butter(2, frequency, kind, fs=RATE, output='sos'), sound, axis=0)


def lowpass(sound, frequency):
    return _filtered(sound, frequency, 'lowpass')


def highpass(sound, frequency):
    return _filtered(sound, frequency, 'highpass')


def bandpass(sound, low, high):
    return _filtered(sound, (low, high), 'bandpass')


def resonate(sound, frequency, quality):
    """A band-pass filter whose centre follows a curve."""
    steps = 2 * np.sin(np.pi * curve(frequency, len(sound)) / RATE)
    low = band = 0.0
    result = []
    for value, step in zip(sound.tolist(), steps.tolist()):
        low += step * band
        band += step * (value - low - band / quality)
        result.append(band)
    return np.array(result) / quality


def shape(sound, levels):
    return sound * curve(levels, len(sound))


def fade(sound, attack, release):
    time = np.arange(len(sound)) / RATE
    return sound * np.minimum(1, time / attack) * np.minimum(1, time[::-1] / release)


def decay(sound, attack=0.001):
    """A struck envelope that dies away over the length of the sound."""
    return fade(sound * np.exp(-np.linspace(0, 5.5, len(sound))), attack, 0.1 * len(sound) / RATE)


def tremolo(sound, rate, depth):
    return sound * (1 - depth * (0.5 + 0.5 * sine(len(sound) / RATE, rate)))


def drive(sound, amount):
    """Saturation: adds the overtones that let a small speaker suggest a low sound."""
    return np.tanh(unit(sound) * amount)


def mix(*layers):
    """Sums layers given as (sound, peak) or (sound, peak, start)."""
    placed = [(unit(sound) * peak, samples(start[0]) if start else 0) for sound, peak, *start in layers]
    result = np.zeros(max(offset + len(sound) for sound, offset in placed))
    for sound, offset in placed:
        result[offset:offset + len(sound)] += sound
    return result


def reverb(sound, seconds=0.5, wet=0.2):
    """Adds a diffuse tail that darkens as it fades."""
    bright = np.exp(-clock(seconds) / (0.2 * seconds))
    response = decay(bandpass(noise(seconds), 200, 1500) + bright * bandpass(noise(seconds), 1500, 6000), 0.02)
    result = signal.fftconvolve(sound, wet * response / np.linalg.norm(response))
    result[:len(sound)] += sound
    return result


def wrap(sound, seconds):
    """Makes a loop by laying whatever rings on past its end over its beginning."""
    result = np.zeros((samples(seconds),) + sound.shape[1:])
    for start in range(0, len(sound), len(result)):
        piece = sound[start:start + len(result)]
        result[:len(piece)] += piece
    return result


def steady(sound, overlap):
    """Fades both ends of a noisy bed so that its power stays level when wrapped with this overlap."""
    return sound * np.sqrt(fade(np.ones(len(sound)), overlap, overlap))
