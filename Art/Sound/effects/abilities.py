"""The survivor's abilities."""
from Sound.catalogue import FAINT, LOUD, MODEST, QUIET, sound
from Sound.layers import (METAL, STONE, bubble, burst, chime, debris, fire, latch, rumble, run, struck, thump, whoosh,
                          zap)
from Sound.synth import bandpass, buzz, decay, drive, mix, reverb, shape, tremolo, vary


def saw_motor(seconds, pitches):
    return bandpass(drive(tremolo(buzz(seconds, pitches, 0.7), 43, 0.6), 3), 200, 3800)


@sound(MODEST, variants=2)
def repeller(_):
    return reverb(mix((thump(0.35, 260, 60), 0.8), (whoosh(0.45, (2600, 900, 300), (0, 1, 0.5, 0.2, 0.1, 0)), 1),
                      (zap(0.4, vary(800), 160), 0.5)))


@sound(MODEST - 1)
def saw_appear():
    rev = shape(saw_motor(0.7, (60, 150, 120, 200, 190, 130)), (0, 1, 0.7, 1, 0.7, 0))
    return mix((rev, 1), (struck(0.5, 1900, METAL), 0.5))


@sound(FAINT + 2, variants=4)
def saw_hit(variant):
    pitch = 190 + 22 * variant
    return mix((decay(saw_motor(0.22, (pitch, 0.6 * pitch)), 0.005), 1), (burst(0.08, 1800, 5500), 0.5))


@sound(MODEST - 1)
def firebelt():
    return mix((fire(0.9, (0, 1, 0.7, 0.4, 0.15, 0)), 1), (thump(0.3, 160, 70), 0.4, 0.04))


@sound(FAINT + 2, variants=3)
def fire_hit(_):
    return mix((fire(0.26, (0, 1, 0.6, 0.3, 0.1, 0)), 1), (burst(0.22, 2800, 6500), 0.3))


@sound(QUIET - 1, variants=3)
def spitter_shoot(variant):
    return mix((burst(0.04, 900, 4000), 0.7), (bubble(0.14, 300 + 40 * variant, 3.2), 1, 0.01),
               (whoosh(0.14, (1200, 2600)), 0.3))


@sound(FAINT + 2, variants=3)
def drone_shoot(variant):
    return reverb(mix((zap(0.16, 2000 + 200 * variant, 480), 1), (burst(0.02, 2000, 6000), 0.4)), 0.2, 0.12)


@sound(QUIET - 2, variants=4)
def turret_shoot(_):
    return reverb(mix((thump(0.1, vary(620), 170), 0.8), (burst(0.09, 500, 3000), 1), (latch(vary(1100)), 0.3, 0.03)),
                  0.25, 0.15)


@sound(QUIET, variants=2)
def grenade_throw(_):
    return mix((struck(0.14, vary(2300), METAL), 0.5), (whoosh(0.3, (400, vary(1400), 700)), 1, 0.04))


@sound(QUIET - 1, variants=2)
def mine_drop(_):
    return mix((thump(0.12, 300, 110), 1), (latch(vary(700)), 0.7), (run(chime, (88, 93), 0.08, 0.12), 0.4, 0.14))


@sound(LOUD - 3, variants=3)
def explosion(_):
    blast = mix((burst(0.07, 900, 7000), 0.7), (burst(0.8, 120, vary(1400, 0.2)), 1), (thump(0.6, vary(190), 48), 0.7))
    return reverb(mix((drive(blast, 3), 1), (rumble(1.0, (0, 1, 0.5, 0.25, 0.1, 0)), 0.3),
                      (debris(0.6, 10, STONE, 600, 1900), 0.13, 0.18)), 0.7)
