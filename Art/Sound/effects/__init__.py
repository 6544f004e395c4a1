"""Importing this package registers every effect."""
from . import abilities, car, enemies, hero, interface, weapons, world
