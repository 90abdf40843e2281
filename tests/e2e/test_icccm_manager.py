# SPDX-License-Identifier: GPL-3.0-or-later
"""The player under a window manager that follows only the old conventions (twm: no desktop
properties on the root window): "/play" still starts minimised, and ICON still minimises."""

import unittest

from panel import PanelTest
from xsession import wait_until


class OldWindowManagerTest(PanelTest):
    window_manager = "twm"

    def iconic(self):
        return "Iconic" in self.session.run("xprop", "-id", str(self.window), "WM_STATE", check=False)

    def test_play_option_starts_minimised(self):
        self.use_images([3], [3])
        self.start_player("/play", "E:\\", wait_for_disc=False, minimised=True)
        self.wait_playing(2, 1)
        self.assertTrue(self.iconic(), "the window is not minimised")

    def test_icon_minimises_the_window(self):
        self.use_images([3])
        self.start_player()
        self.click("ICON")
        wait_until(self.iconic, "the window to be minimised")
        self.assertEqual(self.session.windows_named(r"TARVIK.*"), [])


if __name__ == "__main__":
    unittest.main()
