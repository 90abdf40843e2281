# SPDX-License-Identifier: GPL-3.0-or-later
"""The real player on settings files it cannot read whole: it says so in a message box before
its window shows, runs on its defaults, and leaves the files exactly as they were."""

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


if __name__ == "__main__":
    unittest.main()
