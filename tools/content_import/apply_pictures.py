#!/usr/bin/env python3
"""Gives levels new pictures from the OpenMoji package.

Usage: apply_pictures.py CHANGES.tsv OPENMOJI_PACKAGE [--root DIR]

CHANGES.tsv has columns key, en, p1, p2, p3, p4 (OpenMoji hexcodes). A row is
applied only where the level's English word is still en, so a change made
against an older file never lands on another level. The pictures' drawings
are copied from OPENMOJI_PACKAGE/color/svg into assets/pictures with a credit
each; drawings and credits no level uses any more are removed.
"""
import argparse
import json
import os
import shutil

from tsv import read, write

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("changes")
    ap.add_argument("openmoji")
    ap.add_argument("--root", default=ROOT)
    a = ap.parse_args()
    data = os.path.join(a.root, "content/data")
    art = os.path.join(a.root, "assets/pictures")
    meta = {e["hexcode"]: e for e in json.load(open(os.path.join(a.openmoji, "data/openmoji.json"), encoding="utf-8"))}
    _, words = read(os.path.join(data, "words.tsv"))
    english = {r[0]: r[1] for r in words}
    pheader, pictures = read(os.path.join(data, "pictures.tsv"))
    by_key = {r[0]: r for r in pictures}
    _, changes = read(a.changes)
    applied = 0
    for key, en, *four in changes:
        four = [p.strip().upper() for p in four[:4]]
        if english.get(key) != en:
            print(f"skipped {key}: the word is {english.get(key)!r}, not {en!r}")
            continue
        missing = [p for p in four if p not in meta or not os.path.exists(os.path.join(a.openmoji, "color/svg", p + ".svg"))]
        if missing or len(set(four)) != 4:
            print(f"skipped {key} {en}: {'no drawing for ' + ' '.join(missing) if missing else 'a picture twice'}")
            continue
        by_key[key][1:5] = four
        applied += 1
    write(os.path.join(data, "pictures.tsv"), pheader, pictures)
    used = sorted({p for r in pictures for p in r[1:5]})
    cheader, credits = read(os.path.join(data, "credits.tsv"))
    kept = {r[0]: r for r in credits if r[0] in used}
    for p in used:
        if p not in kept:
            # The package writes a few authors with a stray space around them.
            kept[p] = [p, "OpenMoji", meta[p]["openmoji_author"].strip(), f"https://openmoji.org/library/emoji-{p}/"]
        target = os.path.join(art, p + ".svg")
        if not os.path.exists(target):
            shutil.copyfile(os.path.join(a.openmoji, "color/svg", p + ".svg"), target)
    write(os.path.join(data, "credits.tsv"), cheader, [kept[p] for p in sorted(kept)])
    removed = 0
    for name in os.listdir(art):
        if name.endswith(".svg") and name[:-4] not in used:
            os.remove(os.path.join(art, name))
            removed += 1
    print(f"{applied} levels given new pictures; {len(used)} pictures in use, {removed} no longer used removed")


if __name__ == "__main__":
    main()
