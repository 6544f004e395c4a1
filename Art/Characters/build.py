"""Exports the characters and weapons: all of them, or those named on the command line."""
from Kit import MODELS, arguments
from Characters.cast import CHARACTERS, WEAPONS

MAX_BONES = 24


def main(names):
    unknown = set(names) - {*CHARACTERS, *WEAPONS}
    if unknown:
        raise ValueError(f'no such model: {", ".join(sorted(unknown))}')
    too_big = []
    for folder, entries in (('Characters', CHARACTERS), ('Weapons', WEAPONS)):
        for name, (make, budget) in entries.items():
            if name in names or not names:
                model = make()
                model.export(MODELS / folder / f'{name}.glb')
                if model.triangle_count() > budget or len(model.bones) > MAX_BONES:
                    too_big.append(name)
    if too_big:
        raise ValueError(f'too many triangles or bones: {", ".join(too_big)}')


main(arguments())
