"""The survivor's voice and feet."""
from Sound.catalogue import CLEAR, FAINT, sound
from Sound.layers import burst, crackle, thump, voice
from Sound.synth import mix, reverb, vary

YELPS = ((0.24, (260, 310, 190), 'aau'), (0.19, (240, 250, 160), 'ou'), (0.22, (290, 330, 210), 'eai'))


@sound(FAINT - 3, variants=4)
def step(_):
    return mix((thump(0.07, vary(220), 95), 0.6), (burst(0.09, 300, vary(1700, 0.25)), 1),
               (crackle(0.06, 5), 0.25, 0.02))


@sound(CLEAR - 1, variants=len(YELPS))
def hero_hurt(variant):
    return mix((thump(0.12, 380, 100), 0.8), (burst(0.05, 600, 3500), 0.6),
               (voice(*YELPS[variant], growl=0.15, size=0.92), 1, 0.02))


@sound(CLEAR)
def hero_joy():
    return reverb(mix((voice(0.2, (220, 300, 320), 'iea', size=0.92), 0.9),
                      (voice(0.55, (380, 500, 480, 420, 310), 'ouuu', breath=0.2, size=0.85), 1, 0.23)), 0.5, 0.15)


@sound(CLEAR)
def hero_surprised():
    return reverb(voice(0.45, (180, 230, 390, 430), 'uoaa', breath=0.3, size=0.9, levels=(0.4, 0.9, 1, 0.6)), 0.4, 0.15)


@sound(CLEAR - 3)
def wake_up():
    """A long yawn and a puzzled hum."""
    yawn = voice(1.3, (170, 250, 270, 200, 140, 115), 'maaaoum', breath=0.45, levels=(0.1, 0.7, 1, 0.8, 0.4, 0.1))
    return reverb(mix((yawn, 1), (voice(0.28, (135, 140, 220), 'mm'), 0.55, 1.55)), 0.4, 0.12)
