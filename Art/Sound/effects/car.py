"""The car: its horn, its bodywork and its engine."""
import numpy as np

from Sound.catalogue import CLEAR, MODEST, sound
from Sound.layers import METAL, burst, debris, struck, thump
from Sound.synth import (RATE, bandpass, buzz, curve, drive, fade, mix, resonate, reverb, samples, shape, tremolo, vary,
                         wrap)

CYLINDER_STRENGTHS = (1, 0.62, 0.85, 0.55)
LOOP_SECONDS = 2


def engine(seconds, rates, pitch):
    """One exhaust pulse for each firing, at a curve of firings a second."""
    turns = np.cumsum(curve(rates, samples(seconds))) / RATE
    moments = np.searchsorted(turns, np.arange(round(turns[-1]))) / RATE
    pulses = []
    for index, moment in enumerate(moments):
        pulse = mix((thump(0.06, 2.4 * pitch, pitch), 1), (burst(0.045, 200, 1400), 0.8),
                    (struck(0.02, 1700, METAL), 0.07, 0.008))
        pulses.append((pulse, vary(CYLINDER_STRENGTHS[index % 4], 0.12), moment))
    return mix(*pulses)


@sound(MODEST + 1, loops=True)
def engine_loop_idle():
    return wrap(engine(LOOP_SECONDS, 24, 78), LOOP_SECONDS)


@sound(CLEAR - 1, loops=True)
def engine_loop():
    return wrap(engine(LOOP_SECONDS, 64, 115), LOOP_SECONDS)


@sound(CLEAR + 1)
def engine_start():
    starter = bandpass(tremolo(buzz(0.6, (110, 165, 150, 190), 0.6), (8, 12), 0.9), 250, 2600)
    caught = shape(engine(1.5, (18, 72, 84, 50, 30, 24), 100), (0.8, 1, 1, 0.7, 0.4, 0))
    return mix((fade(starter, 0.02, 0.08), 0.7), (burst(0.16, 150, 2000), 1, 0.5), (caught, 1, 0.5))


@sound(CLEAR - 2)
def beep():
    """Two tired horns a third apart."""
    horns = sum(buzz(0.32, (0.95 * pitch, pitch, pitch, pitch, 0.96 * pitch), 0.8) for pitch in (349, 437))
    return reverb(fade(bandpass(drive(horns, 2), 300, 3000) + resonate(horns, 1900, 4), 0.01, 0.05), 0.5, 0.15)


@sound(CLEAR, variants=3)
def zombie_strike(variant):
    return reverb(mix((thump(0.2, 280, 85), 0.8), (struck(0.55, 175 + 32 * variant, METAL), 1),
                      (struck(0.3, vary(620), METAL), 0.5), (debris(0.25, 6, METAL, 900, 2200), 0.22, 0.05)))
