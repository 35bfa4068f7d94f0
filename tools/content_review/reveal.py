#!/usr/bin/env python3
"""Tells a blind reviewer the answers of the sheets already guessed.

Usage: reveal.py KEY_FILE GUESSES.tsv

GUESSES.tsv is the reviewer's: columns sheet, guess1, guess2, written before
any answer is seen. Only sheets with a first guess there are revealed, each
with the English word and its picture order p1..p4 (left to right, top to
bottom), so that the reviewer can then judge each picture against the word.
"""
import csv
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def rows(path):
    with open(path, encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    key = {r["sheet"]: r["key"] for r in rows(sys.argv[1])}
    words = {r["key"]: r["en"] for r in rows(os.path.join(ROOT, "content/data/words.tsv"))}
    print("sheet\tword")
    for r in rows(sys.argv[2]):
        if r.get("sheet") in key and (r.get("guess1") or "").strip():
            print(f"{r['sheet']}\t{words[key[r['sheet']]]}")


if __name__ == "__main__":
    main()
