"""Guns and what their bullets hit."""
from Sound.catalogue import CLEAR, FAINT, LOUD, MODEST, QUIET, sound
from Sound.layers import METAL, WOOD, bubble, burst, chime, latch, run, struck, thump, whoosh
from Sound.synth import decay, drive, mix, reverb, sine, vary


def shot(seconds, pitch, brightness):
    """A crack, a blast of air and a kick, with the forest's echo behind them."""
    blast = mix((burst(0.025, 1800, 8000), 0.7), (burst(seconds, 220, vary(brightness, 0.15)), 1),
                (thump(0.7 * seconds, vary(4 * pitch), vary(pitch)), 0.65))
    return reverb(drive(blast, 2.2), 2 * seconds, 0.2)


def slide(seconds, start, end):
    return whoosh(seconds, (start, end), (0, 1, 0.7, 1, 0), 4)


def rack(frequency, gap):
    return mix((slide(0.07, frequency, 2 * frequency), 0.3), (latch(1.2 * frequency), 0.7, 0.04),
               (slide(0.06, 2 * frequency, frequency), 0.3, gap), (latch(frequency), 1, gap + 0.04))


@sound(MODEST + 1, variants=4)
def pistol_shoot(_):
    return mix((shot(0.18, 125, 3200), 1), (latch(vary(1700)), 0.1, 0.05))


@sound(CLEAR, variants=3)
def shotgun_shoot(_):
    return mix((shot(0.42, 68, 2300), 1), (rack(vary(750), 0.11), 0.25, 0.3))


@sound(MODEST - 2, variants=4)
def rifle_shoot(_):
    return mix((shot(0.13, 100, 2400), 1), (struck(0.06, vary(900), METAL), 0.25, 0.02))


@sound(QUIET)
def pistol_reload():
    return mix((latch(1600), 0.5), (slide(0.12, 2200, 1100), 0.2, 0.05), (latch(850), 0.9, 0.3),
               (rack(1300, 0.1), 1, 0.55))


@sound(QUIET)
def shotgun_reload():
    shells = [(mix((struck(0.09, vary(480), WOOD), 1), (latch(vary(1300)), 0.5, 0.03)), 0.65, 0.24 * index)
              for index in range(3)]
    return mix(*shells, (rack(720, 0.15), 1, 0.88))


@sound(QUIET)
def rifle_reload():
    return mix((latch(1200), 0.6), (slide(0.2, 1800, 700), 0.25, 0.08), (slide(0.14, 700, 1600), 0.25, 0.55),
               (latch(620), 1, 0.68), (rack(950, 0.17), 1, 1.15))


@sound(MODEST + 1)
def pistol_cock():
    return reverb(rack(1200, 0.14), 0.3, 0.12)


@sound(CLEAR)
def weapon_pickup():
    return reverb(mix((rack(900, 0.12), 1), (run(chime, (72, 79, 84), 0.07, 0.6), 0.6, 0.2)))


@sound(FAINT + 2, variants=4)
def bullet_hit(variant):
    return mix((thump(0.09, 520 + 60 * variant, 150), 1), (burst(0.05, 600, vary(2800)), 0.9),
               (bubble(0.06, vary(480, 0.2)), 0.35, 0.012))


@sound(QUIET + 1, variants=3)
def crit(variant):
    return mix((thump(0.12, 700, 140), 1), (burst(0.05, 1500, 6500), 0.9),
               (struck(0.28, 1400 + 130 * variant, METAL), 0.8, 0.008))


@sound(LOUD - 1)
def headshot():
    """A cork leaving a bottle, and a slide whistle for the flight."""
    return reverb(mix((thump(0.2, 500, 90), 0.8), (burst(0.05, 700, 5000), 0.7), (bubble(0.13, 380, 3.5), 1, 0.015),
                      (decay(sine(0.7, (700, 1500, 1750, 1300)), 0.12), 0.25, 0.08)))
