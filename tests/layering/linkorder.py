#!/usr/bin/env python3
"""Checks the README's Layout table against the libraries the build defines.

  linkorder.py README.md LINK_GRAPH

The table lists one folder and its library per row, from the bottom up: a
library may link only libraries of the rows above its own. LINK_GRAPH is
written when the build is configured (xvm_write_link_graph in
cmake/Guards.cmake): one line per library of the product, with its folder
and the targets it links, separated by tabs.

Fails, naming each fault, when a library links one listed below it, when a library of the build has no row, when a row names a
library the build does not define, or when a row puts a library in a
folder other than its own.
"""
import re
import sys
from pathlib import Path

ROW = re.compile(r"^\|\s*`([^`]+)`\s*\|\s*`([^`]+)`\s*\|")


def table_rows(readme):
    """The Layout table's (folder, library) pairs in order."""
    rows = []
    in_layout = False
    for line in readme.read_text(encoding="utf-8").splitlines():
        if line.startswith("## "):
            in_layout = line.strip() == "## Layout"
            continue
        if in_layout:
            match = ROW.match(line)
            if match:
                rows.append((match.group(1), match.group(2)))
    return rows


def link_graph(path):
    """{library: (folder, [linked targets])} of the product's libraries."""
    graph = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        if not line.strip():
            continue
        name, folder, links = (line.split("\t") + ["", ""])[:3]
        graph[name] = (folder, links.split())
    return graph


def faults(rows, graph):
    found = []
    position = {}
    for index, (folder, library) in enumerate(rows):
        if library in position:
            found.append(f"README's Layout table lists {library} twice")
        position.setdefault(library, index)
        if library not in graph:
            found.append(f"README's Layout table lists {library} ({folder}), which the build does not define")
        elif graph[library][0] != folder:
            found.append(f"README's Layout table puts {library} in {folder}, the build in {graph[library][0]}")
    for library, (folder, _) in sorted(graph.items()):
        if library not in position:
            found.append(f"{library} ({folder}) has no row in README's Layout table")
    for folder, library in rows:
        if library not in graph:
            continue
        for linked in graph[library][1]:
            if linked in position and position[linked] > position[library]:
                found.append(f"{library} ({folder}) links {linked} ({graph[linked][0]}), "
                             "listed below it in README's Layout table")
    return found


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    rows = table_rows(Path(argv[1]))
    graph = link_graph(Path(argv[2]))
    if not rows:
        print("README's Layout table has no rows", file=sys.stderr)
        return 1
    found = faults(rows, graph)
    for fault in found:
        print(fault, file=sys.stderr)
    if found:
        return 1
    print(f"{len(rows)} libraries, each linking only libraries of the rows above its own")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
