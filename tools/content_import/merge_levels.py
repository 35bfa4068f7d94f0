#!/usr/bin/env python3
"""Merges level candidates into the game's content files.

Usage: merge_levels.py OPENMOJI_JSON CANDIDATES.tsv... [--root DIR] [--levels 400]

Keeps the levels already in content/data, then adds candidates (columns
difficulty, en..nl, clue_en..clue_nl, p1..p4) by rising difficulty, shorter
words first, taking the domains in turn so neighbouring levels vary. A
candidate whose word repeats one already taken in any language is left out.
Writes words.tsv, clues.tsv, pictures.tsv and credits.tsv (credits from the
picture set's own metadata) and prints what it left out.
"""
import argparse
import csv
import json
import os
import unicodedata

LANGS = ["en", "es", "pt", "de", "fr", "it", "nl"]


def fold(word):
    return "".join(c for c in unicodedata.normalize("NFD", word.casefold()) if unicodedata.category(c) != "Mn")


def read_tsv(path):
    with open(path, encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))


def write_tsv(path, header, rows):
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write("\t".join(header) + "\n")
        for r in rows:
            f.write("\t".join(r) + "\n")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("openmoji")
    ap.add_argument("candidates", nargs="+")
    ap.add_argument("--root", default=os.path.join(os.path.dirname(__file__), "..", ".."))
    ap.add_argument("--levels", type=int, default=400)
    ap.add_argument("--exclude", default="", help="comma-separated English words to leave out")
    a = ap.parse_args()
    data = os.path.join(a.root, "content", "data")

    words = read_tsv(os.path.join(data, "words.tsv"))
    clues = {r["key"]: r for r in read_tsv(os.path.join(data, "clues.tsv"))}
    pics = {r["key"]: r for r in read_tsv(os.path.join(data, "pictures.tsv"))}
    levels = [([w[l] for l in LANGS], [clues[w["key"]][l] for l in LANGS],
               [pics[w["key"]][p] for p in ("p1", "p2", "p3", "p4")]) for w in words]
    taken = {l: {fold(lv[0][i]) for lv in levels} for i, l in enumerate(LANGS)}

    pools = []
    for path in a.candidates:
        rows = read_tsv(path)
        rows.sort(key=lambda r: (int(r["difficulty"]), len(r["en"])))
        pools.append((os.path.basename(path), rows))
    left_out = []
    excluded = {fold(w) for w in a.exclude.split(",") if w}
    for difficulty in range(1, 6):
        queues = [[r for r in rows if int(r["difficulty"]) == difficulty] for _, rows in pools]
        while any(queues):
            for qi, q in enumerate(queues):
                if not q:
                    continue
                r = q.pop(0)
                if fold(r["en"]) in excluded:
                    left_out.append(f"{pools[qi][0]}: {r['en']} (excluded)")
                    continue
                clash = [l for l in LANGS if fold(r[l]) in taken[l]]
                if clash:
                    left_out.append(f"{pools[qi][0]}: {r['en']} (repeats in {' '.join(clash)})")
                    continue
                if len(levels) >= a.levels:
                    left_out.append(f"{pools[qi][0]}: {r['en']} (spare)")
                    continue
                levels.append(([r[l] for l in LANGS], [r["clue_" + l] for l in LANGS],
                               [r[p] for p in ("p1", "p2", "p3", "p4")]))
                for l in LANGS:
                    taken[l].add(fold(r[l]))

    meta = {e["hexcode"]: e for e in json.load(open(a.openmoji, encoding="utf-8"))}
    keys = [f"a{n + 1:03d}" for n in range(len(levels))]
    write_tsv(os.path.join(data, "words.tsv"), ["key"] + LANGS, [[k] + lv[0] for k, lv in zip(keys, levels)])
    write_tsv(os.path.join(data, "clues.tsv"), ["key"] + LANGS, [[k] + lv[1] for k, lv in zip(keys, levels)])
    write_tsv(os.path.join(data, "pictures.tsv"), ["key", "p1", "p2", "p3", "p4"],
              [[k] + lv[2] for k, lv in zip(keys, levels)])
    used = sorted({p for lv in levels for p in lv[2]})
    write_tsv(os.path.join(data, "credits.tsv"), ["picture", "site", "author", "url"],
              [[p, "OpenMoji", meta[p]["openmoji_author"], f"https://openmoji.org/library/emoji-{p}/"] for p in used])
    uses = {}
    for n, lv in enumerate(levels):
        for p in lv[2]:
            uses.setdefault(p, []).append(keys[n])
    shared = {p: k for p, k in uses.items() if len(k) > 1}
    print(f"{len(levels)} levels, {len(used)} pictures, {len(shared)} of them in more than one level")
    for line in left_out:
        print("left out:", line)


if __name__ == "__main__":
    main()
