"""What the reliability scripts share: running the playtest tool, and reading and making saves."""

import argparse
import json
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SAVE = "settings.json"
GOOD_COPY = "settings.good.json"
LAST_ACT = 6
QUICKLY = ["--fps", "20", "--skip-cutscenes"]
# Every other value of the game's is a flag.
TYPES = {"Abilities": "strings", "CarVisuals": "items", "PlayerLevel": "int", "StoryAct": "int",
         "Upgrades": "levels", "Weapon": "string"}
# How each of the game's values begins; the publisher's are plain numbers and texts.
MESSAGE_START = "AAEAAAD/"


class Fault(Exception):
    pass


def expect(holds, otherwise):
    if not holds:
        raise Fault(otherwise)


def argument_parser(description):
    parser = argparse.ArgumentParser(description=description, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tool", default=ROOT / "build/release/stallwood-playtest", help="the binary to run")
    parser.add_argument("--jobs", type=int, default=3, help="runs at a time")
    return parser


def check_all(check, cases, jobs):
    """Prints what `check` returns or raises for each case, then exits: 1 if there was a fault."""
    def attempt(case):
        try:
            return True, check(case)
        except Fault as fault:
            return False, fault

    faults = 0
    with ThreadPoolExecutor(jobs) as pool:
        for case, (passed, text) in zip(cases, pool.map(attempt, cases)):
            faults += not passed
            print("ok   " if passed else "FAULT", f"{case}: {text}", flush=True)
    print(f"{len(cases)} cases, {faults} faults")
    sys.exit(1 if faults else 0)


def is_game_value(stored):
    return isinstance(stored, str) and stored.startswith(MESSAGE_START)


def read_save(file):
    try:
        return json.loads(file.read_text())
    except (OSError, ValueError) as error:
        raise Fault(f"{file.name} is not whole: {error}")


class Playtest:
    def __init__(self, tool):
        if not Path(tool).is_file():
            sys.exit(f"{tool} is not built")
        self.tool = str(tool)

    def command(self, *options):
        return [self.tool, "play", *map(str, options)]

    def play(self, *options, prefix=(), allowed_error=None):
        """The report of a clean run, with its warnings and errors under "complaints"."""
        result = subprocess.run([*prefix, *self.command(*options)], capture_output=True, text=True, errors="replace")
        log = [line for line in result.stderr.splitlines() if line.split()[1:2] != ["info"]]
        failure = "\n".join([f"exited with {result.returncode}", *log[-40:], result.stdout[:400]])
        expect(result.returncode in (0, 1) and result.stdout and "Sanitizer" not in result.stderr, failure)
        report = json.loads(result.stdout.splitlines()[-1])
        allowed = sum(allowed_error in line for line in log) if allowed_error else 0
        expect(report["errors"] == allowed and report["outcome"] != "stuck", failure)
        expect(result.returncode == 0 or allowed, failure)
        return report | {"complaints": "\n".join(log)}

    def play_act(self, act, folder, seed):
        """Launches from a save and plays until the act is over, won or lost."""
        until = ["--until-act", act + 1] if act < LAST_ACT else []
        report = self.play("--seed", seed, "--save-dir", folder, *QUICKLY, *until)
        expect(report["acts"][0]["act"] == act, f"began at act {report['acts'][0]['act']} and not {act}")
        expect(report["outcome"] != "timeout", "the act never ended")
        return report

    def convert(self, direction, requests):
        lines = "".join(json.dumps(request) + "\n" for request in requests)
        result = subprocess.run([self.tool, "saves", direction], input=lines, capture_output=True, text=True, check=True)
        return [json.loads(line) for line in result.stdout.splitlines()]

    def decode(self, save):
        """The game's values in a save."""
        keys = [key for key in save if key in TYPES or is_game_value(save[key])]
        answers = self.convert("decode", [{"type": TYPES.get(key, "bool"), "stored": save[key]} for key in keys])
        expect(all("value" in answer for answer in answers), f"unreadable values: {dict(zip(keys, answers))}")
        return {key: answer["value"] for key, answer in zip(keys, answers)}

    def make_saves(self, scratch):
        """Plays the story and returns a save folder for the start of each act."""
        folders = [scratch / f"act-{act}" for act in range(LAST_ACT + 1)]
        folders[0].mkdir()
        for act in range(LAST_ACT):
            for seed in range(1, 20):
                shutil.rmtree(folders[act + 1], ignore_errors=True)
                shutil.copytree(folders[act], folders[act + 1])
                if self.play_act(act, folders[act + 1], seed)["outcome"] == "stopped":
                    break
            else:
                sys.exit(f"The bot cannot win act {act}")
        return folders
