"""Where results go, and what the command line asked for."""
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / 'Assets'
MODELS = ASSETS / 'Models'
ICONS = ASSETS / 'Icons'
PREVIEWS = ROOT / '.cache' / 'previews'


def arguments():
    """The arguments meant for the script rather than for Blender."""
    return sys.argv[sys.argv.index('--') + 1:] if '--' in sys.argv else []
