# SPDX-License-Identifier: GPL-3.0-or-later
"""The player on the desktop: the demo changer, the About box, ICON and restoring the window,
and dragging it by its LCD."""

import unittest

from panel import BUTTONS, PanelTest
from player import CAPTION
from xsession import wait_until

ABOUT_CAPTION = r".*\(Tarvik\)"


class DemoChangerTest(PanelTest):
    def test_the_demo_changer_plays_and_changes_its_discs(self):
        self.start_player()
        first = self.status()
        self.assertEqual((first.disc, first.track), (1, 1))
        self.click("PLAY")
        self.wait_playing(1, 1, past_s=2)
        self.wait_heard(1.5, "the demo disc to be heard")
        self.click("TRACK_UP")
        self.wait_playing(1, 2)
        for disc in (2, 3, 4):
            self.click("DISC_UP")
            self.wait_status(lambda s, d=disc: s.valid and s.disc == d, f"disc {disc}")
        self.screenshot("demo.png")
        self.close_player()


class WindowTest(PanelTest):
    def test_about_box_opens_and_closes_while_the_player_goes_on(self):
        self.use_images([4, 4])
        self.start_player()
        self.click("PLAY")
        self.wait_playing(1, 1)
        self.click("ABOUT")
        about = self.session.window_named(ABOUT_CAPTION)
        self.session.screenshot(self.home.path("about.png"), about)
        self.wait_playing(1, 2)  # the timer ticks under the open box
        self.session.focus(about)
        self.session.key("Return")
        wait_until(lambda: not self.session.windows_named(ABOUT_CAPTION), "the About box to close")
        self.close_player()

    def test_icon_minimises_and_a_restore_shows_the_panel_again(self):
        self.use_images([4])
        self.start_player()
        before = self.picture().rgb
        self.click("ICON")
        wait_until(lambda: "_NET_WM_STATE_HIDDEN" in self.session.property(self.window, "_NET_WM_STATE"),
                   "the window to be minimised")
        self.assertEqual(self.session.windows_named(CAPTION), [])
        self.session.xdotool("windowactivate", "--sync", str(self.window))
        wait_until(lambda: self.session.windows_named(CAPTION) == [self.window], "the window to come back")
        self.wait_picture(lambda p: p.rgb == before, "the panel to be painted again")
        self.click("PLAY")  # and it still works
        self.wait_playing(1, 1)
        self.close_player()

    def test_dragging_the_lcd_moves_the_window(self):
        self.use_images([4])
        self.start_player()
        x, y, _, _ = self.session.geometry(self.window)
        self.press("LCD")
        lcd_x, lcd_y = (int(v) for v in self.screen_point(BUTTONS["LCD"]))
        for step in range(1, 6):  # the pointer moves in a few steps, as a hand moves it
            self.session.xdotool("mousemove", str(x + lcd_x + 12 * step), str(y + lcd_y + 8 * step))
        wait_until(lambda: self.session.geometry(self.window)[:2] == (x + 60, y + 40), "the window to follow")
        self.release()
        self.settle()
        self.assertEqual(self.session.geometry(self.window)[:2], (x + 60, y + 40))
        self.click("PLAY")  # the panel still answers where it now is
        self.wait_playing(1, 1)
        self.close_player()


if __name__ == "__main__":
    unittest.main()
