"""Renders the item icons and portraits: all of them, or those named on the command line."""
from Kit import ICONS, arguments
from Icons import figures, items
from Icons.studio import photograph

SUBJECTS = {**items.SUBJECTS, **figures.SUBJECTS}

for name in arguments() or SUBJECTS:
    photograph(SUBJECTS[name](), ICONS / 'Items' / f'{name}.png')
