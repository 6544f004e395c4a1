"""Draws the interface sprites, the upgrade icons, the effect textures and the flags into Assets."""
from pathlib import Path

from Interface import branding, effects, frames, symbols, upgrades

ASSETS = Path(__file__).resolve().parents[2] / 'Assets'
FOLDERS = (('Icons/Ui', frames.sprites), ('Icons/Ui', symbols.sprites), ('Icons/Ui', branding.sprites),
           ('Icons/Upgrades', upgrades.sprites), ('Icons/Effects', effects.sprites), ('Sprites/I18n', symbols.flags))


def main():
    for folder_name, draw in FOLDERS:
        folder = ASSETS / folder_name
        folder.mkdir(parents=True, exist_ok=True)
        for sprite in draw():
            sprite.canvas.save(folder / f'{sprite.name}.png')
            if sprite.border:
                (folder / f'{sprite.name}.yaml').write_text(f'border: {list(sprite.border)}\n')


if __name__ == '__main__':
    main()
