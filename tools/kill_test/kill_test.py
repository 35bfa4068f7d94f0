#!/usr/bin/env python3
"""Kills the real game at random instants while it saves, and checks the save file.

Each round starts build/kelvaro on one save folder with a script that solves the
current level (read from --dump-state, as a player would see the tiles), and
SIGKILLs it at a random instant of its run. After every round save.ini must
parse and hold, for the win of that round, either the old level and score or
the new level and score, never one without the other; the next round plays on
from what was kept. A save folder nearing the last level starts over fresh.

Usage: tools/kill_test/kill_test.py [--kelvaro build/kelvaro] [--kills N] [--max-seconds S]
Exits 1 if any round found a torn file, a mix or lost progress.
"""
import argparse
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from dump_state import spelling_taps  # noqa: E402

OPEN = "wait 3; tap 290 640; wait 70"
LINE = re.compile(r"^\s*(\[[^\]]*\]|[A-Za-z0-9_]+=-?[0-9.]+|[;#].*|)\s*$")


def base_cmd(a, save, script):
    return [a.kelvaro, "--save-dir", save, "--lang", "en", "--seed", "5", "--script", script, "--dump-state"]


def solve_script(a, save):
    """The script that opens the current level and spells its word, or None if
    the game is not at a puzzle."""
    out = subprocess.run(base_cmd(a, save, OPEN), capture_output=True, text=True, check=True).stdout
    lines = out.splitlines()
    if "screen=lvl0" not in lines:
        return None
    return OPEN + spelling_taps(lines) + "; wait 120"


def read_save(path):
    """(CAT1, score) of save.ini, or a string saying why the file is bad."""
    if not os.path.exists(path):
        return (0, 0)
    with open(path, "rb") as f:
        data = f.read()
    if not data:
        return "empty file"
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError:
        return "not UTF-8"
    section, values, sections = None, {}, []
    for line in text.split("\n"):
        if not LINE.match(line):
            return f"torn line {line!r}"
        t = line.strip()
        if t.startswith("["):
            section = t[1:-1]
            sections.append(section)
        elif "=" in t and section == "SAVE":
            k, v = t.split("=", 1)
            values[k] = int(float(v))
    if not text.endswith("\n"):
        return "no end to the last line"
    if sections.count("SAVE") > 1:
        return "two [SAVE] sections"
    return (values.get("CAT1", 0), values.get("score", 0))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--kelvaro", default="build/kelvaro")
    ap.add_argument("--kills", type=int, default=2000)
    ap.add_argument("--max-seconds", type=float, default=0, help="stop after this long (0: no bound)")
    ap.add_argument("--seed", type=int, default=None)
    a = ap.parse_args()
    rng = random.Random(a.seed)
    start = time.monotonic()
    save = tempfile.mkdtemp(prefix="kelvaro-kill-")
    path = os.path.join(save, "save.ini")
    kills = mixes = bad = wins = rounds = 0
    run_time = 0.5  # learnt from runs that end by themselves
    save_at = None  # when in a run the win is saved, learnt likewise
    script, state = None, (0, 0)
    try:
        while kills < a.kills and not (a.max_seconds and time.monotonic() - start > a.max_seconds):
            if script is None:
                if state[0] >= 390:
                    shutil.rmtree(save)
                    os.mkdir(save)
                    state = (0, 0)
                script = solve_script(a, save)
                if script is None:
                    print(f"kill test: no puzzle at level {state[0]}", file=sys.stderr)
                    return 1
            rounds += 1
            p = subprocess.Popen(base_cmd(a, save, script), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            began, began_wall = time.monotonic(), time.time()
            # Half the kills anywhere in the run, half close to the instant it saves.
            if save_at is not None and rng.random() < 0.5:
                delay = max(0.0, rng.uniform(save_at - 0.01, save_at + 0.01))
            else:
                delay = rng.uniform(0, run_time * 1.1)
            try:
                p.wait(timeout=delay)
                run_time = 0.8 * run_time + 0.2 * (time.monotonic() - began)
                if os.path.exists(path) and os.stat(path).st_mtime > began_wall:
                    at = os.stat(path).st_mtime - began_wall
                    save_at = at if save_at is None else 0.8 * save_at + 0.2 * at
            except subprocess.TimeoutExpired:
                p.send_signal(signal.SIGKILL)
                p.wait()
                kills += 1
            now = read_save(path)
            if isinstance(now, str):
                bad += 1
                print(f"round {rounds}: save.ini {now}", file=sys.stderr)
                return 1
            old_level, old_score = state
            if now == state:
                continue  # killed before the win was saved: play it again
            if now[0] == old_level + 1 and now[1] > old_score:
                wins += 1
                state, script = now, None
                continue
            if now[0] != old_level or now[1] != old_score:
                mixes += 1
                print(f"round {rounds}: mix: level {old_level}->{now[0]}, score {old_score}->{now[1]}",
                      file=sys.stderr)
                # Play on from what the file holds, as the game would.
                state, script = now, None
        leftovers = [n for n in os.listdir(save) if n != "save.ini"]
    finally:
        shutil.rmtree(save, ignore_errors=True)
    print(f"kill test: {rounds} runs, {kills} kills, {wins} wins saved, {mixes} mixes, {bad} bad files, "
          f"{len(leftovers)} files left beside save.ini, {time.monotonic() - start:.0f} s")
    return 1 if mixes or bad or len(leftovers) > 1 else 0


if __name__ == "__main__":
    sys.exit(main())
