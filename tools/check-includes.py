#!/usr/bin/env python3
"""Checks that every #include "..." of the game and of the platform layer points down the folder order.

The repository root is a public include path of every target, so the compiler accepts an include of any
folder from any other; this check is what keeps the dependencies one-way. It reads the tracked sources
under platform/, foundation/, characters/, conversations/, economy/, devtools/ and app/ (every file when
ROOT is not a git checkout) and prints one line per include that goes the wrong way:

    characters/NpcModel.cpp:3: #include "conversations/ParseTool.h": <the rule it breaks>

Usage: check-includes.py [ROOT]    (ROOT defaults to the repository this script is in)
Exit status: 0 when every include is allowed, 1 when one is not, 2 when ROOT holds none of the folders.

The order below is the one place it is written down; docs/architecture.md shows the same table.
"""

import os
import posixpath
import re
import subprocess
import sys

# Platform libraries, each with the lower libraries its platform/<lib>/CMakeLists.txt declares (DEPS).
PLATFORM = {
    "files": [],
    "engine": ["files"],
    "ink": [],
    "assets": ["engine", "files"],
    "save": ["engine", "files"],
    "net": ["engine", "files"],
    "services": ["engine", "files", "net"],
    "ui": ["engine", "assets"],
    "tween": ["engine", "ui"],
    "lists": ["engine", "ui"],
    "desktop": ["engine", "ui", "assets", "lists"],
}
# The game's folders, bottom up: each may include the ones before it and never one after it.
GAME = ["foundation", "economy", "characters", "conversations", "devtools"]
# The platform libraries the game links: all but the desktop front end, which only app/ drives.
GAME_PLATFORM = [lib for lib in PLATFORM if lib != "desktop"]
# app/ sits on top of everything and may include anything.
APP = "app"

ROOTS = ["platform"] + GAME + [APP]
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def folder_of(path):
    """The checked folder a repository path belongs to ("platform/ui", "characters", ...), or None."""
    parts = path.split("/")
    if parts[0] == "platform":
        return "platform/" + parts[1] if len(parts) > 2 else None
    return parts[0] if parts[0] in ROOTS and len(parts) > 1 else None


def broken_rule(source, target):
    """The rule an include from folder `source` of folder `target` breaks, or None when it is allowed."""
    if source == target or source == APP:
        return None
    if target == APP:
        return "nothing below app/ includes app/"
    target_lib = target[len("platform/"):] if target.startswith("platform/") else None
    if source.startswith("platform/"):
        source_lib = source[len("platform/"):]
        if source_lib not in PLATFORM:
            return f"{source}/ is not in the table of platform libraries (tools/check-includes.py)"
        if target_lib is None:
            return "the platform knows nothing of the game"
        if target_lib not in PLATFORM[source_lib]:
            declared = ", ".join("platform/" + lib for lib in PLATFORM[source_lib]) or "none"
            return f"{source}/ includes only the libraries it declares ({declared})"
        return None
    if target_lib is not None:
        if target_lib == "desktop":
            return "the game never includes platform/desktop, the front end that only app/ drives"
        if target_lib not in GAME_PLATFORM:
            return f"{target}/ is not in the table of platform libraries (tools/check-includes.py)"
        return None
    if target == "devtools":
        return "no game code outside devtools/ includes devtools/"
    if source == "foundation":
        return "foundation/ includes no subsystem folder"
    if GAME.index(target) > GAME.index(source):
        return f"{source}/ is below {target}/ in the order {' < '.join(GAME)}"
    return None


def resolve(including_file, included):
    """The repository path an include names: from the root (the project's way), or relative to the file."""
    if folder_of(included) is not None:
        return included
    relative = posixpath.normpath(posixpath.join(posixpath.dirname(including_file), included))
    return relative if folder_of(relative) is not None else None


def source_files(root):
    """The tracked sources under the checked folders, as repository paths; every file when not a checkout."""
    folders = [name for name in ROOTS if os.path.isdir(os.path.join(root, name))]
    if not folders:
        return None
    try:
        top = subprocess.run(["git", "-C", root, "rev-parse", "--show-toplevel"], capture_output=True, text=True)
        if top.returncode == 0 and os.path.realpath(top.stdout.strip()) == os.path.realpath(root):
            listed = subprocess.run(["git", "-C", root, "ls-files", "-z", "--"] + folders, capture_output=True,
                                    text=True, check=True)
            return sorted(path for path in listed.stdout.split("\0") if path.endswith(SOURCE_SUFFIXES))
    except OSError:
        pass  # no git: walk the folders instead
    found = []
    for folder in folders:
        for directory, _, names in os.walk(os.path.join(root, folder)):
            for name in names:
                if name.endswith(SOURCE_SUFFIXES):
                    found.append(os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/"))
    return sorted(found)


def wrong_way_includes(root, files):
    """One "file:line: include: rule" line per include that breaks a rule."""
    problems = []
    for path in files:
        source = folder_of(path)
        if source is None:
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as text:
            for number, line in enumerate(text, start=1):
                match = INCLUDE.match(line)
                target_path = resolve(path, match.group(1)) if match else None
                if target_path is None:
                    continue
                rule = broken_rule(source, folder_of(target_path))
                if rule is not None:
                    problems.append(f'{path}:{number}: #include "{match.group(1)}": {rule}')
    return problems


def main(arguments):
    root = arguments[1] if len(arguments) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    files = source_files(root)
    if files is None:
        print(f"check-includes: {root} holds none of the folders {', '.join(ROOTS)}", file=sys.stderr)
        return 2
    problems = wrong_way_includes(root, files)
    for problem in problems:
        print(problem)
    if problems:
        print(f"check-includes: {len(problems)} include(s) against the folder order; see docs/architecture.md",
              file=sys.stderr)
        return 1
    print(f"check-includes: {len(files)} files, every include points down the folder order")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
