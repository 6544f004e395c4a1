"""Buttons, windows and fanfares, all in C major or A minor like the music."""
from functools import partial

from Sound.catalogue import CLEAR, LOUD, MODEST, sound
from Sound.layers import WOOD, brass, bubble, burst, chime, pluck, run, sparkle, struck, thump, voice, whoosh
from Sound.synth import mix, reverb

PROGRESS_NOTES = (72, 74, 76, 79, 84)
# The pitch and vowel of each syllable of a mumbled line.
CHATTER = (((210, 'a'), (250, 'e'), (200, 'o')), ((240, 'e'), (205, 'a'), (270, 'i')),
           ((195, 'o'), (230, 'a'), (230, 'a'), (180, 'u')), ((260, 'a'), (215, 'o'), (235, 'e')))


def chord(numbers, seconds):
    return run(brass, numbers, 0.006, seconds)


def progress_pluck(number):
    return reverb(mix((pluck(number), 1), (pluck(number - 12), 0.35)), 0.4, 0.15)


for position, progress_note in enumerate(PROGRESS_NOTES):
    sound(MODEST - 1 + 0.7 * position, key=f'pluck{position + 1}')(partial(progress_pluck, progress_note))


@sound(MODEST - 1)
def ui_click():
    return mix((struck(0.05, 900, WOOD), 0.7), (bubble(0.08, 520, 1.7), 1))


@sound(MODEST, variants=len(CHATTER))
def ui_dialogue_appear(variant):
    syllables = [(voice(0.1, (pitch, 1.06 * pitch, 0.94 * pitch), 'm' + 2 * vowel, size=0.9), 0.8, 0.05 + 0.1 * index)
                 for index, (pitch, vowel) in enumerate(CHATTER[variant])]
    return mix((bubble(0.08, 420), 1), *syllables)


@sound(MODEST - 1)
def ui_dialogue_click():
    return mix((struck(0.06, 780, WOOD), 0.8), (bubble(0.12, 720, 0.5), 1, 0.03))


@sound(LOUD - 1)
def level_up():
    return reverb(mix((run(pluck, (67, 72, 76, 79), 0.07, 0.4), 0.9), (chord((64, 67, 72), 0.55), 0.8, 0.28),
                      (chime(84, 1), 0.7, 0.28), (sparkle(0.6), 0.25, 0.32)), 0.9, 0.25)


@sound(MODEST)
def level_up_close():
    return reverb(mix((whoosh(0.28, (2600, 500)), 0.8), (run(pluck, (79, 72), 0.08, 0.3), 0.8, 0.06)))


@sound(CLEAR)
def ability_window_open():
    return reverb(mix((whoosh(0.4, (400, 3200)), 0.5), (run(pluck, (60, 67, 69, 74, 76, 81, 86), 0.045, 0.8), 1),
                      (sparkle(0.6), 0.3, 0.3)), 1.0, 0.35)


@sound(CLEAR - 1)
def card_pick():
    return reverb(mix((burst(0.04, 1500, 6000), 0.6), (thump(0.1, 420, 160), 0.5),
                      (run(chime, (79, 84, 88), 0.045, 0.5), 1, 0.02)))


@sound(MODEST + 1)
def spare_parts_hint_arrow():
    return reverb(mix((bubble(0.16, 350, 3), 0.8), (run(chime, (81, 88), 0.11, 0.5), 1, 0.07)))


@sound(LOUD)
def survive_act_begin():
    """Three warning blasts over a drum."""
    blasts = ((0, (45, 52, 57), 0.2), (0.24, (45, 52, 57), 0.2), (0.48, (46, 53, 58, 65), 1.0))
    horns = [(chord(numbers, seconds), 1, start) for start, numbers, seconds in blasts]
    drums = [(thump(0.5, 190, 62), 0.6, start) for start, _, _ in blasts]
    return reverb(mix(*horns, *drums, (burst(1.4, 3000, 9000), 0.2, 0.48)), 1.1, 0.3)


@sound(LOUD - 1)
def defeat():
    """A horn loses heart and falls over."""
    return reverb(mix((run(brass, (64, 60, 59, 56), 0.27, 0.28), 1), (brass(57, 1.1, bend=-5), 1, 1.1),
                      (brass(45, 1.1, bend=-5), 0.6, 1.1), (thump(0.4, 200, 55), 0.8, 2.1)), 0.8)


@sound(LOUD + 1)
def victory():
    cadence = ((0.36, (53, 65, 69, 72), 0.34), (0.72, (55, 67, 71, 74), 0.2), (0.94, (55, 67, 74, 77), 0.2),
               (1.18, (48, 64, 67, 72, 76), 1.4))
    horns = [(chord(numbers, seconds), 1, start) for start, numbers, seconds in cadence]
    drums = [(thump(0.3, 200, 65), 0.4, start) for start, _, _ in cadence]
    return reverb(mix((run(brass, (64, 67, 69), 0.12, 0.13), 0.6), *horns, *drums, (sparkle(1.3, 16), 0.3, 1.2),
                      (burst(1.6, 3500, 10000), 0.22, 1.18)), 1.2, 0.28)
