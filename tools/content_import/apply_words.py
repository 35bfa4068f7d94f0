#!/usr/bin/env python3
"""Gives levels another word, in every language, with its clues and bands.

Usage: apply_words.py WORDS.tsv PICTURES_OUT.tsv [--root DIR]

WORDS.tsv has columns key, old_en, the seven languages' words, clue_ and the
seven languages, abstractness, rarity, p1..p4. A row is applied only where
the level's English word is still old_en. The levels' new pictures are written
to PICTURES_OUT.tsv (key, en, p1..p4) for apply_pictures.py, which brings in
their drawings and credits. The content check then holds the new words to
the content rules (words that repeat, clues that give the word away).
"""
import argparse
import csv
import os

from tsv import read, write

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LANGS = ["en", "es", "pt", "de", "fr", "it", "nl"]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("words")
    ap.add_argument("pictures_out")
    ap.add_argument("--root", default=ROOT)
    a = ap.parse_args()
    data = os.path.join(a.root, "content/data")
    files = {name: read(os.path.join(data, name + ".tsv")) for name in ("words", "clues", "difficulty")}
    rows = {name: {r[0]: r for r in table[1]} for name, table in files.items()}
    with open(a.words, encoding="utf-8", newline="") as f:
        changes = list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))
    pictures = []
    for c in changes:
        key = c["key"]
        word = rows["words"].get(key)
        if not word or word[1] != c["old_en"]:
            print(f"skipped {key}: the word is {word[1] if word else None!r}, not {c['old_en']!r}")
            continue
        word[1:] = [c[l].strip() for l in LANGS]
        rows["clues"][key][1:] = [c["clue_" + l].strip() for l in LANGS]
        rows["difficulty"][key][1:] = [c["en"].strip(), c["abstractness"].strip(), c["rarity"].strip()]
        pictures.append([key, c["en"].strip()] + [c[p].strip() for p in ("p1", "p2", "p3", "p4")])
        print(f"{key}: {c['old_en']} becomes {c['en']}")
    for name, (header, table) in files.items():
        write(os.path.join(data, name + ".tsv"), header, table)
    write(a.pictures_out, ["key", "en", "p1", "p2", "p3", "p4"], pictures)


if __name__ == "__main__":
    main()
