# SPDX-License-Identifier: GPL-3.0-or-later
"""The real player on settings files it cannot read whole or cannot write: it says so in a
message box before its window shows, runs on, and leaves the files exactly as they were."""

import os
import stat
import unittest

from player import CAPTION, SYSTEM_INI_BEFORE, wait_for_exit
from test_player_window import PlayerTest

MESSAGE_BOX = "Tarvik Windows Application"


class UnreadableSettingsTest(PlayerTest):
    def test_a_named_pipe_as_tarvik_ini_is_named_and_left_alone(self):
        os.mkfifo(self.home.path("TARVIK.INI"))
        for _ in range(2):  # the second start shows the first left no lock behind
            process = self.start()
            box = self.session.window_named(MESSAGE_BOX)
            self.session.focus(box)
            self.session.key("Return")
            window = self.session.window_named(CAPTION)
            self.session.focus(window)
            self.session.key("alt+F4")
            self.assertEqual(wait_for_exit(process), 0)
            self.assertTrue(stat.S_ISFIFO(os.stat(self.home.path("TARVIK.INI")).st_mode))
            self.assertEqual(self.home.read("SYSTEM.INI"), SYSTEM_INI_BEFORE)

    def test_read_only_files_are_named_once_and_left_alone(self):
        self.home.write("TARVIK.INI", "[Config]\nTimer=350\n")
        for name in ("TARVIK.INI", "SYSTEM.INI"):
            os.chmod(self.home.path(name), 0o444)
        process = self.start()
        box = self.session.window_named(MESSAGE_BOX)
        self.session.screenshot(self.home.path("unwritten.png"), box)
        self.session.focus(box)
        self.session.key("Return")
        window = self.session.window_named(CAPTION)
        self.session.focus(window)
        self.session.key("alt+F4")  # the exit's own writes fail too: already told
        self.assertEqual(wait_for_exit(process), 0)
        self.assertEqual(self.session.windows_named(MESSAGE_BOX, only_visible=False), [])
        self.assertEqual(self.home.read("TARVIK.INI"), "[Config]\nTimer=350\n")
        self.assertEqual(self.home.read("SYSTEM.INI"), SYSTEM_INI_BEFORE)


if __name__ == "__main__":
    unittest.main()
