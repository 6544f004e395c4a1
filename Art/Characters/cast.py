"""Every character and weapon: its name, the function that makes it and the most triangles it may have."""
from Characters import boss, chasers, specialists, survivor, walkers, weapons, zombie_hand

COMMON, BIG = 800, 2500

CHARACTERS = {
    'Survivor': (survivor.build, BIG),
    'WalkerA': (walkers.walker_a, COMMON),
    'WalkerB': (walkers.walker_b, COMMON),
    'WalkerC': (walkers.walker_c, COMMON),
    'WalkerHead': (walkers.loose_head, COMMON),
    'Runner': (chasers.runner, COMMON),
    'Charger': (chasers.charger, COMMON),
    'Bomber': (chasers.bomber, COMMON),
    'Thief': (chasers.thief, COMMON),
    'Lobber': (specialists.lobber, COMMON),
    'Brute': (specialists.brute, BIG),
    'Leaper': (specialists.leaper, BIG),
    'Summoner': (specialists.summoner, BIG),
    'Boss': (boss.build, BIG),
    'ZombieHand': (zombie_hand.build, COMMON),
}
WEAPONS = {
    'Pistol': (weapons.pistol, COMMON),
    'PumpShotgun': (weapons.pump_shotgun, COMMON),
    'Ak': (weapons.rifle, COMMON),
    'Wrench': (weapons.wrench, COMMON),
    'Spitter': (weapons.spitter, COMMON),
}
