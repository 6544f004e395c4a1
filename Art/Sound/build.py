"""Builds the sounds and their catalogue, then checks them. Usage: Art/build Sound [-- KEY...]"""
import sys
from concurrent.futures import ProcessPoolExecutor

from Sound import check, effects, music  # The last two register their sounds.
from Sound.catalogue import CLIP_FOLDER, SOUNDS, clip_path, write_pool
from Sound.mastering import encode, master
from Sound.synth import reseed


def build_sound(key):
    sound = SOUNDS[key]
    for variant, clip in enumerate(sound.clips):
        reseed(clip)
        encode(master(sound.render(variant), sound.level, sound.loops), clip_path(clip))


def main(keys):
    unknown = [key for key in keys if key not in SOUNDS]
    if unknown:
        return f'Unknown sound: {", ".join(unknown)}'
    CLIP_FOLDER.mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor(max_workers=4) as pool:
        list(pool.map(build_sound, keys or SOUNDS))
    write_pool()
    return check.main()


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
