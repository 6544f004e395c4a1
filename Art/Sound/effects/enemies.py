"""The zombies: more dim than dreadful."""
from Sound.catalogue import CLEAR, FAINT, LOUD, MODEST, QUIET, sound
from Sound.layers import (STONE, WOOD, bubble, bubbles, burst, chime, crackle, creak, debris, rumble, run, struck,
                          thump, voice, whoosh, zap)
from Sound.synth import bandpass, between, drive, mix, noise, reverb, shape, sine, steady, tremolo, vary, wrap

# Length, pitch contour and vowels.
GRUNTS = ((0.70, (92, 118, 104, 74), 'mraa'), (0.50, (125, 108, 80), 'uor'), (0.85, (84, 100, 122, 110, 78), 'mraeim'),
          (0.45, (100, 104, 165), 'mur'), (0.65, (150, 128, 138, 92), 'eaar'), (0.75, (78, 92, 86, 64), 'uoom'),
          (0.55, (112, 160, 96), 'rao'))
LAST_WORDS = ((0.32, (210, 170, 85), 'ear'), (0.36, (150, 200, 90), 'uou'), (0.28, (250, 180, 110), 'iea'),
              (0.38, (140, 115, 62), 'aom'))


def earth(seconds):
    """Soil being thrown aside."""
    return mix((burst(seconds, 150, 1100), 1), (debris(0.8 * seconds, 9, STONE, 350, 1200), 0.45))


def slam(seconds, pitch):
    """A heavy landing, with enough crunch above its boom to carry on a phone."""
    return mix((thump(seconds, 4 * pitch, pitch), 0.65), (drive(burst(0.7 * seconds, 250, 1100), 2.5), 0.9),
               (earth(seconds), 0.65, 0.03))


@sound(MODEST - 2, variants=len(GRUNTS))
def zombie_grunt(variant):
    return reverb(voice(*GRUNTS[variant], growl=0.7, breath=0.2, size=vary(1.1)), 0.3, 0.12)


@sound(QUIET + 1, variants=4)
def zombie_attack(variant):
    pitch = 125 + 17 * variant
    snarl = voice(0.3, (pitch, 1.45 * pitch, 0.9 * pitch), ('raa', 'ea', 'uar', 'rae')[variant], growl=0.9, breath=0.4)
    return mix((snarl, 1), (whoosh(0.2, (500, 1800, 700)), 0.6, 0.16))


@sound(QUIET, variants=len(LAST_WORDS))
def zombie_death(variant):
    return mix((bubble(0.08, vary(300), 2.6), 0.9), (voice(*LAST_WORDS[variant], growl=0.45), 0.8, 0.02),
               (slam(0.16, vary(90)), 0.5, 0.26))


@sound(FAINT, variants=3)
def enemy_spawn(_):
    return mix((shape(earth(0.6), (0, 1, 1, 1, 1, 1)), 1), (bubble(0.16, vary(150, 0.2)), 0.5, 0.18))


@sound(MODEST)
def bomber_fuse():
    hiss = shape(bandpass(noise(1), 2500, 6500), (0, 0.6, 0.6, 0.7, 0.8, 1, 1, 0))
    kettle = shape(tremolo(sine(1, (520, 720, 1400)), (7, 20), 0.9), (0, 0.3, 0.5, 0.7, 0.9, 1, 0))
    return mix((hiss, 0.7), (crackle(0.9, 25), 0.6), (kettle, 0.6))


@sound(MODEST + 1, variants=2)
def dash_warning(_):
    """Two snorts and a rising bellow."""
    snort = tremolo(whoosh(0.13, (1300, 600), (0, 1, 0.5, 0)), 60, 0.7)
    bellow = voice(0.42, (95, 130, vary(235)), 'mura', growl=0.6, levels=(0.3, 0.6, 1, 1))
    return mix((snort, 0.9), (snort, 1, 0.16), (bellow, 0.9, 0.28))


@sound(QUIET + 1, variants=3)
def acid_throw(_):
    return mix((voice(0.2, (120, vary(200)), 'ue', growl=1, breath=0.6), 0.7), (bubble(0.15, vary(240), 3), 1, 0.13),
               (whoosh(0.25, (700, 2000)), 0.4, 0.13))


@sound(QUIET + 1, variants=3)
def acid_splash(_):
    return mix((burst(0.18, 400, 3500), 1), (thump(0.1, 300, 120), 0.5), (bubbles(0.4, 14, 300, 1000), 0.7),
               (burst(0.7, 3000, 7000), 0.25, 0.05))


@sound(FAINT - 1, loops=True)
def acid_loop():
    pops = [(bubble(between(0.05, 0.15), between(180, 700)), between(0.3, 1), between(0, 3)) for _ in range(42)]
    return wrap(mix(*pops, (steady(bandpass(noise(3.5), 2500, 6000), 0.5), 0.09)), 3)


@sound(MODEST - 1, variants=2)
def rock_throw(_):
    return mix((voice(0.24, (85, vary(120), 80), 'uo', growl=0.6, size=1.25), 0.8),
               (tremolo(whoosh(0.45, (220, 800, 300)), 13, 0.5), 1, 0.1))


@sound(MODEST - 1, variants=3)
def rock_bounce(_):
    return mix((slam(0.28, vary(78)), 1), (struck(0.14, vary(330, 0.15), STONE), 0.9))


@sound(CLEAR - 1, variants=2)
def jump_land(_):
    return reverb(mix((slam(0.55, vary(55)), 1), (whoosh(0.4, (1400, 300), (0, 1, 0.4, 0.2, 0.1, 0)), 0.4)))


@sound(MODEST - 1)
def summon_windup():
    chant = [(voice(1, (pitch, 1.1 * pitch, 1.5 * pitch), 'muoa', levels=(0.1, 0.5, 0.8, 1)), 1)
             for pitch in (110, 131, 156)]
    return reverb(mix(*chant, (whoosh(1, (400, 3000), (0, 0.2, 0.5, 1, 0), 8), 1)), 0.7, 0.4)


@sound(MODEST, variants=2)
def summon_cast(variant):
    bells = run(chime, [number - variant for number in (81, 78, 75, 69)], 0.05, 0.5)
    return reverb(mix((zap(0.45, 900, 110), 0.8), (bells, 0.7), (earth(0.3), 0.6)), 0.8, 0.35)


@sound(QUIET)
def vacuum():
    levels = (0, 0.6, 0.8, 1, 1, 0)
    return mix((tremolo(whoosh(0.9, (400, 900, 2400), levels, 5), (12, 28), 0.5), 1),
               (shape(sine(0.9, (220, 400, 850)), levels), 0.2), (bubble(0.1, 400, 2.5), 0.7, 0.85))


@sound(MODEST - 2, variants=3)
def hand_strike(_):
    return mix((earth(0.3), 1), (whoosh(0.22, (350, vary(1800))), 0.8), (debris(0.2, 5, WOOD, 800, 1400), 0.5, 0.1))


@sound(MODEST - 1, variants=3)
def hand_hit(_):
    return mix((burst(0.07, 800, vary(4000)), 1), (slam(0.22, vary(95)), 0.9))


@sound(LOUD)
def boss_roar():
    throats = [(voice(1.6, [pitch * step for step in (0.7, 1.2, 1.25, 1.1, 0.6)], 'raaaou', 1, 0.5, size), peak)
               for pitch, size, peak in ((66, 1.45, 1), (101, 1.2, 0.8), (150, 1.0, 0.4))]
    return reverb(mix(*throats, (rumble(1.6, (0, 1, 1, 0.6, 0)), 0.4)), 1.0, 0.3)


@sound(CLEAR - 1)
def boss_spin():
    swings = [(whoosh(0.3, (220, 800 + 70 * index, 300)), 1, 0.22 * index) for index in range(7)]
    return mix(*swings, (tremolo(voice(1.6, (75, 105, 90), 'roao', growl=0.8, size=1.35), 4.5, 0.7), 0.5))


@sound(CLEAR + 1, variants=3)
def boss_cutscene_step(_):
    return reverb(mix((slam(0.6, vary(48)), 1), (rumble(0.8, (0, 1, 0.5, 0.25, 0.1, 0)), 0.35)), 0.7, 0.25)


@sound(LOUD)
def boss_break_log():
    return reverb(mix((drive(burst(0.2, 500, 6000), 3), 0.9), (slam(0.7, 55), 1), (crackle(0.4, 40), 0.7),
                      (creak(0.4, (70, 35), 520), 0.4, 0.05), (debris(1.0, 20, WOOD, 170, 700), 0.65, 0.12)), 0.8)
