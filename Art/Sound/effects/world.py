"""Things to pick up, break and open, and the places they stand in."""
from Sound.catalogue import CLEAR, FAINT, MODEST, QUIET, sound
from Sound.layers import (METAL, STONE, WOOD, bubble, burst, chime, crackle, creak, debris, latch, rumble, run, sparkle,
                          struck, thump, whoosh)
from Sound.synth import bandpass, between, mix, noise, note, reverb, steady, wander, wrap

COIN_NOTES = (81, 84, 86, 88)  # In the key of both tunes.


@sound(QUIET - 2, variants=len(COIN_NOTES))
def plop(variant):
    number = COIN_NOTES[variant]
    return mix((bubble(0.07, note(number - 12), 2.2), 1), (chime(number, 0.2), 0.5, 0.025))


@sound(MODEST)
def item_up():
    return mix((whoosh(0.16, (500, 2000)), 0.5), (bubble(0.16, 300, 2.6), 1, 0.04), (chime(79, 0.3), 0.4, 0.11))


@sound(MODEST)
def item_down():
    return mix((bubble(0.13, 560, 0.4), 0.7), (thump(0.16, 260, 90), 0.9, 0.06), (struck(0.14, 310, WOOD), 1, 0.06))


@sound(CLEAR + 1)
def magic():
    return reverb(mix((latch(650), 0.8), (run(chime, (72, 76, 79, 84, 88, 91), 0.055, 0.8), 1, 0.05),
                      (sparkle(0.7), 0.3, 0.3)), 1.0, 0.3)


@sound(MODEST - 2, variants=4)
def scrap_hit(variant):
    return mix((struck(0.32, 390 + 65 * variant, METAL), 1), (thump(0.08, 320, 130), 0.4),
               (debris(0.18, 5, METAL, 1000, 2500), 0.35, 0.03))


@sound(MODEST - 2, variants=3)
def crate_hit(variant):
    return mix((struck(0.16, 250 + 35 * variant, WOOD), 1), (burst(0.06, 500, 3000), 0.6), (crackle(0.08, 4), 0.25))


@sound(MODEST + 1, variants=2)
def crate_break(_):
    return reverb(mix((thump(0.18, 300, 90), 0.7), (burst(0.16, 400, 4500), 1), (crackle(0.15, 14), 0.7),
                      (debris(0.45, 12, WOOD, 240, 800), 0.8, 0.04)), 0.3, 0.12)


@sound(MODEST - 3, variants=3)
def stone_hit(variant):
    return mix((struck(0.11, 680 + 110 * variant, STONE), 1), (thump(0.08, 300, 130), 0.5),
               (debris(0.2, 7, STONE, 1200, 2800), 0.25, 0.03))


@sound(CLEAR - 2)
def chest_spawn():
    return reverb(mix((thump(0.25, 240, 75), 0.9), (struck(0.2, 210, WOOD), 0.9),
                      (run(chime, (79, 86, 91), 0.09, 0.7), 0.65, 0.1)), 0.8, 0.25)


@sound(CLEAR)
def chest():
    return reverb(mix((latch(800), 0.9), (creak(0.35, (45, 80, 130), 750), 0.55, 0.06),
                      (run(chime, (67, 72, 76, 79, 84), 0.06, 0.7), 1, 0.28), (sparkle(0.6), 0.3, 0.45)), 0.8, 0.25)


@sound(CLEAR - 2)
def gate_open():
    return reverb(mix((latch(430), 1), (creak(0.7, (50, 110, 85, 140), 620), 0.6, 0.08),
                      (rumble(0.8, (0, 1, 1, 0)), 0.35), (struck(0.3, 200, WOOD), 0.6, 0.74)))


@sound(CLEAR - 1)
def gate_close():
    return reverb(mix((creak(0.25, (130, 60), 620), 0.4), (thump(0.35, 220, 60), 0.8, 0.22),
                      (struck(0.7, 165, METAL), 1, 0.22), (latch(520), 0.6, 0.36)))


@sound(CLEAR)
def map_part_shake():
    return reverb(mix((rumble(2.2, (0, 0.9, 1, 1, 0.8, 0.4, 0)), 1), (creak(1.4, (24, 42, 28), 300), 0.3, 0.2),
                      (debris(1.8, 40, STONE, 250, 1300), 0.45, 0.2)), 0.7)


@sound(FAINT - 2, loops=True)
def campfire_loop():
    flames = steady(bandpass(noise(7), 90, 650) * (1 + 0.4 * wander(7, 7)), 1)
    snaps = [(burst(between(0.005, 0.03), between(600, 2500), 7000), between(0.3, 1) ** 3, between(0, 6))
             for _ in range(85)]
    return wrap(mix((flames, 0.3), *snaps), 6)
