#!/usr/bin/env python3
"""Prints the characters the browser build's fonts must hold, for pyftsubset.

Usage: font_chars.py CONTENT_DATA_DIR OUT_FILE

Every character of the game's own texts, words and clues, and beside them
the printable ASCII, Latin-1 and Latin Extended-A letters, the general
punctuation, the euro sign and the capital sharp s: names in the list of
other games come from a server and may hold any of those.
"""
import glob
import os
import sys

ranges = [(0x20, 0x7E), (0xA0, 0x17F), (0x2010, 0x206F)]
chars = {chr(c) for lo, hi in ranges for c in range(lo, hi + 1)} | {"\u20ac", "\u1e9e"}
for path in glob.glob(os.path.join(sys.argv[1], "*.tsv")):
    with open(path, encoding="utf-8") as f:
        chars |= set(f.read())
chars -= set("\t\r\n")
with open(sys.argv[2], "w", encoding="utf-8") as f:
    f.write("".join(sorted(chars)))
