#!/usr/bin/env python3
"""The include check rejects each kind of wrong-way include and accepts the ones the folder order allows.

Each case is a small fixture tree in a temporary folder (removed afterwards) that the check runs on as a
separate process, the way CTest runs it on the repository.

Usage: CheckIncludesTest.py PATH/TO/check-includes.py
"""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = None

# Files every fixture holds: an include that each rule allows, so that a case only adds its one fault.
ALLOWED = {
    "platform/engine/Object.h": "#pragma once\n",
    "platform/ui/Text.h": '#pragma once\n#include "platform/engine/Object.h"\n',
    "platform/desktop/Window.h": '#include "platform/ui/Text.h"\n',
    "foundation/types/Gender.h": '#include "platform/ui/Text.h"\n#include "Other.h"\n',
    "foundation/types/Other.h": "#pragma once\n",
    "economy/gems/GemData.h": '#include "foundation/types/Gender.h"\n',
    "characters/NpcModel.h": '#include "economy/gems/GemData.h"\n#include <vector>\n#include "httplib.h"\n',
    "conversations/StoryModel.h": '#include "characters/NpcModel.h"\n#include "../foundation/types/Gender.h"\n',
    "devtools/Console.h": '#include "conversations/StoryModel.h"\n',
    "app/main.cpp": '#include "devtools/Console.h"\n#include "platform/desktop/Window.h"\n',
}

# (name, file, its text, the rule the report must name); the include is always on the file's second line.
WRONG_WAY = [
    ("subsystem order", "characters/NpcData.cpp", '#include "conversations/StoryModel.h"', "characters/ is below"),
    ("foundation", "foundation/ui/Panel.cpp", '#include "characters/NpcModel.h"', "foundation/ includes no subsystem"),
    ("relative path", "characters/Photo.cpp", '#include "../conversations/StoryModel.h"', "characters/ is below"),
    ("undeclared library", "platform/engine/Clock.cpp", '#include "platform/ui/Text.h"', "only the libraries it"),
    ("platform to game", "platform/ui/Image.cpp", '#include "foundation/types/Gender.h"', "knows nothing of the game"),
    ("unlisted library", "platform/extra/Thing.cpp", '#include "platform/engine/Object.h"', "not in the table"),
    ("game to app", "economy/Shop.cpp", '#include "app/main.cpp"', "nothing below app/"),
    ("game to desktop", "conversations/Chat.cpp", '#include "platform/desktop/Window.h"', "never includes platform/"),
    ("game to devtools", "conversations/Debug.cpp", '#include "devtools/Console.h"', "outside devtools/"),
]


def run_check(files):
    with tempfile.TemporaryDirectory(prefix="parlune-includes-") as root:
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as out:
                out.write(text)
        result = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return result.returncode, result.stdout


class CheckIncludesTest(unittest.TestCase):
    def test_accepts_includes_down_the_order(self):
        status, out = run_check(ALLOWED)
        self.assertEqual(status, 0, out)

    def test_rejects_each_wrong_way_include_naming_file_line_and_rule(self):
        for name, path, include, rule in WRONG_WAY:
            with self.subTest(name):
                status, out = run_check({**ALLOWED, path: "#pragma once\n" + include + "\n"})
                self.assertEqual(status, 1, out)
                lines = out.splitlines()
                self.assertEqual(len(lines), 1, out)
                self.assertTrue(lines[0].startswith(f"{path}:2: {include}: "), out)
                self.assertIn(rule, lines[0])


if __name__ == "__main__":
    CHECK = sys.argv.pop(1)
    unittest.main()
