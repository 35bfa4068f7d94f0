#!/usr/bin/env python3
"""Draws every level's four pictures as the game draws them, for a blind review.

Usage: blind_sheets.py OUT_DIR KEY_FILE [--kelvaro build/kelvaro] [--levels a001,a017,...]
(Needs Debian's python3-pil.)

Each level is played up to its puzzle screen by the real game (headless, in
English) and the picture frame is cut out of the screenshot, so a reviewer
sees the pictures at the size and with the rendering a player gets, and
neither the answer slots' letters nor the tiles. The sheets are named by a
random id; OUT_DIR/sheets.tsv lists each id with the number of letters of
the answer. KEY_FILE (keep it away from the reviewers) says which level each
id is, with the word and the four pictures it showed. A reviewer's guesses are unlocked one sheet at a time by reveal.py.
"""
import argparse
import concurrent.futures
import csv
import os
import random
import re
import subprocess
import sys
import tempfile

from PIL import Image

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# The picture frame of the puzzle screen, in canvas units (580 x 1030).
FRAME = (118, 126, 562, 568)


def level_keys():
    with open(os.path.join(ROOT, "content/data/words.tsv"), encoding="utf-8") as f:
        return [r[0] for r in list(csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE))[1:]]


def level_rows():
    """Each level's English word and four pictures, by key."""
    def table(name):
        with open(os.path.join(ROOT, "content/data", name), encoding="utf-8") as f:
            return list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))
    words = {r["key"]: r["en"] for r in table("words.tsv")}
    return {r["key"]: [words[r["key"]], r["p1"], r["p2"], r["p3"], r["p4"]] for r in table("pictures.tsv")}


def draw(kelvaro, index, out_png):
    """The level after `index` solved ones, cut out; its answer's letter count."""
    with tempfile.TemporaryDirectory() as save:
        with open(os.path.join(save, "save.ini"), "w") as f:
            f.write(f"[SAVE]\nCAT1={index}\n")
        shot = os.path.join(save, "shot.png")
        out = subprocess.run([kelvaro, "--lang", "en", "--seed", "1", "--save-dir", save, "--script",
                              "wait 3; tap 290 640; wait 110", "--dump-state", "--screenshot", shot],
                             capture_output=True, text=True, check=True).stdout
        m = re.search(r"^hud_input_bck_MAMA .* l=(\d+)$", out, re.M)
        if not m:
            raise RuntimeError(f"level {index + 1}: no answer board in the dump")
        img = Image.open(shot).convert("RGB")
        sx, sy = img.width / 580, img.height / 1030
        img.crop(tuple(round(v * s) for v, s in zip(FRAME, (sx, sy, sx, sy)))).save(out_png)
        return int(m.group(1))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("key_file")
    ap.add_argument("--kelvaro", default=os.path.join(ROOT, "build/kelvaro"))
    ap.add_argument("--levels", help="comma-separated level keys (default: all)")
    a = ap.parse_args()
    keys = level_keys()
    wanted = a.levels.split(",") if a.levels else keys
    os.makedirs(a.out, exist_ok=True)
    rng = random.SystemRandom()
    ids = {}
    for key in wanted:
        if key not in keys:
            sys.exit(f"blind_sheets: no level {key}")
        while True:
            sheet = "s" + "".join(rng.choice("abcdefghjkmnpqrstuvwxyz23456789") for _ in range(6))
            if sheet not in ids.values():
                break
        ids[key] = sheet
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        letters = dict(zip(wanted, pool.map(
            lambda k: draw(a.kelvaro, keys.index(k), os.path.join(a.out, ids[k] + ".png")), wanted)))
    # Listed in a shuffled order, so a sheet's place tells nothing of its level.
    order = sorted(wanted, key=lambda k: ids[k])
    with open(os.path.join(a.out, "sheets.tsv"), "w", encoding="utf-8") as f:
        f.write("sheet\tletters\n")
        for k in order:
            f.write(f"{ids[k]}\t{letters[k]}\n")
    # What each sheet showed, so that a level changed after its sheet was drawn
    # is never credited with a review of something else.
    shown = level_rows()
    with open(a.key_file, "w", encoding="utf-8") as f:
        f.write("sheet\tkey\ten\tp1\tp2\tp3\tp4\n")
        for k in order:
            f.write("\t".join([ids[k], k, *shown[k]]) + "\n")
    print(f"{len(wanted)} sheets in {a.out}")


if __name__ == "__main__":
    main()
