#!/usr/bin/env python3
"""Screenshot tour: plays the game headless and writes PNGs of every screen
and dialog, in each language asked for.

Usage: tools/tour/tour.py [--kelvaro build/kelvaro] [--out DIR] [--lang xx ...] [--state]
Solves levels by reading the tiles from --dump-state, so it needs no fixed
seed. Dutch (nl) is reached as a player reaches it, through the options
panel's language grid. The long-word shots play the level with the language's
longest word. With --state, each shot also keeps the game's --dump-state
output (NAME_xx.state) and the save file it left (NAME_xx.ini): two trees
written before and after a change that should not alter behaviour compare
with `diff -r`.
"""
import argparse
import csv
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from dump_state import fields, spelling_taps  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LANGS = ["en", "es", "pt", "de", "fr", "it", "nl"]
# Options, its language entry, then the Dutch button.
TO_DUTCH = "wait 3; tap 522 64; wait 3; tap 290 580; wait 8; tap 384 694; wait 8"


def run(kelvaro, save, lang, script, shot=None):
    device = "en" if lang == "nl" else lang
    if lang == "nl":
        script = TO_DUTCH + "; " + script
    cmd = [kelvaro, "--save-dir", save, "--lang", device, "--seed", "5", "--script", script, "--dump-state"]
    if shot:
        cmd += ["--screenshot", shot]
    out = subprocess.run(cmd, capture_output=True, text=True, check=True).stdout
    return out.splitlines()


def probe(kelvaro, save, lang, script):
    """The state after script, played on a copy of the save so that the save
    each shot starts from stays as it was."""
    with tempfile.TemporaryDirectory() as scratch:
        src = os.path.join(save, "save.ini")
        if os.path.exists(src):
            shutil.copy(src, scratch)
        return run(kelvaro, scratch, lang, script)


def tap_on(kelvaro, save, lang, script, kind):
    """Appends a tap on the centre of the first element of this kind."""
    for line in probe(kelvaro, save, lang, script):
        if line.startswith(kind + " "):
            f = fields(line)
            return script + f"; tap {f['x']} {f['y']}; wait 10"
    raise SystemExit(f"no {kind} on the screen after: {script}")


def typing_script(kelvaro, save, lang, script):
    """Appends the puzzle's word typed at a keyboard, then Enter."""
    for line in probe(kelvaro, save, lang, script):
        if line.startswith("hud_input_bck_MAMA "):
            return script + f"; type {fields(line)['txt'].lower()}; wait 3; key enter; wait 3"
    raise SystemExit(f"no puzzle after: {script}")


def solve_script(kelvaro, save, lang, script):
    """Appends taps that spell the current puzzle's word to script."""
    return script + spelling_taps(probe(kelvaro, save, lang, script))


def longest_word_level(lang):
    """The level counter of the level whose word is longest in lang."""
    with open(os.path.join(ROOT, "content", "data", "words.tsv"), encoding="utf-8") as f:
        rows = list(csv.reader(f, delimiter="\t"))
    col = rows[0].index(lang)
    return max(range(len(rows) - 1), key=lambda i: len(rows[i + 1][col]))


def tour(kelvaro, out, lang, review, state):
    def fresh(ini=""):
        save = tempfile.mkdtemp()
        if ini:
            with open(os.path.join(save, "save.ini"), "w") as f:
                f.write(ini)
        return save

    play = "wait 3; tap 290 640; wait 110"  # the fade-in cover has gone
    shots = {}
    save = fresh("[GLOBALES]\nreview=10\n" if review else "")
    shots["home"] = (save, "wait 3")
    shots["card"] = (save, "wait 3; tap 290 640; wait 30")
    shots["title_cover"] = (save, "wait 3; tap 290 640; wait 72")  # the card has let play go; the cover still shows it
    shots["puzzle"] = (save, play)
    shots["balloon"] = (save, play + "; wait 520")
    shots["enlarged"] = (save, play + "; tap 230 238; wait 40")
    shots["countdown"] = (save, play + "; tap 176 745; wait 3")
    shots["credits"] = (save, play + "; tap 80 745; wait 3")
    shots["clue"] = (save, play + "; wait 1800; tap 506 745; wait 12")
    shots["options"] = (save, "wait 3; tap 522 64; wait 3")
    shots["options_grid"] = (save, "wait 3; tap 522 64; wait 3; tap 290 580; wait 8")
    shots["options_puzzle"] = (save, play + "; tap 522 64; wait 3")
    won = solve_script(kelvaro, save, lang, play)
    if review:
        shots["review"] = (save, won + "; wait 100")
        shots["review_followup"] = (save, won + "; wait 100; tap 440 580; wait 20")
    else:
        shots["win"] = (save, won + "; wait 200")
        shots["replay_grid"] = (save, won + "; wait 200; tap 290 666; wait 10")
        shots["report"] = (save, won + "; wait 200; tap 290 776; wait 10")
    if state:
        # The paths a refactoring is most likely to bend: every back path,
        # the hints, keyboard play, a replay in another language, the switches.
        backs = {"back_home": "puzzle", "back_enlarged": "enlarged", "back_credits": "credits", "back_clue": "clue",
                 "back_options": "options_puzzle", "back_options_home": "options"}
        if not review:
            backs.update({"back_replay_grid": "replay_grid", "back_report": "report"})
        for name, shown in backs.items():
            shots[name] = (save, shots[shown][1] + "; back; wait 30")
        shots["letter_hint"] = (save, play + "; wait 600; tap 176 745; wait 40")
        shots["keyboard"] = (save, typing_script(kelvaro, save, lang, play) + "; wait 200")
        for name, kind in (("sound_switch", "obj_sonido"), ("music_switch", "obj_musica")):
            shots[name] = (save, tap_on(kelvaro, save, lang, shots["options"][1], kind))
        if not review:
            other = "obj_en" if lang == "es" else "obj_es"
            replay = tap_on(kelvaro, save, lang, shots["replay_grid"][1], other) + "; wait 120"
            shots["replay"] = (save, replay)
            shots["replay_won"] = (save, solve_script(kelvaro, save, lang, replay) + "; wait 200")
            shots["next_level"] = (save, won + "; wait 200; tap 290 886; wait 120")
            shots["report_answered"] = (save, tap_on(kelvaro, save, lang, shots["report"][1], "btn_report1") + "; wait 30")
        shots["credits_yes"] = (save, tap_on(kelvaro, save, lang, shots["credits"][1], "obj_watch_yes") + "; wait 30")
        # Every level solved: Play leads to the other games, which cannot load here.
        done_save = fresh("[SAVE]\nCAT1=400\n")
        shots["more_games"] = (done_save, "wait 3; tap 290 640; wait 60")
        shots["more_games_home"] = (done_save, "wait 3; tap 290 640; wait 700")
    long_save = fresh(f"[SAVE]\nCAT1={longest_word_level(lang)}\n")
    shots["long_puzzle"] = (long_save, play)
    shots["long_win"] = (long_save, solve_script(kelvaro, long_save, lang, play) + "; wait 200")
    chapter_save = fresh("[SAVE]\nCAT1=9\n")
    to_chapter = solve_script(kelvaro, chapter_save, lang, play) + "; wait 200; tap 290 886"
    shots["chapter"] = (chapter_save, to_chapter + "; wait 90")
    shots["chapter_burst"] = (chapter_save, to_chapter + "; wait 40")
    end_save = fresh("[SAVE]\nCAT1=399\n")
    shots["game_end"] = (end_save, solve_script(kelvaro, end_save, lang, play) + "; wait 200; tap 290 886; wait 90")
    for name, (where, script) in shots.items():
        # Each shot starts from the save its sequence began with.
        with tempfile.TemporaryDirectory() as scratch:
            src = os.path.join(where, "save.ini")
            if os.path.exists(src):
                shutil.copy(src, scratch)
            lines = run(kelvaro, scratch, lang, script, os.path.join(out, f"{name}_{lang}.png"))
            if state:
                with open(os.path.join(out, f"{name}_{lang}.state"), "w") as f:
                    f.write("\n".join(lines) + "\n")
                saved = os.path.join(scratch, "save.ini")
                if os.path.exists(saved):
                    shutil.copy(saved, os.path.join(out, f"{name}_{lang}.ini"))
    for where in {save, long_save, chapter_save, end_save} | ({done_save} if state else set()):
        shutil.rmtree(where)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--kelvaro", default="build/kelvaro")
    ap.add_argument("--out", default="tour")
    ap.add_argument("--lang", nargs="*", default=["en"], choices=LANGS)
    ap.add_argument("--review", action="store_true", help="start with the review prompt due")
    ap.add_argument("--state", action="store_true", help="also keep each shot's --dump-state and save file")
    a = ap.parse_args()
    os.makedirs(a.out, exist_ok=True)
    for lang in a.lang:
        tour(a.kelvaro, a.out, lang, a.review, a.state)


if __name__ == "__main__":
    main()
