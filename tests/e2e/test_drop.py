# SPDX-License-Identifier: GPL-3.0-or-later
"""Images dropped on the real window from a drag source, as from a file manager: the X drag
and drop messages and the selection that carries the file's address, end to end."""

import os
import subprocess
import unittest
import urllib.parse

from disc_images import make_image, tone_of
from panel import BUTTONS, PanelTest
from player import stop
from xsession import wait_until

MESSAGE_BOX = "Tarvik Windows Application"
PANEL_BODY = (40, 70)  # between the mode buttons and the display: no button there
SENDER_AT = (600, 500)  # the sender's window, well away from the player's


class DropTest(PanelTest):
    def drag(self, text, point):
        """Drags text from a drag source of its own onto the panel point and lets go."""
        sender_path = os.environ.get("TARVIK_DROP_SENDER", "")
        if not os.access(sender_path, os.X_OK):
            raise AssertionError(f"TARVIK_DROP_SENDER does not name the built drag source: {sender_path!r}")
        sender = subprocess.Popen([sender_path, text], env=self.session.env)
        self.addCleanup(stop, sender)
        window = self.session.window_named("drop sender")
        self.session.xdotool("windowmove", "--sync", str(window), *map(str, SENDER_AT))
        x, y = self.screen_point(point)
        self.session.xdotool("mousemove", "--window", str(window), "40", "40", "mousedown", "1",
                             "mousemove_relative", "5", "5",
                             "mousemove", "--window", str(self.window), x, y,
                             "mousemove", "--window", str(self.window), str(int(x) + 1), y)
        self.session.xdotool("mouseup", "1")

    def open_door(self):
        self.click("EJECT")
        self.wait_status(lambda s: not s.valid, "the door to open")

    def test_an_image_dropped_on_the_panel_goes_into_the_drive(self):
        self.use_images([4], None)
        dropped = make_image(self.home.windows_dir, "dropped disc", 3, [4, 4])
        self.start_player()
        self.open_door()  # so that the caption shows when the new disc is read
        self.drag("file://" + urllib.parse.quote(dropped) + "\r\n", PANEL_BODY)
        self.wait_drive("D", dropped)
        self.wait_status(lambda s: s.valid, "the door to close on the dropped image")
        self.click("PLAY")
        self.wait_playing(1, 1)
        self.heard_last(3, 1)
        self.close_player()

    def test_an_image_dropped_on_the_display_of_an_open_drive_waits_for_the_door(self):
        self.use_images([4])
        dropped = make_image(self.home.windows_dir, "dropped", 3, [4])
        self.start_player()
        self.open_door()
        self.drag("file://" + dropped, BUTTONS["LCD"])
        self.wait_drive("D", dropped)
        self.settle(ticks=5)
        self.assertFalse(self.status().valid, f"the door stays open: {self.status()}")
        self.click("EJECT")
        self.wait_status(lambda s: s.valid, "the door to close on the dropped image")
        self.click("PLAY")
        self.heard_last(3, 1)
        self.close_player()

    def test_a_text_dropped_on_the_panel_is_refused_with_a_message(self):
        self.use_images([4])
        self.start_player()
        before = self.home.read("SYSTEM.INI")
        self.drag("some dragged text", PANEL_BODY)
        box = self.session.window_named(MESSAGE_BOX)
        self.session.focus(box)
        self.session.key("Return")
        wait_until(lambda: not self.session.windows_named(MESSAGE_BOX), "the message box to close")
        self.assertEqual(self.home.read("SYSTEM.INI"), before)
        self.close_player()


if __name__ == "__main__":
    unittest.main()
