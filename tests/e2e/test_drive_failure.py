# SPDX-License-Identifier: GPL-3.0-or-later
"""A drive whose disc cannot be read, in the real window: the failure is told once, in a box
that stands over the player and fits on the screen however long the image's name (the middle of
a name too long for it left out), and then the LCD says No Cd and the panel still answers."""

import unittest

from panel import PanelTest
from player import MESSAGE_BOX_CAPTION, wait_for_exit
from xsession import wait_until

SCREEN = (1024, 768)


class DriveFailureTest(PanelTest):
    def message_boxes(self):
        return self.session.windows_named(MESSAGE_BOX_CAPTION)

    def start_on(self, medium):
        self.drives = {"D": medium}
        self.write_system_ini()
        self.start_player(wait_for_disc=False)

    def check_told_once_over_the_player(self, medium):
        self.start_on(medium)
        box = wait_until(lambda: self.message_boxes(), "the drive's failure to be told")[0]
        bx, by, bw, bh = self.session.geometry(box)
        px, py, pw, ph = self.session.geometry(self.window)
        self.assertLessEqual(bx + bw, SCREEN[0], "the box runs off the screen")
        self.assertLessEqual(by + bh, SCREEN[1], "the box runs off the screen")
        self.assertLessEqual(abs((bx + bw / 2) - (px + pw / 2)), 40, "the box is not over the player")
        self.session.focus(box)
        self.session.key("Return")
        wait_until(lambda: not self.message_boxes(), "the box to close")
        self.settle(ticks=15)  # the inventory looks at the drive again every other tick
        self.assertEqual(self.message_boxes(), [], "the failure was told again")
        self.wait_picture(self.no_cd, "the No Cd face")
        self.click("POWER")
        self.assertEqual(wait_for_exit(self.process), 0)

    def no_cd(self, picture):
        # The No Cd face is the yellow number face; the request for a disc is grey and red.
        zoom = self.zoom or 1
        r, g, b = picture.pixel(230 * zoom, 12 * zoom)
        return r > 150 and g > 150 and b < 120

    def test_an_image_that_was_moved(self):
        # The name is far longer than a box is wide, and has no blank to break at.
        self.check_told_once_over_the_player(self.home.path("moved/" + "a_very_long_album_name_" * 30 + ".cue"))

    def test_an_image_of_a_five_thousand_character_name(self):
        # Wrapped whole, the name would take a box three screens tall.
        self.check_told_once_over_the_player(self.home.path("moved/" + "a_very_long_album_name/" * 217 + ".cue"))

    def test_an_image_of_a_megabyte_name(self):
        # Wrapped whole, taller than the 32,767 pixels a window may have.
        self.check_told_once_over_the_player(self.home.path("moved/" + "a_very_long_album_name/" * 45000 + ".cue"))


if __name__ == "__main__":
    unittest.main()
