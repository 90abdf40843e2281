#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The layer check against small source trees of its own: a tree that keeps the rules passes,
and each broken rule is found and named."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).with_name("check_layers.py")

# A tree that keeps every rule: the window uses the changer, the changer sends the commands.
KEPT = {
    "app/PlayerWindow.h": '#include "device/Changer.h"\n',
    "engine/Tick.cpp": '#include "app/PlayerWindow.h"\n',
    "device/Changer.h": '#include "platform/mci/Mci.h"\n',
    "device/DeviceCommands.cpp": '#include "device/DeviceCommands.h"\nint f() { return mciSendCommand(0, 0, 0, 0); }\n',
    "platform/mci/Mci.h": "int mciSendCommand(int, int, int, void*);\n",
    "main.cpp": '#include "app/PlayerWindow.h"\n#include <FL/Fl.H>\n',
    "platform/lookup/FetchProtocol.h": "struct FetchRequest;\n",
    "fetch/main.cpp": '#include "fetch/CurlGet.h"\n#include <curl/curl.h>\n',
    "fetch/CurlGet.h": '#include "platform/lookup/FetchProtocol.h"\n',
}

BROKEN = [
    ("platform/ui/Window.h", '#include "app/PlayerWindow.h"\n', "the platform layer includes"),
    ("panel/Lcd.cpp", "#include <FL/Fl.H>\n", "includes the library header FL/Fl.H"),
    ("device/Inventory.cpp", '#include "engine/PlayerState.h"\n', "the changer includes engine/PlayerState.h"),
    ("device/Door.cpp", '#include "app/PlayerWindow.h"\n', "the changer includes app/PlayerWindow.h"),
    ("engine/Transport.cpp", "void Stop() { mciSendCommand(1, 2, 0, 0); }\n", "only the changer sends device commands"),
    ("app/PlayerWindow.cpp", '#include "device/DeviceCommands.h"\n', "only the changer sends device commands"),
    ("fetch/CurlGet.cpp", '#include "engine/PlayerState.h"\n', "the fetching helper includes engine/PlayerState.h"),
    ("fetch/CurlGet.cpp", '#include "platform/ui/Window.h"\n', "the fetching helper includes platform/ui/Window.h"),
    ("platform/lookup/HttpGet.cpp", "#include <curl/curl.h>\n", "only the fetching helper includes libcurl's"),
    ("titles/Lookup.cpp", "#include <curl/curl.h>\n", "only the fetching helper includes libcurl's"),
    ("platform/lookup/HttpGet.cpp", '#include "fetch/CurlGet.h"\n', "only the fetching helper includes its own"),
]


def run(files):
    with tempfile.TemporaryDirectory() as folder:
        src = pathlib.Path(folder) / "src"
        for name, text in files.items():
            path = src / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        return subprocess.run([sys.executable, str(CHECK), str(src)], capture_output=True, text=True)


class CheckLayersTest(unittest.TestCase):
    def test_a_tree_that_keeps_the_rules_passes(self):
        result = run(KEPT)
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_each_broken_rule_is_named(self):
        for name, text, said in BROKEN:
            with self.subTest(name):
                result = run({**KEPT, name: text})
                self.assertEqual(result.returncode, 1)
                self.assertIn(said, result.stdout)
                self.assertIn(name, result.stdout)


if __name__ == "__main__":
    unittest.main()
