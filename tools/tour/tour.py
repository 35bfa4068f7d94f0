#!/usr/bin/env python3
"""Screenshot tour: plays the game headless and writes PNGs of its screens.

Usage: tools/tour/tour.py [--kelvaro build/kelvaro] [--out DIR] [--lang xx ...]
Solves levels by reading the tiles from --dump-state, so it needs no fixed seed.
"""
import argparse
import os
import shutil
import subprocess
import tempfile


def run(kelvaro, save, lang, script, shot=None):
    cmd = [kelvaro, "--save-dir", save, "--lang", lang, "--seed", "5", "--script", script, "--dump-state"]
    if shot:
        cmd += ["--screenshot", shot]
    out = subprocess.run(cmd, capture_output=True, text=True, check=True).stdout
    return out.splitlines()


def fields(line):
    out = {}
    for part in line.split()[1:]:
        if "=" in part:
            k, v = part.split("=", 1)
            out[k] = v.strip('"')
    return out


def solve_script(kelvaro, save, lang, script):
    """Appends taps that spell the current puzzle's word to script."""
    lines = run(kelvaro, save, lang, script)
    slots = [fields(l) for l in lines if l.startswith("btn_input_done ")]
    tiles = [fields(l) for l in lines if l.startswith("btn_input ")]
    for s in slots:
        if s.get("csel") == s.get("c"):
            continue
        for i, t in enumerate(tiles):
            if t["c"] == s["c"]:
                script += f"; tap {float(t['x']) + 42} {float(t['y']) + 42}; wait 2"
                tiles.pop(i)
                break
    return script


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--kelvaro", default="build/kelvaro")
    ap.add_argument("--out", default="tour")
    ap.add_argument("--lang", nargs="*", default=["en"])
    ap.add_argument("--review", action="store_true", help="start with the review prompt due")
    a = ap.parse_args()
    os.makedirs(a.out, exist_ok=True)
    for lang in a.lang:
        save = tempfile.mkdtemp()
        if a.review:
            with open(os.path.join(save, "save.ini"), "w") as f:
                f.write("[GLOBALES]\nreview=10\n")
        play = "wait 3; tap 290 640; wait 70"
        shots = {"home": "wait 3", "card": "wait 3; tap 290 640; wait 30", "puzzle": play,
                 "enlarged": play + "; tap 213 150; wait 15"}
        won = solve_script(a.kelvaro, save, lang, play)
        shots["win"] = won + "; wait 200"
        if a.review:
            shots["review"] = won + "; wait 100"
            shots["review_followup"] = won + "; wait 100; tap 440 580; wait 20"
        for name, script in shots.items():
            run(a.kelvaro, save, lang, script, os.path.join(a.out, f"{name}_{lang}.png"))
        shutil.rmtree(save)


if __name__ == "__main__":
    main()
