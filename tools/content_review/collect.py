#!/usr/bin/env python3
"""Gathers blind reviewers' files into content/review/levels.tsv.

Usage: collect.py KEY_FILE GROUP_DIR... [--root DIR]

Each GROUP_DIR holds a reviewer's guesses.tsv (sheet, guess1, guess2, seen),
written before any answer was shown, and verdicts.tsv (sheet, word, p1..p4,
note, better), written after reveal.py. The review file keeps, for every
level judged, its English word and its four pictures as they were judged (so
the content check counts a row only while the level is unchanged), both
guesses, whether the first was right, the four verdicts (points, weak,
elsewhere, spells, repeat, unclear), the note and the reviewer's better
pictures. A level judged again replaces its older row; rows follow their
word, so a level that moved keeps its review, and a word no level has any
more loses it.
"""
import argparse
import csv
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
HEADER = ["key", "en", "p1", "p2", "p3", "p4", "guess1", "guess2", "first_right",
          "v1", "v2", "v3", "v4", "note", "better"]
VERDICTS = {"points", "weak", "elsewhere", "spells", "repeat", "unclear"}


def rows(path):
    with open(path, encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))


def clean(text):
    return " ".join((text or "").replace("\t", " ").split())


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("key_file")
    ap.add_argument("groups", nargs="+")
    ap.add_argument("--root", default=ROOT)
    a = ap.parse_args()
    keyed = rows(a.key_file)
    key = {r["sheet"]: r["key"] for r in keyed}
    # What each sheet showed (key files of older rounds have only the key).
    shown = {r["sheet"]: (r["en"], [r["p1"], r["p2"], r["p3"], r["p4"]]) for r in keyed if r.get("p4")}
    data = os.path.join(a.root, "content/data")
    words = {r["key"]: r["en"] for r in rows(os.path.join(data, "words.tsv"))}
    pictures = {r["key"]: [r["p1"], r["p2"], r["p3"], r["p4"]] for r in rows(os.path.join(data, "pictures.tsv"))}
    out_path = os.path.join(a.root, "content/review/levels.tsv")
    # Rows go by their word, which no two levels share: a level that moved keeps
    # its review under its new key, and a word no level has any more is dropped.
    key_of = {w: k for k, w in words.items()}
    review = {r["en"]: r for r in rows(out_path)} if os.path.exists(out_path) else {}
    for group in a.groups:
        guesses = {r["sheet"]: r for r in rows(os.path.join(group, "guesses.tsv"))}
        for v in rows(os.path.join(group, "verdicts.tsv")):
            sheet = v["sheet"]
            k = key[sheet]
            if v["word"].strip().lower() != words[k].lower():
                print(f"{group}: {sheet} was {v['word']!r}, that level is {words[k]!r} now: left out")
                continue
            judged_pictures = shown[sheet][1] if sheet in shown else pictures[k]
            verdicts = [v[p].strip().lower() for p in ("p1", "p2", "p3", "p4")]
            if not set(verdicts) <= VERDICTS:
                raise SystemExit(f"{group}: {sheet} has verdicts {verdicts}")
            g = guesses[sheet]
            first = clean(g["guess1"]).lower()
            review[words[k]] = dict(zip(HEADER, [k, words[k], *judged_pictures, clean(g["guess1"]), clean(g["guess2"]),
                                          "1" if first == words[k].lower() else "0", *verdicts,
                                          clean(v.get("note")) or "-", clean(v.get("better")) or "-"]))
    judged = []
    for word, r in review.items():
        if word in key_of:
            r["key"] = key_of[word]
            judged.append(r)
    judged.sort(key=lambda r: r["key"])
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    with open(out_path, "w", encoding="utf-8", newline="") as f:
        f.write("\t".join(HEADER) + "\n")
        for r in judged:
            f.write("\t".join(r[h] for h in HEADER) + "\n")
    four = sum(all(r[f"v{i}"] == "points" for i in range(1, 5)) for r in judged)
    right = sum(r["first_right"] == "1" for r in judged)
    print(f"{len(judged)} levels in {out_path}: four pictures that point {four}, first guess right {right}")


if __name__ == "__main__":
    main()
