"""The layers that effects are assembled from: impacts, air, struck materials, instruments and voices."""
import numpy as np

from Sound.synth import (bandpass, between, buzz, clock, curve, decay, drive, drop, fade, lowpass, mix, noise, note,
                         phase, resonate, samples, shape, sine, tremolo, unit, vary, wander)

# Frequency ratios of the modes of a struck object.
WOOD = (1, 1.83, 2.71, 4.1)
METAL = (1, 1.47, 2.09, 2.56, 3.39, 4.22, 5.43)
STONE = (1, 1.31, 1.93, 2.42, 3.2)
BAR = (1, 2, 3.01, 4.17)

# The first three formants of each vowel.
VOWELS = {'a': (760, 1200, 2600), 'e': (530, 1800, 2500), 'i': (300, 2200, 2950), 'o': (500, 850, 2500),
          'u': (330, 750, 2400), 'r': (480, 1250, 1650), 'm': (250, 1000, 2200)}


def burst(seconds, low, high):
    return decay(bandpass(noise(seconds), low, high), 0.0005)


def thump(seconds, start, end):
    return drive(decay(sine(seconds, drop(seconds, start, end, seconds / 7))), 2.2)


def bubble(seconds, frequency, rise=2.0):
    angle = phase(seconds, (frequency, frequency * rise))
    return decay(np.sin(angle) + 0.15 * np.sin(2 * angle), 0.003)


def whoosh(seconds, frequencies, levels=(0, 0.4, 1, 0.3, 0), quality=2.5):
    return shape(lowpass(resonate(noise(seconds), frequencies, quality), 2.5 * max(frequencies)), levels)


def rumble(seconds, levels):
    return shape(drive(bandpass(noise(seconds), 45, 260), 2) * (1 + 0.5 * wander(seconds, 16)), levels)


def struck(seconds, frequency, material):
    """An object's ringing modes, the higher ones dying first, under the click of the blow."""
    modes = [(decay(sine(seconds / (1 + 0.35 * index), vary(frequency * ratio, 0.02))), 0.78 ** index)
             for index, ratio in enumerate(material) if frequency * ratio < 14000]
    return mix(*modes, (burst(0.025, frequency, 8000), 1.0))


def latch(frequency):
    """A small mechanism snapping into place."""
    return mix((struck(0.05, frequency * 1.3, METAL), 0.5), (struck(0.09, frequency, METAL), 1, 0.018),
               (thump(0.05, 380, 190), 0.4, 0.018))


def scatter(seconds, count, make):
    """Grains from make(), thinning out and growing fainter."""
    moments = [between(0, 1) ** 1.5 for _ in range(count)]
    return mix(*[(make(), between(0.4, 1) * (1 - 0.85 * moment), moment * seconds) for moment in moments])


def debris(seconds, count, material, low, high):
    return scatter(seconds, count, lambda: struck(between(0.03, 0.09), between(low, high), material))


def crackle(seconds, count):
    return scatter(seconds, count, lambda: burst(between(0.006, 0.02), between(700, 2200), 6000))


def bubbles(seconds, count, low, high):
    return scatter(seconds, count, lambda: bubble(between(0.04, 0.11), between(low, high)))


def creak(seconds, rates, frequency):
    """Stick and slip: an uneven train of ticks through a resonant body."""
    ticks = buzz(seconds, curve(rates, samples(seconds)) * (1 + 0.15 * wander(seconds, 25)), 0.2)
    return fade(resonate(ticks, frequency, 9) + resonate(ticks, frequency * 2.3, 12), 0.04, 0.08)


def chime(number, seconds=0.6):
    return mix(*[(decay(sine(seconds / (1 + index), note(number) * ratio), 0.002), 0.42 ** index)
                 for index, ratio in enumerate(BAR)])


def pluck(number, seconds=0.5):
    return mix(*[(decay(sine(seconds / n ** 0.7, note(number) * n), 0.002), 1 / n ** 1.3) for n in range(1, 9)],
               (burst(0.015, 1000, 4000), 0.25))


def brass(number, seconds, bend=0.0):
    """Two detuned horns that scoop up to the note, open out and take on vibrato."""
    vibrato = shape(sine(seconds, 5.5), (0, 0.05, 0.25))
    pitch = note(number + drop(seconds, -0.7, 0, 0.02) + vibrato + curve((0, 0, bend), samples(seconds)))
    raw = buzz(seconds, pitch) + 0.5 * buzz(seconds, pitch * 1.004)
    return fade(lowpass(raw, 700) + resonate(raw, (700, 1900, 1500, 1200, 700), 1.5), 0.02, 0.3 * seconds)


def run(instrument, numbers, step, seconds):
    """Notes played one after another."""
    return mix(*[(instrument(number, seconds), 1, index * step) for index, number in enumerate(numbers)])


def sparkle(seconds, count=9):
    pentatonic = (91, 93, 96, 98, 100, 103)
    return scatter(seconds, count, lambda: chime(pentatonic[int(between(0, len(pentatonic)))], 0.25))


def voice(seconds, pitches, vowels, growl=0.0, breath=0.1, size=1.0, levels=(0.7, 1, 0.9, 0.6, 0.1)):
    """A cartoon voice gliding through vowels. Growl adds a rough undertone; a larger size lowers the formants."""
    pitch = curve(pitches, samples(seconds)) * (1 + (0.012 + 0.07 * growl) * wander(seconds, 45))
    source = tremolo(unit(buzz(seconds, pitch, 0.9)), pitch / 2, 0.8 * growl) + 0.4 * breath * noise(seconds)
    source = tremolo(source, vary(27, 0.2), 0.55 * growl)
    formants = np.array([VOWELS[vowel] for vowel in vowels]).T / size
    mouth = sum(weight * resonate(source, track, quality)
                for track, weight, quality in zip(formants, (1, -0.9, 0.45), (6, 9, 12)))
    return fade(shape(lowpass(drive(mouth, 1 + 1.5 * growl), 4500), levels), 0.02, 0.04)


def fire(seconds, levels):
    roar = whoosh(seconds, (250, 1000, 600, 300), levels, 1.0) * (1 + 0.5 * wander(seconds, 35))
    return mix((roar, 1), (crackle(seconds, int(22 * seconds)), 0.4))


def zap(seconds, start, end):
    angle = phase(seconds, drop(seconds, start, end, seconds / 4))
    return decay(np.sin(angle + 1.8 * np.exp(-4 * clock(seconds) / seconds) * np.sin(1.5 * angle)))
