"""The two tunes, each a loop of eight-bar sections."""
from Sound.catalogue import sound
from Sound.score import Player, perform

# General MIDI programs and drums.
VIBRAPHONE, MARIMBA, XYLOPHONE, ORGAN, HARMONICA = 11, 12, 13, 17, 22
STEEL_GUITAR, CLEAN_GUITAR, MUTED_GUITAR, UPRIGHT_BASS, PICKED_BASS, BANJO = 25, 27, 28, 32, 34, 105
PIZZICATO, STRINGS, BRASS, BARITONE_SAX, CLARINET = 45, 49, 61, 67, 71
KICK, RIM, SNARE, FLOOR_TOM, MID_TOM, BLOCK = 36, 37, 38, 43, 47, 77
HAT, OPEN_HAT, CRASH, RIDE, SHAKER = 42, 46, 49, 51, 70

CAMP_CHORDS = 'C Em F C Am Dm G G'
CAMP_TUNE = ('E4 - G4 A4 G4 - E4 C4 | B3 - E4 - G4 - - . | A4 - C5 D5 C5 - A4 F4 | G4 - - - E4 - . . |'
             'E4 - A4 B4 C5 - B4 A4 | F4 - A4 - D4 - . E4 | F4 E4 D4 - B3 - G4 - | D4 - - - - - . .')
HOME_CHORDS = 'C Em F Fm C Am G C'
HOME_TUNE = ('E4 - G4 A4 G4 - E4 C4 | B3 - E4 - G4 - B4 - | C5 - A4 C5 F5 - E5 D5 | C5 - - - Ab4 - . . |'
             'G4 - C5 D5 E5 - C5 G4 | A4 - C5 - E4 - . G4 | D5 - B4 G4 A4 - B4 - | C5 - - - - - . .')
ROAD_CHORDS = 'F G Em Am Dm G C E'
ROAD_TUNE = ('A4 - - - - - G4 A4 | B4 - - - D5 - B4 - | G4 - - - - - E4 G4 | A4 - - - - - . . |'
             'F4 - - - A4 - D5 - | B4 - - A4 G4 - F4 - | E4 - - - G4 - - - | G#4 - - - B4 - . .')
WOODS_CHORDS = 'Am Am Dm E Am F Dm G'
WOODS_TUNE = ('A4 . C5 . E5 D#5 E5 . | . . C5 B4 A4 . . . | D5 . F5 . A5 G#5 A5 . | . . G#5 F5 E5 . . . |'
              'E5 . C5 . A4 B4 C5 . | F5 . C5 . A4 . . . | D5 E5 F5 . A4 . D5 . | B4 . G4 . . . . .')

CHASE_CHORDS = 'Am Am F E Am Am Dm E'
CHASE_TUNE = ('A4 - . A4 C5 - D#5 E5 | - - D5 C5 A4 - . . | A4 - . A4 C5 - F5 E5 | - - D5 B4 G#4 - . . |'
              'A4 - . A4 C5 - E5 A5 | - - G5 E5 C5 - E5 - | F5 - E5 D5 A4 - D5 - | B4 - G#4 - E4 - . .')
STAND_CHORDS = 'F G C Am Dm Am Bb E'
STAND_TUNE = ('C5 - - A4 - - C5 - | D5 - - B4 - - G4 - | E5 - - - G5 - E5 D5 | C5 - - A4 - - . . |'
              'D5 - - F5 - - A5 - | E5 - - C5 - - A4 - | D5 - F5 - D5 - Bb4 - | B4 - - - E5 - . .')
BONES_CHORDS = 'Dm Dm Am Am Bb Bb E E'
BONES_TUNE = ('D5 F5 A5 F5 G#5 A5 . . | . . F5 E5 D5 . A4 . | C5 E5 A5 E5 D#5 E5 . . | . . C5 B4 A4 . E4 . |'
              'Bb4 D5 F5 D5 E5 F5 . . | . . Bb5 A5 F5 . D5 . | E5 . G#5 . B5 . G#5 . | E5 F5 E5 D5 C5 B4 G#4 .')
PROWL_CHORDS = 'Am Am Am Am F F E E'
PROWL_TUNE = ('A2 - . A2 C3 . A2 . | . . D3 D#3 E3 - . . | A2 - . A2 C3 . A2 . | . . G3 E3 C3 - . . |'
              'F3 - . F3 A3 . F3 . | . . C3 D3 D#3 - . . | E3 - . E3 G#3 . E3 . | B2 - D3 - E3 - . .')
SECTION_BARS = 8


@sound(-25, loops=True)
def music_peace():
    """A porch shuffle that wanders off among the trees and comes home."""
    clarinet = Player(CLARINET, -1, pan=58)
    harmonica = Player(HARMONICA, -3, pan=72)
    vibraphone = Player(VIBRAPHONE, -1, pan=74, reverb=70)
    marimba = Player(MARIMBA, -1, pan=54)
    guitar = Player(STEEL_GUITAR, -5, pan=36, legato=1)
    banjo = Player(BANJO, -10, pan=96)
    pizzicato = Player(PIZZICATO, -6, pan=88)
    strings = Player(STRINGS, -11, reverb=80, legato=0.99)
    bass = Player(UPRIGHT_BASS, -3, reverb=10)
    drums = Player(None, -8, reverb=30)
    sections = ((CAMP_CHORDS, CAMP_TUNE, vibraphone), (HOME_CHORDS, HOME_TUNE, clarinet),
                (ROAD_CHORDS, ROAD_TUNE, harmonica), (WOODS_CHORDS, WOODS_TUNE, marimba),
                (CAMP_CHORDS, CAMP_TUNE, clarinet), (HOME_CHORDS, HOME_TUNE, vibraphone))
    for index, (chords, tune, lead) in enumerate(sections):
        bar = index * SECTION_BARS
        lead.melody(bar, tune)
        if lead is marimba:
            pizzicato.accompany(bar, chords, '. 135 . 135', 52)
            bass.accompany(bar, chords, '1 . 5 . | 1 . v .', 33)
            drums.drum(bar, SECTION_BARS, {KICK: 'x...', BLOCK: '..o...oo'})
            continue
        guitar.accompany(bar, chords, '1 - 358 - 5 - 358 5' if index % 2 else '1 5 8 5 3 5 8 5', 48)
        bass.accompany(bar, chords, '1 3 5 3 | 1 - 5 v' if lead is harmonica else '1 - v - | 1 - 5 3', 33)
        drums.drum(bar, SECTION_BARS, {KICK: 'x.o.', SHAKER: 'xoxoxoxo', RIM: '.x.x' if index else '...o'})
        if lead is harmonica or index == len(sections) - 1:
            strings.accompany(bar, chords, '135', 53)
        if index >= 4:
            banjo.accompany(bar, chords, '. . 5 8 . 3 5 . | . . 8 5 . 5 3 .', 55)
    players = (clarinet, harmonica, vibraphone, marimba, guitar, banjo, pizzicato, strings, bass, drums)
    return perform(players, len(sections) * SECTION_BARS, tempo=100, swing=0.62)


@sound(-22, loops=True)
def music_battle():
    """Graveyard surf rock: a chase, a last stand, rattling bones and a prowling break."""
    guitar = Player(CLEAN_GUITAR, 0, pan=54, reverb=80)
    organ = Player(ORGAN, -2, pan=74)
    brass = Player(BRASS, -1, pan=68)
    xylophone = Player(XYLOPHONE, -2, pan=80)
    saxophone = Player(BARITONE_SAX, -1, pan=56)
    chug = Player(MUTED_GUITAR, -7, pan=28, legato=0.7)
    stabs = Player(ORGAN, -9, pan=100, legato=0.6)
    bass = Player(PICKED_BASS, -3, reverb=0, legato=0.8)
    drums = Player(None, -1, reverb=25)
    surf = {KICK: 'X...X..x', SNARE: '..Xx..X.', HAT: 'xoxoxoxo'}
    gallop = {KICK: 'X..xX...', SNARE: '..X...X.', RIDE: 'xoxoxoxo'}
    polka = {KICK: 'X.x.X.x.', RIM: '.x.x.x.x', SNARE: '..x...x.', OPEN_HAT: '.......o'}
    jungle = {KICK: 'X...X...', FLOOR_TOM: 'x.ox.ox.', MID_TOM: '..x....o', SHAKER: 'xoxoxoxo'}
    fill = {KICK: 'X.X.', SNARE: '....X.x.Xoxx....', MID_TOM: '............Xx..', FLOOR_TOM: '..............Xx'}
    chase, stand = (CHASE_CHORDS, CHASE_TUNE), (STAND_CHORDS, STAND_TUNE)
    bones, prowl = (BONES_CHORDS, BONES_TUNE), (PROWL_CHORDS, PROWL_TUNE)
    sections = ((chase, surf, [(guitar, -12)]), (chase, surf, [(guitar, -12), (organ, 0)]),
                (stand, gallop, [(brass, 0)]), (bones, polka, [(xylophone, 0)]), (prowl, jungle, [(saxophone, 0)]),
                (chase, surf, [(saxophone, -24), (xylophone, 0)]), (bones, gallop, [(guitar, -12)]),
                (stand, gallop, [(brass, -12), (organ, 0)]))
    for index, ((chords, tune), groove, leads) in enumerate(sections):
        bar = index * SECTION_BARS
        for lead, transpose in leads:
            lead.melody(bar, tune, transpose)
        drums.drum(bar, 1, {CRASH: 'x'})
        drums.drum(bar, SECTION_BARS - 1, groove)
        drums.drum(bar + SECTION_BARS - 1, 1, fill)
        if groove is jungle:
            bass.accompany(bar, chords, '1 - . 1 . . 1 .', 28)
            continue
        bass.accompany(bar, chords, '1 . 5 . 8 . 5 .' if groove is polka else '1 1 1 1 5 5 8 5 | 1 1 1 1 3 3 5 3', 31)
        chug.accompany(bar, chords, '15 15 15 15 15 15 15 15', 43)
        if index:
            stabs.accompany(bar, chords, '. 135 . 135 . 135 . 135' if groove is polka else '. . 135 135 . . 135 .', 55)
    players = (guitar, organ, brass, xylophone, saxophone, chug, stabs, bass, drums)
    return perform(players, len(sections) * SECTION_BARS, tempo=150)
