"""Reading the game's --dump-state output, for the tools that play it: the
fields of an element's line, and the taps that spell the puzzle in play."""


def fields(line):
    """The name=value fields of one element line."""
    out = {}
    for part in line.split()[1:]:
        if "=" in part:
            k, v = part.split("=", 1)
            out[k] = v.strip('"')
    return out


def spelling_taps(lines):
    """Script steps that tap, slot by slot, a tile with each missing letter."""
    slots = [fields(l) for l in lines if l.startswith("btn_input_done ")]
    tiles = [fields(l) for l in lines if l.startswith("btn_input ")]
    script = ""
    for s in slots:
        if s.get("csel") == s.get("c"):
            continue
        for i, t in enumerate(tiles):
            if t["c"] == s["c"]:
                script += f"; tap {float(t['x']) + 42} {float(t['y']) + 42}; wait 2"
                tiles.pop(i)
                break
    return script
