#!/usr/bin/env python3
"""Checks every #include of the game's code against layers.txt.

Fails on an include that reaches a folder its own folder may not use (upward,
or sideways between peers), on a folder that layers.txt does not list, and on
a cycle between folders, in the table or in the includes themselves.
Usage: tools/check_layers.py [ROOT]
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE_ENDINGS = (".cpp", ".h", ".inl")
# Programs, tests and tools may use every layer.
FREE = ("tests", "bench", "tools", "build", "node_modules", "assets")


def read_table(root):
    table = {}
    with open(os.path.join(root, "layers.txt"), encoding="utf-8") as f:
        for line in f:
            words = line.split()
            if not words or words[0].startswith("#"):
                continue
            table[words[0]] = set(words[1:])
    return table


def find_cycle(graph):
    """One cycle of the graph as a list of nodes, or None."""
    state = {}
    stack = []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == "open":
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else ".")
    table = read_table(root)
    problems = []
    cycle = find_cycle(table)
    if cycle:
        problems.append("layers.txt: the layers go round in a cycle: " + " -> ".join(cycle))

    graph = {}
    for dirpath, dirnames, filenames in os.walk(root):
        rel_dir = os.path.relpath(dirpath, root).replace(os.sep, "/")
        if rel_dir == ".":
            # Build folders of any name (build, build-asan, ...) hold generated code.
            dirnames[:] = [d for d in dirnames if d not in FREE and not d.startswith((".", "build"))]
            continue
        for name in sorted(filenames):
            if not name.endswith(SOURCE_ENDINGS):
                continue
            path = rel_dir + "/" + name
            if rel_dir not in table:
                problems.append(f"{path}: folder {rel_dir} is not in layers.txt")
                continue
            with open(os.path.join(dirpath, name), encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = os.path.dirname(m.group(1))
                    if target == rel_dir:
                        continue
                    graph.setdefault(rel_dir, set()).add(target)
                    if target not in table[rel_dir]:
                        problems.append(f'{path}:{number}: includes "{m.group(1)}", '
                                        f"but {rel_dir} may not use {target or 'the top folder'}")
    cycle = find_cycle(graph)
    if cycle:
        problems.append("the includes go round in a cycle between folders: " + " -> ".join(cycle))

    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include problem(s); layers.txt says what each folder may use")
        return 1
    print(f"includes follow layers.txt ({len(table)} folders)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
