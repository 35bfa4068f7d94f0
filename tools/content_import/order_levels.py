#!/usr/bin/env python3
"""Orders the levels by difficulty, keeping the first ones where they are.

Usage: order_levels.py CONTENT_CHECK [--root DIR] [--keep 20] [--spread 0.75]

CONTENT_CHECK is the built content check (build/kelvaro_content_check); its
--levels-difficulty output gives each level's difficulty (abstractness +
rarity + tile load, see content/content_rules.h), so the measure is defined
in one place. The levels after the kept ones are sorted by difficulty plus a
fixed jitter of up to +-SPREAD taken from a hash of the English word (so that
neighbours in difficulty, such as the number words, spread over a few
chapters instead of filling one), cut into chapters of ten, and the chapters
are put in order of their mean difficulty. If the first new chapter is still
easier than the last kept one, its easiest level changes places with a harder
one from a later chapter until it is not. Where the English word length falls
by more than --length-drop letters from one chapter to the next, levels change
places between the two while no chapter gets easier than the one before. Within
a chapter the levels run from easier to harder.

Rewrites words.tsv, clues.tsv, pictures.tsv and difficulty.tsv with the rows
moved together and keyed a001.. again; credits.tsv is keyed by picture and
does not change. Save files keep only the level counter, so a new order is safe.
"""
import argparse
import os
import subprocess
import zlib

from merge_levels import read_tsv, write_tsv

LANGS = ["en", "es", "pt", "de", "fr", "it", "nl"]
CHAPTER = 10
ALLOWED_DROP = 0.05  # kDifficultyDropAllowed in content/content_rules.h


def mean(xs):
    return sum(xs) / len(xs)


def worst_drop(chapters, length):
    return max(length(chapters[c]) - length(chapters[c + 1]) for c in range(len(chapters) - 1))


def smooth_lengths(before, chapters, score, letters, most_drop):
    """Swaps levels between neighbouring chapters where the English word length
    falls by more than most_drop letters from one chapter to the next, as long as
    no chapter gets easier than the one before it (by more than ALLOWED_DROP).
    A player meets a run of short words after long ones as a step back."""
    def length(ch):
        return mean([letters(k) for k in ch])

    def in_order(c):
        seq = ([before] if before else []) + chapters
        i = c + (1 if before else 0)
        return all(score(seq[j]) >= score(seq[j - 1]) - ALLOWED_DROP for j in range(max(1, i - 1), min(len(seq), i + 3)))

    for _ in range(2000):
        drops = sorted(range(len(chapters) - 1), key=lambda c: length(chapters[c + 1]) - length(chapters[c]))
        swapped = False
        for c in drops:
            gap = length(chapters[c]) - length(chapters[c + 1])
            if gap <= most_drop:
                break
            before_worst = worst_drop(chapters, length)
            first, second = chapters[c], chapters[c + 1]
            best = None
            # A longer word of the earlier chapter changes places with a shorter one of the later,
            # where no chapter gets easier and the worst fall in length gets no worse.
            for i, x in enumerate(first):
                for j, y in enumerate(second):
                    if letters(x) <= letters(y):
                        continue
                    first[i], second[j] = y, x
                    if in_order(c) and worst_drop(chapters, length) <= before_worst and \
                            length(chapters[c]) - length(chapters[c + 1]) < gap:
                        gain = letters(x) - letters(y)
                        if best is None or gain > best[0]:
                            best = (gain, i, j)
                    first[i], second[j] = x, y
            if best:
                _, i, j = best
                first[i], second[j] = second[j], first[i]
                swapped = True
                break
        if not swapped:
            return


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("content_check")
    ap.add_argument("--root", default=os.path.join(os.path.dirname(__file__), "..", ".."))
    ap.add_argument("--keep", type=int, default=20)
    ap.add_argument("--spread", type=float, default=0.75)
    ap.add_argument("--length-drop", type=float, default=0.5,
                    help="the most the English word length may fall from one chapter to the next")
    a = ap.parse_args()
    data = os.path.join(a.root, "content", "data")

    out = subprocess.run([a.content_check, a.root, "--levels-difficulty"], capture_output=True, text=True).stdout
    difficulty = {}
    for line in out.splitlines():
        parts = line.split(" ")
        if len(parts) == 3 and parts[0].startswith("a") and parts[0][1:].isdigit():
            difficulty[parts[0]] = float(parts[2])

    files = {
        "words": (["key"] + LANGS, read_tsv(os.path.join(data, "words.tsv"))),
        "clues": (["key"] + LANGS, read_tsv(os.path.join(data, "clues.tsv"))),
        "pictures": (["key", "p1", "p2", "p3", "p4"], read_tsv(os.path.join(data, "pictures.tsv"))),
        "difficulty": (["key", "en", "abstractness", "rarity"], read_tsv(os.path.join(data, "difficulty.tsv"))),
    }
    keys = [r["key"] for r in files["words"][1]]
    for name, (_, rows) in files.items():
        if [r["key"] for r in rows] != keys:
            raise SystemExit(f"{name}.tsv is not keyed like words.tsv")
    if set(difficulty) != set(keys):
        raise SystemExit("the content check did not give every level's difficulty; is difficulty.tsv complete?")
    english = {r["key"]: r["en"] for r in files["words"][1]}

    kept, rest = keys[: a.keep], keys[a.keep:]

    def jitter(k):
        return (zlib.crc32(english[k].encode("utf-8")) / 0xFFFFFFFF * 2 - 1) * a.spread

    rest.sort(key=lambda k: (difficulty[k] + jitter(k), english[k]))
    chapters = [rest[i: i + CHAPTER] for i in range(0, len(rest), CHAPTER)]

    def score(ch):
        return mean([difficulty[k] for k in ch])

    floor = score(kept[-CHAPTER:]) - ALLOWED_DROP + 0.005 if len(kept) >= CHAPTER else 0
    for _ in range(200):
        chapters.sort(key=score)
        if score(chapters[0]) >= floor:
            break
        low = min(chapters[0], key=lambda k: difficulty[k])
        donor = chapters[len(chapters) // 4]
        high = max(donor, key=lambda k: difficulty[k])
        chapters[0][chapters[0].index(low)] = high
        donor[donor.index(high)] = low
    chapters.sort(key=score)
    smooth_lengths(kept[-CHAPTER:] if len(kept) >= CHAPTER else [], chapters, score,
                   lambda k: len(english[k]), a.length_drop)
    order = kept + [k for ch in chapters for k in sorted(ch, key=lambda k: (difficulty[k], english[k]))]

    for name, (header, rows) in files.items():
        by_key = {r["key"]: r for r in rows}
        moved = []
        for n, k in enumerate(order):
            r = dict(by_key[k])
            r["key"] = f"a{n + 1:03d}"
            moved.append(r)
        write_tsv(os.path.join(data, name + ".tsv"), header, [[r[h] for h in header] for r in moved])
    for c in range(len(order) // CHAPTER):
        ch = order[c * CHAPTER: (c + 1) * CHAPTER]
        print(f"chapter {c + 1:2d}  {score(ch):.2f}  " + " ".join(english[k] for k in ch))


if __name__ == "__main__":
    main()
