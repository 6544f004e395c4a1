"""Draws the interface sprites, the upgrade icons and the effect textures into Assets/Icons."""
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import branding
import effects
import frames
import symbols
import upgrades

ICONS = Path(__file__).resolve().parents[2] / 'Assets' / 'Icons'
FOLDERS = (('Ui', frames), ('Ui', symbols), ('Ui', branding), ('Upgrades', upgrades), ('Effects', effects))


def main():
    for folder_name, module in FOLDERS:
        folder = ICONS / folder_name
        folder.mkdir(parents=True, exist_ok=True)
        for sprite in module.sprites():
            sprite.canvas.save(folder / f'{sprite.name}.png')
            if sprite.border:
                (folder / f'{sprite.name}.yaml').write_text(f'border: {list(sprite.border)}\n')


if __name__ == '__main__':
    main()
