#!/usr/bin/env python3
"""Applies a language review to the content files.

Usage: apply_review.py LANG REVIEW.tsv [--root DIR]

The review has columns en, field, old, new, reason: en names the level by its
English word, field is "word" or "clue" (rows with field "problem" are only
reported). A change is applied only where the current text equals old, so a
review made against an older file never overwrites a newer text.
"""
import argparse
import csv
import os

from tsv import read, write

LANGS = ["en", "es", "pt", "de", "fr", "it", "nl"]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("lang", choices=LANGS)
    ap.add_argument("review")
    ap.add_argument("--root", default=os.path.join(os.path.dirname(__file__), "..", ".."))
    a = ap.parse_args()
    data = os.path.join(a.root, "content", "data")
    files = {f: read(os.path.join(data, f"{f}s.tsv")) for f in ("word", "clue")}
    col = LANGS.index(a.lang) + 1
    level = {r[1]: i for i, r in enumerate(files["word"][1])}
    applied = skipped = 0
    with open(a.review, encoding="utf-8", newline="") as f:
        for row in csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE):
            en, field = row["en"], row["field"]
            if field == "problem" or en not in level:
                print(f"{a.lang} {en}: {field} {row.get('reason', '')}".strip())
                skipped += 1
                continue
            cells = files[field][1][level[en]]
            if cells[col] != row["old"]:
                print(f"{a.lang} {en}: {field} is now \"{cells[col]}\", not \"{row['old']}\"; left as it is")
                skipped += 1
                continue
            cells[col] = row["new"]
            applied += 1
    for f, (header, rows) in files.items():
        write(os.path.join(data, f"{f}s.tsv"), header, rows)
    print(f"{a.lang}: {applied} changes applied, {skipped} left")


if __name__ == "__main__":
    main()
